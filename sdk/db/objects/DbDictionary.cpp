/*
 * Keeps entries in a vector in the order they were made and searches it from the front, comparing
 * names without regard to case. Erasing an object does not remove its entry: lookups and counts
 * pass over it, while setAt can reuse its place. Iterators work on copied names and ids, so they
 * do not see later changes to the dictionary.
 */
#include "db/objects/DbDictionary.h"

#include <algorithm>

#include "db/core/DbDatabase.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbDictionaryIterator, OdDbIdIterator)
ODDB_DEFINE_MEMBERS(OdDbDictionary, OdDbObject, L"DICTIONARY")

bool OdDbDictionaryIterator::next()
{
  // A new iterator already stands on its first entry, so read that one before calling next().
  step();
  return !done();
}

OdString OdDbDictionaryIterator::name() const
{
  return done() ? OdString() : m_names[position()];
}

OdDbObjectId OdDbDictionaryIterator::objectId() const
{
  return currentId();
}

OdDbObjectPtr OdDbDictionaryIterator::getObject(OdDb::OpenMode openMode)
{
  return objectId().openObject(openMode);
}

const OdDbDictionary::Entry* OdDbDictionary::find(const OdString& name) const
{
  for (const Entry& entry : m_entries)
    if (!entry.id.isErased() && entry.name.iCompare(name) == 0)
      return &entry;
  return nullptr;
}

// Unlike find, this also matches entries whose object is erased, so setAt refills such a slot and
// does not add a second entry with the same name.
OdDbDictionary::Entry* OdDbDictionary::findSlot(const OdString& name)
{
  for (Entry& entry : m_entries)
    if (entry.name.iCompare(name) == 0)
      return &entry;
  return nullptr;
}

bool OdDbDictionary::has(const OdString& name) const
{
  return find(name) != nullptr;
}

bool OdDbDictionary::has(const OdDbObjectId& id) const
{
  // setAt refuses empty names, so an empty answer is taken to mean no entry.
  return !nameAt(id).isEmpty();
}

OdDbObjectId OdDbDictionary::getAt(const OdString& name, OdResult* pStatus) const
{
  const Entry* pEntry = find(name);
  if (pStatus)
    *pStatus = pEntry ? eOk : eKeyNotFound;
  return pEntry ? pEntry->id : OdDbObjectId::kNull;
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& name, OdDb::OpenMode openMode) const
{
  return getAt(name).openObject(openMode);
}

OdString OdDbDictionary::nameAt(const OdDbObjectId& id) const
{
  const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
    return entry.id == id && !id.isErased();
  });
  return it == m_entries.end() ? OdString() : it->name;
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, OdDbObject* pObject)
{
  if (name.isEmpty())
    throw OdError(eInvalidKey);
  // The object must be in a database before its id is read below, as the entry stores that id.
  if (!pObject->isDBRO())
  {
    if (!isDBRO())
      throw OdError(eNoDatabase);
    database()->addOdDbObject(pObject);
  }
  pObject->setOwnerId(objectId());
  const OdDbObjectId id = pObject->objectId();
  if (Entry* pEntry = findSlot(name))
  {
    // Opened even if erased, so that an erased object also loses its owner. The id test matters
    // when the same object is set again under its name: without it, the owner assigned just above
    // would be cleared.
    OdDbObjectPtr pOld = pEntry->id.openObject(OdDb::kForWrite, true);
    if (!pOld.isNull() && pOld->objectId() != id)
      pOld->setOwnerId(OdDbObjectId::kNull);
    pEntry->id = id;
  }
  else
    m_entries.push_back({name, id});
  return id;
}

OdDbObjectId OdDbDictionary::remove(const OdString& name)
{
  const Entry* pEntry = find(name);
  if (!pEntry)
    return OdDbObjectId::kNull;
  // Copied first, because pEntry no longer points at this entry after the erase.
  const OdDbObjectId id = pEntry->id;
  m_entries.erase(m_entries.begin() + (pEntry - m_entries.data()));
  id.safeOpenObject(OdDb::kForWrite)->setOwnerId(OdDbObjectId::kNull);
  return id;
}

OdUInt32 OdDbDictionary::numEntries() const
{
  return static_cast<OdUInt32>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [](const Entry& entry) { return !entry.id.isErased(); }));
}

OdDbDictionaryIteratorPtr OdDbDictionary::newIterator(OdRx::DictIterType type) const
{
  // Sorting a copy leaves the dictionary's own order intact: entries made as b, A, c are listed as
  // A, b, c when sorted and as b, A, c when collated.
  std::vector<Entry> entries = m_entries;
  if (type == OdRx::kDictSorted)
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return a.name.iCompare(b.name) < 0;
    });
  OdStringArray names;
  OdDbObjectIdArray ids;
  // Both arrays are filled together, erased entries included, because the iterator uses one
  // position for names and ids and skips erased ones itself.
  for (const Entry& entry : entries)
  {
    names.append(entry.name);
    ids.append(entry.id);
  }
  return odDbNewIdIterator<OdDbDictionaryIterator>(true, true, names, ids);
}
