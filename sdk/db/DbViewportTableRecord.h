// A tiled viewport of the model layout.
#pragma once
#include "db/DbSymbolTableRecord.h"

class OdDbViewportTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbViewportTableRecord);

public:
  OdDb::RenderMode renderMode() const;
  void setRenderMode(OdDb::RenderMode mode);

private:
  // A new record starts as k2DOptimized, the same default as a paper viewport; setRenderMode
  // stores what it is given, without a check.
  OdDb::RenderMode m_renderMode = OdDb::k2DOptimized;
};

typedef OdSmartPtr<OdDbViewportTableRecord> OdDbViewportTableRecordPtr;
