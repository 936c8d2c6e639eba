// A dictionary: objects it owns under names that are unique without regard
// to case. Dictionaries nest: an entry may be a dictionary.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/ids/DbIdIterator.h"
#include "db/core/DbObject.h"
#include "root/OdString.h"

namespace OdRx
{
// The order of a dictionary iterator.
enum DictIterType
{
  kDictSorted = 0,   // by name, without regard to case
  kDictCollated = 1  // in the order the entries were made
};
} // namespace OdRx

class SDK_EXPORT OdDbDictionaryIterator : public OdDbIdIterator
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDictionaryIterator);

public:
  // To the next entry; false when there is none.
  bool next();
  // Empty and null when done.
  OdString name() const;
  OdDbObjectId objectId() const;
  OdDbObjectPtr getObject(OdDb::OpenMode openMode = OdDb::kForRead);

protected:
  OdDbDictionaryIterator(const OdStringArray& names, const OdDbObjectIdArray& ids)
    : OdDbIdIterator(ids), m_names(names)
  {
  }

private:
  OdStringArray m_names;
};

typedef OdSmartPtr<OdDbDictionaryIterator> OdDbDictionaryIteratorPtr;

class SDK_EXPORT OdDbDictionary : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbDictionary);

public:
  // Erased entries count as missing.
  bool has(const OdString& name) const;
  bool has(const OdDbObjectId& id) const;
  // The null id and eKeyNotFound when no entry has the name.
  OdDbObjectId getAt(const OdString& name, OdResult* pStatus = nullptr) const;
  OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode openMode) const;
  // The entry's name; empty for an id that is no entry.
  OdString nameAt(const OdDbObjectId& id) const;
  // Makes the object an entry owned by this dictionary; an object outside a
  // database joins the dictionary's. A name in use keeps its place and gets
  // the new object, and the old one loses its owner. Throws eInvalidKey for
  // an empty name and eNoDatabase when neither is in a database.
  OdDbObjectId setAt(const OdString& name, OdDbObject* pObject);
  // The removed entry's object loses its owner; null for a name of no entry.
  OdDbObjectId remove(const OdString& name);
  OdUInt32 numEntries() const;
  OdDbDictionaryIteratorPtr newIterator(OdRx::DictIterType type = OdRx::kDictSorted) const;

private:
  struct Entry
  {
    OdString name;
    OdDbObjectId id;
  };
  // The live entry of the name, or null.
  const Entry* find(const OdString& name) const;
  Entry* findSlot(const OdString& name);

  friend class OdDbDxfLoader;
  std::vector<Entry> m_entries;
};

typedef OdSmartPtr<OdDbDictionary> OdDbDictionaryPtr;
