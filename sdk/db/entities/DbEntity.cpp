/*
 * Holds the properties that entities share and the rules for changing them. The linetype and
 * plot-style setters check an id against the database's table or dictionary, and their overloads
 * by name look the name up there and pass the id on. Setters write only after their checks and
 * then call notifyModified, so a refused value changes nothing and reports nothing.
 * odDbEntitySetPlotStyleAsRead stands apart, with neither check nor notification. Transforms,
 * planes and markers have defaults here that answer eNotApplicable, for derived kinds to override.
 */
#include "db/entities/DbEntity.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "db/core/DbDatabase.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymUtil.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryWithDefault.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbEntity, OdDbObject)

bool odDbIsLineWeight(int value)
{
  // The widths have gaps, with nothing between kLnWt009 and kLnWt013 for instance, so membership
  // is looked up rather than tested as a range.
  static const int kLineWeights[] = {
    OdDb::kLnWtByLwDefault, OdDb::kLnWtByBlock, OdDb::kLnWtByLayer, OdDb::kLnWt000, OdDb::kLnWt005,
    OdDb::kLnWt009, OdDb::kLnWt013, OdDb::kLnWt015, OdDb::kLnWt018, OdDb::kLnWt020, OdDb::kLnWt025,
    OdDb::kLnWt030, OdDb::kLnWt035, OdDb::kLnWt040, OdDb::kLnWt050, OdDb::kLnWt053, OdDb::kLnWt060,
    OdDb::kLnWt070, OdDb::kLnWt080, OdDb::kLnWt090, OdDb::kLnWt100, OdDb::kLnWt106, OdDb::kLnWt120,
    OdDb::kLnWt140, OdDb::kLnWt158, OdDb::kLnWt200, OdDb::kLnWt211};
  return std::find(std::begin(kLineWeights), std::end(kLineWeights), value) != std::end(kLineWeights);
}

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
  // Stored as given, null included, with no look at the layer table; the caller answers for the
  // id.
  m_layerId = layerId;
  notifyModified();
}

void OdDbEntity::setLayer(const OdString& layerName)
{
  // Tested first because database() is dereferenced just below.
  if (!isDBRO())
    throw OdError(eNoDatabase);
  const OdDbSymbolTablePtr pLayers =
    database()->getLayerTableId().safeOpenObject();
  const OdDbObjectId id = pLayers->getAt(layerName);
  if (id.isNull())
    throw OdError(eKeyNotFound);
  setLayer(id);
}

OdDbObjectId OdDbEntity::blockId() const
{
  // Climbs from owner to owner while the owner is an entity. For a vertex the first step opens the
  // polyline and the second its block record, which the cast turns into null, so the loop ends
  // with the record's id. Erased owners are opened too, so they do not cut the climb short. A null
  // owner ends it at once and is returned.
  OdDbObjectId ownerId = this->ownerId();
  // Vertices and attributes are held by an entity; its block holds them.
  for (OdDbEntityPtr pOwner; !(pOwner = OdDbEntity::cast(ownerId.openObject(OdDb::kForRead, true))).isNull();)
    ownerId = pOwner->ownerId();
  return ownerId;
}

OdCmColor OdDbEntity::color() const
{
  return m_color;
}

void OdDbEntity::setColor(const OdCmColor& color)
{
  m_color = color;
  notifyModified();
}

OdInt16 OdDbEntity::colorIndex() const
{
  return m_color.colorIndex();
}

void OdDbEntity::setColorIndex(OdInt16 colorIndex)
{
  m_color.setColorIndex(colorIndex);
  notifyModified();
}

OdDb::Visibility OdDbEntity::visibility() const
{
  return m_visibility;
}

void OdDbEntity::setVisibility(OdDb::Visibility visibility)
{
  m_visibility = visibility;
  notifyModified();
}

OdDbObjectId OdDbEntity::linetypeId() const
{
  return m_linetypeId;
}

OdString OdDbEntity::linetype() const
{
  // By layer is stored as the null id, which has no record to take a name from.
  return m_linetypeId.isNull() ? OdString(L"ByLayer") : OdDbSymUtil::getSymbolName(m_linetypeId);
}

OdResult OdDbEntity::setLinetype(const OdDbObjectId& linetypeId)
{
  // Null needs no table and is accepted even outside a database. Any other id needs a database
  // whose own linetype table holds it, so an id from another drawing is refused.
  if (!linetypeId.isNull())
  {
    const OdDbDatabase* pDb = database();
    const OdDbSymbolTablePtr pLinetypes =
      pDb ? OdDbSymbolTable::cast(pDb->getLinetypeTableId().openObject()) : OdDbSymbolTablePtr();
    if (pLinetypes.isNull() || !pLinetypes->has(linetypeId))
      return eInvalidInput;
  }
  m_linetypeId = linetypeId;
  notifyModified();
  return eOk;
}

