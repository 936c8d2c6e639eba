// The pair call contract, straight curves and circular arcs: masks and their
// conversions, working curves by mask, the outputs' rules, the degenerate
// meetings, and exact closed forms written by
// tests/intersect/oracles/closed_forms_oracle.py.
#include <gtest/gtest.h>

#include <cmath>

#include "intersect/WyIntersectCurves.h"
#include "support/GeConstants.h"
#include "support/OracleLines.h"

using namespace WyIntersect;

namespace
{
// The cast checks nothing, so the tests can also pass masks outside 0 to 3, such as 4, 7 or 9, and
// see how each function treats them.
ExtendPoint mask(int value)
{
  return static_cast<ExtendPoint>(value);
}

// One object is often passed to several calls in a row, so what an earlier call left in it is the
// starting state of the next; the append tests rely on that.
struct Out2d
{
  int count = 0;
  OdGePoint2dArray points;
  OdGeDoubleArray params1;
  OdGeDoubleArray params2;
  OdGeWcsExtents2d extents;
};

// Being a template, it passes the operands on with their own types, so overload resolution picks
// the segment, ray or line form just as a direct call would.
template <class C1, class C2>
bool lineLine(const C1& c1, const C2& c2, int e1, int e2, Out2d& out, bool append = false)
{
  return intersectLineLine(c1, c2, mask(e1), mask(e2), &out.count, &out.points, &out.params1, &out.params2,
                           &out.extents, kTol, false, append);
}
} // namespace

TEST(WyIntersectMasks, ConversionsFollowTheTables)
{
  // Requests 0 to 3 set a whole mask for each operand: 1 extends the first at both ends (3, 0), 2
  // the second (0, 3), 3 both. Requests 4 and -1 are refused.
  struct Row
  {
    int request;
    bool ok;
    int e1;
    int e2;
  } rows[] = {{0, true, 0, 0}, {1, true, 3, 0}, {2, true, 0, 3}, {3, true, 3, 3}, {4, false, 7, 7}, {-1, false, 7, 7}};
  for (const Row& row : rows)
  {
    // Both masks start at 7, a value no conversion gives, so the refused rows also show that a
    // failed conversion leaves its outputs as they were.
    ExtendPoint e1 = mask(7), e2 = mask(7);
    EXPECT_EQ(row.ok, convertToExtendPoint(static_cast<OdDb::Intersect>(row.request), e1, e2)) << row.request;
    EXPECT_EQ(row.e1, e1) << row.request;
    EXPECT_EQ(row.e2, e2) << row.request;
  }
  // The way back loses detail: a single extended end counts as the whole operand, so (2, 3) gives
  // 3 and (1, 7) gives 1. An out-of-range second mask adds nothing, while an out-of-range first
  // mask makes the whole result 0, as (7, 1) shows although its second mask is valid.
  struct Pair
  {
    int e1;
    int e2;
    int request;
  } pairs[] = {{0, 5, 0}, {7, 1, 0}, {1, 7, 1}, {2, 3, 3}, {0, 2, 2}, {3, 0, 1}, {0, 0, 0}};
  for (const Pair& p : pairs)
    EXPECT_EQ(p.request, convertToDbIntersect(mask(p.e1), mask(p.e2))) << p.e1 << " " << p.e2;
  // Only 1 and 2 change places; 0 and 3 are symmetric, and an unknown value such as 9 comes back
  // unchanged. One table serves both enumerations.
  const int swapped[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {9, 9}};
  for (const auto& s : swapped)
  {
    EXPECT_EQ(s[1], swapExtendTypes(mask(s[0])));
    EXPECT_EQ(s[1], swapIntTypes(static_cast<OdDb::Intersect>(s[0])));
  }
  // The mask keeps the bits it shares with the value: 3 with mask 2 leaves 2, and 3 with mask 1
  // leaves 1.
  EXPECT_EQ(2, extendByMask(kExtendBoth, 2));
  EXPECT_EQ(1, intersectByMask(OdDb::kExtendBoth, 1));
}

