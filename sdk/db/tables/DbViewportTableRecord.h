// A tiled viewport of the model layout.
#pragma once
#include "SdkExport.h"
#include "db/views/DbUcsFrame.h"
#include "db/views/DbViewData.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbViewportTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbViewportTableRecord);

public:
  OdDb::RenderMode renderMode() const;
  void setRenderMode(OdDb::RenderMode mode);
  // The view's user coordinate system, world until set.
  void getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  void setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  // The camera; the frozen layers of a record stay empty.
  const OdDbViewData& viewData() const { return m_view; }
  void setViewData(const OdDbViewData& view);
  OdGePoint3d target() const { return m_view.target; }

private:
  OdDb::RenderMode m_renderMode = OdDb::k2DOptimized;
  OdDbUcsFrame m_ucs;
  OdDbViewData m_view;
};

typedef OdSmartPtr<OdDbViewportTableRecord> OdDbViewportTableRecordPtr;
