// Selection sets: the entities of one database that a pick, a window or a
// command chose, in the order they were added. OdSelectionSet declares what a
// set keeps; its operations on whole sets and id arrays are built on the
// single-entity ones, so a set an application derives gets them too.
#pragma once
#include "SdkExport.h"
#include "db/ids/DbObjectId.h"
#include "root/RxObject.h"
#include "root/SmartPtr.h"

class OdDbDatabase;
class OdSelectionSet;

// How an entity came into a set (a pick, a window…); a set keeps what the
// caller gives and reads nothing of it.
class SDK_EXPORT OdDbSelectionMethod : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbSelectionMethod);
};

typedef OdSmartPtr<OdDbSelectionMethod> OdDbSelectionMethodPtr;

// Walks a set's entities in their order.
class SDK_EXPORT OdSelectionSetIterator : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdSelectionSetIterator);

public:
  virtual bool done() const = 0;
  virtual bool next() = 0;
  virtual OdDbObjectId objectId() const = 0;
  // Null when the entity was added without one.
  virtual OdDbSelectionMethodPtr method() const = 0;
};

typedef OdSmartPtr<OdSelectionSetIterator> OdSelectionSetIteratorPtr;

class SDK_EXPORT OdSelectionSet : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdSelectionSet);

public:
  virtual OdDbDatabase* baseDatabase() const = 0;
  virtual OdSelectionSetIteratorPtr newIterator() const = 0;
  virtual OdUInt32 numEntities() const = 0;
  virtual bool isMember(const OdDbObjectId& entityId) const = 0;
  // A member stays where it is; the id is one the set may take.
  virtual void append(const OdDbObjectId& entityId, OdDbSelectionMethod* pMethod = nullptr) = 0;
  // An id that is no member changes nothing.
  virtual void remove(const OdDbObjectId& entityId) = 0;

  // Every entity of the other set, in its order, after checking them
  // all; an id the set refuses throws and leaves the set as it was.
  virtual void append(const OdSelectionSet* pSSet);
  // Every member of the other set that is one of this set.
  virtual void remove(const OdSelectionSet* pSSet);

protected:
  // Throws the reason the set refuses the entity: eNullObjectId, eWrongDatabase
  // for an entity of another database, eWasErased, eNotAnEntity for an
  // object that is no entity.
  void checkEntity(const OdDbObjectId& entityId) const;
};

typedef OdSmartPtr<OdSelectionSet> OdSelectionSetPtr;

class SDK_EXPORT OdDbSelectionSet : public OdSelectionSet
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbSelectionSet);

public:
  // An empty set of the database's entities, kept in the order they are added.
  static OdSmartPtr<OdDbSelectionSet> createObject(OdDbDatabase* pDb);

  using OdSelectionSet::append;
  using OdSelectionSet::remove;
  // The ids in their order, each once, after checking them all.
  virtual void append(const OdDbObjectIdArray& entityIds, OdDbSelectionMethod* pMethod = nullptr);
  virtual void remove(const OdDbObjectIdArray& entityIds);
  // The members in their order.
  OdDbObjectIdArray objectIdArray() const;
};

typedef OdSmartPtr<OdDbSelectionSet> OdDbSelectionSetPtr;
