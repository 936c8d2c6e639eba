/*
 * Keeps a paper viewport's clip entity, render mode and coordinate system, and moves the
 * viewport's persistent reactor whenever a resident viewport changes its clip entity.
 */
#include "db/DbViewport.h"

ODDB_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, L"VIEWPORT")

OdDbObjectId OdDbViewport::nonRectClipEntityId() const
{
  return m_clipEntityId;
}

void OdDbViewport::setNonRectClipEntityId(OdDbObjectId clipEntityId)
{
  // A viewport outside a database has no id to register as a reactor, so only the clip id is
  // stored.
  if (isDBRO())
  {
    // The old entity is left before the new one is joined: setting the same entity again then ends
    // with the reactor attached, where the reverse order would remove it.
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
  m_ucs.set(origin, xAxis, yAxis);
}
