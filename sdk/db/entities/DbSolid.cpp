#include "db/entities/DbSolid.h"

ODDB_DEFINE_MEMBERS(OdDbSolid, OdDbEntity, L"SOLID")
