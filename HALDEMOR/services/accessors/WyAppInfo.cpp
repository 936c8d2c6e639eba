#include "services/accessors/WyAppInfo.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyAppInfo, OdRxObject)
