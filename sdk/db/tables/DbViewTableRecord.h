// A named view. Only the name so far.
#pragma once
#include "db/tables/DbSymbolTableRecord.h"

class OdDbViewTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbViewTableRecord);
};

typedef OdSmartPtr<OdDbViewTableRecord> OdDbViewTableRecordPtr;
