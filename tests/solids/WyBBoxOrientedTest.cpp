// Oriented boxes: the closed-form cases, a known box under random
// rotations, the principal axes of LAPACK's dsyev on the same scatter
// matrices, refusals, and the box solid.
#include <gtest/gtest.h>

#include <lapacke.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "ge/GeMatrix3d.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyBBoxOriented.h"

using namespace SolidsTest;

namespace
{
// Checks the axes, half axes and centre that COBBox2 and COBBox3 find for point sets against
// closed forms, known rotations and LAPACK's eigenvectors. The helpers make the points and boxOf
// runs calcOrientation before calcSize on one axes array, because the size is measured along the
// axes found first. Axes come in increasing order of spread and with a free sign, so expected
// values are listed shortest side first and compared as lines. The last test turns boxes into
// solids and compares volume and extents, which is why it alone runs on the modeler fixture.
std::vector<OdGePoint3d> blockCorners(double x, double y, double z)
{
  std::vector<OdGePoint3d> points;
  // Bit 0 of i picks x, bit 1 y and bit 2 z, so i = 5 gives (x, 0, z). The block has one corner at
  // the origin and its centre at half its sides.
  for (int i = 0; i < 8; ++i)
    points.emplace_back(i & 1 ? x : 0, i & 2 ? y : 0, i & 4 ? z : 0);
  return points;
}

// Whether u is v or -v.
bool sameLine(const OdGeVector3d& u, const OdGeVector3d& v, double tol)
{
  // A principal axis is fixed only up to its sign, so both differences are tried. For unit vectors
  // the length of the difference is close to the angle in radians, which makes tol an angle.
  return (u - v).length() < tol || (u + v).length() < tol;
}

// The points are taken by value, so the caller's list stays as it was. EXPECT is used because
// gtest's ASSERT macros cannot stand in a function that returns a value.
WyBBox::COBBox3 boxOf(std::vector<OdGePoint3d> points, OdGeVector3d* axes)
{
  WyBBox::COBBox3 box;
  EXPECT_TRUE(box.calcOrientation(points, axes));
  EXPECT_TRUE(box.calcSize(points, axes));
  return box;
}

// The eigenvectors of the points' scatter matrix by LAPACK, as columns in
// increasing order of eigenvalue.
std::vector<OdGeVector3d> lapackAxes(const std::vector<OdGePoint3d>& points)
{
  OdGeVector3d mean;
  for (const OdGePoint3d& p : points)
    mean += p - OdGePoint3d::kOrigin;
  // The list must not be empty, or this divides by zero.
  mean /= static_cast<double>(points.size());
  double a[9] = {};
  for (const OdGePoint3d& p : points)
  {
    // The mean goes out before the products are formed. At coordinates near 1e7 the raw squares
    // are near 1e14, where neighbouring doubles lie about 0.016 apart, too coarse for a spread of
    // 1.
    const OdGeVector3d d = p - OdGePoint3d::kOrigin - mean;
    for (unsigned i = 0; i < 3; ++i)
      for (unsigned j = 0; j < 3; ++j)
        a[i * 3 + j] += d[i] * d[j];
  }
  double w[3];
  // dsyev overwrites a with the eigenvectors and puts the eigenvalues in w in ascending order. In
  // row-major layout eigenvector k is column k, that is a[k], a[k + 3] and a[k + 6].
  EXPECT_EQ(LAPACKE_dsyev(LAPACK_ROW_MAJOR, 'V', 'U', 3, a, 3, w), 0);
  return {OdGeVector3d(a[0], a[3], a[6]), OdGeVector3d(a[1], a[4], a[7]), OdGeVector3d(a[2], a[5], a[8])};
}

OdGeMatrix3d randomRotation(std::mt19937& random)
{
  std::normal_distribution<double> normal;
  // A uniformly random unit quaternion.
  double q[4];
  double length = 0;
  // Four independent normal values have no preferred direction in four dimensions, so scaling them
  // to length 1 gives the uniform distribution. Here length gathers the squared length, hence the
  // root below.
  for (double& c : q)
  {
    c = normal(random);
    length += c * c;
  }
  for (double& c : q)
    c /= std::sqrt(length);
  const double w = q[0], x = q[1], y = q[2], z = q[3];
  OdGeMatrix3d r;
  // The three vectors are the images of the x, y and z axes. With w = z = sqrt(1/2) and x = y = 0
  // the first becomes (0, 1, 0), a quarter turn about z.
  r.setCoordSystem(OdGePoint3d::kOrigin,
                   OdGeVector3d(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)),
                   OdGeVector3d(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)),
                   OdGeVector3d(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)));
  return r;
}
} // namespace

