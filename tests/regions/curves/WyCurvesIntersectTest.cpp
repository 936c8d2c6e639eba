/*
 * Runs the curve intersection functions against three sources of answers: a table of exact
 * meetings, a scripted modeler whose reply is set by the test, and small hand-made shapes. The
 * functions under test are handed no modeler, so a test first installs one (or none) through a
 * guard object that must stay in scope during the calls. The tests pin down the returned count,
 * the contents of the output vector and the flag bits, including what is left in the vector after
 * empty input or a failed answer. Vectors are often filled beforehand so that keeping and clearing
 * can be told apart.
 */
#include "regions/curves/WyCurvesIntersect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <sstream>

#include "db/entities/DbPolyline.h"
#include "regions/curves/CurvesFixture.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/OracleTable.h"

using namespace CurvesTest;
using WyCurves::IntersectionPoint;

namespace
{
class WyCurvesIntersect : public ::testing::Test
{
protected:
  // Must stay declared before m_installed: members are built in declaration order and destroyed in
  // reverse, so the modeler exists before it is installed and outlives the guard.
  CWyOstrelRegionModeler m_modeler;
  WithModeler m_installed{m_modeler};
};

CWyCurveIntersection record(double param1, double param2, int code1, int code2)
{
  CWyCurveIntersection r;
  r.param1 = param1;
  r.param2 = param2;
  r.code1 = code1;
  r.code2 = code2;
  return r;
}

// One earlier record, of the curves given.
std::vector<IntersectionPoint> earlier(const CurvePtr& a, const CurvePtr& b)
{
  // The indices 7 and 8 and the point (1, 2, 3) are values the calls in these tests do not
  // produce, so finding that point at position 0 afterwards shows the earlier record was kept.
  std::vector<IntersectionPoint> points{IntersectionPoint(a, 7, b, 8)};
  points[0].m_point = OdGePoint3d(1, 2, 3);
  return points;
}
} // namespace

TEST(WyCurvesIntersectionPoint, ConstructorsAndSharedCurves)
{
  const IntersectionPoint none;
  EXPECT_EQ(none.m_point, OdGePoint3d(0, 0, 0));
  EXPECT_EQ(none.m_nIndex1, -1);
  EXPECT_EQ(none.m_nIndex2, -1);
  EXPECT_TRUE(none.m_pCurve1.isNull());
  EXPECT_TRUE(none.m_pCurve2.isNull());
  EXPECT_EQ(none.m_dParam1, 0.0);
  EXPECT_EQ(none.m_dParam2, 0.0);
  EXPECT_EQ(none.m_nFlags, 0u);

  const CurvePtr a = line(0, 0, 1, 0), b = circle(0, 0, 1);
  const IntersectionPoint pair(a, b);
  EXPECT_EQ(pair.m_pCurve1.get(), a.get());
  EXPECT_EQ(pair.m_pCurve2.get(), b.get());
  EXPECT_EQ(pair.m_nIndex1, -1);
  EXPECT_EQ(pair.m_nIndex2, -1);
  EXPECT_EQ(pair.m_nFlags, 0u);

  // Each IntersectionPoint holds its own reference to its curves. With indexed and copy both alive
  // the count is before + 2, and it falls back to before when the inner scope ends, so a leaked or
  // missing reference shows up here.
  const long before = a->numRefs();
  {
    const IntersectionPoint indexed(a, 3, b, 4);
    EXPECT_EQ(indexed.m_nIndex1, 3);
    EXPECT_EQ(indexed.m_nIndex2, 4);
    const IntersectionPoint copy = indexed;
    EXPECT_EQ(copy.m_pCurve1.get(), a.get());
    EXPECT_EQ(a->numRefs(), before + 2);
  }
  EXPECT_EQ(a->numRefs(), before);
}

