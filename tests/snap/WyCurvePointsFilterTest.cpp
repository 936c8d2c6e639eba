// The aperture filter of snap candidates, in the top view of one drawing
// unit per pixel with the pick point at the origin: an aperture of a pixels
// makes the box of half-size a + 0.5 around each candidate. Which candidate
// a slot keeps, the tie-break of database pairs, the caps of the node store
// and the abort poll.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "documents/ViewPlaneFixture.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "snap/WyCurvePointsHelper.h"
#include "support/DbTestUtil.h"

namespace
{
// The sub-entity path classes are registered for this suite in
// WyOsnapPointNodeTest.cpp.
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
using Mode = CWyOsnapPoint::OsnapMode;
// With the pick point at the origin, a candidate's distance is simply its length.
const OdGePoint3d kPick(0, 0, 0);
const OdGeTol kTol(1e-9);

// Circles, lines and polylines of one drawing, and paths to them.
class Drawing
{
public:
  Drawing() : m_pDb(DbTest::newDatabase()) {}

  // Each call adds another circle to the drawing, so two calls give paths to two different
  // entities. The tests pass candidate points separately, and these need not lie on the entity;
  // its class and identity are what the cases vary.
  CWyDetailedSubentPathPair circle()
  {
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setRadius(1.0);
    return single(DbTest::appendToModelSpace(m_pDb.get(), pCircle));
  }
  CWyDetailedSubentPathPair line() { return single(lineId()); }
  CWyDetailedSubentPathPair polyline()
  {
    OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
    pPolyline->addVertexAt(0, OdGePoint2d(0, 0));
    pPolyline->addVertexAt(1, OdGePoint2d(4, 0));
    return single(DbTest::appendToModelSpace(m_pDb.get(), pPolyline));
  }
  // A crossing of two database lines.
  CWyDetailedSubentPathPair twoLines() { return {detailed(lineId()), detailed(lineId())}; }
  // A crossing of two in-memory pieces of one polyline.
  CWyDetailedSubentPathPair twoPieces()
  {
    const CWyDetailedSubentPathPair owner = polyline();
    // Both pieces share the polyline's path and differ only in the index of their detail path.
    return {piece(owner.m_first.m_pPath, 0), piece(owner.m_first.m_pPath, 1)};
  }

private:
  OdDbObjectId lineId() { return DbTest::appendToModelSpace(m_pDb.get(), OdDbLine::createObject()); }
  // The detail path stays null, which marks a whole database entity; the tie test tells the two
  // kinds of pair apart by this.
  static CWyDetailedSubentPath detailed(const OdDbObjectId& id)
  {
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(OdDbFullSubentPath(id, OdDbSubentId()));
    return CWyDetailedSubentPath(pPath, CWySubentRxPathPtr());
  }
  // An empty second half means that the candidate comes from one entity and not from a crossing.
  static CWyDetailedSubentPathPair single(const OdDbObjectId& id) { return {detailed(id), CWyDetailedSubentPath()}; }
  static CWyDetailedSubentPath piece(const CWySubentPathPtr& pOwner, int index)
  {
    OdRxObjectPtrArray objects;
    // This line belongs to no database; it stands for a segment taken out of the polyline.
    objects.append(OdDbLine::createObject());
    OdIntArray indices;
    indices.append(index);
    CWySubentRxPathPtr pDetail = OdRxObjectImpl<CWySubentRxPath>::createObject();
    pDetail->set(objects, &indices);
    return CWyDetailedSubentPath(pOwner, pDetail);
  }

  // The paths hold ids into this database, so it is kept for as long as the fixture.
  OdDbDatabasePtr m_pDb;
};

OdGePoint3dArray pointsOf(std::initializer_list<OdGePoint3d> points)
{
  OdGePoint3dArray array;
  for (const OdGePoint3d& point : points)
    array.append(point);
  return array;
}

class WyCurvePointsFilter : public ::testing::Test
{
protected:
  // Fixes the view and the tolerance and passes the rest on. The answers expected below are 0 when
  // the slot took a new candidate, 1 when it stayed as it was and 4 when the poll aborted the run.
  // Temporaries may be passed for points and paths, since they live until the call returns.
  int filter(Mode mode, const OdGePoint3dArray& points, const CWyDetailedSubentPathPair& paths, double aperture,
             Ctx& slot, CWyOsnapPointNodes* pStore = nullptr, std::vector<Ctx>* pCandidates = nullptr,
             const OdGePoint3d& pick = kPick, bool abortable = false)
  {
    return WyCurvePointsHelper::FilterOsnapPointsByViewAperture(&m_view, mode, &points, &paths, pStore, pick, kTol,
                                                                aperture, slot, pCandidates, abortable);
  }

