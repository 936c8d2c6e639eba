/*
 * Stores four corners, a unit normal and a thickness, and moves them together under a matrix.
 */
#include "db/entities/DbSolid.h"

#include "db/entities/DbCornersPrivate.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

ODDB_DEFINE_MEMBERS(OdDbSolid, OdDbEntity, L"SOLID")

OdResult OdDbSolid::getPointAt(OdUInt16 index, OdGePoint3d& point) const
{
  return odDbGetCorner(m_corners, index, point);
}

OdResult OdDbSolid::setPointAt(OdUInt16 index, const OdGePoint3d& point)
{
  return odDbSetCorner(m_corners, index, point);
}

void OdDbSolid::setThickness(double thickness)
{
  odDbRequireFinite(thickness);
  m_thickness = thickness;
}

void OdDbSolid::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_normal = normal.normal();
}

OdResult OdDbSolid::transformBy(const OdGeMatrix3d& xform)
{
  // Tested before a corner moves, so a matrix that flattens the normal leaves the solid unchanged.
  const OdGeVector3d extrusion = xform * m_normal;
  if (extrusion.isZeroLength())
    return eInvalidInput;
  for (OdGePoint3d& corner : m_corners)
    corner = xform * corner;
  // Relies on the stored normal having unit length: a uniform scale by 2 turns thickness 3 into 6.
  m_thickness *= extrusion.length();
  m_normal = extrusion.normal();
  return eOk;
}

OdResult OdDbSolid::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  plane.set(m_corners[0], m_normal);
  planarity = OdDb::kPlanar;
  return eOk;
}
