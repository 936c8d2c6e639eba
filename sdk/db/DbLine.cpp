#include "db/DbLine.h"

#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbLine, OdDbCurve, L"LINE")

OdGePoint3d OdDbLine::startPoint() const
{
  return m_start;
}

void OdDbLine::setStartPoint(const OdGePoint3d& point)
{
  m_start = point;
}

OdGePoint3d OdDbLine::endPoint() const
{
  return m_end;
}

void OdDbLine::setEndPoint(const OdGePoint3d& point)
{
  m_end = point;
}

OdGeVector3d OdDbLine::normal() const
{
  return m_normal;
}

void OdDbLine::setNormal(const OdGeVector3d& normal)
{
  m_normal = normal.normal();
}

double OdDbLine::thickness() const
{
  return m_thickness;
}

void OdDbLine::setThickness(double thickness)
{
  m_thickness = thickness;
}

bool OdDbLine::isClosed() const
{
  return false;
}

OdResult OdDbLine::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbLine::getEndParam(double& param) const
{
  param = m_start.distanceTo(m_end);
  return eOk;
}

OdGePoint3d OdDbLine::evalPoint(double param) const
{
  const double length = m_start.distanceTo(m_end);
  return length == 0.0 ? m_start : m_start + (m_end - m_start) * (param / length);
}

OdResult OdDbLine::transformBy(const OdGeMatrix3d& xform)
{
  const OdGeVector3d extrusion = xform * m_normal;
  if (extrusion.isZeroLength())
    return eInvalidInput;
  m_start = xform * m_start;
  m_end = xform * m_end;
  m_thickness *= extrusion.length();
  m_normal = extrusion.normal();
  return eOk;
}
