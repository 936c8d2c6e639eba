// The database's record of one object: its handle and the database's
// reference to it. Ids point at stubs; a stub lives as long as its database,
// so ids stay valid across closing and opening their object.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"

class SDK_EXPORT OdDbStub
{
public:
  OdDbStub(OdDbDatabase* pDatabase, const OdDbHandle& handle, OdDbObject* pObject)
    : m_pDatabase(pDatabase), m_handle(handle), m_pObject(pObject)
  {
  }

  OdDbDatabase* database() const { return m_pDatabase; }
  const OdDbHandle& handle() const { return m_handle; }
  // Set when the stub is made and never changed while the database lives, so
  // that threads may read it without a lock.
  OdDbObject* object() const { return m_pObject.get(); }

private:
  OdDbDatabase* m_pDatabase;
  // Changed only by a reader while it fills a database nobody else holds.
  friend class OdDbDatabase;
  OdDbHandle m_handle;
  OdDbObjectPtr m_pObject;
};
