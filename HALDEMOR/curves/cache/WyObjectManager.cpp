/*
 * Hangs a chain of typed cache items on a database object through the extension's cache pointer,
 * and keeps the object's curve context in one of them. InsertObj picks the context class from the
 * object and makes the context or returns the one in place; FindObj looks it up; ResetObj clears
 * records and drops the context once it is empty. Ownership runs downwards: the cache deletes its
 * first item, an item its successor, the zombie item its record and the record its context. A
 * context pointer handed out is therefore valid only until a reset drops the record.
 */
#include "curves/cache/WyObjectManager.h"

#include <atomic>
#include <memory>

#include "curves/cache/WyObjectCtx.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "ext/WyDbExtension.h"
#include "services/accessors/WySystemServices.h"

namespace
{
void deleteObjectCache(void* pCache)
{
  // The extension holds the cache as a void pointer, so the cast is needed for the destructor, and
  // with it the whole chain, to run.
  delete static_cast<CWyObjectCache*>(pCache);
}

// Without a deleter the extension would drop a destroyed object's cache
// unfreed; a host that chose a deleter of its own keeps it.
void ensureCacheDeleter(CWyDbExtension* pExtension)
{
  if (!pExtension->cacheDeleter())
    pExtension->SetCacheDeleter(&deleteObjectCache);
}

// The record's context for a new context of the type, null when the object
// type does not belong to it.
std::unique_ptr<CWyObjectCtx> makeCtx(int ctxType, CWyObjectCtx::ObjType objType, OdUInt64 nestLevel)
{
  switch (ctxType)
  {
  case CWyObjectCtx::kCtxArc:
    if (objType == CWyObjectCtx::kObjArc)
      return std::make_unique<CWyArcCtx>(nestLevel);
    if (objType == CWyObjectCtx::kObjCircle)
      return std::make_unique<CWyCircleCtx>(nestLevel);
    return nullptr;
  case CWyObjectCtx::kCtxEllipse: return std::make_unique<CWyEllipseCtx>(nestLevel);
  // One class serves the three polylines, so it has to be told which object type it stands for.
  case CWyObjectCtx::kCtxPolyline: return std::make_unique<CWyPolylineCtx>(objType, nestLevel);
  case CWyObjectCtx::kCtxSpline: return std::make_unique<CWySplineCtx>(nestLevel);
  default: return nullptr;
  }
}

void setCreated(bool* pCreated, bool created)
{
  if (pCreated)
    *pCreated = created;
}

// Frees the item's record (and with it the context).
void dropRecord(CWyZombieCache* pItem)
{
  delete pItem->GetObjectData();
  // The item stays in the chain without data, ready for InsertObj to give it a new record.
  pItem->SetObjectData(nullptr);
}
} // namespace

CWyObjectCacheItem::~CWyObjectCacheItem()
{
  // Deleting an item deletes everything after it. An item that is to go alone must first be
  // unlinked with SetNext(nullptr).
  delete m_pNext;
  m_pNext = nullptr;
}

int CWyObjectCacheItem::RegisterType()
{
  static std::atomic<int> s_lastType{0};
  // fetch_add returns the old value, so the first type gets 1 and the next 2; being atomic, it
  // gives distinct numbers to threads that register at once.
  return s_lastType.fetch_add(1) + 1;
}

CWyObjectCache::~CWyObjectCache()
{
  delete m_pFirst;
}

CWyObjectCache* CWyObjectCache::Get(const OdDbObject* pObject)
{
  CWyDbExtension* pExtension = GetWyDbExtension();
  if (!pObject || !pExtension)
    return nullptr;
  if (void* pCache = pExtension->GetCachePointer(pObject))
    return static_cast<CWyObjectCache*>(pCache);
  // The deleter is in place before the first cache is attached, so the cache can be freed with its
  // object.
  ensureCacheDeleter(pExtension);
  CWyObjectCache* pCache = new CWyObjectCache;
  pExtension->SetCachePointer(pObject, pCache);
  return pCache;
}