TEST_F(WyCurvesIntersect, MeetingsAgainstExactPoints)
{
  struct Row
  {
    std::string kinds, data1, data2, points;
  };
  const auto rows = oracleTableOf<Row>("curve_meetings.txt", &Row::kinds, &Row::data1, &Row::data2, &Row::points);
  for (const Row& r : rows)
  {
    const std::string kind1 = r.kinds.substr(0, r.kinds.find('-'));
    const std::string kind2 = r.kinds.substr(r.kinds.find('-') + 1);
    const CurvePtr c1 = curveOf(kind1, numbersOf(r.data1)), c2 = curveOf(kind2, numbersOf(r.data2));
    // Six numbers describe one meeting: x, y, the parameter on each curve, and the end code on
    // each curve. A row without meetings has no numbers and expects a count of 0.
    const std::vector<double> expected = numbersOf(r.points);
    std::vector<IntersectionPoint> found;
    const int count = WyCurves::intersectCurves(c1, c2, found, false, 1e-6, 3, 5);
    const std::string name = r.kinds + " " + r.data1 + " / " + r.data2;
    // Both sizes are asserted before the loop below, because it indexes expected and found by
    // count and would read past the end on a mismatch.
    ASSERT_EQ(count * 6, int(expected.size())) << name;
    ASSERT_EQ(std::size_t(count), found.size());
    // The order in which meetings are found is not part of the contract, so they are sorted by x
    // and then y to match the table. The 1e-9 band treats nearly equal x values as equal: for two
    // points at x = 3 that differ by rounding, y decides and noise cannot swap them.
    std::sort(found.begin(), found.end(), [](const IntersectionPoint& p, const IntersectionPoint& q) {
      return p.m_point.x < q.m_point.x - 1e-9 || (p.m_point.x < q.m_point.x + 1e-9 && p.m_point.y < q.m_point.y);
    });
    for (int i = 0; i < count; ++i)
    {
      const double* e = &expected[6 * i];
      const IntersectionPoint& p = found[i];
      expectNear(p.m_point, OdGePoint3d(e[0], e[1], 0), 1e-7);
      EXPECT_NEAR(p.m_dParam1, e[2], 1e-7) << name;
      EXPECT_NEAR(p.m_dParam2, e[3], 1e-7) << name;
      // The first curve's end code 1 sets 0x10 and code 2 sets 0x4; the second curve's codes set
      // 0x20 and 0x8. A meeting with codes 2 and 1 therefore expects 0x24, and one inside both
      // curves expects 0.
      const OdUInt32 flags = (e[4] == 1 ? 0x10u : e[4] == 2 ? 0x4u : 0u) | (e[5] == 1 ? 0x20u : e[5] == 2 ? 0x8u : 0u);
      EXPECT_EQ(p.m_nFlags, flags) << name;
      EXPECT_EQ(p.m_nIndex1, 3);
      EXPECT_EQ(p.m_nIndex2, 5);
      EXPECT_EQ(p.m_pCurve1.get(), c1.get());
      EXPECT_EQ(p.m_pCurve2.get(), c2.get());
    }
    // The yes-or-no function has to agree with the counting one on every row, including the rows
    // without meetings.
    EXPECT_EQ(WyCurves::doIntersectCurves(c1, c2, 1e-6), count > 0) << name;
  }
}

// Sets the end codes directly, so that combinations which are hard to draw can be reached. The
// last case shows that codes other than 0 and 1 count as 2: -1 and 3 give 0x4 and 0x8.
TEST(WyCurvesIntersectScripted, FlagsFromTheEndCodes)
{
  ScriptedModeler modeler;
  const WithModeler installed(modeler);
  const struct
  {
    int code1, code2;
    OdUInt32 flags;
  } cases[] = {
    {0, 0, 0u}, {1, 0, 0x10u}, {2, 1, 0x4u | 0x20u}, {0, 1, 0x20u}, {0, 2, 0x8u}, {1, 2, 0x10u | 0x8u},
    {2, 2, 0x4u | 0x8u}, {1, 1, 0x10u | 0x20u}, {-1, 3, 0x4u | 0x8u},
  };
  for (const auto& c : cases)
  {
    modeler.m_points = {OdGePoint3d(1, 2, 0)};
    modeler.m_records = {record(0.25, 0.75, c.code1, c.code2)};
    std::vector<IntersectionPoint> found;
    // These two lines are parallel and never meet, so the single meeting can only come from the
    // scripted answer.
    ASSERT_EQ(WyCurves::intersectCurves(line(0, 0, 1, 0), line(0, 1, 1, 1), found, false, 1e-6, 0, 1), 1);
    EXPECT_EQ(found[0].m_nFlags, c.flags) << c.code1 << " " << c.code2;
    EXPECT_EQ(found[0].m_point, OdGePoint3d(1, 2, 0));
    EXPECT_EQ(found[0].m_dParam1, 0.25);
    EXPECT_EQ(found[0].m_dParam2, 0.75);
  }
}

