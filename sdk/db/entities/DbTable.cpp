#include "db/entities/DbTable.h"

ODDB_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, L"ACAD_TABLE")
