// Regions from curves: the copies handed to the SDK run head to tail, the
// caller's curves never change, and the looser retry gives the global point
// tolerance back on every way out.
#include "regions/build/WyRegionsBuild.h"

#include <gtest/gtest.h>

#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "ge/sisl/SislAbort.h"
#include "root/OdError.h"
#include "curves/CurvesFixture.h"
#include "RegionShapes.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "RegionsGeos.h"
#include "support/DbTestUtil.h"

using namespace RegionShapes;
using CurvesTest::kPi;
using DbTest::expectNear;

namespace
{
// Builds regions from small sets of lines, arcs and circles whose areas are known by hand, and
// reads the answers back as areas, counts and pointers. Helpers make fresh lines and wrap them in
// the curve arrays the calls take; later tests go on to planar surfaces, contours and records.
// Output variables often start with something in them, so that a failing call has to show that it
// empties them. The abort hook, the point tolerance and the modeler extension are global, so a
// test that touches one must leave it as it was.
class RegionsBuild : public RegionsWithAcis
{
};

OdDbCurvePtr lineOf(const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  return OdDbCurvePtr(p);
}

// The element has to be a curve, because the result of the cast is used without a check.
OdGePoint3d startOf(const OdRxObjectPtr& curve)
{
  OdGePoint3d p;
  OdDbCurve::cast(curve.get())->getStartPoint(p);
  return p;
}

OdGePoint3d endOf(const OdRxObjectPtr& curve)
{
  OdGePoint3d p;
  OdDbCurve::cast(curve.get())->getEndPoint(p);
  return p;
}

// Keeps the order given and shares the curves instead of cloning them, so a test can compare
// pointers with its own curves and see whether a call changed them.
WyRegions::CurveArray arrayOf(std::initializer_list<OdDbCurvePtr> curves)
{
  WyRegions::CurveArray array;
  for (const OdDbCurvePtr& c : curves)
    array.append(OdRxObjectPtr(c));
  return array;
}

// A square of side 4 whose corners miss each other by the gap.
WyRegions::CurveArray gappedSquare(double gap)
{
  // All four corners miss, the last included: with a gap of 1e-3 the first line ends at (4, 0) and
  // the second starts at (4, 0.001), while the fourth ends at (0, 0.001) and not at the origin.
  return arrayOf({lineOf({0, 0, 0}, {4, 0, 0}), lineOf({4, gap, 0}, {4, 4, 0}), lineOf({4 - gap, 4, 0}, {0, 4, 0}),
                  lineOf({0, 4 - gap, 0}, {0, gap, 0})});
}

// Stops the SDK only while the looser tolerance is set.
int abortWhenLoose()
{
  // The comparison is exact: if the retry set any other value the hook would return 0 throughout,
  // nothing would be thrown, and the test that installs it would report that the retry did not
  // stop.
  return OdGeContext::gTol.equalPoint() == 1.15e-5 ? 1 : 0;
}

// Corners of a right triangle with legs 4 and 3, hence the area 4 * 3 / 2 = 6 expected below.
const OdGePoint3d P0(0, 0, 0), P1(4, 0, 0), P2(0, 3, 0);
} // namespace

TEST_F(RegionsBuild, CopiesRunHeadToTail)
{
  // The middle line is given backwards, P2 to P1, so its copy alone has to be turned to make the
  // chain P0, P1, P2, P0.
  const WyRegions::CurveArray curves = arrayOf({lineOf(P0, P1), lineOf(P2, P1), lineOf(P2, P0)});
  WyRegions::CurveArray oriented;
  WyRegions::orientSegments(curves, oriented, 1e-6);
  ASSERT_EQ(oriented.size(), 3u);
  const OdGePoint3d expected[3][2] = {{P0, P1}, {P1, P2}, {P2, P0}};
  for (unsigned i = 0; i < 3; ++i)
  {
    // Holds for the two lines that need no turning as well: they too are copied, not passed
    // through.
    EXPECT_NE(oriented[i].get(), curves[i].get());
    expectNear(startOf(oriented[i]), expected[i][0], 0);
    expectNear(endOf(oriented[i]), expected[i][1], 0);
  }
  // The caller's lines keep their directions.
  expectNear(startOf(curves[1]), P2, 0);
  expectNear(endOf(curves[1]), P1, 0);
}

