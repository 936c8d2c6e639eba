// Helpers on symbol-table records.
#pragma once
#include "db/ids/DbObjectId.h"
#include "root/OdString.h"

namespace OdDbSymUtil
{
// The record's name; empty when the id opens no symbol-table record.
OdString getSymbolName(const OdDbObjectId& recordId);
} // namespace OdDbSymUtil
