#include "db/DbRegion.h"

ODDB_DEFINE_MEMBERS(OdDbRegion, OdDbEntity, L"REGION")
