/*
 * Stores the render mode of a tiled viewport and records its class for registration as VPORT.
 */
#include "db/DbViewportTableRecord.h"

ODDB_DEFINE_MEMBERS(OdDbViewportTableRecord, OdDbSymbolTableRecord, L"VPORT")

OdDb::RenderMode OdDbViewportTableRecord::renderMode() const
{
  return m_renderMode;
}

void OdDbViewportTableRecord::setRenderMode(OdDb::RenderMode mode)
{
  m_renderMode = mode;
}
