#include "services/WyResources.h"

WY_DEFINE_ACCESSOR(WyResources)
