// The per-object cache of derived geometry: a chain of typed items hung on a
// database object through the database extension's cache pointer, the item
// that keeps the object's curve context (CWyZombieCache), and the object
// manager through which contexts are found, made and reset. The contexts
// themselves are in curves/cache/WyObjectCtx.h.
#pragma once
#include "HaldemorExport.h"
#include "db/core/DbObject.h"
#include "db/ids/DbObjectId.h"
#include "root/SmartPtr.h"

class CWyObjectCtx;

// One item of an object's chain. Deleting an item deletes its whole tail.
class HALDEMOR_EXPORT CWyObjectCacheItem
{
public:
  CWyObjectCacheItem() = default;
  CWyObjectCacheItem(const CWyObjectCacheItem&) = delete;
  CWyObjectCacheItem& operator=(const CWyObjectCacheItem&) = delete;
  virtual ~CWyObjectCacheItem();

  virtual int GetType() const = 0;
  // True when the item is to leave the chain.
  virtual bool Reset(const OdDbObject* pObject) = 0;

  CWyObjectCacheItem* GetNext() const { return m_pNext; }
  void SetNext(CWyObjectCacheItem* pNext) { m_pNext = pNext; }

  // 1, 2, 3, ... from one counter; safe from any thread, so that two item
  // classes registering at once never share a number.
  static int RegisterType();

private:
  CWyObjectCacheItem* m_pNext = nullptr;
};

// The head of an object's chain; its address is the object's cache pointer.
class HALDEMOR_EXPORT CWyObjectCache
{
public:
  CWyObjectCache() = default;
  CWyObjectCache(const CWyObjectCache&) = delete;
  CWyObjectCache& operator=(const CWyObjectCache&) = delete;
  ~CWyObjectCache();

  // The object's cache, made empty when it has none; null for a null object
  // or without the database extension.
  static CWyObjectCache* Get(const OdDbObject* pObject);
  // Asks every item of the object's chain and drops those that agree; an
  // emptied chain is freed and the object's cache pointer cleared.
  static void Reset(const OdDbObject* pObject);

  // The first item of the type or null. *ppPrevious (when given) ends on the
  // item before the match (the first item when it matches itself) or, with
  // no match, on the last item; it is untouched for an empty chain.
  CWyObjectCacheItem* GetCacheItem(int type, CWyObjectCacheItem** ppPrevious) const;
  // Links a single item after pAfter (the last item, or null for "after the
  // last"); an empty chain takes it as its first item. Answers the item.
  CWyObjectCacheItem* AddCacheItem(CWyObjectCacheItem* pItem, CWyObjectCacheItem* pAfter);

private:
  CWyObjectCacheItem* m_pFirst = nullptr;
};

class HALDEMOR_EXPORT CWyObjectManager
{
public:
  // Ties an object to its context, which the record owns; the parent is
  // the context the query was given when the context was made.
  struct CWyZombieObjectData
  {
    CWyZombieObjectData(CWyObjectCtx* pObjectCtx, CWyObjectCtx* pParentCtx)
        : m_pObjectCtx(pObjectCtx), m_pParentCtx(pParentCtx)
    {
    }
    CWyZombieObjectData(const CWyZombieObjectData&) = delete;
    CWyZombieObjectData& operator=(const CWyZombieObjectData&) = delete;
    ~CWyZombieObjectData();

    CWyObjectCtx* m_pObjectCtx;
    CWyObjectCtx* m_pParentCtx;
  };

  // What the system services hand out; null without them.
  static CWyObjectManager* GetObjectManager();

  // The object's context or null; makes the object's cache item when it is
  // missing, never a context. The id is not consulted.
  CWyObjectCtx* FindObj(const OdDbObject* pObject, const OdDbObjectId& id) const;
  CWyZombieObjectData* _FindObj(const OdDbObject* pObject, const OdDbObjectId& id) const;
  CWyZombieObjectData* _FindObj(const OdDbObject* pObject, const OdDbObjectId& id);

