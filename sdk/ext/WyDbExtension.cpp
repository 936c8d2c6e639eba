/*
 * Keeps little state of its own: each cache pointer sits in its database object and the deleter in
 * a static of OdDbObject, while the extension holds the controller factory. Until a factory is
 * installed, both controller getters answer null. The availability switch affects what
 * GetWyDbExtension() returns, not the stored data.
 */
#include "ext/WyDbExtension.h"

#include <atomic>
#include <utility>

#include "db/core/DbObject.h"

namespace
{
std::atomic<bool> g_available{true};

CWyDbExtension& odWyDbExtensionInstance()
{
  static CWyDbExtension extension;
  return extension;
}
} // namespace

void* CWyDbExtension::GetCachePointer(const OdDbObject* pObject) const
{
  return pObject ? pObject->m_identity.cachePointer.load(std::memory_order_acquire) : nullptr;
}

// The release store pairs with the acquire load in GetCachePointer, so a thread that sees the
// pointer also sees what was written behind it beforehand.
void CWyDbExtension::SetCachePointer(const OdDbObject* pObject, void* pCache)
{
  if (pObject)
    const_cast<OdDbObject*>(pObject)->m_identity.cachePointer.store(pCache, std::memory_order_release);
}

void CWyDbExtension::SetCacheDeleter(CacheDeleter deleter)
{
  OdDbObject::s_cacheDeleter.store(deleter);
}

CWyDbExtension::CacheDeleter CWyDbExtension::cacheDeleter() const
{
  return OdDbObject::s_cacheDeleter.load();
}

OdDbUndoController* CWyDbExtension::GetWyUndoController(OdDbDatabase* pDatabase)
{
  return m_pFactory ? m_pFactory->undoController(pDatabase) : nullptr;
}

OdDbUndoController* CWyDbExtension::GetWyRedoController(OdDbDatabase* pDatabase)
{
  return m_pFactory ? m_pFactory->redoController(pDatabase) : nullptr;
}

CWyUndoControllerFactory* CWyDbExtension::SetUndoControllerFactory(CWyUndoControllerFactory* pFactory)
{
  return std::exchange(m_pFactory, pFactory);
}

CWyDbExtension* GetWyDbExtension()
{
  return g_available.load() ? &odWyDbExtensionInstance() : nullptr;
}

void odSdkSetWyDbExtensionAvailable(bool available)
{
  g_available.store(available);
}
