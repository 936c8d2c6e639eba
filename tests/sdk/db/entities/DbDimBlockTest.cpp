// Walking a dimension's block (D-545): the block iterator in both directions,
// sorted or not, past erased entities or onto them, and the transform that
// takes the block's entities to the world.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "db/entities/DbDimension.h"
#include "db/entities/DbLine.h"
#include "support/DbTestUtil.h"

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
} // namespace
