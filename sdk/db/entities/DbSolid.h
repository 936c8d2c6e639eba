// A 2D solid: a filled triangle or quadrilateral. Only the kind exists so far.
#pragma once
#include "db/entities/DbEntity.h"

class OdDbSolid : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbSolid);
};

typedef OdSmartPtr<OdDbSolid> OdDbSolidPtr;
