// A viewport of a paper layout. An entity may clip it: the viewport is then
// a persistent reactor of that entity.
#pragma once
#include "db/DbEntity.h"

class OdDbViewport : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbViewport);

public:
  // Null when the viewport is not clipped by an entity.
  OdDbObjectId nonRectClipEntityId() const;
  // A resident viewport also leaves the old entity's persistent reactors and
  // joins the new one's.
  void setNonRectClipEntityId(OdDbObjectId clipEntityId);
  OdDb::RenderMode renderMode() const;
  void setRenderMode(OdDb::RenderMode mode);

private:
  OdDbObjectId m_clipEntityId;
  OdDb::RenderMode m_renderMode = OdDb::k2DOptimized;
};

typedef OdSmartPtr<OdDbViewport> OdDbViewportPtr;
