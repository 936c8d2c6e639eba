// A multileader. Only the kind exists so far.
#pragma once
#include "db/DbEntity.h"

class OdDbMLeader : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbMLeader);
};

typedef OdSmartPtr<OdDbMLeader> OdDbMLeaderPtr;