TEST(WyIntersectLines, MasksChooseTheWorkingCurves)
{
  const OdGeLineSeg2d first(OdGePoint2d(0, 0), OdGePoint2d(1, 0));
  const OdGeLineSeg2d second(OdGePoint2d(2, -1), OdGePoint2d(2, 1));
  const OdGeLine2d line(OdGePoint2d(2, -1), OdGeVector2d(0, 1));
  // The line x = 2 lies one unit beyond the end of the segment from (0, 0) to (1, 0). Mask 1
  // extends the wrong end and misses it; masks 2 and 3 reach it with parameter 2. Masks 4 and 9
  // are refused.
  struct Row
  {
    int e1;
    bool met;
    double param1;
  } rows[] = {{0, false, 0}, {1, false, 0}, {2, true, 2}, {3, true, 2}, {4, false, 0}, {9, false, 0}};
  for (const Row& row : rows)
  {
    Out2d out;
    // The second mask is 9 in every row, yet rows 2 and 3 still meet: an infinite line has no end
    // to extend, and its mask does not matter.
    EXPECT_EQ(row.met, lineLine(first, line, row.e1, 9, out)) << row.e1;
    ASSERT_EQ(row.met ? 1 : 0, out.count) << row.e1;
    ASSERT_EQ(out.points.size(), static_cast<unsigned>(out.count));
    if (!row.met)
      continue;
    EXPECT_TRUE(out.points[0].isEqualTo(OdGePoint2d(2, 0), kTol));
    EXPECT_NEAR(row.param1, out.params1[0], 1e-12);
    // The line starts at (2, -1) and steps by (0, 1), so it reaches (2, 0) after one step.
    EXPECT_NEAR(1.0, out.params2[0], 1e-12);
  }
  // Extended at its start, the working ray runs from the end towards the start.
  Out2d out;
  const OdGeLine2d behind(OdGePoint2d(-1, -1), OdGeVector2d(0, 1));
  ASSERT_TRUE(lineLine(first, behind, 1, 0, out));
  // The ray starts at (1, 0) and runs towards (0, 0), so the point (-1, 0) is 2 along it.
  // Parameters belong to the working curve, not to the segment as given.
  EXPECT_NEAR(2.0, out.params1[0], 1e-12);
  ASSERT_TRUE(lineLine(first, behind, 3, 0, out));
  // With both ends extended the working curve is a line that keeps the segment's own start and
  // direction, so the same point now has parameter -1.
  EXPECT_NEAR(-1.0, out.params1[0], 1e-12);
  // Crossing only on both extensions.
  EXPECT_FALSE(lineLine(first, second, 0, 0, out));
  // This segment runs down from y = 3 to y = 1, so y = 0 is beyond its end, just as x = 2 is
  // beyond the end of the first. Both masks are needed.
  EXPECT_TRUE(lineLine(first, OdGeLineSeg2d(OdGePoint2d(2, 3), OdGePoint2d(2, 1)), 3, 3, out));
  // A ray with its end extended is still a ray.
  const OdGeRay2d ray(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  // The line x = -1 is behind the ray's point. Mask 2 leaves it out of reach, mask 1 turns the ray
  // into a full line that meets it, and mask 4 is refused.
  EXPECT_FALSE(lineLine(ray, behind, 2, 0, out));
  EXPECT_TRUE(lineLine(ray, behind, 1, 0, out));
  EXPECT_FALSE(lineLine(ray, behind, 4, 0, out));
  // A zero-length segment cannot be extended; unextended, the meeting decides.
  const OdGeLineSeg2d dot(OdGePoint2d(2, 0), OdGePoint2d(2, 0));
  // The dot lies on the line x = 2, yet both calls answer false: with mask 2 there is no direction
  // to extend along, and with mask 0 the meeting itself is not reported.
  EXPECT_FALSE(lineLine(dot, line, 2, 0, out));
  EXPECT_FALSE(lineLine(dot, line, 0, 0, out));
}

TEST(WyIntersectLines, OutputsFollowTheContract)
{
  const OdGeLineSeg2d first(OdGePoint2d(0, 0), OdGePoint2d(1, 0));
  const OdGeLineSeg2d second(OdGePoint2d(2, -1), OdGePoint2d(2, 1));
  Out2d out;
  // Old content goes in first, so that the checks below prove the call clears it and does not
  // merely leave fresh outputs empty.
  out.count = 5;
  out.points.append(OdGePoint2d(9, 9));
  // Afresh and apart: emptied, count 0, the box of both operands.
  EXPECT_FALSE(lineLine(first, second, 0, 0, out));
  EXPECT_EQ(0, out.count);
  EXPECT_TRUE(out.points.isEmpty());
  // The box comes from the operands, not from the points found, so it is filled even when they do
  // not meet: (0, 0)-(1, 0) joined with (2, -1)-(2, 1) gives (0, -1)-(2, 1).
  EXPECT_TRUE(out.extents.minPoint().isEqualTo(OdGePoint2d(0, -1)));
  EXPECT_TRUE(out.extents.maxPoint().isEqualTo(OdGePoint2d(2, 1)));
  // Appending and apart: earlier content kept, the box grown.
  out.count = 5;
  out.points.append(OdGePoint2d(9, 9));
  out.extents = OdGeWcsExtents2d(OdGePoint2d(5, 5), OdGePoint2d(6, 6));
  EXPECT_FALSE(lineLine(first, second, 0, 0, out, true));
  // The count of 5 is kept although the array holds one point. When appending, the count is a
  // running total that the caller owns and is not recomputed from the array size.
  EXPECT_EQ(5, out.count);
  EXPECT_EQ(1u, out.points.size());
  EXPECT_TRUE(out.extents.minPoint().isEqualTo(OdGePoint2d(0, -1)));
  // Appending and meeting: the count and the arrays grow in step.
  EXPECT_TRUE(lineLine(first, second, 2, 0, out, true));
  // One meeting at (2, 0) adds one to each output: the count goes from 5 to 6, the points from 1
  // to 2, and the parameters, emptied by the first call, from 0 to 1.
  EXPECT_EQ(6, out.count);
  EXPECT_EQ(2u, out.points.size());
  EXPECT_EQ(1u, out.params1.size());
  // No outputs at all: the answer alone.
  EXPECT_TRUE(intersectLineLine(first, second, kExtendEnd, kExtendNone, nullptr, nullptr, nullptr, nullptr,
                                nullptr, kTol, false, false));
  // The dispatcher reaches the leaf of each pair of kinds.
  const OdGeLinearEnt2d& asLinear1 = first;
  const OdGeRay2d ray(OdGePoint2d(2, -1), OdGeVector2d(0, 1));
  const OdGeLinearEnt2d& asLinear2 = ray;
  Out2d viaDispatch;
  EXPECT_TRUE(intersectLineLine(asLinear1, asLinear2, kExtendEnd, kExtendNone, &viaDispatch.count,
                                &viaDispatch.points, &viaDispatch.params1, &viaDispatch.params2, nullptr, kTol,
                                false, false));
  EXPECT_NEAR(2.0, viaDispatch.params1[0], 1e-12);
  EXPECT_NEAR(1.0, viaDispatch.params2[0], 1e-12);
  // Swapped forms put each parameter with its own operand.
  const OdGeLine2d line(OdGePoint2d(2, -1), OdGeVector2d(0, 2));
  Out2d a, b;
  ASSERT_TRUE(lineLine(first, line, 2, 0, a));
  // Swapping the operands means swapping their masks too, so mask 2 stays with the segment. The
  // direction (0, 2) is not a unit vector, so a mix-up of the two parameters or their scaling
  // would show.
  ASSERT_TRUE(lineLine(line, first, 0, 2, b));
  EXPECT_DOUBLE_EQ(a.params1[0], b.params2[0]);
  EXPECT_DOUBLE_EQ(a.params2[0], b.params1[0]);
}

TEST(WyIntersectLines, DegenerateMeetingsAreReportedOnce)
{
  // Collinear segments count as meeting only when they share a single end; a shared stretch has no
  // single point and gives 0. The pairs of rows also bracket the tolerance: a gap of 5e-11 still
  // meets, one of 5e-10 does not. The point in the last column is read only where a meeting is
  // expected.
  struct Row
  {
    const char* what;
    OdGePoint2d a0, a1, b0, b1;
    int count;
    OdGePoint2d at;
  } rows[] = {
    {"collinear, end to end", {0, 0}, {1, 0}, {1, 0}, {3, 0}, 1, {1, 0}},
    {"collinear, end to end within tol", {0, 0}, {1, 0}, {1 + 5e-11, 0}, {3, 0}, 1, {1, 0}},
    {"collinear, overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, 0, {0, 0}},
    {"collinear, apart", {0, 0}, {1, 0}, {1.001, 0}, {3, 0}, 0, {0, 0}},
    {"parallel", {0, 0}, {1, 0}, {0, 1e-9}, {1, 1e-9}, 0, {0, 0}},
    {"crossing at both ends", {0, 0}, {1, 1}, {1, 1}, {2, 0}, 1, {1, 1}},
    {"an end within tol of the other", {0, 0}, {1, 0}, {1 + 5e-11, -1}, {1 + 5e-11, 1}, 1, {1, 0}},
    {"an end beyond tol of the other", {0, 0}, {1, 0}, {1 + 5e-10, -1}, {1 + 5e-10, 1}, 0, {0, 0}},
  };
  for (const Row& row : rows)
  {
    Out2d out;
    EXPECT_EQ(row.count > 0, lineLine(OdGeLineSeg2d(row.a0, row.a1), OdGeLineSeg2d(row.b0, row.b1), 0, 0, out))
      << row.what;
    ASSERT_EQ(row.count, out.count) << row.what;
    if (row.count)
    {
      EXPECT_TRUE(out.points[0].isEqualTo(row.at, kTol)) << row.what;
    }
  }
}

namespace
{
// Holds the outputs of the spatial overloads, so a test can run the planar and the spatial form
// side by side and compare them.
struct Out3d
{
  int count = 0;
  OdGePoint3dArray points;
  OdGeDoubleArray params1;
  OdGeDoubleArray params2;
  OdGeWcsExtents3d extents;
};
} // namespace

TEST(WyIntersectArcs, RaysSegmentsAndMasks)
{
  const OdGeCircArc2d circle(OdGePoint2d(0, 0), 1.0);
  const OdGeCircArc3d circle3(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0);
  Out2d out;
  Out3d out3;
  // A ray from the centre extended at its start meets the circle on both
  // sides, in the plane as in space.
  ASSERT_TRUE(intersectLineArc(OdGeRay2d(OdGePoint2d(0, 0), OdGeVector2d(1, 0)), circle, kExtendBoth, kExtendNone,
                               &out.count, &out.points, &out.params1, &out.params2, &out.extents, kTol, false,
                               false, true));
  EXPECT_EQ(2, out.count);
  ASSERT_TRUE(intersectLineArc(OdGeRay3d(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0)), circle3, kExtendBoth,
                               kExtendNone, &out3.count, &out3.points, &out3.params1, &out3.params2, &out3.extents,
                               kTol, false, false, true));
  EXPECT_EQ(2, out3.count);
  // Without the extension only the point ahead.
  ASSERT_TRUE(intersectLineArc(OdGeRay2d(OdGePoint2d(0, 0), OdGeVector2d(1, 0)), circle, kExtendNone, kExtendNone,
                               &out.count, &out.points, nullptr, nullptr, nullptr, kTol, false, false, true));
  // The same outputs held two points from the first call; a count of 1 shows that they were
  // replaced, not added to.
  ASSERT_EQ(1, out.count);
  EXPECT_TRUE(out.points[0].isEqualTo(OdGePoint2d(1, 0)));
  // A ray meeting the circle only behind its point: false, nothing added.
  EXPECT_FALSE(intersectLineArc(OdGeRay2d(OdGePoint2d(2, 0), OdGeVector2d(1, 0)), circle, kExtendEnd,
                                kExtendNone, &out.count, &out.points, nullptr, nullptr, nullptr, kTol, false,
                                false, true));
  // The ray leaves (2, 0) away from the circle, whose crossings at x = 1 and x = -1 are both
  // behind it. Extending the end of a ray changes nothing, and the earlier point is cleared.
  EXPECT_EQ(0, out.count);
  // A segment short of the circle, then extended towards it.
  const OdGeLineSeg2d shortOf(OdGePoint2d(-2, 0), OdGePoint2d(-1.5, 0));
  EXPECT_FALSE(intersectLineArc(shortOf, circle, kExtendNone, kExtendNone, &out.count, &out.points, nullptr,
                                nullptr, nullptr, kTol, false, false, true));
  EXPECT_TRUE(intersectLineArc(shortOf, circle, kExtendEnd, kExtendNone, &out.count, &out.points, nullptr, nullptr,
                               nullptr, kTol, false, false, true));
  // Extending the end gives an unbounded ray, not a stretch up to the first hit, so it passes
  // through the circle and finds both (-1, 0) and (1, 0).
  EXPECT_EQ(2, out.count);
  // A full circle has no ends, but its mask is still checked: the call that succeeded above fails
  // when only this mask becomes 4. An infinite line, by contrast, accepts an unknown mask.
  EXPECT_FALSE(intersectLineArc(shortOf, circle, kExtendEnd, mask(4), &out.count, &out.points, nullptr, nullptr,
                                nullptr, kTol, false, false, true));
}

TEST(WyIntersectArcs, ArcMasksGiveTheSamePointsWithTheirOwnParameters)
{
  // The upper half circle; the line y = -0.5 crosses only the missing half.
  const OdGeCircArc2d upper(OdGePoint2d(0, 0), 1.0, 0.0, kPi);
  const OdGeCircArc3d upper3(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi);
  const OdGeLine2d line(OdGePoint2d(0, -0.5), OdGeVector2d(1, 0));
  const OdGeLine3d line3(OdGePoint3d(0, -0.5, 0), OdGeVector3d(1, 0, 0));
  // On the unit circle y = -0.5 gives x squared = 1 - 0.25, so the crossings are at about x =
  // -0.866 and x = 0.866.
  const double x = std::sqrt(0.75);
  for (int e = 0; e <= 3; ++e)
  {
    Out2d out;
    Out3d out3;
    const bool met = intersectArcLine(upper, line, mask(e), kExtendNone, &out.count, &out.points, &out.params1,
                                      &out.params2, &out.extents, kTol, false, false, true);
    const bool met3 = intersectArcLine(upper3, line3, mask(e), kExtendNone, &out3.count, &out3.points,
                                       &out3.params1, &out3.params2, &out3.extents, kTol, false, false, true);
    // Any non-zero mask, even for one end, completes the arc to its full circle; that is why masks
    // 1, 2 and 3 find the same two points.
    EXPECT_EQ(e != 0, met) << e;
    EXPECT_EQ(e != 0, met3) << e;
    if (e == 0)
      continue;
    ASSERT_EQ(2, out.count);
    ASSERT_EQ(2, out3.count);
    for (int i = 0; i < 2; ++i)
    {
      EXPECT_NEAR(0.5, std::fabs(out.points[i].y), 1e-12);
      EXPECT_NEAR(x, std::fabs(out.points[i].x), 1e-12);
      // Comparing index by index also requires the planar and the spatial form to report the
      // points in the same order.
      EXPECT_TRUE(out3.points[i].isEqualTo(OdGePoint3d(out.points[i].x, out.points[i].y, 0), kTol));
      // Against the arc's sense (mask 1) the angle grows away from its start.
      const double angle = std::atan2(out.points[i].y, out.points[i].x);
      // The crossings have the angles -pi/6 and -5pi/6. Mask 1 expects them negated, pi/6 and
      // 5pi/6; masks 2 and 3 expect 11pi/6 and 7pi/6.
      const double expected = e == 1 ? -angle : angle + 2 * kPi;
      // Adding two full turns before fmod keeps both values positive, since fmod takes the sign of
      // its first argument. Parameters that differ by whole turns then compare as equal.
      EXPECT_NEAR(std::fmod(expected + 4 * kPi, 2 * kPi), std::fmod(out.params1[i] + 4 * kPi, 2 * kPi), 1e-9)
        << e;
      EXPECT_NEAR(std::fmod(expected + 4 * kPi, 2 * kPi), std::fmod(out3.params1[i] + 4 * kPi, 2 * kPi), 1e-9)
        << e;
    }
  }
}

TEST(WyIntersectArcs, TangentsAndSharedCirclesAreReportedOnce)
{
  // Circles touch when the distance of their centres equals the sum of the radii (3 = 1 + 2) or
  // the difference (1 = 3 - 2), to within the tolerance. Arcs of one circle count only where they
  // share an end: 0 to pi and pi to 2pi share two, overlapping arcs none. In the row of opposite
  // senses the clockwise arc runs from (-1, 0) to (0, 1), so its end meets the end of the first.
  struct Row
  {
    const char* what;
    OdGeCircArc2d a;
    OdGeCircArc2d b;
    int count;
    OdGePoint2d at;
  } rows[] = {
    {"outer touch", {{0, 0}, 1.0}, {{3, 0}, 2.0}, 1, {1, 0}},
    {"outer touch within tol", {{0, 0}, 1.0}, {{3 + 5e-11, 0}, 2.0}, 1, {1, 0}},
    {"inner touch", {{0, 0}, 3.0}, {{1, 0}, 2.0}, 1, {3, 0}},
    {"inner touch within tol", {{0, 0}, 3.0}, {{1 - 5e-11, 0}, 2.0}, 1, {3, 0}},
    {"apart", {{0, 0}, 1.0}, {{3 + 1e-9, 0}, 2.0}, 0, {0, 0}},
    {"concentric", {{0, 0}, 1.0}, {{0, 0}, 2.0}, 0, {0, 0}},
    {"one circle", {{0, 0}, 1.0}, {{0, 0}, 1.0}, 0, {0, 0}},
    {"one circle, end to end", {{0, 0}, 1.0, 0.0, kPi / 2}, {{0, 0}, 1.0, kPi / 2, kPi}, 1, {0, 1}},
    {"one circle, opposite senses meeting at an end",
     {{0, 0}, 1.0, 0.0, kPi / 2},
     {{0, 0}, 1.0, kPi, 3 * kPi / 2, OdGeVector2d::kXAxis, true},
     1,
     {0, 1}},
    {"one circle, overlapping", {{0, 0}, 1.0, 0.0, kPi}, {{0, 0}, 1.0, kPi / 2, 3 * kPi / 2}, 0, {0, 0}},
    {"one circle, both ends", {{0, 0}, 1.0, 0.0, kPi}, {{0, 0}, 1.0, kPi, 2 * kPi}, 2, {1, 0}},
  };
  for (const Row& row : rows)
  {
    Out2d out;
    EXPECT_EQ(row.count > 0, intersectArcArc(row.a, row.b, kExtendNone, kExtendNone, &out.count, &out.points,
                                             &out.params1, &out.params2, &out.extents, kTol, false, false, true))
      << row.what;
    ASSERT_EQ(row.count, out.count) << row.what;
    if (row.count)
    {
      // The row with two meetings names one of them, and either order is accepted, so the expected
      // point may be the first or the last.
      EXPECT_TRUE(out.points[0].isEqualTo(row.at, kTol) || out.points[row.count - 1].isEqualTo(row.at, kTol))
        << row.what;
    }
  }
  // A line within tol of a tangent touches in the foot of the perpendicular.
  for (double h : {1.0, 1.0 - 5e-11, 1.0 + 5e-11})
  {
    // At h = 1 - 5e-11 the line strictly cuts the circle twice, at x of about -1e-5 and 1e-5; at 1
    // + 5e-11 it misses. Both must be treated as one touch.
    Out2d out;
    ASSERT_TRUE(intersectLineArc(OdGeLine2d(OdGePoint2d(5, h), OdGeVector2d(-1, 0)),
                                 OdGeCircArc2d(OdGePoint2d(0, 0), 1.0), kExtendNone, kExtendNone, &out.count,
                                 &out.points, &out.params1, &out.params2, nullptr, kTol, false, false, true))
      << h;
    ASSERT_EQ(1, out.count) << h;
    // The two strict crossings are 1e-5 from the foot, far more than the tolerance, so reporting
    // either of them would fail here.
    EXPECT_TRUE(out.points[0].isEqualTo(OdGePoint2d(0, h), kTol));
  }
}

namespace
{
// Empty parts are skipped, so blanks around the separator do not shift the positions of the
// numbers that follow.
std::vector<double> numbers(const QString& text)
{
  std::vector<double> values;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    values.push_back(word.toDouble());
  return values;
}

// The points found match the oracle's in some order.
void expectPoints(const std::vector<double>& expected, const OdGePoint2dArray& found, const QString& line)
{
  // The expected numbers are the count, then an x and y for each point. A failed assertion returns
  // from this function, so the loops below never read past the coordinates that are there.
  ASSERT_EQ(static_cast<unsigned>(expected[0]), found.size()) << line.toStdString();
  for (unsigned i = 0; i < found.size(); ++i)
  {
    double best = 1e300;
    for (unsigned j = 0; j < found.size(); ++j)
      best = std::min(best, found[i].distanceTo(OdGePoint2d(expected[1 + 2 * j], expected[2 + 2 * j])));
    // The allowed error grows with the distance from the origin: for a point 200 away it is 2e-7
    // instead of 1e-9.
    const double scale = std::max(1.0, found[i].asVector().length());
    EXPECT_LT(best, 1e-9 * scale) << line.toStdString();
  }
}
} // namespace

TEST(WyIntersectClosedForms, SegmentsLinesAndCirclesMeetWhereTheExactAnswerSays)
{
  const QStringList lines = oracleLines("intersect_closed_forms.txt");
  // An empty or cut-off oracle file would let the loop pass with little or nothing checked, so a
  // minimum size is required first.
  ASSERT_GT(lines.size(), 3000);
  int tangents = 0;
  for (const QString& line : lines)
  {
    if (line.startsWith(QLatin1Char('#')))
      continue;
    // Each line has a two-letter kind, a blank and the input numbers, then a bar and the expected
    // answer; the input therefore starts at index 3.
    const QStringList halves = line.split(QLatin1Char('|'));
    const QString kind = halves[0].left(2);
    const std::vector<double> in = numbers(halves[0].mid(3));
    const std::vector<double> expected = numbers(halves[1]);
    OdGePoint2dArray points;
    // The oracle's inputs have up to 3 significant digits beyond the point;
    // the tolerance is relative to their size, as the drawings' are.
    const OdGeTol tol(1e-10, 1e-9);
    // SS takes eight numbers, the ends of two segments. LC takes seven: a point and direction,
    // then a centre and radius. The remaining kind takes six, two circles.
    if (kind == QLatin1String("SS"))
      intersectLineLine(OdGeLineSeg2d(OdGePoint2d(in[0], in[1]), OdGePoint2d(in[2], in[3])),
                        OdGeLineSeg2d(OdGePoint2d(in[4], in[5]), OdGePoint2d(in[6], in[7])), kExtendNone,
                        kExtendNone, nullptr, &points, nullptr, nullptr, nullptr, tol, false, false);
    else if (kind == QLatin1String("LC"))
      intersectLineArc(OdGeLine2d(OdGePoint2d(in[0], in[1]), OdGeVector2d(in[2], in[3])),
                       OdGeCircArc2d(OdGePoint2d(in[4], in[5]), in[6]), kExtendNone, kExtendNone, nullptr, &points,
                       nullptr, nullptr, nullptr, tol, false, false, true);
    else
      intersectArcArc(OdGeCircArc2d(OdGePoint2d(in[0], in[1]), in[2]), OdGeCircArc2d(OdGePoint2d(in[3], in[4]), in[5]),
                      kExtendNone, kExtendNone, nullptr, &points, nullptr, nullptr, nullptr, tol, false, false, true);
    // A full line or circle meets a circle in one point only where they touch, so a count of 1
    // marks a tangent. Segments are left out because one point is their ordinary crossing.
    tangents += kind != QLatin1String("SS") && expected[0] == 1 ? 1 : 0;
    expectPoints(expected, points, line);
  }
  // Makes sure that the data really exercises the touching cases, which are the hardest to decide.
  EXPECT_GT(tangents, 600);
}
