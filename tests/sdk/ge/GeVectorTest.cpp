/*
 * Checks the tolerance, point and vector classes in two and three dimensions, from storage and
 * arithmetic through normalising, direction tests and equality to angles, rotation and projection.
 * Inputs whose results need no rounding are compared bit for bit, while the others go through
 * ulpsClose or angleClose, which allow a few units in the last place. Tables such as geFrames()
 * and geAngles() supply expected values for general directions, and small local tables cover the
 * boundaries. Calls without a tolerance depend on OdGeContext::gTol still holding 1e-10, so the
 * test that changes it must put it back before it ends.
 */
#include <cstring>
#include <string>

#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "root/OdError.h"
#include "GeOracle.h"
#include "GeTestUtil.h"
#include "support/ErrorOf.h"

using GeTest::expectExact;
using GeTest::ulpsClose;

TEST(OdGeTol, StoresTheVectorValueFirst)
{
  // The two values differ so that a swap of vector and point value shows up in the getters and in
  // the raw bytes.
  const OdGeTol tol(1e-3, 2e-3);
  EXPECT_EQ(tol.equalVector(), 1e-3);
  EXPECT_EQ(tol.equalPoint(), 2e-3);
  // Callers read the record as two doubles, vector value first.
  static_assert(sizeof(OdGeTol) == 2 * sizeof(double), "two doubles");
  // Copying the bytes reads the object's layout without going through the getters, which would
  // still agree if both fields changed places.
  double raw[2];
  std::memcpy(raw, &tol, sizeof raw);
  EXPECT_EQ(raw[0], 1e-3);
  EXPECT_EQ(raw[1], 2e-3);

  // One argument sets both values.
  OdGeTol single(1e-5);
  EXPECT_EQ(single.equalVector(), 1e-5);
  EXPECT_EQ(single.equalPoint(), 1e-5);
  // Set in the opposite order to the storage and with different values, so a setter that also
  // wrote the other field would be caught.
  single.setEqualPoint(0.25);
  single.setEqualVector(0.5);
  EXPECT_EQ(single.equalPoint(), 0.25);
  EXPECT_EQ(single.equalVector(), 0.5);
  EXPECT_EQ(OdGeTol().equalVector(), 1e-10);
  EXPECT_EQ(OdGeTol().equalPoint(), 1e-10);
}

TEST(OdGeTol, GlobalToleranceIsWritableAndReadAtEachCall)
{
  // Fails if an earlier test in the same process left the global tolerance changed.
  EXPECT_EQ(OdGeContext::gTol.equalVector(), 1e-10);
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), 1e-10);
  const OdGePoint3d p(1.0, 2.0, 3.0);
  // The offset 1e-6 lies between the default 1e-10 and the 1.15e-5 set below, so the same pair
  // changes from unequal to equal.
  const OdGePoint3d q = p + OdGeVector3d(1e-6, 0.0, 0.0);
  EXPECT_FALSE(p.isEqualTo(q));
  {
    // The inner block ends the guard's life before the last check, which needs the old tolerance
    // back.
    GeTest::GlobalTolGuard guard;
    // Only the point value is raised, as that is the one point comparison reads; no tolerance is
    // passed below, so the calls must look up gTol each time.
    OdGeContext::gTol.setEqualPoint(1.15e-5);
    EXPECT_TRUE(p.isEqualTo(q));
    EXPECT_TRUE(p == q);
  }
  EXPECT_FALSE(p.isEqualTo(q));
}

TEST(OdGeVector3d, ConstantsAndIdentityIsZero)
{
  // The vector's kIdentity is the zero vector, unlike the matrix's.
  expectExact(OdGeVector3d::kIdentity, 0.0, 0.0, 0.0);
  EXPECT_EQ(OdGeVector2d::kIdentity.x, 0.0);
  EXPECT_EQ(OdGeVector2d::kIdentity.y, 0.0);
  expectExact(OdGeVector3d::kXAxis, 1.0, 0.0, 0.0);
  expectExact(OdGeVector3d::kYAxis, 0.0, 1.0, 0.0);
  expectExact(OdGeVector3d::kZAxis, 0.0, 0.0, 1.0);
  // Fixes the handedness: x cross y gives +z, and the signs of the angle and rotation tests depend
  // on it.
  expectExact(OdGeVector3d::kXAxis.crossProduct(OdGeVector3d::kYAxis), 0.0, 0.0, 1.0);
  expectExact(OdGePoint3d::kOrigin, 0.0, 0.0, 0.0);
  EXPECT_EQ(OdGeVector2d::kXAxis.x, 1.0);
  EXPECT_EQ(OdGeVector2d::kYAxis.y, 1.0);
  EXPECT_EQ(OdGePoint2d::kOrigin.x, 0.0);
  EXPECT_EQ(OdGePoint2d::kOrigin.y, 0.0);
}

