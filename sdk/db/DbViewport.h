// A viewport of a paper layout. An entity may clip it: the viewport is then
// a persistent reactor of that entity.
#pragma once
#include "db/DbUcsFrame.h"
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
  // The view's user coordinate system, world until set (D-73).
  void getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  void setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

private:
  OdDbObjectId m_clipEntityId;
  OdDb::RenderMode m_renderMode = OdDb::k2DOptimized;
  OdDbUcsFrame m_ucs;
};

typedef OdSmartPtr<OdDbViewport> OdDbViewportPtr;
