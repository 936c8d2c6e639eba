// A curve of the drawing against a spline-library curve the caller holds, in
// either order: the drawing curve is turned into what the leaves work on as
// for two drawing curves, and the pair goes to the leaf that takes a
// spline-library curve. Named by the drawing curve's group (Line, Arc,
// Polyline, Spline). params1 is always on the first operand as called. The
// caller's curve is neither changed nor freed; xlines and rays are cut to
// the box of its control points, without the end-ray step of two drawing
// curves. Every function follows the pair call contract; a conversion that
// fails answers false with nothing written.
#pragma once
#include "intersect/WyIntersectDbCurvesPrivate.h"

struct SISLCurve;

namespace WyIntersect
{
#define WY_SISL_TAIL                                                                                           \
  ExtendPoint e1, ExtendPoint e2, int *count, OdGePoint3dArray *points, OdGeDoubleArray *params1,              \
      OdGeDoubleArray *params2, OdGeWcsExtents3d *extents, const OdGeTol &tol, bool abortable, bool append,    \
      bool extentsFlag
#define WY_SISL_DECLARE(G, K, C, S, ...)                                                                       \
  HALDEMOR_EXPORT bool intersect##G##Spline(OdSmartPtr<C> c1, SISLCurve* c2, WY_SISL_TAIL);                    \
  HALDEMOR_EXPORT bool intersectSpline##G(SISLCurve* c1, OdSmartPtr<C> c2, WY_SISL_TAIL);
WY_DB_KINDS_FIRST(WY_SISL_DECLARE, )
#undef WY_SISL_DECLARE
#undef WY_SISL_TAIL
} // namespace WyIntersect
