// Whether a polyline or spline crosses itself, how often a segment crosses
// a polyline, and whether a segment or circular arc runs along a piece of a
// lightweight polyline, with the relative location of the two pieces.
// Polylines are tested as 2D contours, splines by intersecting their pieces;
// other curves are never self-intersecting here.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyPlineEx.h"
#include "ge/GeArrays.h"
#include "ge/GeTol.h"
#include "root/SmartPtr.h"

struct SISLCurve;
class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbCurve;
class OdDbPolyline;
class OdDbSpline;
class OdGeCircArc3d;
class OdGeLineSeg3d;

// The relative location of two curve pieces; the tests here answer 1 to 4.
enum WyLocation : int
{
  kWyLocationOutside = 1,
  kWyLocationFirstInside = 2,
  kWyLocationSecondInside = 3,
  kWyLocationOverlapping = 4,
  kWyLocationUndecided = 5
};

namespace WyCurvesHelper
{
// The polyline's contour crosses, touches or runs back over itself; the
// contour kernel's own tolerance decides, not the caller's.
HALDEMOR_EXPORT bool IsSelfIntersectingPolyline(const OdDbPolyline* pPolyline, const OdGeTol& tol);
// As the lightweight polyline made of it; false when it cannot be made
// (a 3D polyline that is not planar, spline fitted polylines keep their fit
// vertices).
HALDEMOR_EXPORT bool IsSelfIntersecting2dPolyline(const OdDb2dPolyline* pPolyline, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsSelfIntersecting3dPolyline(const OdDb3dPolyline* pPolyline, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsSelfIntersectingSpline(const OdDbSpline* pSpline, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsSelfIntersectingCurve(const OdDbCurve* pCurve, const OdGeTol& tol);

// The points where the spline crosses itself (the array is cleared first);
// false when the search fails. Polylines compute no points: false, the array
// untouched.
HALDEMOR_EXPORT bool GetSelfIntersectPoints(const OdDbSpline* pSpline, OdGePoint3dArray& points, const OdGeTol& tol);
// The same for a spline-library curve of dimension 3: it is cut into
// pieces that turn by less than a right angle, which cannot cross
// themselves, and the pieces are intersected pairwise; where neighbours (and
// the two ends of a closed curve) merely join is no crossing. Points are
// appended, each once.
HALDEMOR_EXPORT bool GetSelfIntersectPoints(SISLCurve* pCurve, OdGePoint3dArray& points, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetSelfIntersectPoints(const OdDbPolyline* pPolyline, OdGePoint3dArray& points, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetSelfIntersectPoints(const OdDb2dPolyline* pPolyline, OdGePoint3dArray& points, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetSelfIntersectPoints(const OdDb3dPolyline* pPolyline, OdGePoint3dArray& points, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetSelfIntersectPoints(const OdDbCurve* pCurve, OdGePoint3dArray& points, const OdGeTol& tol);

// The number of distinct points where the segment meets the polyline's
// pieces, the closing one and true arcs included; a crossing at a vertex
// counts once.
HALDEMOR_EXPORT unsigned int getCountPolylineIntersections(const OdSmartPtr<OdDbPolyline>& pPolyline, const OdGeLineSeg3d& segment);
// Some straight (or arc) piece of the polyline, the closing one included,
// runs along the segment (arc); the location of the first such pair, the
// polyline's piece first. A segment (arc) whose ends meet is refused.
HALDEMOR_EXPORT bool isPolylineOverlaped(const OdSmartPtr<OdDbPolyline>& pPolyline, const OdGeLineSeg3d& segment,
                         WyLocation& location);
HALDEMOR_EXPORT bool isPolylineOverlaped(const OdSmartPtr<OdDbPolyline>& pPolyline, const OdGeCircArc3d& arc, WyLocation& location);
// Two pieces on one line (circle) overlap when their intervals there share
// a part, decided from all four ends; touching ends count as overlapping
// (4), except an arc whose start meets the other's end. Same pieces, in
// either direction, are 3.
HALDEMOR_EXPORT bool isOdGeLineSeg3dOverlaped(const OdGeLineSeg3d& first, const OdGeLineSeg3d& second, WyLocation& location,
                              const OdGeTol& tol);
HALDEMOR_EXPORT bool isOdGeArcSeg3dOverlaped(const OdGeCircArc3d& first, const OdGeCircArc3d& second, WyLocation& location,
                             const OdGeTol& tol);
} // namespace WyCurvesHelper
