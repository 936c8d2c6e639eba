// Polylines as arrays of line records, met with curves, splines and each
// other. Expected points are hand computed: a line y = c crosses a straight
// record where its x is, at the fraction of the record's length.
#include <gtest/gtest.h>
#include <sisl.h>

#include <initializer_list>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "intersect/WyIntersectPolyline.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
// Turns n vertices into n - 1 straight records, each starting where the one before ends. The list
// must hold at least one vertex, since the loop looks one past the current one; a single vertex
// gives an empty array.
Segments3d chain3d(std::initializer_list<OdGePoint2d> vertices)
{
  Segments3d out;
  for (auto it = vertices.begin(); it + 1 != vertices.end(); ++it)
    out.append(Segment3d(0, OdGeLineSeg3d(OdGePoint3d(it->x, it->y, 0), OdGePoint3d((it + 1)->x, (it + 1)->y, 0)),
                         0.0, 0.0, 0.0));
  return out;
}

// The planar twin of chain3d, with the same need for at least one vertex.
Segments2d chain2d(std::initializer_list<OdGePoint2d> vertices)
{
  Segments2d out;
  for (auto it = vertices.begin(); it + 1 != vertices.end(); ++it)
    out.append(Segment2d(0, OdGeLineSeg2d(*it, *(it + 1)), 0.0, 0.0, 0.0));
  return out;
}

// Bit 1 extends at the start and bit 2 at the end, so 3 is both.
ExtendPoint mask(int bits)
{
  return static_cast<ExtendPoint>(bits);
}

// What one self-intersection run gives back. params1 belongs to the first operand and params2 to
// the second, which matters even though both operands are the same polyline.
struct Found
{
  bool result = false;
  int count = 0;
  OdGePoint3dArray points;
  OdGeDoubleArray params1, params2;
};

// Passes one array as both operands with the self flag set, so that joints between successive
// records are not reported. The closed flag is given for both operands alike, as they are the same
// polyline; the masks may differ.
Found self(const Segments3d& polyline, int e1, int e2, bool closed)
{
  Found f;
  f.result = intersectSegmentsSegments(polyline, polyline, mask(e1), mask(e2), &f.count, &f.points, &f.params1,
                                       &f.params2, nullptr, kTol, false, false, true, true, closed, closed);
  return f;
}

// An active document whose input-point manager answers the abort polls.
struct AbortingHost
{
  explicit AbortingHost(int allowedPolls) : manager(allowedPolls)
  {
    // Only addresses are handed over, from the manager to the document and from the document to
    // the host, so this object must outlive the call under test.
    document.m_pInputPointManager = &manager;
    host.documents.AddDocument(&document);
    host.documents.Activate(&document);
  }
  // The order of these members matters: they are destroyed in reverse, so the host goes before the
  // document it points to, and the document before its manager.
  CWyFakeInputPointManager manager;
  CWyFakeDocument document;
  CWyFakeHost host;
};
} // namespace

