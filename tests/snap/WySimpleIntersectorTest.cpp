// The simple intersector on pairs of lines and circles whose meeting points
// tests/snap/oracles/crossings_oracle.py worked out exactly (fractions and
// sympy): in space, and as the top view draws them, lifted onto the first
// operand; both ways of finding apparent points. The pairs of lines and
// straight-edged polylines that ezdxf drew into entity_pairs_r2000.dxf meet
// where Shapely (GEOS) found them. Then the pair loop's
// rules: one group per pair, no item with itself, straight splines, user
// breaks, a view without a frame and results that accumulate.
#include <QtCore/QStringList>

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "documents/ViewPlaneFixture.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeVectorizeDevice.h"
#include "snap/WySimpleIntersector.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/SnapTestUtil.h"
#include "host/ObjectManagerHost.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleLines.h"
#include "support/OracleTable.h"

namespace
{
// The sub-entity path classes are registered for this suite in
// WyOsnapPointNodeTest.cpp.
using WyIntersect::CWyData;
using WyIntersect::CWyPointsGroup;
using WyIntersect::CWySimpleIntersector;
const OdGeTol kTol(1e-9);
constexpr double kClose = 1e-9;

std::vector<double> numbersOf(const std::string& text)
{
  std::istringstream in(text);
  std::vector<double> values;
  for (double v; in >> v;)
    values.push_back(v);
  return values;
}

// Points are separated by semicolons: "1 2 0;3 4 5" gives two. An empty text gives none, because
// getline fails at once on an empty stream. Each part needs three numbers, as v[0] to v[2] are
// read unchecked.
std::vector<OdGePoint3d> pointsOf(const std::string& text)
{
  std::vector<OdGePoint3d> points;
  std::istringstream in(text);
  for (std::string triple; std::getline(in, triple, ';');)
  {
    const std::vector<double> v = numbersOf(triple);
    points.emplace_back(v[0], v[1], v[2]);
  }
  return points;
}

// Reads six numbers for a line, its two end points, and four for any other kind, which is taken as
// a circle: centre and radius.
OdDbEntityPtr entityOf(const std::string& kind, const std::string& numbers)
{
  const std::vector<double> v = numbersOf(numbers);
  if (kind == "line")
    return DbTest::line({v[0], v[1], v[2]}, {v[3], v[4], v[5]});
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter({v[0], v[1], v[2]});
  pCircle->setRadius(v[3]);
  return pCircle;
}

// Every expected point once among the points, and no other.
void expectSamePoints(const OdGePoint3dArray& points, const std::vector<OdGePoint3d>& expected)
{
  // A failed assertion here returns from this helper only, and the calling test goes on. With
  // equal sizes and each expected point matched once, no extra point can remain, provided that the
  // expected points lie further apart than twice the tolerance.
  ASSERT_EQ(points.size(), expected.size());
  for (const OdGePoint3d& e : expected)
  {
    int found = 0;
    for (const OdGePoint3d& p : points)
      found += p.distanceTo(e) <= kClose;
    EXPECT_EQ(found, 1) << e.x << " " << e.y << " " << e.z;
  }
}

double distanceToCurve(const OdDbEntity* pEntity, const OdGePoint3d& point)
{
  OdGePoint3d closest;
  EXPECT_EQ(OdDbCurve::cast(pEntity)->getClosestPointTo(point, closest), eOk);
  return closest.distanceTo(point);
}

class WySimpleIntersectorTest : public ::testing::Test
{
protected:
  // The intersector is given just the view, which leads to the drawing through its device, so both
  // links are set before a test body runs.
  WySimpleIntersectorTest()
  {
    m_device.m_pDatabase = m_pDb.get();
    m_view.m_pDevice = &m_device;
  }

  CWySubentPathPtr add(const OdDbEntityPtr& pEntity) { return SnapTest::pathOfNew(m_pDb.get(), pEntity); }
  static CWySubentPaths collection(const std::vector<CWySubentPathPtr>& paths) { return SnapTest::collection(paths); }
  // Each call builds a new intersector, so what passes from one call to the next is in data alone.
  // The tests use this to tell accumulated results from fresh ones. kOnBothOperands keeps both
  // entities at their real extent.
  int create(const std::vector<CWySubentPathPtr>& paths, int mode, int flags, CWyData& data, bool abortable = false)
  {
    CWySimpleIntersector intersector(&m_view, mode, flags, OdDb::kOnBothOperands);
    intersector.AddObjects(collection(paths));
    return intersector.CreateIntersection(data, kTol, abortable);
  }

