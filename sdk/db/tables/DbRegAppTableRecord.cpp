/*
 * Defines the class members of registered applications, under the name APPID.
 */
#include "db/tables/DbRegAppTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbRegAppTableRecord, OdDbSymbolTableRecord, L"APPID")
