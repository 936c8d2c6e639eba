/*
 * Checks the numeric behaviour of 3D circular and elliptical arcs, along with the entity numbers
 * and array types that callers depend on. Arcs are built by constructor or set(), then read back
 * through accessors, evalPoint() and isClosed(). Expected values come from tables such as
 * geFrames() and geCircPoints() or from closed forms worked out in place. expectExact and
 * EXPECT_EQ demand exact values where the arithmetic allows it, while ulpsClose and explicit
 * tolerances admit rounding. Failure cases are followed by checks that the arc still holds its
 * earlier values. The tests share no mutable state, so their order does not matter.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "ge/Ge.h"
#include "ge/GeArrays.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "root/OdError.h"
#include "GeOracle.h"
#include "GeTestUtil.h"
#include "support/ErrorOf.h"

using GeTest::expectExact;
using GeTest::ulpsClose;

namespace
{
// The degenerate three-point test uses this as well as the default-constructor test: an arc that
// was never changed must still match these exact values.
void expectUnitCircle(const OdGeCircArc3d& arc)
{
  expectExact(arc.center().asVector(), 0.0, 0.0, 0.0);
  expectExact(arc.normal(), 0.0, 0.0, 1.0);
  expectExact(arc.refVec(), 1.0, 0.0, 0.0);
  EXPECT_EQ(arc.radius(), 1.0);
  EXPECT_EQ(arc.startAng(), 0.0);
  EXPECT_EQ(arc.endAng(), kTwoPi);
}

} // namespace

TEST(OdGeEnums, EntityNumbersThatCallersDispatchOn)
{
  // The numbers are written out instead of being taken from the enum, so inserting or reordering
  // an enumerator shows up here as a failure.
  struct Case
  {
    OdGe::EntityId id;
    int number;
  } const cases[] = {
    {OdGe::kCircArc2d, 10},   {OdGe::kCircArc3d, 11},   {OdGe::kEllipArc2d, 16},
    {OdGe::kEllipArc3d, 17},  {OdGe::kLine2d, 18},      {OdGe::kLine3d, 19},
    {OdGe::kLinearEnt2d, 20}, {OdGe::kLinearEnt3d, 21}, {OdGe::kLineSeg2d, 22},
    {OdGe::kLineSeg3d, 23},   {OdGe::kRay2d, 26},       {OdGe::kRay3d, 27},
    {OdGe::kEntity2d, 100},   {OdGe::kSphere, 111},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(c.id), c.number);
  EXPECT_EQ(static_cast<int>(OdGe::kOk), 0);
  EXPECT_EQ(static_cast<int>(OdGe::kDegenerateGeometry), 13);
}

TEST(OdGeArrays, ArraysHoldPlainValues)
{
  // These two checks run at compile time. A typedef that names another element type or allocator
  // stops the build before any test runs.
  static_assert(std::is_same<OdGePoint3dArray, OdArray<OdGePoint3d, OdMemoryAllocator<OdGePoint3d>>>::value,
                "the library's point arrays");
  static_assert(std::is_same<OdGeDoubleArray, OdArray<double, OdMemoryAllocator<double>>>::value,
                "the library's parameter arrays");
  OdGePoint3dArray points;
  points.append(OdGePoint3d(1.0, 2.0, 3.0));
  OdGeVector3dArray vectors;
  vectors.append(OdGeVector3d::kZAxis);
  OdGePoint2dArray flat;
  flat.append(OdGePoint2d(4.0, 5.0));
  EXPECT_EQ(points[0].y, 2.0);
  EXPECT_EQ(vectors[0].z, 1.0);
  EXPECT_EQ(flat[0].x, 4.0);
}

TEST(OdGeCircArc3d, DefaultIsTheUnitCircle)
{
  const OdGeCircArc3d arc;
  expectUnitCircle(arc);
  EXPECT_TRUE(arc.isClosed());
}

TEST(OdGeCircArc3d, CircleTakesTheArbitraryAxisReference)
{
  for (const GeFrameCase& c : geFrames())
  {
    // The normal is scaled by 3, so the constructor has to bring it back to unit length to match
    // c.az. No reference vector is passed; it must be derived from the normal and equal c.ax.
    const OdGeCircArc3d circle(OdGePoint3d(1.0, 2.0, 3.0), GeTest::vector(c.normal) * 3.0, 2.5);
    EXPECT_TRUE(ulpsClose(circle.normal(), c.az));
    EXPECT_TRUE(ulpsClose(circle.refVec(), c.ax));
    EXPECT_EQ(circle.radius(), 2.5);
    EXPECT_EQ(circle.startAng(), 0.0);
    EXPECT_EQ(circle.endAng(), kTwoPi);
    EXPECT_TRUE(circle.isClosed());
  }
}

TEST(OdGeCircArc3d, SetMakesTheAxesUnitAndTheReferencePlanar)
{
  OdGeCircArc3d arc;
  // The reference (3, 0, 4) is not perpendicular to the normal. Removing its part along Z leaves
  // (3, 0, 0), which becomes (1, 0, 0) at unit length; the normal (0, 0, 2) becomes (0, 0, 1).
  arc.set({1.0, 1.0, 1.0}, {0.0, 0.0, 2.0}, {3.0, 0.0, 4.0}, 5.0, 0.5, 2.0);
  expectExact(arc.normal(), 0.0, 0.0, 1.0);
  expectExact(arc.refVec(), 1.0, 0.0, 0.0);
  expectExact(arc.center().asVector(), 1.0, 1.0, 1.0);
  EXPECT_EQ(arc.radius(), 5.0);
  EXPECT_EQ(arc.startAng(), 0.5);
  EXPECT_EQ(arc.endAng(), 2.0);
  EXPECT_FALSE(arc.isClosed());

  // Degenerate axes throw and leave the arc as it was.
  const OdGeCircArc3d before = arc;
  // A zero normal has no direction to normalise. In the next call the reference (0, 0, 3) is
  // parallel to the normal, so nothing remains once its part along the normal is removed.
  EXPECT_EQ(errorOf([&] { arc.set({0, 0, 0}, OdGeVector3d::kIdentity, 1.0); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { arc.set({0, 0, 0}, {0, 0, 1}, {0, 0, 3}, 1.0, 0.0, 1.0); }), eInvalidInput);
  expectExact(arc.refVec(), before.refVec().x, before.refVec().y, before.refVec().z);
  // The rejected calls passed a radius of 1.0, so a set() that stored values before validating the
  // axes would leave 1.0 here.
  EXPECT_EQ(arc.radius(), 5.0);
}

TEST(OdGeCircArc3d, EvalPointMatchesAnIndependentEllipse)
{
  for (const GeCircPointCase& c : geCircPoints())
  {
    const OdGeCircArc3d arc(GeTest::point(c.center), GeTest::vector(c.normal), GeTest::vector(c.ref),
                            c.radius, 0.0, kTwoPi);
    EXPECT_TRUE(ulpsClose(arc.evalPoint(c.t), c.point)) << c.t;
  }
  const OdGeCircArc3d arc({1.0, 2.0, 3.0}, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.25, 2.5);
  // The end points are compared for equality, not closeness: startPoint() and endPoint() must give
  // the same x and y as evalPoint() at the stored angles, here 0.25 and 2.5.
  const OdGePoint3d s = arc.startPoint();
  const OdGePoint3d e = arc.endPoint();
  const OdGePoint3d es = arc.evalPoint(0.25);
  const OdGePoint3d ee = arc.evalPoint(2.5);
  EXPECT_EQ(s.x, es.x);
  EXPECT_EQ(s.y, es.y);
  EXPECT_EQ(e.x, ee.x);
  EXPECT_EQ(e.y, ee.y);
}

TEST(OdGeCircArc3d, AnEndBelowTheStartIsRaisedByWholeTurns)
{
  OdGeCircArc3d arc;
  arc.setAngles(5.0, 1.0);
  EXPECT_EQ(arc.startAng(), 5.0);
  // One turn is enough here: 1 + 2 pi is about 7.28, which is above the start of 5.
  EXPECT_EQ(arc.endAng(), 1.0 + kTwoPi);
  arc.setAngles(1.0, -12.0);
  EXPECT_EQ(arc.startAng(), 1.0);
  // Two turns would give about 0.57, still below the start of 1, so a third is needed and the end
  // becomes about 6.85.
  EXPECT_TRUE(ulpsClose(arc.endAng(), -12.0 + 3.0 * kTwoPi));
  EXPECT_GE(arc.endAng(), arc.startAng());
  // Whole turns that rounding leaves a hair short are topped up.
  arc.setAngles(1.0, 1.0 - kTwoPi);
  EXPECT_GE(arc.endAng(), 1.0);
  // Sweeps beyond a turn and empty sweeps stay.
  arc.setAngles(0.0, 3.0 * kPi);
  EXPECT_EQ(arc.endAng(), 3.0 * kPi);
  arc.setAngles(2.0, 2.0);
  EXPECT_EQ(arc.endAng(), 2.0);

  OdGeEllipArc3d ellipse;
  ellipse.setAngles(5.0, 1.0);
  EXPECT_EQ(ellipse.endAng(), 1.0 + kTwoPi);
}

TEST(OdGeCircArc3d, ClosedWhenTheGapAlongTheArcIsWithinThePointValue)
{
  // The gap is the angle missing from one full turn times the radius, and it is compared with the
  // second OdGeTol argument. A gap of 1e-6 is therefore open under (1e-3, 1e-12) and closed under
  // (1e-12, 1e-3). With radius 100, a missing angle of 1e-11 is a gap of 1e-9, too wide for the
  // default tolerance. Two full turns are not closed either.
  struct Case
  {
    double sweep;
    double radius;
    OdGeTol tol;
    bool closed;
  } const cases[] = {
    {kTwoPi, 1.0, OdGeTol(), true},
    {kTwoPi - 0.5e-10, 1.0, OdGeTol(), true},
    {kTwoPi - 2e-10, 1.0, OdGeTol(), false},
    {kTwoPi - 2e-10, 0.1, OdGeTol(), true},   // a gap of 2e-11 on the small circle
    {kTwoPi - 1e-11, 100.0, OdGeTol(), false},
    {kPi, 1.0, OdGeTol(), false},
    {2.0 * kTwoPi, 1.0, OdGeTol(), false},
    {1e-13, 1.0, OdGeTol(), false},           // ends that coincide do not close an arc
    {kTwoPi - 1e-6, 1.0, OdGeTol(1e-3, 1e-12), false},
    {kTwoPi - 1e-6, 1.0, OdGeTol(1e-12, 1e-3), true},
  };
  for (const Case& c : cases)
  {
    const OdGeCircArc3d arc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, c.radius, 0.5, 0.5 + c.sweep);
    EXPECT_EQ(arc.isClosed(c.tol), c.closed) << c.sweep << " r " << c.radius;
    // The ellipse measures along its major radius.
    const OdGeEllipArc3d ellipse({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, c.radius, c.radius * 0.01, 0.5,
                                 0.5 + c.sweep);
    // The minor radius is a hundredth of the major one, which tells the two apart. For a missing
    // angle of 2e-10 at radius 1, the minor radius would give a gap of 2e-12 and call the ellipse
    // closed, but the expected answer is open.
    EXPECT_EQ(ellipse.isClosed(c.tol), c.closed) << c.sweep << " r " << c.radius;
  }
}

TEST(OdGeCircArc3d, ThreePointsGiveTheArcThroughThem)
{
  for (const GeThreePointCase& c : geThreePoints())
  {
    const OdGePoint3d p1 = GeTest::point(c.p1);
    const OdGePoint3d p2 = GeTest::point(c.p2);
    const OdGePoint3d p3 = GeTest::point(c.p3);
    // Starting from the failure value means the constructor has to write kOk itself for the check
    // below to pass.
    OdGe::ErrorCondition status = OdGe::kDegenerateGeometry;
    const OdGeCircArc3d arc(p1, p2, p3, status);
    const std::string what = testing::PrintToString(c.p2);
    EXPECT_EQ(status, OdGe::kOk) << what;
    EXPECT_TRUE(ulpsClose(arc.center(), c.center, 8)) << what;
    EXPECT_TRUE(ulpsClose(arc.normal(), c.normal)) << what;
    EXPECT_TRUE(ulpsClose(arc.radius(), c.radius, 8)) << what;
    EXPECT_EQ(arc.startAng(), 0.0) << what;
    EXPECT_TRUE(GeTest::angleClose(arc.endAng(), c.endAng, 8)) << what;
    // The reference points at p1; the arc runs through p2 to p3.
    EXPECT_TRUE(arc.startPoint().isEqualTo(p1, OdGeTol(1e-14))) << what;
    EXPECT_TRUE(arc.endPoint().isEqualTo(p3, OdGeTol(1e-13))) << what;
    // This is the angle from the reference to p2, counted about the arc's normal. Lying strictly
    // between 0 and the end angle shows that the arc passes through p2 on its way to p3 and is not
    // the other part of the same circle.
    const double atP2 = arc.refVec().angleTo(p2 - arc.center(), arc.normal());
    EXPECT_GT(atP2, 0.0) << what;
    EXPECT_LT(atP2, arc.endAng()) << what;
    EXPECT_TRUE(arc.evalPoint(atP2).isEqualTo(p2, OdGeTol(1e-13))) << what;
  }
}

TEST(OdGeCircArc3d, DegenerateThreePointsLeaveTheArc)
{
  // The cases are collinear points in two orders, a first point equal to the third, a second point
  // only 1e-11 from the first, and a bend of 1e-12, too slight to define a plane. Near misses must
  // fail like exact ones.
  struct Case
  {
    OdGePoint3d p1, p2, p3;
  } const cases[] = {
    {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
    {{0, 0, 0}, {1, 1, 1}, {-3, -3, -3}},
    {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}},
    {{1, 2, 3}, {1, 2, 3 + 1e-11}, {5, 0, 0}},
    {{0, 0, 0}, {1, 1e-12, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases)
  {
    OdGeCircArc3d arc;
    OdGe::ErrorCondition status = OdGe::kOk;
    arc.set(c.p1, c.p2, c.p3, status);
    EXPECT_EQ(status, OdGe::kDegenerateGeometry) << testing::PrintToString(c.p2.x);
    expectUnitCircle(arc);
    // The status is reset so that the constructor has to report the failure itself. With no
    // earlier arc to keep, it must produce the default unit circle.
    status = OdGe::kOk;
    expectUnitCircle(OdGeCircArc3d(c.p1, c.p2, c.p3, status));
    EXPECT_EQ(status, OdGe::kDegenerateGeometry);
  }
}

TEST(OdGeEllipArc3d, DefaultAndSetKeepUnitAxes)
{
  const OdGeEllipArc3d unit;
  expectExact(unit.majorAxis(), 1.0, 0.0, 0.0);
  expectExact(unit.minorAxis(), 0.0, 1.0, 0.0);
  expectExact(unit.normal(), 0.0, 0.0, 1.0);
  EXPECT_EQ(unit.majorRadius(), 1.0);
  EXPECT_EQ(unit.minorRadius(), 1.0);
  EXPECT_EQ(unit.startAng(), 0.0);
  EXPECT_EQ(unit.endAng(), kTwoPi);
  EXPECT_TRUE(unit.isClosed());

  OdGeEllipArc3d arc;
  // Dividing (0, 3, 4) by its length 5 gives (0, 0.6, 0.8), and the minor axis becomes (-1, 0, 0).
  // The normal is major cross minor, which works out to (0, -0.8, 0.6). The radii come from their
  // own arguments, not from the vector lengths.
  arc.set({1.0, 2.0, 3.0}, {0.0, 3.0, 4.0}, {-2.0, 0.0, 0.0}, 5.0, 2.0, 1.0, 4.0);
  const double major[3] = {0.0, 0.6, 0.8};
  EXPECT_TRUE(ulpsClose(arc.majorAxis(), major));
  expectExact(arc.minorAxis(), -1.0, 0.0, 0.0);
  const double normal[3] = {0.0, -0.8, 0.6};
  EXPECT_TRUE(ulpsClose(arc.normal(), normal));
  expectExact(arc.center().asVector(), 1.0, 2.0, 3.0);
  EXPECT_EQ(arc.majorRadius(), 5.0);
  EXPECT_EQ(arc.minorRadius(), 2.0);
  EXPECT_EQ(arc.startAng(), 1.0);
  EXPECT_EQ(arc.endAng(), 4.0);
  EXPECT_FALSE(arc.isClosed());
  EXPECT_EQ(errorOf([&] { arc.set({0, 0, 0}, OdGeVector3d::kIdentity, {0, 1, 0}, 1.0, 1.0); }),
            eInvalidInput);
  EXPECT_EQ(arc.majorRadius(), 5.0);
}

TEST(OdGeEllipArc3d, T9_AnglesAreParameters)
{
  for (const GeEllipPointCase& c : geEllipPoints())
  {
    const OdGeEllipArc3d arc(GeTest::point(c.center), GeTest::vector(c.major), GeTest::vector(c.minor),
                             c.a, c.b, 0.0, kTwoPi);
    EXPECT_TRUE(ulpsClose(arc.evalPoint(c.t), c.point)) << c.t;
  }
  // At the parameter pi/4 of a 2:1 ellipse the point does not lie at the
  // geometric angle pi/4.
  const OdGeEllipArc3d arc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2.0, 1.0, kPi / 4, kPi);
  const OdGePoint3d p = arc.startPoint();
  const double expected[3] = {2.0 * std::cos(kPi / 4), std::sin(kPi / 4), 0.0};
  EXPECT_TRUE(ulpsClose(p, expected));
  // The point is about (1.414, 0.707), so its geometric angle is atan(0.5), about 0.464, while the
  // parameter is about 0.785.
  EXPECT_NEAR(std::atan2(p.y, p.x), std::atan(0.5), 1e-15);
  const double end[3] = {-2.0, 0.0, 0.0};
  EXPECT_TRUE(ulpsClose(arc.endPoint(), end));
}

// Conjugate semi-diameters p and q become the principal axes, whose radii
// A ≥ B have A² + B² = |p|² + |q|² and A·B = |p × q| (Apollonius); every
// point keeps its place, the ends included.
TEST(OdGeEllipArc3d, OrthogonalisedAxesAreThePrincipalOnes)
{
  struct Case
  {
    OdGeVector3d p, q;
    double start, end;
  };
  const Case cases[] = {
      {{2, 0, 0}, {1, 1, 0}, 0.0, 6.283185307179586},
      {{1, 0, 0}, {0.2, 3, 0}, 0.3, 2.0},
      {{1, 2, 3}, {-1, 0.5, 0.25}, -1.0, 1.5},
      {{3, 0, 0}, {0, 1, 0}, 0.5, 4.0},
      {{1, 1, 0}, {-1, 1, 0}, 0.0, 3.0},
  };
  for (const Case& c : cases)
  {
    const OdGePoint3d center(1, -2, 0.5);
    // The vector lengths are passed as radii, so the curve is center + p cos t + q sin t even when
    // p and q are not perpendicular.
    const OdGeEllipArc3d given(center, c.p, c.q, c.p.length(), c.q.length(), c.start, c.end);
    OdGeEllipArc3d principal(given);
    principal.orthogonolizeAxes();
    // A² and B² are the roots of z² - sum z + product² = 0. For p = (2, 0, 0) and q = (1, 1, 0)
    // the sum is 6 and the product 2, giving radii of about 2.288 and 0.874, whose product is
    // again 2.
    const double sum = c.p.lengthSqrd() + c.q.lengthSqrd(), product = c.p.crossProduct(c.q).length();
    // For a circle, as with (1, 1, 0) and (-1, 1, 0), the difference is zero. Rounding could push
    // such a value below zero, and the square root would then be NaN.
    const double root = std::sqrt(std::max(0.0, sum * sum - 4.0 * product * product));
    EXPECT_NEAR(principal.majorRadius(), std::sqrt((sum + root) / 2.0), 1e-12);
    EXPECT_NEAR(principal.minorRadius(), std::sqrt((sum - root) / 2.0), 1e-12);
    EXPECT_NEAR(principal.majorAxis().dotProduct(principal.minorAxis()), 0.0, 1e-12);
    // In the second case q is longer than p, so the major axis ends up near q. The minor axis must
    // then point so that the normal does not flip, or the arc would run the other way.
    EXPECT_NEAR(principal.normal().dotProduct(given.normal()), 1.0, 1e-12);
    EXPECT_TRUE(principal.startPoint().isEqualTo(given.startPoint(), OdGeTol(1e-12)));
    EXPECT_TRUE(principal.endPoint().isEqualTo(given.endPoint(), OdGeTol(1e-12)));
    for (int i = 0; i <= 16; ++i)
    {
      // Points of the given curve, expressed in the principal axes and divided by the radii, must
      // satisfy the unit circle equation. This checks the axes and radii without relying on how
      // parameters were shifted.
      const OdGeVector3d v = given.evalPoint(c.start + (c.end - c.start) * i / 16) - center;
      const double x = v.dotProduct(principal.majorAxis()) / principal.majorRadius();
      const double y = v.dotProduct(principal.minorAxis()) / principal.minorRadius();
      EXPECT_NEAR(x * x + y * y, 1.0, 1e-12);
    }
  }
}