TEST(WyIntersectSegmentArrays, SelfModeKeepsEachOperandsExtensions)
{
  // A hook whose last record, extended at its end, meets the first record at
  // (5, 0), at 5/6 of the first record and 3/2 of the last. A record extended
  // at its start is measured from its end back (1/6 there).
  const Segments3d hook = chain3d({{0, 0}, {6, 0}, {6, 3}, {5, 3}, {5, 1}});
  // A hook whose first record, extended at its start, meets the last record
  // at (-2, 0), at 3/2 of the first record measured from its end back and
  // 2/3 of the last.
  const Segments3d back = chain3d({{0, 0}, {4, 0}, {4, 2}, {-2, 2}, {-2, -1}});
  const struct
  {
    const Segments3d* pPolyline;
    // A point is reported if either operand's mask makes it reachable, and the operand whose
    // record was extended carries the parameter beyond 1. Hook with 2/0 gives 1.5 first, with 0/2
    // it gives 1.5 second.
    int e1, e2;
    std::vector<OdGePoint3d> points;
    // On the hook the last record runs from y = 3 to y = 1, so y = 0 is at 3 / 2 = 1.5. On the
    // other polyline the first record, taken from x = 4 back, reaches x = -2 at 6 / 4 = 1.5. Where
    // both masks allow the meeting, as in 2/2, it is still listed once.
    std::vector<double> params1, params2;
  } cases[] = {
    {&hook, 2, 0, {{5, 0, 0}}, {1.5}, {5.0 / 6}},
    {&hook, 0, 2, {{5, 0, 0}}, {5.0 / 6}, {1.5}},
    {&hook, 2, 2, {{5, 0, 0}}, {5.0 / 6}, {1.5}},
    {&hook, 3, 0, {{5, 0, 0}}, {1.5}, {5.0 / 6}},
    {&hook, 1, 2, {{5, 0, 0}}, {1.0 / 6}, {1.5}},
    {&hook, 0, 0, {}, {}, {}},
    {&hook, 1, 1, {}, {}, {}},
    {&back, 1, 0, {{-2, 0, 0}}, {1.5}, {2.0 / 3}},
    {&back, 0, 1, {{-2, 0, 0}}, {2.0 / 3}, {1.5}},
    {&back, 1, 1, {{-2, 0, 0}}, {1.5}, {2.0 / 3}},
    {&back, 2, 0, {}, {}, {}},
  };
  for (const auto& c : cases)
  {
    // Run as open, because a closed polyline has no free ends and its masks have no effect.
    const Found f = self(*c.pPolyline, c.e1, c.e2, false);
    const std::string what = (c.pPolyline == &hook ? "hook " : "back ") + std::to_string(c.e1) + "/" +
                             std::to_string(c.e2);
    EXPECT_EQ(f.result, !c.points.empty()) << what;
    EXPECT_EQ(f.count, static_cast<int>(c.points.size())) << what;
    ASSERT_EQ(f.points.size(), c.points.size()) << what;
    for (std::size_t k = 0; k < c.points.size(); ++k)
    {
      EXPECT_TRUE(f.points[k].isEqualTo(c.points[k], kTol)) << what;
      EXPECT_NEAR(f.params1[k], c.params1[k], 1e-12) << what;
      EXPECT_NEAR(f.params2[k], c.params2[k], 1e-12) << what;
    }
  }
}

