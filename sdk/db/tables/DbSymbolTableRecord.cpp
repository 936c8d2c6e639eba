/*
 * Holds a record's name and tells the owning symbol table about each change, so that its look-up
 * by name stays right. Setter and assignment both go through rename, which does nothing for an
 * equal name.
 */
#include "db/tables/DbSymbolTableRecord.h"

#include <utility>

#include "db/ids/DbStub.h"
#include "db/tables/DbSymbolTable.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbSymbolTableRecord, OdDbObject)

OdString OdDbSymbolTableRecord::getName() const
{
  return m_name;
}

void OdDbSymbolTableRecord::setName(const OdString& name)
{
  rename(name);
  notifyModified();
}

OdDbSymbolTableRecord& OdDbSymbolTableRecord::operator=(const OdDbSymbolTableRecord& other)
{
  OdDbObject::operator=(other);
  rename(other.m_name);
  return *this;
}

void OdDbSymbolTableRecord::rename(const OdString& name)
{
  if (m_name == name)
    return;
  const OdString old = std::exchange(m_name, name);
  // The table that owns the record finds it by name.
  const OdDbStub* pOwner = static_cast<OdDbStub*>(ownerId());
  // A record without an owner or an id of its own is in no table's index, so only its name
  // changes.
  OdDbObject* pTable = pOwner && !objectId().isNull() ? pOwner->object() : nullptr;
  if (pTable && pTable->isKindOf(OdDbSymbolTable::desc()))
    static_cast<OdDbSymbolTable*>(pTable)->recordRenamed(objectId(), old, m_name);
}
