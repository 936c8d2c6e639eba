/*
 * Keeps a block's entities as an ordered list of ids, which appendOdDbEntity extends and
 * newIterator walks; the entities themselves go to the database, with the block as owner. A layout
 * id marks the block as a layout's and turns on the numbering of viewports, so it must be set
 * before the viewports are appended for them to be numbered.
 */
#include "db/tables/DbBlockTableRecord.h"

#include "db/core/DbDatabase.h"
#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbViewport.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbObjectIterator, OdDbIdIterator)
ODDB_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord, L"BLOCK_RECORD")

OdDbObjectId OdDbObjectIterator::objectId() const
{
  return currentId();
}

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode openMode, bool openErased)
{
  return OdDbEntity::cast(objectId().openObject(openMode, openErased));
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity* pEntity)
{
  if (!isDBRO())
    throw OdError(eNoDatabase);
  OdDbDatabase* pDb = database();
  // A paper layout's viewports are numbered in the order they join it, the
  // first (the paper's own) 1.
  OdDbViewport* pViewport = pEntity->isKindOf(OdDbViewport::desc()) ? static_cast<OdDbViewport*>(pEntity) : nullptr;
  const bool paperLayout = isLayout() && objectId() != pDb->getModelSpaceId();
  // Counted before the entity joins m_entities, so it does not count itself: with two viewports in
  // the layout's block, the new one gets 3. In model space, or in a block without a layout, it
  // gets 0.
  const OdInt16 number = pViewport && paperLayout ? OdInt16(viewportCount() + 1) : OdInt16(0);
  const OdDbObjectId id = pDb->addOdDbObject(pEntity, objectId());
  if (pEntity->layerId().isNull())
    pEntity->setLayer(pDb->getLayerZeroId());
  if (pViewport)
    pViewport->m_number = number;
  // Listed only after addOdDbObject has returned, so an entity it refuses by throwing does not
  // show up in the block.
  m_entities.append(id);
  return id;
}

int OdDbBlockTableRecord::viewportCount() const
{
  int count = 0;
  for (OdDbObjectIteratorPtr pIt = newIterator(); !pIt->done(); pIt->step())
    count += OdDbViewport::cast(pIt->entity()).isNull() ? 0 : 1;
  return count;
}

OdDbObjectIteratorPtr OdDbBlockTableRecord::newIterator(bool atBeginning, bool skipErased, bool) const
{
  return odDbNewIdIterator<OdDbObjectIterator>(atBeginning, skipErased, m_entities);
}

OdDbObjectId OdDbBlockTableRecord::getLayoutId() const
{
  return m_layoutId;
}

void OdDbBlockTableRecord::setLayoutId(const OdDbObjectId& layoutId)
{
  m_layoutId = layoutId;
}

bool OdDbBlockTableRecord::isLayout() const
{
  return !m_layoutId.isNull();
}

OdGePoint3d OdDbBlockTableRecord::origin() const
{
  return m_origin;
}

void OdDbBlockTableRecord::setOrigin(const OdGePoint3d& origin)
{
  // Checked before the store, so a refused point leaves the old origin.
  odDbRequireFinite(origin);
  m_origin = origin;
}
