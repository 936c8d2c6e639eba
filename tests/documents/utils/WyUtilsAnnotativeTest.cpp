// The scale and visibility of annotative objects in model space and in paper
// layouts, and the visibility of entities.
#include <gtest/gtest.h>

#include "db/objects/DbAnnotationScale.h"
#include "db/objects/DbAnnotativeObjectPE.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbLine.h"
#include "db/objects/DbObjectContextManager.h"
#include "db/entities/DbViewport.h"
#include "snap/WyUtils.h"
#include "host/FakeDatabase.h"
#include "host/FakeGsModel.h"
#include "support/DbTestUtil.h"

namespace
{
// The scale's value is paper over drawing units, 1/50 = 0.02 for 1:50, while the factor the tests
// expect back is its reciprocal, 50.
OdDbAnnotationScalePtr scaleOf(const wchar_t* name, double paper, double drawing)
{
  const OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
  pScale->setName(name);
  pScale->setPaperUnits(paper);
  pScale->setDrawingUnits(drawing);
  return pScale;
}

// Every test starts from a fresh database with four registered scales, 1:50 current, and a line in
// model space that is not yet annotative. The members are initialised before the constructor's
// body runs, so the body can already use the database, the scales and the line.
class WyUtilsAnnotative : public testing::Test
{
protected:
  WyUtilsAnnotative()
  {
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    for (const OdDbAnnotationScalePtr& pScale : {m_pOneToOne, m_pOneToFifty, m_pOneToTen, m_pBroken})
      EXPECT_EQ(scales()->addContext(pScale.get()), eOk);
    EXPECT_EQ(scales()->setCurrentContext(m_pOneToFifty.get()), eOk);
    DbTest::appendToModelSpace(m_pDb.get(), m_pLine);
  }
  OdDbObjectContextCollection* scales()
  {
    return m_pDb->objectContextManager()->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
  }
  // The order of the contexts matters: the first one added becomes the line's default scale, which
  // is used when the current scale is not among them. A failed ASSERT leaves only this helper, and
  // the calling test runs on.
  void makeAnnotative(std::initializer_list<OdDbAnnotationScalePtr> contexts)
  {
    const OdDbAnnotativeObjectPEPtr pAnnotative = OdDbAnnotativeObjectPE::cast(m_pLine->queryX(OdDbAnnotativeObjectPE::desc()));
    ASSERT_EQ(pAnnotative->setAnnotative(m_pLine.get(), true), eOk);
    const OdDbObjectContextInterfacePtr pInterface =
      OdDbObjectContextInterface::cast(m_pLine->queryX(OdDbObjectContextInterface::desc()));
    for (const OdDbAnnotationScalePtr& pContext : contexts)
      ASSERT_EQ(pInterface->addContext(m_pLine.get(), *pContext), eOk);
  }

  OdSmartPtr<CWyFakeDatabase> m_pDb = CWyFakeDatabase::create();
  OdDbLinePtr m_pLine = OdDbLine::createObject();
  OdDbAnnotationScalePtr m_pOneToOne = scaleOf(L"test 1:1", 1, 1);
  OdDbAnnotationScalePtr m_pOneToFifty = scaleOf(L"test 1:50", 1, 50);
  OdDbAnnotationScalePtr m_pOneToTen = scaleOf(L"test 1:10", 1, 10);
  OdDbAnnotationScalePtr m_pBroken = scaleOf(L"broken", 0, 1);
};
} // namespace

TEST_F(WyUtilsAnnotative, AnObjectThatIsNotAnnotativeWritesNothing)
{
  // Marker values, checked at the end of the test to show that none of the refused calls wrote its
  // outputs.
  double scale = -7.0;
  bool visible = false;
  EXPECT_FALSE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_FALSE(CWyUtils::GetEffectiveAnnotativeScale(OdSmartPtr<OdDbObject>(), scale, visible));
  // Only drawings of the application count.
  const OdDbDatabasePtr pPlain = DbTest::newDatabase();
  const OdDbLinePtr pOther = OdDbLine::createObject();
  DbTest::appendToModelSpace(pPlain.get(), pOther);
  // Made annotative, so that the refusal below comes from the plain database and not from a line
  // without annotation.
  OdDbAnnotativeObjectPE::cast(pOther->queryX(OdDbAnnotativeObjectPE::desc()))->setAnnotative(pOther.get(), true);
  EXPECT_FALSE(CWyUtils::GetEffectiveAnnotativeScale(pOther, scale, visible));
  EXPECT_EQ(scale, -7.0);
  EXPECT_FALSE(visible);
}

TEST_F(WyUtilsAnnotative, TheCurrentScaleShowsWhateverTheAllVisibleSetting)
{
  // 1:50 is current and comes second here, so a result of 50 shows that the current scale is
  // preferred to the default 1:10.
  makeAnnotative({m_pOneToTen, m_pOneToFifty});
  for (bool allVisible : {true, false})
  {
    m_pDb->setANNOALLVISIBLE(allVisible);
    double scale = 0.0;
    bool visible = false;
    ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
    EXPECT_EQ(scale, 1.0 / 0.02);
    EXPECT_TRUE(visible);
  }
}

