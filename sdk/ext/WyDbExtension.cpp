#include "ext/WyDbExtension.h"

#include <atomic>
#include <utility>

#include "db/core/DbObject.h"
#include "ext/WyDbExtensionPrivate.h"

namespace
{
std::atomic<CWyDbExtension::CacheDeleter> g_deleter{nullptr};
std::atomic<bool> g_available{true};
} // namespace

void* CWyDbExtension::GetCachePointer(const OdDbObject* pObject) const
{
  return pObject ? pObject->m_identity.cachePointer.load(std::memory_order_acquire) : nullptr;
}

void CWyDbExtension::SetCachePointer(const OdDbObject* pObject, void* pCache)
{
  if (pObject)
    const_cast<OdDbObject*>(pObject)->m_identity.cachePointer.store(pCache, std::memory_order_release);
}

void CWyDbExtension::SetCacheDeleter(CacheDeleter deleter)
{
  g_deleter.store(deleter);
}

CWyDbExtension::CacheDeleter CWyDbExtension::cacheDeleter() const
{
  return g_deleter.load();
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

CWyDbExtension& odWyDbExtensionInstance()
{
  static CWyDbExtension extension;
  return extension;
}

CWyDbExtension* GetWyDbExtension()
{
  return g_available.load() ? &odWyDbExtensionInstance() : nullptr;
}

void odStandinSetWyDbExtensionAvailable(bool available)
{
  g_available.store(available);
}
