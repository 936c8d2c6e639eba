// The SDK edition's plane of two vectors and circle through three
// points against closed forms: the circumcircle of a right triangle
// has the hypotenuse as its diameter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ext/GeExtTriangle.h"
#include "support/GeExpect.h"

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GeExtTriangle, PlaneOfTwoVectors)
{
  const struct
  {
    OdGeVector3d a, b;
    double tol;
    bool angular, unit, found;
    OdGeVector3d normal;
  } cases[] = {
    {{2, 0, 0}, {0, 3, 0}, 1e-10, true, true, true, {0, 0, 1}},
    {{2, 0, 0}, {0, 3, 0}, 1e-10, true, false, true, {0, 0, 6}},
    {{0, 3, 0}, {2, 0, 0}, 1e-10, false, true, true, {0, 0, -1}},
    {{1, 2, 3}, {-2, -4, -6}, 1e-10, true, true, false, {}},
    // A sine of 1e-3 is parallel for an angular tolerance of 1e-2, not for
    // a tolerance on the cross product of vectors 1000 long.
    {{1000, 0, 0}, {1000, 1, 0}, 1e-2, true, true, false, {}},
    {{1000, 0, 0}, {1000, 1, 0}, 1e-2, false, true, true, {0, 0, 1}},
    {{kNaN, 0, 0}, {0, 1, 0}, 1e-10, true, true, false, {}},
  };
  for (const auto& c : cases)
  {
    OdGeVector3d normal(7, 7, 7);
    EXPECT_EQ(geCalculatePlaneVector(c.a, c.b, c.tol, normal, c.angular, c.unit), c.found);
    EXPECT_TRUE(IsNear(normal, c.found ? c.normal : OdGeVector3d(7, 7, 7), 1e-15));
  }
}

TEST(GeExtTriangle, CircleThroughThreePoints)
{
  const struct
  {
    OdGePoint2d p1, p2, p3;
    bool found;
    OdGePoint2d centre;
    double radius;
  } cases[] = {
    {{0, 0}, {4, 0}, {0, 3}, true, {2, 1.5}, 2.5},
    {{4, 0}, {0, 3}, {0, 0}, true, {2, 1.5}, 2.5},
    {{1, 1}, {3, 1}, {2, 2}, true, {2, 1}, 1.0},
    {{0, 0}, {1, 1}, {3, 3}, false, {}, 0},
    {{0, 0}, {0, 0}, {3, 3}, false, {}, 0},
    {{0, 0}, {1, kNaN}, {3, 3}, false, {}, 0},
  };
  const OdGeTol tol(1e-10, 1e-10);
  for (const auto& c : cases)
  {
    OdGeCircArc2d circle(OdGePoint2d(9, 9), 9);
    EXPECT_EQ(geCalculateCircleByTriangleInscribed(c.p1, c.p2, c.p3, tol, circle), c.found);
    EXPECT_TRUE(IsNear(circle.center(), c.found ? c.centre : OdGePoint2d(9, 9), 1e-15));
    EXPECT_NEAR(circle.radius(), c.found ? c.radius : 9.0, 1e-15);
    OdGeExtents2d extents;
    EXPECT_EQ(geCalculateCircleExtentsByTriangleInscribed(c.p1, c.p2, c.p3, extents), c.found);
    if (c.found)
    {
      EXPECT_TRUE(IsNear(extents.minPoint(), c.centre - OdGeVector2d(c.radius, c.radius), 1e-15));
    }

    // In the plane x = 5, running the other way round about its normal.
    const auto lift = [](const OdGePoint2d& p) { return OdGePoint3d(5, p.x, p.y); };
    OdGeCircArc3d circle3d;
    EXPECT_EQ(geCalculateCircleByTriangleInscribed(lift(c.p1), lift(c.p2), lift(c.p3), tol, circle3d), c.found);
    if (!c.found)
      continue;
    EXPECT_TRUE(IsNear(circle3d.center(), lift(c.centre), 1e-15));
    EXPECT_NEAR(circle3d.radius(), c.radius, 1e-15);
    EXPECT_NEAR(std::fabs(circle3d.normal().x), 1.0, 1e-15);
    OdGeExtents3d extents3d;
    ASSERT_TRUE(geCalculateCircleExtentsByTriangleInscribed(lift(c.p1), lift(c.p2), lift(c.p3), extents3d,
                                                            OdGeX::optional_value<const OdGeTol>(tol)));
    EXPECT_TRUE(IsNear(extents3d.minPoint(), lift(c.centre) - OdGeVector3d(0, c.radius, c.radius), 1e-15));
    EXPECT_TRUE(IsNear(extents3d.maxPoint(), lift(c.centre) + OdGeVector3d(0, c.radius, c.radius), 1e-15));
  }
}
} // namespace
