#include "db/tables/DbDimStyleTableRecord.h"

#include "db/core/DbFinitePrivate.h"

ODDB_DEFINE_MEMBERS(OdDbDimStyleTableRecord, OdDbSymbolTableRecord, L"DIMSTYLE")

void OdDbDimStyleTableRecord::setDimexo(double dimexo) { m_dimexo = odDbFinite(dimexo); }
void OdDbDimStyleTableRecord::setDimexe(double dimexe) { m_dimexe = odDbFinite(dimexe); }
