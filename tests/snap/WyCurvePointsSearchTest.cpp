// The object-snap search on one drawing: a line (0,0)-(10,0), a circle at
// (20,0) of radius 2 and a closed 4 by 3 rectangle from (30,0), seen from
// the top at 10 pixels per unit with an aperture of 5 pixels. The expected
// points are closed forms: feet of perpendiculars, tangent points from the
// right triangle of radius and distance, vertices and midpoints.
#include <cfloat>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbGripPointsPE.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/ViewPlaneFixture.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeViewUcs.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyUtils.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/SnapTestUtil.h"

namespace
{
// The sub-entity path classes are registered for this suite in
// WyOsnapPointNodeTest.cpp.
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
using Mode = CWyOsnapPoint::OsnapMode;
const OdGeTol kTol(1e-9);
// Five pixels are 0.5 units in this drawing.
constexpr double kAperture = 5.0;

using SnapTest::modeBit;

// A block whose entities snaps may not reach.
class SealedReference : public OdDbBlockReference
{
public:
  bool isContentSnappable() const override { return false; }
};

// Counts the snap queries of lines and answers the line's own snaps.
class CountingLineSnaps : public OdDbGripPointsPE
{
public:
  // Attached to a class, this stands in for the entity's own answer, so the count shows how often
  // and in which mode the search asks.
  OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode mode, OdGsMarker marker,
                          const OdGePoint3d& pick, const OdGePoint3d& last, const OdGeMatrix3d& worldToEye,
                          OdGePoint3dArray& points) const override
  {
    ++m_calls[mode];
    // The sub-method is the line's own implementation; calling it directly keeps the query from
    // coming back through an extension and being counted again.
    return pEntity->subGetOsnapPoints(mode, marker, pick, last, worldToEye, points);
  }
  // Indexed by the value of OdDb::OsnapMode, which must stay below 32, and mutable because the
  // query method is const.
  mutable int m_calls[32] = {};
};

