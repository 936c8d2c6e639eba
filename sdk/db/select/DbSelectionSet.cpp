/*
 * Keeps a database's chosen entities in a vector, in the order they came and each once, and builds
 * the operations on whole sets and id arrays on the single-entity append and remove. Bulk appends
 * run checkEntity over the ids before they add the first, so a refused id leaves the set
 * unchanged. Whole-set operations read through newIterator by way of forEachMember; the SDK's own
 * iterator walks a copy of the entries.
 */
#include "db/select/DbSelectionSet.h"

#include <vector>

#include "db/core/DbObject.h"
#include "db/entities/DbEntity.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbSelectionMethod, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdSelectionSetIterator, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdSelectionSet, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbSelectionSet, OdSelectionSet)

namespace
{
struct OdSelectionEntry
{
  OdDbObjectId id;
  OdDbSelectionMethodPtr pMethod;
};

class OdSelectionSetIteratorImpl : public OdSelectionSetIterator
{
public:
  explicit OdSelectionSetIteratorImpl(std::vector<OdSelectionEntry> entries) : m_entries(std::move(entries)) {}

  bool done() const override { return m_at >= m_entries.size(); }
  // Steps only while a member is left, so m_at never passes the size. The answer tells whether
  // there is a member to read now: with two entries, three calls give true, false, false.
  bool next() override
  {
    if (!done())
      ++m_at;
    return !done();
  }
  OdDbObjectId objectId() const override { return done() ? OdDbObjectId::kNull : m_entries[m_at].id; }
  OdDbSelectionMethodPtr method() const override { return done() ? OdDbSelectionMethodPtr() : m_entries[m_at].pMethod; }

private:
  // A copy: the set may change while the walk goes on.
  std::vector<OdSelectionEntry> m_entries;
  std::size_t m_at = 0;
};

// The SDK's own set: the entries in the order they came.
class OdDbSelectionSetImpl : public OdDbSelectionSet
{
public:
  explicit OdDbSelectionSetImpl(OdDbDatabase* pDb) : m_pDb(pDb) {}

  using OdDbSelectionSet::append;
  using OdDbSelectionSet::remove;

  OdDbDatabase* baseDatabase() const override { return m_pDb; }
  OdSelectionSetIteratorPtr newIterator() const override
  {
    // The iterator's constructor takes the vector by value, so the copy is made here, once for
    // each walk.
    return OdSelectionSetIteratorPtr(new OdRxObjectImpl<OdSelectionSetIteratorImpl>(m_entries), kOdRxObjAttach);
  }
  OdUInt32 numEntities() const override { return OdUInt32(m_entries.size()); }
  bool isMember(const OdDbObjectId& entityId) const override { return find(entityId) != m_entries.end(); }
  void append(const OdDbObjectId& entityId, OdDbSelectionMethod* pMethod) override
  {
    checkEntity(entityId);
    // Appending a member again also keeps the selection method it came with; the new one is
    // dropped.
    if (!isMember(entityId))
      m_entries.push_back({entityId, OdDbSelectionMethodPtr(pMethod)});
  }
  void remove(const OdDbObjectId& entityId) override
  {
    const auto at = find(entityId);
    if (at != m_entries.end())
      m_entries.erase(at);
  }

private:
  // A linear search, so isMember, append and remove each take time in proportion to the set's
  // size.
  std::vector<OdSelectionEntry>::const_iterator find(const OdDbObjectId& entityId) const
  {
    for (auto at = m_entries.begin(); at != m_entries.end(); ++at)
      if (at->id == entityId)
        return at;
    return m_entries.end();
  }

  // Not owned: the set never deletes it, and checkEntity compares it with each id's database.
  OdDbDatabase* m_pDb;
  std::vector<OdSelectionEntry> m_entries;
};

template <class Walk>
void forEachMember(const OdSelectionSet& set, Walk walk)
{
  for (OdSelectionSetIteratorPtr pIter = set.newIterator(); !pIter->done(); pIter->next())
    walk(pIter->objectId(), pIter->method());
}
} // namespace

// The order decides which reason is thrown. Opening the object comes last because its result is
// used without a null test, so null, erased and invalid ids must have been refused by then.
void OdSelectionSet::checkEntity(const OdDbObjectId& entityId) const
{
  if (entityId.isNull())
    throw OdError(eNullObjectId);
  if (entityId.database() != baseDatabase())
    throw OdError(eWrongDatabase);
  if (entityId.isErased())
    throw OdError(eWasErased);
  if (!entityId.isValid())
    throw OdError(eNullObjectId);
  if (!entityId.openObject()->isKindOf(OdDbEntity::desc()))
    throw OdError(eNotAnEntity);
}

void OdSelectionSet::append(const OdSelectionSet* pSSet)
{
  if (!pSSet)
    throw OdError(eNullObjectPointer);
  // Each id is a member already, so there is nothing to add.
  if (pSSet == this)
    return;
  // The first walk only checks; the second adds, once no id can be refused for the reasons
  // checkEntity knows.
  forEachMember(*pSSet, [this](const OdDbObjectId& id, const OdDbSelectionMethodPtr&) { checkEntity(id); });
  forEachMember(*pSSet, [this](const OdDbObjectId& id, const OdDbSelectionMethodPtr& pMethod) {
    append(id, pMethod.get());
  });
}

void OdSelectionSet::remove(const OdSelectionSet* pSSet)
{
  if (!pSSet)
    throw OdError(eNullObjectPointer);
  // The ids are gathered first, so the walk is over before the first removal. This also lets a set
  // be removed from itself, which empties it.
  OdDbObjectIdArray members;
  forEachMember(*pSSet, [&members](const OdDbObjectId& id, const OdDbSelectionMethodPtr&) { members.append(id); });
  for (const OdDbObjectId& id : members)
    remove(id);
}

OdDbSelectionSetPtr OdDbSelectionSet::createObject(OdDbDatabase* pDb)
{
  return OdDbSelectionSetPtr(new OdRxObjectImpl<OdDbSelectionSetImpl>(pDb), kOdRxObjAttach);
}

void OdDbSelectionSet::append(const OdDbObjectIdArray& entityIds, OdDbSelectionMethod* pMethod)
{
  // A repeated id passes this check and is then passed over by the single-entity append.
  for (const OdDbObjectId& id : entityIds)
    checkEntity(id);
  for (const OdDbObjectId& id : entityIds)
    append(id, pMethod);
}

void OdDbSelectionSet::remove(const OdDbObjectIdArray& entityIds)
{
  for (const OdDbObjectId& id : entityIds)
    remove(id);
}

OdDbObjectIdArray OdDbSelectionSet::objectIdArray() const
{
  OdDbObjectIdArray ids;
  forEachMember(*this, [&ids](const OdDbObjectId& id, const OdDbSelectionMethodPtr&) { ids.append(id); });
  return ids;
}
