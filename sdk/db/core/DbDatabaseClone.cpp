// Cloning entities into another database with what they refer to.
#include "db/core/DbDatabase.h"
#include "db/core/DbIdMapping.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"

namespace
{
// One cloning: every source object reached is entered in the map once.
class WblockCloner
{
public:
  WblockCloner(OdDbDatabase& dest, OdDbIdMapping& map, OdDb::DuplicateRecordCloning drc)
    : m_dest(dest), m_map(map), m_drc(drc)
  {
  }

  void entity(const OdDbObjectId& id, OdDbBlockTableRecord& owner, bool primary)
  {
    if (mapped(id))
      return;
    const OdDbEntityPtr pSource = OdDbEntity::cast(id.safeOpenObject());
    const OdDbEntityPtr pClone = OdDbEntity::cast(pSource->clone());
    if (!pSource->layerId().isNull())
      pClone->setLayer(layer(pSource->layerId()));
    if (OdDbBlockReference* pReference = OdDbBlockReference::cast(pClone).get())
      pReference->setBlockTableRecord(block(pReference->blockTableRecord()));
    m_map.assign(OdDbIdPair(id, owner.appendOdDbEntity(pClone), true, primary));
  }

private:
  bool mapped(const OdDbObjectId& id) const
  {
    OdDbIdPair pair(id);
    return m_map.compute(pair);
  }
  OdDbObjectId valueOf(const OdDbObjectId& id) const
  {
    OdDbIdPair pair(id);
    m_map.compute(pair);
    return pair.value();
  }

  // The destination's layer of the name, given the source's settings under
  // kDrcReplace; a new layer when it has none.
  OdDbObjectId layer(const OdDbObjectId& id)
  {
    if (mapped(id))
      return valueOf(id);
    const OdDbSymbolTableRecordPtr pSource = OdDbSymbolTableRecord::cast(id.safeOpenObject());
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(m_dest.getLayerTableId().safeOpenObject(OdDb::kForWrite));
    OdDbObjectId target = pTable->getAt(pSource->getName());
    bool cloned = true;
    if (target.isNull())
      target = pTable->add(OdDbSymbolTableRecord::cast(pSource->clone()));
    else if (m_drc != OdDb::kDrcReplace || target == id)
      cloned = false;
    else
      target.safeOpenObject(OdDb::kForWrite)->copyFrom(pSource.get());
    m_map.assign(OdDbIdPair(id, target, cloned));
    return target;
  }

  // The destination's block of the name as it is; else a new block with
  // the source's name, origin and cloned entities.
  OdDbObjectId block(const OdDbObjectId& id)
  {
    if (mapped(id))
      return valueOf(id);
    const OdDbBlockTableRecordPtr pSource = OdDbBlockTableRecord::cast(id.safeOpenObject());
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(m_dest.getBlockTableId().safeOpenObject(OdDb::kForWrite));
    const OdDbObjectId existing = pTable->getAt(pSource->getName());
    if (!existing.isNull())
    {
      m_map.assign(OdDbIdPair(id, existing, false));
      return existing;
    }
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(pSource->getName());
    pBlock->setOrigin(pSource->origin());
    const OdDbObjectId target = pTable->add(pBlock);
    m_map.assign(OdDbIdPair(id, target, true));
    for (OdDbObjectIteratorPtr pIt = pSource->newIterator(); !pIt->done(); pIt->step())
      entity(pIt->objectId(), *pBlock, false);
    return target;
  }

  OdDbDatabase& m_dest;
  OdDbIdMapping& m_map;
  OdDb::DuplicateRecordCloning m_drc;
};

// The owner as a block record of some database; throws before any change.
OdDbBlockTableRecordPtr checkedOwner(const OdDbObjectId& ownerId)
{
  if (ownerId.isNull() || !ownerId.database() || ownerId.isErased())
    throw OdError(eInvalidInput);
  const OdDbBlockTableRecordPtr pOwner = OdDbBlockTableRecord::cast(ownerId.openObject());
  if (pOwner.isNull())
    throw OdError(eWrongObjectType);
  return pOwner;
}

void checkSource(const OdDbDatabase& source, const OdDbObjectIdArray& ids)
{
  if (ids.isEmpty())
    throw OdError(eInvalidInput);
  for (const OdDbObjectId& id : ids)
  {
    if (id.isNull())
      throw OdError(eNullObjectId);
    if (id.database() != &source)
      throw OdError(eInvalidInput);
    if (id.isErased())
      throw OdError(eWasErased);
    if (OdDbEntity::cast(id.openObject()).isNull())
      throw OdError(eWrongObjectType);
  }
}
} // namespace

void OdDbDatabase::wblockCloneObjects(const OdDbObjectIdArray& objectIds, const OdDbObjectId& ownerId,
                                      OdDbIdMapping& idMap, OdDb::DuplicateRecordCloning duplicateRecordCloning,
                                      bool)
{
  checkSource(*this, objectIds);
  checkedOwner(ownerId);
  OdDbDatabase& dest = *ownerId.database();
  idMap.m_pOrigDb = this;
  idMap.m_pDestDb = &dest;
  idMap.m_drc = duplicateRecordCloning;
  idMap.m_context = OdDb::kDcWblkObjects;
  WblockCloner cloner(dest, idMap, duplicateRecordCloning);
  const OdDbBlockTableRecordPtr pOwner = OdDbBlockTableRecord::cast(ownerId.safeOpenObject(OdDb::kForWrite));
  for (const OdDbObjectId& id : objectIds)
    cloner.entity(id, *pOwner, true);
}
