// A wipeout, the masking image of a polygon. Only the kind exists so far.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbWipeout : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbWipeout);
};

typedef OdSmartPtr<OdDbWipeout> OdDbWipeoutPtr;
