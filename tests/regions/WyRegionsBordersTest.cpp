// Sample points on region borders and distances to region records, against
// the closed forms of rectangles and circles; offsets and centroids of whole
// regions against tests/regions/oracles/region_offset_centroid_oracle.py.
#include "regions/borders/WyRegionsBorders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "db/entities/DbLine.h"
#include "ge/GeMatrix3d.h"
#include "curves/CurvesFixture.h"
#include "RegionShapes.h"
#include "RegionsGeos.h"
#include "support/DbCurveBuilders.h"
#include "support/PlaneFrame.h"
#include "support/OracleTable.h"

using namespace RegionShapes;

namespace
{
class RegionsBorders : public RegionsWithAcis
{
};

OdDbCurvePtr lineOf(double x0, double y0, double x1, double y1)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(OdGePoint3d(x0, y0, 0));
  p->setEndPoint(OdGePoint3d(x1, y1, 0));
  return OdDbCurvePtr(p);
}

// Four lines run counterclockwise from (x0, y0), each starting where the one before ends.
WyContour squareContour(double x0, double y0, double x1, double y1)
{
  WyContour c;
  c.curves = {lineOf(x0, y0, x1, y0), lineOf(x1, y0, x1, y1), lineOf(x1, y1, x0, y1), lineOf(x0, y1, x0, y0)};
  return c;
}

// Whether the point lies at the fraction along one side of the rectangle,
// run either way.
bool atFractionOfASide(const OdGePoint3d& p, double fraction)
{
  // These are the corners of box(0, 0, 4, 2), so the check fits that rectangle alone. At 0.3 the
  // bottom side allows (1.2, 0) and (2.8, 0), because the direction in which the modeler runs an
  // edge is not fixed.
  const OdGePoint3d corners[4] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
  for (int i = 0; i < 4; ++i)
  {
    const OdGePoint3d& a = corners[i];
    const OdGePoint3d& b = corners[(i + 1) % 4];
    if ((a + (b - a) * fraction).distanceTo(p) < 1e-9 || (b + (a - b) * fraction).distanceTo(p) < 1e-9)
      return true;
  }
  return false;
}
} // namespace

TEST_F(RegionsBorders, PointsOnTheBorderOfARectangle)
{
  const OdDbRegionPtr rectangle = regionOf(box(0, 0, 4, 2));
  // Starts with one point in it, so a size of 4 shows that old content is dropped.
  std::vector<OdGePoint3d> points{OdGePoint3d()};
  ASSERT_TRUE(WyRegions::getBorderEndPoints(rectangle, points));
  EXPECT_EQ(points.size(), 4u);
  // One point comes back for each side. The smallest fraction here, 1e-5, is still accepted, while
  // 1e-6 in the next loop is refused.
  for (const double fraction : {0.3, 1e-5, 0.999})
  {
    ASSERT_TRUE(WyRegions::getBorderIntermediatePoints(rectangle, points, fraction)) << fraction;
    ASSERT_EQ(points.size(), 4u) << fraction;
    for (const OdGePoint3d& p : points)
      EXPECT_TRUE(atFractionOfASide(p, fraction)) << fraction << ": " << p.x << " " << p.y;
  }
  // Both ends of the side are refused. NaN makes every ordered comparison false, so a range check
  // that only looks for values too small or too large would let it through. A refusal also empties
  // the vector.
  for (const double fraction : {1.0, 0.0, 1e-6, std::numeric_limits<double>::quiet_NaN()})
  {
    EXPECT_FALSE(WyRegions::getBorderIntermediatePoints(rectangle, points, fraction)) << fraction;
    EXPECT_TRUE(points.empty()) << fraction;
  }
  OdGePoint3d p;
  ASSERT_TRUE(WyRegions::getPointOnBorder(rectangle, p));
  // A fraction of zero matches the corners only, so the point on the border of a rectangle is one
  // of its corners.
  EXPECT_TRUE(atFractionOfASide(p, 0.0));
  EXPECT_FALSE(WyRegions::getPointOnBorder(OdDbRegionPtr(), p));
  EXPECT_FALSE(WyRegions::getBorderEndPoints(OdDbRegionPtr(), points));
}

TEST_F(RegionsBorders, PointOnTheBorderOfADisc)
{
  OdGePoint3d p;
  ASSERT_TRUE(WyRegions::getPointOnBorder(regionOf(disc(1, 2, 3)), p));
  EXPECT_NEAR(p.distanceTo(OdGePoint3d(1, 2, 0)), 3.0, 1e-9);
}

