/*
 * Implements a circle as a closed curve over circular geometry, with the angle as its parameter.
 * Transforming in place keeps it a circle, while a transformed copy may come back as an ellipse.
 */
#include "db/DbCircle.h"

#include "db/DbEllipse.h"

ODDB_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, L"CIRCLE")

OdGePoint3d OdDbCircle::center() const
{
  return m_geometry.center();
}

void OdDbCircle::setCenter(const OdGePoint3d& center)
{
  m_geometry.setCenter(center);
}

double OdDbCircle::radius() const
{
  return m_geometry.radius();
}

void OdDbCircle::setRadius(double radius)
{
  m_geometry.setRadius(radius);
}

OdGeVector3d OdDbCircle::normal() const
{
  return m_geometry.normal();
}

void OdDbCircle::setNormal(const OdGeVector3d& normal)
{
  m_geometry.setNormal(normal);
}

bool OdDbCircle::isClosed() const
{
  return true;
}

OdResult OdDbCircle::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbCircle::getEndParam(double& param) const
{
  param = OdDbAngle::kTwoPi;
  // A full turn rather than 0, so the range covers the whole circle; the start and end points
  // coincide.
  return eOk;
}

OdGePoint3d OdDbCircle::evalPoint(double param) const
{
  return m_geometry.frame().pointAt(param);
}

OdResult OdDbCircle::transformBy(const OdGeMatrix3d& xform)
{
  // The call requires this output, but a circle stores no angles to correct, so the value is
  // dropped.
  double angleShift = 0.0;
  return m_geometry.transformBy(xform, angleShift);
}

OdResult OdDbCircle::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  // Doubling every axis leaves a circle, which the base class can copy; doubling only one axis in
  // its plane gives an ellipse, built below.
  if (m_geometry.staysCircular(xform))
    return OdDbEntity::getTransformedCopy(xform, pCopy);
  OdDbEllipsePtr pEllipse;
  double paramShift = 0.0;
  const OdResult res = m_geometry.ellipseCopy(*this, xform, pEllipse, paramShift);
  pCopy = pEllipse;
  return res;
}
