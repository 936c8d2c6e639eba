/*
 * Defines the accessor pair through which the icon handler is installed and fetched.
 */
#include "services/accessors/WyIconHandler.h"

WY_DEFINE_ACCESSOR(WyIconHandler)
