// A PDF underlay: the base's data under its own DXF name.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbUnderlayReference.h"

class SDK_EXPORT OdDbPdfReference : public OdDbUnderlayReference
{
  ODDB_DECLARE_MEMBERS(OdDbPdfReference);
};

typedef OdSmartPtr<OdDbPdfReference> OdDbPdfReferencePtr;
