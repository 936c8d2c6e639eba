#include "db/entities/DbMline.h"

ODDB_DEFINE_MEMBERS(OdDbMline, OdDbEntity, L"MLINE")
