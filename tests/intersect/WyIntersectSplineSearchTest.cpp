// The piece search of two splines: pairs of Bezier cubics on which the
// spline library's own curve-curve intersection reports too few points
// (close crossings on nearly parallel stretches, a crossing near an end),
// with their exact points from tests/intersect/oracles/spline_pairs_oracle.py's
// resultant; the user's abort, asked between pieces when allowed; and
// memory that runs out.
#include <gtest/gtest.h>
#include <sisl.h>

#include <vector>

#include "FailingAllocations.h"
#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "ge/GeEllipArc2d.h"
#include "ge/sisl/SislAbort.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "intersect/WyIntersectSpline.h"
#include "intersect/WyIntersectSplinePiecesPrivate.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
// The poles come as a flat list x0, y0, x1, y1 and so on, eight numbers for a cubic. The curve is
// handed over to the caller, and the tests here wrap it in an auto pointer at once.
SISLCurve* bezier(const std::vector<double>& poles)
{
  double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  // The arguments after the poles are kind 1 (a plain polynomial spline), dimension 2 and copy
  // mode 1. Copying matters: the knots are a local array and the poles belong to the caller's
  // vector, so a curve that kept the pointers would dangle. It is also why casting away const does
  // no harm.
  return newCurve(4, 4, knots, const_cast<double*>(poles.data()), 1, 2, 1);
}

// Both pole lists are in the layout bezier() takes. The expected points are in no promised order,
// because the test matches them by distance.
struct HardPair
{
  const char* what;
  std::vector<double> a, b;
  std::vector<OdGePoint2d> expected;
};

// The abort and memory tests take entry 1 by its index, and the abort test also expects its four
// crossings as a literal, so a new pair belongs at the end.
const HardPair kHardPairs[] = {
  {"one crossing of two missed",
   {8.75, 6.75, 2.625, 3, 2.5, 1.125, 3.625, 9.75},
   {1.75, 0.125, 3.125, 3.875, 2.75, 5.375, 9.75, 4.875},
   {{5.899616367828026, 4.890771783003664}, {3.272253456689988, 3.726778465470914}}},
  {"two of four missed",
   {0.75, 9.75, 9.625, 7.625, 5.875, 0.5, 4.5, 6},
   {1.5, 4.625, 9.375, 6.5, 0.375, 4, 6.5, 5},
   {{6.468650171427165, 4.994890723644111},
    {4.931975813234269, 4.781272194521632},
    {4.750857316656745, 5.191297445263668},
    {4.700172756363148, 5.328399286994993}}},
  {"close crossings on nearly parallel stretches",
   {0.25, 9.5, 6.875, 0.5, 7.5, 7, 2.625, 5.875},
   {9.5, 3.125, 4.125, 3.625, 8.625, 4.25, 0.875, 6},
   {{4.790832649574830, 4.859947478768831}, {5.055455716310105, 4.742112126139059}}},
  {"a crossing near the end of the first",
   {3.875, 0.875, 6.75, 6.125, 1.125, 2.625, 4.5, 7.75},
   {5.5, 8.75, 0.5, 3.625, 1, 4.25, 1, 5.375},
   {{4.454698899689158, 7.680900092333180}}},
  {"a crossing near the start of the first",
   {9.125, 4, 3.875, 8.5, 4.375, 3.875, 5.875, 0.5},
   {10, 3.5, 0.625, 9, 5.25, 3, 7.125, 7.125},
   {{9.114074908128236, 4.009358299895894},
    {6.098695768626877, 5.844206954257940},
    {5.424806565319880, 5.776079532142819},
    {5.159564857164876, 5.562397314352160}}},
};
} // namespace

