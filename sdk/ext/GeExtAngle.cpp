#include "ext/GeExtAngle.h"

#include <cmath>

#include "ext/GeExtPrivate.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

using OdGeExt::intoTurn;
using OdGeExt::kPi;
using OdGeExt::kTwoPi;

namespace
{
void setShift(double* pShift, double shift)
{
  if (pShift)
    *pShift = shift;
}

// The sweep that end - start stands for: into (tol, 2pi + tol].
double sweepOf(double start, double end, double tol)
{
  const double d = intoTurn(end - start);
  return d <= tol ? d + kTwoPi : d;
}

// The start of the bounds as geNormalizeArcBounds moves it.
double normalizedStart(double start, double tol)
{
  return geNormalizeArcBound(start, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise, tol);
}

// The signed angle y/x of a turn, measured in the given order, into the
// range of the type.
double angleInRange(double y, double x, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order)
{
  double a = std::atan2(y, x);
  if (order == OdGeX::kArcRangeOrderClockwise)
    a = -a;
  if (type == OdGeX::kArcRangeTypeNone)
    return a <= -kPi ? kPi : a;
  return intoTurn(a);
}

template <class Arc>
bool sweepOfArc(const Arc& arc, double radius, double& sweep)
{
  if (!(radius > 0.0) || !std::isfinite(radius))
    return false;
  sweep = sweepOf(arc.startAng(), arc.endAng(), 0.0);
  return true;
}
} // namespace

double geGetOda2PIUnincluded()
{
  return std::nextafter(kTwoPi, 0.0);
}

double geNormalizeArcBound(double angle, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder, double tol,
                           double* pShift)
{
  double result = angle;
  if (type != OdGeX::kArcRangeTypeNone)
  {
    result = intoTurn(angle);
    if (kTwoPi - result <= tol)
      result = 0.0;
  }
  setShift(pShift, result - angle);
  return result;
}

double geNormalizeArcBounds(double& start, double& end, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order,
                            double tol, double* pStartShift, double* pEndShift, int anchor)
{
  if (type == OdGeX::kArcRangeTypeNone)
  {
    setShift(pStartShift, 0.0);
    setShift(pEndShift, 0.0);
    return end - start;
  }
  const double sweep = sweepOf(start, end, tol);
  double newStart = start;
  double newEnd = end;
  if (anchor == 1)
    newStart = end - sweep;
  else
  {
    if (anchor != 0)
      newStart = geNormalizeArcBound(start, type, order, tol);
    newEnd = newStart + sweep;
  }
  setShift(pStartShift, newStart - start);
  setShift(pEndShift, newEnd - end);
  start = newStart;
  end = newEnd;
  return sweep;
}

double geNormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeOrder order, double tol,
                             double* pShift)
{
  return geNormalizeArcBoundTo(start, end, angle, OdGeX::kArcRangeTypeTwoPi, order, tol, pShift);
}

double geNormalizeArcBoundTo(double start, double, double angle, OdGeX::ArcRangeType type,
                             OdGeX::ArcRangeOrder, double tol, double* pShift)
{
  double result = angle;
  if (type != OdGeX::kArcRangeTypeNone)
  {
    const double low = normalizedStart(start, tol) - tol;
    result = low + intoTurn(angle - low);
  }
  setShift(pShift, result - angle);
  return result;
}

double geDenormalizeArcBoundTo(double start, double, double angle, OdGeX::ArcRangeOrder, double tol,
                               double* pShift)
{
  const double shift = start - normalizedStart(start, tol);
  setShift(pShift, shift);
  return angle + shift;
}

double geGetAngleTo(const OdGeVector2d& from, const OdGeVector2d& to, OdGeX::ArcRangeType type,
                    OdGeX::ArcRangeOrder order)
{
  if (from.lengthSqrd() == 0.0 || to.lengthSqrd() == 0.0)
    return 0.0;
  return angleInRange(from.crossProduct(to), from.dotProduct(to), type, order);
}

double geGetAngleTo(const OdGeVector3d& from, const OdGeVector3d& to, const OdGeVector3d& normal,
                    OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order)
{
  if (from.lengthSqrd() == 0.0 || to.lengthSqrd() == 0.0)
    return 0.0;
  const OdGeVector3d cross = from.crossProduct(to);
  // A zero normal measures about from x to itself: the unsigned angle.
  const double nLength = normal.length();
  const OdGeVector3d n = nLength > 0.0 ? normal / nLength : OdGeVector3d::kIdentity;
  const double y = nLength > 0.0 ? n.dotProduct(cross) : cross.length();
  const double x = from.dotProduct(to) - from.dotProduct(n) * to.dotProduct(n);
  return angleInRange(y, x, type, order);
}

bool geGetArcAngle(const OdGeCircArc2d& arc, double& sweep)
{
  return sweepOfArc(arc, arc.radius(), sweep);
}

bool geGetArcAngle(const OdGeCircArc3d& arc, double& sweep)
{
  return sweepOfArc(arc, arc.radius(), sweep);
}

bool geGetArcAngle(const OdGeEllipArc2d& arc, double& sweep)
{
  return sweepOfArc(arc, arc.majorRadius(), sweep);
}

bool geGetArcAngle(const OdGeEllipArc3d& arc, double& sweep)
{
  return sweepOfArc(arc, arc.majorRadius(), sweep);
}

double geConvertPointOffsetOnArcToArcAngle(double offset, double radius)
{
  if (!(radius > 0.0) || std::fabs(offset) >= kTwoPi * radius)
    return std::copysign(kTwoPi, offset);
  return offset / radius;
}

double geConvertArcAngleToPointOffsetOnArc(double angle, double radius)
{
  return radius > 0.0 ? angle * radius : 0.0;
}
