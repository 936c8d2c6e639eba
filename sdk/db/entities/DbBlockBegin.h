// The records that open and close a block's entities. Only the kinds exist
// so far: the DXF reader keeps BLOCK and ENDBLK records with the block.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbBlockBegin : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbBlockBegin);
};

typedef OdSmartPtr<OdDbBlockBegin> OdDbBlockBeginPtr;

class SDK_EXPORT OdDbBlockEnd : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbBlockEnd);
};

typedef OdSmartPtr<OdDbBlockEnd> OdDbBlockEndPtr;
