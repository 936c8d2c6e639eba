#include "db/DbRay.h"

#include <limits>

#include "db/DbCurveMath.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbRay, OdDbCurve, L"RAY")

namespace
{
constexpr double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

OdGePoint3d OdDbRay::basePoint() const
{
  return m_base;
}

void OdDbRay::setBasePoint(const OdGePoint3d& point)
{
  m_base = point;
}

OdGeVector3d OdDbRay::unitDir() const
{
  return m_dir;
}

void OdDbRay::setUnitDir(const OdGeVector3d& direction)
{
  m_dir = direction.normal();
}

bool OdDbRay::isClosed() const
{
  return false;
}

bool OdDbRay::isPlanar() const
{
  return true;
}

OdResult OdDbRay::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbRay::getEndParam(double& param) const
{
  param = kInfinity;
  return eOk;
}

OdResult OdDbRay::getArea(double& area) const
{
  area = 0.0;
  return eOk;
}

OdResult OdDbRay::transformBy(const OdGeMatrix3d& xform)
{
  const OdGeVector3d direction = xform * m_dir;
  if (direction.isZeroLength())
    return eInvalidInput;
  m_base = xform * m_base;
  m_dir = direction.normal();
  return eOk;
}

OdGePoint3d OdDbRay::evalPoint(double param) const
{
  return m_base + m_dir * param;
}

void OdDbRay::evalDerivs(double, OdGeVector3d& first, OdGeVector3d& second) const
{
  first = m_dir;
  second = OdGeVector3d();
}

double OdDbRay::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const
{
  return OdDbCurveMath::lineNearest(m_base, m_dir, point, direction, extend ? -kInfinity : 0.0, kInfinity);
}

double OdDbRay::lengthBetween(double a, double b) const
{
  return b - a;
}

double OdDbRay::paramAtLength(double dist) const
{
  return dist;
}

bool OdDbRay::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = m_base;
  normal = OdDbCurveMath::normalOfLine(m_dir, OdGeVector3d::kZAxis);
  return true;
}

OdResult OdDbRay::extend(bool extendStart, const OdGePoint3d& toPoint)
{
  if (!extendStart || !OdDbCurveMath::isOnLine(m_base, m_dir, toPoint))
    return eInvalidInput;
  m_base = toPoint;
  return eOk;
}
