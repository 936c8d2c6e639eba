// The point of a geometry curve nearest to a given point: segments, lines,
// rays, circular and elliptical arcs in 2D and 3D, and two dispatchers by
// the curve's entity type. A bounded curve may run on past the ends its
// extension mask names (start bit 1, end bit 2).
//
// The forms with a status report 0 success, 1 the query point at the centre
// of the arc or ellipse (every point of the full curve equally near) and -1
// failure; a false result leaves the caller's point as it was.
#pragma once
#include "HaldemorExport.h"
#include "curves/closest/WyCurvesExtendMask.h"
#include "ge/GeTol.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeCurve2d;
class OdGeCurve3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeLine2d;
class OdGeLine3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGePoint2d;
class OdGePoint3d;
class OdGeRay2d;
class OdGeRay3d;

namespace WyCurvesHelper
{
// Measured from the nearer end, so that one clamp suffices; a segment of zero
// length answers its nearer end (the start on a tie). Always true.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeLineSeg2d& segment, WyIntersect::ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol = OdGeContext::gTol);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeLineSeg3d& segment, WyIntersect::ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol = OdGeContext::gTol);
// The foot of the perpendicular. Always true.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeLine2d& line, const OdGePoint2d& point, OdGePoint2d& closest);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeLine3d& line, const OdGePoint3d& point, OdGePoint3d& closest);
// Only the start bit counts: a ray has no end to run past. A direction that
// cannot be normalised answers the base point. Always true.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeRay2d& ray, WyIntersect::ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol = OdGeContext::gTol);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeRay3d& ray, WyIntersect::ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol = OdGeContext::gTol);
// Lines and plain linear entities ignore the mask; segments and rays take
// it. False, the point untouched, for any other type.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeLinearEnt2d& line, WyIntersect::ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol = OdGeContext::gTol);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeLinearEnt3d& line, WyIntersect::ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol = OdGeContext::gTol);
// Any mask bit makes the arc its full circle. A 3D query point is taken in
// the arc's plane (its orthogonal projection).
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeCircArc2d& arc, WyIntersect::ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol = OdGeContext::gTol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeCircArc3d& arc, WyIntersect::ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol = OdGeContext::gTol, int* pStatus = nullptr);
// An ellipse is never extended here: the mask is not looked at.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeEllipArc2d& arc, WyIntersect::ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol = OdGeContext::gTol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeEllipArc3d& arc, WyIntersect::ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol = OdGeContext::gTol, int* pStatus = nullptr);
// By entity type; false for splines, composites and other kinds. The status
// starts at -1 and only the arc kinds set it, so after a linear kind it
// still holds -1: go by the result.
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeCurve2d& curve, WyIntersect::ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol = OdGeContext::gTol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool GetClosestPointTo(const OdGeCurve3d& curve, WyIntersect::ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol = OdGeContext::gTol, int* pStatus = nullptr);
} // namespace WyCurvesHelper