class WyCurvePointsSearch : public ::testing::Test
{
protected:
  // The database already exists here through its default initialiser. Only the ids are kept; the
  // tests build paths from them as they need.
  WyCurvePointsSearch()
  {
    m_view.m_dPixelWidth = 1000.0;
    m_view.m_dPixelHeight = 500.0;
    m_line = DbTest::appendToModelSpace(m_pDb.get(), DbTest::line({0, 0, 0}, {10, 0, 0}));
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(20, 0, 0));
    pCircle->setRadius(2.0);
    m_circle = DbTest::appendToModelSpace(m_pDb.get(), pCircle);
    m_rectangle = DbTest::appendToModelSpace(
      m_pDb.get(), DbTest::lightweight({{30, 0, 0}, {34, 0, 0}, {34, 3, 0}, {30, 3, 0}}, true));
  }

  // The chain runs from the outermost reference to the entity itself, as in {reference, inner}.
  // The empty sub-entity id addresses the whole entity, and without a transform the entity's
  // coordinates are taken as they are.
  static CWySubentPathPtr pathTo(const std::vector<OdDbObjectId>& ids, OdUInt32 level = 0,
                                 const OdGeMatrix3d* pTransform = nullptr)
  {
    OdDbObjectIdArray chain;
    for (const OdDbObjectId& id : ids)
      chain.append(id);
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(OdDbFullSubentPath(chain, OdDbSubentId()), nullptr, pTransform, level);
    return pPath;
  }
  static CWySubentPaths collection(const std::vector<CWySubentPathPtr>& paths) { return SnapTest::collection(paths); }
  CWySubentPaths drawing() const
  {
    return collection({pathTo({m_line}), pathTo({m_circle}), pathTo({m_rectangle})});
  }

  // The last points go in as a list here, so a case can pass none, one or several. Breaks stay off
  // unless a test asks for them.
  int search(short mask, const CWySubentPaths& subents, const OdGePoint3d& pick, CWyOsnapPointNode& result,
             const OdGePoint3dArray& lastPoints = OdGePoint3dArray(), CWyOsnapPointNodes* pStore = nullptr,
             bool abortable = false)
  {
    return WyCurvePointsHelper::GetClosestOsnapPoint(&m_view, mask, subents, result, pStore, nullptr, pick,
                                                     lastPoints, OdDb::kOnBothOperands, kAperture, kTol, abortable);
  }
  // Runs the step for a single sub-entity, with no choice of a winner: points go to the slot of
  // their mode in modeSlots, which the caller sizes to 14 beforehand. The second half of the pair
  // stays empty because only one entity takes part.
  int subent(const CWySubentPathPtr& pPath, short mask, std::vector<Ctx>& modeSlots,
             const OdGePoint3dArray& lastPoints = OdGePoint3dArray(), const OdGePoint3d& pick = OdGePoint3d())
  {
    return WyCurvePointsHelper::GetClosestOsnapPointInternal(
      false, CWyDetailedSubentPathPair(CWyDetailedSubentPath(pPath, CWySubentRxPathPtr()), CWyDetailedSubentPath()),
      mask, pick, modeSlots, nullptr, &m_view, kTol, kAperture, nullptr, lastPoints);
  }
  // A new block holding the line (0,0)-(1,0), referenced at (100,0).
  OdDbObjectId blockReference(const OdDbBlockReferencePtr& pReference, OdDbObjectId& inner)
  {
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    // The names are numbered because one test adds two blocks to the same table.
    pBlock->setName(OdString().format(L"U%d", m_blocks++));
    const OdDbObjectId block =
      OdDbSymbolTable::cast(m_pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
    // The record is in the table by now, so the line becomes part of the database and its id can
    // go into a path.
    inner = pBlock->appendOdDbEntity(DbTest::line({0, 0, 0}, {1, 0, 0}));
    pReference->setBlockTableRecord(block);
    pReference->setPosition({100, 0, 0});
    return DbTest::appendToModelSpace(m_pDb.get(), pReference);
  }

  // Declared first, the host is there before the view, the UCS and the database are made and
  // outlives them all.
  CWyFakeHost m_host;
  CWyCountingView m_view;
  CWyFakeViewUcs m_ucs;
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  OdDbObjectId m_line;
  OdDbObjectId m_circle;
  OdDbObjectId m_rectangle;
  int m_blocks = 0;
};

OdGePoint3dArray pointsOf(std::initializer_list<OdGePoint3d> points)
{
  OdGePoint3dArray array;
  for (const OdGePoint3d& point : points)
    array.append(point);
  return array;
}

// One search and its expected winner. The last points stay empty for modes that do not measure
// from an earlier point.
struct WinnerCase
{
  const char* name;
  short mask;
  OdGePoint3d pick;
  OdGePoint3dArray lastPoints;
  Mode mode;
  OdGePoint3d point;
};

