/*
 * Keeps a database's context collections by name and, separately, the annotation data of single
 * objects by stub address. Stubs serve only as map keys and are never dereferenced here.
 */
#include "db/objects/DbObjectContextManager.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbObjectContextManager, OdRxObject)

OdSmartPtr<OdDbObjectContextManager> OdDbObjectContextManager::createObject()
{
  return OdRxObjectImpl<OdDbObjectContextManager>::createObject();
}

OdDbObjectContextCollection* OdDbObjectContextManager::contextCollection(
  const OdString& collectionName) const
{
  // The returned pointer is borrowed: the manager's smart pointer keeps the collection alive.
  for (const OdDbObjectContextCollectionPtr& pCollection : m_collections)
    if (pCollection->name().iCompare(collectionName) == 0)
      return pCollection.get();
  return nullptr;
}

OdResult OdDbObjectContextManager::registerContextCollection(
  OdDbObjectContextCollection* pCollection)
{
  if (contextCollection(pCollection->name()))
    return eDuplicateKey;
  m_collections.emplace_back(pCollection);
  return eOk;
}

const OdDbObjectContextManager::ObjectContexts* OdDbObjectContextManager::objectContexts(
  const void* pObjectStub) const
{
  // Uses find rather than the index operator, so asking about an object does not create an entry.
  const auto found = m_objects.find(pObjectStub);
  return found == m_objects.end() ? nullptr : &found->second;
}

OdDbObjectContextManager::ObjectContexts& OdDbObjectContextManager::objectContextsForWrite(
  const void* pObjectStub)
{
  // Creates an entry that is not annotative and has no contexts when the stub is new. The
  // reference stays valid as other entries are added, as std::map does not move its elements.
  return m_objects[pObjectStub];
}
