// A dimension style. Only the name so far.
#pragma once
#include "db/DbSymbolTableRecord.h"

class OdDbDimStyleTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbDimStyleTableRecord);
};

typedef OdSmartPtr<OdDbDimStyleTableRecord> OdDbDimStyleTableRecordPtr;
