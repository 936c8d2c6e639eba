#include "services/accessors/WyBagFiler.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyBagFiler, OdDbDxfFiler)
