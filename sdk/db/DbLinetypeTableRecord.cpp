#include "db/DbLinetypeTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, L"LTYPE")
