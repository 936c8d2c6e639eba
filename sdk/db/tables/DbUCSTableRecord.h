// A named user coordinate system. Only the name so far.
#pragma once
#include "SdkExport.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbUCSTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbUCSTableRecord);
};

typedef OdSmartPtr<OdDbUCSTableRecord> OdDbUCSTableRecordPtr;
