// Closest points on database curves and spline-library curves, the nearest
// of a set of parameters, the signed distance of a point from a planar
// curve and the first derivative of a database curve by its class.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

struct SISLCurve;
class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbCurve;
class OdDbPolyline;
class OdDbSpline;

namespace WyCurvesHelper
{
// Segment by segment from the vertices (lines, and for simple and
// curve-fit 2D polylines the arcs of the bulges); of equally near segments
// the first wins. A polyline with a single vertex answers its start point
// with true. False when the start point cannot be had. The flag is not used.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol, bool extend);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol, bool extend);

// The spline library's nearest point; param is written on success, the
// point too when asked for.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdDbSpline* pSpline, const OdGePoint3d& point, double& param, const OdGeTol& tol,
                       OdGePoint3d* pClosest = nullptr);

// The parameters of all nearest points: each isolated one, then the first
// parameter of each stretch at the smallest distance. False, the array
// untouched, when the spline library fails; false for a curve of another
// dimension than the point's.
HALDEMOR_EXPORT bool GetClosestPointsTo(const OdDbSpline* pSpline, const OdGePoint3d& point, OdGeDoubleArray& params,
                        const OdGeTol& tol);
HALDEMOR_EXPORT bool GetClosestPointsTo(SISLCurve* pCurve, const OdGePoint3d& point, OdGeDoubleArray& params, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetClosestPointsTo(SISLCurve* pCurve, const OdGePoint2d& point, OdGeDoubleArray& params, const OdGeTol& tol);

// The index of the value nearest to the given one, the first of equally
// near ones. An empty array asserts and throws OdError_InvalidIndex.
HALDEMOR_EXPORT bool GetNearestParam(const OdGeDoubleArray& params, double value, int& index);

// The distance of the point, projected along the direction onto the
// curve's plane, from the curve; positive on the left of the curve's
// direction of travel seen from the side the plane's normal points to. A
// straight curve in a database lies in the plane through it parallel to the
// user coordinate system's normal. 0, or -1 when it failed or the point lies
// on the curve (the distance about 0 is written all the same).
HALDEMOR_EXPORT int GetSignedDistance(const OdGePoint3d& point, const OdDbCurve* pCurve, const OdGeVector3d& direction,
                      double& distance);

// The first derivative at the parameter: polylines by their own rule
// below, splines through the spline library, other curves by their own
// derivative.
HALDEMOR_EXPORT bool GetFirstDeriv(const OdDbCurve* pCurve, const OdGePoint3d& point, const OdGePoint3d& closest, double param,
                   OdGeVector3d& deriv);
// The derivative of the segment at the parameter (a line's end minus its
// start; an arc's tangent). At an inner vertex that the closest point
// reaches, of the segments meeting there the one whose side the query point
// lies on is taken, measured about the polyline's normal. False for a
// parameter outside the polyline or a segment of no length.
HALDEMOR_EXPORT bool GetFirstDeriv(const OdDbPolyline* pPolyline, const OdGePoint3d& point, const OdGePoint3d& closest,
                   double param, OdGeVector3d& deriv);
HALDEMOR_EXPORT bool GetFirstDeriv(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point, const OdGePoint3d& closest,
                   double param, OdGeVector3d& deriv);
HALDEMOR_EXPORT bool GetFirstDeriv(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point, const OdGePoint3d& closest,
                   double param, OdGeVector3d& deriv);
} // namespace WyCurvesHelper
