// Two curves of the SDK's geometry library given through their base class:
// each is sorted by its entity type (straight, circular arc, elliptic arc
// and, in the plane, NURBS curve) and the pair goes to the leaf for its
// kinds, in the other order through the swapped form. A dispatcher: an
// unsupported kind in either place gives false and touches no output.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GeCurve2d.h"
#include "ge/GeCurve3d.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"
#include "intersect/WyIntersectContract.h"

namespace WyIntersect
{
HALDEMOR_EXPORT bool intersectCurveCurve(const OdGeCurve2d& c1, const OdGeCurve2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// No NURBS curve in space.
HALDEMOR_EXPORT bool intersectCurveCurve(const OdGeCurve3d& c1, const OdGeCurve3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
} // namespace WyIntersect
