// Underlay references placed in the world: the references ezdxf 0.18.1 wrote
// into data/dxf/underlays_r2000.dxf (tests/sdk/oracles/underlay_oracle.py)
// load with the transforms and world clip boundaries that ezdxf's OCS and
// Matrix44 give them and come back group for group; underlays made here keep
// their placement through DXF, and ezdxf audits the file written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "db/entities/DbDgnReference.h"
#include "db/objects/DbDictionary.h"
#include "db/entities/DbDwfReference.h"
#include "db/entities/DbPdfReference.h"
#include "db/objects/DbUnderlayDefinition.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/UnderlayOracle.h"

namespace
{
// The cast gives null if the object is of another class. Handles survive writing and reading, so
// the same handle also finds an underlay in a database loaded from the written text.
OdDbUnderlayReferencePtr underlayOf(OdDbDatabase& db, OdUInt64 handle)
{
  return OdDbUnderlayReference::cast(db.getOdDbObjectId(OdDbHandle(handle)).openObject());
}

OdDbDatabasePtr fixture()
{
  return DxfTest::load(DxfTest::fixtureBytes("underlays_r2000.dxf"));
}

TEST(DbUnderlayReference, TransformsAndWorldClipsAreThoseEzdxfGives)
{
  const OdDbDatabasePtr pDb = fixture();
  const UnderlayOracle::Data oracle = UnderlayOracle::load();
  ASSERT_EQ(oracle.transforms.size(), 5u);
  ASSERT_EQ(oracle.worldClips.size(), 3u);
  for (const auto& [handle, expected] : oracle.transforms)
  {
    const OdDbUnderlayReferencePtr pUnderlay = underlayOf(*pDb, handle);
    ASSERT_FALSE(pUnderlay.isNull()) << std::hex << handle;
    const std::string what = "underlay " + std::to_string(handle);
    const OdGeMatrix3d transform = pUnderlay->transform();
    InsertOracle::expectNear(transform, expected, 1e-12, what.c_str());
    const auto clip = oracle.worldClips.find(handle);
    const OdGePoint2dArray& boundary = pUnderlay->clipBoundary();
    // An underlay the oracle lists no clip for must have no corners. This check also guards the
    // loop below: where `clip` is the end iterator the size is 0 and it is not dereferenced.
    ASSERT_EQ(boundary.size(), clip == oracle.worldClips.end() ? 0u : clip->second.size()) << what;
    for (unsigned int i = 0; i < boundary.size(); ++i)
      DbTest::expectNear(transform * OdGePoint3d(boundary[i].x, boundary[i].y, 0.0), clip->second[i], 1e-12);
  }
}

// The values behind the transforms, as the file has them: 10 in the plane of
// the normal, 50 in degrees, 280 the display flags.
TEST(DbUnderlayReference, ReadsKindPlacementFlagsBoundaryAndDefinition)
{
  const OdDbDatabasePtr pDb = fixture();
  // Position and normal are expected in world terms, the position already taken out of the plane
  // of the normal. For 0x39, in the frame (-X, Z, Y), the plane point (3, -4, 6) gives (-3, 6,
  // -4).
  struct Case
  {
    OdUInt64 handle;
    OdRxClass* (*kind)();
    OdRxClass* (*definitionKind)();
    const wchar_t* file;
    OdGePoint3d position;
    OdGeVector3d normal;
    double rotation;
    OdGeScale3d scale;
    // Three separate bits of the display flags: 1 clips, 2 is on, 16 inverts. For 0x37 the flags
    // are 1 | 4 | 16, hence clipped, not on and inverted.
    bool clipped, on, inverted;
    // The count as stored: two corners span a rectangle and are expected back as two, not filled
    // out to four.
    unsigned int corners;
  };
  // The file has degrees, while rotation() gives radians.
  const double kDegree = M_PI / 180.0;
  // Made a unit vector because the normal read back is compared with it to within 1e-15.
  const OdGeVector3d kTilted = OdGeVector3d(1, 1, 1).normal();
  const Case cases[] = {
    {0x35, &OdDbPdfReference::desc, &OdDbPdfDefinition::desc, L"plan.pdf", {10, 20, 0}, OdGeVector3d::kZAxis, 0.0,
     OdGeScale3d(2.0), false, true, false, 0},
    {0x36, &OdDbPdfReference::desc, &OdDbPdfDefinition::desc, L"plan.pdf",
     OdGeMatrix3d::planeToWorld(kTilted) * OdGePoint3d(3, -4, 5), kTilted, 30 * kDegree, OdGeScale3d(2, 0.5, 1.5),
     true, false, false, 2},
    // -Z: the arbitrary-axis frame is (-X, Y, -Z).
    {0x37, &OdDbDgnReference::desc, &OdDbDgnDefinition::desc, L"site.dgn", {-1, 2, -3}, {0, 0, -1},
     135 * kDegree, OdGeScale3d(-1.5, 1, 1), true, false, true, 5},
    // A boundary kept while it does not clip.
    {0x38, &OdDbDwfReference::desc, &OdDbDwfDefinition::desc, L"detail.dwf",
     OdGeMatrix3d::planeToWorld(OdGeVector3d(0, -0.6, 0.8)) * OdGePoint3d(7, 7, 7), {0, -0.6, 0.8}, 200 * kDegree,
     OdGeScale3d(0.25), false, false, false, 4},
    // +Y: the frame is (-X, Z, Y).
    {0x39, &OdDbPdfReference::desc, &OdDbPdfDefinition::desc, L"plan.pdf", {-3, 6, -4}, OdGeVector3d::kYAxis,
     45 * kDegree, OdGeScale3d(), false, false, false, 0},
  };
  for (const Case& c : cases)
  {
    const OdDbUnderlayReferencePtr pUnderlay = underlayOf(*pDb, c.handle);
    ASSERT_FALSE(pUnderlay.isNull()) << std::hex << c.handle;
    EXPECT_EQ(pUnderlay->isA(), c.kind()) << std::hex << c.handle;
    DbTest::expectNear(pUnderlay->position(), c.position, 1e-14);
    DbTest::expectNear(pUnderlay->normal(), c.normal, 1e-15);
    EXPECT_NEAR(pUnderlay->rotation(), c.rotation, 1e-14) << std::hex << c.handle;
    EXPECT_EQ(pUnderlay->scaleFactors(), c.scale) << std::hex << c.handle;
    EXPECT_EQ(pUnderlay->isClipped(), c.clipped) << std::hex << c.handle;
    EXPECT_EQ(pUnderlay->isOn(), c.on) << std::hex << c.handle;
    EXPECT_EQ(pUnderlay->isClipInverted(), c.inverted) << std::hex << c.handle;
    EXPECT_EQ(pUnderlay->clipBoundary().size(), c.corners) << std::hex << c.handle;
    const OdDbUnderlayDefinitionPtr pDefinition = OdDbUnderlayDefinition::cast(pUnderlay->definitionId().openObject());
    ASSERT_FALSE(pDefinition.isNull()) << std::hex << c.handle;
    // Compares the exact class, so a definition of another underlay kind fails even though the
    // cast above accepts it.
    EXPECT_EQ(pDefinition->isA(), c.definitionKind());
    EXPECT_EQ(pDefinition->getSourceFileName(), OdString(c.file));
  }
  // The monochrome bit has no member of its own and stays in the flags.
  EXPECT_EQ(underlayOf(*pDb, 0x37)->displayFlags(), 1 | 4 | 16);
  // The third and the last of the five corners, which shows that they were read in order and to
  // the end.
  const OdGePoint2dArray& polygon = underlayOf(*pDb, 0x37)->clipBoundary();
  EXPECT_EQ(polygon[2], OdGePoint2d(6, 2));
  EXPECT_EQ(polygon[4], OdGePoint2d(-1, 1));
}

TEST(DbUnderlayReference, FileComesBackGroupForGroup)
{
  DxfTest::expectRoundTrip("underlays_r2000.dxf");
}

// A changed placement and boundary reach the file in the groups read.
TEST(DbUnderlayReference, EditsOfReadUnderlaysAreWritten)
{
  const OdDbDatabasePtr pDb = fixture();
  const OdDbUnderlayReferencePtr pUnderlay = underlayOf(*pDb, 0x36);
  pUnderlay->setRotation(-0.7);
  // A world point, while the file has it in the plane of this underlay's tilted normal, so the
  // writer must convert it and the reader turn it back.
  pUnderlay->setPosition(OdGePoint3d(-2, 5, 1));
  OdGePoint2dArray triangle;
  triangle.append(OdGePoint2d(0, 0));
  triangle.append(OdGePoint2d(3, 0));
  triangle.append(OdGePoint2d(0, 2));
  // Goes from two corners to three, so the written count has to follow the new boundary and not
  // the one read.
  pUnderlay->setClipBoundary(triangle);
  pUnderlay->setIsOn(true);
  // Taken after the edits and before writing; it is what the reloaded underlay has to match.
  const OdGeMatrix3d before = pUnderlay->transform();
  const OdDbDatabasePtr pAgain = DxfTest::load(odDbWriteDxf(*pDb, pDb->originalFileVersion()));
  const OdDbUnderlayReferencePtr pRead = underlayOf(*pAgain, 0x36);
  ASSERT_FALSE(pRead.isNull());
  InsertOracle::expectNear(pRead->transform(), before, 1e-13, "edited");
  EXPECT_TRUE(pRead->clipBoundary() == triangle);
  // The fixture has this underlay off and clipped. On therefore comes from the edit, while clipped
  // was not touched here and has to outlast the new boundary.
  EXPECT_TRUE(pRead->isOn() && pRead->isClipped());
}

TEST(DbUnderlayReference, NewUnderlayLiesAtTheOriginOfTheXyPlane)
{
  const OdDbPdfReferencePtr pUnderlay = OdDbPdfReference::createObject();
  EXPECT_TRUE(pUnderlay->transform().isEqualTo(OdGeMatrix3d()));
  EXPECT_TRUE(pUnderlay->isOn());
  EXPECT_FALSE(pUnderlay->isClipped() || pUnderlay->isClipInverted());
  // A zero factor would flatten the underlay. The refusal comes as a returned code, not an
  // exception, and the factors stay at 1.
  EXPECT_EQ(pUnderlay->setScaleFactors(OdGeScale3d(1, 1, 0)), eInvalidInput);
  EXPECT_EQ(pUnderlay->scaleFactors(), OdGeScale3d());
  // Given with length 3 and stored with length 1, so the normal's length can't act as a further
  // scale.
  pUnderlay->setNormal(OdGeVector3d(0, 3, 0));
  EXPECT_EQ(pUnderlay->normal(), OdGeVector3d::kYAxis);
  // Scale first, then the turn about the normal, then the plane's frame.
  ASSERT_EQ(pUnderlay->setScaleFactors(OdGeScale3d(2, 3, 4)), eOk);
  pUnderlay->setRotation(M_PI / 2);
  // The position is added last, neither scaled nor turned: the first point below ends as (0, 0, 2)
  // + (1, 1, 1) = (1, 1, 3).
  pUnderlay->setPosition(OdGePoint3d(1, 1, 1));
  // (1, 0, 0) -> (2, 0, 0) -> (0, 2, 0) in the plane -> frame (-X, Z, Y): (0, 0, 2).
  DbTest::expectNear(pUnderlay->transform() * OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 3), 1e-15);
  // (0, 1, 0) -> (0, 3, 0) -> (-3, 0, 0) -> (3, 0, 0).
  DbTest::expectNear(pUnderlay->transform() * OdGePoint3d(0, 1, 0), OdGePoint3d(4, 1, 1), 1e-15);
  // (0, 0, 1) -> (0, 0, 4) -> along the normal.
  DbTest::expectNear(pUnderlay->transform() * OdGePoint3d(0, 0, 1), OdGePoint3d(1, 5, 1), 1e-15);
}