  // Members are built in the order of declaration, so the host stands before the initialiser of
  // m_pDb creates the database, and is destroyed after it.
  CWyFakeHost m_host;
  CWyCountingView m_view;
  CWyFakeVectorizeDevice m_device;
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
};

std::vector<const CWyPointsGroup*> groupsOf(const CWyData& data, WyIntersect::Mode mode)
{
  std::vector<const CWyPointsGroup*> groups;
  for (const CWyPointsGroup& group : data.m_groups)
    if (group.m_mode == mode)
      groups.push_back(&group);
  return groups;
}

TEST_F(WySimpleIntersectorTest, PairsMeetWhereTheExactOracleSays)
{
  for (const OracleRecord& record : oracleRecords("snap_crossings.txt"))
  {
    SCOPED_TRACE(record.text(0));
    const OdDbEntityPtr pFirst = entityOf(record.text(1), record.text(2));
    const OdDbEntityPtr pSecond = entityOf(record.text(3), record.text(4));
    // A record holds the kinds and numbers of the two operands in fields 1 to 4, the points in
    // space in field 6 and the apparent points in field 8.
    const std::vector<OdGePoint3d> inSpace = pointsOf(record.text(6));
    const std::vector<OdGePoint3d> apparent = pointsOf(record.text(8));
    const CWySubentPathPtr a = add(pFirst), b = add(pSecond);
    // The expected answer depends on the apparent points alone, since entities that meet in space
    // also meet in the top view.
    CWyData data;
    EXPECT_EQ(create({a, b}, WyIntersect::kBoth, WyIntersect::kPerPair, data),
              apparent.empty() ? WyIntersect::kNothing : WyIntersect::kFound);
    const std::vector<const CWyPointsGroup*> space = groupsOf(data, WyIntersect::kIntersection);
    const std::vector<const CWyPointsGroup*> seen = groupsOf(data, WyIntersect::kApparent);
    // One group per mode carries all points of the pair: a line that cuts a circle twice gives one
    // group with two points, and a pair without points gives no group at all.
    ASSERT_EQ(space.size(), inSpace.empty() ? 0u : 1u);
    ASSERT_EQ(seen.size(), apparent.empty() ? 0u : 1u);
    EXPECT_EQ(data.m_groups.size(), space.size() + seen.size());
    if (!space.empty())
    {
      expectSamePoints(space[0]->m_points, inSpace);
      EXPECT_EQ(data.m_intersections.size(), 1u);
      EXPECT_EQ(space[0]->m_first.m_path.m_pPath, a);
      EXPECT_EQ(space[0]->m_second.m_path.m_pPath, b);
      EXPECT_EQ(space[0]->m_first.m_count, static_cast<OdInt32>(inSpace.size()));
      EXPECT_EQ(space[0]->m_second.m_firstIndex, 0);
    }
    if (!seen.empty())
    {
      expectSamePoints(seen[0]->m_points, apparent);
      EXPECT_TRUE(seen[0]->m_secondPoints.isEmpty());
      EXPECT_EQ(data.m_apparent.size(), 1u);
    }
  }
}

// Outline groups come per crossing piece and per order of the two records;
// their points lie on the group's first entity and the second points on
// its second, both over the apparent crossings of the oracle.
TEST_F(WySimpleIntersectorTest, HarvestedOutlinesGiveTheSameApparentCrossings)
{
  for (const OracleRecord& record : oracleRecords("snap_crossings.txt"))
  {
    SCOPED_TRACE(record.text(0));
    const OdDbEntityPtr pFirst = entityOf(record.text(1), record.text(2));
    const OdDbEntityPtr pSecond = entityOf(record.text(3), record.text(4));
    const std::vector<OdGePoint3d> apparent = pointsOf(record.text(8));
    const CWySubentPathPtr a = add(pFirst), b = add(pSecond);
    CWyData data;
    EXPECT_EQ(create({a, b}, WyIntersect::kApparent, WyIntersect::kHarvestedOutlines, data),
              apparent.empty() ? WyIntersect::kNothing : WyIntersect::kFound);
    EXPECT_TRUE(groupsOf(data, WyIntersect::kIntersection).empty());
    std::vector<bool> met(apparent.size(), false);
    for (const CWyPointsGroup* pGroup : groupsOf(data, WyIntersect::kApparent))
    {
      // The outlines are met in both orders, so a group may name b first. The curves for the
      // distance checks are chosen to match the group's own order.
      const bool firstIsA = pGroup->m_first.m_path.m_pPath == a;
      const OdDbEntity* pOn1 = firstIsA ? pFirst.get() : pSecond.get();
      const OdDbEntity* pOn2 = firstIsA ? pSecond.get() : pFirst.get();
      ASSERT_EQ(pGroup->m_points.size(), pGroup->m_secondPoints.size());
      for (unsigned i = 0; i < pGroup->m_points.size(); ++i)
      {
        const OdGePoint3d& p = pGroup->m_points[i];
        EXPECT_LE(distanceToCurve(pOn1, p), kClose);
        EXPECT_LE(distanceToCurve(pOn2, pGroup->m_secondPoints[i]), kClose);
        // Entry i of both arrays is one crossing seen from the top, so x and y agree while z may
        // differ: for level lines at z = 0 and z = 5 the two points lie 5 apart.
        EXPECT_NEAR(pGroup->m_secondPoints[i].x, p.x, kClose);
        EXPECT_NEAR(pGroup->m_secondPoints[i].y, p.y, kClose);
        bool known = false;
        // z is left out of the match because the oracle lifts its points onto the first operand,
        // while this group may carry them on the second.
        for (size_t k = 0; k < apparent.size(); ++k)
          if (std::hypot(apparent[k].x - p.x, apparent[k].y - p.y) <= kClose)
            known = met[k] = true;
        EXPECT_TRUE(known) << p.x << " " << p.y;
      }
    }
    for (size_t k = 0; k < apparent.size(); ++k)
      EXPECT_TRUE(met[k]) << apparent[k].x << " " << apparent[k].y;
  }
}

TEST(WySimpleIntersectorDrawn, StraightEdgedPairsMeetWhereGeosFindsThem)
{
  // This test has no fixture and builds its own host, declared first so that it exists before the
  // drawing is loaded and outlasts it.
  CWyObjectManagerHost host;
  CWyCountingView view;
  CWyFakeVectorizeDevice device;
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("entity_pairs_r2000.dxf"));
  device.m_pDatabase = pDb.get();
  view.m_pDevice = &device;
  const std::vector<OdDbEntityPtr> entities = modelSpaceEntities(*pDb);
  const auto pathOf = [](const OdDbEntityPtr& pEntity) {
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(OdDbFullSubentPath(pEntity->objectId(), OdDbSubentId()));
    return pPath;
  };
  int pairs = 0;
  for (const QString& line : oracleLines("entity_pairs_shapely.txt"))
  {
    if (line.startsWith(QLatin1Char('#')))
      continue;
    // A record reads k, n and then n pairs of x and y. For "7 2 1 0 4 0" the operands are entities
    // 14 and 15 of the drawing, counted from 0, and they meet at (1, 0) and (4, 0).
    const QStringList f = line.split(QLatin1Char(' '));
    const int k = f[0].toInt(), n = f[1].toInt();
    ASSERT_LT(std::size_t(2 * k + 1), entities.size());
    SCOPED_TRACE(k);
    OdGePoint3dArray expected;
    for (int i = 0; i < n; ++i)
      expected.append(OdGePoint3d(f[2 + 2 * i].toDouble(), f[3 + 2 * i].toDouble(), 0.0));
    CWySubentPaths subents;
    for (const OdDbEntityPtr& pEntity : {entities[2 * k], entities[2 * k + 1]})
      subents.insert({pathOf(pEntity), CWySubentPaths::Value()});
    for (int flags : {WyIntersect::kPerPair, WyIntersect::kHarvestedOutlines})
    {
      SCOPED_TRACE(flags);
      CWySimpleIntersector intersector(&view, WyIntersect::kBoth, flags, OdDb::kOnBothOperands);
      intersector.AddObjects(subents);
      CWyData data;
      const int result = intersector.CreateIntersection(data, kTol, false);
      OdGePoint3dArray space, seen;
      for (const CWyPointsGroup& group : data.m_groups)
        (group.m_mode == WyIntersect::kIntersection ? space : seen).append(group.m_points);
      // The points in space are held to the exact list under both flags, so the choice of flag may
      // affect just the apparent points.
      expectSamePoints(space, std::vector<OdGePoint3d>(expected.begin(), expected.end()));
      if (flags == WyIntersect::kPerPair)
      {
        EXPECT_EQ(result, n ? WyIntersect::kFound : WyIntersect::kNothing);
        expectSamePoints(seen, std::vector<OdGePoint3d>(expected.begin(), expected.end()));
        continue;
      }
      // The outlines also give the self-crossings of each polyline, and a
      // crossing of two segments once for each order.
      for (const OdGePoint3d& e : expected)
      {
        bool found = false;
        for (const OdGePoint3d& p : seen)
          found = found || p.distanceTo(e) <= kClose;
        EXPECT_TRUE(found) << e.x << " " << e.y;
      }
    }
    ++pairs;
  }
  // The count guards against an oracle file that is empty or cut short, with which the loop would
  // pass after checking little or nothing.
  EXPECT_EQ(pairs, 120);
}

