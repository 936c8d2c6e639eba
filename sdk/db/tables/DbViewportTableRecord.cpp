/*
 * Stores a tiled viewport's render mode, coordinate system and camera, each replaced as a whole by
 * its setter.
 */
#include "db/tables/DbViewportTableRecord.h"

#include "db/core/DbFinitePrivate.h"

ODDB_DEFINE_MEMBERS(OdDbViewportTableRecord, OdDbSymbolTableRecord, L"VPORT")

OdDb::RenderMode OdDbViewportTableRecord::renderMode() const
{
  return m_renderMode;
}

void OdDbViewportTableRecord::setRenderMode(OdDb::RenderMode mode)
{
  m_renderMode = mode;
}

void OdDbViewportTableRecord::getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis,
                                     OdGeVector3d& yAxis) const
{
  m_ucs.get(origin, xAxis, yAxis);
}

void OdDbViewportTableRecord::setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                     const OdGeVector3d& yAxis)
{
  // Comes first because the right-angle test in OdDbUcsFrame::set uses >, which is false for NaN
  // and would let such axes through.
  odDbRequireFinite(origin, xAxis, yAxis);
  m_ucs.set(origin, xAxis, yAxis);
}

void OdDbViewportTableRecord::setViewData(const OdDbViewData& view)
{
  m_view = view;
  // The view passed in may list frozen layers; only the copy loses them.
  m_view.frozenLayers.clear();
}