TEST_F(RegionsBorders, DistancesToContoursOfARecord)
{
  WyRegion region;
  region.outer = squareContour(0, 0, 10, 10);
  region.holes = {squareContour(4, 4, 6, 6), squareContour(7, 7, 8, 8)};
  // The index is 0 for the outer contour and a hole's position plus one for the holes. The point
  // (3.5, 5) is 0.5 from the first hole and 3.5 from the outer border, giving 1. The point (2, 5)
  // is 2 from both, and the outer contour wins the tie. Outside the region the distance stays
  // positive.
  const struct
  {
    const char* name;
    OdGePoint3d point;
    double distance;
    int index;
    OdGePoint3d closest;
  } cases[] = {
    {"nearer the first hole", {3.5, 5, 0}, 0.5, 1, {4, 5, 0}},
    {"as near the border as the hole", {2, 5, 0}, 2, 0, {0, 5, 0}},
    {"nearer the second hole", {7.5, 6.8, 0}, 0.2, 2, {7.5, 7, 0}},
    {"outside", {-3, 5, 0}, 3, 0, {0, 5, 0}},
  };
  for (const auto& c : cases)
  {
    OdGePoint3d closest;
    // No contour has this index, so a call that leaves it unwritten is noticed.
    int index = -7;
    EXPECT_NEAR(WyRegions::distancePointRegion(c.point, region, closest, index), c.distance, 1e-12) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
    EXPECT_NEAR(closest.distanceTo(c.closest), 0.0, 1e-12) << c.name;
  }
  // With no curves there is no closest point: the distance is the largest double, found turns
  // false and the point keeps its old value. Callers have to look at found before using the point.
  WyContour empty;
  OdGePoint3d untouched(9, 9, 9);
  bool found = true;
  EXPECT_EQ(WyRegions::distancePointContour(OdGePoint3d(), empty, untouched, found),
            std::numeric_limits<double>::max());
  EXPECT_FALSE(found);
  EXPECT_EQ(untouched, OdGePoint3d(9, 9, 9));
}

namespace
{
// Changes the region behind the first pointer and returns that same region, so a caller who still
// needs the original must pass a clone. The check is an EXPECT because gtest's fatal assertions
// cannot be used in a function that returns a value.
OdDbRegionPtr combined(OdDbRegionPtr a, OdDb::BoolOperType operation, const OdDbRegionPtr& b)
{
  EXPECT_EQ(a->booleanOper(operation, b.get()), eOk);
  return a;
}

OdDbRegionPtr minus(const Shape& a, const Shape& b)
{
  return combined(regionOf(a), OdDb::kBoolSubtract, regionOf(b));
}

// Unites into the given region itself; slot and other shared regions are cloned before they come
// here.
OdDbRegionPtr plus(const OdDbRegionPtr& a, const Shape& b)
{
  return combined(a, OdDb::kBoolUnite, regionOf(b));
}

// The regions the oracle names.
OdDbRegionPtr namedRegion(const std::string& name)
{
  if (name == "square 10")
    return regionOf(box(0, 0, 10, 10));
  if (name == "square 10 less disc 2")
    return minus(box(0, 0, 10, 10), disc(5, 5, 2));
  // The disc is an island in the hole, so the region has two faces, one inside the other's hole:
  // 400 - 100 + 4 pi in area.
  if (name == "square 20 less square 10 with disc 2")
    return plus(minus(box(0, 0, 20, 20), box(5, 5, 15, 15)), disc(10, 10, 2));
  if (name == "squares 10 apart")
    return plus(regionOf(box(0, 0, 10, 10)), box(20, 0, 30, 10));
  if (name == "squares 4 one apart")
    return plus(regionOf(box(0, 0, 4, 4)), box(5, 0, 9, 4));
  if (name == "disc 3")
    return regionOf(disc(0, 0, 3));
  if (name == "L")
    return regionOfCurve(DbTest::lightweight({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}, true));
  if (name == "square 10 less disc 2 at 7 5")
    return minus(box(0, 0, 10, 10), disc(7, 5, 2));
  // The last name is checked instead of compared, so a name that is not listed here fails the test
  // rather than passing quietly with the wrong region.
  EXPECT_EQ(name, "discs 1 and 2 five apart");
  return plus(regionOf(disc(0, 0, 1)), disc(5, 0, 2));
}

// One row of region_face_offsets.txt. The member pointers given to oracleTableOf tie the columns
// to these fields.
struct FaceOffset
{
  std::string name;
  double distance;
  double area;
};

struct Centroid
{
  std::string name;
  double area;
  double x, y;
};

// The empty region a region less itself leaves.
OdDbRegionPtr emptied()
{
  return combined(regionOf(box(0, 0, 1, 1)), OdDb::kBoolSubtract, regionOf(box(0, 0, 1, 1)));
}

// A modeler whose offset of the given call fails.
class FailingOffsetModeler : public CWyOstrelRegionModeler
{
public:
  // The failing call is counted from 1: with 2 the first offset goes through to the real modeler
  // and the second fails.
  explicit FailingOffsetModeler(int failing) : m_failing(failing) {}
  bool MakeOffsetRegion(OdSmartPtr<OdDbRegion> region, double distance, int mode, bool flag,
                        OdSmartPtr<OdDbRegion>& result) override
  {
    // Recorded before the failure is decided, so the arguments of the failing call are kept too.
    m_modes.push_back(mode);
    m_flags.push_back(flag);
    if (++m_calls == m_failing)
      return false;
    return CWyOstrelRegionModeler::MakeOffsetRegion(region, distance, mode, flag, result);
  }

