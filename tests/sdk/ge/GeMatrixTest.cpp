/*
 * Tests 3D and 2D transformation matrices against tables of expected results and against small
 * cases that can be worked by hand. The table cases name their matrices by index, matrix3d and
 * matrix2d build the operands from flat arrays, and ulpsClose compares what the operators return
 * with the stored numbers. Entries are written row by row, with the translation in the last
 * column. Static factories and the matching setTo methods are held to the same expectations, as
 * are the two spellings of applying a matrix, operator* and transformBy. Errors arrive as OdError,
 * which inverseError turns into a code that can be compared.
 */
#include "ge/GeMatrix2d.h"
#include "ge/GeMatrix3d.h"
#include "root/OdError.h"
#include "GeOracle.h"
#include "GeTestUtil.h"

using GeTest::ulpsClose;

namespace
{
// The array reference fixes the length, so passing the nine entries of a 2D case does not compile.
OdGeMatrix3d matrix3d(const double (&e)[16])
{
  return GeTest::matrix<16, OdGeMatrix3d>(e);
}

OdGeMatrix2d matrix2d(const double (&e)[9])
{
  return GeTest::matrix<9, OdGeMatrix2d>(e);
}

// Compares without a tolerance, because operator== on these matrices accepts small differences and
// would let a slightly wrong constant through. n is the row count: 4 for the 3D matrix and 3 for
// the 2D one.
template <class M>
bool isExactIdentity(const M& m, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (m.entry[i][j] != (i == j ? 1.0 : 0.0))
        return false;
  return true;
}

// The inverse itself is discarded; only whether it throws matters. eOk stands for a normal return,
// and an exception of another type is not caught here, so it ends the calling test as a failure.
template <class M>
OdResult inverseError(const M& m)
{
  try
  {
    m.inverse();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}
} // namespace

TEST(OdGeMatrix3d, IdentityConstantIsTheIdentity)
{
  EXPECT_TRUE(isExactIdentity(OdGeMatrix3d::kIdentity, 4));
  EXPECT_TRUE(isExactIdentity(OdGeMatrix3d(), 4));
  EXPECT_TRUE(isExactIdentity(OdGeMatrix2d::kIdentity, 3));
  // Starting from a translation means that entries left over in the last column would be seen.
  OdGeMatrix3d m = OdGeMatrix3d::translation({1.0, 2.0, 3.0});
  EXPECT_TRUE(isExactIdentity(m.setToIdentity(), 4));
}

TEST(OdGeMatrix3d, EntriesAreRowMajorWithTheTranslationInTheLastColumn)
{
  // Writers put the 16 entries out row by row as 128 bytes.
  static_assert(sizeof(OdGeMatrix3d) == 16 * sizeof(double), "16 doubles");
  OdGeMatrix3d m;
  // Each value is written through one accessor and read back through others, which shows that
  // operator(), operator[], entry and translation() all address the same storage.
  m(1, 2) = 5.0;
  m[2][3] = 7.0;
  EXPECT_EQ(m.entry[1][2], 5.0);
  // Row 1, column 2 is element 6 of the flat array; column-major storage would have it at element
  // 9.
  EXPECT_EQ((&m.entry[0][0])[1 * 4 + 2], 5.0);
  EXPECT_EQ(m(2, 3), 7.0);
  const OdGeMatrix3d& c = m;
  EXPECT_EQ(c[1][2], 5.0);
  EXPECT_EQ(c(2, 3), 7.0);
  EXPECT_EQ(c.translation().z, 7.0);

  const OdGeMatrix3d shift = OdGeMatrix3d::translation({1.5, -2.0, 0.25});
  EXPECT_EQ(shift(0, 3), 1.5);
  EXPECT_EQ(shift(1, 3), -2.0);
  EXPECT_EQ(shift(2, 3), 0.25);
  const OdGePoint3d moved = shift * OdGePoint3d(1.0, 1.0, 1.0);
  EXPECT_EQ(moved.x, 2.5);
  EXPECT_EQ(moved.y, -1.0);
  EXPECT_EQ(moved.z, 1.25);
  // A vector takes no translation: its x stays 1, while the point above moved to 2.5.
  const OdGeVector3d v = shift * OdGeVector3d(1.0, 1.0, 1.0);
  EXPECT_EQ(v.x, 1.0);
  EXPECT_EQ(OdGeMatrix3d().setToTranslation({1.5, -2.0, 0.25}).translation().x, 1.5);
}

TEST(OdGeMatrix3d, ProductsMatchExactArithmetic)
{
  const std::vector<Ge3dMatrixCase> matrices = ge3dMatrices();
  const std::vector<Ge3dProductCase> products = ge3dProducts();
  for (const Ge3dProductCase& c : products)
    EXPECT_TRUE(ulpsClose(matrix3d(matrices[c.a].entries) * matrix3d(matrices[c.b].entries), c.product))
      << c.a << " x " << c.b;
  OdGeMatrix3d m = matrix3d(matrices[0].entries);
  // operator*= must multiply on the right, giving matrix 0 times matrix 1. The row's right operand
  // is asserted before its product is used, since the comparison relies on the table's order.
  m *= matrix3d(matrices[1].entries);
  ASSERT_EQ(products[1].b, 1);
  EXPECT_TRUE(ulpsClose(m, products[1].product));
}

TEST(OdGeMatrix3d, InverseAndDeterminantMatchExactArithmetic)
{
  const std::vector<Ge3dMatrixCase> matrices = ge3dMatrices();
  for (const Ge3dInverseCase& c : ge3dInverses())
  {
    // The same matrix feeds both checks, so a wrong determinant can be told apart from a wrong
    // inverse.
    const OdGeMatrix3d m = matrix3d(matrices[c.m].entries);
    EXPECT_TRUE(ulpsClose(m.inverse(), c.inverse)) << c.m;
    EXPECT_TRUE(ulpsClose(m.det(), c.det)) << c.m;
  }
}

TEST(OdGeMatrix3d, AppliesToPointsAndVectors)
{
  const std::vector<Ge3dMatrixCase> matrices = ge3dMatrices();
  for (const Ge3dApplyCase& c : ge3dApplications())
  {
    const OdGeMatrix3d m = matrix3d(matrices[c.m].entries);
    // Matrix 2 is projective: points are divided by w, vectors are not moved.
    EXPECT_TRUE(ulpsClose(m * GeTest::point(c.in), c.point)) << c.m;
    EXPECT_TRUE(ulpsClose(GeTest::point(c.in).transformBy(m), c.point)) << c.m;
    EXPECT_TRUE(ulpsClose(m * GeTest::vector(c.in), c.vector)) << c.m;
    EXPECT_TRUE(ulpsClose(GeTest::vector(c.in).transformBy(m), c.vector)) << c.m;
  }
}

TEST(OdGeMatrix3d, InverseOfASingularMatrixThrows)
{
  // A coordinate system from zero axes, as an unknown UCS gives.
  OdGeMatrix3d zeroAxes;
  // All three axis columns are zero and only the origin is set, so the determinant is exactly 0.
  zeroAxes.setCoordSystem({1.0, 2.0, 3.0}, OdGeVector3d::kIdentity, OdGeVector3d::kIdentity,
                          OdGeVector3d::kIdentity);
  EXPECT_EQ(inverseError(zeroAxes), eInvalidInput);
  EXPECT_EQ(zeroAxes.det(), 0.0);

  OdGeMatrix3d dependent;
  // The second axis is twice the first. With whole numbers the terms cancel without rounding, as
  // in 1 * 4 - 2 * 2, so the determinant can be compared with 0.0 exactly.
  dependent.setCoordSystem(OdGePoint3d::kOrigin, {1.0, 2.0, 3.0}, {2.0, 4.0, 6.0}, {0.0, 0.0, 1.0});
  EXPECT_EQ(inverseError(dependent), eInvalidInput);
  EXPECT_EQ(dependent.det(), 0.0);

  EXPECT_EQ(inverseError(OdGeMatrix3d::scaling(0.0)), eInvalidInput);
  // The determinant is about 1e-60, yet the matrix can be inverted. A fixed threshold on the
  // determinant would wrongly reject it.
  EXPECT_EQ(inverseError(OdGeMatrix3d::scaling(1e-20)), eOk);

  EXPECT_EQ(inverseError(OdGeMatrix2d::scaling(0.0)), eInvalidInput);
}

TEST(OdGeMatrix3d, RotationsMatchAnIndependentImplementation)
{
  for (const GeRotationCase& c : geRotations())
  {
    // The factory and setToRotation below are compared with the same table entries, so the two
    // cannot drift apart.
    const OdGeMatrix3d m =
      OdGeMatrix3d::rotation(c.angle, GeTest::vector(c.axis), GeTest::point(c.center));
    EXPECT_TRUE(ulpsClose(m, c.m)) << c.angle;
    EXPECT_TRUE(ulpsClose(OdGeMatrix3d().setToRotation(c.angle, GeTest::vector(c.axis),
                                                       GeTest::point(c.center)),
                          c.m));
    // The centre stays where it is.
    EXPECT_TRUE(ulpsClose(m * GeTest::point(c.center), c.center, 8));
  }
}

TEST(OdGeMatrix3d, ScalingIsAboutTheCentre)
{
  const OdGePoint3d center(1.0, -2.0, 4.0);
  const OdGeMatrix3d m = OdGeMatrix3d::scaling(3.0, center);
  // Each coordinate is centre + 3 * (p - centre): 1 + 3 * 1 = 4, -2 + 3 * 2 = 4 and 4 + 3 * 0.5 =
  // 5.5.
  const OdGePoint3d p = m * OdGePoint3d(2.0, 0.0, 4.5);
  EXPECT_EQ(p.x, 4.0);
  EXPECT_EQ(p.y, 4.0);
  EXPECT_EQ(p.z, 5.5);
  const OdGePoint3d c = m * center;
  EXPECT_EQ(c.x, 1.0);
  EXPECT_EQ(c.y, -2.0);
  EXPECT_EQ(c.z, 4.0);
  // The factor applies to three axes, so the determinant is 0.5 cubed.
  EXPECT_EQ(OdGeMatrix3d().setToScaling(0.5).det(), 0.125);
  // Scaling about this centre puts 4 in the y translation. A vector must ignore it, giving 3 and
  // not 7.
  EXPECT_EQ((m * OdGeVector3d(1.0, 1.0, 1.0)).y, 3.0);
}

TEST(OdGeMatrix3d, SetCoordSystemPutsTheAxesInTheColumns)
{
  const OdGePoint3d origin(10.0, 20.0, 30.0);
  const OdGeVector3d x(0.0, 1.0, 0.0);
  const OdGeVector3d y(-1.0, 0.0, 0.0);
  OdGeMatrix3d m;
  // The third axis is the cross product (0, 0, 1), so the frame is a quarter turn about z, moved
  // to the origin point.
  m.setCoordSystem(origin, x, y, x.crossProduct(y));
  // Written by rows, the x axis is read downwards at elements 0, 4 and 8, and the origin at 3, 7
  // and 11.
  const double expected[16] = {0.0, -1.0, 0.0, 10.0, 1.0, 0.0, 0.0, 20.0,
                               0.0, 0.0,  1.0, 30.0, 0.0, 0.0, 0.0, 1.0};
  // The axes and origin are only placed into the matrix, so no rounding is allowed for.
  EXPECT_TRUE(ulpsClose(m, expected, 0));
  // From the system to the world and back, as a UCS conversion does.
  const OdGePoint3d local(1.0, 2.0, 3.0);
  // The result is origin + 1 * x + 2 * y + 3 * z, which gives (10 - 2, 20 + 1, 30 + 3).
  const OdGePoint3d world = m * local;
  EXPECT_EQ(world.x, 8.0);
  EXPECT_EQ(world.y, 21.0);
  EXPECT_EQ(world.z, 33.0);
  const double back[3] = {1.0, 2.0, 3.0};
  EXPECT_TRUE(ulpsClose(m.inverse() * world, back, 2));

  // The frame of oracle matrix 3 is made the same way from an OCS frame.
  const GeFrameCase f = geFrames()[6];
  // The frame is picked by its position in the table, so its normal is checked first; a reordered
  // table then stops here with a clear cause.
  ASSERT_EQ(f.normal[1], 2.0);
  ASSERT_EQ(f.normal[2], 3.0);
  const OdGeMatrix3d framed = OdGeMatrix3d().setCoordSystem(
    {10.5, -3.25, 7.0}, GeTest::vector(f.ax), GeTest::vector(f.ay), GeTest::vector(f.az));
  EXPECT_TRUE(ulpsClose(framed, ge3dMatrices()[3].entries, 0));
}

TEST(OdGeMatrix3d, PlaneToWorldIsTheArbitraryAxisFrame)
{
  for (const GeFrameCase& c : geFrames())
  {
    const OdGeVector3d n = GeTest::vector(c.normal);
    const OdGeMatrix3d m = OdGeMatrix3d::planeToWorld(n);
    // The frame's axes form the columns, and the last column has no translation because the plane
    // frame keeps the world origin.
    const double expected[16] = {c.ax[0], c.ay[0], c.az[0], 0.0, c.ax[1], c.ay[1], c.az[1], 0.0,
                                 c.ax[2], c.ay[2], c.az[2], 0.0, 0.0,     0.0,     0.0,     1.0};
    EXPECT_TRUE(ulpsClose(m, expected)) << testing::PrintToString(c.normal);
    EXPECT_TRUE(ulpsClose(OdGeMatrix3d().setToPlaneToWorld(n), expected));
    // The axes are perpendicular unit vectors, so the inverse is the transpose: the same numbers
    // with each axis as a row.
    const double transposed[16] = {c.ax[0], c.ax[1], c.ax[2], 0.0, c.ay[0], c.ay[1], c.ay[2], 0.0,
                                   c.az[0], c.az[1], c.az[2], 0.0, 0.0,     0.0,     0.0,     1.0};
    EXPECT_TRUE(ulpsClose(OdGeMatrix3d::worldToPlane(n), transposed));
    EXPECT_TRUE(ulpsClose(OdGeMatrix3d().setToWorldToPlane(n), transposed));
  }
}

TEST(OdGeMatrix3d, WorldToPlaneMapsPointsAsTheOcsDoes)
{
  for (const GeOcsPointCase& c : geOcsPoints())
  {
    const OdGeVector3d n = GeTest::vector(c.normal);
    // Each direction is compared with the table and not with the other one, so an error shared by
    // both cannot cancel out in a round trip.
    EXPECT_TRUE(ulpsClose(OdGeMatrix3d::worldToPlane(n) * GeTest::point(c.wcs), c.ocs))
      << testing::PrintToString(c.normal);
    EXPECT_TRUE(ulpsClose(OdGeMatrix3d::planeToWorld(n) * GeTest::point(c.ocs), c.wcs))
      << testing::PrintToString(c.normal);
  }
}

TEST(OdGeMatrix3d, FrameOfAZeroNormalThrows)
{
  try
  {
    // The normal is not exactly zero: a length of 1e-11 already counts as having no direction.
    OdGeMatrix3d::planeToWorld(OdGeVector3d(0.0, 0.0, 1e-11));
    // Without this the test would also pass if planeToWorld returned normally.
    FAIL() << "no exception";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eInvalidInput);
  }
}

