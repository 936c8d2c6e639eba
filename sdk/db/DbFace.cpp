#include "db/DbFace.h"

ODDB_DEFINE_MEMBERS(OdDbFace, OdDbEntity, L"3DFACE")