TEST(WyIntersectSegmentArrays, ClosedPolylineMetWithItselfHasNoSeamPoint)
{
  // The first and the last record of a closed polyline share its start vertex.
  const Segments3d square = chain3d({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  // The closed flag decides, not the coinciding vertices: the same square is passed below as open
  // and gives a point.
  const Found closed = self(square, 0, 0, true);
  EXPECT_FALSE(closed.result);
  EXPECT_EQ(closed.count, 0);
  EXPECT_TRUE(closed.points.isEmpty());
  // Open, the two ends only meet: that is a self-intersection.
  const Found open = self(square, 0, 0, false);
  // Exactly one point: the other three corners are joints of successive records and are not
  // counted.
  ASSERT_EQ(open.points.size(), 1u);
  EXPECT_TRUE(open.points[0].isEqualTo(OdGePoint3d(0, 0, 0), kTol));
}

TEST(WyIntersectSegmentArrays, OneRecordTakesBothBitsOfTheMask)
{
  // The record (0,0)-(1,0) meets x = -1 only extended at its start and x = 2
  // only extended at its end.
  const Segments3d one = chain3d({{0, 0}, {1, 0}});
  // The middle record lies on y = 1, parallel to the tested one, so just the two upright records
  // at x = -1 and x = 2 can be met.
  const Segments3d crossings = chain3d({{-1, -1}, {-1, 1}, {2, 1}, {2, -1}});
  const struct
  {
    int e1;
    // A closed first operand ignores its mask: the last row asks for both extensions and still
    // finds nothing.
    bool closed;
    std::vector<double> xs;
  } cases[] = {{0, false, {}}, {1, false, {-1}}, {2, false, {2}}, {3, false, {-1, 2}}, {3, true, {}}};
  for (const auto& c : cases)
  {
    OdGePoint3dArray points;
    intersectSegmentsSegments(one, crossings, mask(c.e1), kExtendNone, nullptr, &points, nullptr, nullptr, nullptr,
                              kTol, false, false, true, false, c.closed, false);
    ASSERT_EQ(points.size(), c.xs.size()) << c.e1 << c.closed;
    for (std::size_t k = 0; k < c.xs.size(); ++k)
      EXPECT_NEAR(points[k].x, c.xs[k], 1e-12) << c.e1;
    // Against a curve, the same.
    OdGePoint3dArray againstCurve;
    // The two calls share one array, so append is on; without it the second call would discard
    // what the first one found.
    for (const double x : {-1.0, 2.0})
      intersectSegmentsCurve(one, OdGeLineSeg3d(OdGePoint3d(x, -1, 0), OdGePoint3d(x, 1, 0)), mask(c.e1),
                             kExtendNone, nullptr, &againstCurve, nullptr, nullptr, nullptr, kTol, false, true, true,
                             c.closed);
    EXPECT_EQ(againstCurve.size(), c.xs.size()) << c.e1 << c.closed;
  }
}

TEST(WyIntersectSegmentArrays, RecordsOfAnotherKindAndEmptyArraysFindNothing)
{
  // Crosses the other polyline at the origin, so with its kind unchanged this record would give a
  // point.
  Segments3d odd = chain3d({{0, -1}, {0, 1}});
  odd[0].m_kind = 2;
  const Segments3d across = chain3d({{-1, 0}, {1, 0}});
  const Segments3d none;
  const OdGeLineSeg3d line(OdGePoint3d(-1, 0, 0), OdGePoint3d(1, 0, 0));
  const struct
  {
    const char* what;
    const Segments3d* pFirst;
    const Segments3d* pSecond;
  } cases[] = {{"kind 2 first", &odd, &across}, {"kind 2 second", &across, &odd},
               {"empty first", &none, &across}, {"empty second", &across, &none}};
  for (const auto& c : cases)
  {
    // Every output starts with something in it, to show that the call clears them even when there
    // is nothing to intersect.
    int count = 5;
    OdGePoint3dArray points;
    points.append(OdGePoint3d(9, 9, 9));
    OdGeDoubleArray params1, params2;
    params1.append(1.0);
    params2.append(2.0);
    OdGeWcsExtents3d extents(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
    EXPECT_FALSE(intersectSegmentsSegments(*c.pFirst, *c.pSecond, kExtendNone, kExtendNone, &count, &points, &params1,
                                           &params2, &extents, kTol, false, false, true, false, false, false))
      << c.what;
    EXPECT_EQ(count, 0) << c.what;
    EXPECT_TRUE(points.isEmpty() && params1.isEmpty() && params2.isEmpty()) << c.what;
    EXPECT_FALSE(extents.isValidExtents()) << c.what << ": the extents start empty";
  }
  // Against a curve: kind 2 adds nothing, an empty array is false after clearing.
  for (const Segments3d* pArray : {static_cast<const Segments3d*>(&odd), &none})
  {
    int count = 3;
    OdGePoint3dArray points;
    points.append(OdGePoint3d(9, 9, 9));
    // Both masks are fully open here, so the miss cannot be put down to the reach of the records.
    EXPECT_FALSE(intersectSegmentsCurve(*pArray, line, kExtendBoth, kExtendBoth, &count, &points, nullptr, nullptr,
                                        nullptr, kTol, false, false, true, false));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(points.isEmpty());
  }
}

TEST(WyIntersectSegmentArrays, AbortBetweenRowsKeepsTheFinishedRows)
{
  // Rows y = 0 and y = 1, each crossed by x = 1 and x = 3.
  const OdGePoint2d rows[][2] = {{{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}};
  // Both columns run from y = -1 to y = 2 and cross both rows, which makes four points in a
  // finished run.
  const OdGePoint2d columns[][2] = {{{1, -1}, {1, 2}}, {{3, -1}, {3, 2}}};
  Segments3d rows3d, columns3d;
  Segments2d rows2d, columns2d;
  for (int k = 0; k < 2; ++k)
  {
    // Each row is its own chain of one record. A single chain through all the vertices would add a
    // record joining the rows, and with it further crossings.
    rows3d.append(chain3d({rows[k][0], rows[k][1]}));
    columns3d.append(chain3d({columns[k][0], columns[k][1]}));
    rows2d.append(chain2d({rows[k][0], rows[k][1]}));
    columns2d.append(chain2d({columns[k][0], columns[k][1]}));
  }
  const struct
  {
    // The number of polls answered with "go on" before the abort; -1 never aborts. With 1, the
    // poll before the first row passes, that row adds its 2 points, and the second poll stops the
    // run: false, 2 points, 2 polls. With 0 the run stops before any row.
    int allowedPolls;
    // When false the manager is not asked at all, so the last case finishes with 0 polls although
    // its manager would refuse the first.
    bool abortable;
    bool result;
    unsigned int points;
    int polls;
  } cases[] = {{-1, true, true, 4, 2}, {1, true, false, 2, 2}, {0, true, false, 0, 1}, {0, false, true, 4, 0}};
  for (const auto& c : cases)
  {
    // The points array is taken by value: its type selects the planar or spatial form, and each
    // run starts with an empty one.
    const auto meet = [&c](const auto& first, const auto& second, auto points, const char* dimension) {
      // A new host for each run, so the poll count starts at 0.
      AbortingHost host(c.allowedPolls);
      int count = 0;
      EXPECT_EQ(intersectSegmentsSegments(first, second, kExtendNone, kExtendNone, &count, &points, nullptr, nullptr,
                                          nullptr, kTol, c.abortable, false, true, false, false, false),
                c.result);
      EXPECT_EQ(points.size(), c.points) << dimension << ", polls allowed " << c.allowedPolls;
      EXPECT_EQ(count, static_cast<int>(c.points));
      EXPECT_EQ(host.manager.polls, c.polls) << dimension;
      // Checked for the aborted runs only, since a finished run also holds points of the row y =
      // 1.
      for (unsigned int k = 0; !c.result && k < points.size(); ++k)
        EXPECT_EQ(points[k].y, 0.0) << dimension << ": the first row's points";
    };
    meet(rows3d, columns3d, OdGePoint3dArray(), "3D");
    meet(rows2d, columns2d, OdGePoint2dArray(), "2D");
  }
}

TEST(WyIntersectSegmentArrays, SwappedFormsGiveTheOtherOperandsParametersFirst)
{
  // A zig-zag crossed by y = 0.5 half way along each record, at x = 0.5,
  // 3.5, 1.5, 2.5 in visiting order: 1/8, 7/8, 3/8, 5/8 along (0,0.5)-(4,0.5).
  const std::initializer_list<OdGePoint2d> zigzag = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}};
  // The order is first record, last record, then those between, so x = 0.5, 3.5, 1.5, 2.5 divided
  // by the length 4 gives these fractions. The comparison is by position, so a change in visiting
  // order shows up here.
  const std::vector<double> along = {0.125, 0.875, 0.375, 0.625};
  // The arrays come in by reference and are read in the body, after the intersecting call among
  // the arguments has filled them.
  const auto check = [&](const char* what, bool result, const OdGeDoubleArray& p1, const OdGeDoubleArray& p2) {
    EXPECT_TRUE(result) << what;
    ASSERT_EQ(p1.size(), along.size()) << what;
    ASSERT_EQ(p2.size(), along.size()) << what;
    for (std::size_t k = 0; k < along.size(); ++k)
    {
      EXPECT_NEAR(p1[k], along[k], 1e-12) << what;
      EXPECT_NEAR(p2[k], 0.5, 1e-12) << what;
    }
  };
  {
    const Segments3d records = chain3d(zigzag);
    const OdGeLineSeg3d across(OdGePoint3d(0, 0.5, 0), OdGePoint3d(4, 0.5, 0));
    OdGeDoubleArray p1, p2;
    check("3D curve", intersectCurveSegments(across, records, kExtendNone, kExtendNone, nullptr, nullptr, &p1, &p2,
                                             nullptr, kTol, false, false, true, false),
          p1, p2);
    // The knots run from 0 to 1 over a straight piece, so the spline's parameter is the same
    // fraction of its length as the line's, and one table of expected values serves both.
    double knots[] = {0, 0, 1, 1};
    double poles[] = {0, 0.5, 0, 4, 0.5, 0};
    // Order 2 with two poles in space. The final 1 has the library copy the local arrays, and the
    // pointer object frees the curve at the end of the block.
    const CWySislCurveAutoPtr spline(newCurve(2, 2, knots, poles, 1, 3, 1));
    OdGeDoubleArray s1, s2;
    check("spline", intersectSplineSegments(spline.get(), records, kExtendNone, kExtendNone, nullptr, nullptr, &s1,
                                            &s2, nullptr, kTol, false, false, true, false),
          s1, s2);
  }
  {
    const Segments2d records = chain2d(zigzag);
    const OdGeLineSeg2d across(OdGePoint2d(0, 0.5), OdGePoint2d(4, 0.5));
    OdGeDoubleArray p1, p2;
    check("2D curve", intersectCurveSegments(across, records, kExtendNone, kExtendNone, nullptr, nullptr, &p1, &p2,
                                             nullptr, kTol, false, false, true, false),
          p1, p2);
    OdGePoint2dArray points;
    OdGeDoubleArray q1, q2;
    EXPECT_TRUE(intersectSegmentsCurve(records, across, kExtendNone, kExtendNone, nullptr, &points, &q1, &q2, nullptr,
                                       kTol, false, false, true, false));
    // Compared exactly, without a tolerance: the swapped form must give the very same numbers with
    // the two arrays exchanged.
    EXPECT_EQ(q1, p2);
    EXPECT_EQ(q2, p1);
    ASSERT_EQ(points.size(), 4u);
    // Index 1 is the second record visited, the last of the zig-zag, from (3, 1) to (4, 0).
    EXPECT_NEAR(points[1].x, 3.5, 1e-12);
  }
}

TEST(WyIntersectSegmentArrays, TwoDimensionalArraysMeetAsInSpace)
{
  // The bow tie's first record crosses its third at (1, 1); the 2D hook keeps
  // the first operand's end extension in self mode as the 3D one does.
  const struct
  {
    std::initializer_list<OdGePoint2d> vertices;
    // The third case sets the start bit on the second operand alone, so its point (-2, 0) depends
    // on that operand's mask being kept apart from the first one's.
    int e1, e2;
    std::vector<OdGePoint2d> points;
  } cases[] = {
    {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 0, 0, {{1, 1}}},
    {{{0, 0}, {6, 0}, {6, 3}, {5, 3}, {5, 1}}, 2, 0, {{5, 0}}},
    {{{0, 0}, {4, 0}, {4, 2}, {-2, 2}, {-2, -1}}, 0, 1, {{-2, 0}}},
  };
  for (const auto& c : cases)
  {
    const Segments2d polyline = chain2d(c.vertices);
    int count = 0;
    OdGePoint2dArray points;
    intersectSegmentsSegments(polyline, polyline, mask(c.e1), mask(c.e2), &count, &points, nullptr, nullptr, nullptr,
                              kTol, false, false, true, true, false, false);
    // Also proves that joints are left out in the plane: the bow tie gives its crossing and none
    // of its shared vertices.
    ASSERT_EQ(points.size(), c.points.size()) << c.e1 << "/" << c.e2;
    EXPECT_EQ(count, static_cast<int>(c.points.size()));
    for (std::size_t k = 0; k < c.points.size(); ++k)
      EXPECT_TRUE(points[k].isEqualTo(c.points[k], kTol));
  }
}
