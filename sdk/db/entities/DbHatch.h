// A hatch. Only the kind exists so far.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbHatch : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbHatch);
};

typedef OdSmartPtr<OdDbHatch> OdDbHatchPtr;