  // The object's context, found or made (nested one level below the
  // parent); null for objects that take none, and when a context of another
  // kind had to be reset first. *pCreated tells whether it is new.
  CWyObjectCtx* InsertObj(const OdDbObject* pObject, const OdDbObjectId& id, CWyObjectCtx* pParent,
                          bool* pCreated);
  // 1 the context was reset and deleted, 0 reset and kept (something stays
  // cached), -1 the object had none. A nested context is always reset
  // completely, and *pDone is then left alone.
  int ResetObj(const OdDbObject* pObject, const OdDbObjectId& id, int flags, int* pDone);
};

// The item that keeps an object's context record. It owns the record: a
// chain dropped without a reset (an object not open for reading, or one
// destroyed with its cache) frees the context all the same.
class HALDEMOR_EXPORT CWyZombieCache : public CWyObjectCacheItem
{
public:
  ~CWyZombieCache() override;

  static int Type();
  int GetType() const override;
  // Resets the context completely when the object can be read; the item
  // always leaves the chain.
  bool Reset(const OdDbObject* pObject) override;

  CWyObjectManager::CWyZombieObjectData* GetObjectData() const { return m_pData; }
  // Does not free a previous record: whoever replaces it has taken it.
  void SetObjectData(CWyObjectManager::CWyZombieObjectData* pData) { m_pData = pData; }

private:
  CWyObjectManager::CWyZombieObjectData* m_pData = nullptr;
};

// The object's item of class T, appended to its chain when missing; null
// when the object has no cache.
template <class T>
T* wyCreateCache(const OdDbObject* pObject)
{
  CWyObjectCache* pCache = CWyObjectCache::Get(pObject);
  if (!pCache)
    return nullptr;
  CWyObjectCacheItem* pPrevious = nullptr;
  if (CWyObjectCacheItem* pItem = pCache->GetCacheItem(T::Type(), &pPrevious))
    return static_cast<T*>(pItem);
  return static_cast<T*>(pCache->AddCacheItem(new T, pPrevious));
}

template <class Manager>
struct TTypeDeclare;

template <>
struct TTypeDeclare<CWyObjectManager>
{
  // The scope of one cached query: finds or makes the object's context of
  // class Ctx, keeps the object alive meanwhile and, unless the query
  // committed its data (or the context was there before), resets and so
  // removes again the context it made.
  template <class Ctx>
  class TLocalTransactor
  {
  public:
    explicit TLocalTransactor(const OdDbObject* pObject, CWyObjectCtx* pParent = nullptr)
        : m_pManager(CWyObjectManager::GetObjectManager())
    {
      if (!m_pManager || !pObject)
        return;
      const OdDbObjectId id = pObject->objectId();
      bool created = false;
      CWyObjectCtx* pCtx = m_pManager->InsertObj(pObject, id, pParent, &created);
      m_pCtx = dynamic_cast<Ctx*>(pCtx);
      if (!m_pCtx)
      {
        // A context of another class is no use to this query.
        if (created)
          m_pManager->ResetObj(pObject, id, -1, nullptr);
        return;
      }
      if (!created)
        m_resetOnExit = false;
      m_pObject = pObject;
      m_id = id;
    }
    TLocalTransactor(const TLocalTransactor&) = delete;
    TLocalTransactor& operator=(const TLocalTransactor&) = delete;
    ~TLocalTransactor()
    {
      if (m_resetOnExit && m_pCtx)
      {
        int done = 0;
        m_pManager->ResetObj(m_pObject.get(), m_id, -1, &done);
        m_pCtx = nullptr;
      }
      m_pObject.release();
    }

    // Null when the object takes no context of this class or nothing is
    // cached at all; the query then fails.
    Ctx* GetCtx() const { return m_pCtx; }
    // The query stored its data and set its bits: keep the context.
    void Commit() { m_resetOnExit = false; }
    bool IsResetOnExit() const { return m_resetOnExit; }

  private:
    CWyObjectManager* m_pManager;
    OdSmartPtr<OdDbObject> m_pObject;
    OdDbObjectId m_id;
    Ctx* m_pCtx = nullptr;
    bool m_resetOnExit = true;
  };
};
