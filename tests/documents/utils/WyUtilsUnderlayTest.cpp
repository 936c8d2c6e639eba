// The auxiliary records among entities and the outlines of underlays.
#include <gtest/gtest.h>

#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbBlockBegin.h"
#include "db/entities/DbFaceRecord.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPdfReference.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSequenceEnd.h"
#include "db/ids/DbStub.h"
#include "db/objects/DbUnderlayDefinition.h"
#include "db/entities/DbVertex.h"
#include "snap/WyUtils.h"
#include "support/DbTestUtil.h"

// A block begin of another class: only the exact classes count.
class WyTestBlockBegin : public OdDbBlockBegin
{
  // Objects must report this class and not OdDbBlockBegin, or the row that uses it would only
  // repeat the plain block begin.
  ODDB_DECLARE_MEMBERS(WyTestBlockBegin);
};

ODDB_DEFINE_MEMBERS(WyTestBlockBegin, OdDbBlockBegin, L"WY_TEST_BLOCK_BEGIN")

namespace
{
OdGePoint2dArray pointsOf(std::initializer_list<OdGePoint2d> points)
{
  OdGePoint2dArray array;
  for (const OdGePoint2d& p : points)
    array.append(p);
  return array;
}

// Lets a whole outline be checked with one EXPECT_EQ, which covers the number of points and their
// order as well as their values.
std::vector<OdGePoint2d> vectorOf(const OdGePoint2dArray& points)
{
  return std::vector<OdGePoint2d>(points.begin(), points.end());
}

// An unclipped PDF underlay of a drawing, its definition's item spanning
// (-1, 2) to (7, 5) when it has one.
class WyUtilsUnderlay : public testing::Test
{
protected:
  // The database and the underlay already exist here through their member initialisers. The
  // definition has to be added to the database before the underlay can refer to it, since adding
  // it is what yields the id.
  WyUtilsUnderlay()
  {
    m_pDefinition = OdDbPdfDefinition::createObject();
    m_pDefinition->setSourceFileName(L"sheet.pdf");
    m_pDefinition->setUnderlayItem(OdDbUnderlayItem::createObject({-1, 2}, {7, 5}));
    m_pUnderlay->setDefinitionId(m_pDb->addOdDbObject(m_pDefinition));
    DbTest::appendToModelSpace(m_pDb.get(), m_pUnderlay);
  }

  // Declared first so that it is created before the objects placed in it and destroyed after the
  // pointers to them.
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  // Kept after construction so that a test can take the item away from the definition later.
  OdDbPdfDefinitionPtr m_pDefinition;
  // Stays open while this pointer holds it, so tests can change the underlay in place. Releasing
  // the pointer closes it.
  OdDbPdfReferencePtr m_pUnderlay = OdDbPdfReference::createObject();
};
} // namespace

TEST(WyUtilsAuxiliary, VerticesFaceRecordsAndBlockAndSequenceEnds)
{
  // Only the records inside a compound entity count, not the entity that owns them: a 2D vertex is
  // auxiliary, the 2D polyline is not. The derived block begin shows that the class is matched
  // exactly and not by inheritance.
  const struct
  {
    const char* name;
    OdDbEntityPtr pEntity;
    bool auxiliary;
  } cases[] = {
    {"2D vertex", OdDb2dVertex::createObject(), true},
    {"3D polyline vertex", OdDb3dPolylineVertex::createObject(), true},
    {"polyface mesh vertex", OdDbPolyFaceMeshVertex::createObject(), true},
    {"face record", OdDbFaceRecord::createObject(), true},
    {"block begin", OdDbBlockBegin::createObject(), true},
    {"block end", OdDbBlockEnd::createObject(), true},
    {"sequence end", OdDbSequenceEnd::createObject(), true},
    {"block begin of another class", WyTestBlockBegin::createObject(), false},
    {"line", OdDbLine::createObject(), false},
    {"2D polyline", OdDb2dPolyline::createObject(), false},
    {"polyline", OdDbPolyline::createObject(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyUtils::IsAuxiliaryEntity(c.pEntity.get()), c.auxiliary) << c.name;
  EXPECT_FALSE(CWyUtils::IsAuxiliaryEntity(nullptr));
}

TEST_F(WyUtilsUnderlay, AnUnclippedUnderlayIsItsItemsExtents)
{
  // The outline starts at the lower left corner, goes up first, and repeats its first point at the
  // end, so a rectangle has five points.
  const std::vector<OdGePoint2d> expected = {{-1, 2}, {-1, 5}, {7, 5}, {7, 2}, {-1, 2}};
  EXPECT_EQ(vectorOf(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get())), expected);
  // A boundary that does not clip, and a clipping one without points, are
  // no outline.
  m_pUnderlay->setClipBoundary(pointsOf({{0, 0}, {1, 1}}));
  EXPECT_EQ(vectorOf(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get())), expected);
  m_pUnderlay->setClipBoundary(OdGePoint2dArray());
  // The clip flag and the points are both needed: above there were points without the flag, here
  // there is the flag without points.
  m_pUnderlay->setIsClipped(true);
  EXPECT_EQ(vectorOf(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get())), expected);
}

