// A viewport of a paper layout: a window on the paper (centre, width and
// height in paper units) that shows the model as its view sets (centre,
// height, direction, target, twist). Number 1 shows the paper itself. An
// entity may clip it: the viewport is then a persistent reactor of that
// entity.
#pragma once
#include "SdkExport.h"
#include "db/objects/DbAnnotationScale.h"
#include "db/views/DbUcsFrame.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint2d.h"

class SDK_EXPORT OdDbViewport : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbViewport);

public:
  OdGePoint3d centerPoint() const;
  void setCenterPoint(const OdGePoint3d& center);
  double width() const;
  void setWidth(double width);
  double height() const;
  void setHeight(double height);

  // The view, in model coordinates.
  OdGePoint2d viewCenter() const;
  void setViewCenter(const OdGePoint2d& center);
  double viewHeight() const;
  void setViewHeight(double height);
  OdGeVector3d viewDirection() const;
  void setViewDirection(const OdGeVector3d& direction);
  OdGePoint3d viewTarget() const;
  void setViewTarget(const OdGePoint3d& target);
  // Radians.
  double twistAngle() const;
  void setTwistAngle(double angle);
  double lensLength() const;
  void setLensLength(double length);
  // Paper units per model unit: height / viewHeight. Setting it changes the
  // view height; eInvalidInput for a scale that is not positive.
  double customScale() const;
  void setCustomScale(double scale);

  // The number among its layout's viewports, 1 for the paper's own; 0 for a
  // viewport that is not in a layout. Given when it is read or added.
  OdInt16 number() const;
  // Shown (DXF status flag 0x20000 clear).
  bool isOn() const;
  void setOn();
  void setOff();
  // Clipped by the entity of nonRectClipEntityId (DXF status flag 0x10000);
  // the switch leaves the entity named.
  bool isNonRectClipOn() const;
  void setNonRectClipOn();
  void setNonRectClipOff();
  // The flags of DXF group 90.
  OdInt32 statusFlags() const;

  // Layers frozen in this viewport only, each kept once.
  void freezeLayersInViewport(const OdDbObjectIdArray& layerIds);
  void thawLayersInViewport(const OdDbObjectIdArray& layerIds);
  void thawAllLayersInViewport();
  bool isLayerFrozenInViewport(const OdDbObjectId& layerId) const;
  void getFrozenLayerList(OdDbObjectIdArray& layerIds) const;

  // The scale annotative objects show at in this viewport; the current one
  // of the database's collection until set, null outside a database.
  OdDbAnnotationScalePtr annotationScale() const;
  void setAnnotationScale(const OdDbAnnotationScale* pScale);

  // Null when the viewport is not clipped by an entity.
  OdDbObjectId nonRectClipEntityId() const;
  // A resident viewport also leaves the old entity's persistent reactors and
  // joins the new one's.
  void setNonRectClipEntityId(OdDbObjectId clipEntityId);
  OdDb::RenderMode renderMode() const;
  void setRenderMode(OdDb::RenderMode mode);
  // The view's user coordinate system, world until set.
  void getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  void setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

private:
  friend struct OdDbDxfLayoutAccess;
  friend class OdDbBlockTableRecord;
  // Bits of the status flags.
  enum
  {
    kNonRectClip = 0x10000,
    kOff = 0x20000
  };

  OdGePoint3d m_center;
  double m_width = 1.0;
  double m_height = 1.0;
  OdGePoint2d m_viewCenter;
  double m_viewHeight = 1.0;
  OdGeVector3d m_viewDirection{0.0, 0.0, 1.0};
  OdGePoint3d m_viewTarget;
  double m_twist = 0.0;
  double m_lensLength = 50.0;
  OdInt16 m_status = 1;
  OdInt16 m_number = 0;
  OdInt32 m_flags = 0;
  OdDbObjectIdArray m_frozenLayers;
  OdString m_scaleName;
  OdDbObjectId m_clipEntityId;
  OdDb::RenderMode m_renderMode = OdDb::k2DOptimized;
  OdDbUcsFrame m_ucs;
};

typedef OdSmartPtr<OdDbViewport> OdDbViewportPtr;
