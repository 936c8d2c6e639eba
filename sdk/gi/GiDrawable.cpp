/*
 * Gives the answers of a transient drawable without graphics: no id, no extents, nothing drawn and
 * no need of a viewport. The one state kept is the pointer to the graphics-model node.
 */
#include "gi/GiDrawable.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiDrawable, OdRxObject)

bool OdGiDrawable::isPersistent() const
{
  return false;
}

OdDbStub* OdGiDrawable::id() const
{
  return nullptr;
}

OdUInt32 OdGiDrawable::setAttributes(OdGiDrawableTraits*) const
{
  return kDrawableNone;
}

bool OdGiDrawable::worldDraw(OdGiWorldDraw*) const
{
  return true;
}

void OdGiDrawable::viewportDraw(OdGiViewportDraw*) const {}

OdResult OdGiDrawable::getGeomExtents(OdGeExtents3d&) const
{
  return eInvalidExtents;
}

OdGsCache* OdGiDrawable::gsNode() const
{
  return m_gsNode.pNode;
}

void OdGiDrawable::setGsNode(OdGsCache* pGsNode)
{
  m_gsNode.pNode = pGsNode;
}