TEST_F(RegionsBuild, LoneCurvesAndPairsAreTurned)
{
  // A circle meets itself at its start, so its copy is turned.
  const OdDbCurvePtr circle = circleOf(0, 0, 1);
  WyRegions::CurveArray oriented;
  WyRegions::orientSegments(arrayOf({circle}), oriented, 1e-6);
  ASSERT_EQ(oriented.size(), 1u);
  OdGeVector3d normal = OdDbCircle::cast(oriented[0].get())->normal();
  // A circle has no two ends to swap, so its turning shows in the normal, which goes from +Z to
  // -Z.
  EXPECT_TRUE(normal.isEqualTo(-OdGeVector3d::kZAxis));
  // Two arcs P -> Q and Q -> P: both copies turned, still one loop.
  const OdDbArcPtr upper = OdDbArc::createObject(), lower = OdDbArc::createObject();
  upper->setRadius(1);
  upper->setStartAngle(0);
  upper->setEndAngle(3.141592653589793);
  lower->setRadius(1);
  lower->setStartAngle(3.141592653589793);
  // The end angle is below the start angle, so the arc runs on through 3/2 pi, from (-1, 0) along
  // the lower half to (1, 0).
  lower->setEndAngle(0);
  // The output array still holds the circle's copy from the call above; a size of 2 and not 3
  // shows that it is emptied first.
  WyRegions::orientSegments(arrayOf({OdDbCurvePtr(upper), OdDbCurvePtr(lower)}), oriented, 1e-6);
  ASSERT_EQ(oriented.size(), 2u);
  // The upper arc was drawn from (1, 0) to (-1, 0), so its turned copy starts at (-1, 0). The
  // tolerance is not 0 here because the sine of the rounded pi is about 1e-16.
  expectNear(startOf(oriented[0]), OdGePoint3d(-1, 0, 0), 1e-12);
  expectNear(endOf(oriented[0]), OdGePoint3d(1, 0, 0), 1e-12);
  expectNear(startOf(oriented[1]), OdGePoint3d(1, 0, 0), 1e-12);
  expectNear(endOf(oriented[1]), OdGePoint3d(-1, 0, 0), 1e-12);
}

TEST_F(RegionsBuild, RegionsOfLoops)
{
  // Starts with a unit square in the output, so the empty vector after the failed call proves that
  // the old content is dropped even when nothing is built.
  std::vector<OdDbRegionPtr> regions{regionOf(box(0, 0, 1, 1))};
  WyRegions::CurveArray none;
  EXPECT_FALSE(WyRegions::createRegionsFromCurves(none, regions, 1e-6, false));
  EXPECT_TRUE(regions.empty());

  WyRegions::CurveArray triangle = arrayOf({lineOf(P0, P1), lineOf(P2, P1), lineOf(P2, P0)});
  ASSERT_TRUE(WyRegions::createRegionsFromCurves(triangle, regions, 1e-6, false));
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_NEAR(std::fabs(areaOf(regions[0])), 6.0, 1e-9);

  // Two sides without the third do not close. The triangle's region from the call before must be
  // gone afterwards.
  WyRegions::CurveArray open = arrayOf({lineOf(P0, P1), lineOf(P1, P2)});
  EXPECT_FALSE(WyRegions::createRegionsFromCurves(open, regions, 1e-6, false));
  EXPECT_TRUE(regions.empty());

  // A square with a smaller square inside: two regions; combined, the ring
  // and the inner square.
  const auto nested = [] {
    // The inner outline is a circle of radius 1 and area pi, the outer one a square of side 6 and
    // area 36. Each call makes new curves, so the second build does not depend on what the first
    // did to its own.
    return arrayOf({circleOf(0, 0, 1), DbTest::lightweight({{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}}, true)});
  };
  WyRegions::CurveArray loops = nested();
  ASSERT_TRUE(WyRegions::createRegionsFromCurves(loops, regions, 1e-6, false));
  ASSERT_EQ(regions.size(), 2u);
  // Not combined, the square keeps its full area and the disc is counted twice over: 36 + pi.
  EXPECT_NEAR(areaOf(regions[0]) + areaOf(regions[1]), 36 + 3.141592653589793, 1e-9);
  loops = nested();
  ASSERT_TRUE(WyRegions::createRegionsFromCurves(loops, regions, 1e-6, true));
  ASSERT_EQ(regions.size(), 2u);
  // Combined, the disc is cut out of the square, (36 - pi) + pi = 36.
  EXPECT_NEAR(areaOf(regions[0]) + areaOf(regions[1]), 36, 1e-9);
}

