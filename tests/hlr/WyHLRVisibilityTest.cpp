/*
 * Pins down the processor's answers for one segment or one point against a single triangle: 0 for
 * hidden, 2 for not hidden and, for segments, 1 for partly hidden with the interval written out.
 * Greater z is nearer to the eye unless the depth option inverts it. The fixture keeps one
 * processor and passes options to it by changing the member it was built from, so they must be set
 * before the call. The last test covers the box test that comes ahead of these checks, in its
 * normal and inverted forms.
 */
#include "hlr/WyHLRProcessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "hlr/WyHLROverLineSeg.h"

namespace
{
using WyHLR::Interval;

// A triangle over its own three corners.
struct OwnTriangle
{
  // The triangle is set from the addresses of this object's own corners, so these hold as long as
  // the object stays in place.
  OwnTriangle(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) : points{a, b, c}
  {
    triangle.set(&points[0], &points[1], &points[2]);
  }
  OdGePoint3d points[3];
  WyHLR::Triangle triangle;
};

class Visibility : public ::testing::Test
{
protected:
  // Passes the direction to - from, so in hidden 0 stands for from and 1 for to. Options are
  // rewritten on each call, so an inverted case does not carry over into the next.
  int check(const OwnTriangle& t, const OdGePoint3d& from, const OdGePoint3d& to, Interval& hidden,
            bool* pOnEdge = nullptr, int options = 0)
  {
    m_options = options;
    return m_processor.checkSegmentVisiblity(from, to - from, t.triangle, hidden, pOnEdge);
  }