TEST(OdGeVector3d, ArithmeticIsExactWhereTheAlgebraIs)
{
  // The coordinates are integers or binary fractions, and 1e10 fits in 34 bits, so the sums and
  // differences below fit a double's 53 bits without rounding.
  const OdGePoint3d p(1.5, -2.25, 1e10);
  const OdGePoint3d q(-0.125, 8.0, 3.0);
  const OdGeVector3d v(0.5, 0.75, -4.0);
  expectExact(p + v, 2.0, -1.5, 1e10 - 4.0);
  expectExact(p + v - v, 1.5, -2.25, 1e10);
  expectExact((p - q) + q.asVector(), 1.5, -2.25, 1e10);
  expectExact(p - q, 1.625, -10.25, 1e10 - 3.0);
  expectExact(q * 2.0, -0.25, 16.0, 6.0);
  expectExact(2.0 * v, 1.0, 1.5, -8.0);
  expectExact(v / 4.0, 0.125, 0.1875, -1.0);
  expectExact(-v, -0.5, -0.75, 4.0);

  // Step by step: (0.5, 0.75, -4) becomes (1.5, 1.75, -3), then (1, 1.25, -3.5), then (4, 5, -14),
  // and at last (2, 2.5, -7).
  OdGeVector3d w(v);
  w += OdGeVector3d(1.0, 1.0, 1.0);
  w -= OdGeVector3d(0.5, 0.5, 0.5);
  w *= 4.0;
  w /= 2.0;
  expectExact(w, 2.0, 2.5, -7.0);
  expectExact(OdGeVector3d(v).negate(), -0.5, -0.75, 4.0);

  const OdGeVector3d a(1.0, 2.0, 3.0);
  const OdGeVector3d b(4.0, 5.0, 6.0);
  // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
  expectExact(a.crossProduct(b), -3.0, 6.0, -3.0);
  EXPECT_EQ(a.dotProduct(b), 32.0);
  // 9 + 16 + 144 = 169, a perfect square, so the root is exact too. The distance below has the
  // same differences 3, 4 and 12.
  EXPECT_EQ(OdGeVector3d(3.0, 4.0, 12.0).length(), 13.0);
  EXPECT_EQ(OdGeVector3d(3.0, 4.0, 12.0).lengthSqrd(), 169.0);
  EXPECT_EQ(OdGePoint3d(1.0, 1.0, 1.0).distanceTo(OdGePoint3d(4.0, 5.0, 13.0)), 13.0);
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(a[1], 2.0);
  EXPECT_EQ(a[2], 3.0);
  // r.x is read without having been assigned, so this also requires a default point to start at
  // zero.
  OdGePoint3d r;
  r[2] = 7.0;
  expectExact(r.set(r.x, 1.0, r.z), 0.0, 1.0, 7.0);
}

TEST(OdGeVector2d, ArithmeticIsExactWhereTheAlgebraIs)
{
  const OdGePoint2d p(1.5, -2.25);
  const OdGeVector2d v(0.5, 0.75);
  const OdGePoint2d moved = p + v;
  EXPECT_EQ(moved.x, 2.0);
  EXPECT_EQ(moved.y, -1.5);
  const OdGeVector2d back = moved - p;
  EXPECT_EQ(back.x, 0.5);
  EXPECT_EQ(back.y, 0.75);
  EXPECT_EQ(OdGeVector2d(3.0, 4.0).length(), 5.0);
  // In the plane the cross product is a single signed number: 1*5 - 2*3 = -1.
  EXPECT_EQ(OdGeVector2d(1.0, 2.0).crossProduct(OdGeVector2d(3.0, 5.0)), -1.0);
  EXPECT_EQ(OdGeVector2d(1.0, 2.0).dotProduct(OdGeVector2d(3.0, 5.0)), 13.0);
  EXPECT_EQ(OdGePoint2d(1.0, 1.0).distanceTo(OdGePoint2d(4.0, 5.0)), 5.0);
  EXPECT_EQ((p * 2.0).y, -4.5);
  EXPECT_EQ(p[1], -2.25);
}

