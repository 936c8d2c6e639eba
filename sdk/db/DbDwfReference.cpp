/*
 * Registers the DWF underlay class with DWFUNDERLAY as its DXF name.
 */
#include "db/DbDwfReference.h"

ODDB_DEFINE_MEMBERS(OdDbDwfReference, OdDbUnderlayReference, L"DWFUNDERLAY")
