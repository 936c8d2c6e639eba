/*
 * Tests intervals and axis-aligned boxes in 2D and 3D against literal values. Box results pass
 * through expectBox, whose 2D form lifts its arguments to z = 0 and hands them to the 3D form, so
 * both dimensions are compared coordinate by coordinate with exact equality. An empty box is a
 * pair of inverted corners at 1e20 and -1e20, and the tests follow that state through adding,
 * intersecting, transforming and containment. Only the rotated boxes are compared through
 * ulpsClose, since their corners carry rounding. Each test builds its own objects, so the tests
 * can run in any order.
 */
#include <limits>
#include <string>

#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeInterval.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeMatrix3d.h"
#include "GeTestUtil.h"

using GeTest::ulpsClose;

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();

// EXPECT is used instead of ASSERT, so one wrong coordinate does not hide the others. Exact
// equality suits the callers because their expected corners are copied, or come from small whole
// numbers that do not round.
void expectBox(const OdGeExtents3d& box, const OdGePoint3d& lo, const OdGePoint3d& hi)
{
  EXPECT_EQ(box.minPoint().x, lo.x);
  EXPECT_EQ(box.minPoint().y, lo.y);
  EXPECT_EQ(box.minPoint().z, lo.z);
  EXPECT_EQ(box.maxPoint().x, hi.x);
  EXPECT_EQ(box.maxPoint().y, hi.y);
  EXPECT_EQ(box.maxPoint().z, hi.z);
}

// Both boxes get z from 0 to 0, which adds two comparisons that hold trivially. The lift relies on
// the 3D constructor keeping inverted corners, so an empty 2D box still shows its 1e20 pair here.
void expectBox(const OdGeExtents2d& box, const OdGePoint2d& lo, const OdGePoint2d& hi)
{
  expectBox(OdGeExtents3d({box.minPoint().x, box.minPoint().y, 0.0},
                          {box.maxPoint().x, box.maxPoint().y, 0.0}),
            {lo.x, lo.y, 0.0}, {hi.x, hi.y, 0.0});
}

// The minimum lies above the maximum on all three axes, which is what makes the pair invalid.
const OdGePoint3d kEmptyMin(1e20, 1e20, 1e20);
const OdGePoint3d kEmptyMax(-1e20, -1e20, -1e20);
} // namespace

TEST(OdGeInterval, DefaultIntervalIsUnbounded)
{
  const OdGeInterval all;
  EXPECT_FALSE(all.isBounded());
  EXPECT_EQ(all.lowerBound(), -kInf);
  EXPECT_EQ(all.upperBound(), kInf);
  EXPECT_EQ(all.length(), kInf);
  // The probes are huge but finite, so a default made of large finite bounds, such as 1e100, would
  // fail here.
  EXPECT_TRUE(all.contains(-1e300));
  EXPECT_TRUE(all.contains(1e300));
  EXPECT_FALSE(all.isDisjoint(OdGeInterval(5.0, 6.0)));
}

TEST(OdGeInterval, BoundsAndContainmentWithTheTolerance)
{
  OdGeInterval i(1.0, 3.0);
  EXPECT_TRUE(i.isBounded());
  EXPECT_EQ(i.lowerBound(), 1.0);
  EXPECT_EQ(i.upperBound(), 3.0);
  EXPECT_EQ(i.length(), 2.0);
  double lo = 0.0;
  double hi = 0.0;
  i.getBounds(lo, hi);
  EXPECT_EQ(lo, 1.0);
  EXPECT_EQ(hi, 3.0);

  // The default tolerance is 1e-12.
  struct Case
  {
    // The offsets stay clear of the tolerance itself: half of it must pass and four times it must
    // fail. A probe at exactly 1e-12 would be decided by rounding.
    double val;
    bool in;
  } const cases[] = {{1.0, true}, {2.0, true}, {3.0, true}, {1.0 - 0.5e-12, true},
                     {3.0 + 0.5e-12, true}, {1.0 - 4e-12, false}, {3.0 + 4e-12, false}};
  for (const Case& c : cases)
    EXPECT_EQ(i.contains(c.val), c.in) << testing::PrintToString(c.val);

  // set keeps the tolerance; the bounds are kept as given.
  OdGeInterval wide(0.0, 0.0, 1e-3);
  // The probe is 5e-4 below the lower bound, inside the 1e-3 given as the third constructor
  // argument.
  EXPECT_TRUE(wide.contains(-5e-4));
  wide.set(2.0, 3.0);
  // set is called without a tolerance, and 3.0005 is inside only if the 1e-3 survived; with 1e-12
  // it would be out. 3.002 is 2e-3 past the bound and fails either way.
  EXPECT_TRUE(wide.contains(3.0005));
  EXPECT_FALSE(wide.contains(3.002));
  const OdGeInterval reversed(3.0, 1.0);
  EXPECT_EQ(reversed.lowerBound(), 3.0);
  // Nothing is swapped, so the length is 1 - 3 = -2. The value 2 is below the lower bound 3 and
  // above the upper bound 1, so it is not contained.
  EXPECT_EQ(reversed.length(), -2.0);
  EXPECT_FALSE(reversed.contains(2.0));
}