TEST(OdGeVector3d, NormalizeLeavesShortVectorsAndReportsDegenerate)
{
  // Exact binary lengths put the boundary case exactly at the tolerance.
  const double tol = 5.0 / 4096.0;
  struct Case
  {
    // (3, 4, 0) has length 5, and dividing by a power of two is exact, so the second row has
    // length 5/4096, equal to tol. It counts as degenerate, which makes the bound inclusive.
    OdGeVector3d v;
    bool degenerate;
  } const cases[] = {
    {OdGeVector3d(3.0, 4.0, 0.0) / 8192.0, true},   // half the tolerance
    {OdGeVector3d(3.0, 4.0, 0.0) / 4096.0, true},   // exactly the tolerance
    {OdGeVector3d(3.0, 4.0, 0.0) / 2048.0, false},  // twice
    {OdGeVector3d::kIdentity, true},
    {OdGeVector3d(0.0, -12.0, 5.0), false},
  };
  for (const Case& c : cases)
  {
    OdGeVector3d v = c.v;
    OdGe::ErrorCondition status = OdGe::kOk;
    // With a point value of 1e-300, comparing against the wrong field would normalise the first
    // two rows instead of reporting them.
    v.normalize(OdGeTol(tol, 1e-300), status);
    OdGeVector3d plain = c.v;
    plain.normalize(OdGeTol(tol, 1e-300));
    if (c.degenerate)
    {
      EXPECT_EQ(status, OdGe::kDegenerateGeometry);
      // A degenerate vector keeps its components bit for bit, in the overload with a status and in
      // the one without.
      expectExact(v, c.v.x, c.v.y, c.v.z);
      expectExact(plain, c.v.x, c.v.y, c.v.z);
    }
    else
    {
      EXPECT_EQ(status, OdGe::kOk);
      // The exact comparison requires results equal to dividing each component by the length;
      // multiplying by a rounded reciprocal could differ in the last bit.
      const OdGeVector3d unit = c.v / c.v.length();
      expectExact(v, unit.x, unit.y, unit.z);
      expectExact(plain, unit.x, unit.y, unit.z);
      EXPECT_TRUE(ulpsClose(v.length(), 1.0, 1));
    }
  }
  // The point value plays no part.
  OdGeVector3d v(1e-6, 0.0, 0.0);
  OdGe::ErrorCondition status;
  // The length 1e-6 is above the vector value 1e-12 but below the point value 1.0, so success
  // shows which one was used.
  v.normalize(OdGeTol(1e-12, 1.0), status);
  EXPECT_EQ(status, OdGe::kOk);
  EXPECT_EQ(v.x, 1.0);

  // Length 5e-11, half the global 1e-10.
  OdGeVector2d flat(3e-11, 4e-11);
  flat.normalize(OdGeContext::gTol, status);
  EXPECT_EQ(status, OdGe::kDegenerateGeometry);
  EXPECT_EQ(flat.x, 3e-11);
  // set() hands back the vector itself, so the chained normalize changes flat: (0, -2) becomes (0,
  // -1).
  flat.set(0.0, -2.0).normalize(OdGeContext::gTol, status);
  EXPECT_EQ(status, OdGe::kOk);
  EXPECT_EQ(flat.y, -1.0);
}

TEST(OdGeVector3d, NormalThrowsOnZeroLengthWhereNormalizeDoesNot)
{
  EXPECT_EQ(errorOf([] { OdGeVector3d::kIdentity.normal(); }), eInvalidInput);
  EXPECT_EQ(errorOf([] { OdGeVector3d(5e-11, 0.0, 0.0).normal(); }), eInvalidInput);
  // The length equals the tolerance, so normal() shares normalize's inclusive bound but throws
  // where that one leaves the vector alone.
  EXPECT_EQ(errorOf([] { OdGeVector3d(0.5, 0.0, 0.0).normal(OdGeTol(0.5)); }), eInvalidInput);
  EXPECT_EQ(errorOf([] { OdGeVector2d::kIdentity.normal(); }), eInvalidInput);
  expectExact(OdGeVector3d(0.0, 0.0, 5.0).normal(), 0.0, 0.0, 1.0);
  EXPECT_EQ(OdGeVector2d(-4.0, 0.0).normal().x, -1.0);
  OdGeVector3d zero;
  EXPECT_NO_THROW(zero.normalize());
  expectExact(zero, 0.0, 0.0, 0.0);
  // Operations that need a direction normalise through normal().
  EXPECT_EQ(errorOf([] { OdGeVector3d(1.0, 2.0, 3.0).orthoProject(OdGeVector3d::kIdentity); }),
            eInvalidInput);
  EXPECT_EQ(errorOf([] { OdGeVector3d(1.0, 2.0, 3.0).rotateBy(1.0, OdGeVector3d::kIdentity); }),
            eInvalidInput);
}

