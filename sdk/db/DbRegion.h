// A planar region. Only the kind exists so far.
#pragma once
#include "db/DbEntity.h"

class OdDbRegion : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbRegion);
};

typedef OdSmartPtr<OdDbRegion> OdDbRegionPtr;
