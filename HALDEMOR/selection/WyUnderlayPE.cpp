#include "selection/WyUnderlayPE.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyUnderlayPE, OdRxObject)