TEST(WyIntersectSplineSearch, FindsEveryCrossingOfHardPairs)
{
  for (const HardPair& pair : kHardPairs)
  {
    CWySislCurveAutoPtr a(bezier(pair.a)), b(bezier(pair.b));
    int count = 0;
    OdGePoint2dArray points;
    OdGeDoubleArray params1, params2;
    intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &count, &points, &params1, &params2, nullptr,
                          kTol, false, false, true);
    // Equal sizes come first: together with the one-to-one check below they rule out both a missed
    // crossing and an extra one.
    ASSERT_EQ(pair.expected.size(), points.size()) << pair.what;
    EXPECT_EQ(static_cast<int>(points.size()), count) << pair.what;
    for (const OdGePoint2d& p : pair.expected)
    {
      // Counting the neighbours instead of stopping at the first also catches a crossing reported
      // twice, which would give 2 here.
      int near = 0;
      for (const OdGePoint2d& q : points)
        near += p.distanceTo(q) <= 1e-8 ? 1 : 0;
      EXPECT_EQ(1, near) << pair.what << ": " << p.x << ", " << p.y;
    }
    // Ordered along the first curve, each parameter in its knot range.
    for (unsigned i = 0; i < params1.size(); ++i)
    {
      // The comparison is strict, so two results at the same parameter of the first curve fail as
      // well as two in the wrong order.
      EXPECT_TRUE(i == 0 || params1[i - 1] < params1[i]) << pair.what;
      EXPECT_TRUE(params1[i] >= 0.0 && params1[i] <= 1.0 && params2[i] >= 0.0 && params2[i] <= 1.0) << pair.what;
    }
  }
}

TEST(WyIntersectSplineSearch, AbortsBetweenPiecesOnlyWhenAllowed)
{
  // The flag abortable goes to the call and abort is the user's answer. The other two are the
  // expected return value and whether the user was asked at all.
  struct Case
  {
    const char* what;
    bool abortable, abort;
    bool found, polled;
  };
  const Case cases[] = {
    {"not abortable, the user aborts", false, true, true, false},
    {"abortable, the user goes on", true, false, true, true},
    {"abortable, the user aborts", true, true, false, true},
  };
  const HardPair& pair = kHardPairs[1];
  CWySislCurveAutoPtr a(bezier(pair.a)), b(bezier(pair.b));
  for (const Case& c : cases)
  {
    CWyFakeInputPointManager manager;
    manager.abort = c.abort;
    CWyFakeDocument document;
    document.m_pInputPointManager = &manager;
    CWyFakeHost host;
    // The manager is attached to the document and the document made active before the search, so
    // that a poll for the user's abort has somewhere to arrive.
    host.documents.AddDocument(&document);
    host.documents.Activate(&document);
    // A stale 7 is neither 0 nor 4, so a call that leaves the count unwritten is noticed.
    int count = 7;
    OdGePoint2dArray points;
    const bool found = intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &count, &points, nullptr,
                                             nullptr, nullptr, kTol, c.abortable, false, true);
    EXPECT_EQ(c.found, found) << c.what;
    // An aborted search gives up the crossings it already had: the array is empty, not partly
    // filled.
    EXPECT_EQ(c.found ? 4u : 0u, points.size()) << c.what;
    EXPECT_EQ(static_cast<int>(points.size()), count) << c.what;
    EXPECT_EQ(c.polled, manager.polls > 0) << c.what;
    // The hook is the call's: cleared afterwards, whatever the user said.
    EXPECT_FALSE(odRegenAborted()) << c.what;
  }
}

TEST(WyIntersectSplineSearch, MemoryThatRunsOutFailsTheSearch)
{
  if (!FailingAllocations::available())
    GTEST_SKIP() << "the sanitizer's runtime owns operator new";
  const HardPair& pair = kHardPairs[1];
  // The curves are built while memory is still available, so the failure can only come from the
  // search itself.
  CWySislCurveAutoPtr a(bezier(pair.a)), b(bezier(pair.b));
  int count = 7;
  OdGePoint2dArray points;
  // Starting from true, 7 and an empty array, the checks below show that the failing call sets
  // both the result and the count.
  bool found = true;
  {
    // The inner block ends the failure before the expectations run, since the test framework
    // allocates memory of its own.
    const FailingAllocations failing;
    found = intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &count, &points, nullptr, nullptr,
                                  nullptr, kTol, false, false, true);
  }
  EXPECT_FALSE(found);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(count, 0);
  // With memory the same call finds the pair's crossings.
  EXPECT_TRUE(intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &count, &points, nullptr, nullptr,
                                    nullptr, kTol, false, false, true));
  EXPECT_EQ(std::size_t(count), pair.expected.size());
}