  CWyCountingView m_view;
  Drawing m_drawing;
};

// One call of the filter and the state of the slot after it. The steps of a case share a slot, so
// each expectation depends on the steps before it.
struct SlotStep
{
  OdGePoint3d point;
  // 0 and DBL_MAX are special: the usual half-size of 0 + 0.5 would leave (40, 0, 0) outside, yet
  // it counts as inside.
  double aperture;
  int result;
  // What the slot holds afterwards.
  OdGePoint3d kept;
  // Describes the point that is kept, not the one just offered: (1.5, 1.5, 0) is inside its box,
  // but the flag stays false because the slot still holds (1, 1.6, 0).
  bool inside;
};

struct SlotCase
{
  const char* name;
  std::vector<SlotStep> steps;
};

// The box is tested on each axis but candidates are ranked by distance, so the two can disagree.
// At aperture 1, (1.5, 1.5, 0) is inside at distance 2.12 and (1, 1.6, 0) is outside at 1.89; the
// farther one does not win merely by being inside. Once the slot holds an inside point, a nearer
// outside one is refused: (1.4, 1.4, 0) at 1.98 survives (1.6, 0, 0) at 1.6, then yields to (0,
// 1.2, 0), which is both inside and nearer.
TEST_F(WyCurvePointsFilter, WhichCandidateTheSlotKeeps)
{
  // Aperture 1: the box reaches 1.5 from the candidate.
  const SlotCase cases[] = {
    {"an empty slot takes a point outside the aperture",
     {{OdGePoint3d(10, 0, 0), 1.0, 0, OdGePoint3d(10, 0, 0), false}}},
    {"a farther point inside does not replace a point outside",
     {{OdGePoint3d(1, 1.6, 0), 1.0, 0, OdGePoint3d(1, 1.6, 0), false},
      {OdGePoint3d(1.5, 1.5, 0), 1.0, 1, OdGePoint3d(1, 1.6, 0), false},
      {OdGePoint3d(0.5, 0, 0), 1.0, 0, OdGePoint3d(0.5, 0, 0), true}}},
    {"a nearer point outside never replaces one inside",
     {{OdGePoint3d(1.4, 1.4, 0), 1.0, 0, OdGePoint3d(1.4, 1.4, 0), true},
      {OdGePoint3d(1.6, 0, 0), 1.0, 1, OdGePoint3d(1.4, 1.4, 0), true},
      {OdGePoint3d(0, 1.2, 0), 1.0, 0, OdGePoint3d(0, 1.2, 0), true}}},
    {"of two at the same distance from one entity the first stays",
     {{OdGePoint3d(2, 0, 0), 3.0, 0, OdGePoint3d(2, 0, 0), true},
      {OdGePoint3d(0, -2, 0), 3.0, 1, OdGePoint3d(2, 0, 0), true}}},
    {"no aperture and the largest one put every point inside",
     {{OdGePoint3d(40, 0, 0), 0.0, 0, OdGePoint3d(40, 0, 0), true},
      {OdGePoint3d(30, 0, 0), DBL_MAX, 0, OdGePoint3d(30, 0, 0), true}}},
  };
  const CWyDetailedSubentPathPair line = m_drawing.line();
  for (const SlotCase& c : cases)
  {
    // A new slot for each case, kept through all its steps.
    Ctx slot;
    for (const SlotStep& step : c.steps)
    {
      EXPECT_EQ(filter(CWyOsnapPoint::kOsnapEnd, pointsOf({step.point}), line, step.aperture, slot), step.result)
        << c.name;
      EXPECT_TRUE(slot.m_node.m_point.isEqualTo(step.kept)) << c.name;
      EXPECT_EQ(slot.m_bInAperture, step.inside) << c.name;
      // The stored distance has to change together with the point, because the next candidate is
      // ranked against it.
      EXPECT_DOUBLE_EQ(slot.m_distance, step.kept.distanceTo(kPick)) << c.name;
    }
  }
}

// Both candidates lie at distance 1 and inside the box, so only the kind of the pair can decide. A
// pair of database entities replaces a pair of in-memory pieces, never the other way round.
TEST_F(WyCurvePointsFilter, AtAnEqualDistanceTwoDatabaseObjectsWin)
{
  struct TieCase
  {
    const char* name;
    bool databaseFirst;
    int result;
    bool databaseKept;
  };
  const TieCase cases[] = {
    {"database crossing displaces pieces", false, 0, true},
    {"pieces never displace a database crossing", true, 1, true},
  };
  const CWyDetailedSubentPathPair database = m_drawing.twoLines();
  const CWyDetailedSubentPathPair pieces = m_drawing.twoPieces();
  for (const TieCase& c : cases)
  {
    Ctx slot;
    const CWyDetailedSubentPathPair& first = c.databaseFirst ? database : pieces;
    const CWyDetailedSubentPathPair& second = c.databaseFirst ? pieces : database;
    // Has to fill the empty slot, or there would be no tie for the second call to resolve.
    ASSERT_EQ(filter(CWyOsnapPoint::kOsnapIntersection, pointsOf({OdGePoint3d(1, 0, 0)}), first, 3.0, slot), 0);
    EXPECT_EQ(filter(CWyOsnapPoint::kOsnapIntersection, pointsOf({OdGePoint3d(0, 1, 0)}), second, 3.0, slot),
              c.result)
      << c.name;
    // Only the pieces carry a detail path, so a null one means that the database crossing is in
    // the slot.
    EXPECT_EQ(slot.m_node.m_paths.m_first.m_pDetail.isNull(), c.databaseKept) << c.name;
  }
  // Two pieces after two pieces: the first stays.
  Ctx slot;
  // The preference needs a difference in kind; between two pairs of pieces the earlier one stays.
  filter(CWyOsnapPoint::kOsnapIntersection, pointsOf({OdGePoint3d(1, 0, 0)}), pieces, 3.0, slot);
  EXPECT_EQ(filter(CWyOsnapPoint::kOsnapIntersection, pointsOf({OdGePoint3d(0, 1, 0)}), pieces, 3.0, slot), 1);
}

// Each pass offers one centre of a new circle. The ninth, at x = 80, meets a store that already
// holds eight and pushes out the oldest, at x = 0.
TEST_F(WyCurvePointsFilter, TheStoreKeepsEightCentresOfCircles)
{
  CWyOsnapPointNodes store;
  std::vector<OdGePoint3d> centres;
  for (int i = 0; i < 9; ++i)
  {
    // The slot is new on every pass; only the store carries over between calls.
    Ctx slot;
    centres.emplace_back(10.0 * i, 0, 0);
    filter(CWyOsnapPoint::kOsnapCenter, pointsOf({centres.back()}), m_drawing.circle(), 1.0, slot, &store);
  }
  ASSERT_EQ(store.size(), 8u);
  std::vector<double> kept;
  for (const CWyOsnapPointNode& node : store)
    kept.push_back(node.m_point.x);
  // Sorted so that the check depends on which centres remain and not on the order in which the
  // store holds them.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80})) << "the first circle's centre is gone";
}

TEST_F(WyCurvePointsFilter, StoreCapsByMode)
{
  struct CapCase
  {
    const char* name;
    Mode mode;
    int points;
    size_t stored;
  };
  const CapCase cases[] = {
    {"centres of a polyline up to 64", CWyOsnapPoint::kOsnapCenter, 64, 64},
    {"the 65th drops the oldest", CWyOsnapPoint::kOsnapCenter, 65, 64},
    {"geometric centres of a polyline", CWyOsnapPoint::kOsnapGeometricCenter, 65, 64},
  };
  for (const CapCase& c : cases)
  {
    CWyOsnapPointNodes store;
    OdGePoint3dArray points;
    // The x values rise with the order of insertion, so a node's x tells how old it is.
    for (int i = 0; i < c.points; ++i)
      points.append(OdGePoint3d(100.0 + i, 0, 0));
    Ctx slot;
    // The cap depends on the entity as well as the mode: a polyline may leave 64 centres where a
    // circle stops at eight.
    filter(c.mode, points, m_drawing.polyline(), 1.0, slot, &store);
    ASSERT_EQ(store.size(), c.stored) << c.name;
    // The first node is the oldest one left. With 65 points it is 100 + 65 - 64 = 101, so the
    // point at 100 was dropped; with 64 points it is still 100.
    EXPECT_DOUBLE_EQ(store.begin()->m_point.x, 100.0 + c.points - c.stored) << c.name;
  }
  CWyOsnapPointNodes store;
  Ctx slot;
  filter(CWyOsnapPoint::kOsnapGeometricCenter, pointsOf({OdGePoint3d(5, 0, 0)}), m_drawing.circle(), 1.0, slot,
         &store);
  EXPECT_EQ(store.size(), 0u) << "a circle's geometric centre is never remembered";
  // A null store has to be accepted, and the filter then works on the slot alone.
  filter(CWyOsnapPoint::kOsnapCenter, pointsOf({OdGePoint3d(5, 0, 0)}), m_drawing.line(), 1.0, slot, nullptr);
  EXPECT_EQ(store.size(), 0u) << "no store given";
}

// The polyline leaves 40 centres, far above the circle's cap of eight. Adding the circle's centre
// removes a single old node instead of trimming the store to eight, so the size stays at 40 - 1 +
// 1 = 40.
TEST_F(WyCurvePointsFilter, ACapOfEightOnAFullStoreRemovesOneNode)
{
  CWyOsnapPointNodes store;
  OdGePoint3dArray many;
  for (int i = 0; i < 40; ++i)
    many.append(OdGePoint3d(100.0 + i, 0, 0));
  Ctx slot;
  filter(CWyOsnapPoint::kOsnapCenter, many, m_drawing.polyline(), 1.0, slot, &store);
  ASSERT_EQ(store.size(), 40u);
  // Kept in a variable because another call of circle() would append a new entity, and the
  // repeated centre would then not be the same node.
  const CWyDetailedSubentPathPair circle = m_drawing.circle();
  filter(CWyOsnapPoint::kOsnapCenter, pointsOf({OdGePoint3d(-100, 0, 0)}), circle, 1.0, slot, &store);
  EXPECT_EQ(store.size(), 40u);
  // The same centre again is no new node and removes nothing.
  filter(CWyOsnapPoint::kOsnapCenter, pointsOf({OdGePoint3d(-100, 0, 0)}), circle, 1.0, slot, &store);
  EXPECT_EQ(store.size(), 40u);
  // The node at 100 went with the first circle centre. Had the repeat removed one too, the store
  // would now begin at 102.
  EXPECT_DOUBLE_EQ(store.begin()->m_point.x, 101.0);
}

TEST_F(WyCurvePointsFilter, RememberedPointsAreOfferedOnlyInsideTheirBox)
{
  CWyOsnapPointNodes store;
  Ctx first;
  // Both centres are remembered although (30, 0, 0) is far outside the box of half-size 3.5, so
  // the aperture limits what is offered later and not what is stored.
  filter(CWyOsnapPoint::kOsnapCenter, pointsOf({OdGePoint3d(1, 0, 0), OdGePoint3d(30, 0, 0)}), m_drawing.circle(),
         3.0, first, &store);
  ASSERT_EQ(store.size(), 2u);
  // Later, with nothing new, the geometric-centre slot: only the centre
  // whose box holds the pick point is offered.
  Ctx slot;
  std::vector<Ctx> candidates;
  // Null points and paths leave the store as the only source of candidates.
  EXPECT_EQ(WyCurvePointsHelper::FilterOsnapPointsByViewAperture(&m_view, CWyOsnapPoint::kOsnapGeometricCenter,
                                                                 nullptr, nullptr, &store, kPick, kTol, 3.0, slot,
                                                                 &candidates, false),
            0);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_TRUE(candidates[0].m_bInAperture);
  EXPECT_TRUE(slot.m_node.m_point.isEqualTo(OdGePoint3d(1, 0, 0)));
  // The remembered node keeps the mode it was stored with, even though the slot was filled by a
  // geometric-centre call.
  EXPECT_EQ(slot.m_node.m_mode, CWyOsnapPoint::kOsnapCenter);
  // Every measured new point is a candidate, not only the best.
  candidates.clear();
  Ctx other;
  filter(CWyOsnapPoint::kOsnapEnd, pointsOf({OdGePoint3d(2, 0, 0), OdGePoint3d(20, 0, 0)}), m_drawing.line(), 3.0,
         other, nullptr, &candidates);
  ASSERT_EQ(candidates.size(), 2u);
  // The point at 20 is listed with its flag false: a new point is reported even outside the
  // aperture, unlike a remembered one.
  EXPECT_FALSE(candidates[1].m_bInAperture);
}

TEST_F(WyCurvePointsFilter, TheAbortPoll)
{
  // Declared before the document and the host that lead to it, so it outlives both.
  CWyFakeInputPointManager manager(2);
  CWyFakeDocument document;
  CWyFakeHost host;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  // The filter is given no manager, so the poll has to reach it through the host's active
  // document; without this wiring there would be nothing to count.
  document.m_pInputPointManager = &manager;
  // Ordered from far to near so that each point handled replaces the last, and the one left in the
  // slot shows how far the loop got.
  const OdGePoint3dArray points = pointsOf({OdGePoint3d(3, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(1, 0, 0)});
  const CWyDetailedSubentPathPair line = m_drawing.line();
  Ctx slot;
  EXPECT_EQ(filter(CWyOsnapPoint::kOsnapEnd, points, line, 3.0, slot, nullptr, nullptr, kPick, false), 0);
  EXPECT_EQ(manager.polls, 0) << "never polled without abortable";
  Ctx aborted;
  // The first two polls let the points at 3 and 2 through, and the third stops the run before the
  // point at 1 is measured. The slot therefore holds 2 and the answer is 4.
  EXPECT_EQ(filter(CWyOsnapPoint::kOsnapEnd, points, line, 3.0, aborted, nullptr, nullptr, kPick, true), 4);
  EXPECT_EQ(manager.polls, 3);
  EXPECT_TRUE(aborted.m_node.m_point.isEqualTo(OdGePoint3d(2, 0, 0))) << "the work before the abort stays";
}

TEST_F(WyCurvePointsFilter, BadInputHasADefinedAnswer)
{
  const CWyDetailedSubentPathPair line = m_drawing.line();
  Ctx slot;
  // Comparisons with NaN are false, so a distance computed from it can never count as nearer.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(filter(CWyOsnapPoint::kOsnapEnd, pointsOf({OdGePoint3d(1, 0, 0)}), line, 3.0, slot, nullptr, nullptr,
                   OdGePoint3d(nan, 0, 0)),
            1);
  // The slot still has the distance of an empty one, so any finite candidate could fill it later.
  EXPECT_EQ(slot.m_distance, DBL_MAX) << "a NaN pick point measures nothing";
  // The same slot is used again and must stay empty through a NaN candidate and then through an
  // empty array.
  EXPECT_EQ(filter(CWyOsnapPoint::kOsnapEnd, pointsOf({OdGePoint3d(nan, 0, 0)}), line, 3.0, slot), 1);
  EXPECT_EQ(filter(CWyOsnapPoint::kOsnapEnd, OdGePoint3dArray(), line, 3.0, slot), 1);

  // 10^5 candidates on a ring: the nearest inside wins.
  OdGePoint3dArray ring;
  for (int i = 0; i < 100000; ++i)
  {
    const double angle = 6.283185307179586 * i / 100000.0;
    // All the other radii run from 2 to 8, so 0.5 is the single nearest. It sits neither first nor
    // last, so stopping early or keeping the last point would miss it. With a half-size of 3.5 the
    // ring has points both inside and outside the box.
    const double radius = i == 77777 ? 0.5 : 2.0 + i % 7;
    ring.append(OdGePoint3d(radius * std::cos(angle), radius * std::sin(angle), 0));
  }
  std::vector<Ctx> candidates;
  Ctx best;
  EXPECT_EQ(filter(CWyOsnapPoint::kOsnapEnd, ring, line, 3.0, best, nullptr, &candidates), 0);
  // The candidate list has no cap, unlike the store, and includes the points outside the aperture.
  EXPECT_EQ(candidates.size(), 100000u);
  EXPECT_TRUE(best.m_node.m_point.isEqualTo(ring[77777]));
  // A small tolerance, because the sine and cosine round and the length need not come back as
  // exactly 0.5.
  EXPECT_NEAR(best.m_distance, 0.5, 1e-12);
}
} // namespace