void CWyObjectCache::Reset(const OdDbObject* pObject)
{
  CWyDbExtension* pExtension = GetWyDbExtension();
  if (!pExtension)
    return;
  CWyObjectCache* pCache = static_cast<CWyObjectCache*>(pExtension->GetCachePointer(pObject));
  if (!pCache)
    return;
  // Items that refuse to be dropped are collected here in their old order and become the new
  // chain.
  CWyObjectCacheItem* pKeptFirst = nullptr;
  CWyObjectCacheItem* pKeptLast = nullptr;
  // Each item is reset while it heads the chain, so that its own reset
  // finds it through the object's cache.
  while (CWyObjectCacheItem* pItem = pCache->m_pFirst)
  {
    const bool drop = pItem->Reset(pObject);
    pCache->m_pFirst = pItem->GetNext();
    // Without this cut, deleting the item would also delete the items not yet reset.
    pItem->SetNext(nullptr);
    if (drop)
      delete pItem;
    else if (pKeptLast)
    {
      pKeptLast->SetNext(pItem);
      pKeptLast = pItem;
    }
    else
      pKeptFirst = pKeptLast = pItem;
  }
  if (pKeptFirst)
  {
    pCache->m_pFirst = pKeptFirst;
    return;
  }
  // The chain is empty by now, so this frees just the cache object, and the object's pointer to it
  // is cleared next.
  delete pCache;
  pExtension->SetCachePointer(pObject, nullptr);
}

CWyObjectCacheItem* CWyObjectCache::GetCacheItem(int type, CWyObjectCacheItem** ppPrevious) const
{
  // *ppPrevious ends as the item before the match, as the first item if that is the match, or as
  // the last item if there is none. An empty chain leaves it untouched.
  if (ppPrevious && m_pFirst)
    *ppPrevious = m_pFirst;
  for (CWyObjectCacheItem* pItem = m_pFirst; pItem; pItem = pItem->GetNext())
  {
    if (pItem->GetType() == type)
      return pItem;
    if (ppPrevious)
      *ppPrevious = pItem;
  }
  return nullptr;
}

CWyObjectCacheItem* CWyObjectCache::AddCacheItem(CWyObjectCacheItem* pItem, CWyObjectCacheItem* pAfter)
{
  // The chain takes ownership of the item. In an empty chain pAfter plays no part.
  if (!m_pFirst)
  {
    m_pFirst = pItem;
    return pItem;
  }
  // With no position given the item goes to the end.
  if (!pAfter)
    for (pAfter = m_pFirst; pAfter->GetNext(); pAfter = pAfter->GetNext())
    {
    }
  pItem->SetNext(pAfter->GetNext());
  pAfter->SetNext(pItem);
  return pItem;
}

CWyZombieCache::~CWyZombieCache()
{
  delete m_pData;
}

int CWyZombieCache::Type()
{
  // The number is drawn at the first call and depends on which type asks first, so it means
  // nothing beyond the running process.
  static const int s_type = RegisterType();
  return s_type;
}

int CWyZombieCache::GetType() const
{
  return Type();
}

bool CWyZombieCache::Reset(const OdDbObject* pObject)
{
  // An object that cannot be read cannot be asked about its sub-objects:
  // the item goes and frees its context unreset.
  if (!pObject->isReadEnabled())
    return true;
  if (CWyObjectManager* pManager = CWyObjectManager::GetObjectManager())
    pManager->ResetObj(pObject, pObject->objectId(), CWyObjectCtx::kResetAll, nullptr);
  // True tells the cache to delete the item, even if ResetObj left data in the context; the item's
  // destructor then frees the record.
  return true;
}

CWyObjectManager::CWyZombieObjectData::~CWyZombieObjectData()
{
  delete m_pObjectCtx;
}

CWyObjectManager* CWyObjectManager::GetObjectManager()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetObjectManager() : nullptr;
}

