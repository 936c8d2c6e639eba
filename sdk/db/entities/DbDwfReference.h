// A DWF underlay: the base's data under its own DXF name.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbUnderlayReference.h"

class SDK_EXPORT OdDbDwfReference : public OdDbUnderlayReference
{
  ODDB_DECLARE_MEMBERS(OdDbDwfReference);
};

typedef OdSmartPtr<OdDbDwfReference> OdDbDwfReferencePtr;
