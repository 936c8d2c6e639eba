#include "db/entities/DbEntity.h"

#include "db/core/DbDatabase.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymUtil.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryWithDefault.h"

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

OdCmTransparency OdDbEntity::transparency() const
{
  return m_transparency;
}

void OdDbEntity::setTransparency(const OdCmTransparency& transparency)
{
  m_transparency = transparency;
}

namespace
{
const wchar_t kPlotStyleDictionary[] = L"ACAD_PLOTSTYLENAME";

// The named objects' plot-style names; null without them.
OdDbDictionaryPtr plotStyleNamesOf(const OdDbDatabase* pDb)
{
  if (!pDb)
    return OdDbDictionaryPtr();
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().openObject();
  return pNamed.isNull() ? OdDbDictionaryPtr() : OdDbDictionary::cast(pNamed->getAt(kPlotStyleDictionary, OdDb::kForRead).get());
}
} // namespace

OdDb::PlotStyleNameType OdDbEntity::getPlotStyleNameId(OdDbObjectId& id) const
{
  id = m_plotStyleId;
  return m_plotStyleType;
}

OdString OdDbEntity::plotStyleName() const
{
  switch (m_plotStyleType)
  {
  case OdDb::kPlotStyleNameByLayer: return L"ByLayer";
  case OdDb::kPlotStyleNameByBlock: return L"ByBlock";
  case OdDb::kPlotStyleNameIsDictDefault:
  {
    const OdDbDictionaryWithDefaultPtr pNames = OdDbDictionaryWithDefault::cast(plotStyleNamesOf(database()).get());
    return pNames.isNull() ? OdString() : pNames->nameAt(pNames->defaultId());
  }
  case OdDb::kPlotStyleNameById: break;
  }
  const OdDbDictionaryPtr pNames = plotStyleNamesOf(database());
  return pNames.isNull() ? OdString() : pNames->nameAt(m_plotStyleId);
}

OdResult OdDbEntity::setPlotStyleName(OdDb::PlotStyleNameType type, const OdDbObjectId& id)
{
  if (type == OdDb::kPlotStyleNameById)
  {
    const OdDbDictionaryPtr pNames = plotStyleNamesOf(database());
    if (id.isNull() || pNames.isNull() || !pNames->has(id))
      return eInvalidInput;
  }
  m_plotStyleType = type;
  m_plotStyleId = type == OdDb::kPlotStyleNameById ? id : OdDbObjectId::kNull;
  return eOk;
}

OdResult OdDbEntity::setPlotStyleName(const OdString& name)
{
  if (name.iCompare(L"ByLayer") == 0)
    return setPlotStyleName(OdDb::kPlotStyleNameByLayer);
  if (name.iCompare(L"ByBlock") == 0)
    return setPlotStyleName(OdDb::kPlotStyleNameByBlock);
  const OdDbDictionaryPtr pNames = plotStyleNamesOf(database());
  const OdDbObjectId id = pNames.isNull() ? OdDbObjectId::kNull : pNames->getAt(name);
  return id.isNull() ? eKeyNotFound : setPlotStyleName(OdDb::kPlotStyleNameById, id);
}

void odDbEntitySetPlotStyleAsRead(OdDbEntity& entity, OdDb::PlotStyleNameType type, const OdDbObjectId& id)
{
  entity.m_plotStyleType = type;
  entity.m_plotStyleId = id;
}
