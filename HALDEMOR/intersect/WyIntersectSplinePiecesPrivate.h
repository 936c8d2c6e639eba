// The meetings of two distinct spline-library curves, searched piece by
// piece. The library's curve-curve intersection of this machine misses
// crossings, mostly where two of them lie close together on nearly parallel
// stretches (about one random pair of Bezier cubics in twenty); on pieces
// that can cross at most once it finds them. Internal to the engine.
#pragma once
#include <vector>

#include "ge/GeTol.h"

struct SISLCurve;

namespace WyIntersect
{
namespace Spline
{
// One isolated meeting: its parameters on the first and the second curve.
struct Meeting
{
  double param1;
  double param2;
};

enum class SearchEnd
{
  kDone,
  kFailed,  // the library reported a failure, or memory ran out
  kAborted, // the calling thread's abort hook asked to stop
};

// The isolated meetings of c1 and c2 (of one dimension, 2 or 3), each once,
// ordered by the parameter on c1; coincident stretches yield none. The
// calling thread's abort hook is asked between pieces when abortable is set.
SearchEnd FindMeetings(SISLCurve* c1, SISLCurve* c2, const OdGeTol& tol, bool abortable,
                       std::vector<Meeting>& meetings);
} // namespace Spline
} // namespace WyIntersect
