#include "db/entities/DbEntityIntersectionExtPE.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbEntityIntersectionExtPE, OdRxObject)
