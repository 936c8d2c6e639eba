// Layouts and their viewports, xdata, extension dictionaries
// and reactors, and previews: on files ezdxf wrote (values in
// the tables of DxfLayoutOracle.h, made by tests/sdk/oracles/dxf_oracle.py) and on
// drawings made here.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <string>
#include <vector>

#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/dxf/DbDxfIo.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbLine.h"
#include "db/objects/DbObjectContextCollection.h"
#include "db/objects/DbObjectContextManager.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/core/DbThumbnailImage.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTable.h"
#include "sdk/db/dxf/DxfLayoutOracle.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/MemoryStream.h"

using DbTest::errorOf;
using DxfTest::fixtureBytes;
using DxfTest::load;

namespace
{
// Tests layouts, viewports, xdata, extension dictionaries, reactors and previews in two ways.
// Fixture files are loaded and compared with the rows of the DxfLayoutOracle tables, while
// drawings built or changed in memory are written with odDbWriteDxf and loaded again. Loading
// gives a new database with ids of its own, so objects are found again by handle or by name. The
// helpers turn ids, bytes and xdata chains into names, hex text and lists of codes that compare
// directly.
OdString utf8(const std::string& text)
{
  return OdString(text.c_str(), CP_UTF_8);
}

// The tables name objects by handle, while loaded objects refer to each other by id; this leads
// from one to the other within the given database.
OdDbObjectId idOf(const OdDbDatabase& db, unsigned long long handle)
{
  return db.getOdDbObjectId(OdDbHandle(handle));
}

// The high half of a byte comes first, so 0x4A gives "4A". The digits are upper case because the
// result is compared with the tables' text as it stands.
std::string hexOf(const OdBinaryData& bytes)
{
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const OdUInt8 byte : bytes)
    text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

// An id that opens no layout gives an empty name instead of an exception, so a wrong id shows up
// as a failed comparison that prints both names.
OdString layoutName(const OdDbObjectId& id)
{
  const OdDbLayoutPtr pLayout = OdDbLayout::cast(id.openObject());
  return pLayout.isNull() ? OdString() : pLayout->getLayoutName();
}

// Unlike layoutName this throws when the id opens nothing, so it is meant for blocks that must be
// there.
OdString blockName(const OdDbObjectId& id)
{
  return OdDbBlockTableRecordPtr(id.safeOpenObject())->getName();
}

// A chain of 1001 app, then the records given.
OdResBufPtr chainOf(const OdChar* app, std::initializer_list<std::pair<int, OdString>> strings)
{
  const OdResBufPtr pHead = OdResBuf::newRb(1001);
  pHead->setString(app);
  // A plain pointer is enough for the tail, as pHead holds the first link and each link holds the
  // next.
  OdResBuf* pTail = pHead.get();
  for (const auto& [code, text] : strings)
  {
    const OdResBufPtr pNext = OdResBuf::newRb(code);
    pNext->setString(text);
    // setNext gives back the link just added, which becomes the new end; the next record goes
    // after it.
    pTail = pTail->setNext(pNext.get());
  }
  return pHead;
}

OdDbObjectIdArray idsOf(std::initializer_list<OdDbObjectId> ids)
{
  OdDbObjectIdArray array;
  for (const OdDbObjectId& id : ids)
    array.append(id);
  return array;
}

// A null chain gives an empty list. The codes alone show which records are there and in what
// order, so one comparison covers the make-up of a whole chain.
std::vector<int> codesOf(const OdResBufPtr& pChain)
{
  std::vector<int> codes;
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
    codes.push_back(p->restype());
  return codes;
}
} // namespace

TEST(DxfLayout, LoadsTheLayoutsEzdxfWrote)
{
  for (const DxfLayoutOracle::Layout& expected : DxfLayoutOracle::layouts())
  {
    // Loaded anew for each row, even when several rows name the same file, so no row sees objects
    // that another has opened.
    const OdDbDatabasePtr pDb = load(fixtureBytes(expected.file.c_str()));
    const std::string where = expected.file + " " + expected.name;
    // A handle that leads to another kind of object gives a null pointer here, and the assertion
    // below then names the file and layout.
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(idOf(*pDb, expected.handle).openObject());
    ASSERT_FALSE(pLayout.isNull()) << where;
    EXPECT_EQ(pLayout->getLayoutName(), utf8(expected.name)) << where;
    // Name, layout and block must agree in every direction: the name finds the layout, the layout
    // names its block, and the block points back to the layout.
    EXPECT_EQ(pDb->findLayoutNamed(utf8(expected.name)), pLayout->objectId()) << where;
    EXPECT_EQ(pLayout->getBlockTableRecordId(), idOf(*pDb, expected.block)) << where;
    EXPECT_EQ(blockName(pLayout->getBlockTableRecordId()), utf8(expected.blockName)) << where;
    const OdDbBlockTableRecordPtr pBlock = pLayout->getBlockTableRecordId().safeOpenObject();
    EXPECT_EQ(pBlock->getLayoutId(), pLayout->objectId()) << where;
    EXPECT_TRUE(pBlock->isLayout()) << where;
    EXPECT_EQ(pLayout->getTabOrder(), expected.tabOrder) << where;
    EXPECT_EQ(pLayout->plotFlags(), expected.plotFlags) << where;
    // Five yes-or-no settings are single bits of the flags. With flags of 0x410, for example,
    // modelType and useStandardScale are true and the other three are false.
    EXPECT_EQ(pLayout->modelType(), (expected.plotFlags & 0x400) != 0) << where;
    EXPECT_EQ(pLayout->printLineweights(), (expected.plotFlags & 0x80) != 0) << where;
    EXPECT_EQ(pLayout->showPlotStyles(), (expected.plotFlags & 0x2) != 0) << where;
    EXPECT_EQ(pLayout->scaleLineweights(), (expected.plotFlags & 0x40) != 0) << where;
    EXPECT_EQ(pLayout->useStandardScale(), (expected.plotFlags & 0x10) != 0) << where;
    EXPECT_EQ(pLayout->plotPaperUnits(), expected.paperUnits) << where;
    EXPECT_EQ(pLayout->plotRotation(), expected.rotation) << where;
    double w = 0.0, h = 0.0, l = 0.0, b = 0.0, r = 0.0, t = 0.0, n = 0.0, d = 0.0, s = 0.0;
    pLayout->getPlotPaperSize(w, h);
    EXPECT_EQ(w, expected.paperSize[0]) << where;
    EXPECT_EQ(h, expected.paperSize[1]) << where;
    pLayout->getPlotPaperMargins(l, b, r, t);
    // getPlotPaperMargins fills left, bottom, right and top, the order the table uses, so the four
    // can be compared as one list.
    EXPECT_EQ(std::vector<double>({l, b, r, t}), std::vector<double>(expected.margins, expected.margins + 4))
      << where;
    pLayout->getCustomPrintScale(n, d);
    EXPECT_EQ(n, expected.customScale[0]) << where;
    EXPECT_EQ(d, expected.customScale[1]) << where;
    EXPECT_EQ(pLayout->stdScaleType(), expected.stdScaleType) << where;
    pLayout->getStdScale(s);
    EXPECT_EQ(s, expected.stdScale) << where;
    EXPECT_EQ(pLayout->getPaperImageOrigin(), OdGePoint2d(expected.imageOrigin[0], expected.imageOrigin[1]))
      << where;
    // The table has 0 for a layout without an active viewport; the id of handle 0 must then equal
    // what the layout gives.
    EXPECT_EQ(pLayout->activeViewportId(), idOf(*pDb, expected.activeViewport)) << where;
    EXPECT_EQ(int(pLayout->getViewportArray().size()), expected.viewportCount) << where;
  }
}

