// The two-point silhouette pieces of one solid as segments in the view
// plane while they are merged into chains, and the links between segments
// that touch or cross.
#pragma once
#include <functional>
#include <vector>

#include "HaldemorExport.h"
#include "ge/GePoint2d.h"
#include "ge/GeTol.h"

namespace WyHLR
{
class Curve;

namespace Silhouette
{
// Where a junction lies on a segment.
enum End
{
  kStart = 1,
  kEnd = 2,
  kInside = 3
};

struct Segment;

struct Link
{
  int ownEnd;
  int otherEnd;
  Segment* pNeighbour;
  OdGePoint2d junction;
};

struct Segment
{
  OdGePoint2d start;
  OdGePoint2d end;
  // Not owned.
  Curve* pPiece = nullptr;
  std::vector<Link> links;
  // -1 not visited, 0 on the stack of a walk, else the group number.
  int component = -1;
  // +1 walked from start to end, -1 backwards, 0 not chosen.
  int direction = 0;
  // The longest walk that starts here; 0 until computed.
  double pathLength = 0.0;
};

// Links the pair when they touch or cross, the first hit of: end on end
// (moving the first segment's end onto the second's), an end of the second
// on the first, an end of the first on the second, a crossing. Both
// segments get the link, mirrored.
HALDEMOR_EXPORT bool LinkPair(Segment& first, Segment& second, const OdGeTol& tol);

// LinkPair for every pair i < j, in that order (i ascending, then j), but
// only for pairs whose boxes meet. False, with the links so far, when the
// abort check says so.
HALDEMOR_EXPORT bool LinkSegments(std::vector<Segment>& segments, const OdGeTol& tol,
                                  const std::function<bool()>& aborted);
} // namespace Silhouette
} // namespace WyHLR