  std::vector<WyHLR::ParentEntity*> m_entities;
  int m_options = 0;
  // Declared last because it is built from the members above.
  WyHLR::Processor m_processor{m_entities, nullptr, m_options};
};

// Corners (0,0), (10,0), (0,10) at the given depth; counter-clockwise.
OwnTriangle flat(double z)
{
  return OwnTriangle(OdGePoint3d(0, 0, z), OdGePoint3d(10, 0, z), OdGePoint3d(0, 10, z));
}

TEST_F(Visibility, SegmentAgainstOneTriangle)
{
  // The bounds come from plan geometry. In "part inside" the line y = 1 enters at x = 0 and leaves
  // at x = 9; from x = -5 with length 10 that is 0.5 and 1.4. In "piercing near its end" depth is
  // -1 + 1.5u, which reaches the plane at u = 2/3. "Through a vertex" enters at (0,0) and leaves
  // at (5,5), a quarter and a half of the way from -5 to 15.
  const struct
  {
    const char* label;
    OwnTriangle triangle;
    OdGePoint3d from, to;
    int options;
    int result;
    // Compared only where result is 1; the other rows leave it empty.
    Interval hidden;
  } cases[] = {
    {"covered, behind", flat(5), OdGePoint3d(1, 1, 0), OdGePoint3d(3, 1, 0), 0, 0, {}},
    {"covered, in front", flat(5), OdGePoint3d(1, 1, 9), OdGePoint3d(3, 1, 9), 0, 2, {}},
    {"covered, in front, depth inverted", flat(5), OdGePoint3d(1, 1, 9), OdGePoint3d(3, 1, 9), 2, 0, {}},
    {"in the plane", flat(5), OdGePoint3d(1, 1, 5), OdGePoint3d(3, 1, 5), 0, 2, {}},
    {"part inside", flat(5), OdGePoint3d(-5, 1, 0), OdGePoint3d(5, 1, 0), 0, 1, {0.5, 1.4}},
    // The segment's line leaves the outline at u = -0.5 and 4: only the part
    // behind the plane is hidden, unclipped, one bound at the piercing point.
    {"piercing at the middle", flat(0), OdGePoint3d(1, 1, -1), OdGePoint3d(3, 1, 1), 0, 1, {-0.5, 0.5}},
    {"piercing, depth inverted", flat(0), OdGePoint3d(1, 1, -1), OdGePoint3d(3, 1, 1), 2, 1, {0.5, 4.0}},
    {"piercing near its end", flat(0), OdGePoint3d(1, 1, -1), OdGePoint3d(3, 1, 0.5), 0, 1, {-0.5, 2.0 / 3}},
    {"parallel to a side", flat(5), OdGePoint3d(-2, 4, 0), OdGePoint3d(12, 4, 0), 0, 1,
     {2.0 / 14, 8.0 / 14}},
    {"through a vertex", flat(5), OdGePoint3d(-5, -5, 0), OdGePoint3d(15, 15, 0), 0, 1, {0.25, 0.5}},
    {"two equal corners", OwnTriangle(OdGePoint3d(0, 0, 5), OdGePoint3d(0, 0, 5), OdGePoint3d(0, 10, 5)),
     OdGePoint3d(-1, 1, 0), OdGePoint3d(1, 1, 0), 0, 2, {}},
    {"collinear corners", OwnTriangle(OdGePoint3d(0, 0, 5), OdGePoint3d(5, 5, 5), OdGePoint3d(10, 10, 5)),
     OdGePoint3d(0, 10, 0), OdGePoint3d(10, 0, 0), 0, 2, {}},
    {"apart in plan", flat(5), OdGePoint3d(20, 20, 0), OdGePoint3d(30, 20, 0), 0, 2, {}},
  };
  for (const auto& c : cases)
  {
    // No case expects -7 as a bound, so finding it afterwards shows that the call did not write
    // the interval.
    Interval hidden{-7, -7};
    EXPECT_EQ(check(c.triangle, c.from, c.to, hidden, nullptr, c.options), c.result) << c.label;
    if (c.result == 1)
    {
      EXPECT_NEAR(hidden.low, c.hidden.low, 1e-12) << c.label;
      EXPECT_NEAR(hidden.high, c.hidden.high, 1e-12) << c.label;
    }
    else
      EXPECT_EQ(hidden.low, -7) << c.label << ": written only with 1";
  }
}

TEST_F(Visibility, SegmentAlongASideSetsTheEdgeFlag)
{
  const OwnTriangle t = flat(5);
  Interval hidden{};
  bool onEdge = false;
  const int along = check(t, OdGePoint3d(2, 0, 4), OdGePoint3d(8, 0, 4), hidden, &onEdge);
  // The segment runs on the outline itself, so either hidden code is accepted; what matters here
  // is the flag.
  EXPECT_TRUE(along == 0 || along == 1);
  EXPECT_TRUE(onEdge);
  // Starts as true so that a stray write of false would show.
  bool untouched = true;
  EXPECT_EQ(check(t, OdGePoint3d(2, 0, 5), OdGePoint3d(8, 0, 5), hidden, &untouched), 2) << "in the plane";
  EXPECT_TRUE(untouched) << "left alone with 2";
  // onEdge is still true from the first call, so false here proves that a hidden result clears the
  // flag as well as sets it.
  EXPECT_EQ(check(t, OdGePoint3d(1, 1, 0), OdGePoint3d(3, 1, 0), hidden, &onEdge), 0);
  EXPECT_FALSE(onEdge);
}

TEST_F(Visibility, PointAgainstOneTriangle)
{
  const OwnTriangle ccw = flat(5);
  // The same corners as ccw in the opposite order, to show what winding changes: a point on the
  // side y = 0 is hidden by ccw but not by cw, while an inner point is hidden by both.
  const OwnTriangle cw(OdGePoint3d(0, 0, 5), OdGePoint3d(0, 10, 5), OdGePoint3d(10, 0, 5));
  // At depth 0 the offsets of 1e-9 and 2e-9 are compared without the rounding that adding them to
  // 5 would bring. A point exactly 1e-9 behind still counts as not hidden.
  const OwnTriangle atZero = flat(0);
  // The first two corners coincide, so one edge has no length; such a triangle hides nothing, even
  // a point behind its remaining side.
  const OwnTriangle degenerate(OdGePoint3d(0, 0, 5), OdGePoint3d(0, 0, 5), OdGePoint3d(0, 10, 5));
  const struct
  {
    const char* label;
    const OwnTriangle& triangle;
    OdGePoint3d point;
    int result;
  } cases[] = {
    {"behind", ccw, OdGePoint3d(1, 1, 0), 0},
    {"in front", ccw, OdGePoint3d(1, 1, 9), 2},
    {"outside in plan", ccw, OdGePoint3d(11, 1, 0), 2},
    {"on a side, counter-clockwise", ccw, OdGePoint3d(5, 0, 0), 0},
    {"on a side, clockwise", cw, OdGePoint3d(5, 0, 0), 2},
    {"inside, clockwise", cw, OdGePoint3d(1, 1, 0), 0},
    {"behind by the depth tolerance", atZero, OdGePoint3d(1, 1, -1e-9), 2},
    {"behind by more", atZero, OdGePoint3d(1, 1, -2e-9), 0},
    {"a zero edge", degenerate, OdGePoint3d(0, 1, 0), 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(m_processor.checkPointVisiblity(c.point, c.triangle.triangle), c.result) << c.label;
  // Set directly, as checkPointVisiblity is called here without the helper. The same processor
  // then gives the opposite answers for the points in front and behind.
  m_options = WyHLR::kDepthInverted;
  EXPECT_EQ(m_processor.checkPointVisiblity(OdGePoint3d(1, 1, 9), ccw.triangle), 0);
  EXPECT_EQ(m_processor.checkPointVisiblity(OdGePoint3d(1, 1, 0), ccw.triangle), 2);
}

TEST(WyHLROverLineSeg, ReportsBoxesThatMayHideTheSegment)
{
  WyHLR::OverLineSeg shape;
  shape.m_start = OdGePoint3d(0, 0, 5);
  shape.m_end = OdGePoint3d(10, 10, 6);
  WyHLR::OverLineSegZInv inverted;
  inverted.m_start = shape.m_start;
  inverted.m_end = shape.m_end;
  const OdGeTol tol;
  // The segment spans z 5 to 6. The normal shape drops a box whose top, 4, is below that, and the
  // inverted one a box whose bottom, 7, is above it. In plan the line is y = x: the box from (6,0)
  // to (8,2) lies wholly to one side, while the one from (11,11) to (13,13) is on the line but
  // past the end at 10.
  const struct
  {
    const char* label;
    OdGeExtents3d box;
    bool normal;
    bool zInverted;
  } cases[] = {
    {"an end inside", OdGeExtents3d(OdGePoint3d(-1, -1, 0), OdGePoint3d(1, 1, 9)), true, true},
    {"wholly behind", OdGeExtents3d(OdGePoint3d(-1, -1, 0), OdGePoint3d(1, 1, 4)), false, true},
    {"wholly in front", OdGeExtents3d(OdGePoint3d(-1, -1, 7), OdGePoint3d(1, 1, 9)), true, false},
    {"the line through the middle", OdGeExtents3d(OdGePoint3d(4, 4, 0), OdGePoint3d(6, 6, 9)), true, true},
    {"beside the line", OdGeExtents3d(OdGePoint3d(6, 0, 0), OdGePoint3d(8, 2, 9)), false, false},
    {"both ends beyond one side", OdGeExtents3d(OdGePoint3d(20, 0, 0), OdGePoint3d(30, 30, 9)), false, false},
    {"the line crosses outside the segment", OdGeExtents3d(OdGePoint3d(11, 11, 0), OdGePoint3d(13, 13, 9)),
     false, false},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(shape.intersects(c.box, false, tol), c.normal) << c.label;
    EXPECT_EQ(inverted.intersects(c.box, false, tol), c.zInverted) << c.label;
    // False for each box, even those that the segment runs through.
    EXPECT_FALSE(shape.contains(c.box, false, tol));
  }
  // Both ends beyond different sides, the line through the box: reported.
  WyHLR::OverLineSeg across;
  // Neither end is in the box, yet the line x + y = 0 passes through its centre, so a test of the
  // ends alone would miss it.
  across.m_start = OdGePoint3d(-5, 5, 0);
  across.m_end = OdGePoint3d(5, -5, 0);
  EXPECT_TRUE(across.intersects(OdGeExtents3d(OdGePoint3d(-1, -1, -1), OdGePoint3d(1, 1, 1)), false, tol));
}
} // namespace
