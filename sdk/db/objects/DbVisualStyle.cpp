/*
 * Defines the visual style's class members, with OdDbObject as base and VISUALSTYLE as name.
 */
#include "db/objects/DbVisualStyle.h"

ODDB_DEFINE_MEMBERS(OdDbVisualStyle, OdDbObject, L"VISUALSTYLE")