TEST_F(WySimpleIntersectorTest, EveryPairOnceWithItsOwnPoints)
{
  // Three lines through (5, 0): one group per pair, the point once in each.
  const CWySubentPathPtr a = add(DbTest::line({0, 0, 0}, {10, 0, 0}));
  const CWySubentPathPtr b = add(DbTest::line({5, -5, 0}, {5, 5, 0}));
  const CWySubentPathPtr c = add(DbTest::line({0, -5, 0}, {10, 5, 0}));
  CWyData data;
  ASSERT_EQ(create({a, b, c}, WyIntersect::kIntersection, WyIntersect::kPerPair, data), WyIntersect::kFound);
  ASSERT_EQ(data.m_groups.size(), 3u);
  // Pairs are expected in the order of adding, each item with those after it, and the item added
  // earlier takes the first place in the group.
  const std::vector<std::pair<CWySubentPathPtr, CWySubentPathPtr>> pairs = {{a, b}, {a, c}, {b, c}};
  size_t k = 0;
  for (const CWyPointsGroup& group : data.m_groups)
  {
    EXPECT_EQ(group.m_first.m_path.m_pPath, pairs[k].first);
    EXPECT_EQ(group.m_second.m_path.m_pPath, pairs[k].second);
    expectSamePoints(group.m_points, {OdGePoint3d(5, 0, 0)});
    ++k;
  }
  EXPECT_EQ(data.m_intersections.size(), 3u);
  EXPECT_TRUE(data.m_apparent.empty());

  // A self-crossing polyline alone is never met with itself.
  CWyData alone;
  EXPECT_EQ(create({add(DbTest::lightweight({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}))}, WyIntersect::kBoth,
                   WyIntersect::kPerPair, alone),
            WyIntersect::kNothing);
  EXPECT_TRUE(alone.m_groups.empty());
}

