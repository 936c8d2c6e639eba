#include "ge/GeExtents3d.h"

#include "ge/GeExtents2d.h"

OdGeExtents2d OdGeExtents3d::convert2d() const
{
  return {{m_min.x, m_min.y}, {m_max.x, m_max.y}};
}