TEST(OdGeMatrix3d, EqualityComparesEveryEntryWithThePointValue)
{
  OdGeMatrix3d m;
  m(0, 3) = 5e-11;
  EXPECT_TRUE(m == OdGeMatrix3d::kIdentity);
  EXPECT_TRUE(m.isEqualTo(OdGeMatrix3d::kIdentity));
  // The negative sign matters: a comparison that forgot the absolute value would accept -2e-10 as
  // smaller than the tolerance.
  m(2, 1) = -2e-10;
  EXPECT_TRUE(m != OdGeMatrix3d::kIdentity);
  EXPECT_FALSE(m.isEqualTo(OdGeMatrix3d::kIdentity));

  OdGeMatrix3d r;
  r(1, 1) = 1.0 + 1e-6;
  // The deviation of 1e-6 is rejected with 1e-12 as the second OdGeTol argument and accepted with
  // 1e-3, so the second value decides, even for an entry of the rotation part.
  EXPECT_FALSE(r.isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(1e-3, 1e-12)));
  EXPECT_TRUE(r.isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(1e-12, 1e-3)));
}

TEST(OdGeMatrix2d, ProductsInversesAndApplicationsMatchExactArithmetic)
{
  const std::vector<Ge2dMatrixCase> matrices = ge2dMatrices();
  const std::vector<Ge2dProductCase> products = ge2dProducts();
  for (const Ge2dProductCase& c : products)
    EXPECT_TRUE(ulpsClose(matrix2d(matrices[c.a].entries) * matrix2d(matrices[c.b].entries), c.product))
      << c.a << " x " << c.b;
  OdGeMatrix2d m = matrix2d(matrices[0].entries);
  // As in 3D, this is a multiplication on the right, compared with the row for matrix 0 times
  // matrix 1.
  m *= matrix2d(matrices[1].entries);
  ASSERT_EQ(products[1].b, 1);
  EXPECT_TRUE(ulpsClose(m, products[1].product));
  for (const Ge2dInverseCase& c : ge2dInverses())
    EXPECT_TRUE(ulpsClose(matrix2d(matrices[c.m].entries).inverse(), c.inverse)) << c.m;
  for (const Ge2dApplyCase& c : ge2dApplications())
  {
    const OdGeMatrix2d a = matrix2d(matrices[c.m].entries);
    EXPECT_TRUE(ulpsClose(a * GeTest::point(c.in), c.point)) << c.m;
    EXPECT_TRUE(ulpsClose(GeTest::point(c.in).transformBy(a), c.point)) << c.m;
    EXPECT_TRUE(ulpsClose(a * GeTest::vector(c.in), c.vector)) << c.m;
    EXPECT_TRUE(ulpsClose(GeTest::vector(c.in).transformBy(a), c.vector)) << c.m;
  }
}