// A closed rectangle from (30, 0) to (34, 3) crossed by x = 32, in space
// and from the outlines.
TEST_F(WySimpleIntersectorTest, PolylinesMeetPieceByPiece)
{
  const CWySubentPathPtr rectangle =
    add(DbTest::lightweight({{30, 0, 0}, {34, 0, 0}, {34, 3, 0}, {30, 3, 0}}, true));
  const CWySubentPathPtr cross = add(DbTest::line({32, -1, 0}, {32, 4, 0}));
  // The line runs from y = -1 to y = 4 and so crosses the edges at y = 0 and y = 3. How the points
  // are split into groups is left open, so they are pooled before the comparison.
  const std::vector<OdGePoint3d> expected = {{32, 0, 0}, {32, 3, 0}};
  for (int flags : {WyIntersect::kPerPair, WyIntersect::kHarvestedOutlines})
  {
    SCOPED_TRACE(flags);
    CWyData data;
    ASSERT_EQ(create({rectangle, cross}, WyIntersect::kBoth, flags, data), WyIntersect::kFound);
    OdGePoint3dArray space, seen;
    for (const CWyPointsGroup& group : data.m_groups)
      (group.m_mode == WyIntersect::kIntersection ? space : seen).append(group.m_points);
    expectSamePoints(space, expected);
    expectSamePoints(seen, expected);
  }
}

