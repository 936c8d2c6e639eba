/*
 * Defines the run-time class of UCS records, under the name UCS.
 */
#include "db/tables/DbUCSTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbUCSTableRecord, OdDbSymbolTableRecord, L"UCS")
