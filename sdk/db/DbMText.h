// Multiline text. Only the kind exists so far.
#pragma once
#include "db/DbEntity.h"

class OdDbMText : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbMText);
};

typedef OdSmartPtr<OdDbMText> OdDbMTextPtr;
