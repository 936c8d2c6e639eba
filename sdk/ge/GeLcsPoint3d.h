// A point in the arbitrary-axis frame of a plane normal
// (OdGeMatrix3d::planeToWorld maps it to world coordinates); z is the
// elevation.
#pragma once
#include "ge/GePoint3d.h"

class OdGeLcsPoint3d : public OdGePoint3d
{
public:
  constexpr OdGeLcsPoint3d() = default;
  constexpr OdGeLcsPoint3d(double xx, double yy, double zz) : OdGePoint3d(xx, yy, zz) {}
  constexpr OdGeLcsPoint3d(const OdGePoint3d& p) : OdGePoint3d(p) {}
};
