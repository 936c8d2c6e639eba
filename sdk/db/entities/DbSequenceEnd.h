// The record that ends the vertices of an old-style polyline or the
// attributes of a block reference. Only the kind exists so far: the DXF
// reader keeps SEQEND records with their polyline.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbSequenceEnd : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbSequenceEnd);
};

typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;