TEST_F(WyUtilsUnderlay, AClippedUnderlayIsItsClosedBoundary)
{
  m_pUnderlay->setIsClipped(true);
  // Two points are opposite corners of a rectangle, and the outline starts at the first one as
  // given. From (1,3) and (4,2) it takes the first x with the second y, (1,2), then (4,2), then
  // the second x with the first y, (4,3), and returns to (1,3). Three or more points are a
  // polygon, which gets its first point appended only if it is still open: four corners become
  // five points, while the nearly closed triangle keeps its four.
  const struct
  {
    const char* name;
    OdGePoint2dArray clip;
    std::vector<OdGePoint2d> outline;
  } cases[] = {
    {"two corners", pointsOf({{1, 3}, {4, 2}}), {{1, 3}, {1, 2}, {4, 2}, {4, 3}, {1, 3}}},
    {"closed polygon", pointsOf({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
    {"open polygon", pointsOf({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
    {"triangle", pointsOf({{0, 0}, {3, 0}, {0, 3}}), {{0, 0}, {3, 0}, {0, 3}, {0, 0}}},
    // Within the global tolerance (1e-10) the last point closes the polygon.
    {"closed within tolerance", pointsOf({{0, 0}, {3, 0}, {0, 3}, {1e-12, 0}}), {{0, 0}, {3, 0}, {0, 3}, {1e-12, 0}}},
  };
  for (const auto& c : cases)
  {
    m_pUnderlay->setClipBoundary(c.clip);
    EXPECT_EQ(vectorOf(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get())), c.outline) << c.name;
  }
  // The underlay's own boundary stays as given.
  EXPECT_EQ(m_pUnderlay->clipBoundary().size(), 4u);
}

TEST_F(WyUtilsUnderlay, NoOutlineWithoutAnUnderlayAnOpenOneOrAnItem)
{
  EXPECT_TRUE(CWyUtils::GetUnderlayBoundary(nullptr).isEmpty());
  // Closed: the database holds the only reference.
  const OdDbObjectId id = m_pUnderlay->objectId();
  m_pUnderlay.release();
  // Goes through the id's stub to reach the object without opening it; opening it would undo the
  // state under test.
  const OdDbUnderlayReference* pClosed = static_cast<const OdDbUnderlayReference*>(static_cast<OdDbStub*>(id)->object());
  // Confirms the premise: if something still held the underlay open, the next line would be
  // testing the wrong case.
  ASSERT_FALSE(pClosed->isReadEnabled());
  EXPECT_TRUE(CWyUtils::GetUnderlayBoundary(pClosed).isEmpty());

  // Opened for writing because the steps below change its definition id.
  m_pUnderlay = id.safeOpenObject(OdDb::kForWrite);
  // The same underlay has its outline again, so the empty result above came from its being closed
  // and from nothing else.
  EXPECT_EQ(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get()).size(), 5u);
  m_pDefinition->setUnderlayItem(nullptr);
  EXPECT_TRUE(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get()).isEmpty());
  // A definition id of another class, or none.
  m_pUnderlay->setDefinitionId(m_pDb->getLayerZeroId());
  EXPECT_TRUE(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get()).isEmpty());
  m_pUnderlay->setDefinitionId(OdDbObjectId());
  EXPECT_TRUE(CWyUtils::GetUnderlayBoundary(m_pUnderlay.get()).isEmpty());
}
