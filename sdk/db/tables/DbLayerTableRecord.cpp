/*
 * Keeps a layer's lock, freeze and colour. Each setter calls notifyModified after the change, so
 * whatever that reaches finds the new state, and calls it even when the value is the one already
 * held.
 */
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

OdCmColor OdDbLayerTableRecord::color() const
{
  return m_color;
}

void OdDbLayerTableRecord::setColor(const OdCmColor& color)
{
  m_color = color;
  notifyModified();
}

OdCmColor OdDbLayerTableRecord::whiteColor()
{
  OdCmColor white;
  white.setColorIndex(7);
  return white;
}
