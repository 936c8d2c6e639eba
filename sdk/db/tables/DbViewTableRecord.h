// A named view. Only the name so far.
#pragma once
#include "SdkExport.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbViewTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbViewTableRecord);
};

typedef OdSmartPtr<OdDbViewTableRecord> OdDbViewTableRecordPtr;