TEST(OdGeInterval, DisjointMeansApartByMoreThanTheLargerTolerance)
{
  struct Case
  {
    // In the mixed rows, a has tolerance 1e-12 and b has 1e-2. A gap of 0.001 is bridged by the
    // larger value, while a gap of 0.02 is not.
    OdGeInterval a, b;
    bool disjoint;
  } const cases[] = {
    {{0.0, 1.0}, {2.0, 3.0}, true},
    {{0.0, 1.0}, {1.0, 2.0}, false},  // touching
    {{0.0, 1.0}, {0.5, 2.0}, false},
    {{0.0, 1.0}, {0.25, 0.5}, false},
    {{0.0, 1.0}, {1.0 + 0.5e-12, 2.0}, false},
    {{0.0, 1.0}, {1.0 + 4e-12, 2.0}, true},
    {{0.0, 1.0, 1e-12}, {1.001, 2.0, 1e-2}, false},
    {{0.0, 1.0, 1e-12}, {1.02, 2.0, 1e-2}, true},
    {{0.0, 1.0}, OdGeInterval(), false},
  };
  for (const Case& c : cases)
  {
    // Both call orders must agree. If the receiver's own tolerance decided, the 1.001 row would
    // give a different answer in each direction.
    EXPECT_EQ(c.a.isDisjoint(c.b), c.disjoint) << c.b.lowerBound();
    EXPECT_EQ(c.b.isDisjoint(c.a), c.disjoint) << c.b.lowerBound();
  }
}

TEST(OdGeExtents3d, EmptyBoxAndValidity)
{
  const OdGeExtents3d empty;
  expectBox(empty, kEmptyMin, kEmptyMax);
  EXPECT_FALSE(empty.isValidExtents());
  // Dropping z leaves the x and y corners inverted, so the flat result is empty as well.
  expectBox(OdGeExtents3d().convert2d(), {1e20, 1e20}, {-1e20, -1e20});
  EXPECT_FALSE(OdGeExtents2d().isValidExtents());

  // Corners are kept as given, so an inverted pair stays invalid.
  OdGeExtents3d inverted;
  inverted.set({1.0, 1.0, 1.0}, {-1.0, -1.0, -1.0});
  expectBox(inverted, {1.0, 1.0, 1.0}, {-1.0, -1.0, -1.0});
  EXPECT_FALSE(inverted.isValidExtents());
  // One inverted axis is enough to make a box invalid, here z from 1 to 0. Zero thickness is
  // allowed, and so is a box shrunk to a single point, as the other cases show.
  EXPECT_FALSE(OdGeExtents3d({0.0, 0.0, 1.0}, {1.0, 1.0, 0.0}).isValidExtents());
  EXPECT_TRUE(OdGeExtents3d({0.0, 0.0, 1.0}, {1.0, 1.0, 1.0}).isValidExtents());
  EXPECT_FALSE(OdGeExtents2d({0.0, 1.0}, {1.0, 0.5}).isValidExtents());
  EXPECT_TRUE(OdGeExtents2d({0.0, 1.0}, {0.0, 1.0}).isValidExtents());
}

