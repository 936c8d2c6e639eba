// Values and rules shared by the SDK edition's functions. Internal to the
// SDK.
#pragma once
#include <cmath>

#include "ge/GeArcSweep.h"

namespace OdGeExt
{
using OdGeArcSweep::kTwoPi;
constexpr double kPi = 3.141592653589793;

// x moved by whole turns into [0, 2pi); fmod is exact, so only the final
// addition rounds, and a result that rounds up to 2pi is 0.
inline double intoTurn(double x)
{
  double r = std::fmod(x, kTwoPi);
  if (r < 0.0)
    r += kTwoPi;
  return r >= kTwoPi ? 0.0 : r;
}
} // namespace OdGeExt
