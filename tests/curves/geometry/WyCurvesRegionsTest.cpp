// Regions from closed curves, facing the side asked for; the caller's curve
// keeps its direction whichever side that is.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "curves/geometry/WyCurvesRegions.h"
#include "db/entities/DbCircle.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace
{
std::vector<OdGePoint2d> verticesOf(const OdDbPolyline& polyline)
{
  std::vector<OdGePoint2d> vertices;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i)
  {
    OdGePoint2d point;
    polyline.getPointAt(i, point);
    vertices.push_back(point);
  }
  return vertices;
}

TEST(WyCurvesRegions, ClosedCurvesFacingEitherSide)
{
  struct Case
  {
    const char* name;
    OdGeVector3d normal;
  };
  // The last normal is at right angles to the curves' own, so a region can face neither towards it
  // nor away from it; such a request must still give a region of the full area.
  const Case cases[] = {
    {"up", OdGeVector3d::kZAxis},
    {"down", -OdGeVector3d::kZAxis},
    {"across the plane", OdGeVector3d::kXAxis},
  };
  for (const Case& c : cases)
  {
    // Clockwise, so that a reversal would show.
    const OdDbPolylinePtr pSquare = DbTest::lightweight({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, true);
    // Taken before the call, since the conversion receives the caller's own curve and not a copy;
    // the vertices must come back in the same order.
    const std::vector<OdGePoint2d> before = verticesOf(*pSquare);
    // Three null entries go in and one region must come out, so old contents are replaced and not
    // added to.
    std::vector<OdDbRegionPtr> regions(3);
    ASSERT_TRUE(WyCurves::ConvertToRegions(pSquare, regions, c.normal)) << c.name;
    ASSERT_EQ(regions.size(), 1u) << c.name;
    double area = 0.0;
    ASSERT_EQ(regions[0]->getArea(area), eOk);
    EXPECT_NEAR(area, 4.0, 1e-9) << c.name;
    EXPECT_EQ(verticesOf(*pSquare), before) << c.name << ": the caller's curve is not reversed";

    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setRadius(1.0);
    // The circle faces down, so the case "up" asks for the side opposite to its normal.
    pCircle->setNormal(-OdGeVector3d::kZAxis);
    ASSERT_TRUE(WyCurves::ConvertToRegions(pCircle, regions, c.normal)) << c.name;
    ASSERT_EQ(regions[0]->getArea(area), eOk);
    EXPECT_NEAR(area, kPi, 1e-9) << c.name;
    EXPECT_EQ(pCircle->normal(), -OdGeVector3d::kZAxis) << c.name;
  }
}

TEST(WyCurvesRegions, WhatGivesNoRegion)
{
  const OdGeVector3d up = OdGeVector3d::kZAxis;
  std::vector<OdDbRegionPtr> regions(2);
  EXPECT_FALSE(WyCurves::ConvertToRegions(OdDbObjectPtr(), regions, up));
  EXPECT_TRUE(regions.empty());
  struct Case
  {
    const char* name;
    OdDbObjectPtr pObject;
  };
  OdDbCirclePtr pTiny = OdDbCircle::createObject();
  pTiny->setRadius(1e-6);
  // The closed polyline without area runs from (0, 0) to (2, 0) and back. The tiny circle has the
  // area pi * 1e-12, about 3.1e-12, which counts as none.
  const Case cases[] = {
    {"an open polyline", DbTest::lightweight({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, false)},
    {"no area", DbTest::lightweight({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}}, true)},
    {"an area of 3e-12", pTiny},
    {"a line", DbTest::line(OdGePoint3d(), OdGePoint3d(1, 0, 0))},
  };
  for (const Case& c : cases)
  {
    EXPECT_FALSE(WyCurves::ConvertToRegions(c.pObject, regions, up)) << c.name;
    EXPECT_TRUE(regions.empty()) << c.name;
  }
  // A region is handed on as it is.
  std::vector<OdDbRegionPtr> made;
  ASSERT_TRUE(WyCurves::ConvertToRegions(DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true), made, up));
  std::vector<OdDbRegionPtr> again;
  // The opposite side is asked for, yet the same object comes back rather than a new region made
  // for that side.
  ASSERT_TRUE(WyCurves::ConvertToRegions(made[0], again, -up));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].get(), made[0].get());
}
} // namespace
