// An insertion of a block. Only the kind exists so far.
#pragma once
#include "db/DbEntity.h"

class OdDbBlockReference : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbBlockReference);
};

typedef OdSmartPtr<OdDbBlockReference> OdDbBlockReferencePtr;
