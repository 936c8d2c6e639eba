// Planes and spheres: where a spline-library curve crosses a plane (in the
// plane of drawing, a line given by a point and a normal), the line in which
// two planes meet, and how two spheres lie to each other seen along a
// plane's normal.
#pragma once
#include "HaldemorExport.h"
#include "ge/Ge.h"
#include "ge/GeArrays.h"
#include "ge/GeNormal3d.h"
#include "ge/GePlane.h"
#include "ge/GePlane2d.h"
#include "ge/GePlane3d.h"
#include "ge/GeTol.h"
#include "intersect/WyIntersectContract.h"

struct SISLCurve;

namespace WyIntersect
{
// The single crossings of the curve (dimension 2 or 3, as the plane) in the
// library's order, under the pair call contract without extents; stretches
// lying in the plane are not reported. The mask and abortable are accepted
// and play no part. A failure appends nothing.
HALDEMOR_EXPORT bool intersectSplinePlane(SISLCurve* curve, const OdGePlane2d& plane, ExtendPoint e, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool abortable,
                          bool append);
HALDEMOR_EXPORT bool intersectSplinePlane(SISLCurve* curve, const OdGePlane3d& plane, ExtendPoint e, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool abortable,
                          bool append);
HALDEMOR_EXPORT bool intersectPlaneSpline(const OdGePlane2d& plane, SISLCurve* curve, ExtendPoint e, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool abortable,
                          bool append);
HALDEMOR_EXPORT bool intersectPlaneSpline(const OdGePlane3d& plane, SISLCurve* curve, ExtendPoint e, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, const OdGeTol& tol, bool abortable,
                          bool append);

// The line in which two planes meet: its unit direction N1 x N2, the point
// reached from the first plane's point within the first plane and, when
// asked, from the second's within the second, and the unit normals in each
// plane across the line. False for parallel planes (vector tolerance).
HALDEMOR_EXPORT bool intersectPlanePlane(const OdGePlane3d& first, const OdGePlane3d& second, OdGePoint3d& point,
                         OdGePoint3d* pSecondPoint, OdGeNormal3d* pFirstNormal, OdGeNormal3d* pSecondNormal,
                         OdGeNormal3d& direction, const OdGeTol& tol, OdGe::ErrorCondition* pError);

// How two spheres lie seen along the plane's normal, by their outlines:
// 0 apart, 1 crossing in two points (two points: the same), 2 touching from
// outside, 3 touching from inside, 4 the second inside the first, 5 the
// first inside the second.
HALDEMOR_EXPORT int intersectSphereSphere(const OdGePoint3d& c1, double r1, const OdGePoint3d& c2, double r2, const OdGePlane& plane,
                          const OdGeTol& tol);
} // namespace WyIntersect