// Makes a new dictionary of definitions, enters it under the given name in the named objects
// dictionary and returns the id of the one definition put in it. Each call in this document passes
// a different dictionary name, so no call meets another's entry.
template <class Definition>
OdDbObjectId addDefinition(OdDbDatabase& db, const wchar_t* dictionary, const wchar_t* file, const wchar_t* item)
{
  const OdDbDictionaryPtr pNamed = db.getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  const OdDbDictionaryPtr pDefinitions = OdDbDictionary::createObject();
  // The dictionary goes into the database before the definition is added to it, so that the id
  // returned below belongs to that database.
  pNamed->setAt(dictionary, pDefinitions);
  const OdSmartPtr<Definition> pDefinition = Definition::createObject();
  pDefinition->setSourceFileName(file);
  pDefinition->setItemName(item);
  return pDefinitions->setAt(item, pDefinition);
}

// data/dxf/sdk_underlays_r2000.dxf: one underlay of each kind with its
// definition, as written here; `underlay_oracle.py audit` has ezdxf audit it.
TEST(DbUnderlayReference, UnderlaysMadeHereKeepTheirPlacementEzdxfAudited)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  struct Kind
  {
    // Held by the base class, so that one loop can place the three kinds alike.
    OdDbUnderlayReferencePtr pUnderlay;
    OdDbObjectId definitionId;
  };
  const Kind kinds[] = {
    {OdDbPdfReference::createObject(),
     addDefinition<OdDbPdfDefinition>(*pDb, L"ACAD_PDFDEFINITIONS", L"plan.pdf", L"1")},
    {OdDbDgnReference::createObject(),
     addDefinition<OdDbDgnDefinition>(*pDb, L"ACAD_DGNDEFINITIONS", L"site.dgn", L"default")},
    {OdDbDwfReference::createObject(),
     addDefinition<OdDbDwfDefinition>(*pDb, L"ACAD_DWFDEFINITIONS", L"detail.dwf", L"Sheet 1")},
  };
  OdGePoint2dArray corners;
  corners.append(OdGePoint2d(0.5, 0.5));
  corners.append(OdGePoint2d(8, 6));
  // Filled in the order of `kinds`; the check after reading uses one index for both.
  std::vector<std::pair<OdDbObjectId, OdGeMatrix3d>> written;
  // Runs 0, 1, 2, which gives each underlay its own position, rotation and normal, so that
  // mixed-up underlays would show.
  double offset = 0.0;
  for (const Kind& kind : kinds)
  {
    kind.pUnderlay->setDefinitionId(kind.definitionId);
    kind.pUnderlay->setPosition(OdGePoint3d(1 + offset, 2, 3));
    kind.pUnderlay->setRotation(0.3 + offset);
    // The negative y factor mirrors the underlay, so the sign has to survive the file as well as
    // the size.
    ASSERT_EQ(kind.pUnderlay->setScaleFactors(OdGeScale3d(2, -0.5, 1.5)), eOk);
    // Not of unit length: the first, (1, 2, 2), has length 3 and stands for (1/3, 2/3, 2/3).
    kind.pUnderlay->setNormal(OdGeVector3d(1, 2, 2 + offset));
    kind.pUnderlay->setClipBoundary(corners);
    // False for the first underlay alone. It still has its corners, and the check after reading
    // expects them back, so the boundary must be written whether or not it clips.
    kind.pUnderlay->setIsClipped(offset > 0.0);
    written.emplace_back(DbTest::appendToModelSpace(pDb.get(), kind.pUnderlay), kind.pUnderlay->transform());
    offset += 1.0;
  }
  const std::string text = odDbWriteDxf(*pDb, OdDb::vAC15);
  // The text is compared with a stored file, so changing a value, a name or the order of creation
  // above means renewing that file too.
  DxfTest::expectGolden("sdk_underlays_r2000.dxf", text);
  const OdDbDatabasePtr pAgain = DxfTest::load(text);
  for (std::size_t i = 0; i < written.size(); ++i)
  {
    const OdDbUnderlayReferencePtr pRead = underlayOf(*pAgain, OdUInt64(written[i].first.getHandle()));
    ASSERT_FALSE(pRead.isNull()) << i;
    EXPECT_EQ(pRead->isA(), kinds[i].pUnderlay->isA());
    InsertOracle::expectNear(pRead->transform(), written[i].second, 1e-13, "written and read");
    EXPECT_TRUE(pRead->clipBoundary() == corners);
    EXPECT_EQ(pRead->isClipped(), i > 0);
    // Handles are compared because the two object ids belong to different databases.
    EXPECT_EQ(pRead->definitionId().getHandle(), kinds[i].definitionId.getHandle());
  }
}
} // namespace
