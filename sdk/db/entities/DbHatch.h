// A hatch. Only the kind exists so far.
#pragma once
#include "db/entities/DbEntity.h"

class OdDbHatch : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbHatch);
};

typedef OdSmartPtr<OdDbHatch> OdDbHatchPtr;
