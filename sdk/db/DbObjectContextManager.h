// A database's context collections, by name.
#pragma once
#include <vector>

#include "db/DbAnnotationScale.h"
#include "db/DbObjectContextCollection.h"

class OdDbObjectContextManager : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectContextManager);

public:
  static OdSmartPtr<OdDbObjectContextManager> createObject();

  // Null for a name of no collection.
  OdDbObjectContextCollection* contextCollection(const OdString& collectionName) const;
  // eDuplicateKey when a collection of that name is registered already.
  OdResult registerContextCollection(OdDbObjectContextCollection* pCollection);

protected:
  OdDbObjectContextManager() = default;

private:
  std::vector<OdDbObjectContextCollectionPtr> m_collections;
};

typedef OdSmartPtr<OdDbObjectContextManager> OdDbObjectContextManagerPtr;