// When appending, the return value is the size of the whole vector and not the number added: one
// earlier record and no meeting gives 1, and one more meeting gives 2. Without appending the
// vector is emptied first, even if nothing is then found.
TEST_F(WyCurvesIntersect, CountsWithAndWithoutAppending)
{
  const CurvePtr a = line(0, 0, 1, 0), b = line(0, 1, 1, 1), c = line(0.5, -1, 0.5, 1);
  std::vector<IntersectionPoint> found = earlier(a, b);
  EXPECT_EQ(WyCurves::intersectCurves(a, b, found, true, 1e-6, 0, 1), 1) << "apart, appending";
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(WyCurves::intersectCurves(a, c, found, true, 1e-6, 0, 2), 2);
  EXPECT_EQ(found[0].m_point, OdGePoint3d(1, 2, 3));
  expectNear(found[1].m_point, OdGePoint3d(0.5, 0, 0), 1e-12);
  EXPECT_EQ(WyCurves::intersectCurves(a, b, found, false, 1e-6, 0, 1), 0) << "apart";
  EXPECT_TRUE(found.empty());

  // An empty curve behaves like curves that lie apart: appending returns the 1 record already
  // there, and not appending clears the vector and returns 0.
  found = earlier(a, b);
  EXPECT_EQ(WyCurves::intersectCurves(CurvePtr(), b, found, true, 1e-6, 0, 1), 1) << "empty curve, appending";
  EXPECT_EQ(WyCurves::intersectCurves(a, CurvePtr(), found, false, 1e-6, 0, 1), 0);
  EXPECT_TRUE(found.empty());
  EXPECT_FALSE(WyCurves::doIntersectCurves(CurvePtr(), c, 1e-6));
  EXPECT_FALSE(WyCurves::doIntersectCurves(a, b, 1e-6));
  EXPECT_TRUE(WyCurves::doIntersectCurves(a, c, 1e-6));
}

TEST(WyCurvesIntersectWithoutModeler, AnswersZeroAndKeepsEarlierRecords)
{
  const NoModeler none;
  const CurvePtr a = line(0, 0, 1, 0), c = line(0.5, -1, 0.5, 1);
  std::vector<IntersectionPoint> found = earlier(a, c);
  // Without a modeler the result is 0 although one record is still in the vector. This differs
  // from curves that lie apart, where appending returns the vector's size.
  EXPECT_EQ(WyCurves::intersectCurves(a, c, found, true, 1e-6, 0, 1), 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].m_point, OdGePoint3d(1, 2, 3));
  EXPECT_FALSE(WyCurves::doIntersectCurves(a, c, 1e-6));
}