TEST(DxfLayout, LoadsTheViewportsEzdxfWrote)
{
  for (const DxfLayoutOracle::Viewport& expected : DxfLayoutOracle::viewports())
  {
    const OdDbDatabasePtr pDb = load(fixtureBytes(expected.file.c_str()));
    const std::string where = expected.file + " " + std::to_string(expected.handle);
    const OdDbViewportPtr pViewport = OdDbViewport::cast(idOf(*pDb, expected.handle).openObject());
    ASSERT_FALSE(pViewport.isNull()) << where;
    EXPECT_EQ(pViewport->ownerId(), idOf(*pDb, expected.block)) << where;
    const double* c = expected.center;
    EXPECT_EQ(pViewport->centerPoint(), OdGePoint3d(c[0], c[1], c[2])) << where;
    EXPECT_EQ(pViewport->width(), expected.width) << where;
    EXPECT_EQ(pViewport->height(), expected.height) << where;
    EXPECT_EQ(pViewport->number(), expected.number) << where;
    EXPECT_EQ(pViewport->viewCenter(), OdGePoint2d(expected.viewCenter[0], expected.viewCenter[1])) << where;
    const double* v = expected.direction;
    EXPECT_EQ(pViewport->viewDirection(), OdGeVector3d(v[0], v[1], v[2])) << where;
    const double* p = expected.target;
    EXPECT_EQ(pViewport->viewTarget(), OdGePoint3d(p[0], p[1], p[2])) << where;
    EXPECT_EQ(pViewport->viewHeight(), expected.viewHeight) << where;
    // DXF stores angles in degrees and the table has radians, so the last bits may differ after
    // conversion. The values taken over unconverted are compared exactly.
    EXPECT_NEAR(pViewport->twistAngle(), expected.twist, 1e-15) << where;
    EXPECT_EQ(pViewport->lensLength(), expected.lensLength) << where;
    EXPECT_EQ(pViewport->statusFlags(), expected.flags) << where;
    // The bit 0x20000 means the viewport is off, so isOn is its opposite.
    EXPECT_EQ(pViewport->isOn(), (expected.flags & 0x20000) == 0) << where;
    // The scale is no column of the table; it follows from the two heights, the one on paper
    // divided by the one in the view.
    EXPECT_DOUBLE_EQ(pViewport->customScale(), expected.height / expected.viewHeight) << where;
    OdDbObjectIdArray frozen;
    pViewport->getFrozenLayerList(frozen);
    // Fatal, so that the loop below runs only once the number of frozen layers is known to be
    // right.
    ASSERT_EQ(int(frozen.size()), expected.frozenCount) << where;
    for (int i = 0; i < expected.frozenCount; ++i)
      EXPECT_TRUE(pViewport->isLayerFrozenInViewport(idOf(*pDb, expected.frozen[i]))) << where;
  }
}

// The current layout is the model's while TILEMODE is on, else the
// layout of "*Paper_Space"; the active viewport follows.
TEST(DxfLayout, TheCurrentLayoutAndViewportFollowTilemode)
{
  for (const DxfLayoutOracle::File& expected : DxfLayoutOracle::files())
  {
    const OdDbDatabasePtr pDb = load(fixtureBytes(expected.file.c_str()));
    EXPECT_EQ(pDb->getTILEMODE(), expected.tilemode == 1) << expected.file;
    const OdDbObjectId current = pDb->currentLayoutId();
    EXPECT_EQ(layoutName(current), utf8(expected.tilemode ? "Model" : expected.currentLayout)) << expected.file;
    // Holds in both modes: paper space belongs to the file's current paper layout even while the
    // model is the current one.
    EXPECT_EQ(layoutName(OdDbBlockTableRecordPtr(pDb->getPaperSpaceId().safeOpenObject())->getLayoutId()),
              utf8(expected.currentLayout))
      << expected.file;
    EXPECT_EQ(pDb->getActiveLayoutBTRId(), expected.tilemode ? pDb->getModelSpaceId() : pDb->getPaperSpaceId())
      << expected.file;
    // The active viewport is found in two different places: for the model it is a record of the
    // viewport table, for paper an entity that the layout names.
    const OdDbObjectId activeViewport =
      expected.tilemode ? OdDbViewportTablePtr(pDb->getViewportTableId().safeOpenObject())->getActiveViewportId()
                        : OdDbLayoutPtr(current.safeOpenObject())->activeViewportId();
    EXPECT_EQ(pDb->activeViewportId(), activeViewport) << expected.file;
    // Two null ids would pass the comparison above, so this makes sure that there is a viewport at
    // all.
    EXPECT_FALSE(pDb->activeViewportId().isNull()) << expected.file;
  }
}