TEST_F(WyCurvePointsSearch, FindsTheWinnerOfTheDrawing)
{
  // Tangent from (20,6) to the circle: cos a = r / d = 1/3 at the centre.
  const double tangentX = 20 + 2 * std::sqrt(8.0) / 3;
  // In the first case the foot (9.9,0) is 0.05 units from the pick and the end (10,0) about 0.11;
  // both are inside the aperture, so the group of the mode decides, not the distance. For the
  // tangent, r is 2 and d is 6, so the touching point lies 2/3 above the centre and 2 * sqrt(8) /
  // 3, about 1.886, to the side. Its mirror image on the left is equally valid, and the pick at x
  // = 21.9 selects the right one.
  const WinnerCase cases[] = {
    {"an end point beats a nearer nearest point",
     short(modeBit(CWyOsnapPoint::kOsnapEnd) | modeBit(CWyOsnapPoint::kOsnapNearest)),
     {9.9, 0.05, 0}, {}, CWyOsnapPoint::kOsnapEnd, {10, 0, 0}},
    {"nearest alone is the foot on the line", modeBit(CWyOsnapPoint::kOsnapNearest), {9.9, 0.05, 0}, {},
     CWyOsnapPoint::kOsnapNearest, {9.9, 0, 0}},
    {"midpoint of the line", modeBit(CWyOsnapPoint::kOsnapMid), {5.2, 0.1, 0}, {}, CWyOsnapPoint::kOsnapMid, {5, 0, 0}},
    {"centre of the circle", modeBit(CWyOsnapPoint::kOsnapCenter), {20.1, 0.2, 0}, {}, CWyOsnapPoint::kOsnapCenter,
     {20, 0, 0}},
    {"quadrant of the circle", modeBit(CWyOsnapPoint::kOsnapQuadrant), {21.9, 0.2, 0}, {},
     CWyOsnapPoint::kOsnapQuadrant, {22, 0, 0}},
    {"corner of the rectangle", modeBit(CWyOsnapPoint::kOsnapEnd), {34.1, 2.9, 0}, {}, CWyOsnapPoint::kOsnapEnd,
     {34, 3, 0}},
    {"nearest on the rectangle's top", modeBit(CWyOsnapPoint::kOsnapNearest), {32, 3.2, 0}, {},
     CWyOsnapPoint::kOsnapNearest, {32, 3, 0}},
    {"foot of the perpendicular from (5,5)", modeBit(CWyOsnapPoint::kOsnapPerpendicular), {5.2, 0.1, 0},
     pointsOf({{5, 5, 0}}), CWyOsnapPoint::kOsnapPerpendicular, {5, 0, 0}},
    {"tangent point from (20,6)", modeBit(CWyOsnapPoint::kOsnapTangent), {21.9, 0.7, 0}, pointsOf({{20, 6, 0}}),
     CWyOsnapPoint::kOsnapTangent, {tangentX, 2.0 / 3, 0}},
  };
  for (const WinnerCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWyOsnapPointNode result;
    // An ASSERT, since a search without a winner gives no mode or point worth comparing.
    ASSERT_EQ(search(c.mask, drawing(), c.pick, result, c.lastPoints), WyCurvePointsHelper::kPointFound);
    EXPECT_EQ(result.m_mode, c.mode);
    EXPECT_NEAR(result.m_point.distanceTo(c.point), 0.0, 1e-9) << result.m_point.x << ", " << result.m_point.y;
  }
}

// Distance and inside flag are set by hand and need not agree with the point, so each part of the
// rule can be tried alone. The point matters only for how close two candidates lie to each other.
struct SlotEntry
{
  Mode mode;
  OdGePoint3d point;
  double distance;
  bool inside;
};

// The winner is an index into the slots, or -1 when all are empty: end is 0, midpoint 1 and
// nearest 9.
struct RuleCase
{
  const char* name;
  std::vector<SlotEntry> modeSlots;
  int winner;
};

// The modeSlots in mode order; each entry's mode picks its slot.
std::vector<Ctx> slotsOf(const std::vector<SlotEntry>& entries)
{
  // Slots without an entry keep the default distance DBL_MAX, which marks them as empty. Two
  // entries of the same mode would share a slot and the later one would win.
  std::vector<Ctx> modeSlots(14);
  for (const SlotEntry& e : entries)
    modeSlots[CWyUtils::GetIndexFromOsnapMode(e.mode, true)] =
      Ctx(e.distance, CWyOsnapPointNode(e.mode, e.point, CWyDetailedSubentPathPair()), e.inside);
  return modeSlots;
}