TEST(OdGeMatrix2d, RotationTranslationAndScaling)
{
  for (const GeRotation2dCase& c : geRotations2d())
  {
    EXPECT_TRUE(ulpsClose(OdGeMatrix2d::rotation(c.angle, GeTest::point(c.center)), c.m)) << c.angle;
    EXPECT_TRUE(ulpsClose(OdGeMatrix2d().setToRotation(c.angle, GeTest::point(c.center)), c.m));
  }
  const OdGePoint2d moved = OdGeMatrix2d::translation({0.5, -1.0}) * OdGePoint2d(1.0, 1.0);
  EXPECT_EQ(moved.x, 1.5);
  EXPECT_EQ(moved.y, 0.0);
  // The y translation of -1 must not reach the vector, whose y stays 1.
  EXPECT_EQ((OdGeMatrix2d().setToTranslation({0.5, -1.0}) * OdGeVector2d(1.0, 1.0)).y, 1.0);
  // About the centre (1, 1) this is 1 + 2 * (3 - 1) = 5 and 1 + 2 * (-1 - 1) = -3.
  const OdGePoint2d scaled = OdGeMatrix2d::scaling(2.0, {1.0, 1.0}) * OdGePoint2d(3.0, -1.0);
  EXPECT_EQ(scaled.x, 5.0);
  EXPECT_EQ(scaled.y, -3.0);
  EXPECT_EQ((OdGeMatrix2d().setToScaling(4.0) * OdGePoint2d(0.25, 1.0)).x, 1.0);
}
