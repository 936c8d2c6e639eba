// Walking a dimension's block: the block iterator in both directions,
// sorted or not, past erased entities or onto them, and the transform that
// takes the block's entities to the world. The dimensions and leaders ezdxf
// 0.18.1 wrote into data/dxf/dimasz_r2000.dxf load with the block position
// (12) and arrowhead size ezdxf reads back (data/text/dimasz.txt,
// tests/sdk/oracles/dimasz_oracle.py), and their records come back
// group for group.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "db/entities/DbDimension.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

using namespace DbTest;

namespace
{
TEST(DbDimBlock, IteratorWalksTheBlockInEveryMode)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbAlignedDimensionPtr pDimension = OdDbAlignedDimension::createObject();
  pDimension->setXLine2Point(OdGePoint3d(3, 4, 0));
  pDimension->setDimLinePoint(OdGePoint3d(-4, 3, 0));
  appendToModelSpace(pDb.get(), pDimension);
  pDimension->recomputeDimBlock(true);
  const OdDbBlockTableRecordPtr pBlock = pDimension->dimBlock(OdDb::kForWrite);
  std::vector<OdDbObjectId> ids;
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    ids.push_back(pIt->objectId());
  ASSERT_EQ(ids.size(), 3u);
  ids[1].safeOpenObject(OdDb::kForWrite)->erase();

  struct Case
  {
    bool atBeginning, skipErased, sorted, forward;
    std::vector<int> walked; // indices into ids
  };
  const Case cases[] = {
    {true, true, false, true, {0, 2}},  {true, true, true, true, {0, 2}},   {true, false, false, true, {0, 1, 2}},
    {false, true, false, false, {2, 0}}, {false, false, true, false, {2, 1, 0}},
  };
  for (const Case& c : cases)
  {
    std::vector<int> walked;
    for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(c.atBeginning, c.skipErased, c.sorted); !pIt->done();
         pIt->step(c.forward, c.skipErased))
      for (int i = 0; i < 3; ++i)
        if (ids[std::size_t(i)] == pIt->objectId())
          walked.push_back(i);
    EXPECT_EQ(walked, c.walked) << c.atBeginning << c.skipErased << c.sorted << c.forward;
  }
  // Erased entities open only when asked for.
  OdDbObjectIteratorPtr pIt = pBlock->newIterator(true, false, false);
  pIt->step(true, false);
  EXPECT_TRUE(pIt->entity().isNull());
  EXPECT_FALSE(pIt->entity(OdDb::kForRead, true).isNull());
}

TEST(DbDimBlock, TransformIsTheTranslationToTheBlockPosition)
{
  const OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
  EXPECT_TRUE(pDimension->dimBlockTransform() == OdGeMatrix3d::kIdentity);
  pDimension->setDimBlockPosition(OdGePoint3d(1, 2, 0));
  const OdGeMatrix3d transform = pDimension->dimBlockTransform();
  EXPECT_EQ(transform * OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0));
  EXPECT_EQ(transform * OdGePoint3d(3, 4, 5), OdGePoint3d(4, 6, 5));
  EXPECT_EQ(transform * OdGeVector3d(1, 0, 0), OdGeVector3d(1, 0, 0));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(errorOf([&] { pDimension->setDimBlockPosition(OdGePoint3d(nan, 0, 0)); }), eInvalidInput);
  EXPECT_EQ(pDimension->dimBlockPosition(), OdGePoint3d(1, 2, 0));
  // A copy keeps it.
  const OdDbRotatedDimensionPtr pCopy = OdDbRotatedDimension::createObject();
  pCopy->copyFrom(pDimension.get());
  EXPECT_TRUE(pCopy->dimBlockTransform() == transform);
}

const char kDimaszFixture[] = "dimasz_r2000.dxf";

double arrowheadSizeOf(const OdDbEntity& entity)
{
  if (const OdDbDimension* pDimension = OdDbDimension::cast(&entity).get())
    return pDimension->dimasz();
  return OdDbLeader::cast(&entity)->dimasz();
}

