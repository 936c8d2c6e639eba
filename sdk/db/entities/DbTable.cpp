#include "db/entities/DbTable.h"

#include "db/core/DbFinitePrivate.h"

ODDB_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, L"ACAD_TABLE")

namespace
{
double extentOf(double value)
{
  if (!odDbAllFinite(value) || value < 0.0)
    throw OdError(eInvalidInput);
  return value;
}
} // namespace

void OdDbTable::setDirection(const OdGeVector3d& direction)
{
  odDbRequireFinite(direction);
  m_direction = direction.normal();
}

void OdDbTable::setHeight(double height)
{
  m_height = extentOf(height);
}

void OdDbTable::setWidth(double width)
{
  m_width = extentOf(width);
}