TEST(WyOBBox, RectangleAndBlockByClosedForm)
{
  std::vector<OdGePoint2d> rectangle = {{0, 0}, {4, 0}, {0, 2}, {4, 2}};
  WyBBox::COBBox2 flat;
  OdGeVector2d axes2[2];
  ASSERT_TRUE(flat.calcOrientation(rectangle, axes2));
  ASSERT_TRUE(flat.calcSize(rectangle, axes2));
  // The side of 2 along y is the shorter one, so y comes first, with half length 1, and x second,
  // with half length 2.
  EXPECT_NEAR(std::fabs(axes2[0].y), 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(axes2[1].x), 1.0, 1e-12);
  EXPECT_TRUE(flat.m_center.isEqualTo(OdGePoint2d(2, 1), OdGeTol(1e-12)));
  EXPECT_NEAR(flat.m_halfAxes[0].length(), 1.0, 1e-12);
  EXPECT_NEAR(flat.m_halfAxes[1].length(), 2.0, 1e-12);

  OdGeVector3d axes[3];
  const WyBBox::COBBox3 block = boxOf(blockCorners(4, 2, 1), axes);
  const OdGeVector3d expected[] = {OdGeVector3d::kZAxis, OdGeVector3d::kYAxis, OdGeVector3d::kXAxis};
  const double halves[] = {0.5, 1, 2};
  for (unsigned i = 0; i < 3; ++i)
  {
    EXPECT_TRUE(sameLine(axes[i], expected[i], 1e-12)) << i;
    EXPECT_NEAR(block.m_halfAxes[i].length(), halves[i], 1e-12) << i;
  }
  EXPECT_TRUE(block.m_center.isEqualTo(OdGePoint3d(2, 1, 0.5), OdGeTol(1e-12)));
}

TEST(WyOBBox, AKnownBoxUnderRandomRotationsGivesTheRotationsColumns)
{
  // The fixed seed repeats the same cases on each run. The standard leaves the distributions'
  // algorithms open, so another standard library may draw other rotations, and the expectations
  // are therefore computed from r and shift.
  std::mt19937 random(20261229);
  std::uniform_real_distribution<double> offset(-50, 50);
  for (int round = 0; round < 20; ++round)
  {
    const OdGeMatrix3d r = randomRotation(random);
    const OdGeVector3d shift(offset(random), offset(random), offset(random));
    // Distinct spreads 1 < 3 < 7 along the box's own z, y, x.
    std::vector<OdGePoint3d> points = blockCorners(7, 3, 1);
    for (OdGePoint3d& p : points)
      p = r * p + shift;
    OdGeVector3d axes[3];
    const WyBBox::COBBox3 box = boxOf(points, axes);
    const OdGeVector3d columns[] = {r * OdGeVector3d::kZAxis, r * OdGeVector3d::kYAxis, r * OdGeVector3d::kXAxis};
    const double halves[] = {0.5, 1.5, 3.5};
    for (unsigned i = 0; i < 3; ++i)
    {
      EXPECT_TRUE(sameLine(axes[i], columns[i], 1e-9)) << round << " axis " << i;
      EXPECT_NEAR(box.m_halfAxes[i].length(), halves[i], 1e-9) << round;
    }
    // The unmoved block's centre is half its sides, (3.5, 1.5, 0.5), and goes through the same
    // rotation and shift as the corners.
    EXPECT_TRUE(box.m_center.isEqualTo(r * OdGePoint3d(3.5, 1.5, 0.5) + shift, OdGeTol(1e-9))) << round;
  }
}

