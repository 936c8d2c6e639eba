#include "services/modules/WySpaModelerModule.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWySpaModelerModule, OdRxModule)
