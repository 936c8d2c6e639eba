#include "ed/EdInputTracker.h"

#include "root/RxClass.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdInputTracker, OdRxObject)