TEST(WyOBBox, PrincipalAxesAgreeWithLapack)
{
  std::mt19937 random(7);
  std::normal_distribution<double> normal;
  for (int round = 0; round < 10; ++round)
  {
    const OdGeMatrix3d r = randomRotation(random);
    // An ellipsoidal cloud with spreads 1, 4 and 9.
    std::vector<OdGePoint3d> points;
    // The variances are about 81, 16 and 1. Such well separated eigenvalues keep the eigenvectors
    // steady under rounding; with nearly equal ones two correct solvers could differ by far more
    // than 1e-9.
    for (int i = 0; i < 500; ++i)
      points.push_back(r * OdGePoint3d(9 * normal(random), 4 * normal(random), normal(random)));
    OdGeVector3d axes[3];
    boxOf(points, axes);
    const std::vector<OdGeVector3d> lapack = lapackAxes(points);
    for (unsigned i = 0; i < 3; ++i)
      EXPECT_TRUE(sameLine(axes[i], lapack[i], 1e-9)) << round << " axis " << i;
    // Every point lies in the box.
    WyBBox::COBBox3 box = boxOf(points, axes);
    for (const OdGePoint3d& p : points)
      for (unsigned i = 0; i < 3; ++i)
      {
        // The axes have length 1, so the dot product is the distance from the centre along the
        // axis and can be held against the half length directly.
        const double along = (p - box.m_center).dotProduct(axes[i]);
        EXPECT_LE(std::fabs(along), box.m_halfAxes[i].length() + 1e-9);
      }
  }
}

// Grids of points fill their boxes symmetrically, so the box's own axes are
// the principal ones; the sizes leave part-filled blocks and steps behind.
TEST(WyOBBox, LargeRotatedGridsFarFromTheOriginGiveTheirBoxes)
{
  std::mt19937 random(5);
  const struct
  {
    int nx, ny, nz;
  } grids[] = {{41, 29, 1}, {13, 11, 9}, {64, 16, 1}, {50, 21, 7}};
  for (const auto& g : grids)
  {
    const OdGeMatrix3d r = randomRotation(random);
    const OdGeVector3d shift(2e5, -3e5, 1e5);
    // A single layer has nz - 1 = 0, so the z coordinate must not be computed by the division
    // below.
    const bool flat = g.nz == 1;
    // Spreads 8 > 4 > 2 along the grid's x, y, z.
    const double sides[] = {8, 4, flat ? 0.0 : 2.0};
    std::vector<OdGePoint3d> points;
    std::vector<OdGePoint2d> points2;
    for (int i = 0; i < g.nx; ++i)
      for (int j = 0; j < g.ny; ++j)
        for (int k = 0; k < g.nz; ++k)
        {
          // The product comes first, so the division is done in double; i / (nx - 1) alone would
          // be an integer division. With nx = 41, i = 20 gives 8 * 20 / 40 = 4, the middle.
          const OdGePoint3d p(sides[0] * i / (g.nx - 1), sides[1] * j / (g.ny - 1),
                              flat ? 0.0 : sides[2] * k / (g.nz - 1));
          points.push_back(r * p + shift);
          // For nz > 1 each plane point is repeated nz times, which scales the scatter matrix but
          // leaves its axes and the box unchanged.
          points2.emplace_back(p.x * 0.6 - p.y * 0.8 + shift.x, p.x * 0.8 + p.y * 0.6 + shift.y);
        }
    // This copy shows whether calcOrientation altered or reordered the list that calcSize reads
    // next.
    const std::vector<OdGePoint3d> given = points;
    WyBBox::COBBox3 box;
    OdGeVector3d axes[3];
    ASSERT_TRUE(box.calcOrientation(points, axes));
    EXPECT_EQ(points, given) << points.size();
    ASSERT_TRUE(box.calcSize(points, axes));
    const OdGeVector3d columns[] = {r * OdGeVector3d::kZAxis, r * OdGeVector3d::kYAxis, r * OdGeVector3d::kXAxis};
    for (unsigned i = 0; i < 3; ++i)
    {
      EXPECT_TRUE(sameLine(axes[i], columns[i], 1e-9)) << points.size() << " axis " << i;
      // The sides are listed x, y, z but the axes run from the smallest spread up, so axis 0 pairs
      // with sides[2], which is 0 for a flat grid.
      EXPECT_NEAR(box.m_halfAxes[i].length(), sides[2 - i] / 2, 1e-9) << points.size() << " axis " << i;
    }
    const OdGePoint3d centre = r * OdGePoint3d(4, 2, flat ? 0.0 : 1.0) + shift;
    EXPECT_TRUE(box.m_center.isEqualTo(centre, OdGeTol(1e-8))) << points.size();

    // The same grid in the plane, turned by the angle whose cosine is 0.6.
    WyBBox::COBBox2 box2;
    OdGeVector2d axes2[2];
    ASSERT_TRUE(box2.calcOrientation(points2, axes2));
    ASSERT_TRUE(box2.calcSize(points2, axes2));
    EXPECT_NEAR(std::fabs(axes2[1].dotProduct(OdGeVector2d(0.6, 0.8))), 1.0, 1e-12) << points2.size();
    EXPECT_NEAR(box2.m_halfAxes[1].length(), 4.0, 1e-9) << points2.size();
    EXPECT_NEAR(box2.m_halfAxes[0].length(), 2.0, 1e-9) << points2.size();
    // The grid's centre (4, 2) turns into (0.6 * 4 - 0.8 * 2, 0.8 * 4 + 0.6 * 2) = (0.8, 4.4)
    // before the shift.
    EXPECT_TRUE(box2.m_center.isEqualTo(OdGePoint2d(2.4 - 1.6 + shift.x, 3.2 + 1.2 + shift.y), OdGeTol(1e-8)))
      << points2.size();
  }
}

