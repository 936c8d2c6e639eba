// A DGN underlay. Only the kind exists so far.
#pragma once
#include "db/DbUnderlayReference.h"

class OdDbDgnReference : public OdDbUnderlayReference
{
  ODDB_DECLARE_MEMBERS(OdDbDgnReference);
};

typedef OdSmartPtr<OdDbDgnReference> OdDbDgnReferencePtr;
