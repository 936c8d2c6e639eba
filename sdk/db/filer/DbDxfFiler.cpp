#include "db/filer/DbDxfFiler.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbDxfFiler, OdRxObject)
