#include "services/WyIconHandler.h"

WY_DEFINE_ACCESSOR(WyIconHandler)
