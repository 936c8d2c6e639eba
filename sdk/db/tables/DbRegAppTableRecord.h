// An application registered for extended data. Only the name so far.
#pragma once
#include "SdkExport.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbRegAppTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbRegAppTableRecord);
};

typedef OdSmartPtr<OdDbRegAppTableRecord> OdDbRegAppTableRecordPtr;
