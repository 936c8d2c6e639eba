#include "db/DbBlockReference.h"

ODDB_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, L"INSERT")
