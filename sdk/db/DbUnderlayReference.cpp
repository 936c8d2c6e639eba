/*
 * Defines the runtime class of the abstract underlay base, which has no DXF name.
 */
#include "db/DbUnderlayReference.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbUnderlayReference, OdDbEntity)