TEST(DxfLayout, FilesWithLayoutsXdataAndPreviewsWriteBackEveryGroup)
{
  for (const char* name : {"layouts_r2018.dxf", "thumbnail_r2000.dxf"})
    DxfTest::expectRoundTrip(name);
}

// A new drawing has "Model" and "Layout1" on the two spaces,
// the model current.
TEST(DxfLayout, ANewDrawingHasTheModelAndOnePaperLayout)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbDictionaryPtr pLayouts = pDb->getLayoutDictionaryId().safeOpenObject();
  EXPECT_EQ(pLayouts->ownerId(), pDb->getNamedObjectsDictionaryId());
  ASSERT_EQ(pLayouts->numEntries(), 2u);
  const OdDbLayoutPtr pModel = pLayouts->getAt(L"Model", OdDb::kForRead);
  const OdDbLayoutPtr pPaper = pLayouts->getAt(L"Layout1", OdDb::kForRead);
  EXPECT_EQ(pModel->getBlockTableRecordId(), pDb->getModelSpaceId());
  EXPECT_EQ(pPaper->getBlockTableRecordId(), pDb->getPaperSpaceId());
  // The layouts name their blocks above; here the blocks must name the same layouts in return.
  EXPECT_EQ(OdDbBlockTableRecordPtr(pDb->getModelSpaceId().safeOpenObject())->getLayoutId(), pModel->objectId());
  EXPECT_EQ(OdDbBlockTableRecordPtr(pDb->getPaperSpaceId().safeOpenObject())->getLayoutId(), pPaper->objectId());
  EXPECT_EQ(pModel->getTabOrder(), 0);
  EXPECT_EQ(pPaper->getTabOrder(), 1);
  EXPECT_TRUE(pModel->modelType());
  EXPECT_FALSE(pPaper->modelType());
  EXPECT_TRUE(pPaper->annoAllVisible());
  EXPECT_TRUE(pDb->getTILEMODE());
  EXPECT_EQ(pDb->currentLayoutId(), pModel->objectId());
  EXPECT_EQ(pDb->getActiveLayoutBTRId(), pDb->getModelSpaceId());
  // For the model, the active viewport is the viewport table's record named "*Active".
  EXPECT_EQ(pDb->activeViewportId(), OdDbSymbolTablePtr(pDb->getViewportTableId().safeOpenObject())->getAt(L"*Active"));
  // Without the default drawing there are no layouts to be current.
  const OdDbDatabasePtr pEmpty = DbTest::newDatabase(false);
  // Both questions must be answered with a null id; a missing layout dictionary is no error.
  EXPECT_TRUE(pEmpty->getLayoutDictionaryId().isNull());
  EXPECT_TRUE(pEmpty->currentLayoutId().isNull());
}

// Making a paper layout current gives its block the name
// "*Paper_Space"; the entities stay in their blocks.
TEST(DxfLayout, SwitchingLayoutsTradesThePaperSpaceNames)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId firstPaper = pDb->getPaperSpaceId();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  OdDbBlockTableRecordPtr(firstPaper.safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pLine);
  OdDbObjectId block;
  // createLayout returns the layout's id and fills in the id of the block made for it.
  const OdDbObjectId sheet = pDb->createLayout(L"Sheet 2", &block);
  // The plain name belongs to the block of the current paper layout, so a further block gets a
  // number, counted from 0.
  EXPECT_EQ(blockName(block), OdString(L"*Paper_Space0"));
  // Tab 0 is the model and tab 1 is "Layout1", so the new layout comes third.
  EXPECT_EQ(OdDbLayoutPtr(sheet.safeOpenObject())->getTabOrder(), 2);
  // Names differing only in case count as the same, here and in the switch below. A refused name
  // leaves no layout behind to disturb the rest of the test.
  EXPECT_EQ(errorOf([&] { pDb->createLayout(L"sheet 2"); }), eDuplicateKey);
  EXPECT_EQ(errorOf([&] { pDb->createLayout(L""); }), eInvalidInput);

  pDb->setCurrentLayout(L"SHEET 2");
  EXPECT_FALSE(pDb->getTILEMODE());
  EXPECT_EQ(pDb->currentLayoutId(), sheet);
  EXPECT_EQ(pDb->getPaperSpaceId(), block);
  EXPECT_EQ(pDb->getActiveLayoutBTRId(), block);
  // The ids stay as they were and only the names change hands, which is why the line's owner is
  // still firstPaper although that block is now called "*Paper_Space0".
  EXPECT_EQ(blockName(block), OdString(L"*Paper_Space"));
  EXPECT_EQ(blockName(firstPaper), OdString(L"*Paper_Space0"));
  EXPECT_EQ(pLine->ownerId(), firstPaper);

  pDb->setCurrentLayout(L"Model");
  EXPECT_TRUE(pDb->getTILEMODE());
  // Going to the model sets TILEMODE and leaves paper space alone, so the last paper layout stays
  // the one behind it.
  EXPECT_EQ(pDb->getPaperSpaceId(), block);
  EXPECT_EQ(errorOf([&] { pDb->setCurrentLayout(L"Sheet 3"); }), eKeyNotFound);
  // An unknown name and an id of something that is no layout fail with different codes.
  EXPECT_EQ(errorOf([&] { pDb->setCurrentLayout(pLine->objectId()); }), eWrongObjectType);

  // Written and read, the drawing keeps its layouts and the current one.
  pDb->setCurrentLayout(L"Layout1");
  const OdDbDatabasePtr pRead = load(odDbWriteDxf(*pDb, OdDb::vAC32));
  EXPECT_EQ(layoutName(pRead->currentLayoutId()), OdString(L"Layout1"));
  EXPECT_EQ(blockName(pRead->getPaperSpaceId()), OdString(L"*Paper_Space"));
  // Making "Layout1" current again traded the names a second time, so the block of "Sheet 2" is
  // back to its numbered name when the file is written.
  EXPECT_EQ(blockName(OdDbLayoutPtr(pRead->findLayoutNamed(L"Sheet 2").safeOpenObject())->getBlockTableRecordId()),
            OdString(L"*Paper_Space0"));
  // The line was put on paper, so model space must be empty and paper space must not. Entities
  // written under the wrong block name would fail one of the two checks.
  EXPECT_EQ(DbTest::modelSpace(pRead.get(), OdDb::kForRead)->newIterator()->done(), true);
  const OdDbBlockTableRecordPtr pPaper = pRead->getPaperSpaceId().safeOpenObject();
  EXPECT_FALSE(pPaper->newIterator()->done());
}