// A call that fails part way must take back whatever it added, keep the earlier record and return
// 0, without letting the exception out.
TEST(WyCurvesIntersectScripted, AnUnreadableAnswerLeavesNothingOfTheCall)
{
  ScriptedModeler modeler;
  const WithModeler installed(modeler);
  const CurvePtr a = line(0, 0, 1, 0), b = line(0, 1, 1, 1);
  const struct
  {
    const char* name;
    std::size_t points, records;
    // Built from nullptr this is an empty function, which tests as false, so the first two cases
    // throw nothing and skip the doIntersectCurves check.
    std::function<void()> thrower;
  } cases[] = {
    {"fewer records than points", 3, 2, nullptr},
    {"no record at all", 1, 0, nullptr},
    {"out of range", 1, 1, [] { throw std::out_of_range("record"); }},
    {"no memory", 1, 1, [] { throw std::bad_alloc(); }},
  };
  for (const auto& c : cases)
  {
    modeler.m_points.assign(c.points, OdGePoint3d(0.5, 0.5, 0));
    modeler.m_records.assign(c.records, record(0.5, 0.5, 0, 0));
    modeler.m_throw = c.thrower;
    std::vector<IntersectionPoint> found = earlier(a, b);
    EXPECT_EQ(WyCurves::intersectCurves(a, b, found, true, 1e-6, 0, 1), 0) << c.name;
    ASSERT_EQ(found.size(), 1u) << c.name;
    EXPECT_EQ(found[0].m_point, OdGePoint3d(1, 2, 3));
    if (c.thrower)
    {
      EXPECT_FALSE(WyCurves::doIntersectCurves(a, b, 1e-6)) << c.name;
    }
  }
  // More records than points: one a point.
  modeler.m_throw = nullptr;
  // Surplus records are ignored: 2 points with 3 records give 2 meetings, while too few records
  // fail the whole call.
  modeler.m_points.assign(2, OdGePoint3d(0.5, 0.5, 0));
  modeler.m_records.assign(3, record(0.5, 0.5, 1, 0));
  std::vector<IntersectionPoint> found;
  EXPECT_EQ(WyCurves::intersectCurves(a, b, found, false, 1e-6, 0, 1), 2);
}

// Vertex i lies at (i, i % 2), so the piece from 70000 to 70001 rises from y = 0 to y = 1 and is
// crossed at y = 0.25. The parameter is the piece number plus the fraction along it, 70000.25, and
// the tight tolerances must hold that far along the curve.
TEST_F(WyCurvesIntersect, APolylineOfManyPieces)
{
  std::vector<DbTest::LwVertex> vertices;
  for (int i = 0; i <= 100000; ++i)
    vertices.push_back({double(i), double(i % 2), 0.0});
  const CurvePtr zigzag(DbTest::lightweight(vertices));
  std::vector<IntersectionPoint> found;
  ASSERT_EQ(WyCurves::intersectCurves(zigzag, line(70000.25, -1, 70000.25, 2), found, false, 1e-6, 0, 1), 1);
  expectNear(found[0].m_point, OdGePoint3d(70000.25, 0.25, 0), 1e-9);
  EXPECT_NEAR(found[0].m_dParam1, 70000.25, 1e-9);
  EXPECT_EQ(found[0].m_nFlags, 0u);
}

