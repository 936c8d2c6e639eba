#include "services/resources/WyResources.h"

WY_DEFINE_ACCESSOR(WyResources)
