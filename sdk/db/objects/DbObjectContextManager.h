// A database's context collections, by name.
#pragma once
#include <map>
#include <vector>

#include "SdkExport.h"
#include "db/objects/DbAnnotationScale.h"
#include "db/objects/DbObjectContextCollection.h"

class SDK_EXPORT OdDbObjectContextManager : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectContextManager);

public:
  static OdSmartPtr<OdDbObjectContextManager> createObject();

  // Null for a name of no collection.
  OdDbObjectContextCollection* contextCollection(const OdString& collectionName) const;
  // eDuplicateKey when a collection of that name is registered already.
  OdResult registerContextCollection(OdDbObjectContextCollection* pCollection);

  // What the database knows of an annotative object, by its stub.
  struct ObjectContexts
  {
    bool annotative = false;
    std::vector<OdDbObjectContextPtr> contexts;
    OdDbObjectContextPtr pDefault;
  };
  // Null for an object the manager knows nothing of.
  const ObjectContexts* objectContexts(const void* pObjectStub) const;
  ObjectContexts& objectContextsForWrite(const void* pObjectStub);

protected:
  OdDbObjectContextManager() = default;

private:
  std::vector<OdDbObjectContextCollectionPtr> m_collections;
  std::map<const void*, ObjectContexts> m_objects;
};

typedef OdSmartPtr<OdDbObjectContextManager> OdDbObjectContextManagerPtr;