TEST_F(RegionsBuild, RetryRestoresThePointTolerance)
{
  const double saved = OdGeContext::gTol.equalPoint();
  std::vector<OdDbRegionPtr> regions;
  // Gaps of 1e-6 close only at the looser tolerance.
  WyRegions::CurveArray square = gappedSquare(1e-6);
  ASSERT_TRUE(WyRegions::createRegionsFromCurves(square, regions, 1e-5, false));
  EXPECT_EQ(regions.size(), 1u);
  // Compared exactly: the old value itself has to come back, not one computed from the looser
  // tolerance.
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), saved);
  // Gaps of 1e-3 close at neither.
  square = gappedSquare(1e-3);
  EXPECT_FALSE(WyRegions::createRegionsFromCurves(square, regions, 1e-5, false));
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), saved);

  square = gappedSquare(1e-6);
  // The third way out is an exception. The gap is again one that needs the retry, so the hook gets
  // its chance while the looser value is set.
  initRegenAbort(&abortWhenLoose);
  try
  {
    WyRegions::createRegionsFromCurves(square, regions, 1e-5, false);
    ADD_FAILURE() << "the retry did not stop";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eUserBreakTiling);
  }
  // The hook is global; left in place it would stop later builds that reach the same tolerance.
  initRegenAbort(nullptr);
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), saved);
  EXPECT_TRUE(regions.empty());
}

TEST_F(RegionsBuild, OneRegionThroughTheModeler)
{
  OdDbRegionPtr region;
  WyRegions::CurveArray none;
  EXPECT_FALSE(WyRegions::createRegionFromCurves(none, region, 1e-6));
  EXPECT_TRUE(region.isNull());
  WyRegions::CurveArray triangle = arrayOf({lineOf(P0, P1), lineOf(P1, P2), lineOf(P2, P0)});
  EXPECT_TRUE(WyRegions::createRegionFromCurves(triangle, region, 1e-6));
  EXPECT_NEAR(std::fabs(areaOf(region)), 6.0, 1e-9);
  std::list<OdDbCurvePtr> list{lineOf(P0, P1), lineOf(P1, P2), lineOf(P2, P0)};
  // Cleared so that the check after the call proves the list overload made a region, and not the
  // array overload before it.
  region = OdDbRegionPtr();
  EXPECT_TRUE(WyRegions::createRegionFromCurves(list, region, 1e-6));
  EXPECT_TRUE(region.get());
}

// Awkward loops give whole regions or none, never a region of a half-made
// loop: a duplicated side, a loop of no area, two squares touching at a
// corner (a self-touching figure of eight).
TEST_F(RegionsBuild, AwkwardLoopsGiveADefinedAnswer)
{
  // The area is the total over the regions made, so the figure of eight may come back as one
  // region or two: 2 * 2 + 2 * 2 = 8 either way. The duplicated side adds nothing to 4 * 4 = 16.
  const struct
  {
    const char* name;
    WyRegions::CurveArray curves;
    bool made;
    double area;
  } cases[] = {
    {"duplicated side",
     arrayOf({lineOf({0, 0, 0}, {4, 0, 0}), lineOf({4, 0, 0}, {4, 4, 0}), lineOf({4, 4, 0}, {0, 4, 0}),
              lineOf({0, 4, 0}, {0, 0, 0}), lineOf({0, 0, 0}, {4, 0, 0})}),
     true, 16},
    {"there and back", arrayOf({lineOf({0, 0, 0}, {4, 0, 0}), lineOf({4, 0, 0}, {0, 0, 0})}), false, 0},
    {"figure of eight",
     arrayOf({lineOf({0, 0, 0}, {2, 0, 0}), lineOf({2, 0, 0}, {2, 2, 0}), lineOf({2, 2, 0}, {4, 2, 0}),
              lineOf({4, 2, 0}, {4, 4, 0}), lineOf({4, 4, 0}, {2, 4, 0}), lineOf({2, 4, 0}, {2, 2, 0}),
              lineOf({2, 2, 0}, {0, 2, 0}), lineOf({0, 2, 0}, {0, 0, 0})}),
     true, 8},
  };
  // Taken by value, since the cases are const and the copy gives the call a curve array that is
  // not.
  for (auto c : cases)
  {
    std::vector<OdDbRegionPtr> regions;
    EXPECT_EQ(WyRegions::createRegionsFromCurves(c.curves, regions, 1e-6, false), c.made) << c.name;
    double total = 0.0;
    for (const OdDbRegionPtr& r : regions)
    {
      // Two different questions: whether the pointer is set, which must stop the test before it is
      // followed, and then whether the region behind it has content.
      ASSERT_TRUE(r.get()) << c.name;
      EXPECT_FALSE(r->isNull()) << c.name;
      // Absolute values keep faces of opposite orientation from cancelling: 4 and -4 would add up
      // to 0.
      total += std::fabs(areaOf(r));
    }
    EXPECT_NEAR(total, c.area, 1e-9) << c.name;
  }
}

