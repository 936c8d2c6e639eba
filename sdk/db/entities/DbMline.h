// A multiline. Only the kind exists so far.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbMline : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbMline);
};

typedef OdSmartPtr<OdDbMline> OdDbMlinePtr;