TEST(OdGeVector3d, PerpVectorIsTheArbitraryAxisX)
{
  for (const GeFrameCase& c : geFrames())
  {
    const OdGeVector3d n = GeTest::vector(c.normal);
    EXPECT_TRUE(ulpsClose(n.perpVector(), c.ax)) << testing::PrintToString(c.normal);
    // Only the direction counts.
    EXPECT_TRUE(ulpsClose((n * 1000.0).perpVector(), c.ax));
  }
  // Unlike normal(), perpVector does not throw on a length within the tolerance; it gives the zero
  // vector.
  expectExact(OdGeVector3d::kIdentity.perpVector(), 0.0, 0.0, 0.0);
  expectExact(OdGeVector3d(5e-11, 0.0, 0.0).perpVector(), 0.0, 0.0, 0.0);
}

TEST(OdGeVector3d, LargestElementGivesTheIndexLowestOnTies)
{
  struct Case
  {
    // Magnitudes are compared, not signed values: -3 beats 2 in the first row. On a tie the first
    // index wins, so (1, 3, -3) gives 1 and the zero vector gives 0.
    OdGeVector3d v;
    unsigned int index;
  } const cases[] = {
    {{1.0, -3.0, 2.0}, 1}, {{-5.0, 1.0, 1.0}, 0}, {{0.0, 0.0, -0.1}, 2},
    {{2.0, -2.0, 1.0}, 0}, {{1.0, 3.0, -3.0}, 1}, {{0.0, 0.0, 0.0}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.v.largestElement(), c.index) << testing::PrintToString(c.v.x);
}

TEST(OdGeVector3d, DirectionTestsCompareAnglesWithTheVectorValue)
{
  struct Case
  {
    OdGeVector2d a, b;
    OdGeTol tol;
    // Codirectional is the narrower relation: opposite vectors are parallel without being
    // codirectional.
    bool parallel, codirectional, perpendicular;
  } const cases[] = {
    {{1.0, 0.0}, {5.0, 0.0}, OdGeTol(), true, true, false},
    {{1.0, 0.0}, {-2.0, 0.0}, OdGeTol(), true, false, false},
    {{1.0, 0.0}, {0.0, 3.0}, OdGeTol(), false, false, true},
    {{2.0, 1.0}, {-1.0, 2.0}, OdGeTol(), false, false, true},
    // angles of 5e-11 and 2e-10 against the tolerance 1e-10
    {{1.0, 0.0}, {1.0, 5e-11}, OdGeTol(), true, true, false},
    {{1.0, 0.0}, {-1.0, 5e-11}, OdGeTol(), true, false, false},
    {{1.0, 0.0}, {1.0, 2e-10}, OdGeTol(), false, false, false},
    {{0.0, 1.0}, {1.0, 5e-11}, OdGeTol(), false, false, true},
    {{0.0, 1.0}, {1.0, 2e-10}, OdGeTol(), false, false, false},
    // the vector value decides, not the point value
    {{1.0, 0.0}, {1.0, 5e-4}, OdGeTol(1e-3, 1e-12), true, true, false},
    {{1.0, 0.0}, {1.0, 5e-4}, OdGeTol(1e-12, 1e-3), false, false, false},
    // a zero-length operand is in no relation
    {{0.0, 0.0}, {1.0, 0.0}, OdGeTol(), false, false, false},
    {{1.0, 0.0}, {5e-11, 0.0}, OdGeTol(), false, false, false},
  };
  for (const Case& c : cases)
  {
    // The planar pair is lifted to z = 0, so one table holds the 3D and the 2D class to the same
    // answers.
    const OdGeVector3d a(c.a.x, c.a.y, 0.0);
    const OdGeVector3d b(c.b.x, c.b.y, 0.0);
    const std::string what = testing::PrintToString(c.b.x) + ", " + testing::PrintToString(c.b.y);
    EXPECT_EQ(a.isParallelTo(b, c.tol), c.parallel) << what;
    EXPECT_EQ(a.isCodirectionalTo(b, c.tol), c.codirectional) << what;
    EXPECT_EQ(a.isPerpendicularTo(b, c.tol), c.perpendicular) << what;
    EXPECT_EQ(c.a.isParallelTo(c.b, c.tol), c.parallel) << what;
    EXPECT_EQ(c.a.isCodirectionalTo(c.b, c.tol), c.codirectional) << what;
    EXPECT_EQ(c.a.isPerpendicularTo(c.b, c.tol), c.perpendicular) << what;
  }
  // Length plays no part.
  EXPECT_TRUE(OdGeVector3d(1e-3, 2e-3, 3e-3).isCodirectionalTo(OdGeVector3d(1e3, 2e3, 3e3)));
}

TEST(OdGeVector3d, EqualityUsesTheMatchingToleranceValue)
{
  const OdGeTol tol(1e-3, 1e-6);
  const OdGeVector3d v(1.0, 2.0, 3.0);
  const OdGePoint3d p(1.0, 2.0, 3.0);
  // The shift 1e-4 lies between the point value 1e-6 and the vector value 1e-3, so the same shift
  // leaves vectors equal and points unequal.
  const OdGeVector3d d(0.0, 1e-4, 0.0);
  EXPECT_TRUE(v.isEqualTo(v + d, tol));
  EXPECT_FALSE(p.isEqualTo(p + d, tol));
  EXPECT_TRUE(OdGePoint2d(1.0, 2.0).isEqualTo(OdGePoint2d(1.0, 2.0 + 5e-7), tol));
  EXPECT_FALSE(OdGePoint2d(1.0, 2.0).isEqualTo(OdGePoint2d(1.0, 2.0 + 2e-6), tol));
  EXPECT_TRUE(OdGeVector2d(1.0, 2.0).isEqualTo(OdGeVector2d(1.0, 2.0 + 5e-4), tol));

  // == and != compare within gTol.
  const OdGeVector3d near(0.0, 5e-11, 0.0);
  // near and far lie on either side of the global 1e-10, at half and at twice its size.
  const OdGeVector3d far(0.0, 2e-10, 0.0);
  EXPECT_TRUE(v == v + near);
  EXPECT_TRUE(v != v + far);
  EXPECT_TRUE(p == p + near);
  EXPECT_TRUE(p != p + far);
  EXPECT_TRUE(OdGeVector2d(1.0, 0.0) == OdGeVector2d(1.0, 5e-11));
  EXPECT_TRUE(OdGePoint2d(1.0, 0.0) != OdGePoint2d(1.0, 2e-10));
  EXPECT_TRUE(OdGeVector3d(1e-11, 0.0, 0.0).isZeroLength());
  EXPECT_FALSE(OdGeVector3d(1e-9, 0.0, 0.0).isZeroLength());
}

TEST(OdGeVector3d, AngleToMatchesIndependentAngles)
{
  for (const GeAngleCase& c : geAngles())
  {
    const OdGeVector3d a = GeTest::vector(c.a);
    const OdGeVector3d b = GeTest::vector(c.b);
    const OdGeVector3d ref = GeTest::vector(c.ref);
    // Without a reference the angle carries no sense of rotation; with one it is measured about
    // ref, and the table holds a separate value for each.
    EXPECT_TRUE(GeTest::angleClose(a.angleTo(b), c.angle)) << c.angleAbout;
    EXPECT_TRUE(GeTest::angleClose(a.angleTo(b, ref), c.angleAbout)) << c.angleAbout;
    // Seen from the other side the sense turns round.
    EXPECT_TRUE(GeTest::angleClose(a.angleTo(b, -ref), c.angleReverse)) << c.angleAbout;
  }
  const OdGeVector3d x = OdGeVector3d::kXAxis;
  EXPECT_EQ(x.angleTo(x), 0.0);
  EXPECT_EQ(x.angleTo(-x), kPi);
  // Opposite vectors have a zero cross product, so ref cannot pick a sense; the result must still
  // be exactly pi.
  EXPECT_EQ(x.angleTo(-x, OdGeVector3d::kZAxis), kPi);
  EXPECT_EQ(x.angleTo(x * 3.0, OdGeVector3d::kZAxis), 0.0);
}

TEST(OdGeVector3d, AngleAboutARefStaysBelowAFullTurn)
{
  // The clockwise angle 1e-17 would round 2 pi - 1e-17 up to 2 pi.
  const double angle = OdGeVector3d::kXAxis.angleTo(OdGeVector3d(1.0, -1e-17, 0.0), OdGeVector3d::kZAxis);
  EXPECT_LT(angle, kTwoPi);
  // The tiny clockwise angle has to come out as 0, which keeps the range half open: 0 is included,
  // a full turn is not.
  EXPECT_EQ(angle, 0.0);
  EXPECT_LT(OdGeVector2d::kXAxis.angleTo(OdGeVector2d(1.0, -1e-17)), kTwoPi);
  // ref gives the sense only: the angle is that between the vectors
  // themselves, not between their projections.
  const OdGeVector3d diagonal(1.0, 1.0, 1.0);
  // The dot product is 1 and the lengths are 1 and sqrt(3), giving about 0.955. Projecting onto
  // the xy plane first would give pi/4, about 0.785.
  const double between = std::acos(1.0 / std::sqrt(3.0));
  EXPECT_TRUE(ulpsClose(OdGeVector3d::kXAxis.angleTo(diagonal, OdGeVector3d::kZAxis), between));
  EXPECT_TRUE(ulpsClose(OdGeVector3d::kXAxis.angleTo(diagonal, -OdGeVector3d::kZAxis), kTwoPi - between));
}

TEST(OdGeVector2d, AngleToIsCounterClockwiseInAFullTurn)
{
  for (const GeAngle2dCase& c : geAngles2d())
    EXPECT_TRUE(GeTest::angleClose(GeTest::vector(c.a).angleTo(GeTest::vector(c.b)), c.angle)) << c.angle;
  EXPECT_EQ(OdGeVector2d::kXAxis.angleTo(OdGeVector2d(-2.0, 0.0)), kPi);
  // A quarter turn clockwise is reported as three quarters counter-clockwise, not as a negative
  // angle.
  EXPECT_TRUE(ulpsClose(OdGeVector2d::kXAxis.angleTo(OdGeVector2d(0.0, -1.0)), 1.5 * kPi));
}

TEST(OdGeVector3d, RotateByIsRightHanded)
{
  for (const GeRotationCase& c : geRotations())
  {
    OdGeVector3d v = GeTest::vector(c.v);
    v.rotateBy(c.angle, GeTest::vector(c.axis));
    EXPECT_TRUE(ulpsClose(v, c.rotated)) << c.angle;
  }
  // The cosine of the rounded pi/2 is about 6e-17 rather than 0. ulpsClose accepts it because its
  // unit comes from the largest expected entry, here 1.
  const double quarter[3] = {0.0, 1.0, 0.0};
  // The axis has length 4 to show that only its direction counts. The constant is copied first
  // because rotateBy changes the vector it is called on.
  EXPECT_TRUE(ulpsClose(OdGeVector3d(OdGeVector3d::kXAxis).rotateBy(kPi / 2, OdGeVector3d::kZAxis * 4.0),
                        quarter));
}

TEST(OdGeVector2d, RotateByIsCounterClockwise)
{
  const double quarter[2] = {0.0, 1.0};
  EXPECT_TRUE(ulpsClose(OdGeVector2d(OdGeVector2d::kXAxis).rotateBy(kPi / 2), quarter));
  for (const GeRotation2dCase& c : geRotations2d())
    EXPECT_TRUE(ulpsClose(GeTest::vector(c.v).rotateBy(c.angle), c.rotated)) << c.angle;
}

TEST(OdGeVector3d, OrthoProjectRemovesTheNormalComponent)
{
  // The normal need not be of unit length: (0, 0, 5) normalises exactly to z, so only the z
  // component goes.
  expectExact(OdGeVector3d(1.0, 2.0, 3.0).orthoProject(OdGeVector3d(0.0, 0.0, 5.0)), 1.0, 2.0, 0.0);
  const OdGeVector3d n(1.0, -2.0, 2.0);
  const OdGeVector3d v(4.0, 1.0, -7.0);
  const OdGeVector3d projected = OdGeVector3d(v).orthoProject(n);
  // v . n = -12 and |n| = 3: v + (4/3) n.
  const double expected[3] = {4.0 + 4.0 / 3.0, 1.0 - 8.0 / 3.0, -7.0 + 8.0 / 3.0};
  // The expected vector is about (5.33, -1.67, -4.33), and its dot product with n is 5.33 + 3.33 -
  // 8.67 = 0.
  EXPECT_TRUE(ulpsClose(projected, expected));
}
