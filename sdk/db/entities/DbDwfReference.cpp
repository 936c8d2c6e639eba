/*
 * Gives the DWF underlay its class members under the name DWFUNDERLAY.
 */
#include "db/entities/DbDwfReference.h"

ODDB_DEFINE_MEMBERS(OdDbDwfReference, OdDbUnderlayReference, L"DWFUNDERLAY")
