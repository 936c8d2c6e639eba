// Annotative objects: whether an object is shown by annotation scale, the
// contexts (scales) it carries and its default one. The database's
// context manager keeps this for the objects of its database; every entity
// class answers these protocol extensions.
#pragma once
#include "SdkExport.h"
#include "db/objects/DbObjectContext.h"
#include "root/OdResult.h"

class OdDbObject;

// What an object holds for one of its contexts.
class SDK_EXPORT OdDbObjectContextData : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectContextData);

public:
  static OdSmartPtr<OdDbObjectContextData> createObject(const OdDbObjectContext* pContext);
  OdDbObjectContextPtr context() const { return m_pContext; }

protected:
  OdDbObjectContextData() = default;

private:
  OdDbObjectContextPtr m_pContext;
};

typedef OdSmartPtr<OdDbObjectContextData> OdDbObjectContextDataPtr;

class SDK_EXPORT OdDbAnnotativeObjectPE : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbAnnotativeObjectPE);

public:
  // False for an object outside a database.
  virtual bool annotative(const OdDbObject* pObject) const;
  // eNoDatabase for an object outside a database.
  virtual OdResult setAnnotative(OdDbObject* pObject, bool annotative);
};

typedef OdSmartPtr<OdDbAnnotativeObjectPE> OdDbAnnotativeObjectPEPtr;

class SDK_EXPORT OdDbObjectContextInterface : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectContextInterface);

public:
  // Entities carry annotation scales only.
  virtual bool supportsCollection(const OdDbObject* pObject, const OdString& collectionName) const;
  // The context of that name and collection is among the object's.
  virtual bool hasContext(const OdDbObject* pObject, const OdDbObjectContext& context) const;
  // eNoDatabase outside a database; the first context becomes the default.
  virtual OdResult addContext(OdDbObject* pObject, const OdDbObjectContext& context) const;
  virtual OdResult removeContext(OdDbObject* pObject, const OdDbObjectContext& context) const;
};

typedef OdSmartPtr<OdDbObjectContextInterface> OdDbObjectContextInterfacePtr;

class SDK_EXPORT OdDbObjectContextPE : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectContextPE);

public:
  // The data of the object's default context in the collection; null when
  // it has none.
  virtual OdDbObjectContextDataPtr getDefaultContextData(const OdDbObject* pObject,
                                                         const OdString& collectionName) const;
  // eKeyNotFound for a context the object does not carry.
  virtual OdResult setDefaultContext(OdDbObject* pObject, const OdDbObjectContext& context) const;
};

typedef OdSmartPtr<OdDbObjectContextPE> OdDbObjectContextPEPtr;
