/*
 * Defines the run-time class of view records, under the name VIEW.
 */
#include "db/tables/DbViewTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbViewTableRecord, OdDbSymbolTableRecord, L"VIEW")
