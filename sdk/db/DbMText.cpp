#include "db/DbMText.h"

ODDB_DEFINE_MEMBERS(OdDbMText, OdDbEntity, L"MTEXT")
