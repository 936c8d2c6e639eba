/*
 * Passes each variable through a check before storing it, so a refused value leaves the old one in
 * place.
 */
#include "db/tables/DbDimStyleTableRecord.h"

#include "db/core/DbFinitePrivate.h"

ODDB_DEFINE_MEMBERS(OdDbDimStyleTableRecord, OdDbSymbolTableRecord, L"DIMSTYLE")

void OdDbDimStyleTableRecord::setDimexo(double dimexo) { m_dimexo = odDbFinite(dimexo); }
void OdDbDimStyleTableRecord::setDimexe(double dimexe) { m_dimexe = odDbFinite(dimexe); }

void OdDbDimStyleTableRecord::setDimasz(double dimasz)
{
  // The sign test alone would let NaN through, since NaN < 0.0 is false; a size of 0.0 is
  // accepted.
  if (!odDbAllFinite(dimasz) || dimasz < 0.0)
    throw OdError(eInvalidInput);
  m_dimasz = dimasz;
}
