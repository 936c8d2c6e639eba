/*
 * Converts angles between a drawing's convention, given by a base direction and a clockwise flag,
 * and radians folded into one turn. The orientation and angle conversions each have a form that
 * takes the convention as arguments and a form that reads it from a database through fromDatabase
 * and then runs the first.
 */
#include <cmath>

#include "documents/WyDatabase.h"
#include "documents/WyUtils.h"

namespace
{
const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;
// Results this close to a full turn stay a full turn instead of folding to 0.
const double kFullTurnTolerance = 1e-10;

typedef double (*AngleConvention)(double angle, bool clockwise, double base);

// The convention with sense and base read from the drawing (in this order);
// 0.0 without a drawing.
double fromDatabase(AngleConvention convention, double angle, const CWyDatabase* pDb)
{
  if (!pDb)
    return 0.0;
  const bool clockwise = pDb->getANGDIR();
  return convention(angle, clockwise, pDb->getANGBASE());
}
} // namespace

double CWyUtils::normalizeAngle(double angle)
{
  if (std::fabs(angle - kTwoPi) <= kFullTurnTolerance)
    return angle;
  // fmod keeps the sign of its first operand, so a negative remainder needs one more turn: -pi/2
  // becomes 3pi/2.
  const double turn = std::fmod(angle, kTwoPi);
  return turn < 0.0 ? turn + kTwoPi : turn;
}

int CWyUtils::ConvertAngle(double* result, double value, int units)
{
  // A refused call leaves *result untouched.
  if (!result || units < 0 || units > 4)
    return -5001;
  switch (units)
  {
  case 2: // 400 grads make a full turn
    *result = value * kPi / 200.0;
    break;
  case 3:
    *result = value;
    break;
  default: // degrees, degrees-minutes-seconds and surveyor's units
    *result = value * kPi / 180.0;
    break;
  }
  return 5100;
}

double CWyUtils::getOrientationOf(double angle, bool clockwise, double base)
{
  return normalizeAngle((clockwise ? -angle : angle) + base);
}

double CWyUtils::getOrientationOf(double angle, const CWyDatabase* pDb)
{
  // The AngleConvention parameter selects the three-argument overload, so this does not call
  // itself.
  return fromDatabase(&getOrientationOf, angle, pDb);
}

double CWyUtils::getRevOrientationOf(double angle, bool clockwise, double base)
{
  // Undoes getOrientationOf: clockwise with base 90 degrees, 30 becomes 60 there, and 90 - 60
  // gives 30 again here.
  return normalizeAngle(clockwise ? base - angle : angle - base);
}

double CWyUtils::getRevOrientationOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&getRevOrientationOf, angle, pDb);
}

double CWyUtils::getAngleOf(double angle, bool clockwise, double base)
{
  // A clockwise 0 with base 0 gives a full turn here, where getOrientationOf gives 0.
  return normalizeAngle((clockwise ? kTwoPi - angle : angle) + base);
}

double CWyUtils::getAngleOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&getAngleOf, angle, pDb);
}

double CWyUtils::getRevAngleOf(double angle, bool clockwise, double base)
{
  return normalizeAngle(clockwise ? base - angle : angle - base);
}

double CWyUtils::getRevAngleOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&getRevAngleOf, angle, pDb);
}

double CWyUtils::getRemAngleOf(double angle, bool clockwise, double base)
{
  // Both arms come to angle minus base, modulo a turn: 30 degrees with base 90 gives 300.
  return normalizeAngle(clockwise ? (kTwoPi - base) + angle : (-0.0 - base) + angle);
}

double CWyUtils::getRemAngleOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&getRemAngleOf, angle, pDb);
}
