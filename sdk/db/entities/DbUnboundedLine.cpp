#include "db/entities/DbUnboundedLine.h"

#include <limits>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbCurveMath.h"
#include "ge/GeMatrix3d.h"

OdGePoint3d OdDbUnboundedLine::basePoint() const
{
  return m_base;
}

void OdDbUnboundedLine::setBasePoint(const OdGePoint3d& point)
{
  odDbRequireFinite(point);
  m_base = point;
}

OdGeVector3d OdDbUnboundedLine::unitDir() const
{
  return m_dir;
}

void OdDbUnboundedLine::setUnitDir(const OdGeVector3d& direction)
{
  odDbRequireFinite(direction);
  m_dir = direction.normal();
}

bool OdDbUnboundedLine::isClosed() const
{
  return false;
}

bool OdDbUnboundedLine::isPlanar() const
{
  return true;
}

OdResult OdDbUnboundedLine::getArea(double& area) const
{
  area = 0.0;
  return eOk;
}

OdResult OdDbUnboundedLine::transformBy(const OdGeMatrix3d& xform)
{
  const OdGeVector3d direction = xform * m_dir;
  if (direction.isZeroLength())
    return eInvalidInput;
  m_base = xform * m_base;
  m_dir = direction.normal();
  return eOk;
}

OdGePoint3d OdDbUnboundedLine::evalPoint(double param) const
{
  return m_base + m_dir * param;
}

void OdDbUnboundedLine::evalDerivs(double, OdGeVector3d& first, OdGeVector3d& second) const
{
  first = m_dir;
  second = OdGeVector3d();
}

double OdDbUnboundedLine::nearestFrom(const OdGePoint3d& point, const OdGeVector3d& direction, double lo) const
{
  return OdDbCurveMath::lineNearest(m_base, m_dir, point, direction, lo, std::numeric_limits<double>::infinity());
}

double OdDbUnboundedLine::lengthBetween(double a, double b) const
{
  return b - a;
}

double OdDbUnboundedLine::paramAtLength(double dist) const
{
  return dist;
}

bool OdDbUnboundedLine::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = m_base;
  normal = OdDbCurveMath::normalOfLine(m_dir, OdGeVector3d::kZAxis);
  return true;
}