TEST(WyIntersectSplineSearch, SelfIntersectionSearchIsNeverAborted)
{
  // A loop: (t^2 - 1, t^3 - t) scaled, crossing itself at the origin.
  CWySislCurveAutoPtr loop(bezier({-1, 0, 3, 4, -3, 4, 1, 0}));
  CWyFakeInputPointManager manager;
  manager.abort = true;
  CWyFakeDocument document;
  document.m_pInputPointManager = &manager;
  CWyFakeHost host;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  OdGePoint2dArray points;
  // Passing the same pointer twice asks for self-intersections. The call is marked abortable and
  // the user would abort, yet the crossing must be found without one poll.
  EXPECT_TRUE(intersectSplineSpline(loop.get(), loop.get(), kExtendNone, kExtendNone, nullptr, &points, nullptr,
                                    nullptr, nullptr, kTol, true, false, true));
  EXPECT_EQ(1u, points.size());
  EXPECT_EQ(0, manager.polls);
}

TEST(WyIntersectSplineSearch, CoincidentStretchesAreNoMeetings)
{
  struct Case
  {
    const char* what;
    std::vector<double> a, b;
  };
  // The shared stretches are x from 1.5 to 3 in the first case and (1, 1) to (2, 2) in the second.
  // In the third, t = 1/4 gives x = 0.75 and y = 6 * 1/4 * 3/4 = 1.125, the first pole of the
  // piece.
  const Case cases[] = {
    {"collinear segments overlapping by half", {0, 0, 1, 0, 2, 0, 3, 0}, {1.5, 0, 2.5, 0, 3.5, 0, 4.5, 0}},
    {"a segment inside another, run the other way",
     {0, 0, 1, 1, 2, 2, 3, 3},
     {2, 2, 5.0 / 3, 5.0 / 3, 4.0 / 3, 4.0 / 3, 1, 1}},
    // The hump 6 t (1 - t) over x = 3 t and its piece over t in [1/4, 1].
    {"a piece of a curve against the curve", {0, 0, 1, 2, 2, 2, 3, 0}, {0.75, 1.125, 1.5, 1.875, 2.25, 1.5, 3, 0}},
  };
  for (const Case& c : cases)
  {
    CWySislCurveAutoPtr a(bezier(c.a)), b(bezier(c.b));
    int count = 0;
    OdGePoint2dArray points;
    // An overlap answers like a miss: false, no points and a count of zero, so a caller cannot
    // tell the two apart from these outputs.
    EXPECT_FALSE(intersectSplineSpline(a.get(), b.get(), kExtendNone, kExtendNone, &count, &points, nullptr, nullptr,
                                       nullptr, kTol, false, false, true))
      << c.what;
    EXPECT_TRUE(points.isEmpty()) << c.what;
    EXPECT_EQ(0, count) << c.what;
  }
}

TEST(WyIntersectSplineSearch, PeriodicCurvesAreSearchedWhole)
{
  // The spline library's ellipse is periodic, with knots that no split at a
  // knot can keep; both crossings with the cubic are found, each once.
  SISLCurve* ellipse = nullptr;
  ASSERT_TRUE(WyCurvesHelper::CreateSislObjectFromGeObject(
    OdGeEllipArc2d(OdGePoint2d(1.5, 3.875), OdGeVector2d(1, 0), OdGeVector2d(0, 1), 3.375, 2.375), ellipse, kTol));
  // The converted ellipse is a raw pointer until here, where the auto pointer takes it over.
  CWySislCurveAutoPtr e(ellipse), c(bezier({2, 7, 9.5, 0.75, 9, 3.375, 6.5, 7.75}));
  OdGePoint2dArray points;
  intersectSplineSpline(e.get(), c.get(), kExtendNone, kExtendNone, nullptr, &points, nullptr, nullptr, nullptr, kTol,
                        false, false, true);
  ASSERT_EQ(2u, points.size());
  // The exact points: the roots of the ellipse's equation along the cubic.
  EXPECT_LE(points[0].distanceTo({4.3884568085848601, 5.1034502697929041}), 1e-8);
  // The indices rely on the order along the first operand: on the ellipse these points lie at
  // about 31 and 54 degrees.
  EXPECT_LE(points[1].distanceTo({3.4837168922490691, 5.7964451855553687}), 1e-8);
}
