/*
 * Defines the runtime class members of both types, each with its base and DXF name.
 */
#include "db/objects/DbDictionaryWithDefault.h"

ODDB_DEFINE_MEMBERS(OdDbDictionaryWithDefault, OdDbDictionary, L"ACDBDICTIONARYWDFLT")
ODDB_DEFINE_MEMBERS(OdDbPlaceHolder, OdDbObject, L"ACDBPLACEHOLDER")
