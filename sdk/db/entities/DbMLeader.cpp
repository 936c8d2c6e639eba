/*
 * Counts the calls for new break points and changes nothing else.
 */
#include "db/entities/DbMLeader.h"

ODDB_DEFINE_MEMBERS(OdDbMLeader, OdDbEntity, L"MULTILEADER")

void OdDbMLeader::recomputeBreakPoints()
{
  ++m_recomputations;
}
