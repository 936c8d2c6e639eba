// The modeler extension's split of a region into its faces and its centroid,
// against closed forms: each face keeps its holes (10 x 10 less a disc of
// radius 2: 100 - 4 pi), and a disc's centroid is its centre.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/entities/DbCircle.h"
#include "ext/WyModelerExtension.h"
#include "ge/GeMatrix3d.h"
#include "support/DbCurveBuilders.h"
#include "support/PlaneFrame.h"
#include "support/GeConstants.h"

namespace
{
// Hands createFromCurves a one-element array and keeps only the first region it makes. EXPECT_EQ
// records a failure without stopping, so the empty check is what keeps regions[0] from being read
// when nothing came back; the caller then gets a null pointer.
OdDbRegionPtr regionOf(const OdRxObjectPtr& curve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(curve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0].get());
}

OdDbRegionPtr disc(double x, double y, double r)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(x, y, 0));
  p->setRadius(r);
  return regionOf(OdRxObjectPtr(p));
}

// Placed by its lower left corner, while disc is placed by its centre.
OdDbRegionPtr square(double x0, double y0, double side)
{
  return regionOf(OdRxObjectPtr(DbTest::lightweight(
    {{x0, y0, 0}, {x0 + side, y0, 0}, {x0 + side, y0 + side, 0}, {x0, y0 + side, 0}}, true)));
}

double areaOf(const OdDbRegionPtr& region)
{
  double area = 0;
  EXPECT_EQ(region->getArea(area), eOk);
  return area;
}
} // namespace

TEST(WyModelerExtensionRegions, SplitGivesEachFaceWithItsHoles)
{
  const CWyModelerExtension& extension = *GetWyModelerExtension();
  OdDbRegionPtr region = square(0, 0, 10);
  // The disc spans 3 to 7 in x and y, wholly inside the square, so it leaves an inner loop and
  // does not cut the outer one.
  ASSERT_EQ(region->booleanOper(OdDb::kBoolSubtract, disc(5, 5, 2).get()), eOk);
  // Starting at x = 20, clear of the large square's edge at x = 10, this square stays a separate
  // face.
  ASSERT_EQ(region->booleanOper(OdDb::kBoolUnite, square(20, 0, 1).get()), eOk);
  OdArray<OdDbRegionPtr> parts;
  ASSERT_TRUE(extension.GetSingleLoopRegions(region, parts));
  ASSERT_EQ(parts.size(), 2u);
  // Sorting the two areas with min and max keeps the checks independent of the order of the parts.
  const double first = areaOf(parts[0]), second = areaOf(parts[1]);
  EXPECT_NEAR(std::min(first, second), 1.0, 1e-9);
  EXPECT_NEAR(std::max(first, second), 100 - 4 * kPi, 1e-9);
  EXPECT_NEAR(areaOf(region), 101 - 4 * kPi, 1e-9) << "the region is not changed";

  // One face: a copy.
  const OdDbRegionPtr one = disc(0, 0, 1);
  // Emptied so that the count below can only come from the next call.
  parts.clear();
  ASSERT_TRUE(extension.GetSingleLoopRegions(one, parts));
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_NE(parts[0].get(), one.get());
  EXPECT_NEAR(areaOf(parts[0]), kPi, 1e-12);
  // Nothing left: no parts; no body or no region: false.
  const OdDbRegionPtr empty = square(0, 0, 1);
  ASSERT_EQ(empty->booleanOper(OdDb::kBoolSubtract, square(0, 0, 1).get()), eOk);
  parts.clear();
  EXPECT_TRUE(extension.GetSingleLoopRegions(empty, parts));
  EXPECT_TRUE(parts.isEmpty());
  EXPECT_FALSE(extension.GetSingleLoopRegions(OdDbRegion::createObject(), parts));
  EXPECT_FALSE(extension.GetSingleLoopRegions(OdDbRegionPtr(), parts));
  EXPECT_TRUE(parts.isEmpty());
}

TEST(WyModelerExtensionRegions, CentroidInThePlanesFrame)
{
  const CWyModelerExtension& extension = *GetWyModelerExtension();
  // The axis is not parallel to z, so the disc's plane leaves XY and plane coordinates no longer
  // match world x and y.
  const OdGeMatrix3d tilt = OdGeMatrix3d::rotation(1.1, OdGeVector3d(0.3, -1, 2).normal(), OdGePoint3d(4, 5, 6));
  const OdDbRegionPtr region = disc(3, -2, 1.5);
  ASSERT_EQ(region->transformBy(tilt), eOk);
  OdGePoint2d centroid;
  ASSERT_EQ(extension.GetRegionCentroid(region, centroid), eOk);
  // The centroid is a 2D point in the region's plane, so it is taken to world space before being
  // compared with the disc's centre under the same rotation.
  const OdGePoint3d world = DbTest::worldOfPlanePoint(*region, centroid);
  EXPECT_NEAR(world.distanceTo(OdGePoint3d(3, -2, 0).transformBy(tilt)), 0.0, 1e-9);

  const OdGePoint2d kUntouched(1, 2);
  // The successful call above wrote to centroid; resetting it lets the last check show that
  // neither refusal changes it.
  centroid = kUntouched;
  EXPECT_EQ(extension.GetRegionCentroid(OdDbRegionPtr(), centroid), eInvalidInput);
  EXPECT_EQ(extension.GetRegionCentroid(OdDbRegion::createObject(), centroid), eNotApplicable);
  EXPECT_EQ(centroid, kUntouched);
}
