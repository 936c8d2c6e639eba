// The SDK edition's arc functions: database curves and geometry arcs into
// each other, arcs from bulges and from three points, the middle and centre
// points of arcs, tangents, segments of linear entities and the comparison of
// arcs.
#pragma once
#include "SdkExport.h"
#include "ge/GeLcsPoint3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "ge/GeX.h"

class OdDbArc;
class OdDbCircle;
class OdDbEllipse;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGePlane;

// Conversions; each answers true with the same geometry, false with
// the target untouched. Database arcs and ellipses keep their centre,
// normal, reference frame and angles (an ellipse's parameters), the end
// raised by a turn when it is not above the start; with bAllowDegenerate
// false a radius not above gTol.equalPoint() is refused. Null gives false.
SDK_EXPORT bool geConvertToGeObject(const OdDbArc* pArc, OdGeCircArc3d& arc, bool bAllowDegenerate = true);
SDK_EXPORT bool geConvertToGeObject(const OdDbCircle* pCircle, OdGeCircArc3d& arc);
SDK_EXPORT bool geConvertToGeObject(const OdDbEllipse* pEllipse, OdGeEllipArc3d& arc, bool bAllowDegenerate = true);
// A 3D arc into the coordinates of the plane (null: the XY plane); false
// when its normal is not parallel to the plane's, or, with bOnPlane, when its
// centre lies off the plane by more than gTol.equalPoint(). An arc about the
// opposite normal becomes a clockwise 2D arc with the same angles.
SDK_EXPORT bool geConvertToGeObject(const OdGeCircArc3d& arc, const OdGePlane* pPlane, OdGeCircArc2d& arc2d,
                         bool bOnPlane = false);
// A 2D arc lifted into the plane z = elevation of the arbitrary-axis frame of
// the normal; a clockwise arc runs about the opposite normal. False for a
// zero normal.
SDK_EXPORT bool geConvertToGeObject(const OdGeCircArc2d& arc, const OdGeVector3d& normal, OdGeCircArc3d& arc3d,
                         double elevation = 0.0);
SDK_EXPORT bool geConvertToGeObject(const OdGeEllipArc2d& arc, const OdGeVector3d& normal, OdGeEllipArc3d& arc3d,
                         double elevation = 0.0);
// A circular arc as the elliptical arc of equal radii.
SDK_EXPORT bool geConvertToGeObject(const OdGeCircArc2d& arc, OdGeEllipArc2d& ellipse);
SDK_EXPORT bool geConvertToGeObject(const OdGeCircArc3d& arc, OdGeEllipArc3d& ellipse);

// Arcs from a bulge or three points. pResult gets 2 when no arc can
// be built, 1 when it is degenerate (diameter not above tol.equalVector()),
// else 0; pStatus -1, 1 or 0 in the same cases. bFullCircle makes the whole
// circle. bBulgeIsAngle takes the value as the signed sweep itself instead of
// the tangent of its quarter.
SDK_EXPORT bool geCreateGeObject(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                      OdGeCircArc2d& arc, bool bBulgeIsAngle = false, bool bFullCircle = false,
                      int* pResult = nullptr, int* pStatus = nullptr);
SDK_EXPORT bool geCreateGeObject(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3, const OdGeTol& tol,
                      OdGeCircArc2d& arc, bool bFullCircle = false, int* pResult = nullptr, int* pStatus = nullptr);
SDK_EXPORT bool geCreateGeObject(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGeTol& tol,
                      OdGeCircArc3d& arc, bool bFullCircle = false, int* pResult = nullptr, int* pStatus = nullptr);

// The middle point of the arc from start to end of that bulge (positive
// counter-clockwise); false with status 1 when the bulge makes no arc (zero,
// or start and end within tol.equalPoint()). The local form works in the
// plane z = elevation and gives the middle there.
SDK_EXPORT bool geCalculateArcMiddlePoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                               OdGePoint2d& middle, bool bBulgeIsAngle = false, int* pStatus = nullptr);
SDK_EXPORT bool geCalculateArcMiddlePoint(const OdGeLcsPoint3d& start, const OdGeLcsPoint3d& end, double elevation,
                               double bulge, const OdGeTol& tol, OdGeLcsPoint3d& middle,
                               bool bBulgeIsAngle = false, int* pStatus = nullptr);
