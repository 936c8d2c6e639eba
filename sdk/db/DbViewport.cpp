#include "db/DbViewport.h"

ODDB_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, L"VIEWPORT")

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
