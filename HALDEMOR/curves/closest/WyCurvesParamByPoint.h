// Parameters of a point on database curves and spline-library curves: every
// parameter at which the point lies on the curve, and the exploded piece of
// a polyline that holds it. Polylines answer from the explosion kept in
// their cache context, so a repeated query costs one walk over the pieces;
// their parameter is the piece's vertex index plus the fraction of the way
// along it (of its angle on an arc).
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "ge/GeArrays.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"

struct SISLCurve;
class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbCurve;
class OdDbPolyline;
class OdDbSpline;

namespace WyCurvesHelper
{
// Each clears params first; true when at least one parameter was found. A
// vertex that ends one piece and starts the next is reported once, as the
// end of the earlier piece; the start of a closed polyline gives 0 and n.
HALDEMOR_EXPORT bool GetDbObjectParamsByPoint(const OdDbPolyline* pPolyline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol);
// A quadratic or cubic spline-fit polyline asks itself when its pieces give
// at most one parameter, as the pieces are only the frame of its curve.
HALDEMOR_EXPORT bool GetDbObjectParamsByPoint(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol);
HALDEMOR_EXPORT bool GetDbObjectParamsByPoint(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol);
HALDEMOR_EXPORT bool GetDbObjectParamsByPoint(const OdDbSpline* pSpline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol);
// Lines, rays, xlines, arcs, circles and ellipses ask the curve (through its
// closest point when it refuses a point within tol); polylines and splines
// go to their forms above; any other curve gives false.
HALDEMOR_EXPORT bool GetDbObjectParamsByPoint(const OdDbCurve* pCurve, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol);

// Every parameter at which the point lies on the curve within the point
// tolerance; false for a curve of another dimension than the point's.
HALDEMOR_EXPORT bool GetSislObjectParamsByPoint(SISLCurve* pCurve, const OdGePoint3d& point, OdGeDoubleArray& params,
                                const OdGeTol& tol);
HALDEMOR_EXPORT bool GetSislObjectParamsByPoint(SISLCurve* pCurve, const OdGePoint2d& point, OdGeDoubleArray& params,
                                const OdGeTol& tol);

// The first exploded piece whose closest point to the point is the point
// itself, and its position in the explosion (-1 without one; pIndex may be
// null).
HALDEMOR_EXPORT bool GetPolylineSegmentByClosestPoint(const OdDbPolyline* pPolyline, const OdGePoint3d& point,
                                      GePolylineSegment3d& segment, int* pIndex, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetPolylineSegmentByClosestPoint(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point,
                                      GePolylineSegment3d& segment, int* pIndex, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetPolylineSegmentByClosestPoint(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point,
                                      GePolylineSegment3d& segment, int* pIndex, const OdGeTol& tol);
} // namespace WyCurvesHelper