// The middle point of the arc about the centre from the start direction to
// the end direction (vectors from the centre; radius |startDir|),
// counter-clockwise (about the normal in 3D) unless bClockwise. Directions
// that coincide make no sweep when bZeroIfEqual (false, status 1), else a
// full turn; bCheckRadius refuses vectors whose lengths differ by more than
// tol.equalVector() (status -1). A direction not longer than tol.equalVector()
// gives status 1.
SDK_EXPORT bool geCalculateArcMiddlePoint(const OdGePoint2d& center, const OdGeVector2d& startDir,
                               const OdGeVector2d& endDir, const OdGeTol& tol, OdGePoint2d& middle,
                               bool bZeroIfEqual, bool bClockwise, bool bCheckRadius, int* pStatus = nullptr);
SDK_EXPORT bool geCalculateArcMiddlePoint(const OdGePoint3d& center, const OdGeVector3d& startDir,
                               const OdGeVector3d& endDir, const OdGeVector3d& normal, const OdGeTol& tol,
                               OdGePoint3d& middle, bool bZeroIfEqual, bool bClockwise, bool bCheckRadius,
                               int* pStatus = nullptr);
// The centre of the arc from start to end of that bulge; as the middle point.
SDK_EXPORT bool geCalculateArcCenterPoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                               OdGePoint2d& center, bool bBulgeIsAngle = false, int* pStatus = nullptr);

// Unit tangents, against the curve's sense when bReverse; the output is
// written only on success. A linear entity needs a direction longer than
// gTol.equalVector(). An arc takes the tangent at the point's angle: status 1
// and false for a point at the centre, 2 for a point farther than tol from
// the circle (a negative tol accepts any distance), else 0.
SDK_EXPORT bool geGetTangent(const OdGeLinearEnt2d& line, OdGeVector2d& tangent, bool bReverse = false);
SDK_EXPORT bool geGetTangent(const OdGeLinearEnt3d& line, OdGeVector3d& tangent, bool bReverse = false);
SDK_EXPORT bool geGetTangent(const OdGeCircArc2d& arc, const OdGePoint2d& point, OdGeVector2d& tangent, bool bReverse = false,
                  double tol = -1.0, int* pStatus = nullptr);
SDK_EXPORT bool geGetTangent(const OdGeCircArc3d& arc, const OdGePoint3d& point, OdGeVector3d& tangent, bool bReverse = false,
                  double tol = -1.0, int* pStatus = nullptr);

// Two distinct points of a linear entity as a segment: a segment's ends, or
// the base point and the base point plus the direction. bUnit makes
// the second point lie at unit distance, bReverse swaps the two. False and
// the segment untouched for a direction of zero length.
SDK_EXPORT bool geExtractLineSegmentFromLinearObject(const OdGeLinearEnt2d& line, OdGeLineSeg2d& segment, bool bUnit = false,
                                          bool bReverse = false);
SDK_EXPORT bool geExtractLineSegmentFromLinearObject(const OdGeLinearEnt3d& line, OdGeLineSeg3d& segment, bool bUnit = false,
                                          bool bReverse = false);

// A database arc or ellipse against a geometry arc: the relation of the type
// between the database curve (first) and the geometry arc (second), tested on
// the vectors from each curve's own centre to its start, end and middle
// points; false for a null entity or another type.
SDK_EXPORT bool geCompareArcs(const OdDbArc* pArc, const OdGeCircArc3d& arc, OdGeX::ArcComparisonType type,
                   const OdGeTol& tol = OdGeContext::gTol);
SDK_EXPORT bool geCompareArcs(const OdDbEllipse* pEllipse, const OdGeEllipArc3d& arc, OdGeX::ArcComparisonType type,
                   const OdGeTol& tol = OdGeContext::gTol);
