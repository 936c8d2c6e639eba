// A linetype. Only the name so far.
#pragma once
#include "db/DbSymbolTableRecord.h"

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbLinetypeTableRecord);
};

typedef OdSmartPtr<OdDbLinetypeTableRecord> OdDbLinetypeTableRecordPtr;
