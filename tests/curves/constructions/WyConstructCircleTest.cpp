// Circles by a triangle and tangent to two and three linear objects, in 2D
// and on a tilted plane. Expected circles are read off axis-aligned figures
// (the x axis, the y axis and x + y = 4 have the incircle of radius 4 − 2√2)
// or come from tests/curves/oracles/constructions_oracle.py (exact in- and
// excircles, ezdxf's circle through three points).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ConstructionFixtures.h"
#include "curves/constructions/WyConstructCircle.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLine2d.h"
#include "ge/GePlane3d.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

using namespace WyCurvesHelper;
using namespace ConstructionTest;

namespace
{
// Stands in for a coordinate, a pick or a radius in the cases where a construction has to report
// failure.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kRoot2 = std::sqrt(2.0);
const VectorComposition kCross = kVectorCompositionCross;
const WyIntersect::ExtendPoint kNone = WyIntersect::kExtendNone;
// An empty optional, which leaves the radius to the picks. It is not the same as an optional that
// holds 0: that one is a given radius and makes the construction fail.
const OdGeX::optional_value<const double> kNoRadius;

// The comparison of radii is strict, so a tolerance of 0.0 still accepts an equal radius. The
// checks that a failed call left its circle alone depend on this.
testing::AssertionResult IsCircle(const OdGeCircArc2d& c, const OdGePoint2d& centre, double radius, double tol)
{
  if (!IsNear(c.center(), centre, tol) || std::fabs(c.radius() - radius) > tol)
    return testing::AssertionFailure() << "circle at " << GeExpect::text(c.center()) << " of radius " << c.radius()
                                       << ", not " << GeExpect::text(centre) << " of " << radius;
  return testing::AssertionSuccess();
}

// Compares centre and radius but not the normal, so a circle turned over in its plane passes.
// Tests for which the direction matters look at normal() themselves.
testing::AssertionResult IsCircle(const OdGeCircArc3d& c, const OdGePoint3d& centre, double radius, double tol)
{
  if (!IsNear(c.center(), centre, tol) || std::fabs(c.radius() - radius) > tol)
    return testing::AssertionFailure() << "circle at " << GeExpect::text(c.center()) << " of radius " << c.radius()
                                       << ", not " << GeExpect::text(centre) << " of " << radius;
  return testing::AssertionSuccess();
}

// A start value for the output circle that no case in these tests expects as an answer. A failed
// call must leave exactly this centre and radius behind; change it only to another circle that no
// table row yields.
OdGeCircArc2d Untouched()
{
  return Circle(-7, 7, 0.5);
}

// CalculateCircleByTriangleOutscribed delivers the circle inside the triangle. For the 3-4-5
// triangle the radius is (3 + 4 − 5) / 2 = 1, so with the right angle at the origin the centre is
// (1, 1), whichever corner comes first.
TEST(WyConstructCircleTriangle, InsideCircleByBisectors)
{
  // This is √3, not the height. The unit equilateral triangle has height h/2, and its inside
  // circle sits at a third of that, so centre height and radius are both h/6.
  const double h = std::sqrt(3.0);
  const struct
  {
    const char* what;
    OdGePoint2d p1, p2, p3;
    bool found;
    OdGePoint2d centre;
    double radius;
  } cases[] = {
    {"3-4-5", {0, 0}, {4, 0}, {0, 3}, true, {1, 1}, 1.0},
    {"3-4-5 reordered", {0, 0}, {0, 3}, {4, 0}, true, {1, 1}, 1.0},
    {"3-4-5 from the far corner", {4, 0}, {0, 3}, {0, 0}, true, {1, 1}, 1.0},
    {"equilateral", {0, 0}, {1, 0}, {0.5, h / 2}, true, {0.5, h / 6}, h / 6},
    {"collinear", {0, 0}, {1, 0}, {2, 0}, false, {}, 0},
    {"two equal points", {0, 0}, {0, 0}, {2, 1}, false, {}, 0},
    {"NaN", {0, 0}, {kNaN, 0}, {2, 1}, false, {}, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeCircArc2d circle = Untouched();
    EXPECT_EQ(CalculateCircleByTriangleOutscribed(c.p1, c.p2, c.p3, kTol, circle), c.found);
    OdGeCircArc3d circle3d;
    // The lift keeps lengths, so the 3D form must agree with the 2D one on success and radius, and
    // its centre is the lifted 2D centre.
    EXPECT_EQ(CalculateCircleByTriangleOutscribed(kTilted(c.p1), kTilted(c.p2), kTilted(c.p3), kTol, circle3d),
              c.found);
    if (!c.found)
    {
      // Zero tolerance: a failure may not write even a rounded copy of the circle.
      EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
      continue;
    }
    EXPECT_TRUE(IsCircle(circle, c.centre, c.radius, 1e-12));
    EXPECT_TRUE(IsCircle(circle3d, kTilted(c.centre), c.radius, 1e-12));
    // The expected normal follows the order of the corners. (0,0), (4,0), (0,3) runs
    // counter-clockwise and gives +z of the tilted frame; the reordered row (0,0), (0,3), (4,0)
    // gives −z, so a normal of fixed direction would fail here.
    const OdGeVector3d n = (kTilted(c.p2) - kTilted(c.p1)).crossProduct(kTilted(c.p3) - kTilted(c.p1)).normal();
    EXPECT_TRUE(IsNear(circle3d.normal(), n, 1e-12)) << "the triangle's plane normal";
  }
}

// The oracle's triangles: the inside circle is the incircle, the SDK's
// circle through the corners is ezdxf's, with its extents.
TEST(WyConstructCircleTriangle, MatchesTheClosedForms)
{
  // Counted so that an empty or shortened table fails at the end instead of passing without a
  // single check.
  int rows = 0;
  for (const OracleRecord& r : oracleRecords("construction_circles.txt"))
  {
    ++rows;
    // Columns 1 to 6 hold the corners, 7 to 9 centre and radius of the circle through them, 10 to
    // 12 centre and radius of the inside circle. A change to the table's layout must be followed
    // here and in the three-line test below, which reads on from column 10.
    const OdGePoint2d a(r.number(1), r.number(2)), b(r.number(3), r.number(4)), c(r.number(5), r.number(6));
    const OdGePoint2d through(r.number(7), r.number(8)), inner(r.number(10), r.number(11));
    const double throughRadius = r.number(9), innerRadius = r.number(12);
    OdGeCircArc2d circle;
    // The two names are easily mixed up: Outscribed is held against the inside circle, Inscribed
    // against the circle through the corners. Exchanging them fails on the first row.
    ASSERT_TRUE(CalculateCircleByTriangleOutscribed(a, b, c, kTol, circle));
    EXPECT_TRUE(IsCircle(circle, inner, innerRadius, 1e-11)) << rows;
    ASSERT_TRUE(CalculateCircleByTriangleInscribed(a, b, c, kTol, circle));
    EXPECT_TRUE(IsCircle(circle, through, throughRadius, 1e-11)) << rows;
    OdGeExtents2d extents;
    // The extents are those of the whole circle, not of the triangle, hence centre ± radius on
    // both axes. This call passes an empty tolerance, the 3D one below passes kTol, so both ways
    // to call it are covered.
    ASSERT_TRUE(CalculateCircleExtentsByTriangleInscribed(a, b, c, extents, OdGeX::optional_value<const OdGeTol>()));
    EXPECT_TRUE(IsNear(extents.minPoint(), through - OdGeVector2d(throughRadius, throughRadius), 1e-11));
    EXPECT_TRUE(IsNear(extents.maxPoint(), through + OdGeVector2d(throughRadius, throughRadius), 1e-11));

    OdGeCircArc3d circle3d;
    ASSERT_TRUE(CalculateCircleByTriangleInscribed(kTilted(a), kTilted(b), kTilted(c), kTol, circle3d));
    EXPECT_TRUE(IsCircle(circle3d, kTilted(through), throughRadius, 1e-10));
    OdGeExtents3d extents3d;
    ASSERT_TRUE(CalculateCircleExtentsByTriangleInscribed(kTilted(a), kTilted(b), kTilted(c), extents3d,
                                                          OdGeX::optional_value<const OdGeTol>(kTol)));
    // Along each axis the circle reaches r·√(1 − z_i²) from its centre.
    const OdGeVector3d z = kTilted.z;
    // With z = (1/3, −2/3, 2/3) the factors are √(8/9) ≈ 0.943 for x and √(5/9) ≈ 0.745 for y and
    // z. A box that took the full radius along each axis would be too large and fail.
    const OdGeVector3d reach(throughRadius * std::sqrt(1 - z.x * z.x), throughRadius * std::sqrt(1 - z.y * z.y),
                             throughRadius * std::sqrt(1 - z.z * z.z));
    EXPECT_TRUE(IsNear(extents3d.maxPoint(), kTilted(through) + reach, 1e-10));
    ASSERT_TRUE(CalculateCircleByTriangleOutscribed(kTilted(a), kTilted(b), kTilted(c), kTol, circle3d));
    EXPECT_TRUE(IsCircle(circle3d, kTilted(inner), innerRadius, 1e-10)) << rows;
  }
  EXPECT_EQ(rows, 40);
  OdGeCircArc2d circle = Untouched();
  // Three points on the line y = x have no circle through them, so the call fails and the preset
  // circle must survive.
  EXPECT_FALSE(CalculateCircleByTriangleInscribed(OdGePoint2d(0, 0), OdGePoint2d(1, 1), OdGePoint2d(2, 2), kTol, circle));
  EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
}

// The plane's normal is the unit cross product of the two vectors and its origin is the given
// point.
TEST(WyConstructCircleTriangle, PlaneOfTwoVectors)
{
  // A normal that is not of unit length, so that it cannot be mistaken for one the call computed.
  OdGePlane3d plane{OdGePoint3d(9, 9, 9), OdGeVector3d(9, 9, 9)};
  // (−2, −4, −6) is −2 times (1, 2, 3): the vectors are parallel, their cross product is zero and
  // no plane follows.
  EXPECT_FALSE(CalculatePlane(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 2, 3), OdGeVector3d(-2, -4, -6), 1e-10, plane,
                              true, true));
  EXPECT_TRUE(IsNear(plane.m_normal, OdGeVector3d(9, 9, 9), 0.0)) << "untouched";
  ASSERT_TRUE(CalculatePlane(OdGePoint3d(1, 2, 3), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 3, 0), 1e-10, plane, true,
                             true));
  EXPECT_TRUE(IsNear(plane.m_origin, OdGePoint3d(1, 2, 3), 0.0));
  // (2, 0, 0) × (0, 3, 0) = (0, 0, 6), so the result shows that the normal is brought to unit
  // length.
  EXPECT_TRUE(IsNear(plane.m_normal, OdGeVector3d(0, 0, 1), 1e-15));
}

