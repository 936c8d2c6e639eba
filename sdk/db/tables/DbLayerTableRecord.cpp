#include "db/tables/DbLayerTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord, L"LAYER")

bool OdDbLayerTableRecord::isLocked() const
{
  return m_locked;
}

void OdDbLayerTableRecord::setIsLocked(bool locked)
{
  m_locked = locked;
  notifyModified();
}

bool OdDbLayerTableRecord::isFrozen() const
{
  return m_frozen;
}

void OdDbLayerTableRecord::setIsFrozen(bool frozen)
{
  m_frozen = frozen;
  notifyModified();
}
