#include "db/entities/DbUnderlayReference.h"

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbPlacement.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbUnderlayReference, OdDbEntity)

OdResult OdDbUnderlayReference::setScaleFactors(const OdGeScale3d& scale)
{
  if (!odDbAllFinite(scale))
    return eInvalidInput;
  if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0)
    return eInvalidInput;
  m_scale = scale;
  return eOk;
}

void OdDbUnderlayReference::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_normal = normal.normal();
}

OdGeMatrix3d OdDbUnderlayReference::transform() const
{
  return odDbPlacement(m_position, m_normal, m_rotation, m_scale);
}

void OdDbUnderlayReference::setPosition(const OdGePoint3d& position) { m_position = odDbFinite(position); }
void OdDbUnderlayReference::setRotation(double rotation) { m_rotation = odDbFinite(rotation); }
void OdDbUnderlayReference::setClipBoundary(const OdGePoint2dArray& boundary) { m_clipBoundary = odDbFinite(boundary); }
