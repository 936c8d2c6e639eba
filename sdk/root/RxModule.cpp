#include "root/RxModule.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxModule, OdRxObject)
