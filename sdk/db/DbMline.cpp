#include "db/DbMline.h"

ODDB_DEFINE_MEMBERS(OdDbMline, OdDbEntity, L"MLINE")
