#include "ext/GeEditExtension.h"

#include <algorithm>
#include <cmath>

OdGeTol gParamTol(1e-10, 1e-10);

namespace
{
const double kPi = 3.14159265358979323846;

bool isArc(OdGe::EntityId id)
{
  return id == OdGe::kCircArc2d || id == OdGe::kCircArc3d || id == OdGe::kEllipArc2d || id == OdGe::kEllipArc3d;
}

bool positive(double value)
{
  return std::isfinite(value) && value > 0.0;
}
} // namespace

bool geCalculateArcMaxStepAngle(OdGe::EntityId id, double lowerBound, double upperBound, double deviation,
                                double radius, double& step)
{
  if (!isArc(id) || !positive(deviation) || !positive(radius))
    return false;
  step = deviation < radius ? 2.0 * std::acos(1.0 - deviation / radius) : kPi;
  step = std::fmin(step, kPi);
  const double range = std::fabs(upperBound - lowerBound);
  if (positive(range))
    step = std::fmin(step, range);
  return true;
}

int geCalculateArcMaxSegments(OdGe::EntityId, double sweep, double step)
{
  if (!positive(step))
    return 0;
  return std::max(1, int(std::ceil(std::fabs(sweep) / step - 1e-12)));
}
