/*
 * Defines the runtime class members of the text style record and records it for registration as
 * STYLE.
 */
#include "db/DbTextStyleTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, L"STYLE")
