// A named user coordinate system. Only the name so far.
#pragma once
#include "db/tables/DbSymbolTableRecord.h"

class OdDbUCSTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbUCSTableRecord);
};

typedef OdSmartPtr<OdDbUCSTableRecord> OdDbUCSTableRecordPtr;
