// Block references as compound objects: the references ezdxf 0.18.1 wrote
// into data/dxf/inserts_r2000.dxf (tests/sdk/oracles/insert_oracle.py) load
// with the block transforms ezdxf gives them and come back group for group;
// references made here keep their scale, plane and block base through DXF.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/InsertOracle.h"

namespace
{
// The cast gives a null pointer if the object is not a block reference, so callers whose handle
// comes from elsewhere check for null before use.
OdDbBlockReferencePtr referenceOf(OdDbDatabase& db, OdUInt64 handle)
{
  return OdDbBlockReference::cast(db.getOdDbObjectId(OdDbHandle(handle)).openObject());
}

TEST(DbInsert, BlockTransformsAreThoseEzdxfGives)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("inserts_r2000.dxf"));
  const InsertOracle::Data oracle = InsertOracle::load();
  // Fixes the number of references, so that an empty or shortened table cannot let the loop below
  // pass without checking anything.
  ASSERT_EQ(oracle.transforms.size(), 6u);
  for (const auto& [handle, transform] : oracle.transforms)
  {
    const OdDbBlockReferencePtr pReference = referenceOf(*pDb, handle);
    ASSERT_FALSE(pReference.isNull()) << std::hex << handle;
    const std::string what = "INSERT " + std::to_string(handle);
    InsertOracle::expectNear(pReference->blockTransform(), transform, 1e-12, what.c_str());
    OdGeMatrix3d compound;
    EXPECT_EQ(pReference->getCompoundObjectTransform(compound), eOk);
    // Tolerance 0: a reference's compound transform has to be its block transform itself, not one
    // computed in another way that comes out close.
    InsertOracle::expectNear(compound, pReference->blockTransform(), 0.0, what.c_str());
    // The flag tells the drawing code to go through the reference's contents rather than expect
    // geometry of its own.
    EXPECT_TRUE(pReference->setAttributes(nullptr) & OdGiDrawable::kDrawableIsCompoundObject);
  }
}

TEST(DbInsert, ReadScaleNormalAndBlockBaseFromDxf)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("inserts_r2000.dxf"));
  const OdDbBlockTableRecordPtr pInner = OdDbSymbolTablePtr(pDb->getBlockTableId().safeOpenObject())
                                           ->getAt(L"INNER")
                                           .safeOpenObject();
  EXPECT_EQ(pInner->origin(), OdGePoint3d(1, 2, 3));
  const OdDbBlockReferencePtr pScaled = referenceOf(*pDb, 0x3A);
  EXPECT_EQ(pScaled->scaleFactors(), OdGeScale3d(2, 3, 4));
  EXPECT_EQ(pScaled->normal(), OdGeVector3d::kZAxis);
  EXPECT_EQ(pScaled->position(), OdGePoint3d(10, 20, 5));
  // Extrusion +Y: the arbitrary-axis frame is (-X, Z, Y), so the file's
  // (3, -4, 6) is (-3, 6, -4) in the world.
  const OdDbBlockReferencePtr pTilted = referenceOf(*pDb, 0x3E);
  EXPECT_EQ(pTilted->normal(), OdGeVector3d::kYAxis);
  DbTest::expectNear(pTilted->position(), OdGePoint3d(-3, 6, -4), 1e-15);
  EXPECT_NEAR(pTilted->rotation(), M_PI / 4, 1e-15);
  // A default OdGeScale3d is (1, 1, 1).
  EXPECT_EQ(pTilted->scaleFactors(), OdGeScale3d());
}

TEST(DbInsert, FileComesBackGroupForGroup)
{
  DxfTest::expectRoundTrip("inserts_r2000.dxf");
}

TEST(DbInsert, NewReferenceIsAnUnscaledInsertInTheXyPlane)
{
  const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  EXPECT_EQ(pReference->scaleFactors(), OdGeScale3d(1, 1, 1));
  EXPECT_EQ(pReference->normal(), OdGeVector3d::kZAxis);
  // No block has been assigned yet, and the transform must still be available, as the identity.
  EXPECT_TRUE(pReference->blockTransform().isEqualTo(OdGeMatrix3d()));
  // A factor of 0 would flatten the block and leave a transform without an inverse. The refusal is
  // a returned code, not an exception, and the earlier factors stay.
  EXPECT_EQ(pReference->setScaleFactors(OdGeScale3d(1, 0, 1)), eInvalidInput);
  EXPECT_EQ(pReference->scaleFactors(), OdGeScale3d());
  // Any length is accepted and stored as a unit vector: (0, 0, -3) becomes (0, 0, -1).
  pReference->setNormal(OdGeVector3d(0, 0, -3));
  EXPECT_EQ(pReference->normal(), OdGeVector3d(0, 0, -1));
}

// A new block's base point and the reference's groups are written, so the
// transform read back is the one written.
TEST(DbInsert, ReferencesMadeHereKeepTheirTransformThroughDxf)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(L"BASED");
  pBlock->setOrigin(OdGePoint3d(4, -1, 0.5));
  // The block has to be in the table before the reference is pointed at it, since it has no object
  // id to give until then.
  OdDbSymbolTablePtr(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
  const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  pReference->setBlockTableRecord(pBlock->objectId());
  pReference->setPosition(OdGePoint3d(1, 2, 3));
  pReference->setRotation(0.3);
  // Negative factors are allowed, unlike 0: -0.5 mirrors the block in y and halves it.
  ASSERT_EQ(pReference->setScaleFactors(OdGeScale3d(2, -0.5, 1.5)), eOk);
  // Length 3, so the stored normal is (1/3, 2/3, 2/3), tilted against all three axes.
  pReference->setNormal(OdGeVector3d(1, 2, 2));
  const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pReference);
  // Taken before writing, as the value the reread reference must reproduce. The handle of id finds
  // that reference in the other database.
  const OdGeMatrix3d before = pReference->blockTransform();

  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pAgain = DxfTest::load(written);
  const OdDbBlockReferencePtr pRead = referenceOf(*pAgain, OdUInt64(id.getHandle()));
  ASSERT_FALSE(pRead.isNull());
  // The tolerance allows for position and normal passing through the frame of the tilted plane and
  // back; the scale factors need no such conversion and are compared directly.
  InsertOracle::expectNear(pRead->blockTransform(), before, 1e-13, "written and read");
  EXPECT_EQ(pRead->scaleFactors(), OdGeScale3d(2, -0.5, 1.5));
}
} // namespace