// A loaded drawing made current on another layout writes its blocks under
// their new names, each with its own entities.
TEST(DxfLayout, ALoadedDrawingSwitchedToAnotherLayoutKeepsEachLayoutsEntities)
{
  const OdDbDatabasePtr pDb = load(fixtureBytes("layouts_r2018.dxf"));
  // Takes the database as an argument because the same count is wanted from the drawing in memory
  // and from the one read back.
  const auto viewportsOf = [](const OdDbDatabase& db, const OdChar* name) {
    return OdDbLayoutPtr(db.findLayoutNamed(name).safeOpenObject())->getViewportArray().size();
  };
  pDb->setCurrentLayout(L"Plan A");
  const OdDbDatabasePtr pRead = load(odDbWriteDxf(*pDb, pDb->originalFileVersion()));
  EXPECT_EQ(layoutName(pRead->currentLayoutId()), OdString(L"Plan A"));
  for (const OdChar* name : {L"Plan A", L"Plan B", L"Layout1"})
  {
    const OdDbLayoutPtr pLayout = pRead->findLayoutNamed(name).safeOpenObject();
    // The expected name is asked from the drawing in memory after the switch, so no block numbers
    // of the fixture need to be written down here.
    EXPECT_EQ(blockName(pLayout->getBlockTableRecordId()),
              blockName(OdDbLayoutPtr(pDb->findLayoutNamed(name).safeOpenObject())->getBlockTableRecordId()))
      << name;
    // Equal counts show that the viewports went along with their own block when the names changed.
    EXPECT_EQ(viewportsOf(*pRead, name), viewportsOf(*pDb, name)) << name;
  }
  EXPECT_EQ(blockName(pRead->getPaperSpaceId()), OdString(L"*Paper_Space"));
  EXPECT_EQ(OdDbBlockTableRecordPtr(pRead->getPaperSpaceId().safeOpenObject())->getLayoutId(),
            pRead->findLayoutNamed(L"Plan A"));
}

// A layout's viewports are numbered as they join it; the first shows the
// paper. While it is active the paper is, else a floating viewport.
TEST(DxfLayout, ViewportsOfANewLayout)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDbObjectId blockId;
  const OdDbLayoutPtr pLayout = pDb->createLayout(L"Plot", &blockId).safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject(OdDb::kForWrite);
  // A layout made by createLayout starts without viewports, so there is none to show the paper
  // yet.
  EXPECT_TRUE(pLayout->overallVportId().isNull());
  std::vector<OdDbViewportPtr> viewports;
  for (int i = 0; i < 2; ++i)
  {
    viewports.push_back(OdDbViewport::createObject());
    // A viewport has no number before it joins a layout; appending it to the layout's block gives
    // it one.
    EXPECT_EQ(viewports.back()->number(), 0);
    pBlock->appendOdDbEntity(viewports.back());
  }
  // Numbers start at 1, and the viewport with number 1 is the one that overallVportId gives.
  EXPECT_EQ(viewports[0]->number(), 1);
  EXPECT_EQ(viewports[1]->number(), 2);
  EXPECT_EQ(pLayout->overallVportId(), viewports[0]->objectId());
  EXPECT_EQ(pLayout->getViewportArray().size(), 2u);
  // Comes first, because the database's active viewport is that of its current layout.
  pDb->setCurrentLayout(pLayout->objectId());
  pLayout->setActiveViewportId(viewports[1]->objectId());
  EXPECT_EQ(pDb->activeViewportId(), viewports[1]->objectId());
  // A viewport in model space is in no paper layout.
  const OdDbViewportPtr pLoose = OdDbViewport::createObject();
  DbTest::appendToModelSpace(pDb.get(), pLoose);
  EXPECT_EQ(pLoose->number(), 0);
  viewports[1]->erase();
  // Erasing is enough to take the viewport out of the layout's list; the layout itself is not
  // told.
  EXPECT_EQ(pLayout->getViewportArray().size(), 1u);
}

TEST(DxfLayout, ViewportViewScaleLayersAndAnnotationScale)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  // Outside a database there is no current scale to fall back on, so the answer is null. Once the
  // viewport has been appended, the same call gives "1:1".
  EXPECT_TRUE(pViewport->annotationScale().isNull());
  DbTest::appendToModelSpace(pDb.get(), pViewport);
  pViewport->setHeight(100);
  pViewport->setViewHeight(5000);
  // 100 / 5000 = 0.02.
  EXPECT_DOUBLE_EQ(pViewport->customScale(), 0.02);
  pViewport->setCustomScale(0.5);
  // Setting the scale keeps the height on paper and changes the height of the view: 100 / 0.5 =
  // 200.
  EXPECT_DOUBLE_EQ(pViewport->viewHeight(), 200);
  // Zero would divide by zero and a negative scale would turn the view height negative, so both
  // are refused.
  for (const double bad : {0.0, -1.0})
    EXPECT_EQ(errorOf([&] { pViewport->setCustomScale(bad); }), eInvalidInput);
  EXPECT_TRUE(pViewport->isOn());
  pViewport->setOff();
  EXPECT_FALSE(pViewport->isOn());
  pViewport->setOn();
  EXPECT_TRUE(pViewport->isOn());

  const OdDbObjectId layer = pDb->getLayerZeroId();
  // The same layer given twice must be listed once, or thawing it a single time could leave it
  // frozen.
  pViewport->freezeLayersInViewport(idsOf({layer, layer}));
  OdDbObjectIdArray frozen;
  pViewport->getFrozenLayerList(frozen);
  EXPECT_EQ(frozen.size(), 1u);
  pViewport->thawLayersInViewport(idsOf({layer}));
  EXPECT_FALSE(pViewport->isLayerFrozenInViewport(layer));
  pViewport->freezeLayersInViewport(idsOf({layer}));
  pViewport->thawAllLayersInViewport();
  EXPECT_FALSE(pViewport->isLayerFrozenInViewport(layer));

  // The current scale until one is set.
  EXPECT_EQ(pViewport->annotationScale()->getName(), OdString(L"1:1"));
  // The scales belong to the database's context manager, which keeps them in a named collection; a
  // scale is then found by its own name.
  const OdDbObjectContextCollection* pScales =
    pDb->objectContextManager()->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
  pViewport->setAnnotationScale(OdDbAnnotationScale::cast(pScales->getContext(L"1:50").get()));
  double scale = 0.0;
  EXPECT_EQ(pViewport->annotationScale()->getScale(scale), eOk);
  // 1:50 is 1 / 50 = 0.02.
  EXPECT_DOUBLE_EQ(scale, 0.02);
}

