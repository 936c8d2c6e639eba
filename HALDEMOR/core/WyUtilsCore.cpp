#include "core/WyUtilsCore.h"

#include <cmath>

namespace
{
const double kTwoPi = 6.283185307179586;
// Results this close to a full turn stay a full turn instead of folding to 0.
const double kFullTurnTolerance = 1e-10;
} // namespace

double CWyUtilsCore::normalizeAngle(double angle)
{
  if (std::fabs(angle - kTwoPi) <= kFullTurnTolerance)
    return angle;
  const double turn = std::fmod(angle, kTwoPi);
  return turn < 0.0 ? turn + kTwoPi : turn;
}

double CWyUtilsCore::getOrientationOf(double angle, bool clockwise, double base)
{
  return normalizeAngle((clockwise ? -angle : angle) + base);
}

// Directions and angle values come back from the base the same way; only the
// way out differs.
double CWyUtilsCore::getRevOrientationOf(double angle, bool clockwise, double base)
{
  return normalizeAngle(clockwise ? base - angle : angle - base);
}

double CWyUtilsCore::getAngleOf(double angle, bool clockwise, double base)
{
  return normalizeAngle((clockwise ? kTwoPi - angle : angle) + base);
}

double CWyUtilsCore::getRevAngleOf(double angle, bool clockwise, double base)
{
  return getRevOrientationOf(angle, clockwise, base);
}

double CWyUtilsCore::getRemAngleOf(double angle, bool clockwise, double base)
{
  return normalizeAngle(clockwise ? (kTwoPi - base) + angle : (-0.0 - base) + angle);
}
