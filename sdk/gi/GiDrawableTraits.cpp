#include "gi/GiDrawableTraits.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiDrawableTraits, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiSubEntityTraits, OdGiDrawableTraits)
