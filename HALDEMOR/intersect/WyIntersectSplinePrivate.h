// The spline passes of the engine, which every spline, elliptic and NURBS
// pair ends on, and the scope that carries out the pair call contract for
// the leaves built on them. Internal to the engine.
#pragma once
#include <limits>

#include "ge/GeArrays.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"
#include "intersect/WyIntersectContract.h"
#include "intersect/WyIntersectCountPrivate.h"

struct SISLCurve;

namespace WyIntersect
{
// The parameter a point carries on a spline operand that it meets only on
// the operand's extension ray.
constexpr double kExtensionMarker = std::numeric_limits<double>::max();

namespace Spline
{
// The running count of a leaf: the starting value, the clearing of a fresh
// call and the write-back on every way out, exceptions included. The passes
// below add to the outputs through &n with append set.
template <class Points, class Extents>
class Scope : public RunningCount
{
public:
  Scope(int* pCount, Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2, Extents* pExtents,
        bool append)
    : RunningCount(pCount, append)
  {
    clearUnlessAppending(append, pPoints, pParams1, pParams2, pExtents);
  }
};

typedef Scope<OdGePoint2dArray, OdGeWcsExtents2d> Scope2d;
typedef Scope<OdGePoint3dArray, OdGeWcsExtents3d> Scope3d;

// Removes, from index from on, every point that keep rejects, together with
// the entries at the same index of the parameter arrays that hold one;
// the others stay in order. Answers how many were removed.
template <class Points, class Keep>
int removeFrom(unsigned from, Points& points, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2, Keep&& keep)
{
  int removed = 0;
  for (unsigned i = points.size(); i-- > from;)
  {
    if (keep(points[i], i))
      continue;
    points.removeAt(i);
    if (pParams1 && i < pParams1->size())
      pParams1->removeAt(i);
    if (pParams2 && i < pParams2->size())
      pParams2->removeAt(i);
    ++removed;
  }
  return removed;
}

// The ends a mask names: the start for 1, the end for 2, both for 3;
// answers how many.
inline int endsOf(ExtendPoint e, ExtendPoint (&ends)[2])
{
  switch (e)
  {
  case kExtendStart:
  case kExtendEnd:
    ends[0] = e;
    return 1;
  case kExtendBoth:
    ends[0] = kExtendStart;
    ends[1] = kExtendEnd;
    return 2;
  default:
    return 0;
  }
}

// Runs pass on the outputs, then takes back from the running count every
// new point that keep rejects, with its parameters. The new points are
// those past the point array's length at entry, not past the count, which
// need not index the array; without a point array the pass runs into
// local arrays, so that the filter still decides the result.
template <class Points, class Pass, class Keep>
void filtered(int& n, Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2, Pass&& pass,
              Keep&& keep)
{
  if (pPoints)
  {
    const unsigned from = pPoints->size();
    pass(pPoints, pParams1, pParams2);
    n -= removeFrom(from, *pPoints, pParams1, pParams2, keep);
    return;
  }
  Points points;
  OdGeDoubleArray params1, params2;
  OdGeDoubleArray* pLocal1 = pParams1 ? &params1 : nullptr;
  OdGeDoubleArray* pLocal2 = pParams2 ? &params2 : nullptr;
  pass(&points, pLocal1, pLocal2);
  n -= removeFrom(0, points, pLocal1, pLocal2, keep);
  if (pParams1)
    pParams1->append(params1);
  if (pParams2)
    pParams2->append(params2);
}
} // namespace Spline

// The base pass: the isolated intersection points of two spline-library
// curves of the pass's dimension, or the self-intersections of one curve
// given as both operands. The masks are not read.
bool _intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag);
bool _intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag);

// The extension pass: the meetings that appear only on the tangent rays at
// the ends the masks name (curves of order 3 or more); always adds.
bool _intersectSplineSplineExtend(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                                  OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                                  OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool extentsFlag);
bool _intersectSplineSplineExtend(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                                  OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                                  OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool extentsFlag);

// The plane's analytic extension of the spline: its end rays that e2 names
// against the operand by the analytic leaves; the spline's parameter of
// each point is the marker. Always adds; abortable, append and extentsFlag
// are not read.
bool _intersectLineSplineExtend(const OdGeLineSeg2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                                OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                                OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                                bool extentsFlag);
bool _intersectArcSplineExtend(const OdGeCircArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                               OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                               OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                               bool extentsFlag);
bool _intersectArcSplineExtend(const OdGeEllipArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                               OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                               OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                               bool extentsFlag);
} // namespace WyIntersect
