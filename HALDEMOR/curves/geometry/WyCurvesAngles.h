// Plane frames, ellipse angles and parameters, right-angle turns, angles
// between vectors, arc sweeps and bulges. Angles are in radians.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GeX.h"
#include "root/SmartPtr.h"

class OdDbArc;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGePlane;

namespace WyCurvesHelper
{
// From the plane's coordinates (its origin and axes) to world coordinates.
HALDEMOR_EXPORT OdGeMatrix3d GetPlane2WorldMatrix(const OdGePlane& plane);
HALDEMOR_EXPORT OdGeMatrix3d GetWorld2PlaneMatrix(const OdGePlane& plane);

// The geometric angle, from the major axis, of the point at the ellipse
// parameter, in the same turn as the parameter: tan(angle) = (b/a) tan(t).
// Parameters within 1e-10 of 0 and of 2pi give exactly 0 and 2pi.
HALDEMOR_EXPORT double GetEllipseAngleFromParam(double param, double majorRadius, double minorRadius);
// The inverse: the parameter of the point seen under the angle.
HALDEMOR_EXPORT double GetEllipseParamFromAngle(double angle, double majorRadius, double minorRadius);

// A quarter turn, counter-clockwise (right-hand rule) when the flags are
// equal, clockwise when they differ. In 3D the plane selects the axis turned
// about: 0 Z, 1 Y, 2 X; any other plane keeps the vector.
HALDEMOR_EXPORT OdGeVector2d RotateVector90(const OdGeVector2d& vector, bool first, bool second);
HALDEMOR_EXPORT OdGeNormal2d RotateVector90(const OdGeNormal2d& normal, bool first, bool second);
HALDEMOR_EXPORT OdGeVector3d RotateVector90(const OdGeVector3d& vector, int plane, bool first, bool second);
HALDEMOR_EXPORT OdGeNormal3d RotateVector90(const OdGeNormal3d& normal, int plane, bool first, bool second);

// The angle from one direction to the other, as the SDK edition measures it.
HALDEMOR_EXPORT double GetAngleTo(const OdGeVector2d& from, const OdGeVector2d& to, OdGeX::ArcRangeType type,
                  OdGeX::ArcRangeOrder order);
HALDEMOR_EXPORT double GetAngleTo(const OdGeVector3d& from, const OdGeVector3d& to, const OdGeNormal3d& normal,
                  OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order);

// The sweep of the arc, counter-clockwise from its start to its end angle.
HALDEMOR_EXPORT bool GetArcAngle(const OdSmartPtr<OdDbArc>& pArc, double& sweep);
HALDEMOR_EXPORT bool GetArcAngle(const OdGeCircArc2d& arc, double& sweep);
HALDEMOR_EXPORT bool GetArcAngle(const OdGeCircArc3d& arc, double& sweep);
HALDEMOR_EXPORT bool GetArcAngle(const OdGeEllipArc2d& arc, double& sweep);
HALDEMOR_EXPORT bool GetArcAngle(const OdGeEllipArc3d& arc, double& sweep);

// The polyline bulge of the arc: the tangent of a quarter of its sweep,
// negative for a clockwise arc (for a 3D arc when the caller says so).
HALDEMOR_EXPORT double GetBulgeAngle(const OdGeCircArc2d& arc);
HALDEMOR_EXPORT double GetBulgeAngle(const OdGeCircArc3d& arc, bool negate);
HALDEMOR_EXPORT double GetBulgeAngle(const OdGeEllipArc2d& arc);
} // namespace WyCurvesHelper
