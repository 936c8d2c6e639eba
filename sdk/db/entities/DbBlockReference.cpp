#include "db/entities/DbBlockReference.h"

#include "db/core/DbFinitePrivate.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbPlacement.h"

ODDB_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, L"INSERT")

OdDbObjectId OdDbBlockReference::blockTableRecord() const
{
  return m_blockId;
}

OdResult OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& blockId)
{
  m_blockId = blockId;
  return eOk;
}

OdGePoint3d OdDbBlockReference::position() const
{
  return m_position;
}

void OdDbBlockReference::setPosition(const OdGePoint3d& position)
{
  odDbRequireFinite(position);
  m_position = position;
}

double OdDbBlockReference::rotation() const
{
  return m_rotation;
}

void OdDbBlockReference::setRotation(double rotation)
{
  odDbRequireFinite(rotation);
  m_rotation = rotation;
}

OdGeScale3d OdDbBlockReference::scaleFactors() const
{
  return m_scale;
}

OdResult OdDbBlockReference::setScaleFactors(const OdGeScale3d& scale)
{
  if (!odDbAllFinite(scale))
    return eInvalidInput;
  // A zero factor would flatten the block past undoing.
  if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0)
    return eInvalidInput;
  m_scale = scale;
  return eOk;
}

OdGeVector3d OdDbBlockReference::normal() const
{
  return m_normal;
}

void OdDbBlockReference::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_normal = normal.normal();
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const
{
  const OdGeMatrix3d placed = odDbPlacement(m_position, m_normal, m_rotation, m_scale);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(m_blockId.openObject());
  const OdGePoint3d base = pBlock.isNull() ? OdGePoint3d::kOrigin : pBlock->origin();
  return placed * OdGeMatrix3d::translation(OdGePoint3d::kOrigin - base);
}

OdUInt32 OdDbBlockReference::setAttributes(OdGiDrawableTraits* pTraits) const
{
  return OdDbEntity::setAttributes(pTraits) | kDrawableIsCompoundObject;
}

bool OdDbBlockReference::isContentSnappable() const
{
  return true;
}

OdResult OdDbBlockReference::getCompoundObjectTransform(OdGeMatrix3d& xform) const
{
  xform = blockTransform();
  return eOk;
}
