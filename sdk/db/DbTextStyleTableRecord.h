// A text style. Only the name so far.
#pragma once
#include "db/DbSymbolTableRecord.h"

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbTextStyleTableRecord);
};

typedef OdSmartPtr<OdDbTextStyleTableRecord> OdDbTextStyleTableRecordPtr;