TEST_F(RegionsBuild, RegionOfAPlanarSurface)
{
  OdDbRegionPtr region = regionOf(box(0, 0, 1, 1));
  EXPECT_FALSE(WyRegions::createRegionFromPlanarSurface(OdDbPlaneSurfacePtr(), region));
  EXPECT_TRUE(region.isNull());

  OdResult code = eOk;
  // The ring's area is 16 - pi, about 12.86, far from both values accepted at the end, so a ring
  // that came back whole would fail.
  const OdDbRegionPtr ring = WyRegions::subtractRegions(regionOf(box(0, 0, 4, 4)), regionOf(disc(2, 2, 1)), code);
  const OdDbPlaneSurfacePtr surface = OdDbPlaneSurface::createObject();
  ASSERT_EQ(surface->createFromRegion(ring), eOk);
  ASSERT_TRUE(WyRegions::createRegionFromPlanarSurface(surface, region));
  // The first loop's region: the square or the disc, never the ring.
  const double area = std::fabs(areaOf(region));
  EXPECT_TRUE(std::fabs(area - 16) < 1e-9 || std::fabs(area - 3.141592653589793) < 1e-9) << area;
}

namespace
{
// The first outline becomes the region, the others are united with it, and the holes are cut last;
// cut earlier, a hole could be filled again by a later outline. Outlines that lie apart give one
// region of several faces.
OdDbRegionPtr regionOf(std::initializer_list<Shape> outlines, std::initializer_list<Shape> holes)
{
  OdResult code = eOk;
  OdDbRegionPtr region;
  for (const Shape& s : outlines)
    region = region.isNull() ? RegionShapes::regionOf(s)
                              : WyRegions::uniteRegions(region, RegionShapes::regionOf(s), code);
  for (const Shape& s : holes)
    region = WyRegions::subtractRegions(region, RegionShapes::regionOf(s), code);
  return region;
}

// A modeler whose records of a region gain a hole that crosses itself, a
// bow tie of four lines inside the square [0, 10] x [0, 10].
class BowTieModeler : public CWyOstrelRegionModeler
{
public:
  // Lets the real conversion run first and adds to its first record, passing its return value on
  // unchanged, so callers see a normal success with one bad hole in it.
  int RegionToWyRegions(OdSmartPtr<OdDbRegion> region, std::vector<WyRegion>& records) override
  {
    const int made = CWyOstrelRegionModeler::RegionToWyRegions(region, records);
    if (made && !records.empty())
    {
      // The first and third lines are the diagonals of [7, 9] x [7, 9] and cross at (8, 8). The
      // disc at (3, 3) of radius 2 reaches no further than 5, so the two holes stay clear of each
      // other.
      WyContour tie;
      tie.curves = {lineOf({7, 7, 0}, {9, 9, 0}), lineOf({9, 9, 0}, {9, 7, 0}), lineOf({9, 7, 0}, {7, 9, 0}),
                    lineOf({7, 9, 0}, {7, 7, 0})};
      // Put at the front so that the valid hole comes after it: dropping the first must not lose
      // or skip the next.
      records.front().holes.insert(records.front().holes.begin(), tie);
    }
    return made;
  }
};
} // namespace

