/*
 * Computes nearest points on lines and circles by formula, cuts angle ranges at quarter turns and
 * compares points within a tolerance. The nearest-point functions keep their answer inside the
 * given range, so it names a point of the bounded curve even when the true foot lies beyond an
 * end. The line test builds on the point test.
 */
#include "db/entities/DbCurveMath.h"

#include <algorithm>
#include <cmath>

#include "ge/GeTol.h"

namespace
{
constexpr double kHalfPi = 1.57079632679489661923;
} // namespace

double OdDbCurveMath::lineNearest(const OdGePoint3d& origin, const OdGeVector3d& unit, const OdGePoint3d& point,
                                  const OdGeVector3d& direction, double lo, double hi)
{
  OdGeVector3d along = unit, offset = point - origin;
  if (!direction.isZeroLength())
  {
    // Taking out the part along the direction this way is right only if the direction is a unit
    // vector.
    along -= direction * along.dotProduct(direction);
    offset -= direction * offset.dotProduct(direction);
  }
  const double squared = along.lengthSqrd();
  const double t = squared > 1e-24 ? offset.dotProduct(along) / squared : 0.0;
  return std::clamp(t, lo, hi);
}

double OdDbCurveMath::angleInSweep(const OdDbConicFrame& circle, const OdGePoint3d& point, double start,
                                   double end)
{
  double angle = circle.angleOf(point);
  if (!std::isfinite(angle))
    return start;
  // Brings the angle to or past start: for a sweep of 350 to 380 degrees, a point at 10 degrees is
  // tested as 370.
  angle = start + OdDbAngle::wrap(angle - start);
  if (angle <= end)
    return angle;
  // Past the end: the nearer of the two ends.
  return circle.pointAt(start).distanceTo(point) <= circle.pointAt(end).distanceTo(point) ? start : end;
}

void OdDbCurveMath::quarterTurns(double start, double end, std::vector<double>& params)
{
  params.assign(1, start);
  for (double q = (std::floor(start / kHalfPi) + 1.0) * kHalfPi; q < end; q += kHalfPi)
    if (q - params.back() > 1e-9)
      params.push_back(q);
  // At least two values result, even for an empty range; a quarter turn that almost meets the end
  // is replaced by it.
  if (end - params.back() > 1e-9 || params.size() == 1)
    params.push_back(end);
  else
    params.back() = end;
}

OdGeVector3d OdDbCurveMath::normalOfLine(const OdGeVector3d& along, const OdGeVector3d& hint)
{
  if (along.isZeroLength() || hint.isPerpendicularTo(along))
    return hint;
  return along.perpVector().normal();
}

bool OdDbCurveMath::isNear(const OdGePoint3d& a, const OdGePoint3d& b)
{
  // The floor of 1.0 stops the tolerance from vanishing near the origin.
  const double scale = std::max({1.0, a.asVector().length(), b.asVector().length()});
  return a.distanceTo(b) <= OdGeContext::gTol.equalPoint() * scale * 10.0;
}

bool OdDbCurveMath::isOnLine(const OdGePoint3d& origin, const OdGeVector3d& along, const OdGePoint3d& point)
{
  if (along.isZeroLength())
    return isNear(origin, point);
  const OdGeVector3d unit = along.normal();
  return isNear(origin + unit * (point - origin).dotProduct(unit), point);
}
