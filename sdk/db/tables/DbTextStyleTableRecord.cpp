/*
 * Defines the run-time class of text style records, under the name STYLE.
 */
#include "db/tables/DbTextStyleTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, L"STYLE")
