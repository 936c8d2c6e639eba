// One of the nine symbol tables: records in the order they were added, found
// by name without regard to case.
#pragma once
#include <memory>

#include "SdkExport.h"
#include "db/ids/DbIdIterator.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbSymbolTableIterator : public OdDbIdIterator
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbSymbolTableIterator);

public:
  // Null when done.
  OdDbObjectId getRecordId() const;
  OdDbSymbolTableRecordPtr getRecord(OdDb::OpenMode openMode = OdDb::kForRead,
                                     bool openErasedRecord = false) const;

protected:
  explicit OdDbSymbolTableIterator(const OdDbObjectIdArray& ids) : OdDbIdIterator(ids) {}
};

typedef OdSmartPtr<OdDbSymbolTableIterator> OdDbSymbolTableIteratorPtr;

class SDK_EXPORT OdDbSymbolTable : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbSymbolTable);

public:
  // The null id, or null, when no record has the name.
  OdDbObjectId getAt(const OdString& recordName, bool getErasedRecord = false) const;
  OdDbSymbolTableRecordPtr getAt(const OdString& recordName, OdDb::OpenMode openMode,
                                 bool getErasedRecord = false) const;
  // Erased records do not count.
  bool has(const OdString& recordName) const;
  bool has(const OdDbObjectId& recordId) const;
  // Makes the record resident, owned by the table. Throws eNoDatabase for a
  // table outside a database, eWrongObjectType for a record of another
  // table's kind, eInvalidInput for an empty name and eDuplicateKey
  // for a name in use.
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord);
  OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true, bool skipDeleted = true) const;
  // The kind of record the table holds; null for a table that takes any.
  const OdRxClass* recordClass() const;

private:
  friend class OdDbDxfLoader;
  friend class OdDbSymbolTableRecord;
  // Keeps the index up when a record it holds changes its name.
  void recordRenamed(const OdDbObjectId& recordId, const OdString& from, const OdString& to);

  OdDbObjectIdArray m_records;
  const OdRxClass* m_pRecordClass = nullptr;

  // The records by name: made on the first look-up, taking in the
  // records appended since at each, and told of renames. A copy of the
  // table makes its own.
  class NameIndex;
  struct NameIndexSlot
  {
    NameIndexSlot();
    NameIndexSlot(const NameIndexSlot&);
    NameIndexSlot& operator=(const NameIndexSlot&);
    ~NameIndexSlot();
    std::unique_ptr<NameIndex> pIndex;
  };
  mutable NameIndexSlot m_index;

  // The database makes its nine tables each for one kind of record.
  friend class OdDbDatabase;
};

typedef OdSmartPtr<OdDbSymbolTable> OdDbSymbolTablePtr;