// Clouds of some thousand points far from the origin: the axes are LAPACK's
// on the scatter matrix summed point by point about the mean, and the box
// spans the points' projections on them.
TEST(WyOBBox, LargeFarCloudsAgreeWithLapackAndTheirProjections)
{
  std::mt19937 random(17);
  std::normal_distribution<double> normal;
  const struct
  {
    // The counts 511, 512 and 513 lie on both sides of a power of two, so a sum taken in blocks of
    // such a size meets full and part-filled last blocks.
    std::size_t count;
    double offset;
  } clouds[] = {{511, 1e3}, {512, 1e6}, {513, 1e6}, {2053, 1e7}, {20000, 1e5}};
  for (const auto& c : clouds)
  {
    const OdGeMatrix3d r = randomRotation(random);
    const OdGeVector3d shift(c.offset, -0.5 * c.offset, 0.25 * c.offset);
    std::vector<OdGePoint3d> points;
    for (std::size_t i = 0; i < c.count; ++i)
      points.push_back(r * OdGePoint3d(9 * normal(random), 4 * normal(random), normal(random)) + shift);
    OdGeVector3d axes[3];
    const WyBBox::COBBox3 box = boxOf(points, axes);
    const std::vector<OdGeVector3d> lapack = lapackAxes(points);
    for (unsigned i = 0; i < 3; ++i)
    {
      EXPECT_TRUE(sameLine(axes[i], lapack[i], 1e-9)) << c.count << " axis " << i;
      double lo = std::numeric_limits<double>::infinity();
      double hi = -lo;
      for (const OdGePoint3d& p : points)
      {
        const double along = (p - OdGePoint3d::kOrigin).dotProduct(axes[i]);
        lo = std::min(lo, along);
        hi = std::max(hi, along);
      }
      EXPECT_NEAR(box.m_halfAxes[i].length(), (hi - lo) / 2, 1e-12 * (hi - lo)) << c.count << " axis " << i;
      // The centre carries the offset, so its rounding grows with it: 1e-9 is allowed at offset
      // 1e3 and 1e-5 at 1e7. The half length is a difference, and its tolerance goes with the
      // width instead.
      EXPECT_NEAR((box.m_center - OdGePoint3d::kOrigin).dotProduct(axes[i]), (lo + hi) / 2, 1e-12 * c.offset)
        << c.count << " axis " << i;
    }
  }
}

