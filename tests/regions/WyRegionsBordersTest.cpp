// Sample points on region borders and distances to region records, against
// the closed forms of rectangles and circles.
#include "regions/borders/WyRegionsBorders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "db/entities/DbLine.h"
#include "RegionShapes.h"
#include "RegionsGeos.h"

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
  std::vector<OdGePoint3d> points{OdGePoint3d()};
  ASSERT_TRUE(WyRegions::getBorderEndPoints(rectangle, points));
  EXPECT_EQ(points.size(), 4u);
  for (const double fraction : {0.3, 1e-5, 0.999})
  {
    ASSERT_TRUE(WyRegions::getBorderIntermediatePoints(rectangle, points, fraction)) << fraction;
    ASSERT_EQ(points.size(), 4u) << fraction;
    for (const OdGePoint3d& p : points)
      EXPECT_TRUE(atFractionOfASide(p, fraction)) << fraction << ": " << p.x << " " << p.y;
  }
  for (const double fraction : {1.0, 0.0, 1e-6, std::numeric_limits<double>::quiet_NaN()})
  {
    EXPECT_FALSE(WyRegions::getBorderIntermediatePoints(rectangle, points, fraction)) << fraction;
    EXPECT_TRUE(points.empty()) << fraction;
  }
  OdGePoint3d p;
  ASSERT_TRUE(WyRegions::getPointOnBorder(rectangle, p));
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
    int index = -7;
    EXPECT_NEAR(WyRegions::distancePointRegion(c.point, region, closest, index), c.distance, 1e-12) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
    EXPECT_NEAR(closest.distanceTo(c.closest), 0.0, 1e-12) << c.name;
  }
  WyContour empty;
  OdGePoint3d untouched(9, 9, 9);
  bool found = true;
  EXPECT_EQ(WyRegions::distancePointContour(OdGePoint3d(), empty, untouched, found),
            std::numeric_limits<double>::max());
  EXPECT_FALSE(found);
  EXPECT_EQ(untouched, OdGePoint3d(9, 9, 9));
}
