#include "ge/GePlane.h"

#include <cmath>

#include "ge/GeMatrix3d.h"

OdGePlane::OdGePlane() = default;

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal) : m_origin(origin)
{
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(normal);
  m_uAxis.set(frame(0, 0), frame(1, 0), frame(2, 0));
  m_vAxis.set(frame(0, 1), frame(1, 1), frame(2, 1));
  m_normal.set(frame(0, 2), frame(1, 2), frame(2, 2));
}

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                     const OdGeVector3d& vAxis)
  : m_origin(origin), m_uAxis(uAxis), m_vAxis(vAxis), m_normal(uAxis.crossProduct(vAxis).normal())
{
}

void OdGePlane::get(OdGePoint3d& origin, OdGeVector3d& uAxis, OdGeVector3d& vAxis) const
{
  origin = m_origin;
  uAxis = m_uAxis;
  vAxis = m_vAxis;
}

double OdGePlane::signedDistanceTo(const OdGePoint3d& point) const
{
  return m_normal.dotProduct(point - m_origin);
}

bool OdGePlane::intersectLine(const OdGePoint3d& point, const OdGeVector3d& direction,
                              OdGePoint3d& result) const
{
  const double along = m_normal.dotProduct(direction);
  if (std::fabs(along) <= OdGeContext::gTol.equalVector() * direction.length())
    return false;
  result = point + direction * (-signedDistanceTo(point) / along);
  return true;
}
