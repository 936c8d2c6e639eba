// A single line of text. Only the kind exists so far.
#pragma once
#include "db/DbEntity.h"

class OdDbText : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbText);
};

typedef OdSmartPtr<OdDbText> OdDbTextPtr;
