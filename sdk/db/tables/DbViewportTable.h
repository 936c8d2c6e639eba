// The table of the model layout's tiled viewports. The records named
// "*Active" are those shown; the first of them is the one the user works in.
#pragma once
#include "SdkExport.h"
#include "db/tables/DbSymbolTable.h"

class SDK_EXPORT OdDbViewportTable : public OdDbSymbolTable
{
  ODDB_DECLARE_MEMBERS(OdDbViewportTable);

public:
  // Null when no record is named "*Active".
  OdDbObjectId getActiveViewportId() const;
};

typedef OdSmartPtr<OdDbViewportTable> OdDbViewportTablePtr;
