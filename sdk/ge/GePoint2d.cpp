/*
 * Defines the origin constant and the in-place changes, which return the point for chaining.
 */
#include "ge/GePoint2d.h"

#include "ge/GeMatrix2d.h"

const OdGePoint2d OdGePoint2d::kOrigin(0.0, 0.0);

OdGePoint2d& OdGePoint2d::set(double xx, double yy)
{
  x = xx;
  y = yy;
  return *this;
}

OdGePoint2d& OdGePoint2d::transformBy(const OdGeMatrix2d& m)
{
  return *this = m * *this;
}
