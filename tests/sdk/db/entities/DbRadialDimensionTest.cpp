// Radial dimensions and the constraint flags of dimensions, with the
// drawing ezdxf wrote (tests/sdk/oracles/radial_raster_oracle.py).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbLine.h"
#include "db/objects/DbRasterVariables.h"
#include "support/DxfTestUtil.h"

using namespace DbTest;

namespace
{
// Collects the model space entities that cast to T, in the iterator's order. An empty result is an
// ordinary answer, which the tests use to show that a kind is absent.
template <class T>
std::vector<OdSmartPtr<T>> modelSpaceOf(OdDbDatabase& db)
{
  std::vector<OdSmartPtr<T>> found;
  for (OdDbObjectIteratorPtr pIt = modelSpace(&db, OdDb::kForRead)->newIterator(); !pIt->done(); pIt->step())
    if (const OdSmartPtr<T> p = T::cast(pIt->entity()); !p.isNull())
      found.push_back(p);
  return found;
}

// Returns what the dimension's block holds, in drawing order. Unlike modelSpaceOf it does not
// filter by kind, so it suits blocks that hold lines alone, and the dimension must already have a
// block.
std::vector<OdDbLinePtr> blockLinesOf(const OdDbDimension& dimension)
{
  std::vector<OdDbLinePtr> lines;
  for (OdDbObjectIteratorPtr pIt = dimension.dimBlock()->newIterator(); !pIt->done(); pIt->step())
    lines.push_back(pIt->entity());
  return lines;
}
} // namespace

// Ezdxf's radius dimension of the circle (3, 4), r 5 at 30 degrees,
// and its jogged one, with the points the oracle gave them.
TEST(DbRadialDimension, DimensionsOfEzdxfReadWithTheirPoints)
{
  const OdDbDatabasePtr pDb = readFixture("radial_raster_r2018.dxf");
  // The drawing also holds a jogged dimension, so a count of one shows that it is not taken for a
  // plain radial one. The aligned count of zero checks that the radial dimension was not read as
  // another kind.
  const auto radial = modelSpaceOf<OdDbRadialDimension>(*pDb);
  ASSERT_EQ(radial.size(), 1u);
  EXPECT_TRUE(modelSpaceOf<OdDbAlignedDimension>(*pDb).empty());
  expectNear(radial[0]->center(), OdGePoint3d(3, 4, 0), 1e-15);
  // The chord point is the centre plus 5 times (cos 30, sin 30) degrees, about (7.33, 6.5). The
  // cosine and sine are rounded, hence the slightly wider tolerance.
  expectNear(radial[0]->chordPoint(), OdGePoint3d(3 + 5 * std::cos(M_PI / 6), 4 + 5 * std::sin(M_PI / 6), 0),
             1e-14);
  EXPECT_EQ(radial[0]->leaderLength(), 2.5);
  EXPECT_FALSE(radial[0]->dimBlock().isNull()) << "ezdxf's block *D1";

  const auto large = modelSpaceOf<OdDbRadialDimensionLarge>(*pDb);
  ASSERT_EQ(large.size(), 1u);
  // A jogged dimension has two centres: the true one, 5 away from the chord point, and the
  // override centre from which the dimension is drawn.
  EXPECT_EQ(large[0]->center(), OdGePoint3d(1, 2, 0));
  EXPECT_EQ(large[0]->chordPoint(), OdGePoint3d(4, 6, 0));
  EXPECT_EQ(large[0]->overrideCenter(), OdGePoint3d(0, 3, 0));
  EXPECT_EQ(large[0]->jogPoint(), OdGePoint3d(2, 5, 0));
  EXPECT_EQ(large[0]->jogAngle(), 0.6);
}

// The records of ezdxf come back group for group, the text point (11) and
// the other groups the SDK does not model included. (The MTEXT of the
// dimension's block gains its width, which is no matter here.)
TEST(DbRadialDimension, RecordsOfEzdxfWriteBackTheirGroups)
{
  const std::string original = DxfTest::fixtureBytes("radial_raster_r2018.dxf");
  const OdDbDatabasePtr pDb = DxfTest::load(original);
  // Written in the version the file came in, so that differences between DXF versions do not
  // appear as changed groups.
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  for (const char* type : {"DIMENSION", "LARGE_RADIAL_DIMENSION", "RASTERVARIABLES"})
  {
    const std::string expected = DxfTest::recordsOf(original, type);
    // Without this check a record type missing on both sides would compare as equal and pass
    // unnoticed.
    EXPECT_NE(expected.find(type), std::string::npos) << type;
    DxfTest::expectSameGroups(expected, DxfTest::recordsOf(written, type), type);
  }
}

