#include "views/WyView.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyView, OdRxObject)
