// A 2D solid: a filled triangle or quadrilateral. Only the kind exists so far.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbSolid : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbSolid);
};

typedef OdSmartPtr<OdDbSolid> OdDbSolidPtr;
