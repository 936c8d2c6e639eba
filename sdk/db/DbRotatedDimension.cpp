#include "db/DbRotatedDimension.h"

ODDB_DEFINE_MEMBERS(OdDbRotatedDimension, OdDbDimension, L"DIMENSION")
