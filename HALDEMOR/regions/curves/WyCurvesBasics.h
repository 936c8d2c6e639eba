// The planar toolkit's first questions about a database curve: its kind,
// its box (and a contour's and a region's), its middle, whether its ends
// meet a point or another curve, its length and degeneracy, the curvature
// of circles, arcs and ellipses, whether a point lies on it, and the
// distance of a point to it. Nothing here changes a curve.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeExtents3d.h"
#include "regions/WyContour.h"
#include "regions/WyRegion.h"
#include "root/OdArray.h"

namespace WyCurves
{
// 0 line, 1 circle, 2 ellipse, 3 arc, 4 spline, 5 xline, 6 ray, 8 any other
// kind and an empty pointer; 7 is never given.
HALDEMOR_EXPORT int getType(OdSmartPtr<OdDbCurve> curve);

// The modeler's box of the curve, merged into extents as they stand. False
// for an empty curve or without a modeler.
HALDEMOR_EXPORT bool getBBox(OdSmartPtr<OdDbCurve> curve, OdGeExtents3d& extents);
// The union of the curves' boxes (the modeler's, else each curve's own); the
// empty box when no curve yields one.
HALDEMOR_EXPORT void computeBox(WyContour& contour);
// Every contour's box; the region's box is its outer contour's.
HALDEMOR_EXPORT void computeBox(WyRegion& region);

// The point at the middle of the parameter range. False for an empty curve
// and for one whose middle is no finite point.
HALDEMOR_EXPORT bool getMidpoint(const OdSmartPtr<OdDbCurve>& curve, OdGePoint3d& point);

// 2 when the point is the start point (tested first), 1 the end point, else
// 0. A contour's ends are its first curve's start and its last curve's end.
HALDEMOR_EXPORT int curveConnectsinP(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& point, const OdGeTol& tol);
HALDEMOR_EXPORT int curveConnectsinP(WyContour* contour, const OdGePoint3d& point, const OdGeTol& tol);
// The sum of 1 start = start, 2 start = end, 4 end = start, 8 end = end (the
// first curve's end named first); 0 when either curve is empty.
HALDEMOR_EXPORT int curvesAreConnected(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second,
                                       const OdGeTol& tol);

// The length along the curve: 0 for an empty curve, the largest double when
// it cannot be measured to a finite number.
HALDEMOR_EXPORT double getLength(OdSmartPtr<OdDbCurve> curve);
// An empty curve, or a length within [-tol, tol] or not a number. A curve
// that cannot be measured is not degenerate.
HALDEMOR_EXPORT bool isDegenerate(OdSmartPtr<OdDbCurve> curve, double tol);

// The curvature seen from the normal: 1/r for a circle or an arc whose
// normal is the given one, -1/r for the opposite one, the ellipse's at the
// parameter or point alike; 0 and true for straight and other kinds. False
// (curvature 0) for splines, radii within tol and normals of another way.
HALDEMOR_EXPORT bool getCurvature(OdSmartPtr<OdDbCurve> curve, double param, const OdGeVector3d& normal, double tol,
                                  double& curvature);
HALDEMOR_EXPORT bool getCurvature(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& point,
                                  const OdGeVector3d& normal, double tol, double& curvature);

// Whether the point lies on the curve's geometry within tol.
HALDEMOR_EXPORT bool isOn(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& point, OdGeTol& tol);
// Whether it lies on one of the contour's curves; index is the first such
// curve's position, else -1.
HALDEMOR_EXPORT bool isOn(WyContour& contour, const OdGePoint3d& point, int& index, OdGeTol& tol);

// The contour's curves, shared, in order.
HALDEMOR_EXPORT void makeCurveSegments(const WyContour& contour,
                                       OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>>& curves);

// The distance to the nearest point of the curve (not extended), which goes
// to closest. The largest double, and closest untouched, for an empty curve,
// a failed query or a distance that is not finite, so such a curve never
// wins a search for the nearest one.
HALDEMOR_EXPORT double distancePointCurve(const OdGePoint3d& point, const OdSmartPtr<OdDbCurve>& curve,
                                          OdGePoint3d& closest);
HALDEMOR_EXPORT double distancePointCurve(const OdGePoint3d& point, const OdSmartPtr<OdDbCurve>& curve);
} // namespace WyCurves