OdResult OdDbEntity::setLinetype(const OdString& linetypeName)
{
  const OdDbDatabase* pDb = database();
  const OdDbSymbolTablePtr pLinetypes =
    pDb ? OdDbSymbolTable::cast(pDb->getLinetypeTableId().openObject()) : OdDbSymbolTablePtr();
  const OdDbObjectId id = pLinetypes.isNull() ? OdDbObjectId::kNull : pLinetypes->getAt(linetypeName);
  // The table is asked first, so a record called ByLayer gives its own id. Only without one does
  // the word fall through as the null id; other names not found stop here.
  if (id.isNull() && linetypeName.iCompare(L"ByLayer") != 0)
    return eKeyNotFound;
  return setLinetype(id);
}

double OdDbEntity::linetypeScale() const
{
  return m_linetypeScale;
}

OdResult OdDbEntity::setLinetypeScale(double linetypeScale)
{
  // Written as a negated comparison so that NaN fails as well; infinity passes it and is caught by
  // isfinite.
  if (!(linetypeScale > 0.0) || !std::isfinite(linetypeScale))
    return eInvalidInput;
  m_linetypeScale = linetypeScale;
  notifyModified();
  return eOk;
}

OdDb::LineWeight OdDbEntity::lineWeight() const
{
  return m_lineWeight;
}

OdResult OdDbEntity::setLineWeight(OdDb::LineWeight lineWeight)
{
  if (!odDbIsLineWeight(int(lineWeight)))
    return eInvalidInput;
  m_lineWeight = lineWeight;
  notifyModified();
  return eOk;
}

// Writes the fields directly, so reactors hear of one change instead of one for each property. The
// source must not be null. Ids are copied without the setters' checks, so they have meaning only
// when both entities belong to the same database.
void OdDbEntity::setPropertiesFrom(const OdDbEntity* pEntity, bool /*doSubents*/)
{
  m_layerId = pEntity->m_layerId;
  m_color = pEntity->m_color;
  m_linetypeId = pEntity->m_linetypeId;
  m_linetypeScale = pEntity->m_linetypeScale;
  m_lineWeight = pEntity->m_lineWeight;
  m_visibility = pEntity->m_visibility;
  m_transparency = pEntity->m_transparency;
  m_plotStyleType = pEntity->m_plotStyleType;
  m_plotStyleId = pEntity->m_plotStyleId;
  notifyModified();
}

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* pDb)
{
  if (!pDb)
    return;
  // Overwrites a layer set earlier, so a caller that wants another layer sets it after this call.
  m_layerId = pDb->getLayerZeroId();
  notifyModified();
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

bool OdDbEntity::isContentSnappable() const
{
  return false;
}

OdResult OdDbEntity::getGsMarkersAtSubentPath(const OdDbFullSubentPath&, OdArray<OdGsMarker>&) const
{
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
  // The clone exists before the transform is tried; dropping it keeps a caller from receiving an
  // untransformed copy. Kinds that keep the base transformBy end here with eNotApplicable.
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
  notifyModified();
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
  // An entry that is no dictionary becomes null through the cast, so callers have a single null
  // test for every way the names can be unavailable.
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
    // Only a dictionary with a default has a default id to name; a plain one fails the cast and
    // gives the empty string.
    const OdDbDictionaryWithDefaultPtr pNames = OdDbDictionaryWithDefault::cast(plotStyleNamesOf(database()).get());
    return pNames.isNull() ? OdString() : pNames->nameAt(pNames->defaultId());
  }
  case OdDb::kPlotStyleNameById: break;
  }
  // Reached for kPlotStyleNameById. The name is looked up at each call and not stored, so a
  // renamed entry shows its new name.
  const OdDbDictionaryPtr pNames = plotStyleNamesOf(database());
  return pNames.isNull() ? OdString() : pNames->nameAt(m_plotStyleId);
}

OdResult OdDbEntity::setPlotStyleName(OdDb::PlotStyleNameType type, const OdDbObjectId& id)
{
  // Only this kind refers to an entry, so only it needs the dictionary; the others are accepted
  // outside a database too.
  if (type == OdDb::kPlotStyleNameById)
  {
    const OdDbDictionaryPtr pNames = plotStyleNamesOf(database());
    if (id.isNull() || pNames.isNull() || !pNames->has(id))
      return eInvalidInput;
  }
  m_plotStyleType = type;
  // An id passed with another kind is dropped, so getPlotStyleNameId never pairs such a kind with
  // a leftover id from this setter.
  m_plotStyleId = type == OdDb::kPlotStyleNameById ? id : OdDbObjectId::kNull;
  notifyModified();
  return eOk;
}

OdResult OdDbEntity::setPlotStyleName(const OdString& name)
{
  // The two reserved words come before the dictionary, so an entry stored under either of them
  // cannot be chosen by name, only by id.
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
  // Takes the pair exactly as given, so it can hold an id that setPlotStyleName would refuse;
  // plotStyleName then depends on what the dictionary holds when asked.
  entity.m_plotStyleType = type;
  entity.m_plotStyleId = id;
}