TEST(DbDimBlock, PositionAndArrowheadSizeAsEzdxfReadsThem)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kDimaszFixture));
  const std::vector<OdDbEntityPtr> entities = modelSpaceEntities(*pDb);
  const std::vector<OracleRecord> rows = oracleRecords("dimasz.txt");
  ASSERT_EQ(entities.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k)
  {
    const OracleRecord& row = rows[k];
    const OdDbEntity& entity = *entities[k];
    SCOPED_TRACE(row.text(0));
    EXPECT_EQ(entity.getDbHandle().ascii(), OdString(row.text(0).c_str(), CP_UTF_8));
    EXPECT_EQ(entity.isA()->dxfName(), OdString(row.text(1).c_str(), CP_UTF_8));
    EXPECT_EQ(arrowheadSizeOf(entity), row.number(3));
    const OdDbDimension* pDimension = OdDbDimension::cast(&entity).get();
    const OdDbObjectId styleId =
      pDimension ? pDimension->dimensionStyle() : OdDbLeader::cast(&entity)->dimensionStyle();
    EXPECT_EQ(OdDbDimStyleTableRecord::cast(styleId.openObject())->getName(), OdString(row.text(2).c_str(), CP_UTF_8));
    if (!pDimension)
      continue;
    EXPECT_EQ(pDimension->dimBlock()->getName(), OdString(row.text(4).c_str(), CP_UTF_8));
    const OdGePoint3d position(row.number(5), row.number(6), row.number(7));
    EXPECT_EQ(pDimension->dimBlockPosition(), position);
    EXPECT_EQ(pDimension->hasDimBlockPosition(), position != OdGePoint3d::kOrigin);
    EXPECT_TRUE(pDimension->dimBlockTransform() == OdGeMatrix3d::translation(position - OdGePoint3d::kOrigin));
  }
  // The dimensions, leaders and styles come back group for group (the MTEXT
  // of ezdxf's blocks gains the width 41 it lacks).
  const std::string original = DxfTest::fixtureBytes(kDimaszFixture);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  for (const char* type : {"DIMENSION", "LEADER", "DIMSTYLE"})
    DxfTest::expectSameGroups(DxfTest::recordsOf(original, type), DxfTest::recordsOf(written, type), type);
}

// Without an override the size follows the style: a changed DIMASZ is read
// by every dimension and leader of the style and written with it.
TEST(DbDimBlock, ArrowheadSizeFollowsTheStyle)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kDimaszFixture));
  const std::vector<OdDbEntityPtr> entities = modelSpaceEntities(*pDb);
  const OdDbDimensionPtr pPlain = OdDbDimension::cast(entities[0].get());
  const OdDbDimStyleTableRecordPtr pStyle = pPlain->dimensionStyle().safeOpenObject(OdDb::kForWrite);
  pStyle->setDimasz(4.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(errorOf([&] { pStyle->setDimasz(-1.0); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pStyle->setDimasz(nan); }), eInvalidInput);
  const double expected[] = {4.0, 1.25, 4.0, 4.0, 2.0};
  for (std::size_t k = 0; k < entities.size(); ++k)
    EXPECT_EQ(arrowheadSizeOf(*entities[k]), expected[k]) << k;
  const OdDbDatabasePtr pAgain = DxfTest::load(odDbWriteDxf(*pDb, pDb->originalFileVersion()));
  const std::vector<OdDbEntityPtr> again = modelSpaceEntities(*pAgain);
  for (std::size_t k = 0; k < again.size(); ++k)
    EXPECT_EQ(arrowheadSizeOf(*again[k]), expected[k]) << k;
  // A dimension outside any style has the DXF default.
  EXPECT_EQ(OdDbRotatedDimension::createObject()->dimasz(), OdDbDimStyleTableRecord::kDefaultDimasz);
}
} // namespace
