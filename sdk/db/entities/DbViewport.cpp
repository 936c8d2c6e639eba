#include "db/entities/DbViewport.h"

#include <cmath>

#include "db/core/DbDatabase.h"
#include "db/core/DbFinitePrivate.h"
#include "db/objects/DbObjectContextCollection.h"
#include "db/objects/DbObjectContextManager.h"

ODDB_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, L"VIEWPORT")

OdGePoint3d OdDbViewport::centerPoint() const { return m_center; }
void OdDbViewport::setCenterPoint(const OdGePoint3d& center) { m_center = odDbFinite(center); }
double OdDbViewport::width() const { return m_width; }
void OdDbViewport::setWidth(double width) { m_width = odDbFinite(width); }
double OdDbViewport::height() const { return m_height; }
void OdDbViewport::setHeight(double height) { m_height = odDbFinite(height); }
OdGePoint2d OdDbViewport::viewCenter() const { return m_viewCenter; }
void OdDbViewport::setViewCenter(const OdGePoint2d& center) { m_viewCenter = odDbFinite(center); }
double OdDbViewport::viewHeight() const { return m_viewHeight; }
void OdDbViewport::setViewHeight(double height) { m_viewHeight = odDbFinite(height); }
OdGeVector3d OdDbViewport::viewDirection() const { return m_viewDirection; }
void OdDbViewport::setViewDirection(const OdGeVector3d& direction) { m_viewDirection = odDbFinite(direction); }
OdGePoint3d OdDbViewport::viewTarget() const { return m_viewTarget; }
void OdDbViewport::setViewTarget(const OdGePoint3d& target) { m_viewTarget = odDbFinite(target); }
double OdDbViewport::twistAngle() const { return m_twist; }
void OdDbViewport::setTwistAngle(double angle) { m_twist = odDbFinite(angle); }
double OdDbViewport::lensLength() const { return m_lensLength; }
void OdDbViewport::setLensLength(double length) { m_lensLength = odDbFinite(length); }

double OdDbViewport::customScale() const
{
  return m_viewHeight != 0.0 ? m_height / m_viewHeight : 0.0;
}

void OdDbViewport::setCustomScale(double scale)
{
  if (!(scale > 0.0) || !std::isfinite(scale))
    throw OdError(eInvalidInput);
  m_viewHeight = m_height / scale;
}

OdInt16 OdDbViewport::number() const { return m_number; }
bool OdDbViewport::isOn() const { return (m_flags & kOff) == 0; }
void OdDbViewport::setOn() { m_flags &= ~OdInt32(kOff); }
void OdDbViewport::setOff() { m_flags |= kOff; }
bool OdDbViewport::isNonRectClipOn() const { return (m_flags & kNonRectClip) != 0; }
void OdDbViewport::setNonRectClipOn() { m_flags |= kNonRectClip; }
void OdDbViewport::setNonRectClipOff() { m_flags &= ~OdInt32(kNonRectClip); }
OdInt32 OdDbViewport::statusFlags() const { return m_flags; }

void OdDbViewport::freezeLayersInViewport(const OdDbObjectIdArray& layerIds)
{
  for (const OdDbObjectId& id : layerIds)
    if (!m_frozenLayers.contains(id))
      m_frozenLayers.append(id);
}

void OdDbViewport::thawLayersInViewport(const OdDbObjectIdArray& layerIds)
{
  for (const OdDbObjectId& id : layerIds)
    m_frozenLayers.remove(id);
}

void OdDbViewport::thawAllLayersInViewport()
{
  m_frozenLayers.clear();
}

bool OdDbViewport::isLayerFrozenInViewport(const OdDbObjectId& layerId) const
{
  return m_frozenLayers.contains(layerId);
}

void OdDbViewport::getFrozenLayerList(OdDbObjectIdArray& layerIds) const
{
  layerIds = m_frozenLayers;
}

OdDbAnnotationScalePtr OdDbViewport::annotationScale() const
{
  const OdDbDatabase* pDb = database();
  if (!pDb)
    return OdDbAnnotationScalePtr();
  const OdDbObjectContextCollection* pScales =
    pDb->objectContextManager()->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
  if (!pScales)
    return OdDbAnnotationScalePtr();
  const OdDbObjectContextPtr pScale =
    m_scaleName.isEmpty() ? pScales->currentContext(this) : pScales->getContext(m_scaleName);
  return OdDbAnnotationScale::cast(pScale.get());
}

void OdDbViewport::setAnnotationScale(const OdDbAnnotationScale* pScale)
{
  m_scaleName = pScale ? pScale->getName() : OdString();
}

OdDbObjectId OdDbViewport::nonRectClipEntityId() const
{
  return m_clipEntityId;
}

void OdDbViewport::setNonRectClipEntityId(OdDbObjectId clipEntityId)
{
  if (isDBRO())
  {
    if (const OdDbObjectPtr pOld = m_clipEntityId.openObject(OdDb::kForWrite))
      pOld->removePersistentReactor(objectId());
    if (const OdDbObjectPtr pNew = clipEntityId.openObject(OdDb::kForWrite))
      pNew->addPersistentReactor(objectId());
  }
  m_clipEntityId = clipEntityId;
}

OdDb::RenderMode OdDbViewport::renderMode() const
{
  return m_renderMode;
}

void OdDbViewport::setRenderMode(OdDb::RenderMode mode)
{
  m_renderMode = mode;
}

void OdDbViewport::getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis,
                          OdGeVector3d& yAxis) const
{
  m_ucs.get(origin, xAxis, yAxis);
}

void OdDbViewport::setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                          const OdGeVector3d& yAxis)
{
  odDbRequireFinite(origin, xAxis, yAxis);
  m_ucs.set(origin, xAxis, yAxis);
}