TEST_F(WyCurvePointsSearch, TheWinnerRule)
{
  // One pixel is 0.1 units.
  const RuleCase cases[] = {
    {"no candidate", {}, -1},
    {"group 1 beats a nearer group 2",
     {{CWyOsnapPoint::kOsnapEnd, {10, 0, 0}, 0.4, true}, {CWyOsnapPoint::kOsnapNearest, {9.9, 0, 0}, 0.05, true}},
     0},
    {"inside beats a nearer outside",
     {{CWyOsnapPoint::kOsnapEnd, {0, 0, 0}, 0.1, false}, {CWyOsnapPoint::kOsnapNearest, {4, 0, 0}, 4.0, true}}, 9},
    {"outside only: the nearer",
     {{CWyOsnapPoint::kOsnapEnd, {0, 0, 0}, 3.0, false}, {CWyOsnapPoint::kOsnapMid, {4, 0, 0}, 1.0, false}}, 1},
    {"within one pixel the earlier slot wins",
     {{CWyOsnapPoint::kOsnapEnd, {10, 0, 0}, 0.6, true}, {CWyOsnapPoint::kOsnapMid, {10.05, 0, 0}, 0.1, true}}, 0},
    {"two pixels apart the nearer wins",
     {{CWyOsnapPoint::kOsnapEnd, {10, 0, 0}, 0.3, true}, {CWyOsnapPoint::kOsnapMid, {10.2, 0, 0}, 0.2, true}}, 1},
    {"nearer by less than 1e-10 keeps the earlier",
     {{CWyOsnapPoint::kOsnapEnd, {10, 0, 0}, 0.3, true}, {CWyOsnapPoint::kOsnapMid, {10.2, 0, 0}, 0.3 - 5e-11, true}},
     0},
    {"a higher group loses though nearer",
     {{CWyOsnapPoint::kOsnapNearest, {1, 0, 0}, 0.01, true}, {CWyOsnapPoint::kOsnapParallel, {1, 0, 0}, 0.0, true}},
     9},
  };
  // Tracing the ties: (10,0) and (10.05,0) are half a pixel apart, so slot 0 wins with 0.6 against
  // 0.1. Moved to (10.2,0) the points are two pixels apart and 0.2 beats 0.3. A lead of 5e-11 is
  // below the 1e-10 margin and leaves the earlier slot in place.
  for (const RuleCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    short modes = 0;
    // No pick is passed: the rule works from the distances and flags stored in the slots, and the
    // view supplies the pixel size.
    EXPECT_EQ(WyCurvePointsHelper::FindClosestOsnapPointCtx(&m_view, slotsOf(c.modeSlots), &modes), c.winner);
    short expected = 0;
    // The reported modes cover each filled slot, losers and candidates outside the aperture
    // included, not just the winner's.
    for (const SlotEntry& e : c.modeSlots)
      expected = static_cast<short>(expected | modeBit(e.mode));
    EXPECT_EQ(modes, expected);
  }
}

// All four calls share one set of slots, so the loop at the end proves that none of them wrote a
// point.
TEST_F(WyCurvePointsSearch, UnusableSubentitiesLeaveTheSlots)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  OdGePoint2dArray square;
  for (const OdGePoint2d& corner : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, 1), OdGePoint2d(0, 1)})
    square.append(corner);
  // An empty bulge array gives the loop straight edges.
  pHatch->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray());
  const OdDbObjectId hatch = DbTest::appendToModelSpace(m_pDb.get(), pHatch);
  OdDbObjectId inner;
  const OdDbObjectId reference = blockReference(OdDbBlockReference::createObject(), inner);
  const short all = CWyUtils::GetAllOsnapModes();
  std::vector<Ctx> modeSlots(14);

  m_host.hostAppServices.m_objectSnapOptions = 0x1;
  EXPECT_EQ(subent(pathTo({hatch}), all, modeSlots), WyCurvePointsHelper::kUnusableSubent) << "hatches passed over";
  // With the option cleared the same hatch is accepted and tried in the modes, yet it adds no
  // point; the return value alone tells the two cases apart.
  m_host.hostAppServices.m_objectSnapOptions = 0;
  EXPECT_EQ(subent(pathTo({hatch}), all, modeSlots), WyCurvePointsHelper::kAllModesTried);
  // The path ends at the reference itself, whereas the next test continues it to the line inside.
  EXPECT_EQ(subent(pathTo({reference}), all, modeSlots), WyCurvePointsHelper::kUnusableSubent)
    << "a block reference is snapped through its contents";
  EXPECT_EQ(subent(CWySubentPathPtr(), all, modeSlots), WyCurvePointsHelper::kUnusableSubent);
  for (const Ctx& slot : modeSlots)
    EXPECT_EQ(slot.m_distance, DBL_MAX);
}

