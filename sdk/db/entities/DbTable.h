// A table, a block reference of its own kind (D-19). Only the kind so far.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbBlockReference.h"

class SDK_EXPORT OdDbTable : public OdDbBlockReference
{
  ODDB_DECLARE_MEMBERS(OdDbTable);
};

typedef OdSmartPtr<OdDbTable> OdDbTablePtr;
