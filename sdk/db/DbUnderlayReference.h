// The base of the underlays; only its concrete kinds (PDF, DGN, DWF) make objects.
#pragma once
#include "db/DbEntity.h"

class OdDbUnderlayReference : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbUnderlayReference);

protected:
  OdDbUnderlayReference() = default;
};

typedef OdSmartPtr<OdDbUnderlayReference> OdDbUnderlayReferencePtr;
