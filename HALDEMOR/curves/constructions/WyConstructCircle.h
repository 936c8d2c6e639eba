// Circles fixed by a triangle or tangent to two or three linear objects.
// Each returns true and writes the circle (a full circle) only when it
// delivers one. The tangent circles take an optional status (may be null)
// that never reports 0: 1 for a delivered circle whose diameter is within
// the vector tolerance, else -1, also on success, so that only the result
// tells success from failure. The objects' extension masks are accepted and
// not used: a circle may touch a segment's or a ray's extension.
//
// A circle that does not touch every object is never delivered: where the
// construction falls back on the circle of two of the objects (a third
// object that is a point, three parallel lines), that circle must touch the
// third object too, else the call fails with -1.
#pragma once
#include "HaldemorExport.h"
#include "curves/constructions/WyConstructions.h"
#include "ge/GeTol.h"
#include "ge/GeX.h"
#include "snap/WyOsnapPoint.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeCurve2d;
class OdGeCurve3d;
class OdGeExtents2d;
class OdGeExtents3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector3d;
struct OdGePlane3d;

namespace WyCurvesHelper
{
// The plane through the origin spanned by the two vectors, its normal made
// unit; false, the plane untouched, when the SDK finds no normal (the flags
// are the SDK's, passed through).
HALDEMOR_EXPORT bool CalculatePlane(const OdGePoint3d& origin, const OdGeVector3d& first, const OdGeVector3d& second,
                                    double tol, OdGePlane3d& plane, bool firstFlag, bool secondFlag);

// The circle the triangle is drawn around: centred where the angle bisectors
// meet, its radius the mean distance of that centre from the three sides.
// False for coinciding or collinear points; in space the circle lies in the
// triangle's plane.
HALDEMOR_EXPORT bool CalculateCircleByTriangleOutscribed(const OdGePoint2d& p1, const OdGePoint2d& p2,
                                                         const OdGePoint2d& p3, const OdGeTol& tol,
                                                         OdGeCircArc2d& circle);
HALDEMOR_EXPORT bool CalculateCircleByTriangleOutscribed(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                                         const OdGePoint3d& p3, const OdGeTol& tol,
                                                         OdGeCircArc3d& circle);
// The SDK's circle through the three corners, and its extents.
HALDEMOR_EXPORT bool CalculateCircleByTriangleInscribed(const OdGePoint2d& p1, const OdGePoint2d& p2,
                                                        const OdGePoint2d& p3, const OdGeTol& tol,
                                                        OdGeCircArc2d& circle);
HALDEMOR_EXPORT bool CalculateCircleByTriangleInscribed(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                                        const OdGePoint3d& p3, const OdGeTol& tol,
                                                        OdGeCircArc3d& circle);
HALDEMOR_EXPORT bool CalculateCircleExtentsByTriangleInscribed(const OdGePoint2d& p1, const OdGePoint2d& p2,
                                                               const OdGePoint2d& p3, OdGeExtents2d& extents,
                                                               const OdGeX::optional_value<const OdGeTol>& tol);
HALDEMOR_EXPORT bool CalculateCircleExtentsByTriangleInscribed(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                                               const OdGePoint3d& p3, OdGeExtents3d& extents,
                                                               const OdGeX::optional_value<const OdGeTol>& tol);

// Tangent to two linear objects, with an optional radius (a holder with a
// null pointer for none): crossing objects give the circle in the angle
// that holds the two picks (without a radius touching the first object at
// the first pick's foot); parallel ones the circle across the band beside
// the first pick's foot. In space the circle is set with the normal of the
// objects' plane, negated when the second pick lies behind the crossing.
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTo(const OdGeLinearEnt2d& line1, const OdGePoint2d& pick1,
                                                     WyIntersect::ExtendPoint e1, const OdGeLinearEnt2d& line2,
                                                     const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                     const OdGeX::optional_value<const double>& radius,
                                                     OdGeCircArc2d& circle, const OdGeTol& tol,
                                                     VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTo(const OdGeLinearEnt3d& line1, const OdGePoint3d& pick1,
                                                     WyIntersect::ExtendPoint e1, const OdGeLinearEnt3d& line2,
                                                     const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                     const OdGeX::optional_value<const double>& radius,
                                                     OdGeCircArc3d& circle, const OdGeTol& tol,
                                                     VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1,
                                                     WyIntersect::ExtendPoint e1, const OdGeCurve2d& curve2,
                                                     const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                     const OdGeX::optional_value<const double>& radius,
                                                     OdGeCircArc2d& circle, const OdGeTol& tol,
                                                     VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1,
                                                     WyIntersect::ExtendPoint e1, const OdGeCurve3d& curve2,
                                                     const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                     const OdGeX::optional_value<const double>& radius,
                                                     OdGeCircArc3d& circle, const OdGeTol& tol,
                                                     VectorComposition composition, int* pStatus = nullptr);
// Offered for the snap pair and not built: it always fails with -1.
HALDEMOR_EXPORT bool CalculateCircleOsnapOsnapTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1,
                                                 WyIntersect::ExtendPoint e1, CWyOsnapPoint::OsnapMode mode1,
                                                 const OdGeCurve2d& curve2, const OdGePoint2d& pick2,
                                                 WyIntersect::ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
                                                 const OdGeX::optional_value<const double>& radius,
                                                 OdGeCircArc2d& circle, const OdGeTol& tol,
                                                 VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleOsnapOsnapTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1,
                                                 WyIntersect::ExtendPoint e1, CWyOsnapPoint::OsnapMode mode1,
                                                 const OdGeCurve3d& curve2, const OdGePoint3d& pick2,
                                                 WyIntersect::ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
                                                 const OdGeX::optional_value<const double>& radius,
                                                 OdGeCircArc3d& circle, const OdGeTol& tol,
                                                 VectorComposition composition, int* pStatus = nullptr);

// Tangent to three linear objects: of the circle inside their triangle and
// the three outside it, the one the picks point at (the inside circle when
// the first pick and another lie on the triangle's sides, else the outside
// circle that the picks' places along the lines score highest, the lower
// number on a tie); a parallel pair gives the circle between it on the
// first pick's side of the third object; three points the circle through
// them. The snap form asks the tangent snap of all three.
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTangentTo(
  const OdGeLinearEnt2d& line1, const OdGePoint2d& pick1, WyIntersect::ExtendPoint e1, const OdGeLinearEnt2d& line2,
  const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2, const OdGeLinearEnt2d& line3, const OdGePoint2d& pick3,
  WyIntersect::ExtendPoint e3, OdGeCircArc2d& circle, const OdGeTol& tol, VectorComposition composition,
  int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTangentTo(
  const OdGeLinearEnt3d& line1, const OdGePoint3d& pick1, WyIntersect::ExtendPoint e1, const OdGeLinearEnt3d& line2,
  const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2, const OdGeLinearEnt3d& line3, const OdGePoint3d& pick3,
  WyIntersect::ExtendPoint e3, OdGeCircArc3d& circle, const OdGeTol& tol, VectorComposition composition,
  int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTangentTo(
  const OdGeCurve2d& curve1, const OdGePoint2d& pick1, WyIntersect::ExtendPoint e1, const OdGeCurve2d& curve2,
  const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2, const OdGeCurve2d& curve3, const OdGePoint2d& pick3,
  WyIntersect::ExtendPoint e3, OdGeCircArc2d& circle, const OdGeTol& tol, VectorComposition composition,
  int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleTangentTangentTangentTo(
  const OdGeCurve3d& curve1, const OdGePoint3d& pick1, WyIntersect::ExtendPoint e1, const OdGeCurve3d& curve2,
  const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2, const OdGeCurve3d& curve3, const OdGePoint3d& pick3,
  WyIntersect::ExtendPoint e3, OdGeCircArc3d& circle, const OdGeTol& tol, VectorComposition composition,
  int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleOsnapOsnapOsnapTo(
  const OdGeCurve2d& curve1, const OdGePoint2d& pick1, WyIntersect::ExtendPoint e1, CWyOsnapPoint::OsnapMode mode1,
  const OdGeCurve2d& curve2, const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
  const OdGeCurve2d& curve3, const OdGePoint2d& pick3, WyIntersect::ExtendPoint e3, CWyOsnapPoint::OsnapMode mode3,
  OdGeCircArc2d& circle, const OdGeTol& tol, VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateCircleOsnapOsnapOsnapTo(
  const OdGeCurve3d& curve1, const OdGePoint3d& pick1, WyIntersect::ExtendPoint e1, CWyOsnapPoint::OsnapMode mode1,
  const OdGeCurve3d& curve2, const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
  const OdGeCurve3d& curve3, const OdGePoint3d& pick3, WyIntersect::ExtendPoint e3, CWyOsnapPoint::OsnapMode mode3,
  OdGeCircArc3d& circle, const OdGeTol& tol, VectorComposition composition, int* pStatus = nullptr);
} // namespace WyCurvesHelper
