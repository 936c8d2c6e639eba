/*
 * Holds a point entity's placement; the setters check for finite values before they store, and a
 * transform carries position, normal and thickness along together.
 */
#include "db/entities/DbPoint.h"

#include "db/core/DbFinitePrivate.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbPoint, OdDbEntity, L"POINT")

OdGePoint3d OdDbPoint::position() const
{
  return m_position;
}

void OdDbPoint::setPosition(const OdGePoint3d& position)
{
  odDbRequireFinite(position);
  m_position = position;
}

OdGeVector3d OdDbPoint::normal() const
{
  return m_normal;
}

void OdDbPoint::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_normal = normal.normal();
}

double OdDbPoint::thickness() const
{
  return m_thickness;
}

void OdDbPoint::setThickness(double thickness)
{
  odDbRequireFinite(thickness);
  m_thickness = thickness;
}

OdResult OdDbPoint::transformBy(const OdGeMatrix3d& xform)
{
  const OdGeVector3d extrusion = xform * m_normal;
  // Tested before any member changes, so a matrix that flattens the normal leaves the point as it
  // was.
  if (extrusion.isZeroLength())
    return eInvalidInput;
  m_position = xform * m_position;
  // The normal stays at unit length, so its stretch goes into the thickness: 2 under a uniform
  // scale of 3 becomes 6.
  m_thickness *= extrusion.length();
  m_normal = extrusion.normal();
  return eOk;
}

OdResult OdDbPoint::getGeomExtents(OdGeExtents3d& extents) const
{
  extents = OdGeExtents3d(m_position, m_position);
  return eOk;
}