// Written and read back in every version, a viewport keeps what the version holds.
TEST(DxfLayout, ViewportsAndLayoutsReadBackWhatIsWritten)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbBlockTableRecordPtr pPaper = pDb->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  pViewport->setCenterPoint(OdGePoint3d(10, 20, 0));
  pViewport->setWidth(30);
  pViewport->setHeight(40);
  pViewport->setViewCenter(OdGePoint2d(-1, 2.5));
  pViewport->setViewHeight(80);
  pViewport->setViewDirection(OdGeVector3d(0, -1, 1));
  pViewport->setViewTarget(OdGePoint3d(1, 2, 3));
  pViewport->setTwistAngle(0.5);
  pViewport->setOff();
  pViewport->freezeLayersInViewport(idsOf({pDb->getLayerZeroId()}));
  pPaper->appendOdDbEntity(pViewport);
  // The viewport has to be appended before this, as the layout can only name a viewport that has
  // an id.
  OdDbLayoutPtr(pPaper->getLayoutId().safeOpenObject(OdDb::kForWrite))->setActiveViewportId(pViewport->objectId());
  for (const OdDb::DwgVersion version : {OdDb::vAC09, OdDb::vAC15, OdDb::vAC32})
  {
    const std::string written = odDbWriteDxf(*pDb, version);
    const OdDbDatabasePtr pRead = load(written);
    // The id belongs to the drawing that was written, while the handle is kept in the file and
    // finds the same viewport in the one read.
    const OdDbViewportPtr pBack = pRead->getOdDbObjectId(pViewport->objectId().getHandle()).safeOpenObject();
    EXPECT_EQ(pBack->centerPoint(), pViewport->centerPoint()) << version;
    EXPECT_EQ(pBack->width(), 30) << version;
    EXPECT_EQ(pBack->height(), 40) << version;
    // It was the first viewport to join "Layout1", which is also why it is the overall viewport in
    // the last check.
    EXPECT_EQ(pBack->number(), 1) << version;
    // Writing what was read must give the same text again, so reading has neither lost nor altered
    // anything that this version writes.
    EXPECT_TRUE(odDbWriteDxf(*pRead, version) == written) << version;
    // For this version the comparison ends with the centre, size, number and repeated text; the
    // view settings and the layout are checked for the later two.
    if (version == OdDb::vAC09)
      continue;
    EXPECT_EQ(pBack->viewCenter(), pViewport->viewCenter()) << version;
    EXPECT_EQ(pBack->viewHeight(), 80) << version;
    EXPECT_EQ(pBack->viewDirection(), pViewport->viewDirection()) << version;
    EXPECT_EQ(pBack->viewTarget(), pViewport->viewTarget()) << version;
    EXPECT_NEAR(pBack->twistAngle(), 0.5, 1e-15) << version;
    EXPECT_FALSE(pBack->isOn()) << version;
    EXPECT_TRUE(pBack->isLayerFrozenInViewport(pRead->getLayerZeroId())) << version;
    const OdDbLayoutPtr pLayout = pRead->findLayoutNamed(L"Layout1").safeOpenObject();
    EXPECT_EQ(pLayout->activeViewportId(), pBack->objectId()) << version;
    EXPECT_EQ(pLayout->overallVportId(), pBack->objectId()) << version;
  }
}

// data/dxf/standin_layouts_r2018.dxf: a drawing with a second paper layout
// current, viewports, xdata and an extension dictionary, as written here;
// the oracle script has ezdxf audit it.
TEST(DxfLayout, WritesLayoutsEzdxfAudited)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDbObjectId blockId;
  pDb->createLayout(L"Sheet 2", &blockId);
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject(OdDb::kForWrite);
  // The first viewport becomes number 1 and shows the paper, the second floats on it. Width 420
  // gives the centre (210, 100), height 210 and view height 420; both viewports have a scale of
  // 0.5.
  for (const double width : {420.0, 100.0})
  {
    const OdDbViewportPtr pViewport = OdDbViewport::createObject();
    pViewport->setCenterPoint(OdGePoint3d(width / 2, 100, 0));
    pViewport->setWidth(width);
    pViewport->setHeight(width / 2);
    pViewport->setViewHeight(width);
    pBlock->appendOdDbEntity(pViewport);
  }
  pDb->setCurrentLayout(L"Sheet 2");
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(10, 10, 0));
  DbTest::appendToModelSpace(pDb.get(), pLine);
  pLine->setXData(chainOf(L"HALDEMOR", {{1000, L"tag"}}));
  // Possible only after the line has joined the database, because the dictionary is a database
  // object itself.
  ASSERT_EQ(pLine->createExtensionDictionary(), eOk);
  OdDbDictionaryPtr(pLine->extensionDictionary().safeOpenObject(OdDb::kForWrite))
    ->setAt(L"HALDEMOR_DATA", OdDbDictionary::createObject());
  // The text holds handles, so changing the order in which the objects above are made can change
  // the output compared here.
  DxfTest::expectGolden("standin_layouts_r2018.dxf", odDbWriteDxf(*pDb, OdDb::vAC32));
}

