#include "services/modules/WyDummyModelerModule.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDummyModelerModule, OdRxModule)
