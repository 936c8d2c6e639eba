/*
 * Finds the active viewport through the table's ordinary look-up by name.
 */
#include "db/tables/DbViewportTable.h"

ODDB_DEFINE_MEMBERS(OdDbViewportTable, OdDbSymbolTable, L"TABLE")

OdDbObjectId OdDbViewportTable::getActiveViewportId() const
{
  return getAt(L"*Active");
}
