/*
 * Builds underlay items from two corner points and registers the definition classes with their DXF
 * names.
 */
#include "db/objects/DbUnderlayDefinition.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbUnderlayItem, OdRxObject)

OdSmartPtr<OdDbUnderlayItem> OdDbUnderlayItem::createObject(const OdGePoint2d& min, const OdGePoint2d& max)
{
  // The extents are filled in after creation because the constructor takes no arguments.
  const OdSmartPtr<OdDbUnderlayItem> pItem = OdRxObjectImpl<OdDbUnderlayItem>::createObject();
  pItem->m_min = min;
  pItem->m_max = max;
  return pItem;
}

bool OdDbUnderlayItem::getExtents(OdGePoint2d& min, OdGePoint2d& max) const
{
  // The corners come back exactly as given to createObject, without being sorted.
  min = m_min;
  max = m_max;
  return true;
}

// The raster image definition derives directly from OdDbObject, so a cast to
// OdDbUnderlayDefinition does not match it.
ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbUnderlayDefinition, OdDbObject)
ODDB_DEFINE_MEMBERS(OdDbPdfDefinition, OdDbUnderlayDefinition, L"PDFDEFINITION")
ODDB_DEFINE_MEMBERS(OdDbDgnDefinition, OdDbUnderlayDefinition, L"DGNDEFINITION")
ODDB_DEFINE_MEMBERS(OdDbDwfDefinition, OdDbUnderlayDefinition, L"DWFDEFINITION")
ODDB_DEFINE_MEMBERS(OdDbRasterImageDef, OdDbObject, L"IMAGEDEF")
