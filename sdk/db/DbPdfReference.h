// A PDF underlay. Only the kind exists so far.
#pragma once
#include "db/DbUnderlayReference.h"

class OdDbPdfReference : public OdDbUnderlayReference
{
  ODDB_DECLARE_MEMBERS(OdDbPdfReference);
};

typedef OdSmartPtr<OdDbPdfReference> OdDbPdfReferencePtr;
