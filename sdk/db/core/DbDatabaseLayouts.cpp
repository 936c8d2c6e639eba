// The database's layouts: the layout dictionary, the current layout and
// the active viewport.
#include <algorithm>

#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbLayout.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbViewportTable.h"

namespace
{
const OdChar kLayoutDictionary[] = L"ACAD_LAYOUT";
const OdChar kPaperSpace[] = L"*Paper_Space";

OdDbLayoutPtr layoutOf(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead)
{
  return OdDbLayout::cast(id.openObject(mode));
}

OdDbObjectId layoutOfBlock(const OdDbObjectId& blockId)
{
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject());
  return pBlock.isNull() ? OdDbObjectId::kNull : pBlock->getLayoutId();
}
} // namespace

OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool createIfNotFound) const
{
  const OdDbDictionaryPtr pNamed = getNamedObjectsDictionaryId().safeOpenObject();
  const OdDbObjectId id = pNamed->getAt(kLayoutDictionary);
  if (!id.isNull() || !createIfNotFound)
    return id;
  pNamed->upgradeOpen();
  return pNamed->setAt(kLayoutDictionary, OdDbDictionary::createObject());
}

OdDbObjectId OdDbDatabase::findLayoutNamed(const OdString& layoutName) const
{
  const OdDbDictionaryPtr pLayouts = OdDbDictionary::cast(getLayoutDictionaryId().openObject());
  if (pLayouts.isNull())
    return OdDbObjectId::kNull;
  // The entries' keys are the names the layouts were made with; a renamed
  // layout answers to its own name.
  for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(OdRx::kDictCollated); !pIt->done(); pIt->next())
    if (const OdDbLayoutPtr pLayout = layoutOf(pIt->objectId()))
      if (pLayout->getLayoutName().iCompare(layoutName) == 0)
        return pIt->objectId();
  return OdDbObjectId::kNull;
}

OdDbObjectId OdDbDatabase::currentLayoutId() const
{
  return layoutOfBlock(getActiveLayoutBTRId());
}

OdDbObjectId OdDbDatabase::getActiveLayoutBTRId() const
{
  return getTILEMODE() ? getModelSpaceId() : getPaperSpaceId();
}

void OdDbDatabase::setCurrentLayout(const OdString& layoutName)
{
  const OdDbObjectId id = findLayoutNamed(layoutName);
  if (id.isNull())
    throw OdError(eKeyNotFound, L"There is no layout \"" + layoutName + L"\"");
  setCurrentLayout(id);
}

void OdDbDatabase::setCurrentLayout(const OdDbObjectId& layoutId)
{
  const OdDbLayoutPtr pLayout = layoutOf(layoutId);
  if (pLayout.isNull() || layoutId.database() != this)
    throw OdError(eWrongObjectType);
  const OdDbObjectId blockId = pLayout->getBlockTableRecordId();
  if (blockId == getModelSpaceId())
    return setTILEMODE(true);
  const OdDbObjectId paperId = getPaperSpaceId();
  if (blockId != paperId && !blockId.isNull())
  {
    // The blocks trade names, so that the current paper is "*Paper_Space".
    const OdDbBlockTableRecordPtr pNew = blockId.safeOpenObject(OdDb::kForWrite);
    if (const OdDbBlockTableRecordPtr pOld = OdDbBlockTableRecord::cast(paperId.openObject(OdDb::kForWrite)))
      pOld->setName(pNew->getName());
    pNew->setName(kPaperSpace);
    setStandardIds(getModelSpaceId(), blockId, getLayerZeroId());
  }
  setTILEMODE(false);
}

OdDbObjectId OdDbDatabase::createLayout(const OdString& layoutName, OdDbObjectId* pBlockTableRecId)
{
  if (layoutName.isEmpty())
    throw OdError(eInvalidInput);
  if (!findLayoutNamed(layoutName).isNull())
    throw OdError(eDuplicateKey, L"There is a layout \"" + layoutName + L"\" already");
  const OdDbSymbolTablePtr pBlocks = getBlockTableId().safeOpenObject(OdDb::kForWrite);
  OdString blockName;
  for (int n = 0; blockName.isEmpty() || pBlocks->has(blockName); ++n)
    blockName.format(L"%ls%d", kPaperSpace, n);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(blockName);
  const OdDbObjectId blockId = pBlocks->add(pBlock);
  int tabOrder = 0;
  const OdDbDictionaryPtr pLayouts = getLayoutDictionaryId(true).safeOpenObject();
  for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(); !pIt->done(); pIt->next())
    if (const OdDbLayoutPtr pLayout = layoutOf(pIt->objectId()))
      tabOrder = std::max(tabOrder, pLayout->getTabOrder() + 1);
  if (pBlockTableRecId)
    *pBlockTableRecId = blockId;
  return addLayout(layoutName, blockId, tabOrder);
}

OdDbObjectId OdDbDatabase::activeViewportId() const
{
  if (getTILEMODE())
  {
    const OdDbViewportTablePtr pTable = OdDbViewportTable::cast(getViewportTableId().openObject());
    return pTable.isNull() ? OdDbObjectId::kNull : pTable->getActiveViewportId();
  }
  const OdDbLayoutPtr pLayout = layoutOf(currentLayoutId());
  return pLayout.isNull() ? OdDbObjectId::kNull : pLayout->activeViewportId();
}

void OdDbDatabase::addStandardLayouts()
{
  const OdDbObjectId model = addLayout(L"Model", getModelSpaceId(), 0);
  layoutOf(model, OdDb::kForWrite)->setModelType(true);
  addLayout(L"Layout1", getPaperSpaceId(), 1);
}

OdDbObjectId OdDbDatabase::addLayout(const OdString& layoutName, const OdDbObjectId& blockId, int tabOrder)
{
  const OdDbLayoutPtr pLayout = OdDbLayout::createObject();
  pLayout->setLayoutName(layoutName);
  pLayout->setTabOrder(tabOrder);
  const OdDbDictionaryPtr pLayouts = getLayoutDictionaryId(true).safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId id = pLayouts->setAt(layoutName, pLayout);
  // The dictionary is told of changes to its entry, as every program keeps it.
  pLayout->addPersistentReactor(pLayouts->objectId());
  pLayout->setBlockTableRecordId(blockId);
  return id;
}
