/*
 * Defines the origin constant and the in-place changes; the methods taking planes are in
 * GePlane.cpp.
 */
#include "ge/GePoint3d.h"

#include "ge/GeMatrix3d.h"

const OdGePoint3d OdGePoint3d::kOrigin(0.0, 0.0, 0.0);

OdGePoint3d& OdGePoint3d::set(double xx, double yy, double zz)
{
  x = xx;
  y = yy;
  z = zz;
  return *this;
}

OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& m)
{
  return *this = m * *this;
}