TEST(WyOBBox, DegenerateAndRefusedSets)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct
  {
    std::vector<OdGePoint3d> points;
    bool accepted;
    int zeroHalfAxes;
    const char* what;
  } cases[] = {
    {{}, false, 3, "empty"},
    {{{1, 2, 3}}, true, 3, "single point"},
    {{{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}, true, 2, "collinear"},
    {{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {4, 2, 0}}, true, 1, "coplanar"},
    {{{0, 0, 0}, {nan, 0, 0}}, false, 3, "NaN"},
    {{{0, 0, 0}, {0, inf, 0}}, false, 3, "infinite"},
  };
  for (const auto& c : cases)
  {
    std::vector<OdGePoint3d> points = c.points;
    WyBBox::COBBox3 box;
    box.m_center = OdGePoint3d(9, 9, 9);
    // These axes have length 8.66 and the centre above is not the origin, so the checks below pass
    // only if the calls write both, on refusal too.
    OdGeVector3d axes[3] = {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
    EXPECT_EQ(box.calcOrientation(points, axes), c.accepted) << c.what;
    EXPECT_EQ(box.calcSize(points, axes), c.accepted) << c.what;
    int zero = 0;
    for (unsigned i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(axes[i].length(), 1.0, 1e-12) << c.what;
      // The comparison counts as 0 or 1. A NaN length compares false, so it would leave the count
      // short.
      zero += box.m_halfAxes[i].length() < 1e-12;
    }
    EXPECT_EQ(zero, c.zeroHalfAxes) << c.what;
    // A refused set leaves an all-zero box; a single point is its centre.
    if (!c.accepted)
    {
      EXPECT_TRUE(box.m_center.isEqualTo(OdGePoint3d::kOrigin)) << c.what;
    }
    if (c.points.size() == 1)
    {
      EXPECT_TRUE(box.m_center.isEqualTo(c.points[0], OdGeTol(1e-12))) << c.what;
    }
  }
}

class WyOBBoxSolid : public ModelerTest
{
};

TEST_F(WyOBBoxSolid, TheBoxSolidCoversTheBox)
{
  std::mt19937 random(11);
  const struct
  {
    std::vector<OdGePoint3d> points;
    // The rectangle has no thickness of its own; 8e-4 is 4 * 2 * 1e-4, the thickness the solid
    // gets.
    double volume;
    const char* what;
  } cases[] = {
    {blockCorners(4, 2, 1), 8.0, "block"},
    {{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {4, 2, 0}}, 8e-4, "rectangle: 1e-4 thick"},
  };
  for (const auto& c : cases)
  {
    const OdGeMatrix3d r = randomRotation(random);
    std::vector<OdGePoint3d> points = c.points;
    for (OdGePoint3d& p : points)
      p = r * p;
    OdGeVector3d axes[3];
    const WyBBox::COBBox3 box = boxOf(points, axes);
    OdDb3dSolidPtr pSolid;
    ASSERT_EQ(box.makeSolid(pSolid), 0) << c.what;
    ASSERT_FALSE(pSolid.isNull()) << c.what;
    EXPECT_NEAR(volumeOf(pSolid), c.volume, c.volume * 1e-6) << c.what;
    // The solid's box is the box of the points' box corners.
    OdGeExtents3d expected;
    for (int k = 0; k < 8; ++k)
    {
      OdGePoint3d corner = box.m_center;
      // Bit i of k picks the sign along half axis i, so k = 5 gives plus, minus, plus.
      for (unsigned i = 0; i < 3; ++i)
        corner += box.m_halfAxes[i] * ((k >> i) & 1 ? 1.0 : -1.0);
      expected.addPoint(corner);
    }
    OdGeExtents3d extents;
    ASSERT_EQ(pSolid->getGeomExtents(extents), eOk);
    // For the rectangle the expected corners lie in one plane, and 1e-3 leaves room for the
    // solid's thickness of 1e-4.
    EXPECT_TRUE(extents.minPoint().isEqualTo(expected.minPoint(), OdGeTol(1e-3))) << c.what;
    EXPECT_TRUE(extents.maxPoint().isEqualTo(expected.maxPoint(), OdGeTol(1e-3))) << c.what;
  }
  // The modeler makes no box thinner than 1e-3 along two sides: segments
  // and single points give -1 and no solid.
  const std::vector<OdGePoint3d> thin[] = {{{0, 0, 0}, {3, 3, 0}}, {{1, 2, 3}}};
  for (const std::vector<OdGePoint3d>& points : thin)
  {
    OdGeVector3d axes[3];
    const WyBBox::COBBox3 box = boxOf(points, axes);
    // The pointer starts out set, so finding it null afterwards shows that a failing makeSolid
    // clears it.
    OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
    EXPECT_EQ(box.makeSolid(pSolid), -1) << points.size();
    EXPECT_TRUE(pSolid.isNull());
  }
}
