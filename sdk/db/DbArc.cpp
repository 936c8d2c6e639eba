/*
 * Implements an arc as circular geometry plus a start and an end angle, which also serve as the
 * curve's parameters. Transforming in place keeps it an arc; a transformed copy may instead be an
 * ellipse.
 */
#include "db/DbArc.h"

#include "db/DbEllipse.h"

ODDB_DEFINE_MEMBERS(OdDbArc, OdDbCurve, L"ARC")

OdGePoint3d OdDbArc::center() const
{
  return m_geometry.center();
}

void OdDbArc::setCenter(const OdGePoint3d& center)
{
  m_geometry.setCenter(center);
}

double OdDbArc::radius() const
{
  return m_geometry.radius();
}

void OdDbArc::setRadius(double radius)
{
  m_geometry.setRadius(radius);
}

OdGeVector3d OdDbArc::normal() const
{
  return m_geometry.normal();
}

void OdDbArc::setNormal(const OdGeVector3d& normal)
{
  m_geometry.setNormal(normal);
}

double OdDbArc::startAngle() const
{
  return m_startAngle;
}

void OdDbArc::setStartAngle(double angle)
{
  m_startAngle = OdDbAngle::wrap(angle);
}

double OdDbArc::endAngle() const
{
  return m_endAngle;
}

void OdDbArc::setEndAngle(double angle)
{
  m_endAngle = OdDbAngle::wrap(angle);
}

bool OdDbArc::isClosed() const
{
  return false;
}

OdResult OdDbArc::getStartParam(double& param) const
{
  param = m_startAngle;
  return eOk;
}

OdResult OdDbArc::getEndParam(double& param) const
{
  // The stored end can be less than the start, as for an arc from 350 to 10 degrees, but
  // getPointAtParam needs an ascending range, so the end is worked out from both angles.
  param = OdDbAngle::endAfter(m_startAngle, m_endAngle);
  return eOk;
}

OdGePoint3d OdDbArc::evalPoint(double param) const
{
  return m_geometry.frame().pointAt(param);
}

OdResult OdDbArc::transformBy(const OdGeMatrix3d& xform)
{
  double angleShift = 0.0;
  const OdResult res = m_geometry.transformBy(xform, angleShift);
  if (res == eOk)
  {
    // The transform can turn the axis the angles are measured from, so both are corrected by the
    // same shift. On failure they stay as they were.
    setStartAngle(m_startAngle + angleShift);
    setEndAngle(m_endAngle + angleShift);
  }
  return res;
}

OdResult OdDbArc::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  if (m_geometry.staysCircular(xform))
    return OdDbEntity::getTransformedCopy(xform, pCopy);
  OdDbEllipsePtr pEllipse;
  double paramShift = 0.0;
  const OdResult res = m_geometry.ellipseCopy(*this, xform, pEllipse, paramShift);
  if (res == eOk)
  {
    double endParam = 0.0;
    // The end parameter is used instead of m_endAngle so that the ellipse's range also starts from
    // an ascending pair.
    getEndParam(endParam);
    pEllipse->setStartParam(m_startAngle - paramShift);
    pEllipse->setEndParam(endParam - paramShift);
  }
  pCopy = pEllipse;
  return res;
}