// Each application's part of the chain is its own.
TEST(DxfLayout, XDataByApplication)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  EXPECT_TRUE(pLine->xData().isNull());
  DbTest::appendToModelSpace(pDb.get(), pLine);
  OdResBufPtr pBoth = chainOf(L"ONE", {{1000, L"a"}});
  // pBoth has two links, the 1001 and one string; the second application's chain goes after the
  // string. One call can thus set the data of several applications.
  pBoth->next()->setNext(chainOf(L"TWO", {{1000, L"b"}, {1000, L"c"}}).get());
  pLine->setXData(pBoth);
  EXPECT_EQ(codesOf(pLine->xData()), (std::vector<int>{1001, 1000, 1001, 1000, 1000}));
  // The name is found whatever its case, and the part handed out begins with its own 1001.
  EXPECT_EQ(codesOf(pLine->xData(L"two")), (std::vector<int>{1001, 1000, 1000}));
  EXPECT_EQ(pLine->xData(L"ONE")->next()->getString(), OdString(L"a"));
  // An application without data gives null, not a chain with nothing but its name.
  EXPECT_TRUE(pLine->xData(L"THREE").isNull());
  // The applications are registered.
  const OdDbSymbolTablePtr pApps = pDb->getRegAppTableId().safeOpenObject();
  EXPECT_TRUE(pApps->has(L"ONE") && pApps->has(L"TWO"));

  // A copy handed out changes nothing; a new part replaces the old in its place.
  pLine->xData(L"ONE")->next()->setString(L"changed");
  EXPECT_EQ(pLine->xData(L"ONE")->next()->getString(), OdString(L"a"));
  // Lower case still finds the part of "ONE". Its new three links stand first and the three of
  // "TWO" follow unchanged, six codes in all.
  pLine->setXData(chainOf(L"one", {{1000, L"z"}, {1070, L"1"}}));
  EXPECT_EQ(codesOf(pLine->xData()), (std::vector<int>{1001, 1000, 1070, 1001, 1000, 1000}));
  // A 1001 with nothing after it removes that application's part, so just the three links of "TWO"
  // are left.
  pLine->setXData(chainOf(L"ONE", {}));
  EXPECT_EQ(codesOf(pLine->xData()), (std::vector<int>{1001, 1000, 1000}));
  // A chain has to begin with a 1001, as its first records would otherwise belong to no
  // application.
  EXPECT_EQ(errorOf([&] { pLine->setXData(OdResBuf::newRb(1000)); }), eInvalidInput);

  // A copy of the object carries its xdata.
  const OdDbLinePtr pCopy = OdDbLine::createObject();
  pCopy->copyFrom(pLine);
  EXPECT_EQ(codesOf(pCopy->xData(L"TWO")), (std::vector<int>{1001, 1000, 1000}));
}

TEST(DxfLayout, ExtensionDictionaries)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLoose = OdDbLine::createObject();
  // A line outside a database cannot own a dictionary. These methods return their reason as a
  // result, so nothing has to be caught.
  EXPECT_EQ(pLoose->createExtensionDictionary(), eNoDatabase);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  DbTest::appendToModelSpace(pDb.get(), pLine);
  EXPECT_TRUE(pLine->extensionDictionary().isNull());
  // Releasing a dictionary that was never made counts as success.
  EXPECT_EQ(pLine->releaseExtensionDictionary(), eOk);
  EXPECT_EQ(pLine->createExtensionDictionary(), eOk);
  const OdDbObjectId dictionaryId = pLine->extensionDictionary();
  // Asking again keeps the dictionary already there, as the unchanged id shows; a second one would
  // orphan its entries.
  EXPECT_EQ(pLine->createExtensionDictionary(), eOk);
  EXPECT_EQ(pLine->extensionDictionary(), dictionaryId);
  const OdDbDictionaryPtr pDictionary = dictionaryId.safeOpenObject(OdDb::kForWrite);
  EXPECT_EQ(pDictionary->ownerId(), pLine->objectId());
  pDictionary->setAt(L"DATA", OdDbDictionary::createObject());
  // A dictionary with entries is not given up, so its data cannot be lost by releasing it. The
  // link stays until the caller has emptied it.
  EXPECT_EQ(pLine->releaseExtensionDictionary(), eContainerNotEmpty);
  EXPECT_EQ(pLine->extensionDictionary(), dictionaryId);
  pDictionary->remove(L"DATA");
  EXPECT_EQ(pLine->releaseExtensionDictionary(), eOk);
  EXPECT_TRUE(pLine->extensionDictionary().isNull());
  // Releasing both clears the line's link and erases the dictionary object.
  EXPECT_TRUE(dictionaryId.isErased());
}

TEST(DxfLayout, LoadsTheXdataEzdxfWrote)
{
  for (const DxfLayoutOracle::XData& expected : DxfLayoutOracle::xdata())
  {
    const OdDbDatabasePtr pDb = load(fixtureBytes(expected.file.c_str()));
    const std::string where = expected.file + " " + std::to_string(expected.index);
    const OdDbObjectPtr pObject = idOf(*pDb, expected.handle).safeOpenObject();
    OdResBufPtr pLink = pObject->xData(L"HALDEMOR");
    ASSERT_FALSE(pLink.isNull()) << where;
    EXPECT_EQ(pLink->getString(), OdString(L"HALDEMOR")) << where;
    // The index counts the records after the 1001, so index 0 steps once, to the first of them.
    // The null test ends the walk when the chain is too short, and the assertion after it reports
    // the row.
    for (int i = 0; i <= expected.index && !pLink.isNull(); ++i)
      pLink = pLink->next();
    ASSERT_FALSE(pLink.isNull()) << where;
    EXPECT_EQ(pLink->restype(), expected.code) << where;
    const double* n = expected.numbers;
    // The group code decides which getter holds the value: bytes for 1004, a handle for 1005, a
    // point for 1010 to 1013, a number from 1040 on, and text otherwise. Code 1011, for example,
    // compares all three numbers of the row and 1041 just the first.
    if (expected.code == 1004)
      EXPECT_EQ(hexOf(pLink->getBinaryChunk()), expected.text) << where;
    else if (expected.code == 1005)
      EXPECT_EQ(pLink->getHandle().ascii(), utf8(expected.text)) << where;
    else if (expected.code >= 1010 && expected.code <= 1013)
      EXPECT_EQ(pLink->getPoint3d(), OdGePoint3d(n[0], n[1], n[2])) << where;
    else if (expected.code >= 1040)
      EXPECT_EQ(pLink->getDouble(), n[0]) << where;
    else
      EXPECT_EQ(pLink->getString(), utf8(expected.text)) << where;
    const OdDbObjectId dictionaryId = pObject->extensionDictionary();
    EXPECT_EQ(dictionaryId, idOf(*pDb, expected.extensionDictionary)) << where;
    // The link must hold in both directions: the object names the dictionary, and the dictionary
    // has the object as its owner.
    EXPECT_EQ(dictionaryId.safeOpenObject()->ownerId(), pObject->objectId()) << where;
  }
  for (const DxfLayoutOracle::Reactor& expected : DxfLayoutOracle::reactors())
  {
    const OdDbDatabasePtr pDb = load(fixtureBytes(expected.file.c_str()));
    const OdDbObjectIdArray reactors = idOf(*pDb, expected.handle).safeOpenObject()->getPersistentReactors();
    // A row names one reactor of the object, which may have more, so the list is searched and not
    // compared as a whole.
    EXPECT_TRUE(reactors.contains(idOf(*pDb, expected.reactor))) << expected.file << " " << expected.handle;
  }
}

