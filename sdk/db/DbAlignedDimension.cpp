/*
 * Ties aligned dimensions to their base class and the name DIMENSION.
 */
#include "db/DbAlignedDimension.h"

ODDB_DEFINE_MEMBERS(OdDbAlignedDimension, OdDbDimension, L"DIMENSION")
