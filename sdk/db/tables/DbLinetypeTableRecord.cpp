#include "db/tables/DbLinetypeTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, L"LTYPE")
