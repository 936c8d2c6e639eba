// A multiline. Only the kind exists so far.
#pragma once
#include "db/entities/DbEntity.h"

class OdDbMline : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbMline);
};

typedef OdSmartPtr<OdDbMline> OdDbMlinePtr;
