// Scale factors along the three axes.
#pragma once
#include "SdkExport.h"

// Holds one factor per axis, 1 by default, so a fresh object leaves sizes unchanged. Comparison is
// exact, with no tolerance: factors 0.1 + 0.2 and 0.3 count as different.
class SDK_EXPORT OdGeScale3d
{
public:
  constexpr OdGeScale3d() : sx(1.0), sy(1.0), sz(1.0) {}
  constexpr explicit OdGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr OdGeScale3d(double xFactor, double yFactor, double zFactor) : sx(xFactor), sy(yFactor), sz(zFactor) {}

  bool operator==(const OdGeScale3d& s) const { return sx == s.sx && sy == s.sy && sz == s.sz; }
  bool operator!=(const OdGeScale3d& s) const { return !(*this == s); }

  double sx, sy, sz;
};