TEST_F(WyUtilsAnnotative, WithoutTheCurrentScaleTheAllVisibleSettingDecides)
{
  // The current 1:50 is left out on purpose, and 1:10 comes first to be the default.
  makeAnnotative({m_pOneToTen, m_pOneToOne});
  double scale = 0.0;
  bool visible = true;
  m_pDb->setANNOALLVISIBLE(false);
  // The call still succeeds for a hidden object: the return value tells that the line is
  // annotative, and only the flag tells that it does not show. The factor is then 1, not that of a
  // scale the line has.
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 1.0);
  EXPECT_FALSE(visible);
  // The line's own visibility is untouched and it has no graphics node, so the annotative result
  // alone hides it.
  EXPECT_FALSE(CWyUtils::IsEntityEffectivelyVisible(m_pLine));

  // Shown at its default scale, the first it got.
  m_pDb->setANNOALLVISIBLE(true);
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 10.0);
  EXPECT_TRUE(visible);
  EXPECT_TRUE(CWyUtils::IsEntityEffectivelyVisible(m_pLine));
}

TEST_F(WyUtilsAnnotative, AnObjectWithoutScalesOrWithABrokenOne)
{
  // Annotative but without any scale: no default context data, factor 1.
  makeAnnotative({});
  double scale = 0.0;
  bool visible = false;
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 1.0);
  EXPECT_TRUE(visible);

  // A scale of 0 paper units gives no usable value: 1, not infinity.
  EXPECT_EQ(scales()->setCurrentContext(m_pBroken.get()), eOk);
  makeAnnotative({m_pBroken});
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 1.0);
}

// In a paper layout its own setting and its active viewport's scale count;
// the database's are those of model space.
TEST_F(WyUtilsAnnotative, APaperLayoutUsesItsSettingAndItsActiveViewportsScale)
{
  makeAnnotative({m_pOneToTen});
  // Set opposite to the layout's setting below, so that the result shows which of the two was
  // read.
  m_pDb->setANNOALLVISIBLE(true);
  const OdDbObjectId sheet = m_pDb->findLayoutNamed(L"Layout1");
  ASSERT_FALSE(sheet.isNull());
  m_pDb->setCurrentLayout(sheet);
  const OdDbLayoutPtr pLayout = sheet.safeOpenObject(OdDb::kForWrite);
  pLayout->setAnnoAllVisible(false);
  double scale = 0.0;
  bool visible = true;
  // No active viewport yet: the database's current scale, 1:50, which the
  // line lacks, and the layout's setting.
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 1.0);
  EXPECT_FALSE(visible);

  const OdDbBlockTableRecordPtr pPaper = pLayout->getBlockTableRecordId().safeOpenObject(OdDb::kForWrite);
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  // The viewport gets its object id by being appended, so this must come before the layout is told
  // of its active viewport.
  pPaper->appendOdDbEntity(pViewport);
  pLayout->setActiveViewportId(pViewport->objectId());
  pViewport->setAnnotationScale(m_pOneToTen.get());
  // The line has the viewport's 1:10, so it shows although the layout's setting is still off.
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 10.0);
  EXPECT_TRUE(visible);

  // A viewport at a scale the line lacks hides it, whatever the database's
  // setting; the layout's setting on shows it at its default scale.
  pViewport->setAnnotationScale(m_pOneToOne.get());
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 1.0);
  EXPECT_FALSE(visible);
  pLayout->setAnnoAllVisible(true);
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_EQ(scale, 10.0);
  EXPECT_TRUE(visible);

  // Back in model space the database decides again.
  m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Model"));
  // The layout's setting is still on and its viewport still active. The line is hidden because the
  // database's setting is off and its current scale is again the 1:50 that the line lacks.
  m_pDb->setANNOALLVISIBLE(false);
  ASSERT_TRUE(CWyUtils::GetEffectiveAnnotativeScale(m_pLine, scale, visible));
  EXPECT_FALSE(visible);
}

TEST_F(WyUtilsAnnotative, EntityVisibility)
{
  // A null entity counts as not visible.
  EXPECT_FALSE(CWyUtils::IsEntityEffectivelyVisible(OdSmartPtr<OdDbEntity>()));
  // Never drawn: no graphics node.
  EXPECT_TRUE(CWyUtils::IsEntityEffectivelyVisible(m_pLine));
  m_pLine->setVisibility(OdDb::kInvisible);
  EXPECT_FALSE(CWyUtils::IsEntityEffectivelyVisible(m_pLine));
  // Restored, so that in the cases below only the node's flags can hide the line.
  m_pLine->setVisibility(OdDb::kVisible);

  CWyFakeGsModel model;
  CWyFakeGsNode node(&model, m_pLine.get());
  // Creating the node has attached it to the line; without that the flags below would never be
  // looked at.
  ASSERT_EQ(m_pLine->gsNode(), &node);
  const struct
  {
    OdUInt32 flags;
    bool visible;
  } cases[] = {{0x00, true}, {0x01, false}, {0x08, false}, {0x20, false}, {0x02, true}, {0x10, true}, {0x29, false}};
  for (const auto& c : cases)
  {
    node.setStateFlags(c.flags);
    EXPECT_EQ(CWyUtils::IsEntityEffectivelyVisible(m_pLine), c.visible) << c.flags;
  }
  // The node is local to this test and the line belongs to the fixture, which outlives it, so the
  // line must let go of the node before it is destroyed.
  m_pLine->setGsNode(nullptr);
}
