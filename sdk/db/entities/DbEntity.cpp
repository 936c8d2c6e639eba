#include "db/entities/DbEntity.h"

#include "db/core/DbDatabase.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymUtil.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbEntity, OdDbObject)

OdDbObjectId OdDbEntity::layerId() const
{
  return m_layerId;
}

OdString OdDbEntity::layer() const
{
  return OdDbSymUtil::getSymbolName(m_layerId);
}

void OdDbEntity::setLayer(OdDbObjectId layerId)
{
  m_layerId = layerId;
}

void OdDbEntity::setLayer(const OdString& layerName)
{
  if (!isDBRO())
    throw OdError(eNoDatabase);
  const OdDbSymbolTablePtr pLayers =
    database()->getLayerTableId().safeOpenObject();
  const OdDbObjectId id = pLayers->getAt(layerName);
  if (id.isNull())
    throw OdError(eKeyNotFound);
  m_layerId = id;
}

OdCmColor OdDbEntity::color() const
{
  return m_color;
}

void OdDbEntity::setColor(const OdCmColor& color)
{
  m_color = color;
}

OdInt16 OdDbEntity::colorIndex() const
{
  return m_color.colorIndex();
}

void OdDbEntity::setColorIndex(OdInt16 colorIndex)
{
  m_color.setColorIndex(colorIndex);
}

OdDb::Visibility OdDbEntity::visibility() const
{
  return m_visibility;
}

void OdDbEntity::setVisibility(OdDb::Visibility visibility)
{
  m_visibility = visibility;
}

void OdDbEntity::setPropertiesFrom(const OdDbEntity* pEntity, bool /*doSubents*/)
{
  m_layerId = pEntity->m_layerId;
  m_color = pEntity->m_color;
}

OdResult OdDbEntity::transformBy(const OdGeMatrix3d&)
{
  return eNotApplicable;
}

OdResult OdDbEntity::getPlane(OdGePlane&, OdDb::Planarity& planarity) const
{
  planarity = OdDb::kNonPlanar;
  return eNotApplicable;
}

OdResult OdDbEntity::getCompoundObjectTransform(OdGeMatrix3d&) const
{
  return eNotApplicable;
}

OdResult OdDbEntity::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  pCopy = OdDbEntity::cast(clone());
  const OdResult res = pCopy->transformBy(xform);
  if (res != eOk)
    pCopy.release();
  return res;
}