TEST_F(RegionsBuild, RecordsThroughTheModeler)
{
  WyRegions::CurveArray none;
  WyContour contour;
  EXPECT_FALSE(WyRegions::createWyContourFromCurves(none, contour, 1e-6));
  WyRegions::CurveArray triangle = arrayOf({lineOf(P0, P1), lineOf(P2, P1), lineOf(P2, P0)});
  ASSERT_TRUE(WyRegions::createWyContourFromCurves(triangle, contour, 1e-6));
  EXPECT_EQ(contour.curves.size(), 3u);

  std::vector<WyRegion> records(2);
  OdDbRegionPtr region = regionOf({box(0, 0, 10, 10)}, {disc(5, 5, 2)});
  ASSERT_TRUE(WyRegions::createWyRegionsFromRegion(region, records, 1e-6));
  ASSERT_EQ(records.size(), 1u) << "emptied first";
  EXPECT_EQ(records[0].outer.curves.size(), 4u);
  EXPECT_EQ(records[0].holes.size(), 1u);
  OdDbRegionPtr rebuilt;
  ASSERT_TRUE(WyRegions::createRegionFromWyRegion(records[0], rebuilt, 1e-6));
  // The square less a disc of radius 2: 100 - 4 pi, about 87.43, so the hole survives the trip
  // through the record.
  EXPECT_NEAR(std::fabs(areaOf(rebuilt)), 100 - 4 * kPi, 1e-9);

  OdDbRegionPtr nothing;
  EXPECT_FALSE(WyRegions::createWyRegionsFromRegion(nothing, records, 1e-6));
  EXPECT_TRUE(records.empty());
}

// Only holes that cross themselves go; a region of one face is rebuilt
// either way, one of several faces is left as it is.
TEST_F(RegionsBuild, RepairDropsHolesThatCrossThemselves)
{
  // The flag repaired is the expected return value and rebuilt tells whether the pointer changes.
  // They differ: a region with a valid hole returns false and is still replaced by a new one.
  struct Case
  {
    const char* name;
    OdDbRegionPtr region;
    bool bowTie, repaired, rebuilt;
    double area;
    int loops;
  };
  // Loops are counted over the whole region: one outline and one hole make 2, and so do two faces
  // without holes.
  const Case cases[] = {
    {"valid hole", regionOf({box(0, 0, 10, 10)}, {disc(5, 5, 2)}), false, false, true, 100 - 4 * kPi, 2},
    {"no hole", regionOf({box(0, 0, 10, 10)}, {}), false, false, true, 100, 1},
    {"two faces", regionOf({box(0, 0, 1, 1), box(3, 0, 4, 1)}, {}), false, false, false, 2, 2},
    {"bow tie beside a valid hole", regionOf({box(0, 0, 10, 10)}, {disc(3, 3, 2)}), true, true, true,
     100 - 4 * kPi, 2},
    {"bow tie alone", regionOf({box(0, 0, 10, 10)}, {}), true, true, true, 100, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    BowTieModeler bowTie;
    if (c.bowTie)
      SetWyOstrelModelerExtension(&bowTie);
    // A second pointer to the same region; the call may replace this one while the case keeps the
    // original to compare with.
    OdDbRegionPtr region = c.region;
    EXPECT_EQ(WyRegions::repareInvalidRegion(region, 1e-6), c.repaired);
    EXPECT_EQ(region.get() != c.region.get(), c.rebuilt);
    EXPECT_NEAR(std::fabs(areaOf(region)), c.area, 1e-9);
    EXPECT_EQ(loopsOf(region).loops, c.loops);
    // The modeler is a local of this pass, so it has to be taken out before the pass ends, or the
    // global extension would point to a dead object.
    SetWyOstrelModelerExtension(nullptr);
  }
  OdDbRegionPtr nothing;
  EXPECT_FALSE(WyRegions::repareInvalidRegion(nothing, 1e-6));
}

TEST(RegionsBuildNoModeler, RecordConversionsNeedTheModeler)
{
  const CurvesTest::NoModeler none;
  WyRegions::CurveArray triangle = arrayOf({lineOf(P0, P1), lineOf(P1, P2), lineOf(P2, P0)});
  WyContour contour;
  EXPECT_FALSE(WyRegions::createWyContourFromCurves(triangle, contour, 1e-6));
  OdDbRegionPtr region = regionOf(box(0, 0, 10, 10));
  // Holds on to the original, so the last check can show that neither failing call replaced the
  // region.
  const OdDbRegionPtr kept = region;
  // One record to begin with: the conversion empties the output even when there is no modeler to
  // fill it.
  std::vector<WyRegion> records(1);
  EXPECT_FALSE(WyRegions::createWyRegionsFromRegion(region, records, 1e-6));
  EXPECT_TRUE(records.empty());
  WyRegion record;
  EXPECT_FALSE(WyRegions::createRegionFromWyRegion(record, region, 1e-6));
  EXPECT_FALSE(WyRegions::repareInvalidRegion(region, 1e-6));
  EXPECT_EQ(region.get(), kept.get());
}
