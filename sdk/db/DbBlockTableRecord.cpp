/*
 * Adds entities to a block and walks over them. The record lists entity ids in the order they were
 * appended, and the iterator opens an entity only when asked for it.
 */
#include "db/DbBlockTableRecord.h"

#include "db/DbDatabase.h"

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
  // This comes before the list is changed: it throws for an entity that already belongs to a
  // database, and the block then keeps its old contents.
  const OdDbObjectId id = pDb->addOdDbObject(pEntity, objectId());
  if (pEntity->layerId().isNull())
    pEntity->setLayer(pDb->getLayerZeroId());
  m_entities.append(id);
  return id;
}

OdDbObjectIteratorPtr OdDbBlockTableRecord::newIterator(bool atBeginning, bool skipErased) const
{
  return odDbNewIdIterator<OdDbObjectIterator>(atBeginning, skipErased, m_entities);
}
