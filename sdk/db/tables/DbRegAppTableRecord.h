// An application registered for extended data. Only the name so far.
#pragma once
#include "db/tables/DbSymbolTableRecord.h"

class OdDbRegAppTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbRegAppTableRecord);
};

typedef OdSmartPtr<OdDbRegAppTableRecord> OdDbRegAppTableRecordPtr;
