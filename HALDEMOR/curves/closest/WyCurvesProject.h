// Parallel projection of points, geometry curves, boxes and spline-library
// curves onto a plane along a direction (and central projection of points
// from an eye). Each curve projection writes a code that tells how it
// degenerated: -1 failure, 0 along the plane (or, for arcs, still a circle),
// 1 at an angle (an ellipse), 2 square to the plane (a segment), 3 shrunk to
// a point, 4 the direction misses the plane.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeTol.h"
#include "root/SharedPtr.h"

struct SISLCurve;
class OdDbSpline;
class OdGeCircArc3d;
class OdGeCurve3d;
class OdGeEllipArc3d;
class OdGeExtents3d;
class OdGeLine3d;
class OdGeLinearEnt3d;
class OdGeLineSeg3d;
class OdGePlane;
class OdGePoint3d;
class OdGeRay3d;
class OdGeVector3d;

namespace WyCurvesHelper
{
// Kinds of the arc projections.
enum ProjectedArcKind : int
{
  kProjectedNone = 0,
  kProjectedArc = 1,
  kProjectedCircle = 2,
  kProjectedEllipse = 3,
  kProjectedSegment = 4
};
enum ProjectedEllipseKind : int
{
  kProjectedEllipseNone = 0,
  kProjectedEllipseArc = 1,
  kProjectedEllipseSegment = 2
};

// Along the direction, or from the eye (which needs the tolerance); false
// when the line misses the plane, or the point is the eye. A missing
// direction (or tolerance with an eye) gives false.
HALDEMOR_EXPORT bool ProjectGeObject(const OdGePoint3d& point, const OdGePlane& plane, const OdGeVector3d* pDirection,
                     const OdGePoint3d* pEye, OdGePoint3d& projected, const OdGeTol* pTol);
// True with codes 0 to 3; a segment that shrinks to a point is kept.
HALDEMOR_EXPORT bool ProjectGeObject(const OdGeLineSeg3d& segment, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeLineSeg3d& projected, const OdGeTol& tol, int& code);
// True with codes 0 and 1 only; the segment, when asked for, receives the
// projected ends of the entity's segment as soon as both project.
HALDEMOR_EXPORT bool ProjectGeObject(const OdGeLine3d& line, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeLine3d& projected, const OdGeTol& tol, int& code, OdGeLineSeg3d* pSegment = nullptr);
HALDEMOR_EXPORT bool ProjectGeObject(const OdGeRay3d& ray, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeRay3d& projected, const OdGeTol& tol, int& code, OdGeLineSeg3d* pSegment = nullptr);
HALDEMOR_EXPORT bool ProjectGeObject(const OdGeLinearEnt3d& line, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSharedPtr<OdGeCurve3d>& projected, const OdGeTol& tol, int& code,
                     OdGeLineSeg3d* pSegment = nullptr);
// The kind of the result: which of the outputs holds it.
HALDEMOR_EXPORT int ProjectGeObject(const OdGeCircArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
                    OdGeCircArc3d& projectedArc, OdGeEllipArc3d& projectedEllipse, OdGeLineSeg3d& projectedSegment,
                    const OdGeTol& tol, int& code);
HALDEMOR_EXPORT int ProjectGeObject(const OdGeEllipArc3d& ellipse, const OdGePlane& plane, const OdGeVector3d& direction,
                    OdGeEllipArc3d& projectedEllipse, OdGeLineSeg3d& projectedSegment, const OdGeTol& tol,
                    int& code);
// Arcs, ellipses and linear curves; splines and composites give false.
HALDEMOR_EXPORT bool ProjectGeObject(const OdGeCurve3d& curve, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSharedPtr<OdGeCurve3d>& projected, const OdGeTol& tol, int& code);
// The projected corners are added to the output, which is not cleared.
HALDEMOR_EXPORT bool ProjectGeObject(const OdGeExtents3d& extents, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeExtents3d& projected);

// The curve with every control point projected (weights kept), of
// dimension 3, or 2 in the target plane's own coordinates. A 2D source lies
// at the elevation in the frame of the source plane's normal (Z without
// one). False, and no curve, for a direction along the plane or another
// dimension. The new curve is the caller's.
HALDEMOR_EXPORT bool ProjectSislObject(SISLCurve* pCurve, const OdGePlane& plane, const OdGeVector3d& direction, int dimension,
                       SISLCurve*& pProjected, const OdGeTol& tol, const OdGePlane* pSourcePlane = nullptr,
                       double elevation = 0.0);
HALDEMOR_EXPORT bool ProjectDbObject(const OdDbSpline* pSpline, const OdGePlane& plane, const OdGeVector3d& direction,
                     SISLCurve*& pProjected, const OdGeTol& tol);
} // namespace WyCurvesHelper