  int m_calls = 0;
  std::vector<int> m_modes;
  std::vector<bool> m_flags;

private:
  int m_failing;
};

} // namespace

TEST_F(RegionsBorders, OffsetsOfWholeRegionsAreTheClosedForms)
{
  const std::vector<FaceOffset> rows =
    oracleTableOf<FaceOffset>("region_face_offsets.txt", &FaceOffset::name, &FaceOffset::distance, &FaceOffset::area);
  // A fixed number of rows, so that a shortened or empty table cannot pass. Whoever adds rows to
  // the table has to change it.
  ASSERT_EQ(rows.size(), 7u);
  for (const FaceOffset& row : rows)
  {
    SCOPED_TRACE(row.name + " by " + std::to_string(row.distance));
    const OdDbRegionPtr region = namedRegion(row.name);
    const double before = areaOf(region);
    OdDbRegionPtr result;
    ASSERT_TRUE(WyRegions::offsetRegion(region, row.distance, 1, true, result));
    ASSERT_FALSE(result.isNull());
    EXPECT_NE(result.get(), region.get());
    EXPECT_NEAR(areaOf(result), row.area, 1e-9 * row.area);
    // Compared exactly, since the region must not be touched at all and the same measurement then
    // gives the same number.
    EXPECT_EQ(areaOf(region), before) << "the region is not changed";
  }
}

TEST_F(RegionsBorders, OffsetRefusalsAndPartialResults)
{
  // Stands in the result before each call. If the pointer is still the same afterwards, the call
  // did not write a result.
  const OdDbRegionPtr kept = regionOf(box(0, 0, 1, 1));
  OdDbRegionPtr result = kept;
  EXPECT_FALSE(WyRegions::offsetRegion(OdDbRegionPtr(), 1, 0, true, result));
  EXPECT_FALSE(WyRegions::offsetRegion(OdDbRegion::createObject(), 1, 0, true, result));
  // A region emptied by a Boolean counts as success with nothing to do, unlike a null or newly
  // created one, and the result is still not written.
  EXPECT_TRUE(WyRegions::offsetRegion(emptied(), 1, 0, true, result)) << "no face to offset";
  EXPECT_EQ(result.get(), kept.get());

  // The second face cannot be offset: the first one's offset stays.
  const OdDbRegionPtr two = namedRegion("squares 10 apart");
  // The modeler extension points at this local object, so it is taken out again right after the
  // call. No fatal assertion may stand in between, as it would leave the test with the pointer
  // still set.
  FailingOffsetModeler failing(2);
  SetWyOstrelModelerExtension(&failing);
  result = OdDbRegionPtr();
  EXPECT_FALSE(WyRegions::offsetRegion(two, 1, 7, false, result));
  SetWyOstrelModelerExtension(nullptr);
  EXPECT_EQ(failing.m_calls, 2);
  EXPECT_EQ(failing.m_modes, std::vector<int>({7, 7})) << "mode and flag are passed on";
  EXPECT_EQ(failing.m_flags, std::vector<bool>({false, false}));
  ASSERT_FALSE(result.isNull());
  // The 10 by 10 square grown by 1 with round corners: 100, plus four strips of 10, plus four
  // quarter discs that make pi. The second square, which failed, adds nothing.
  EXPECT_NEAR(areaOf(result), 140 + CurvesTest::kPi, 1e-9);

  // A first face that cannot be offset gives nothing.
  FailingOffsetModeler first(1);
  SetWyOstrelModelerExtension(&first);
  result = kept;
  EXPECT_FALSE(WyRegions::offsetRegion(two, 1, 0, true, result));
  SetWyOstrelModelerExtension(nullptr);
  EXPECT_EQ(result.get(), kept.get());

  // A face that shrinks to nothing ends the offset.
  result = OdDbRegionPtr();
  // Moving inward by 1 leaves 8 by 8 of the large square, but the 1 by 1 square vanishes, and that
  // makes the whole call fail.
  EXPECT_FALSE(WyRegions::offsetRegion(plus(regionOf(box(0, 0, 10, 10)), box(20, 0, 21, 1)), -1, 0, true, result));
}

