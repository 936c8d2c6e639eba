/*
 * Defines the DGN underlay's runtime class and its DXF name, DGNUNDERLAY.
 */
#include "db/entities/DbDgnReference.h"

ODDB_DEFINE_MEMBERS(OdDbDgnReference, OdDbUnderlayReference, L"DGNUNDERLAY")
