#include "db/tables/DbSymbolTableRecord.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbSymbolTableRecord, OdDbObject)

OdString OdDbSymbolTableRecord::getName() const
{
  return m_name;
}

void OdDbSymbolTableRecord::setName(const OdString& name)
{
  m_name = name;
}