// What changed is written from the objects, the rest as read.
TEST(DxfLayout, ChangedXdataReactorsAndDictionariesAreWritten)
{
  const std::string original = fixtureBytes("layouts_r2018.dxf");
  const OdDbDatabasePtr pDb = load(original);
  const OdDbObjectId circleId = idOf(*pDb, 0x32);
  const OdDbObjectPtr pCircle = circleId.safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId viewportId = idOf(*pDb, 0x38);
  pCircle->setXData(chainOf(L"HALDEMOR", {{1000, L"new"}}));
  pCircle->addPersistentReactor(viewportId);
  ASSERT_EQ(pCircle->createExtensionDictionary(), eOk);
  const OdDbObjectPtr pViewport = viewportId.safeOpenObject(OdDb::kForWrite);
  // Clears the viewport's data, as the chain has no records for its application; after reading
  // back there must be no xdata on it at all.
  pViewport->setXData(chainOf(L"HALDEMOR", {}));
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pRead = load(written);
  const OdDbObjectPtr pCircleBack = pRead->getOdDbObjectId(circleId.getHandle()).safeOpenObject();
  EXPECT_EQ(pCircleBack->xData(L"HALDEMOR")->next()->getString(), OdString(L"new"));
  const OdDbObjectIdArray reactors = pCircleBack->getPersistentReactors();
  ASSERT_EQ(reactors.size(), 1u);
  // Ids of the two drawings do not compare, so the expected reactor is looked up in the new
  // drawing by its handle.
  EXPECT_EQ(reactors[0], pRead->getOdDbObjectId(viewportId.getHandle()));
  EXPECT_EQ(pCircleBack->extensionDictionary().getHandle(), pCircle->extensionDictionary().getHandle());
  EXPECT_EQ(OdDbDictionaryPtr(pCircleBack->extensionDictionary().safeOpenObject())->ownerId(),
            pCircleBack->objectId());
  EXPECT_TRUE(pRead->getOdDbObjectId(viewportId.getHandle()).safeOpenObject()->xData().isNull());
  // A second write of the changed drawing must repeat the first one exactly.
  EXPECT_TRUE(odDbWriteDxf(*pRead, pRead->originalFileVersion()) == written);
}

namespace
{
// DXF text alternates a line with a group code and a line with its value. Group 5 gives this line
// the handle 2A, by which the tests below find it.
const std::string kXLine = "0\nLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n";

std::string drawingWithXData(const std::string& xdata)
{
  // The extended data goes right behind the line's own groups, so it belongs to that line; the
  // next 0 group ends it.
  return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + kXLine + xdata +
         "0\nENDSEC\n0\nEOF\n";
}
} // namespace

