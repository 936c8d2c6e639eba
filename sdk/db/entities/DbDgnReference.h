// A DGN underlay: the base's data under its own DXF name.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbUnderlayReference.h"

class SDK_EXPORT OdDbDgnReference : public OdDbUnderlayReference
{
  ODDB_DECLARE_MEMBERS(OdDbDgnReference);
};

typedef OdSmartPtr<OdDbDgnReference> OdDbDgnReferencePtr;
