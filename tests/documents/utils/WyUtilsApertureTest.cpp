// The pick-aperture tests on the fake views of ViewPlaneFixture.h. In the
// top view the pick point (0, 0, 0) is device point (50, 25); an aperture of
// 3 makes the square from 46.5 to 53.5 and 21.5 to 28.5, which is +-3.5 in
// the world with fractions kept and, truncated to whole pixels, x from -4 to
// 3 and y from -3 to 4 (device y runs down).
#include <cfloat>
#include <cmath>

#include "documents/ViewPlaneFixture.h"
#include "snap/WyUtils.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay3d.h"

namespace
{
// Checks the helpers of CWyUtils that decide whether points, lines and arcs seen in a view fall
// within the aperture around a pick point. The offset tests expect fractional bounds and a status
// of 1 inside, 0 outside and -1 undecided, while the line and arc tests expect the truncated
// bounds. A test builds its own counting view, may switch it to perspective or make its mappings
// fail, then hands it to a helper and compares the answer with fixed values. Rows of a table share
// one view, and a row's name is printed when it fails.
const OdGePoint3d kPick(0, 0, 0);

// The status starts at 7, which is none of the expected results, so a call that leaves it
// unwritten cannot pass as inside or outside. The helper must also return true, so this suits only
// views whose mappings succeed.
int statusOf(const CWyView& view, const OdGePoint3d& candidate, double aperture, bool box)
{
  OdGeVector3d offset;
  int status = 7;
  EXPECT_TRUE(CWyUtils::GetPointOffsetFromViewPoint(&view, candidate, kPick, offset, nullptr, &status, aperture, box));
  return status;
}

// The expected results are int and not bool because they are compared with the status, which can
// also be -1.
struct OffsetCase
{
  const char* name;
  OdGePoint3d candidate;
  int inBox;
  int inCircle;
};

// At (3.6, 0, 0) the box of 3.5 is missed but the circle of 4.95 still holds the point. At (3.5,
// 3.5, 0) the point lies on both borders, and a border counts as inside. At (0, 5, 0) the distance
// 5 exceeds 4.95, so both fail. The z of -40 changes nothing because depth runs along the view
// direction.
TEST(WyUtilsAperture, CandidatesAgainstBoxAndCircle)
{
  // The circle through the box's corners has the radius 3.5 sqrt(2) = 4.95.
  const OffsetCase cases[] = {
    {"inside", OdGePoint3d(3.4, 0, 0), 1, 1},
    {"beyond the side", OdGePoint3d(3.6, 0, 0), 0, 1},
    {"within the circle only", OdGePoint3d(4.5, 0, 0), 0, 1},
    {"on the corner", OdGePoint3d(3.5, 3.5, 0), 1, 1},
    {"on the corner, below", OdGePoint3d(-3.5, -3.5, -40), 1, 1},
    {"beyond the circle", OdGePoint3d(0, 5, 0), 0, 0},
  };
  CWyCountingView view;
  for (const OffsetCase& c : cases)
  {
    EXPECT_EQ(statusOf(view, c.candidate, 3.0, true), c.inBox) << c.name;
    EXPECT_EQ(statusOf(view, c.candidate, 3.0, false), c.inCircle) << c.name;
  }
}

// Both points are dropped onto the plane z = 10 before they are subtracted: (2, 3, 10) minus (1,
// 1, 10) gives (1, 2, 0), and the 11 units between their depths vanish.
TEST(WyUtilsAperture, OffsetOnTheViewPlane)
{
  CWyCountingView view;
  OdGeVector3d offset;
  OdGePoint3d projected;
  ASSERT_TRUE(CWyUtils::GetPointOffsetFromViewPoint(&view, OdGePoint3d(2, 3, -7), OdGePoint3d(1, 1, 4), offset,
                                                    &projected, nullptr, 3.0, true));
  EXPECT_TRUE(offset.isEqualTo(OdGeVector3d(1, 2, 0)));
  // The returned projection belongs to the pick point, not to the candidate, which would give (2,
  // 3, 10).
  EXPECT_TRUE(projected.isEqualTo(OdGePoint3d(1, 1, 10)));
  // Without a status no aperture work is done.
  EXPECT_EQ(view.m_nMappings, 0);
}

TEST(WyUtilsAperture, NoApertureIsInsideWithoutTheDevice)
{
  // Both 0 and DBL_MAX stand for no aperture, so a candidate 40 units away still gets status 1.
  for (double aperture : {0.0, DBL_MAX})
  {
    // A new view for each aperture keeps the mapping count of one pass out of the next.
    CWyCountingView view;
    EXPECT_EQ(statusOf(view, OdGePoint3d(40, 0, 0), aperture, true), 1);
    EXPECT_EQ(view.m_nMappings, 0);
  }
}

// The offset is still delivered when the aperture work fails, so a false return does not mean that
// it was left unset. The status changes from 7 to -1, which callers must keep apart from 0 for
// outside. A null view fails with -1 as well.
TEST(WyUtilsAperture, UnmappedCornerLeavesTheStatusUndecided)
{
  CWyCountingView view;
  view.m_nFailFrom = 2;
  OdGeVector3d offset;
  int status = 7;
  EXPECT_FALSE(CWyUtils::GetPointOffsetFromViewPoint(&view, OdGePoint3d(1, 2, 0), kPick, offset, nullptr, &status,
                                                     3.0, true));
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(offset.isEqualTo(OdGeVector3d(1, 2, 0)));
  EXPECT_FALSE(CWyUtils::GetPointOffsetFromViewPoint(nullptr, OdGePoint3d(1, 2, 0), kPick, offset, nullptr, &status,
                                                     3.0, true));
  EXPECT_EQ(status, -1);
}

TEST(WyUtilsAperture, PerspectiveMovesAlongThePickRay)
{
  CWyCountingView view;
  view.MakePerspective();
  // Focus (0, 0, 20), pick point (4, 0, 0): the ray (4, 0, -20). Onto the
  // plane z = 10 the pick point moves back by half of it, to (2, 0, 10), the
  // candidate at z = -20 by one and a half, to (-5, 1, 10).
  const OdGePoint3d pick(4, 0, 0);
  // The candidate moves parallel to the pick ray, not along its own line to the focus. That gives
  // (-5, 1, 10) - (2, 0, 10) = (-7, 1, 0); its own line would meet the plane at (0.25, 0.25, 10)
  // and give (-1.75, 0.25, 0).
  OdGeVector3d offset;
  OdGePoint3d projected;
  ASSERT_TRUE(CWyUtils::GetPointOffsetFromViewPoint(&view, OdGePoint3d(1, 1, -20), pick, offset, &projected,
                                                    nullptr, 3.0, true));
  EXPECT_TRUE(projected.isEqualTo(OdGePoint3d(2, 0, 10)));
  EXPECT_TRUE(offset.isEqualTo(OdGeVector3d(-7, 1, 0)));
}

// With the pick point on the focus the pick ray has no length and so no direction to project
// along. The helpers must then report failure instead of dividing by that length or choosing a
// direction.
TEST(WyUtilsAperture, EveryTestFailsWithThePickAtTheFocus)
{
  CWyCountingView view;
  view.MakePerspective();
  const OdGePoint3d focus(0, 0, 20);
  OdGeVector3d offset;
  int status = 7;
  EXPECT_FALSE(CWyUtils::GetPointOffsetFromViewPoint(&view, OdGePoint3d(0, 0, 0), focus, offset, nullptr, &status,
                                                     3.0, true));
  EXPECT_EQ(status, -1);
  EXPECT_FALSE(CWyUtils::IsLineInsidePointViewAperture(
    &view, OdGeLineSeg3d(OdGePoint3d(-1, 0, 0), OdGePoint3d(1, 0, 0)), focus, 3.0));
  EXPECT_FALSE(CWyUtils::IsArcInsidePointViewAperture(&view, OdGeCircArc3d(OdGePoint3d(), OdGeVector3d::kZAxis, 1.0),
                                                      focus, 3.0));
  EXPECT_FALSE(CWyUtils::IsArcInsidePointViewAperture(&view, OdGeEllipArc3d(), focus, 3.0));
}

// This helper compares with the bare aperture, without the extra half pixel: an offset of exactly
// 3 is inside and 3.01 is outside, though 3.4 passes the box of the offset test. In the last check
// the points differ by 2 in x and in y, which just meets the aperture of 2.
TEST(WyUtilsAperture, PointInsideInDevicePixels)
{
  CWyCountingView view;
  EXPECT_TRUE(CWyUtils::IsPointInsidePointViewAperture(&view, kPick, OdGePoint3d(3, -3, 50), 3.0, false));
  EXPECT_FALSE(CWyUtils::IsPointInsidePointViewAperture(&view, kPick, OdGePoint3d(3.01, 0, 0), 3.0, true));
  EXPECT_TRUE(CWyUtils::IsPointInsidePointViewAperture(&view, OdGePoint3d(10, 10, 0), OdGePoint3d(8, 12, 0), 2.0,
                                                       true));
}

struct LineCase
{
  const char* name;
  OdGePoint3d first;
  OdGePoint3d second;
  bool expected;
};

// Depth is ignored, so a segment along z shrinks to a point and is judged as one. The crossing row
// has both ends outside at x = -20 and 20, yet y = 2 lies between -3 and 4, so testing the ends
// alone is not enough. The last row has no length and sits 1e-7 beyond x = 3, which no tolerance
// may let in.
TEST(WyUtilsAperture, SegmentsInWholePixels)
{
  const LineCase cases[] = {
    {"start inside", OdGePoint3d(1, 1, 0), OdGePoint3d(40, 20, 0), true},
    {"only the end inside", OdGePoint3d(40, 20, 0), OdGePoint3d(1, 1, 0), true},
    {"crossing with both ends out", OdGePoint3d(-20, 2, 0), OdGePoint3d(20, 2, -9), true},
    {"passing by", OdGePoint3d(-20, 6, 0), OdGePoint3d(20, 6, 0), false},
    // The truncated square reaches x = -4 on the left but only 3 on the right.
    {"left of the fractional box", OdGePoint3d(-3.8, -10, 0), OdGePoint3d(-3.8, 10, 0), true},
    {"right of the whole-pixel box", OdGePoint3d(3.2, -10, 0), OdGePoint3d(3.2, 10, 0), false},
    {"seen end-on inside", OdGePoint3d(1, 1, -5), OdGePoint3d(1, 1, 5), true},
    {"seen end-on outside", OdGePoint3d(9, 9, -5), OdGePoint3d(9, 9, 5), false},
    {"a point just outside", OdGePoint3d(3.0000001, 0, 0), OdGePoint3d(3.0000001, 0, 0), false},
  };
  CWyCountingView view;
  for (const LineCase& c : cases)
  {
    const OdGeLineSeg3d segment(c.first, c.second);
    EXPECT_EQ(CWyUtils::IsLineInsidePointViewAperture(&view, segment, kPick, 3.0), c.expected) << c.name;
    // Seen through its base class the segment must give the same answer, so its two ends still
    // have to limit it.
    const OdGeLinearEnt3d& linear = segment;
    EXPECT_EQ(CWyUtils::IsLineInsidePointViewAperture(&view, linear, kPick, 3.0), c.expected) << c.name;
  }
}

// From (2, 10, 0) upwards a ray leaves the square behind, while the line also runs back through
// it; downwards both cross. The direction's length of 5 sets no end to either. Along z both shrink
// to a point, so (1, -1) is inside and (8, -1) outside.
TEST(WyUtilsAperture, LinesAndRays)
{
  CWyCountingView view;
  struct Case
  {
    const char* name;
    OdGePoint3d point;
    OdGeVector3d direction;
    bool line;
    bool ray;
  };
  const Case cases[] = {
    {"crossing upwards", OdGePoint3d(2, 10, 0), OdGeVector3d(0, 5, 0), true, false},
    {"crossing downwards", OdGePoint3d(2, 10, 0), OdGeVector3d(0, -5, 0), true, true},
    {"passing by", OdGePoint3d(10, 10, 0), OdGeVector3d(0, 1, 0), false, false},
    {"end-on inside", OdGePoint3d(1, -1, 3), OdGeVector3d(0, 0, 1), true, true},
    {"end-on outside", OdGePoint3d(8, -1, 3), OdGeVector3d(0, 0, 1), false, false},
  };
  for (const Case& c : cases)
  {
    const OdGeLine3d line(c.point, c.direction);
    const OdGeRay3d ray(c.point, c.direction);
    EXPECT_EQ(CWyUtils::IsLineInsidePointViewAperture(&view, line, kPick, 3.0), c.line) << c.name;
    EXPECT_EQ(CWyUtils::IsLineInsidePointViewAperture(&view, static_cast<const OdGeLinearEnt3d&>(line), kPick, 3.0),
              c.line)
      << c.name;
    EXPECT_EQ(CWyUtils::IsLineInsidePointViewAperture(&view, ray, kPick, 3.0), c.ray) << c.name;
    EXPECT_EQ(CWyUtils::IsLineInsidePointViewAperture(&view, static_cast<const OdGeLinearEnt3d&>(ray), kPick, 3.0),
              c.ray)
      << c.name;
  }
  // This segment lies wholly inside the square, so false can only come from the failing mapping,
  // or from the null view below.
  view.m_nFailFrom = 2;
  EXPECT_FALSE(CWyUtils::IsLineInsidePointViewAperture(&view, OdGeLineSeg3d(OdGePoint3d(), OdGePoint3d(1, 0, 0)),
                                                       kPick, 3.0));
  EXPECT_FALSE(CWyUtils::IsLineInsidePointViewAperture(nullptr, OdGeLineSeg3d(OdGePoint3d(), OdGePoint3d(1, 0, 0)),
                                                       kPick, 3.0));
}

struct ArcCase
{
  const char* name;
  OdGeCircArc3d arc;
  bool expected;
};

// Only the curve counts, not the area it encloses, so the circle of radius 20 around the square is
// a miss. About (10, 0) a radius of 9 reaches x = 1 and hits, while 5 stops at x = 5. The half
// circle up to M_PI hits by its end point (1, 0), and the lower arc by its start (1, -2). A circle
// seen edge-on becomes a segment, here y = 2 from x = -20 to 20. A radius of 1e-12 is judged like
// its centre.
TEST(WyUtilsAperture, CircularArcs)
{
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  const ArcCase cases[] = {
    {"circle through the square", OdGeCircArc3d(OdGePoint3d(10, 0, 0), z, 9.0), true},
    {"circle beside it", OdGeCircArc3d(OdGePoint3d(10, 0, 0), z, 5.0), false},
    {"circle around it", OdGeCircArc3d(OdGePoint3d(0, 0, 0), z, 20.0), false},
    {"arc ending inside", OdGeCircArc3d(OdGePoint3d(10, 0, 0), z, OdGeVector3d::kXAxis, 9.0, 0.0, M_PI), true},
    // Up to 2.5 the arc of radius 9 about (10, 0) stays right of x = 3 or
    // above y = 4; it ends at (2.79, 5.39).
    {"upper arc stopping short", OdGeCircArc3d(OdGePoint3d(10, 0, 0), z, OdGeVector3d::kXAxis, 9.0, 0.0, 2.5),
     false},
    {"lower half", OdGeCircArc3d(OdGePoint3d(10, -2, 0), z, OdGeVector3d::kXAxis, 9.0, M_PI, 1.5 * M_PI), true},
    {"edge-on across", OdGeCircArc3d(OdGePoint3d(0, 2, 5), OdGeVector3d::kYAxis, 20.0), true},
    {"edge-on above", OdGeCircArc3d(OdGePoint3d(0, 10, 5), OdGeVector3d::kYAxis, 20.0), false},
    {"tilted across", OdGeCircArc3d(OdGePoint3d(10, 0, 0), OdGeVector3d(0, 1, 1), 9.0), true},
    // Seen within 5e-10 of edge-on: an ellipse 20 long and 5e-9 wide along
    // y, from -28 to -8, five short of the square's bottom edge; and from
    // -22 to -2, across it.
    {"nearly edge-on, short of the square", OdGeCircArc3d(OdGePoint3d(0, -18, 0), OdGeVector3d(1, 0, 5e-10), 10.0),
     false},
    {"nearly edge-on, across the square", OdGeCircArc3d(OdGePoint3d(0, -12, 0), OdGeVector3d(1, 0, 5e-10), 10.0),
     true},
    {"too small far off", OdGeCircArc3d(OdGePoint3d(30, 30, 0), z, 1e-12), false},
    {"too small inside", OdGeCircArc3d(OdGePoint3d(1, 1, 0), z, 1e-12), true},
  };
  CWyCountingView view;
  for (const ArcCase& c : cases)
    EXPECT_EQ(CWyUtils::IsArcInsidePointViewAperture(&view, c.arc, kPick, 3.0), c.expected) << c.name;
}

// The first arc passes (1, 0) at the angle M_PI and hits; the second ellipse comes no nearer than
// x = 5. The tall one runs from (2, 30) through (0.5, 0) to (2, -30), so both ends are outside and
// only its middle crosses. With the minor axis along z the ellipse is seen as a segment, hitting
// at y = 1 and missing at y = 8.
TEST(WyUtilsAperture, EllipticalArcs)
{
  const OdGeVector3d x = OdGeVector3d::kXAxis;
  const OdGeVector3d y = OdGeVector3d::kYAxis;
  struct Case
  {
    const char* name;
    OdGeEllipArc3d arc;
    bool expected;
  };
  const Case cases[] = {
    {"reaching in", OdGeEllipArc3d(OdGePoint3d(10, 0, 0), x, y, 9.0, 2.0, M_PI / 2, 1.5 * M_PI), true},
    {"stopping short", OdGeEllipArc3d(OdGePoint3d(10, 0, 0), x, y, 5.0, 2.0), false},
    {"tall across", OdGeEllipArc3d(OdGePoint3d(2, 0, 0), y, -x, 30.0, 1.5, 0.0, M_PI), true},
    {"edge-on across", OdGeEllipArc3d(OdGePoint3d(0, 1, 0), x, OdGeVector3d::kZAxis, 9.0, 2.0), true},
    {"edge-on above", OdGeEllipArc3d(OdGePoint3d(0, 8, 0), x, OdGeVector3d::kZAxis, 9.0, 2.0), false},
  };
  CWyCountingView view;
  for (const Case& c : cases)
    EXPECT_EQ(CWyUtils::IsArcInsidePointViewAperture(&view, c.arc, kPick, 3.0), c.expected) << c.name;
}

// The circles keep their size because they are not drawn towards the focus. Radius 9.5 reaches x =
// 0.5 and hits. Radius 7 reaches x = 3 and misses; it would touch the larger square on the
// target's plane, and shrunk by half it would reach x = 1.5.
TEST(WyUtilsAperture, ArcsInPerspectiveProjectAlongTheViewDirection)
{
  CWyCountingView view;
  view.MakePerspective();
  // The square on the plane z = 10 is half as wide as on the target's plane:
  // about -2 to 1.5.
  EXPECT_TRUE(CWyUtils::IsArcInsidePointViewAperture(
    &view, OdGeCircArc3d(OdGePoint3d(10, 0, 0), OdGeVector3d::kZAxis, 9.5), kPick, 3.0));
  EXPECT_FALSE(CWyUtils::IsArcInsidePointViewAperture(
    &view, OdGeCircArc3d(OdGePoint3d(10, 0, 0), OdGeVector3d::kZAxis, 7.0), kPick, 3.0));
  // The circle that hit above must now be rejected, as a square that could not be mapped in full
  // decides nothing.
  view.m_nFailFrom = 4;
  EXPECT_FALSE(CWyUtils::IsArcInsidePointViewAperture(
    &view, OdGeCircArc3d(OdGePoint3d(10, 0, 0), OdGeVector3d::kZAxis, 9.5), kPick, 3.0));
}
} // namespace