TEST_F(WyCurvePointsSearch, EntitiesOfABlockArriveInWorldCoordinates)
{
  struct Case
  {
    const char* name;
    OdDbBlockReferencePtr reference;
    bool endPoint;
  };
  // The smart pointer takes over the reference count of the new object instead of adding one, so
  // the sealed reference is freed with its last holder.
  const Case cases[] = {{"snappable content", OdDbBlockReference::createObject(), true},
                        {"sealed content", OdDbBlockReferencePtr(new SealedReference, kOdRxObjAttach), false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbObjectId inner;
    const OdDbObjectId reference = blockReference(c.reference, inner);
    std::vector<Ctx> modeSlots(14);
    const short mask = modeBit(CWyOsnapPoint::kOsnapEnd) | modeBit(CWyOsnapPoint::kOsnapInsertion);
    // The path carries the nesting transform, as selection makes it.
    const OdGeMatrix3d nesting = c.reference->blockTransform();
    // The block line ends at (1,0), and the reference at (100,0) carries that to (101,0), 0.1
    // units below the pick. The transform has to be read after blockReference has set the
    // position, or it would not move anything.
    EXPECT_EQ(subent(pathTo({reference, inner}, 0, &nesting), mask, modeSlots, {}, {101, 0.1, 0}),
              WyCurvePointsHelper::kAllModesTried);
    const Ctx& end = modeSlots[CWyUtils::GetIndexFromOsnapMode(CWyOsnapPoint::kOsnapEnd, true)];
    const Ctx& insertion = modeSlots[CWyUtils::GetIndexFromOsnapMode(CWyOsnapPoint::kOsnapInsertion, true)];
    // For sealed content the slot stays empty although the call still reports that the modes were
    // tried.
    EXPECT_EQ(end.m_distance != DBL_MAX, c.endPoint);
    if (c.endPoint)
    {
      EXPECT_TRUE(end.m_node.m_point.isEqualTo(OdGePoint3d(101, 0, 0)))
        << end.m_node.m_point.x << ", " << end.m_node.m_point.y;
    }
    // A line has no insertion point of its own, so this one comes from the reference around it,
    // and it is offered whether or not the content is sealed.
    ASSERT_NE(insertion.m_distance, DBL_MAX) << "the block's own insertion point";
    EXPECT_TRUE(insertion.m_node.m_point.isEqualTo(OdGePoint3d(100, 0, 0)));
  }
}

TEST_F(WyCurvePointsSearch, QueriesPerModeAndLastPoint)
{
  // The counter serves the whole class OdDbLine while attached. The loop below uses only EXPECT,
  // which does not leave the test, so the removal after it is reached before this local object
  // dies.
  OdStaticRxObject<CountingLineSnaps> counter;
  OdDbLine::desc()->addX(OdDbGripPointsPE::desc(), &counter);
  struct Case
  {
    const char* name;
    Mode mode;
    OdGePoint3dArray lastPoints;
    int queries;
    OdDb::OsnapMode asked;
  };
  const OdGePoint3dArray three = pointsOf({{1, 5, 0}, {2, 5, 0}, {3, 5, 0}});
  // The last column is the database mode that the counter should see, which differs from the
  // requested one for parallel and extension. Parallel is asked once for each last point, like
  // perpendicular, so three points give three queries.
  const Case cases[] = {
    {"perpendicular once per last point", CWyOsnapPoint::kOsnapPerpendicular, three, 3, OdDb::kOsModePerp},
    {"end point once", CWyOsnapPoint::kOsnapEnd, three, 1, OdDb::kOsModeEnd},
    {"perpendicular needs a last point", CWyOsnapPoint::kOsnapPerpendicular, {}, 0, OdDb::kOsModePerp},
    {"tangent needs a last point", CWyOsnapPoint::kOsnapTangent, {}, 0, OdDb::kOsModeTan},
    {"parallel is asked as nearest", CWyOsnapPoint::kOsnapParallel, three, 3, OdDb::kOsModeNear},
    {"extension is asked as end point", CWyOsnapPoint::kOsnapExtension, {}, 1, OdDb::kOsModeEnd},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The counter outlives the cases, so the counts of the previous one have to be cleared.
    std::fill(std::begin(counter.m_calls), std::end(counter.m_calls), 0);
    std::vector<Ctx> modeSlots(14);
    subent(pathTo({m_line}), modeBit(c.mode), modeSlots, c.lastPoints);
    EXPECT_EQ(counter.m_calls[c.asked], c.queries);
  }
  OdDbLine::desc()->delX(OdDbGripPointsPE::desc());

  std::vector<Ctx> modeSlots(14);
  // Extension works from the ends of a line, so the circle contributes nothing and its slots stay
  // empty.
  subent(pathTo({m_circle}), modeBit(CWyOsnapPoint::kOsnapExtension), modeSlots);
  for (const Ctx& slot : modeSlots)
    EXPECT_EQ(slot.m_distance, DBL_MAX) << "no extension of a circle";
}

TEST_F(WyCurvePointsSearch, RemembersCentresAndIgnoresNoModes)
{
  CWyOsnapPointNodes store;
  CWyOsnapPointNode result;
  const short centre = modeBit(CWyOsnapPoint::kOsnapCenter);
  // This search finds the centre and also leaves it in the store, which the next search depends
  // on.
  ASSERT_EQ(search(centre, collection({pathTo({m_circle})}), {20.1, 0.1, 0}, result, {}, &store), 0);
  CWyOsnapPointNode later;
  EXPECT_EQ(search(centre, CWySubentPaths(), {20.2, 0, 0}, later, {}, &store), WyCurvePointsHelper::kPointFound)
    << "the remembered centre with nothing under the cursor";
  EXPECT_TRUE(later.m_point.isEqualTo(OdGePoint3d(20, 0, 0)));
  CWyOsnapPointNodes empty;
  // The same search with an empty store finds nothing, so the point before came from the store and
  // not from the drawing.
  EXPECT_EQ(search(centre, CWySubentPaths(), {20.2, 0, 0}, later, {}, &empty), WyCurvePointsHelper::kNoPoint);

  // Neither mask selects a mode that can be searched. The pick lies on the line, so the empty
  // result is due to the mask and not to a lack of candidates.
  for (short mask : {short(0), short(0x4000)})
  {
    CWyOsnapPointNode untouched(CWyOsnapPoint::kOsnapMid, OdGePoint3d(7, 7, 7), CWyDetailedSubentPathPair());
    EXPECT_EQ(search(mask, drawing(), {9.9, 0, 0}, untouched), WyCurvePointsHelper::kNoPoint);
    EXPECT_EQ(untouched.m_mode, CWyOsnapPoint::kOsnapMid);
  }
}

TEST_F(WyCurvePointsSearch, AUserBreakEndsTheSearch)
{
  // The manager answers one poll without a break and breaks on the next, so the search has already
  // started when it is stopped. Manager, document and host are declared in this order so that each
  // outlives the one that points to it.
  CWyFakeInputPointManager manager(1);
  CWyFakeDocument document;
  CWyFakeHost host;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  document.m_pInputPointManager = &manager;
  CWyOsnapPointNode result(CWyOsnapPoint::kOsnapMid, OdGePoint3d(7, 7, 7), CWyDetailedSubentPathPair());
  // The last argument turns the polling on. The pick is 0.1 units from the line's end, so an
  // unbroken search would have overwritten the record.
  EXPECT_EQ(search(CWyUtils::GetAllOsnapModes(), drawing(), {9.9, 0, 0}, result, {}, nullptr, true),
            WyCurvePointsHelper::kSearchAborted);
  EXPECT_EQ(result.m_mode, CWyOsnapPoint::kOsnapMid) << "the output record stays";
  EXPECT_TRUE(result.m_point.isEqualTo(OdGePoint3d(7, 7, 7)));
}
} // namespace