TEST(OdGeExtents3d, AddingPointsAndBoxes)
{
  OdGeExtents3d box;
  box.addPoint({1.0, 2.0, 3.0});
  expectBox(box, {1.0, 2.0, 3.0}, {1.0, 2.0, 3.0});
  // The calls chain on the same box. The first point widens y to 2..5 and x to -1..1; the second
  // pulls the y minimum down to 0 and lifts the z maximum to 4.
  box.addPoint({-1.0, 5.0, 3.0}).addPoint({0.0, 0.0, 4.0});
  expectBox(box, {-1.0, 0.0, 3.0}, {1.0, 5.0, 4.0});

  // Into any invalid box, not only the empty one, a point is both corners.
  OdGeExtents3d invalid({1.0, 1.0, 1.0}, {-1.0, -1.0, -1.0});
  // Taking minimum and maximum against the old corners would give (1, 1, 1) to (5, 6, 7), so the
  // box's validity has to be looked at before the point is merged.
  invalid.addPoint({5.0, 6.0, 7.0});
  expectBox(invalid, {5.0, 6.0, 7.0}, {5.0, 6.0, 7.0});

  // An invalid box adds nothing; an invalid receiver takes the other box.
  OdGeExtents3d grown = box;
  grown.addExt(OdGeExtents3d());
  expectBox(grown, {-1.0, 0.0, 3.0}, {1.0, 5.0, 4.0});
  // Only two coordinates change: the x maximum grows to 2.5 and the y minimum falls to -1. The z
  // range 3.5..3.6 already lies within 3..4.
  grown.addExt(OdGeExtents3d({2.0, -1.0, 3.5}, {2.5, 1.0, 3.6}));
  expectBox(grown, {-1.0, -1.0, 3.0}, {2.5, 5.0, 4.0});
  OdGeExtents3d taken({1.0, 1.0, 1.0}, {-1.0, -1.0, -1.0});
  // Merging corner by corner would leave a z minimum of 1 from the inverted box; replacing it
  // gives the correct 3.
  taken.addExt(box);
  expectBox(taken, {-1.0, 0.0, 3.0}, {1.0, 5.0, 4.0});

  OdGeExtents2d flat;
  flat.addPoint({1.0, 2.0}).addPoint({-3.0, 4.0});
  flat.addExt(OdGeExtents2d()).addExt(OdGeExtents2d({0.0, 0.0}, {0.5, 0.5}));
  expectBox(flat, {-3.0, 0.0}, {1.0, 4.0});
  expectBox(box.convert2d(), {-1.0, 0.0}, {1.0, 5.0});
}

TEST(OdGeExtents3d, ContainsWithThePointValue)
{
  const OdGeExtents3d box({0.0, 0.0, 0.0}, {1.0, 2.0, 3.0});
  // Faces belong to the box: y is on the maximum face and z on the minimum face.
  EXPECT_TRUE(box.contains({0.5, 2.0, 0.0}));
  EXPECT_TRUE(box.contains({1.0 + 5e-11, 2.0, 3.0}));
  EXPECT_FALSE(box.contains({1.0 + 2e-10, 1.0, 1.0}));
  EXPECT_FALSE(box.contains({0.5, 1.0, -2e-10}));
  // The point is 0.4 past the x face and passes only when 0.5 is the second argument of OdGeTol.
  // That is the value compared here; the first argument has no effect on the result.
  EXPECT_TRUE(box.contains({1.4, 1.0, 1.0}, OdGeTol(1e-12, 0.5)));
  EXPECT_FALSE(box.contains({1.4, 1.0, 1.0}, OdGeTol(0.5, 1e-12)));
  // An invalid box holds nothing, not even its own corners.
  EXPECT_FALSE(OdGeExtents3d().contains(OdGePoint3d::kOrigin, OdGeTol(1e30)));
  EXPECT_FALSE(OdGeExtents3d({1.0, 1.0, 1.0}, {-1.0, -1.0, -1.0}).contains({1.0, 1.0, 1.0}));

  const OdGeExtents2d flat({0.0, 0.0}, {1.0, 2.0});
  EXPECT_TRUE(flat.contains({1.0 + 5e-11, 0.0}));
  EXPECT_FALSE(flat.contains({0.5, 2.0 + 2e-10}));
  EXPECT_FALSE(OdGeExtents2d().contains({0.0, 0.0}));
}

