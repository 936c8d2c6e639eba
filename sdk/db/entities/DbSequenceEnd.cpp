/*
 * Defines the SEQEND entity, which adds no behaviour to OdDbEntity.
 */
#include "db/entities/DbSequenceEnd.h"

ODDB_DEFINE_MEMBERS(OdDbSequenceEnd, OdDbEntity, L"SEQEND")
