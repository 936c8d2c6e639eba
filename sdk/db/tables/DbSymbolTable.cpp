/*
 * Holds a table's records as a list of ids in the order they were added and finds them by name,
 * whatever the case. Look-ups go through a NameIndex that maps each lower-cased name to positions
 * in that list. The index takes in new records at the next look-up, and recordRenamed must tell it
 * of later changes of name. The method add refuses an unsuitable record before the database takes
 * it.
 */
#include "db/tables/DbSymbolTable.h"

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "db/core/DbDatabase.h"
#include "db/ids/DbStub.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbSymbolTableIterator, OdDbIdIterator)
ODDB_DEFINE_MEMBERS(OdDbSymbolTable, OdDbObject, L"TABLE")

OdDbObjectId OdDbSymbolTableIterator::getRecordId() const
{
  return currentId();
}

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(OdDb::OpenMode openMode,
                                                            bool openErasedRecord) const
{
  return OdDbSymbolTableRecord::cast(getRecordId().openObject(openMode, openErasedRecord));
}

// Relies on the records keeping their places in the list: it stores positions and does not read
// the entries below m_indexed again.
class OdDbSymbolTable::NameIndex
{
public:
  // The first record of the name among those open in the mode, in the
  // order they were added.
  OdDbObjectId find(const OdDbObjectIdArray& records, const OdString& name, bool getErased)
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    takeIn(records);
    const auto bucket = m_positions.find(keyOf(name));
    if (bucket == m_positions.end())
      return OdDbObjectId::kNull;
    // The set holds positions in rising order, so the first that opens is the record added
    // earliest. Those that do not open in this mode stay indexed and are passed over.
    for (const std::size_t at : bucket->second)
      if (!records[unsigned(at)].openObject(OdDb::kForRead, getErased).isNull())
        return records[unsigned(at)];
    return OdDbObjectId::kNull;
  }

  void rename(const OdDbObjectId& recordId, const OdString& from, const OdString& to)
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto position = m_positionOf.find(recordId);
    // Not indexed yet, so there is nothing to move: takeIn reads the name the record has at the
    // next look-up.
    if (position == m_positionOf.end())
      return;
    const auto old = m_positions.find(keyOf(from));
    // An emptied bucket is dropped, so old names do not pile up. Renaming position 3 from Walls to
    // WALLS drops the bucket "walls" here, and the insertion below makes it again with 3 in it.
    if (old != m_positions.end() && old->second.erase(position->second) && old->second.empty())
      m_positions.erase(old);
    m_positions[keyOf(to)].insert(position->second);
  }

private:
  // Lowers a temporary copy, so the caller's name keeps its case. Both filling and searching must
  // use this key, or names would not meet.
  static std::wstring keyOf(const OdString& name) { return OdString(name).makeLower().c_str(); }

  // Indexes the records added since the last look-up.
  void takeIn(const OdDbObjectIdArray& records)
  {
    // Goes on where the last look-up stopped: with five records listed and m_indexed at 3, only
    // positions 3 and 4 are read.
    for (; m_indexed < records.size(); ++m_indexed)
    {
      const OdDbObjectId& id = records[unsigned(m_indexed)];
      const OdDbSymbolTableRecord* pRecord =
        static_cast<const OdDbSymbolTableRecord*>(static_cast<OdDbStub*>(id)->object());
      if (!pRecord)
        continue;
      m_positions[keyOf(pRecord->getName())].insert(m_indexed);
      m_positionOf.emplace(id, m_indexed);
    }
  }

  // Look-ups are const for the table yet fill the index, so two at once need the lock. It guards
  // the index, not the table's list of records.
  std::mutex m_mutex;
  std::size_t m_indexed = 0;
  std::unordered_map<std::wstring, std::set<std::size_t>> m_positions;
  std::unordered_map<const OdDbStub*, std::size_t> m_positionOf;
};

OdDbSymbolTable::NameIndexSlot::NameIndexSlot() : pIndex(new NameIndex) {}
// A copied table starts with an empty index, which its first look-up fills from its own records.
OdDbSymbolTable::NameIndexSlot::NameIndexSlot(const NameIndexSlot&) : pIndex(new NameIndex) {}
OdDbSymbolTable::NameIndexSlot::~NameIndexSlot() = default;

OdDbSymbolTable::NameIndexSlot& OdDbSymbolTable::NameIndexSlot::operator=(const NameIndexSlot&)
{
  pIndex.reset(new NameIndex);
  return *this;
}

OdDbObjectId OdDbSymbolTable::getAt(const OdString& recordName, bool getErasedRecord) const
{
  return m_index.pIndex->find(m_records, recordName, getErasedRecord);
}

void OdDbSymbolTable::recordRenamed(const OdDbObjectId& recordId, const OdString& from, const OdString& to)
{
  m_index.pIndex->rename(recordId, from, to);
}

OdDbSymbolTableRecordPtr OdDbSymbolTable::getAt(const OdString& recordName,
                                                OdDb::OpenMode openMode,
                                                bool getErasedRecord) const
{
  // The flag is needed twice: once to find an erased record, once to open it.
  return OdDbSymbolTableRecord::cast(
    getAt(recordName, getErasedRecord).openObject(openMode, getErasedRecord));
}

bool OdDbSymbolTable::has(const OdString& recordName) const
{
  return !getAt(recordName).isNull();
}

bool OdDbSymbolTable::has(const OdDbObjectId& recordId) const
{
  return !recordId.isErased() && m_records.contains(recordId);
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* pRecord)
{
  if (!isDBRO())
    throw OdError(eNoDatabase);
  // A table with no record class set takes any symbol-table record.
  if (m_pRecordClass && !pRecord->isKindOf(m_pRecordClass))
    throw OdError(eWrongObjectType);
  if (pRecord->getName().isEmpty())
    throw OdError(eInvalidInput);
  if (has(pRecord->getName()))
    throw OdError(eDuplicateKey);
  // The refusals above come first, so a record turned away there stays out of the database. The id
  // is listed only once the database has taken the record.
  const OdDbObjectId id = database()->addOdDbObject(pRecord, objectId());
  m_records.append(id);
  return id;
}

OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning, bool skipDeleted) const
{
  return odDbNewIdIterator<OdDbSymbolTableIterator>(atBeginning, skipDeleted, m_records);
}

const OdRxClass* OdDbSymbolTable::recordClass() const
{
  return m_pRecordClass;
}