TEST(OdGeExtents3d, IntersectWithReportsHowTheBoxesMeet)
{
  // XY boxes; the 3D runs give every box the same z range, which changes
  // no status.
  struct Case
  {
    // a is the receiver and b the argument. The expected overlap takes the larger minimum and the
    // smaller maximum per axis: (0,0)-(2,2) with (1,-1)-(3,3) gives (1,0)-(2,2).
    OdGePoint2d a0, a1, b0, b1;
    // 0 means no overlap, 1 a partial one, 2 the receiver inside the argument and 3 the argument
    // inside the receiver. Equal boxes satisfy both containments and must report 2.
    int status;
    OdGePoint2d r0, r1;
  } const cases[] = {
    {{0, 0}, {1, 1}, {2, 0}, {3, 1}, 0, {}, {}},
    {{0, 0}, {1, 1}, {0.5, 2}, {3, 3}, 0, {}, {}},
    {{0, 0}, {2, 2}, {1, 1}, {3, 3}, 1, {1, 1}, {2, 2}},
    {{0, 0}, {2, 2}, {1, -1}, {3, 3}, 1, {1, 0}, {2, 2}},
    {{1, 1}, {2, 2}, {0, 0}, {3, 3}, 2, {1, 1}, {2, 2}},
    {{0, 0}, {3, 3}, {1, 1}, {2, 2}, 3, {1, 1}, {2, 2}},
    {{0, 0}, {3, 3}, {0, 0}, {3, 3}, 2, {0, 0}, {3, 3}},  // equal: inside
    {{0, 0}, {1, 1}, {1, 0}, {2, 1}, 1, {1, 0}, {1, 1}},  // touching
    {{0, 0}, {1, 1}, {1, 1}, {0, 0}, 0, {}, {}},          // invalid operand
  };
  for (const Case& c : cases)
  {
    const std::string what = testing::PrintToString(c.b0.x) + ", " + testing::PrintToString(c.b0.y);
    const OdGeExtents2d a2(c.a0, c.a1);
    const OdGeExtents2d b2(c.b0, c.b1);
    // The output starts as a valid box that no row expects, so a call that leaves it untouched is
    // noticed, also for status 0, where it must be reset to empty.
    OdGeExtents2d r2({-7, -7}, {7, 7});
    EXPECT_EQ(a2.intersectWith(b2, &r2), c.status) << what;
    EXPECT_EQ(a2.intersectWith(b2), c.status) << what;
    const OdGeExtents3d a3({c.a0.x, c.a0.y, 0.0}, {c.a1.x, c.a1.y, 1.0});
    const OdGeExtents3d b3({c.b0.x, c.b0.y, 0.0}, {c.b1.x, c.b1.y, 1.0});
    OdGeExtents3d r3({-7, -7, -7}, {7, 7, 7});
    EXPECT_EQ(a3.intersectWith(b3, &r3), c.status) << what;
    EXPECT_EQ(a3.intersectWith(b3), c.status) << what;
    if (c.status == 0)
    {
      expectBox(r2, {1e20, 1e20}, {-1e20, -1e20});
      expectBox(r3, kEmptyMin, kEmptyMax);
    }
    else
    {
      expectBox(r2, c.r0, c.r1);
      expectBox(r3, {c.r0.x, c.r0.y, 0.0}, {c.r1.x, c.r1.y, 1.0});
    }
  }
  // Equal valid boxes report 2, so two empty ones have to be caught by their validity before their
  // corners are compared.
  EXPECT_EQ(OdGeExtents3d().intersectWith(OdGeExtents3d()), OdGeExtents3d::kIntersectNot);
}

TEST(OdGeExtents3d, TransformByBoundsTheTransformedCorners)
{
  const double half = std::sqrt(0.5);
  OdGeExtents3d cube({0.0, 0.0, 0.0}, {1.0, 1.0, 1.0});
  // With h = sqrt(0.5), (1,0) goes to (h,h), (0,1) to (-h,h) and (1,1) to (0,2h). Transforming
  // only the minimum and maximum corners would lose the whole x extent.
  cube.transformBy(OdGeMatrix3d::rotation(M_PI / 4, OdGeVector3d::kZAxis));
  const double lo[3] = {-half, 0.0, 0.0};
  const double hi[3] = {half, 2.0 * half, 1.0};
  EXPECT_TRUE(ulpsClose(cube.minPoint(), lo));
  EXPECT_TRUE(ulpsClose(cube.maxPoint(), hi));

  OdGeExtents3d moved({0.0, 0.0, 0.0}, {1.0, 2.0, 3.0});
  // The right-hand factor acts first: x 0..1 shifts to 1..2, then becomes -4..-2. The other order
  // would give -1..1. The negative factor also swaps which corner is the minimum.
  moved.transformBy(OdGeMatrix3d::scaling(-2.0) * OdGeMatrix3d::translation({1.0, 1.0, 1.0}));
  expectBox(moved, {-4.0, -6.0, -8.0}, {-2.0, -2.0, -2.0});

  OdGeExtents3d empty;
  // Scaling the raw corners by -1 would turn 1e20/-1e20 into a valid box covering everything, so
  // an empty box has to be left alone.
  empty.transformBy(OdGeMatrix3d::scaling(-1.0));
  expectBox(empty, kEmptyMin, kEmptyMax);

  OdGeExtents2d square({0.0, 0.0}, {1.0, 1.0});
  square.transformBy(OdGeMatrix2d::rotation(M_PI / 4));
  const double lo2[2] = {-half, 0.0};
  const double hi2[2] = {half, 2.0 * half};
  EXPECT_TRUE(ulpsClose(square.minPoint(), lo2));
  EXPECT_TRUE(ulpsClose(square.maxPoint(), hi2));
  OdGeExtents2d empty2;
  empty2.transformBy(OdGeMatrix2d::scaling(-1.0));
  expectBox(empty2, {1e20, 1e20}, {-1e20, -1e20});
}