// The lines a new block draws, worked out by hand, and the drawing
// written here, which `radial_raster_oracle.py audit` has ezdxf read back.
TEST(DbRadialDimension, DimensionsMadeHereDrawTheirLinesEzdxfAudited)
{
  // Each dimension gets its points first and is then added to the drawing, because its block is a
  // record of that drawing's block table. Recomputing comes last and draws from the values set
  // before it.
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbRadialDimensionPtr pRadial = OdDbRadialDimension::createObject();
  pRadial->setCenter(OdGePoint3d(1, 1, 0));
  pRadial->setChordPoint(OdGePoint3d(4, 5, 0)); // radius 5 along (0.6, 0.8)
  pRadial->setLeaderLength(1.5);
  appendToModelSpace(pDb.get(), pRadial);
  pRadial->recomputeDimBlock(true);
  const std::vector<OdDbLinePtr> radialLines = blockLinesOf(*pRadial);
  ASSERT_EQ(radialLines.size(), 1u);
  expectNear(radialLines[0]->startPoint(), OdGePoint3d(1, 1, 0), 1e-15);
  // The line runs from the centre through the chord point and on by the leader length: 1.5 * (0.6,
  // 0.8) is (0.9, 1.2), which ends it at (4.9, 6.2).
  expectNear(radialLines[0]->endPoint(), OdGePoint3d(4 + 0.9, 5 + 1.2, 0), 1e-14);

  const OdDbRadialDimensionLargePtr pLarge = OdDbRadialDimensionLarge::createObject();
  pLarge->setCenter(OdGePoint3d(0, 0, 0));
  pLarge->setChordPoint(OdGePoint3d(0, 20, 0));
  pLarge->setOverrideCenter(OdGePoint3d(0, 8, 0));
  pLarge->setJogPoint(OdGePoint3d(1, 9, 0));
  pLarge->setJogAngle(0.5);
  appendToModelSpace(pDb.get(), pLarge);
  pLarge->recomputeDimBlock(true);
  const std::vector<OdDbLinePtr> largeLines = blockLinesOf(*pLarge);
  ASSERT_EQ(largeLines.size(), 2u);
  // The drawn path starts at the override centre (0, 8), not at the true centre (0, 0). The first
  // line reaches the jog point (1, 9) and the second ends at the chord point (0, 20).
  EXPECT_EQ(largeLines[0]->startPoint(), OdGePoint3d(0, 8, 0));
  EXPECT_EQ(largeLines[0]->endPoint(), OdGePoint3d(1, 9, 0));
  EXPECT_EQ(largeLines[1]->endPoint(), OdGePoint3d(0, 20, 0));

  // A new drawing has no such object yet, so this open makes it; it is opened for writing because
  // two values are changed.
  const OdDbRasterVariablesPtr pVariables = OdDbRasterVariables::openRasterVariables(pDb.get(), OdDb::kForWrite);
  pVariables->setImageFrame(OdDbRasterVariables::kImageFrameOff);
  pVariables->setUserScale(OdGiRasterImage::kInch);

  const std::string text = odDbWriteDxf(*pDb, OdDb::vAC32);
  // The text is compared with the stored drawing before it is loaded again. The checks that follow
  // then show that this same text gives back the points, lengths and block lines set above.
  DxfTest::expectGolden("sdk_radial_raster_r2018.dxf", text);
  const OdDbDatabasePtr pAgain = DxfTest::load(text);
  const auto radial = modelSpaceOf<OdDbRadialDimension>(*pAgain);
  const auto large = modelSpaceOf<OdDbRadialDimensionLarge>(*pAgain);
  ASSERT_EQ(radial.size(), 1u);
  ASSERT_EQ(large.size(), 1u);
  EXPECT_EQ(radial[0]->chordPoint(), pRadial->chordPoint());
  EXPECT_EQ(radial[0]->leaderLength(), 1.5);
  // The block made by recomputing was saved with the dimension and found again, so its line is
  // there without another recompute.
  EXPECT_EQ(blockLinesOf(*radial[0]).size(), 1u);
  EXPECT_EQ(large[0]->overrideCenter(), pLarge->overrideCenter());
  EXPECT_EQ(large[0]->jogAngle(), 0.5);
  EXPECT_EQ(OdDbRasterVariables::openRasterVariables(pAgain.get())->userScale(), OdGiRasterImage::kInch);
}

