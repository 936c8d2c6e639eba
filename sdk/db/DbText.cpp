/*
 * Defines the runtime class members of the text entity and records it for registration as TEXT.
 */
#include "db/DbText.h"

ODDB_DEFINE_MEMBERS(OdDbText, OdDbEntity, L"TEXT")