CWyObjectCtx* CWyObjectManager::FindObj(const OdDbObject* pObject, const OdDbObjectId& id) const
{
  const CWyZombieObjectData* pData = _FindObj(pObject, id);
  return pData ? pData->m_pObjectCtx : nullptr;
}

CWyObjectManager::CWyZombieObjectData* CWyObjectManager::_FindObj(const OdDbObject* pObject,
                                                                  const OdDbObjectId&) const
{
  if (!GetWyDbExtension())
    return nullptr;
  const CWyZombieCache* pItem = wyCreateCache<CWyZombieCache>(pObject);
  return pItem ? pItem->GetObjectData() : nullptr;
}

CWyObjectManager::CWyZombieObjectData* CWyObjectManager::_FindObj(const OdDbObject* pObject,
                                                                  const OdDbObjectId& id)
{
  // The cast picks the const overload; without it this function would call itself without end.
  return static_cast<const CWyObjectManager*>(this)->_FindObj(pObject, id);
}

CWyObjectCtx* CWyObjectManager::InsertObj(const OdDbObject* pObject, const OdDbObjectId& id,
                                          CWyObjectCtx* pParent, bool* pCreated)
{
  if (!GetWyDbExtension())
    return nullptr;
  setCreated(pCreated, false);
  CWyObjectCtx::ObjType objType = CWyObjectCtx::kObjNone;
  const int ctxType = CWyObjectCtx::GetCtxType(pObject, &objType);
  // A context without a parent is at level 0, its sub-objects are at 1, and theirs at 2. ResetObj
  // treats levels above 0 differently.
  const OdUInt64 nestLevel = pParent ? pParent->GetCtxNestLevel() + 1 : 0;
  if (ctxType == CWyObjectCtx::kCtxNone)
    return nullptr;
  CWyZombieCache* pItem = wyCreateCache<CWyZombieCache>(pObject);
  if (!pItem)
    return nullptr;
  if (const CWyZombieObjectData* pData = pItem->GetObjectData())
  {
    CWyObjectCtx* pCtx = pData->m_pObjectCtx;
    // A context in place keeps its nest level and parent; the pParent of this call is not applied,
    // and *pCreated stays false.
    if (pCtx->GetCtxType() == ctxType && pCtx->GetObjType() == objType)
      return pCtx;
    // A context of another kind is stale: it goes, and the next call makes
    // the right one.
    ResetObj(pObject, id, CWyObjectCtx::kResetAll, nullptr);
    return nullptr;
  }
  std::unique_ptr<CWyObjectCtx> pCtx = makeCtx(ctxType, objType, nestLevel);
  if (!pCtx)
    return nullptr;
  // The record's destructor deletes the context, so the unique_ptr must let go of it in the return
  // below, or it would be freed twice.
  pItem->SetObjectData(new CWyZombieObjectData(pCtx.get(), pParent));
  setCreated(pCreated, true);
  return pCtx.release();
}

// Returns -1 when there is no context to reset, 0 when the context still holds data, and 1 when it
// was emptied and dropped.
int CWyObjectManager::ResetObj(const OdDbObject* pObject, const OdDbObjectId&, int flags, int* pDone)
{
  if (!GetWyDbExtension())
    return -1;
  CWyZombieCache* pItem = wyCreateCache<CWyZombieCache>(pObject);
  if (!pItem || !pItem->GetObjectData())
    return -1;
  CWyObjectCtx* pCtx = pItem->GetObjectData()->m_pObjectCtx;
  if (!pCtx)
  {
    dropRecord(pItem);
    return -1;
  }
  // A nested context is emptied in full whatever flags were asked, and *pDone is not written for
  // it.
  if (pCtx->GetCtxNestLevel() != 0)
    pCtx->Reset(CWyObjectCtx::kResetAll, nullptr);
  else
    pCtx->Reset(flags, pDone);
  // With context flags 5 on a circle, a request of 1 leaves 4 and returns 0; a request of 5 leaves
  // nothing, and the record goes.
  if (!pCtx->IsEmpty())
    return 0;
  dropRecord(pItem);
  return 1;
}
