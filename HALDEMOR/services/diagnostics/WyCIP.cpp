/*
 * Defines the accessor through which the usage-data service is reached.
 */
#include "services/diagnostics/WyCIP.h"

WY_DEFINE_ACCESSOR(WyCIP)
