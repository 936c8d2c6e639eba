// The contexts of one kind that a database knows, and the current one.
// Names are compared without regard to case.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/objects/DbObjectContext.h"
#include "root/OdResult.h"

class OdDbObject;

class SDK_EXPORT OdDbObjectContextCollection : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectContextCollection);

public:
  static OdSmartPtr<OdDbObjectContextCollection> createObject(const OdString& name);

  OdString name() const;
  // The current context for the requesting object; the same for every object
  // here. Null while the collection is empty.
  OdDbObjectContextPtr currentContext(const OdDbObject* pRequestingObject = nullptr) const;
  // eKeyNotFound for a context of no name in the collection.
  OdResult setCurrentContext(const OdDbObjectContext* pContext);
  // eDuplicateKey for a name in use. The first context becomes current.
  OdResult addContext(const OdDbObjectContext* pContext);
  // Null for a name of no context.
  OdDbObjectContextPtr getContext(const OdString& name) const;
  bool hasContext(const OdString& name) const;

protected:
  explicit OdDbObjectContextCollection(const OdString& name) : m_name(name) {}

private:
  OdString m_name;
  std::vector<OdDbObjectContextPtr> m_contexts;
  OdDbObjectContextPtr m_pCurrent;
};

typedef OdSmartPtr<OdDbObjectContextCollection> OdDbObjectContextCollectionPtr;
