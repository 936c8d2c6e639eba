/*
 * Finds a symbol table record's name by its id; an id that opens to nothing, or to another kind of
 * object, gives an empty string.
 */
#include "db/DbSymUtil.h"

#include "db/DbSymbolTableRecord.h"

OdString OdDbSymUtil::getSymbolName(const OdDbObjectId& recordId)
{
  const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(recordId.openObject());
  return pRecord.isNull() ? OdString() : pRecord->getName();
}
