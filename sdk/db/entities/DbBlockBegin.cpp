#include "db/entities/DbBlockBegin.h"

ODDB_DEFINE_MEMBERS(OdDbBlockBegin, OdDbEntity, L"BLOCK")
ODDB_DEFINE_MEMBERS(OdDbBlockEnd, OdDbEntity, L"ENDBLK")