TEST_F(WyCurvesIntersect, SelfIntersectionIsNeverReported)
{
  std::vector<OdGePoint3d> points{OdGePoint3d(1, 1, 1)};
  // The pieces from (0, 0) to (1, 1) and from (1, 0) to (0, 1) do cross, at (0.5, 0.5). The
  // function is nevertheless expected to return false and to empty the vector.
  const OdDbObjectPtr bowTie(DbTest::lightweight({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, true));
  EXPECT_FALSE(WyCurves::getSelfIntersection(bowTie, points));
  EXPECT_TRUE(points.empty());
  points.assign(2, OdGePoint3d(1, 1, 1));
  EXPECT_FALSE(WyCurves::getSelfIntersection(OdDbObjectPtr(), points));
  EXPECT_TRUE(points.empty());
}

// An empty entity gives -1, which keeps it distinct from 0 for entities that do not meet. Only the
// bounded curves count: the lines in the third case would meet at (1.5, 1.5) if extended, yet
// expect 0.
TEST_F(WyCurvesIntersect, EntityMeetings)
{
  const struct
  {
    const char* name;
    OdDbEntityPtr first, second;
    int count;
  } cases[] = {
    {"parallel lines", OdDbEntityPtr(line(0, 0, 1, 0)), OdDbEntityPtr(line(0, 1, 1, 1)), 0},
    {"crossing lines", OdDbEntityPtr(line(0, 0, 2, 2)), OdDbEntityPtr(line(0, 2, 2, 0)), 1},
    {"lines that would cross if extended", OdDbEntityPtr(line(0, 0, 1, 1)), OdDbEntityPtr(line(3, 0, 2, 1)), 0},
    {"line through a circle", OdDbEntityPtr(line(-9, 0, 9, 0)), OdDbEntityPtr(circle(0, 0, 5)), 2},
    {"empty first", OdDbEntityPtr(), OdDbEntityPtr(circle(0, 0, 5)), -1},
    {"empty second", OdDbEntityPtr(circle(0, 0, 5)), OdDbEntityPtr(), -1},
  };
  for (const auto& c : cases)
  {
    std::vector<OdGePoint3d> points{OdGePoint3d(1, 1, 1)};
    EXPECT_EQ(WyCurves::WyIntersect(c.first, c.second, points), c.count) << c.name;
    // The point put in beforehand must be gone in every case. The maximum turns the -1 of an empty
    // entity into an expected size of 0.
    EXPECT_EQ(points.size(), std::size_t(std::max(c.count, 0))) << c.name;
  }
  std::vector<OdGePoint3d> points;
  ASSERT_EQ(WyCurves::WyIntersect(OdDbEntityPtr(line(0, 0, 2, 2)), OdDbEntityPtr(line(0, 2, 2, 0)), points), 1);
  expectNear(points[0], OdGePoint3d(1, 1, 0), 1e-12);
}

// The line is unbounded in both directions: from (1, 2, 2) along (1, 1, 1) the XY plane is reached
// at step -2, at (-1, 0, 0). The tilted circle lies in the plane y + z = 0, so going along Z from
// (0, 3, 0) ends at z = -3. When there is no meeting the result is the starting point.
TEST_F(WyCurvesIntersect, LinesAgainstAnEntitysPlane)
{
  const OdDbObjectPtr tilted(circle(0, 0, 1, OdGeVector3d(0, 1, 1).normal()));
  const struct
  {
    const char* name;
    OdDbObjectPtr object;
    OdGePoint3d point;
    OdGeVector3d direction;
    bool meets;
    OdGePoint3d result;
  } cases[] = {
    {"down onto the XY plane", OdDbObjectPtr(circle(5, 5, 1)), {1, 2, 7}, {0, 0, -1}, true, {1, 2, 0}},
    {"slanted onto the XY plane", OdDbObjectPtr(circle(5, 5, 1)), {1, 2, 2}, {1, 1, 1}, true, {-1, 0, 0}},
    {"onto a tilted plane", tilted, {0, 3, 0}, {0, 0, 1}, true, {0, 3, -3}},
    {"parallel to the plane", OdDbObjectPtr(circle(5, 5, 1)), {1, 2, 7}, {1, 0, 0}, false, {1, 2, 7}},
    {"a point not a number", OdDbObjectPtr(circle(5, 5, 1)), {kNaN, 2, 7}, {0, 0, 1}, false, {kNaN, 2, 7}},
    {"no entity", OdDbObjectPtr(), {1, 2, 7}, {0, 0, 1}, false, {1, 2, 7}},
  };
  for (const auto& c : cases)
  {
    // Starts away from every expected result, so a call that returns false without writing the
    // point is caught.
    OdGePoint3d result(9, 9, 9);
    EXPECT_EQ(WyCurves::intersectLineWithObjectplane(c.object, c.point, c.direction, result, 1e-9), c.meets)
      << c.name;
    // A distance involving NaN is NaN and fails any comparison, so this case checks only that the
    // NaN was passed through.
    if (std::isnan(c.point.x))
    {
      EXPECT_TRUE(std::isnan(result.x)) << c.name;
    }
    else
    {
      expectNear(result, c.result, 1e-12);
    }
  }
}
