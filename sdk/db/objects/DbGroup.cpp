/*
 * Keeps an ordered list of entity ids and mirrors membership as persistent reactors on the
 * entities. The name is not stored but looked up in the owning dictionary on each call.
 */
#include "db/objects/DbGroup.h"

#include "db/objects/DbDictionary.h"

ODDB_DEFINE_MEMBERS(OdDbGroup, OdDbObject, L"GROUP")

OdString OdDbGroup::name() const
{
  const OdDbDictionaryPtr pOwner = OdDbDictionary::cast(ownerId().openObject().get());
  return pOwner.isNull() ? OdString() : pOwner->nameAt(objectId());
}

void OdDbGroup::allEntityIds(OdDbObjectIdArray& entityIds) const
{
  entityIds = m_entityIds;
}

bool OdDbGroup::has(const OdDbObjectId& entityId) const
{
  return m_entityIds.contains(entityId);
}

void OdDbGroup::append(const OdDbObjectId& entityId)
{
  if (entityId.isNull())
    throw OdError(eNullObjectId);
  if (has(entityId))
    throw OdError(eDuplicateKey);
  m_entityIds.append(entityId);
  // A group that has no id yet cannot be registered as a reactor, so only the id is kept.
  if (!objectId().isNull())
    if (const OdDbObjectPtr pEntity = entityId.openObject(OdDb::kForWrite); !pEntity.isNull())
      pEntity->addPersistentReactor(objectId());
}

void OdDbGroup::remove(const OdDbObjectId& entityId)
{
  if (!m_entityIds.remove(entityId))
    return;
  if (const OdDbObjectPtr pEntity = entityId.openObject(OdDb::kForWrite); !pEntity.isNull())
    pEntity->removePersistentReactor(objectId());
}

// Skips the null and duplicate checks and the reactor registration that append does.
void odDbGroupAppendAsRead(OdDbGroup& group, const OdDbObjectId& entityId)
{
  group.m_entityIds.append(entityId);
}
