// The base of every object a database can hold, and the macros that give the
// database's classes their run-time class.
#pragma once
#include <atomic>
#include <memory>

#include "SdkExport.h"
#include "db/core/DbClasses.h"
#include "db/ids/DbObjectId.h"
#include "gi/GiDrawable.h"
#include "db/filer/ResBuf.h"
#include "root/OdError.h"
#include "root/OdResult.h"
#include "root/RxObject.h"

// Members of a database class that objects can be made of. The descriptor is
// made on first use, so objects can be created before any database exists;
// the definition also records the class, and the first database registers
// every recorded class (DbClasses.h) so that a reader finds them by DXF
// name. copyFrom copies every property: the defined member assigns the whole
// object, and the identity part (id, owner, reactors, open state) does not
// take part in assignment.
#define ODDB_DECLARE_MEMBERS(ClassName)                                             \
  OD_RX_DECLARE_BUILTIN_MEMBERS(ClassName);                                        \
  static OdSmartPtr<ClassName> createObject();                                     \
  void copyFrom(const OdRxObject* pSource) override

#define ODDB_DEFINE_MEMBERS(ClassName, ParentClass, DxfName)                        \
  OdRxClass* ClassName::desc()                                                     \
  {                                                                                \
    static OdRxClass* const s_pDesc = newOdRxClass(                                \
      L"" #ClassName, ParentClass::desc(), &odDbPseudoConstructor<ClassName>, 0, 0, 0, \
      OdString(DxfName));                                                          \
    return s_pDesc;                                                                \
  }                                                                                \
  OdRxClass* ClassName::isA() const { return ClassName::desc(); }                  \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObject)                 \
  {                                                                                \
    return odrxCast<ClassName>(pObject);                                           \
  }                                                                                \
  OdSmartPtr<ClassName> ClassName::createObject()                                  \
  {                                                                                \
    return OdSmartPtr<ClassName>(new ClassName, kOdRxObjAttach);                   \
  }                                                                                \
  void ClassName::copyFrom(const OdRxObject* pSource)                              \
  {                                                                                \
    *this = odDbCopySource<ClassName>(pSource);                                    \
  }                                                                                \
  static const OdDbClassRegistrar s_##ClassName##Registrar(&ClassName::desc);

// An abstract database class: no objects of its own, no DXF name.
#define ODDB_DECLARE_ABSTRACT_MEMBERS(ClassName) OD_RX_DECLARE_BUILTIN_MEMBERS(ClassName)
#define ODDB_DEFINE_ABSTRACT_MEMBERS(ClassName, ParentClass)                        \
  OD_RX_DEFINE_BUILTIN_MEMBERS(ClassName, ParentClass)

template <class T>
OdRxObjectPtr odDbPseudoConstructor()
{
  return T::createObject();
}

// The source of a copy as a T; anything else is not that kind of class.
template <class T>
const T& odDbCopySource(const OdRxObject* pSource)
{
  if (!pSource || !pSource->isKindOf(T::desc()))
    throw OdError_NotThatKindOfClass(pSource ? pSource->isA() : nullptr, T::desc());
  return static_cast<const T&>(*pSource);
}

// An object alone or in a database. In a database its stub holds one
// reference, and every open adds one; an object is open while references
// beyond the database's own are held. Objects outside a database are
// always read- and write-enabled.
class SDK_EXPORT OdDbObject : public OdGiDrawable
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbObject);

public:
  ~OdDbObject() override;

  void addRef() final;
  void release() final;
  long numRefs() const final;

  // A resident object is persistent, known by its id's stub.
  bool isPersistent() const override;
  OdDbStub* id() const override;

  // Null for an object outside a database.
  OdDbObjectId objectId() const;
  OdDbObjectId ownerId() const;
  virtual void setOwnerId(OdDbObjectId ownerId);
  OdDbDatabase* database() const;
  OdDbHandle getDbHandle() const;
  // Resident in a database.
  bool isDBRO() const;

  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  // For an open object, for every holder: upgradeOpen enables writing,
  // downgradeOpen takes it back until the next write open. Objects outside a
  // database stay read- and write-enabled. A resident object that is not
  // open throws eNotApplicable.
  void upgradeOpen();
  void downgradeOpen();

  bool isErased() const;
  // Sets or clears the erased mark; the object stays in its database.
  OdResult erase(bool erasing = true);

  // Objects notified of this one's changes, by id; an id is kept once.
  void addPersistentReactor(const OdDbObjectId& reactorId);
  void removePersistentReactor(const OdDbObjectId& reactorId);
  OdDbObjectIdArray getPersistentReactors() const;

  // Extended data: a chain of applications, each a 1001 record with the
  // application's name and the records after it up to the next 1001.
  // xData answers a copy of one application's part (names match without
  // regard to case), of all for an empty name, and null when there is none.
  OdResBufPtr xData(const OdString& regappName = OdString()) const;
  // Each application of the chain replaces that application's part, keeping
  // its place; a 1001 alone removes it. A resident object's database gets a
  // registered-application record for a name it lacks. Throws eInvalidInput
  // for a chain that does not start with a 1001 record.
  void setXData(const OdResBuf* pXData);

  // The dictionary the object owns for data of other applications; null
  // when it has none.
  OdDbObjectId extensionDictionary() const;
  // Makes an empty one when there is none; eNoDatabase outside a database.
  OdResult createExtensionDictionary();
  // Erases an empty one: eOk, or eOk when there is none; eContainerNotEmpty
  // while it has entries.
  OdResult releaseExtensionDictionary();
  // The dictionary of the object's fields, the entry "ACAD_FIELD" of its
  // extension dictionary; null when there is none (DbField.cpp).
  OdDbObjectId getFieldDictionary() const;

protected:
  OdDbObject() = default;
  // Tells the database's reactors that a property was set; nothing for an
  // object outside a database.
  void notifyModified() const;

private:
  // What few objects have, apart so that an object without it costs one
  // pointer.
  struct Extras
  {
    OdDbObjectIdArray reactors;
    OdDbObjectId extensionDictionary;
    // Shared by copies: a change makes a new chain.
    OdResBufPtr pXData;
  };

  // What makes an object this object rather than a copy of it: assignment
  // leaves it alone, so classes copy their properties with operator=. Of
  // the extras only the extended data is a property, which copies take.
  struct Identity
  {
    Identity() = default;
    Identity(const Identity& other) { takeXData(other); }
    Identity& operator=(const Identity& other)
    {
      takeXData(other);
      return *this;
    }
    void takeXData(const Identity& other);

    // The reference count in the low 48 bits, the open mode (OpenRank) above.
    std::atomic<OdUInt64> state{1};
    OdDbStub* pStub = nullptr;
    OdDbObjectId ownerId;
    std::unique_ptr<Extras> pExtras;
    std::atomic<bool> erased{false};
    // The SDK edition's cache slot (CWyDbExtension); a copy has none.
    std::atomic<void*> cachePointer{nullptr};
  };

  // Made on first use.
  Extras& extras();

  // Called by the database when the object enters or leaves it, and by
  // OdDbObjectId::openObject for every open.
  void attachTo(OdDbStub* pStub);
  void detachFromDatabase();
  void recordOpen(OdDb::OpenMode openMode);
  void setOpenRank(OdUInt64 rank);

  Identity m_identity;
  // Frees a cache slot whose object goes; the SDK edition sets it.
  static std::atomic<void (*)(void* pCache)> s_cacheDeleter;

  friend class CWyDbExtension;
  friend class OdDbDatabase;
  friend class OdDbObjectId;
  // Sets what a file gave without the checks of the public setters.
  friend class OdDbDxfLoader;
};
