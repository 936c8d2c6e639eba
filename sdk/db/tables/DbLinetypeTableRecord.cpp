/*
 * Stores dash and pattern lengths only after odDbFinite has passed them.
 */
#include "db/tables/DbLinetypeTableRecord.h"

#include "db/core/DbFinitePrivate.h"

ODDB_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, L"LTYPE")

void OdDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
  // The vector's at() throws std::out_of_range for an index not below numDashes(); a negative one
  // becomes a huge size and is refused too.
  m_dashes.at(std::size_t(index)) = odDbFinite(length);
}
void OdDbLinetypeTableRecord::setPatternLength(double length) { m_patternLength = odDbFinite(length); }
