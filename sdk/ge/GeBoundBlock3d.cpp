/*
 * Sorts the coordinates of two corners axis by axis, so (3, 0, 5) and (1, 2, 4) become (1, 0, 4)
 * and (3, 2, 5).
 */
#include "ge/GeBoundBlock3d.h"

#include <algorithm>

OdGeBoundBlock3d& OdGeBoundBlock3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  for (unsigned int i = 0; i < 3; ++i)
  {
    m_min[i] = std::min(point1[i], point2[i]);
    m_max[i] = std::max(point1[i], point2[i]);
  }
  return *this;
}

void OdGeBoundBlock3d::getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const
{
  minPoint = m_min;
  maxPoint = m_max;
}
