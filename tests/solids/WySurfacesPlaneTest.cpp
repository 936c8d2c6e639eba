// How far points reach from a plane, and the fitted plane of a point set,
// vertical and tilted planes included, by closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "solids/WySurfacesPlane.h"

namespace
{
// Whether u is v or -v.
bool sameLine(const OdGeVector3d& u, const OdGeVector3d& v)
{
  return (u.normal() - v.normal()).length() < 1e-9 || (u.normal() + v.normal()).length() < 1e-9;
}

OdGeVector3d planeNormal(const OdGePlane& plane)
{
  return plane.normal();
}
} // namespace

TEST(WySurfacesReach, LargestSignedDistanceAlongTheDirectionNeverBelowZero)
{
  const struct
  {
    std::vector<OdGePoint3d> points;
    OdGeVector3d direction;
    double reach;
  } cases[] = {
    {{{0, 0, 1}, {0, 0, -3}, {1, 1, 2}}, {0, 0, 1}, 2},
    {{{0, 0, -3}}, {0, 0, 1}, 0},
    {{{0, 0, 1}, {0, 0, -3}, {1, 1, 2}}, {0, 0, 2}, 4},
    {{}, {0, 0, 1}, 0},
    {{{0, 0, 1}, {0, 0, -3}, {1, 1, 2}}, {0, 0, -1}, 3},
  };
  for (const auto& c : cases)
  {
    std::vector<OdGePoint3d> points = c.points;
    EXPECT_DOUBLE_EQ(WySurfaces::maximalDistance(points, OdGePoint3d::kOrigin, c.direction), c.reach);
  }
}

TEST(WySurfacesRegressionPlane, FlatSetsInAnyPlaneReachZeroAndTheOffsetPointsTheirDistance)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    std::vector<OdGePoint3d> points;
    OdGePoint3d origin;
    OdGeVector3d normal;
    double reach;
    const char* what;
  } cases[] = {
    {{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {4, 2, 0}}, {2, 1, 0}, {0, 0, 1}, 0, "rectangle in XY"},
    {{{0, 0, 0}, {0, 4, 0}, {0, 0, 2}, {0, 4, 2}}, {0, 2, 1}, {1, 0, 0}, 0, "rectangle in x = 0"},
    {{{0, 0, 0}, {3, 3, 0}, {0, 0, 5}, {3, 3, 5}, {1, 1, 1}}, {1.4, 1.4, 2.2}, {1, -1, 0}, 0, "vertical, tilted"},
    // A symmetric cross in the plane x + y + z = 0, with points 0.25 above
    // and below its centre.
    {{{4, -4, 0}, {-4, 4, 0}, {2, 2, -4}, {-2, -2, 4}, {0.25 / std::sqrt(3.0), 0.25 / std::sqrt(3.0),
                                                          0.25 / std::sqrt(3.0)},
      {-0.25 / std::sqrt(3.0), -0.25 / std::sqrt(3.0), -0.25 / std::sqrt(3.0)}},
     {0, 0, 0},
     {1, 1, 1},
     0.25,
     "tilted with offsets"},
    {{{1, 2, 3}}, {1, 2, 3}, {0, 0, 1}, 0, "single point"},
    {{{1, 2, 3}, {1, 2, 3}}, {1, 2, 3}, {0, 0, 1}, 0, "one point twice"},
    {{}, {0, 0, 0}, {0, 0, 1}, 0, "no points"},
    {{{0, 0, 0}, {nan, 1, 1}}, {0, 0, 0}, {0, 0, 1}, 0, "NaN"},
  };
  for (const auto& c : cases)
  {
    std::vector<OdGePoint3d> points = c.points;
    OdGePlane plane;
    EXPECT_NEAR(WySurfaces::evaluateRegressionplane(points, plane), c.reach, 1e-9) << c.what;
    EXPECT_TRUE(plane.pointOnPlane().isEqualTo(c.origin, OdGeTol(1e-9))) << c.what;
    EXPECT_TRUE(sameLine(planeNormal(plane), c.normal)) << c.what;
  }
}
