// Helpers on symbol-table records.
#pragma once
#include "SdkExport.h"
#include "db/ids/DbObjectId.h"
#include "root/OdString.h"

namespace OdDbSymUtil
{
// The record's name; empty when the id opens no symbol-table record.
SDK_EXPORT OdString getSymbolName(const OdDbObjectId& recordId);
} // namespace OdDbSymUtil
