/*
 * Defines the runtime class members of the visual style object and records it for registration as
 * VISUALSTYLE.
 */
#include "db/DbVisualStyle.h"

ODDB_DEFINE_MEMBERS(OdDbVisualStyle, OdDbObject, L"VISUALSTYLE")
