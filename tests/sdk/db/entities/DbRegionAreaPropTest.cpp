// The area properties of regions in a frame of their plane against
// GEOS and sympy's exact polygon integrals and circular segments
// (tests/sdk/oracles/area_prop_oracle.py, data/text/region_area_props.txt).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "db/entities/DbCircle.h"
#include "db/entities/DbRegion.h"
#include "support/DbCurveBuilders.h"
#include "support/OracleTable.h"

namespace
{
// The boundary is either "circle x y r" or a list of "x y bulge" vertices separated by semicolons.
// The first vertex is not repeated at the end, since the polyline is built closed.
OdDbRegionPtr regionOf(const std::string& boundary)
{
  OdRxObjectPtrArray curves, regions;
  std::istringstream in(boundary);
  if (boundary.rfind("circle", 0) == 0)
  {
    std::string word;
    double x = 0, y = 0, r = 0;
    in >> word >> x >> y >> r;
    const OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter({x, y, 0});
    pCircle->setRadius(r);
    curves.append(OdRxObjectPtr(pCircle));
  }
  else
  {
    std::vector<DbTest::LwVertex> vertices;
    for (std::string vertex; std::getline(in, vertex, ';');)
    {
      std::istringstream v(vertex);
      DbTest::LwVertex lw{};
      v >> lw.x >> lw.y >> lw.bulge;
      vertices.push_back(lw);
    }
    curves.append(OdRxObjectPtr(DbTest::lightweight(vertices, true)));
  }
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  // The result is null unless exactly one region came out. The expectation above does not stop the
  // test, so callers check for null before they use the region.
  return regions.size() == 1 ? OdDbRegionPtr(regions[0]) : OdDbRegionPtr();
}

// Relative to the size of the value, absolute near zero.
testing::AssertionResult near(double actual, double expected)
{
  // An expected NaN accepts any result, so a row can leave a value open; a NaN result against a
  // real number still fails. For an expected 400 the margin is 4e-7, for 0 it is 1e-9.
  if (std::isnan(expected) || std::fabs(actual - expected) <= 1e-9 * std::fmax(1.0, std::fabs(expected)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " instead of " << expected;
}

TEST(DbRegionAreaProp, MatchesTheExactIntegrals)
{
  for (const OracleRecord& r : oracleRecords("region_area_props.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const OdDbRegionPtr pRegion = regionOf(r.text(1));
    ASSERT_FALSE(pRegion.isNull());
    const OdGePoint3d origin(r.number(2), r.number(3), 0);
    // y is x turned a quarter counterclockwise, (a, b) to (-b, a), so the frame is square and
    // stays in the plane of the region. It is valid only if the row gives x unit length.
    const OdGeVector3d x(r.number(4), r.number(5), 0), y(-x.y, x.x, 0);
    double perimeter = 0, area = 0, inertia[2] = {}, product = 0, moments[2] = {}, radii[2] = {};
    OdGePoint2d centroid, low, high;
    OdGeVector2d axes[2];
    ASSERT_EQ(pRegion->getAreaProp(origin, x, y, perimeter, area, centroid, inertia, product, moments, axes, radii,
                                   low, high),
              eOk);
    EXPECT_TRUE(near(perimeter, r.number(6)));
    EXPECT_TRUE(near(area, r.number(7)));
    EXPECT_TRUE(near(centroid.x, r.number(8)));
    EXPECT_TRUE(near(centroid.y, r.number(9)));
    EXPECT_TRUE(near(inertia[0], r.number(10)));
    EXPECT_TRUE(near(inertia[1], r.number(11)));
    EXPECT_TRUE(near(product, r.number(12)));
    EXPECT_TRUE(near(moments[0], r.number(13)));
    EXPECT_TRUE(near(moments[1], r.number(14)));
    // The radii have no column of their own and are derived from the computed inertia and area,
    // which ties the outputs to each other.
    EXPECT_TRUE(near(radii[0], std::sqrt(inertia[0] / area)));
    EXPECT_TRUE(near(axes[0].dotProduct(axes[1]), 0.0));
    EXPECT_LE(low.x, centroid.x);
    EXPECT_GE(high.y, centroid.y);
  }
}

TEST(DbRegionAreaProp, BoxOfTheRectangleInItsFrameAndRefusedFrames)
{
  const OdDbRegionPtr pRegion = regionOf("0 0 0;10 0 0;10 4 0;0 4 0");
  ASSERT_FALSE(pRegion.isNull());
  double perimeter = 0, area = 0, inertia[2] = {}, product = 0, moments[2] = {}, radii[2] = {};
  OdGePoint2d centroid, low, high;
  OdGeVector2d axes[2];
  // Each call writes into the same variables outside, so the box has to be checked before the next
  // call.
  auto props = [&](const OdGeVector3d& x, const OdGeVector3d& y) {
    return pRegion->getAreaProp({1, 1, 0}, x, y, perimeter, area, centroid, inertia, product, moments, axes, radii,
                                low, high);
  };
  ASSERT_EQ(props(OdGeVector3d::kXAxis, OdGeVector3d::kYAxis), eOk);
  // The frame starts at (1, 1), so the corners (0, 0) and (10, 4) become (-1, -1) and (9, 3).
  EXPECT_TRUE(near(low.x, -1) && near(low.y, -1) && near(high.x, 9) && near(high.y, 3));
  // The principal axes of a rectangle are its sides, the weaker about the long one.
  EXPECT_TRUE(near(std::fabs(axes[0].x), 1.0));
  // The refused frames differ in their reason: an x of length 2, a y that is not perpendicular to
  // x, and a y that is unit and perpendicular but leaves the plane of the region.
  EXPECT_EQ(props({2, 0, 0}, OdGeVector3d::kYAxis), eInvalidInput);
  EXPECT_EQ(props(OdGeVector3d::kXAxis, {1, 1, 0}), eInvalidInput);
  EXPECT_EQ(props(OdGeVector3d::kXAxis, OdGeVector3d::kZAxis), eInvalidInput);
  // The frame is valid here, so the different code comes from the region having no geometry.
  const OdDbRegionPtr pEmpty = OdDbRegion::createObject();
  EXPECT_EQ(pEmpty->getAreaProp({}, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, perimeter, area, centroid, inertia,
                                product, moments, axes, radii, low, high),
            eNotApplicable);
}
} // namespace
