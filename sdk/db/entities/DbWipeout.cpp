#include "db/entities/DbWipeout.h"

ODDB_DEFINE_MEMBERS(OdDbWipeout, OdDbEntity, L"WIPEOUT")