// A dimension draws a constraint when it is set to, or when it is a
// dynamic constraint; copies keep both flags.
TEST(DbRadialDimension, ConstraintFlags)
{
  const OdDbRadialDimensionPtr pDimension = OdDbRadialDimension::createObject();
  EXPECT_FALSE(pDimension->isConstraintObject());
  pDimension->setConstraintDynamic(true);
  EXPECT_TRUE(pDimension->isConstraintObject());
  // The dynamic flag is cleared before the other is set, so each flag is seen to be enough by
  // itself. Setting the second one must not bring the dynamic flag back.
  pDimension->setConstraintDynamic(false);
  pDimension->setConstraintObject(true);
  EXPECT_TRUE(pDimension->isConstraintObject());
  EXPECT_FALSE(pDimension->isConstraintDynamic());
  pDimension->setLeaderLength(4.0);
  // The leader length is set after the flags and checked on the copy too, so the clone is seen to
  // take the dimension's data along with its constraint state.
  const OdDbRadialDimensionPtr pCopy = pDimension->clone();
  EXPECT_TRUE(pCopy->isConstraintObject());
  EXPECT_EQ(pCopy->leaderLength(), 4.0);
}

// One object per drawing, made on first open; ezdxf's values.
TEST(DbRasterVariables, OpenedOnceAndReadFromEzdxf)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject();
  // Checked before the first open, to show that the entry in the named objects dictionary comes
  // from that call and not from creating the drawing.
  EXPECT_FALSE(pNamed->has(L"ACAD_IMAGE_VARS"));
  const OdDbRasterVariablesPtr pFirst = OdDbRasterVariables::openRasterVariables(pDb.get());
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_EQ(pFirst->imageFrame(), OdDbRasterVariables::kImageFrameAbove);
  EXPECT_EQ(pFirst->imageQuality(), OdDbRasterVariables::kImageQualityHigh);
  EXPECT_EQ(pFirst->userScale(), OdGiRasterImage::kNone);
  // The dictionary was opened before the object was made and still shows the new entry, under the
  // same id that the call returned.
  EXPECT_EQ(pNamed->getAt(L"ACAD_IMAGE_VARS"), pFirst->objectId());
  // A second open finds the entry by its name and returns the same object, so it makes no
  // duplicate.
  EXPECT_EQ(OdDbRasterVariables::openRasterVariables(pDb.get())->objectId(), pFirst->objectId());

  const OdDbDatabasePtr pRead = readFixture("radial_raster_r2018.dxf");
  const OdDbDictionaryPtr pReadNamed = pRead->getNamedObjectsDictionaryId().safeOpenObject();
  // Fetched through the dictionary rather than by openRasterVariables, which would make an object
  // with default values if the file's own had not been read.
  const OdDbRasterVariablesPtr pVariables =
    OdDbRasterVariables::cast(pReadNamed->getAt(L"ACAD_IMAGE_VARS", OdDb::kForRead));
  ASSERT_FALSE(pVariables.isNull());
  EXPECT_EQ(pVariables->imageFrame(), OdDbRasterVariables::kImageFrameAbove);
  // Draft quality and millimetres differ from the defaults checked above, so these values must
  // come from the file.
  EXPECT_EQ(pVariables->imageQuality(), OdDbRasterVariables::kImageQualityDraft);
  EXPECT_EQ(pVariables->userScale(), OdGiRasterImage::kMillimeter);
  // Opening a drawing that already has the object gives that one back and does not replace it with
  // a new one.
  EXPECT_EQ(OdDbRasterVariables::openRasterVariables(pRead.get())->objectId(), pVariables->objectId());
}
