#include "db/tables/DbDimStyleTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbDimStyleTableRecord, OdDbSymbolTableRecord, L"DIMSTYLE")
