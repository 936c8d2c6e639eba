/*
 * Ties a layout to the block it is drawn from and finds the viewports in that block. The link is
 * held on both sides once the layout is in a database, and setBlockTableRecordId keeps the two in
 * step. Viewport queries scan the block on each call, so they follow its current contents.
 */
#include "db/objects/DbLayout.h"

#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbViewport.h"

ODDB_DEFINE_MEMBERS(OdDbLayout, OdDbPlotSettings, L"LAYOUT")

OdString OdDbLayout::getLayoutName() const { return m_layoutName; }
void OdDbLayout::setLayoutName(const OdString& name) { m_layoutName = name; }
int OdDbLayout::getTabOrder() const { return m_tabOrder; }
void OdDbLayout::setTabOrder(int order) { m_tabOrder = order; }
OdDbObjectId OdDbLayout::getBlockTableRecordId() const { return m_blockId; }

void OdDbLayout::setBlockTableRecordId(const OdDbObjectId& blockId)
{
  // Outside a database the layout has no id to hand to a block record, so only its own side is
  // set.
  if (isDBRO() && blockId != m_blockId)
  {
    // The old block is cleared only if it still names this layout; one since taken by another
    // layout keeps that link. This must precede the assignment to m_blockId, which still holds the
    // old id.
    if (const OdDbBlockTableRecordPtr pOld = OdDbBlockTableRecord::cast(m_blockId.openObject(OdDb::kForWrite)))
      if (pOld->getLayoutId() == objectId())
        pOld->setLayoutId(OdDbObjectId::kNull);
    if (const OdDbBlockTableRecordPtr pNew = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite)))
      pNew->setLayoutId(objectId());
  }
  m_blockId = blockId;
}

OdDbObjectId OdDbLayout::activeViewportId() const { return m_activeViewportId; }
void OdDbLayout::setActiveViewportId(const OdDbObjectId& viewportId) { m_activeViewportId = viewportId; }

OdDbObjectIdArray OdDbLayout::getViewportArray() const
{
  OdDbObjectIdArray viewports;
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(m_blockId.openObject());
  if (pBlock.isNull())
    return viewports;
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    if (!OdDbViewport::cast(pIt->entity()).isNull())
      viewports.append(pIt->objectId());
  return viewports;
}

OdDbObjectId OdDbLayout::overallVportId() const
{
  // The first viewport numbered 1 in block order wins.
  for (const OdDbObjectId& id : getViewportArray())
    if (OdDbViewportPtr(id.safeOpenObject())->number() == 1)
      return id;
  return OdDbObjectId::kNull;
}

bool OdDbLayout::annoAllVisible() const { return m_annoAllVisible; }
void OdDbLayout::setAnnoAllVisible(bool visible) { m_annoAllVisible = visible; }
