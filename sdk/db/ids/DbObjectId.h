// Object ids: the in-memory name of an object of a database, stable for the
// database's lifetime. An id wraps the object's stub; the stub's address is
// the id's value.
#pragma once
#include "SdkExport.h"
#include "db/ids/DbHandle.h"
#include "db/core/OdDb.h"
#include "root/OdArray.h"
#include "root/SmartPtr.h"

class OdDbDatabase;
class OdDbObject;
class OdDbStub;

typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;

class SDK_EXPORT OdDbObjectId
{
public:
  OdDbObjectId() = default;
  OdDbObjectId(OdDbStub* pStub) : m_pStub(pStub) {}

  static const OdDbObjectId kNull;

  bool isNull() const { return m_pStub == nullptr; }
  void setNull() { m_pStub = nullptr; }
  // Not null and naming an object (a handle read before its object is not).
  bool isValid() const;
  bool isErased() const;
  // Null for the null id.
  OdDbDatabase* database() const;
  // The null handle for the null id.
  OdDbHandle getHandle() const;

  // The object, counted; null when the id is null, names no object, or the
  // object is erased and openErased is false.
  OdDbObjectPtr openObject(OdDb::OpenMode openMode = OdDb::kForRead,
                           bool openErased = false) const;
  // openObject that throws OdError instead of answering null: eNullObjectId
  // for an id without an object, eWasErased for an erased one.
  OdDbObjectPtr safeOpenObject(OdDb::OpenMode openMode = OdDb::kForRead,
                               bool openErased = false) const;

  operator OdDbStub*() const { return m_pStub; }
  bool operator==(const OdDbObjectId& other) const { return m_pStub == other.m_pStub; }
  bool operator!=(const OdDbObjectId& other) const { return m_pStub != other.m_pStub; }
  // By stub address: a strict order, stable while the database lives.
  bool operator<(const OdDbObjectId& other) const;

private:
  OdDbStub* m_pStub = nullptr;
};

// The kinds of reference a filer records; in memory they are plain ids.
class SDK_EXPORT OdDbSoftPointerId : public OdDbObjectId
{
public:
  using OdDbObjectId::OdDbObjectId;
  OdDbSoftPointerId(const OdDbObjectId& id) : OdDbObjectId(id) {}
};

class SDK_EXPORT OdDbHardPointerId : public OdDbObjectId
{
public:
  using OdDbObjectId::OdDbObjectId;
  OdDbHardPointerId(const OdDbObjectId& id) : OdDbObjectId(id) {}
};

class SDK_EXPORT OdDbSoftOwnershipId : public OdDbObjectId
{
public:
  using OdDbObjectId::OdDbObjectId;
  OdDbSoftOwnershipId(const OdDbObjectId& id) : OdDbObjectId(id) {}
};

class SDK_EXPORT OdDbHardOwnershipId : public OdDbObjectId
{
public:
  using OdDbObjectId::OdDbObjectId;
  OdDbHardOwnershipId(const OdDbObjectId& id) : OdDbObjectId(id) {}
};

typedef OdArray<OdDbObjectId, OdMemoryAllocator<OdDbObjectId>> OdDbObjectIdArray;