// Two linear objects: in the angle of the picks, or across a band.
TEST(WyConstructCircleTwo, Table)
{
  const OdGeLineSeg2d xAxis = Segment(0, 0, 10, 0), yAxis = Segment(0, 0, 0, 10);
  const struct
  {
    const char* what;
    // The segments stand for their whole lines. In "short segments" the lines cross at (5, 0),
    // outside both; pick 1 at x = 0.5 is 4.5 from there, so centre (0.5, 4.5) and radius 4.5
    // follow, although the second segment ends at y = 3.
    OdGeLineSeg2d line1, line2;
    OdGePoint2d pick1, pick2;
    double radius; // 0 for none
    bool found;
    // −1 appears both in rows that succeed and in rows that fail, so the return value has to be
    // read as well. The pick at the crossing is told apart by 1: it succeeds with a circle of
    // radius 0.
    int status;
    OdGePoint2d centre;
    double r;
  } cases[] = {
    {"crossing", xAxis, yAxis, {3, 0.1}, {0.2, 5}, 0, true, -1, {3, 3}, 3},
    {"crossing, radius 2", xAxis, yAxis, {3, 0.1}, {0.2, 5}, 2, true, -1, {2, 2}, 2},
    {"first pick left", xAxis, yAxis, {-3, 0}, {0.2, 5}, 0, true, -1, {-3, 3}, 3},
    {"pick at the crossing", xAxis, yAxis, {0, 0}, {0.2, 5}, 0, true, 1, {0, 0}, 0},
    {"band", xAxis, Segment(0, 4, 10, 4), {7, 0.3}, {1, 4}, 0, true, -1, {7, 2}, 2},
    {"band, radius 2", xAxis, Segment(0, 4, 10, 4), {7, 0.3}, {1, 4}, 2, true, -1, {7, 2}, 2},
    {"band, radius 3", xAxis, Segment(0, 4, 10, 4), {7, 0.3}, {1, 4}, 3, false, -1, {}, 0},
    {"short segments", Segment(0, 0, 1, 0), Segment(5, 2, 5, 3), {0.5, 0}, {5, 2.5}, 0, true, -1, {0.5, 4.5}, 4.5},
    {"radius 0", xAxis, yAxis, {3, 0.1}, {0.2, 5}, -0.0, true, -1, {3, 3}, 3},
    {"one line", xAxis, Segment(12, 0, 20, 0), {3, 0}, {15, 0}, 0, false, -1, {}, 0},
    {"zero-length", xAxis, Segment(3, 3, 3, 3), {3, 0}, {3, 3}, 0, false, -1, {}, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const double radius = c.radius;
    // Rows with 0 or −0.0 fail the test c.radius > 0 and pass the empty optional. Forwarding the 0
    // itself would make those constructions fail.
    const OdGeX::optional_value<const double> given = c.radius > 0 ? OdGeX::optional_value<const double>(radius)
                                                                   : kNoRadius;
    OdGeCircArc2d circle = Untouched();
    // A value that no row expects, so a call that forgets to set the status is noticed.
    int status = 9;
    EXPECT_EQ(CalculateCircleTangentTangentTo(c.line1, c.pick1, kNone, c.line2, c.pick2, kNone, given, circle, kTol,
                                              kCross, &status),
              c.found);
    EXPECT_EQ(status, c.status);
    if (!c.found)
    {
      EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
      continue;
    }
    EXPECT_TRUE(IsCircle(circle, c.centre, c.r, 1e-12));
    OdGeCircArc3d circle3d;
    ASSERT_TRUE(CalculateCircleTangentTangentTo(kTilted(c.line1), kTilted(c.pick1), kNone, kTilted(c.line2),
                                                kTilted(c.pick2), kNone, given, circle3d, kTol, kCross, &status));
    EXPECT_TRUE(IsCircle(circle3d, kTilted(c.centre), c.r, 1e-12));
  }
  // A given radius of 0 or less fails whatever the objects.
  for (double bad : {0.0, -1.0, kNaN})
  {
    // Same lines and picks as the "crossing" row, which succeeds with an empty optional; the
    // failure is therefore due to the radius alone.
    OdGeCircArc2d circle = Untouched();
    int status = 9;
    EXPECT_FALSE(CalculateCircleTangentTangentTo(xAxis, OdGePoint2d(3, 0.1), kNone, yAxis, OdGePoint2d(0.2, 5), kNone,
                                                 OdGeX::optional_value<const double>(bad), circle, kTol, kCross,
                                                 &status));
    EXPECT_EQ(status, kConstructionFailed);
  }
}

// In the plane z = 0 the circle takes the objects' plane normal, the
// opposite one when the second pick lies behind the crossing.
TEST(WyConstructCircleTwo, NormalInSpaceAndDispatch)
{
  // Both lines and their picks lie in z = 0, so the two circles below differ just by the side of
  // the x axis on which pick 2 lies: y = 5 gives centre (3, 3, 0), y = −5 gives (3, −3, 0).
  const OdGeLineSeg3d x(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)), y(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 10, 0));
  OdGeCircArc3d above, below;
  ASSERT_TRUE(CalculateCircleTangentTangentTo(x, OdGePoint3d(3, 0.1, 0), kNone, y, OdGePoint3d(0.2, 5, 0), kNone,
                                              kNoRadius, above, kTol, kCross));
  ASSERT_TRUE(CalculateCircleTangentTangentTo(x, OdGePoint3d(3, 0.1, 0), kNone, y, OdGePoint3d(0, -5, 0), kNone,
                                              kNoRadius, below, kTol, kCross));
  EXPECT_TRUE(IsCircle(above, OdGePoint3d(3, 3, 0), 3, 1e-12));
  EXPECT_TRUE(IsCircle(below, OdGePoint3d(3, -3, 0), 3, 1e-12));
  // Which way the first normal points is left open; what is fixed is that it stands on the plane
  // and that the second one is its opposite.
  EXPECT_NEAR(std::fabs(above.normal().z), 1.0, 1e-15);
  EXPECT_TRUE(IsNear(below.normal(), -above.normal(), 1e-15));

  // Lines out of one plane, an arc among the curves, the snap form.
  const OdGeLineSeg3d skew(OdGePoint3d(0, 0, 1), OdGePoint3d(0, 10, 1));
  OdGeCircArc3d circle3d;
  int status = 9;
  EXPECT_FALSE(CalculateCircleTangentTangentTo(x, OdGePoint3d(3, 0, 0), kNone, skew, OdGePoint3d(0, 5, 1), kNone,
                                               kNoRadius, circle3d, kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
  const OdGeLineSeg2d xAxis = Segment(0, 0, 10, 0);
  const OdGeCircArc2d arc = Circle(5, 5, 1);
  // References to the base class pick the overload for general curves, which has to find out at
  // run time what it was given. The arc is refused there, while two segments passed the same way
  // give the usual circle.
  const OdGeCurve2d &line = xAxis, &circular = arc;
  OdGeCircArc2d circle = Untouched();
  EXPECT_FALSE(CalculateCircleTangentTangentTo(line, OdGePoint2d(3, 0), kNone, circular, OdGePoint2d(5, 4), kNone,
                                               kNoRadius, circle, kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
  const OdGeLineSeg2d yAxis = Segment(0, 0, 0, 10);
  const OdGeCurve2d& line2 = yAxis;
  EXPECT_TRUE(CalculateCircleTangentTangentTo(line, OdGePoint2d(3, 0.1), kNone, line2, OdGePoint2d(0.2, 5), kNone,
                                              kNoRadius, circle, kTol, kCross, &status));
  EXPECT_TRUE(IsCircle(circle, OdGePoint2d(3, 3), 3, 1e-12));
  // The call before succeeded and wrote its circle, so the start value has to be restored before
  // the next check for an untouched one.
  circle = Untouched();
  // The two-object snap form fails even for two tangent snaps on the very lines and picks that
  // were solved just above. The three-object snap form does accept tangent snaps on lines, as
  // GeneralAndSnapForms shows.
  EXPECT_FALSE(CalculateCircleOsnapOsnapTo(line, OdGePoint2d(3, 0.1), kNone, CWyOsnapPoint::kOsnapTangent, line2,
                                           OdGePoint2d(0.2, 5), kNone, CWyOsnapPoint::kOsnapTangent, kNoRadius, circle,
                                           kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
  EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
}

// The x axis, the y axis and x + y = 4: A = (0, 0), B = (0, 4), C = (4, 0).
TEST(WyConstructCircleThree, ChoiceByThePicks)
{
  const OdGeLineSeg2d l1 = Segment(0, 0, 10, 0), l2 = Segment(0, 0, 0, 10), l3 = Segment(4, 0, 0, 4);
  // The four circles that touch all three lines: radius in ≈ 1.172 inside the triangle, out ≈
  // 6.828 beyond the side on x + y = 4, and side ≈ 2.828 beyond each of the other two sides. For
  // centre (side, −side) the distance to x + y = 4 is 4/√2 = 2√2, as it must be.
  const double in = 4 - 2 * kRoot2, out = 4 + 2 * kRoot2, side = 2 * kRoot2;
  // Two picks on the triangle's own sides are enough for the inside circle: (0, 6) lies on segment
  // l2 but past corner (0, 4), and picks 1 and 3 still decide. With fewer, the row names give one
  // total for each outer circle 0, 1, 2, and the greatest wins: 4, 9, 5 takes circle 1. Equal
  // totals fall to the lowest number.
  const struct
  {
    const char* what;
    OdGePoint2d pick1, pick2, pick3;
    OdGePoint2d centre;
    double radius;
  } cases[] = {
    {"inside", {2, 0}, {0, 1}, {2, 2}, {in, in}, in},
    {"inside by picks 1 and 3", {2, 0}, {0, 6}, {2, 2}, {in, in}, in},
    {"circle 1 (totals 4, 9, 5)", {6, 0}, {0, 6}, {2, 2}, {out, out}, out},
    {"circle 2 (totals 5, 6, 7)", {2, 0}, {0, 6}, {5, -1}, {side, -side}, side},
    {"tie (totals 6, 6, 6): circle 0", {6, 0}, {0, -2}, {-1, 5}, {-side, side}, side},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeCircArc2d circle;
    int status = 9;
    ASSERT_TRUE(CalculateCircleTangentTangentTangentTo(l1, c.pick1, kNone, l2, c.pick2, kNone, l3, c.pick3, kNone,
                                                       circle, kTol, kCross, &status));
    EXPECT_EQ(status, kConstructionFailed) << "success is told by the result";
    EXPECT_TRUE(IsCircle(circle, c.centre, c.radius, 1e-12));
    OdGeCircArc3d circle3d;
    ASSERT_TRUE(CalculateCircleTangentTangentTangentTo(kTilted(l1), kTilted(c.pick1), kNone, kTilted(l2),
                                                       kTilted(c.pick2), kNone, kTilted(l3), kTilted(c.pick3), kNone,
                                                       circle3d, kTol, kCross, &status));
    EXPECT_TRUE(IsCircle(circle3d, kTilted(c.centre), c.radius, 1e-12));
    // Parallel to the plane's normal is all that is asked; the absolute value accepts either
    // direction.
    EXPECT_NEAR(std::fabs(circle3d.normal().dotProduct(kTilted.z)), 1.0, 1e-12);
  }
}

TEST(WyConstructCircleThree, SpecialCases)
{
  const OdGeLineSeg2d x = Segment(0, 0, 10, 0), y = Segment(0, 0, 0, 10);
  // With a parallel pair the radius is half the gap, and the third line leaves two places: for gap
  // 4 and x = 2 the centre is at x = 2 ± 2, and pick 1 at x = 5 or x = −1 selects 4 or 0. Lines
  // through one point enclose no triangle, and three separate parallels have no common circle.
  const struct
  {
    const char* what;
    // A segment of zero length counts as a point here, unlike in the two-object form. Three points
    // give the circle through them. One point next to two lines is a condition on their circle,
    // (3, 3) of radius 3: (6, 3) is 3 from the centre and passes, (9, 9) is about 8.5 away and the
    // construction fails.
    OdGeLineSeg2d l1, l2, l3;
    OdGePoint2d pick1, pick2, pick3;
    bool found;
    OdGePoint2d centre;
    double radius;
    // Read only where the 2D form succeeds, because failing rows leave the loop before the 3D
    // call. It is false for the two rows with a pair on one line, which 2D treats as a single
    // object.
    bool found3d = true;
  } cases[] = {
    {"parallel pair, pick right", x, Segment(2, -1, 2, 6), Segment(0, 4, 10, 4), {5, 0}, {2, 3}, {7, 4}, true, {4, 2}, 2},
    {"parallel pair, pick left", x, Segment(2, -1, 2, 6), Segment(0, 4, 10, 4), {-1, 0}, {2, 3}, {7, 4}, true, {0, 2},
     2},
    {"concurrent", x, y, Segment(-3, -3, 3, 3), {2, 0}, {0, 2}, {1, 1}, false, {}, 0},
    {"three points", Segment(0, 0, 0, 0), Segment(4, 0, 4, 0), Segment(0, 4, 0, 4), {}, {}, {}, true, {2, 2},
     2 * kRoot2},
    // In space a pair on one line spans no plane, so the 3D form fails.
    {"first two on one line", x, Segment(12, 0, 20, 0), y, {3, 0.1}, {15, 0}, {0.2, 5}, true, {3, 3}, 3, false},
    {"a point off the circle of the others", x, y, Segment(9, 9, 9, 9), {3, 0.1}, {0.2, 5}, {9, 9}, false, {}, 0},
    {"a point on the circle of the others", x, y, Segment(6, 3, 6, 3), {3, 0.1}, {0.2, 5}, {6, 3}, true, {3, 3}, 3},
    {"three parallels", x, Segment(0, 4, 10, 4), Segment(0, 9, 10, 9), {3, 0}, {3, 4}, {3, 9}, false, {}, 0},
    {"two parallel pairs on one line", x, Segment(0, 4, 10, 4), Segment(12, 4, 20, 4), {3, 0}, {3, 4}, {15, 4},
     true, {3, 2}, 2, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeCircArc2d circle = Untouched();
    int status = 9;
    EXPECT_EQ(CalculateCircleTangentTangentTangentTo(c.l1, c.pick1, kNone, c.l2, c.pick2, kNone, c.l3, c.pick3, kNone,
                                                     circle, kTol, kCross, &status),
              c.found);
    if (!c.found)
    {
      EXPECT_EQ(status, kConstructionFailed);
      EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
      continue;
    }
    EXPECT_TRUE(IsCircle(circle, c.centre, c.radius, 1e-12));
    const Lift& plane = kTilted;
    OdGeCircArc3d circle3d;
    EXPECT_EQ(CalculateCircleTangentTangentTangentTo(plane(c.l1), plane(c.pick1), kNone, plane(c.l2), plane(c.pick2),
                                                     kNone, plane(c.l3), plane(c.pick3), kNone, circle3d, kTol, kCross,
                                                     &status),
              c.found3d);
    if (c.found3d)
    {
      EXPECT_TRUE(IsCircle(circle3d, plane(c.centre), c.radius, 1e-12));
    }
  }
}

// Three lines through the sides of the oracle's triangles: picks at a
// circle's feet on the three lines choose that circle, of the four.
TEST(WyConstructCircleThree, MatchesTheClosedForms)
{
  int rows = 0;
  for (const OracleRecord& r : oracleRecords("construction_circles.txt"))
  {
    ++rows;
    const OdGePoint2d a(r.number(1), r.number(2)), b(r.number(3), r.number(4)), c(r.number(5), r.number(6));
    // Object 1 holds side C-A, object 2 side A-B, object 3 side B-C.
    const OdGeLineSeg2d lines[3] = {OdGeLineSeg2d(c, a), OdGeLineSeg2d(a, b), OdGeLineSeg2d(b, c)};
    // Circle k starts at column 10 + 3k: k = 0 is the inside circle, k = 1 to 3 the outer ones,
    // the last in columns 19 to 21.
    for (int k = 0; k < 4; ++k)
    {
      SCOPED_TRACE(testing::Message() << "triangle " << rows << ", circle " << k);
      const OdGePoint2d centre(r.number(10 + 3 * k), r.number(11 + 3 * k));
      const double radius = r.number(12 + 3 * k);
      OdGePoint2d feet[3];
      for (int i = 0; i < 3; ++i)
        feet[i] = OdGeLine2d(lines[i].startPoint(), lines[i].endPoint() - lines[i].startPoint())
                    .closestPointTo(centre);
      OdGeCircArc2d circle;
      ASSERT_TRUE(CalculateCircleTangentTangentTangentTo(lines[0], feet[0], kNone, lines[1], feet[1], kNone, lines[2],
                                                         feet[2], kNone, circle, kTol, kCross));
      // The tolerance grows with the radius because a flat triangle can have very large outer
      // circles: radius 99 is allowed 1e-7.
      EXPECT_TRUE(IsCircle(circle, centre, radius, 1e-9 * (1 + radius)));
    }
  }
  EXPECT_EQ(rows, 40);
}

TEST(WyConstructCircleThree, GeneralAndSnapForms)
{
  const OdGeLineSeg2d l1 = Segment(0, 0, 10, 0), l2 = Segment(0, 0, 0, 10), l3 = Segment(4, 0, 0, 4);
  const OdGeCircArc2d arc = Circle(5, 5, 1);
  // Seen as general curves, so the calls below go through the overloads that must sort out the
  // type of each object first.
  const OdGeCurve2d &c1 = l1, &c2 = l2, &c3 = l3, &circular = arc;
  const OdGePoint2d p1(2, 0), p2(0, 1), p3(2, 2);
  typedef CWyOsnapPoint M;
  OdGeCircArc2d circle;
  int status = 9;
  // Three tangent snaps on lines are solved like the plain tangent form, with the picks of the
  // "inside" row and the same circle.
  ASSERT_TRUE(CalculateCircleOsnapOsnapOsnapTo(c1, p1, kNone, M::kOsnapTangent, c2, p2, kNone, M::kOsnapTangent, c3,
                                               p3, kNone, M::kOsnapTangent, circle, kTol, kCross, &status));
  EXPECT_TRUE(IsCircle(circle, OdGePoint2d(4 - 2 * kRoot2, 4 - 2 * kRoot2), 4 - 2 * kRoot2, 1e-12));
  circle = Untouched();
  // One perpendicular snap among the three is enough to fail, though the lines and picks are those
  // just solved.
  EXPECT_FALSE(CalculateCircleOsnapOsnapOsnapTo(c1, p1, kNone, M::kOsnapTangent, c2, p2, kNone, M::kOsnapPerpendicular,
                                                c3, p3, kNone, M::kOsnapTangent, circle, kTol, kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
  // An arc in the middle position is refused too. The circle was preset before both failing calls,
  // so the single check at the end covers them together.
  EXPECT_FALSE(CalculateCircleTangentTangentTangentTo(c1, p1, kNone, circular, p2, kNone, c3, p3, kNone, circle, kTol,
                                                      kCross, &status));
  EXPECT_EQ(status, kConstructionFailed);
  EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
}
// Bad input leaves the circle untouched; far coordinates and nearly
// parallel objects keep their answers.
TEST(WyConstructCircleBadInput, TwoAndThreeObjects)
{
  const OdGeLineSeg2d x = Segment(0, 0, 10, 0), y = Segment(0, 0, 0, 10), l3 = Segment(4, 0, 0, 4);
  // NaN once in a line and once in a pick; both must be caught before anything is written.
  const struct
  {
    const char* what;
    OdGeLineSeg2d l1, l2;
    OdGePoint2d pick1, pick2;
  } twoBad[] = {
    {"NaN line", Segment(0, kNaN, 10, 0), y, {3, 0.1}, {0.2, 5}},
    {"NaN pick", x, y, {kNaN, 0.1}, {0.2, 5}},
  };
  for (const auto& c : twoBad)
  {
    SCOPED_TRACE(c.what);
    OdGeCircArc2d circle = Untouched();
    int status = 9;
    EXPECT_FALSE(CalculateCircleTangentTangentTo(c.l1, c.pick1, kNone, c.l2, c.pick2, kNone, kNoRadius, circle, kTol,
                                                 kCross, &status));
    EXPECT_EQ(status, kConstructionFailed);
    EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
    // The third line and its pick are valid, so the failure comes from the first two objects. The
    // circle is still the preset one from the call before and is checked again.
    EXPECT_FALSE(CalculateCircleTangentTangentTangentTo(c.l1, c.pick1, kNone, c.l2, c.pick2, kNone, l3,
                                                        OdGePoint2d(2, 2), kNone, circle, kTol, kCross, &status));
    EXPECT_TRUE(IsCircle(circle, Untouched().center(), Untouched().radius(), 0.0));
  }
  // Lines 1e-12 rad from parallel count as parallel: the band's circle.
  OdGeCircArc2d circle;
  // Rises 1e-11 over a length of 10. Taken literally the two lines would cross some 4e12 to the
  // left; as a band of width 4 they give radius 2 above pick 1 at x = 7.
  const OdGeLineSeg2d tilted(OdGePoint2d(0, 4), OdGePoint2d(10, 4 + 1e-11));
  ASSERT_TRUE(CalculateCircleTangentTangentTo(x, OdGePoint2d(7, 0.3), kNone, tilted, OdGePoint2d(1, 4), kNone,
                                              kNoRadius, circle, kTol, kCross));
  EXPECT_TRUE(IsCircle(circle, OdGePoint2d(7, 2), 2, 1e-9));
  // At 1e15 the inside circle of the x axis, the y axis and x + y = 4
  // moved there keeps its radius to the spacing of doubles.
  const double far = 1e15;
  // The end points and picks are whole numbers and stay exact after this shift, so the rounding
  // arises within the construction.
  const OdGeVector2d shift(far, far);
  ASSERT_TRUE(CalculateCircleTangentTangentTangentTo(
    OdGeLineSeg2d(x.startPoint() + shift, x.endPoint() + shift), OdGePoint2d(2, 0) + shift, kNone,
    OdGeLineSeg2d(y.startPoint() + shift, y.endPoint() + shift), OdGePoint2d(0, 1) + shift, kNone,
    OdGeLineSeg2d(l3.startPoint() + shift, l3.endPoint() + shift), OdGePoint2d(2, 2) + shift, kNone, circle,
    OdGeTol(1e-10, 1.0), kCross));
  // Doubles near 1e15 are 0.125 apart, so the expected centre offset of about 1.172 is itself
  // stored as 1.125. The tolerance of 0.5 allows four such steps.
  EXPECT_TRUE(IsCircle(circle, OdGePoint2d(4 - 2 * kRoot2, 4 - 2 * kRoot2) + shift, 4 - 2 * kRoot2, 0.5));
}
} // namespace