// Bad extended data or links: a strict read names them, a lenient one
// loads without them.
TEST(DxfLayout, BadExtendedDataAndLinksAreReported)
{
  // The line names 99 as its reactor and 98 as its dictionary, and no object in the text has
  // either handle.
  const std::string kLinks = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n5\n2A\n102\n{ACAD_REACTORS\n330\n99\n102\n}\n102\n{ACAD_XDICTIONARY\n360\n98\n"
                             "102\n}\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n0\nENDSEC\n0\nEOF\n";
  const std::pair<const char*, std::string> kBad[] = {
    {"a group below 1000 after the application", drawingWithXData("1001\nAPP\n10\n1.0\n")},
    {"odd binary text", drawingWithXData("1001\nAPP\n1004\nABC\n")},
    {"binary text that is no hex", drawingWithXData("1001\nAPP\n1004\nZZ\n")},
    {"a y without its x", drawingWithXData("1001\nAPP\n1020\n1.0\n")},
    {"a real that is no number", drawingWithXData("1001\nAPP\n1040\nabc\n")},
    {"reactor and dictionary of no object", kLinks},
  };
  for (const auto& [name, text] : kBad)
  {
    // load is the strict way and throws at a problem. odDbReadDxf with a callback reports problems
    // to it and goes on, so the same text is read both ways.
    EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax) << name;
    int problems = 0;
    const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [&](const OdString&) { ++problems; });
    EXPECT_GE(problems, 1) << name;
    // The line itself must survive the lenient read; just the bad data or links on it are left
    // out.
    const OdDbObjectPtr pLine = pDb->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject();
    EXPECT_TRUE(pLine->xData().isNull()) << name;
    EXPECT_TRUE(pLine->getPersistentReactors().isEmpty()) << name;
    EXPECT_TRUE(pLine->extensionDictionary().isNull()) << name;
    // What was read writes and reads again.
    EXPECT_NO_THROW(load(odDbWriteDxf(*pDb, pDb->originalFileVersion()))) << name;
  }
  // R12 has no reactors: such groups stay groups of their record.
  const std::string r12 = "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n102\n{ACAD_REACTORS\n330\n99\n102\n}\n8\n0\n"
                          "0\nENDSEC\n0\nEOF\n";
  const OdDbDatabasePtr pR12 = load(r12);
  // The text has no $ACADVER, and a drawing without one is taken as R12.
  EXPECT_EQ(pR12->originalFileVersion(), OdDb::vAC09);
  EXPECT_TRUE(pR12->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject()->getPersistentReactors().isEmpty());
  const std::string r12Written = odDbWriteDxf(*pR12, pR12->originalFileVersion());
  // Not being understood as reactors, the groups have to come out again as they went in.
  EXPECT_NE(r12Written.find("{ACAD_REACTORS\n330\n99\n"), std::string::npos);
  EXPECT_NO_THROW(load(r12Written));
  // An R12 record whose owner is missing is written with its object's.
  const std::string orphan = "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n0\nLAYOUT\n5\n2C\n330\nD\n"
                             "100\nAcDbLayout\n1\nL\n0\nENDSEC\n0\nEOF\n";
  // The layout names the owner D, which the text does not contain. The strict read refuses that,
  // and what the lenient read writes must then pass the strict one.
  EXPECT_EQ(errorOf([&] { load(orphan); }), eDxfSyntax);
  const OdDbDatabasePtr pOrphan = odDbReadDxf(orphan.data(), orphan.size(), [](const OdString&) {});
  EXPECT_NO_THROW(load(odDbWriteDxf(*pOrphan, pOrphan->originalFileVersion())));
  // Good data of each kind reads.
  const std::string good = drawingWithXData("1001\nAPP\n1000\ntext\n1011\n1\n1021\n2\n1031\n3\n1071\n-7\n");
  // The database is a temporary that goes at the end of this statement. The chain can be used
  // afterwards because xData hands out a copy.
  const OdResBufPtr pXData = load(good)->getOdDbObjectId(OdDbHandle(0x2A)).safeOpenObject()->xData(L"APP");
  // Six groups give four links, as 1011, 1021 and 1031 are the x, y and z of one point and become
  // a single link with the code 1011.
  EXPECT_EQ(codesOf(pXData), (std::vector<int>{1001, 1000, 1011, 1071}));
  EXPECT_EQ(pXData->next()->next()->getPoint3d(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(pXData->next()->next()->next()->getInt32(), -7);
}

// The preview of a DXF, and clear errors for bad previews.
TEST(DxfLayout, PreviewBitmaps)
{
  OdThumbnailImage thumbnail;
  const DxfLayoutOracle::Thumbnail expected = DxfLayoutOracle::thumbnail();
  odDbGetPreviewBitmap(MemoryStream::create(fixtureBytes(expected.file.c_str())).get(), &thumbnail);
  EXPECT_EQ(hexOf(thumbnail.bmp), expected.hex);
  EXPECT_TRUE(thumbnail.png.isEmpty() && thumbnail.wmf.isEmpty() && thumbnail.header.isEmpty());

  // Wraps the groups of a preview section in the shortest drawing around them. Each call fills a
  // new image, so nothing from an earlier text can be taken for a result.
  const auto previewOf = [](const std::string& section) {
    OdThumbnailImage image;
    const std::string text = "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nTHUMBNAILIMAGE\n" + section;
    odDbGetPreviewBitmap(MemoryStream::create(text).get(), &image);
    return image;
  };
  // Group 90 promises 10 bytes and the 20 hex digits supply them. The data begins the way a PNG
  // file does, so it must land in png and not in bmp.
  const OdThumbnailImage png = previewOf("90\n10\n310\n89504E470D0A1A0A0102\n0\nENDSEC\n0\nEOF\n");
  EXPECT_EQ(hexOf(png.png), "89504E470D0A1A0A0102");
  EXPECT_TRUE(png.bmp.isEmpty());

  // A DWG and a drawing without a preview leave the thumbnail empty.
  for (const std::string& text : {std::string("AC1015\0\0\0\0", 10), fixtureBytes("r2018_utf8.dxf")})
  {
    // The first text is built with its length of 10, because a plain C string would end at the
    // first of its four zero bytes.
    OdThumbnailImage none;
    odDbGetPreviewBitmap(MemoryStream::create(text).get(), &none);
    EXPECT_TRUE(none.bmp.isEmpty() && none.png.isEmpty());
  }

  // The count is in bytes and two hex digits make one. In the first row 4 are promised and "0102"
  // gives 2; in the second, 1 is promised and 2 are given. A text that stops before its ENDSEC
  // gets eEndOfFile instead, as its groups are right as far as they go.
  const std::pair<std::string, OdResult> kBad[] = {
    {"90\n4\n310\n0102\n0\nENDSEC\n0\nEOF\n", eDxfSyntax},           // more promised than held
    {"90\n1\n310\n0102\n0\nENDSEC\n0\nEOF\n", eDxfSyntax},           // less
    {"310\n0102\n0\nENDSEC\n0\nEOF\n", eDxfSyntax},                  // no count
    {"90\n2147483647\n310\n01\n0\nENDSEC\n0\nEOF\n", eDxfSyntax},    // a count no data backs
    {"90\n2\n310\n012\n0\nENDSEC\n0\nEOF\n", eDxfSyntax},            // odd hex
    {"90\n1\n310\nGG\n0\nENDSEC\n0\nEOF\n", eDxfSyntax},             // no hex
    {"90\nx\n310\n01\n0\nENDSEC\n0\nEOF\n", eDxfSyntax},             // a count that is no number
    {"90\n1\n310\n01\n", eEndOfFile},                                // cut short
  };
  for (const auto& [section, code] : kBad)
    EXPECT_EQ(errorOf([&] { previewOf(section); }), code) << section;
  // Content that looks like neither a DXF nor a DWG gets a code of its own, apart from the one for
  // a drawing with a bad preview.
  EXPECT_EQ(errorOf([&] {
              OdThumbnailImage image;
              odDbGetPreviewBitmap(MemoryStream::create("no drawing").get(), &image);
            }),
            eNotSupported);
}
