/*
 * Opens a record by id and reads its name, with an empty string for anything else.
 */
#include "db/tables/DbSymUtil.h"

#include "db/tables/DbSymbolTableRecord.h"

OdString OdDbSymUtil::getSymbolName(const OdDbObjectId& recordId)
{
  const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(recordId.openObject());
  return pRecord.isNull() ? OdString() : pRecord->getName();
}
