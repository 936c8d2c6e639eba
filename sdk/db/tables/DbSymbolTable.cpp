#include "db/tables/DbSymbolTable.h"

#include "db/core/DbDatabase.h"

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

OdDbObjectId OdDbSymbolTable::getAt(const OdString& recordName, bool getErasedRecord) const
{
  for (const OdDbObjectId& id : m_records)
  {
    const OdDbSymbolTableRecordPtr pRecord =
      OdDbSymbolTableRecord::cast(id.openObject(OdDb::kForRead, getErasedRecord));
    if (!pRecord.isNull() && pRecord->getName().iCompare(recordName) == 0)
      return id;
  }
  return OdDbObjectId::kNull;
}

OdDbSymbolTableRecordPtr OdDbSymbolTable::getAt(const OdString& recordName,
                                                OdDb::OpenMode openMode,
                                                bool getErasedRecord) const
{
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
  if (m_pRecordClass && !pRecord->isKindOf(m_pRecordClass))
    throw OdError(eWrongObjectType);
  if (pRecord->getName().isEmpty())
    throw OdError(eInvalidInput);
  if (has(pRecord->getName()))
    throw OdError(eDuplicateKey);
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
