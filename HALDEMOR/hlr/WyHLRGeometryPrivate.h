// Small view-space tests shared by the shells and the visibility tests.
#pragma once
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdError.h"

namespace WyHLR
{
// A value that is zero after rounding to single precision is not negative.
inline bool negativeAsFloat(double value)
{
  return float(value) < 0.0f;
}

// The cross product of the unit edges from a, turned to point away from the
// eye (towards -z, or +z with the depth inverted); false when an edge has no
// length.
inline bool awayNormal(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, bool zInverted,
                       OdGeVector3d& normal)
{
  try
  {
    normal = (b - a).normal().crossProduct((c - a).normal());
  }
  catch (const OdError&)
  {
    return false;
  }
  if (normal.z * (zInverted ? -1.0 : 1.0) > 0.0)
    normal = -normal;
  return true;
}
} // namespace WyHLR
