#include "db/entities/DbHatch.h"

ODDB_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, L"HATCH")