TEST_F(WySimpleIntersectorTest, AStraightSplineMeetsAsALine)
{
  // The degree is 3 and the control points lie on the x axis at 0, 2, 6 and 10. Their uneven
  // spacing gives x = 6t + 6t^2 - 2t^3, so t = 0.5 lies at x = 4.25 and not at 5. The crossing at
  // x = 4 must therefore come from the shape and not from scaling the parameter.
  const CWySubentPathPtr spline = add(DbTest::splineOf(
    {3, {{0, 0, 0}, {2, 0, 0}, {6, 0, 0}, {10, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1}, {}}));
  const CWySubentPathPtr cross = add(DbTest::line({4, -5, 0}, {4, 5, 0}));
  CWyData data;
  ASSERT_EQ(create({spline, cross}, WyIntersect::kIntersection, WyIntersect::kPerPair, data), WyIntersect::kFound);
  ASSERT_EQ(data.m_groups.size(), 1u);
  expectSamePoints(data.m_groups.front().m_points, {OdGePoint3d(4, 0, 0)});
}

TEST_F(WySimpleIntersectorTest, BadInputHasDefinedAnswers)
{
  const CWySubentPathPtr a = add(DbTest::line({0, 0, 0}, {10, 0, 0}));
  const CWySubentPathPtr b = add(DbTest::line({5, -5, 0}, {5, 5, 0}));
  CWyData data;
  EXPECT_EQ(create({}, WyIntersect::kBoth, WyIntersect::kPerPair, data), WyIntersect::kNothing);

  CWySimpleIntersector noView(nullptr, WyIntersect::kBoth, WyIntersect::kPerPair, OdDb::kOnBothOperands);
  noView.AddObjects(collection({a, b}));
  // The null view gives its own result code although a and b do cross, and no group is added to
  // data.
  EXPECT_EQ(noView.CreateIntersection(data, kTol, false), WyIntersect::kNoViewCoords);
  EXPECT_TRUE(data.m_groups.empty());

  // A zero-length line, a zero-radius circle and a path to nothing meet
  // nothing; the good pair among them still meets.
  OdDbCirclePtr pDot = OdDbCircle::createObject();
  pDot->setCenter({20, 20, 0});
  const CWySubentPathPtr nothing = OdRxObjectImpl<CWySubentPath>::createObject();
  EXPECT_EQ(create({add(DbTest::line({20, 20, 0}, {20, 20, 0})), add(pDot), nothing, a, b}, WyIntersect::kBoth,
                   WyIntersect::kPerPair, data),
            WyIntersect::kFound);
  // The two groups are the one good pair twice, once in space and once as the top view shows it.
  ASSERT_EQ(data.m_groups.size(), 2u);
  for (const CWyPointsGroup& group : data.m_groups)
  {
    EXPECT_EQ(group.m_first.m_path.m_pPath, a);
    EXPECT_EQ(group.m_second.m_path.m_pPath, b);
  }
}

TEST_F(WySimpleIntersectorTest, ResultsAccumulateAndTheIndexKeepsTheFirstGroup)
{
  const CWySubentPathPtr a = add(DbTest::line({0, 0, 0}, {10, 0, 0}));
  const CWySubentPathPtr b = add(DbTest::line({5, -5, 0}, {5, 5, 0}));
  CWyData data;
  ASSERT_EQ(create({a, b}, WyIntersect::kBoth, WyIntersect::kPerPair, data), WyIntersect::kFound);
  // The index holds pointers to the groups, so appending later groups must not move the earlier
  // ones; a container that relocates its elements would leave these pointers dangling.
  const CWyPointsGroup* pFirst = data.m_intersections.begin()->second;
  ASSERT_EQ(create({b, a}, WyIntersect::kBoth, WyIntersect::kPerPair, data), WyIntersect::kFound);
  // Each call adds one group in space and one apparent, so two calls give four, while each index
  // keeps a single entry for the pair.
  EXPECT_EQ(data.m_groups.size(), 4u);
  ASSERT_EQ(data.m_intersections.size(), 1u) << "(a, b) and (b, a) are one key";
  EXPECT_EQ(data.m_intersections.begin()->second, pFirst);
  EXPECT_EQ(data.m_apparent.size(), 1u);

  // One call meeting the same pair twice (the path given twice): the
  // index keeps the pair's first group.
  CWyData twice;
  // The pairs run (a, b), (a, a), (b, a), and the first and last share one key. The size check
  // that follows is a lower bound, so it does not settle whether a with itself leaves a group.
  ASSERT_EQ(create({a, b, a}, WyIntersect::kIntersection, WyIntersect::kPerPair, twice), WyIntersect::kFound);
  ASSERT_GE(twice.m_groups.size(), 2u);
  const CWyDetailedSubentPathKeyPair key(
    CWyDetailedSubentPathPair(twice.m_groups.front().m_first.m_path, twice.m_groups.front().m_second.m_path));
  ASSERT_EQ(twice.m_intersections.count(key), 1u);
  EXPECT_EQ(twice.m_intersections.find(key)->second, &twice.m_groups.front());
  EXPECT_EQ(twice.m_groups.back().m_first.m_path.m_pPath, b) << "(b, a) came last";
  EXPECT_NE(twice.m_intersections.find(key)->second, &twice.m_groups.back());

  // Nothing new found: the earlier groups still answer found.
  const CWySubentPathPtr apart = add(DbTest::line({0, 50, 0}, {1, 50, 0}));
  // The result code describes data as a whole and not the last call, so a caller who wants the
  // answer for one call must pass an empty data, as is done with fresh.
  EXPECT_EQ(create({a, apart}, WyIntersect::kBoth, WyIntersect::kPerPair, data), WyIntersect::kFound);
  CWyData fresh;
  EXPECT_EQ(create({a, apart}, WyIntersect::kBoth, WyIntersect::kPerPair, fresh), WyIntersect::kNothing);
}

TEST_F(WySimpleIntersectorTest, AUserBreakEndsAtOnce)
{
  const CWySubentPathPtr a = add(DbTest::line({0, 0, 0}, {10, 0, 0}));
  const CWySubentPathPtr b = add(DbTest::line({5, -5, 0}, {5, 5, 0}));
  // The break reaches the intersector through the active document, so the document is added, made
  // active and given its manager before the first call.
  CWyFakeInputPointManager manager(1);
  CWyFakeDocument document;
  m_host.documents.AddDocument(&document);
  m_host.documents.Activate(&document);
  document.m_pInputPointManager = &manager;
  for (int flags : {WyIntersect::kPerPair, WyIntersect::kHarvestedOutlines})
  {
    CWyData data;
    // Both calls share one data: the aborted one must leave nothing behind, and the one without
    // the switch then finds the pair.
    EXPECT_EQ(create({a, b}, WyIntersect::kBoth, flags, data, true), WyIntersect::kAborted);
    EXPECT_TRUE(data.m_groups.empty());
    EXPECT_EQ(create({a, b}, WyIntersect::kBoth, flags, data, false), WyIntersect::kFound)
      << "without the abort switch the break is not asked";
  }
}

TEST_F(WySimpleIntersectorTest, AContourMetWithItselfGivesItsOwnCrossingsOnly)
{
  // A bow tie crosses itself once at (5, 5): open, closed, and open but
  // drawn back to its start, where it closes without crossing.
  const std::vector<DbTest::LwVertex> bow = {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}};
  std::vector<DbTest::LwVertex> back = bow;
  back.push_back(bow.front());
  // The segments (0, 0) to (10, 10) and (10, 0) to (0, 10) cross at (5, 5). Neighbouring segments
  // share a vertex, and so do the first and last once the contour closes; such contacts must not
  // be counted as crossings.
  const struct
  {
    const char* name;
    std::vector<DbTest::LwVertex> vertices;
    bool closed;
  } cases[] = {{"open", bow, false}, {"closed", bow, true}, {"ends meeting", back, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWyData data;
    ASSERT_EQ(create({add(DbTest::lightweight(c.vertices, c.closed))}, WyIntersect::kApparent,
                     WyIntersect::kHarvestedOutlines, data),
              WyIntersect::kFound);
    OdGePoint3dArray points;
    for (const CWyPointsGroup& group : data.m_groups)
      points.append(group.m_points);
    // The contour is matched against itself here, so its crossing has to come out once and not
    // once for each order of the two segments.
    expectSamePoints(points, {OdGePoint3d(5, 5, 0)});
  }
}
} // namespace
