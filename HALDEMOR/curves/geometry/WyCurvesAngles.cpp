#include "curves/geometry/WyCurvesAngles.h"

#include <cmath>

#include "db/entities/DbArc.h"
#include "ext/GeExtAngle.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kZero = 1e-10;

bool isZero(double value)
{
  return value >= -kZero && value <= kZero;
}

// Whole turns, rounded half up, to bring an atan2 value next to the input.
double turnsBetween(double gap)
{
  const double q = gap / kTwoPi;
  const double k = std::floor(q);
  return q - k >= 0.5 ? k + 1.0 : k;
}

// The atan2 value a moved by whole turns into the turn of the input t.
double intoTurnOf(double t, double a)
{
  if (t > a && t - a >= kPi)
    return a + turnsBetween(t - a) * kTwoPi;
  if (t <= a && a - t >= kPi)
    return a - turnsBetween(a - t) * kTwoPi;
  return a;
}

// The ends of a turn keep their exact values; everything else is mapped by
// the atan2 of the conversion and moved into the input's turn.
template <class Convert>
double ellipseConversion(double input, Convert convert)
{
  if (isZero(input))
    return 0.0;
  if (isZero(input - kTwoPi))
    return kTwoPi;
  return intoTurnOf(input, convert(std::sin(input), std::cos(input)));
}

template <class Vector>
Vector turned2d(const Vector& v, bool first, bool second)
{
  return first == second ? Vector(-v.y, v.x) : Vector(v.y, -v.x);
}

template <class Vector>
Vector turned3d(const Vector& v, int plane, bool first, bool second)
{
  const bool positive = first == second;
  switch (plane)
  {
  case 0:
    return positive ? Vector(-v.y, v.x, v.z) : Vector(v.y, -v.x, v.z);
  case 1:
    return positive ? Vector(v.z, v.y, -v.x) : Vector(-v.z, v.y, v.x);
  case 2:
    return positive ? Vector(v.x, -v.z, v.y) : Vector(v.x, v.z, -v.y);
  default:
    return v;
  }
}

// The counter-clockwise sweep from the start to the end angle, both moved
// together into one turn.
double sweepOf(double start, double end)
{
  geNormalizeArcBounds(start, end, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise, 0.0,
                       nullptr, nullptr, -1);
  return end - start;
}

template <class Arc>
double bulgeOf(const Arc& arc, bool negate)
{
  const double bulge = std::tan(sweepOf(arc.startAng(), arc.endAng()) * 0.25);
  return negate ? -bulge : bulge;
}
} // namespace

OdGeMatrix3d GetPlane2WorldMatrix(const OdGePlane& plane)
{
  OdGeMatrix3d matrix;
  matrix.setToPlaneToWorld(plane);
  return matrix;
}

OdGeMatrix3d GetWorld2PlaneMatrix(const OdGePlane& plane)
{
  return GetPlane2WorldMatrix(plane).inverse();
}

double GetEllipseAngleFromParam(double param, double majorRadius, double minorRadius)
{
  const double ratio = minorRadius / majorRadius;
  return ellipseConversion(param, [ratio](double s, double c) { return std::atan2(s * ratio, c); });
}

double GetEllipseParamFromAngle(double angle, double majorRadius, double minorRadius)
{
  const double ratio = minorRadius / majorRadius;
  return ellipseConversion(angle, [ratio](double s, double c) { return std::atan2(s, c * ratio); });
}

OdGeVector2d RotateVector90(const OdGeVector2d& vector, bool first, bool second)
{
  return turned2d(vector, first, second);
}

OdGeNormal2d RotateVector90(const OdGeNormal2d& normal, bool first, bool second)
{
  return turned2d(normal, first, second);
}

OdGeVector3d RotateVector90(const OdGeVector3d& vector, int plane, bool first, bool second)
{
  return turned3d(vector, plane, first, second);
}

OdGeNormal3d RotateVector90(const OdGeNormal3d& normal, int plane, bool first, bool second)
{
  return turned3d(normal, plane, first, second);
}

double GetAngleTo(const OdGeVector2d& from, const OdGeVector2d& to, OdGeX::ArcRangeType type,
                  OdGeX::ArcRangeOrder order)
{
  return geGetAngleTo(from, to, type, order);
}

double GetAngleTo(const OdGeVector3d& from, const OdGeVector3d& to, const OdGeNormal3d& normal,
                  OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order)
{
  return geGetAngleTo(from, to, normal, type, order);
}

bool GetArcAngle(const OdSmartPtr<OdDbArc>& pArc, double& sweep)
{
  sweep = sweepOf(pArc->startAngle(), pArc->endAngle());
  return true;
}

bool GetArcAngle(const OdGeCircArc2d& arc, double& sweep)
{
  return geGetArcAngle(arc, sweep);
}

bool GetArcAngle(const OdGeCircArc3d& arc, double& sweep)
{
  return geGetArcAngle(arc, sweep);
}

bool GetArcAngle(const OdGeEllipArc2d& arc, double& sweep)
{
  return geGetArcAngle(arc, sweep);
}

bool GetArcAngle(const OdGeEllipArc3d& arc, double& sweep)
{
  return geGetArcAngle(arc, sweep);
}

double GetBulgeAngle(const OdGeCircArc2d& arc)
{
  return bulgeOf(arc, arc.isClockWise());
}

double GetBulgeAngle(const OdGeCircArc3d& arc, bool negate)
{
  return bulgeOf(arc, negate);
}

double GetBulgeAngle(const OdGeEllipArc2d& arc)
{
  return bulgeOf(arc, arc.isClockWise());
}
} // namespace WyCurvesHelper
