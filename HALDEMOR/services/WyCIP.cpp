#include "services/WyCIP.h"

WY_DEFINE_ACCESSOR(WyCIP)
