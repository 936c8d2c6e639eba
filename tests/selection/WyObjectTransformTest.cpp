// The transform of a compound entity's inner geometry: the block references
// of data/dxf/inserts_r2000.dxf against the matrices ezdxf gives them
// (tests/sdk/oracles/insert_oracle.py: insert · rotation · scale · −base
// point), dimension blocks moved to their origin, and the entities that have
// none.
#include <gtest/gtest.h>

#include <cstring>

#include "db/core/DbDatabase.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "selection/WySelectionSetHelper.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/InsertOracle.h"

namespace
{
TEST(WyObjectTransform, BlockReferencesGiveEzdxfsTransform)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("inserts_r2000.dxf"));
  const InsertOracle::Data oracle = InsertOracle::load();
  // An empty table would let the loop below pass without a single comparison.
  ASSERT_FALSE(oracle.transforms.empty());
  for (const auto& [handle, expected] : oracle.transforms)
  {
    const OdDbEntityPtr pReference = OdDbEntity::cast(pDb->getOdDbObjectId(OdDbHandle(handle)).openObject());
    ASSERT_FALSE(pReference.isNull()) << std::hex << handle;
    OdGeMatrix3d transform;
    ASSERT_TRUE(WySelectionSetHelper::GetObjectTranform(pReference.get(), transform)) << std::hex << handle;
    InsertOracle::expectNear(transform, expected, 1e-12, "reference");
  }
}

OdDbObjectId newBlock(OdDbDatabase* pDb, const OdGePoint3d& origin)
{
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  // The name comes from the origin, so that the blocks of one database differ: (0, 0) gives B0 and
  // (1, 2) gives B12.
  pBlock->setName(OdString(L"B") + OdString().format(L"%d", int(origin.x * 10 + origin.y)));
  pBlock->setOrigin(origin);
  return OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
}

TEST(WyObjectTransform, DimensionBlocksStartAtTheirOrigin)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  struct Case
  {
    OdGePoint3d origin;
    OdGeVector3d shift;
  };
  // The shift is the negated block origin.
  const Case cases[] = {{OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 0)}, {OdGePoint3d(1, 2, 0), OdGeVector3d(-1, -2, 0)}};
  for (const Case& c : cases)
  {
    OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
    pDimension->setDimBlockId(newBlock(pDb.get(), c.origin));
    pDimension->setDimBlockPosition(OdGePoint3d(10, 20, 0));
    OdGeMatrix3d transform;
    ASSERT_TRUE(WySelectionSetHelper::GetObjectTranform(pDimension.get(), transform));
    // The right factor acts first: a point of the block is moved by minus the origin and then
    // placed by the dimension. The block's origin (1, 2, 0) thus goes to (0, 0, 0) and on to (10,
    // 20, 0).
    const OdGeMatrix3d expected = pDimension->dimBlockTransform() * OdGeMatrix3d::translation(c.shift);
    EXPECT_TRUE(transform == expected) << c.origin.x << " " << c.origin.y;
    // The same in closed form, independent of dimBlockTransform: without a rotation the two moves
    // add up, for the second case to a translation by (9, 18, 0).
    EXPECT_TRUE(transform.isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(10, 20, 0) + c.shift)));
  }
}

TEST(WyObjectTransform, NoTransformLeavesTheMatrixAlone)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDbBlockReferencePtr pMissing = OdDbBlockReference::createObject();
  // The reference has a position, so a transform built from the position alone, without asking for
  // the block, would be noticed.
  pMissing->setPosition(OdGePoint3d(5, 5, 0));
  OdDbRotatedDimensionPtr pNoBlock = OdDbRotatedDimension::createObject();
  struct Case
  {
    const char* name;
    const OdDbEntity* entity;
  };
  const OdDbLinePtr pLine = DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0));
  const Case cases[] = {
    {"a line", pLine.get()},
    {"a block reference without its block", pMissing.get()},
    {"a dimension without its block", pNoBlock.get()},
  };
  for (const Case& c : cases)
  {
    // Neither zero nor identity, so a function that resets its output before it answers false is
    // caught.
    OdGeMatrix3d transform = OdGeMatrix3d::translation(OdGeVector3d(0.1, 0.2, 0.3));
    const OdGeMatrix3d before = transform;
    EXPECT_FALSE(WySelectionSetHelper::GetObjectTranform(c.entity, transform)) << c.name;
    // Compares the bytes because a comparison of matrices within a tolerance would let small
    // changes through.
    EXPECT_EQ(std::memcmp(&transform, &before, sizeof transform), 0) << c.name << ": bit for bit";
  }
}
} // namespace