TEST_F(RegionsBorders, CentroidsInTheRegionsPlane)
{
  const std::vector<Centroid> rows =
    oracleTableOf<Centroid>("region_centroids.txt", &Centroid::name, &Centroid::area, &Centroid::x, &Centroid::y);
  ASSERT_EQ(rows.size(), 3u);
  // An oblique axis away from the origin, so the tilted region lies in no coordinate plane.
  const OdGeMatrix3d tilt = OdGeMatrix3d::rotation(0.9, OdGeVector3d(1, 2, 0.5).normal(), OdGePoint3d(3, -1, 2));
  for (const Centroid& row : rows)
    for (const bool tilted : {false, true})
    {
      SCOPED_TRACE(row.name + (tilted ? " tilted" : ""));
      // Built anew in each pass, because transformBy changes the region itself.
      const OdDbRegionPtr region = namedRegion(row.name);
      // Comparing the area first shows that namedRegion built the shape the oracle measured,
      // before its centroid is trusted.
      ASSERT_NEAR(areaOf(region), row.area, 1e-9 * row.area);
      OdGePoint3d expected(row.x, row.y, 0);
      if (tilted)
      {
        ASSERT_EQ(region->transformBy(tilt), eOk);
        expected.transformBy(tilt);
      }
      OdGePoint2d centroid;
      ASSERT_TRUE(WyRegions::getCentroid(region, centroid));
      // The centroid comes in the coordinates of the region's own plane. It is taken to world
      // coordinates first, so the test does not rely on how that plane's axes are chosen.
      EXPECT_NEAR(DbTest::worldOfPlanePoint(*region, centroid).distanceTo(expected), 0.0, 1e-9);
    }
  const OdGePoint2d kUntouched(7, 8);
  // A null region, one never given any geometry and one emptied by a Boolean all have no centroid,
  // and the output keeps its value.
  for (const OdDbRegionPtr& none : {OdDbRegionPtr(), OdDbRegion::createObject(), emptied()})
  {
    OdGePoint2d centroid = kUntouched;
    EXPECT_FALSE(WyRegions::getCentroid(none, centroid));
    EXPECT_EQ(centroid, kUntouched);
  }
}

TEST_F(RegionsBorders, EllipsesAndSplinesOnTheBorder)
{
  using namespace CurvesTest;
  const OdDbRegionPtr square = regionOf(box(-5, -5, 5, 5));
  // Works on a clone, since combined changes its first operand and the square is used again in
  // other cases.
  const auto less = [](const OdDbRegionPtr& a, const CurvePtr& hole) {
    return combined(OdDbRegion::cast(a->clone().get()), OdDb::kBoolSubtract, regionOfCurve(hole));
  };
  // A 4 by 2 rectangle with a half disc of radius 1 at each end. The curves run counterclockwise
  // and each starts where the last one ends, the second arc closing the loop at (0, 0).
  const OdDbRegionPtr slot = CurvesTest::regionOf(std::vector<CurvePtr>{
    line(0, 0, 4, 0), arc(4, 1, 1, -kPi / 2, kPi / 2), line(4, 2, 0, 2), arc(0, 1, 1, kPi / 2, 3 * kPi / 2)});
  // Circles count with lines and arcs, not as ellipses. The holes show that inner loops are
  // searched, and the ellipse in the second face that the search does not stop after the first. No
  // region and no face both give false.
  const struct
  {
    const char* name;
    OdDbRegionPtr region;
    bool expected;
  } cases[] = {
    {"lines", square, false},
    {"lines and arcs", slot, false},
    {"a disc", regionOf(disc(0, 0, 2)), false},
    {"an elliptical hole", less(square, ellipse(0, 0, 2, 1)), true},
    {"a spline hole", less(square, CurvePtr(DbTest::unitCircleSpline())), true},
    {"lines and arcs in two faces", plus(OdDbRegion::cast(slot->clone().get()), box(20, 0, 21, 1)), false},
    {"an ellipse in the second face", combined(OdDbRegion::cast(square->clone().get()), OdDb::kBoolUnite,
                                                regionOfCurve(ellipse(20, 0, 2, 1))),
     true},
    {"no region", OdDbRegionPtr(), false},
    {"no face", emptied(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyRegions::containsEllipseOrSplines(c.region), c.expected) << c.name;
}

TEST(RegionsBordersNoModeler, OffsetNeedsTheModeler)
{
  const CurvesTest::NoModeler none;
  const OdDbRegionPtr region = regionOf(box(0, 0, 10, 10));
  OdDbRegionPtr result;
  // The refusal leaves the result null, as it was before the call.
  EXPECT_FALSE(WyRegions::offsetRegion(region, 1, 0, true, result));
  EXPECT_TRUE(result.isNull());
  // The centroid and the border kinds come from the SDK.
  OdGePoint2d centroid;
  EXPECT_TRUE(WyRegions::getCentroid(region, centroid));
  EXPECT_FALSE(WyRegions::containsEllipseOrSplines(region));
}
