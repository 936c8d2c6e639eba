// Planes and spheres: the line of two planes (checked by hand), the sphere
// codes from the distance of the projected centres and the radii, and the
// crossings of spline-library curves with planes.
#include <gtest/gtest.h>

#include <vector>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "intersect/WyIntersectPlanes.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
SISLCurve* polyline(const std::vector<OdGePoint3d>& points, int dimension)
{
  std::vector<double> knots{0.0}, coefs;
  for (size_t i = 0; i < points.size(); ++i)
    knots.push_back(double(i));
  knots.push_back(double(points.size() - 1));
  for (const OdGePoint3d& p : points)
  {
    coefs.insert(coefs.end(), {p.x, p.y});
    if (dimension == 3)
      coefs.push_back(p.z);
  }
  return newCurve(int(points.size()), 2, knots.data(), coefs.data(), 1, dimension, 1);
}
} // namespace

TEST(WyIntersectPlanes, TwoPlanesMeetInALine)
{
  const OdGePlane3d z2{{1, 1, 2}, {0, 0, 1}}, x3{{3, 5, 7}, {1, 0, 0}};
  OdGePoint3d point, second;
  OdGeNormal3d firstNormal, secondNormal, direction;
  OdGe::ErrorCondition error = OdGe::kOk;
  ASSERT_TRUE(intersectPlanePlane(z2, x3, point, &second, &firstNormal, &secondNormal, direction, kTol, &error));
  EXPECT_TRUE(direction.isEqualTo(OdGeVector3d(0, 1, 0)));
  EXPECT_TRUE(firstNormal.isEqualTo(OdGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(point.isEqualTo(OdGePoint3d(3, 1, 2)));
  EXPECT_TRUE(secondNormal.isEqualTo(OdGeVector3d(0, 0, -1)));
  EXPECT_TRUE(second.isEqualTo(OdGePoint3d(3, 5, 2)));
  EXPECT_EQ(OdGe::kOk, error);
  // Normals need not be unit; the point alone skips the second plane's work.
  const OdGePlane3d tilted{{0, 0, 0}, {0, 3, 3}};
  OdGePoint3d only;
  ASSERT_TRUE(intersectPlanePlane(z2, tilted, only, nullptr, nullptr, nullptr, direction, kTol, nullptr));
  EXPECT_NEAR(2.0, only.z, 1e-12);
  EXPECT_NEAR(-2.0, only.y, 1e-12);
  // Parallel planes: false, the condition told.
  const OdGePlane3d z0{{0, 0, 0}, {0, 0, 2}};
  EXPECT_FALSE(intersectPlanePlane(z2, z0, point, nullptr, nullptr, nullptr, direction, kTol, &error));
  EXPECT_NE(OdGe::kOk, error);
}

TEST(WyIntersectPlanes, SpheresSeenAlongTheNormal)
{
  const OdGePlane z0(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1));
  const OdGePoint3d origin(0, 0, 0);
  struct Row
  {
    OdGePoint3d c2;
    double r2;
    int code;
    int swapped;
  } rows[] = {
    {{3, 0, 0}, 1.0, 0, 0},   {{2, 0, 0}, 1.0, 2, 2},   {{1, 0, 0}, 1.0, 1, 1}, {{0.5, 0, 0}, 0.5, 3, 3},
    {{0.2, 0, 0}, 0.3, 4, 5}, {{1, 0, 7}, 1.0, 1, 1},   {{0.5, 0, 0}, 0.0, 4, 5}, {{1, 0, 0}, 0.0, 2, 2},
    {{0, 0, 5}, 2.0, 5, 4},   {{1.5, 0, 0}, 0.0, 0, 0},
  };
  for (const Row& row : rows)
  {
    EXPECT_EQ(row.code, intersectSphereSphere(origin, 1.0, row.c2, row.r2, z0, kTol)) << row.c2.x << " " << row.r2;
    EXPECT_EQ(row.swapped, intersectSphereSphere(row.c2, row.r2, origin, 1.0, z0, kTol))
      << row.c2.x << " " << row.r2;
  }
  // Two points: the same after projection, or not.
  EXPECT_EQ(1, intersectSphereSphere(origin, 0.0, OdGePoint3d(0, 0, 4), 0.0, z0, kTol));
  EXPECT_EQ(0, intersectSphereSphere(origin, 0.0, OdGePoint3d(1, 0, 0), 0.0, z0, kTol));
}

TEST(WyIntersectPlanes, SplinesCrossingPlanes)
{
  // Crosses x = 1 at parameters 0.5 and 2.5.
  CWySislCurveAutoPtr spatial(polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 1}}, 3));
  CWySislCurveAutoPtr planar(polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 2));
  const OdGePlane3d x1{{1, 0, 0}, {1, 0, 0}};
  const OdGePlane2d x1Line{{1, 0}, {1, 0}};
  int count = 4;
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  points.resize(4);
  params.resize(4);
  ASSERT_TRUE(intersectSplinePlane(spatial.get(), x1, kExtendNone, &count, &points, &params, kTol, false, true));
  EXPECT_EQ(6, count);
  ASSERT_EQ(6u, points.size());
  ASSERT_EQ(6u, params.size());
  std::vector<double> found{params[4], params[5]};
  std::sort(found.begin(), found.end());
  EXPECT_NEAR(0.5, found[0], 1e-9);
  EXPECT_NEAR(2.5, found[1], 1e-9);
  for (unsigned i = 4; i < 6; ++i)
    EXPECT_NEAR(1.0, points[i].x, 1e-9);
  // The planar form with the plane first.
  int planarCount = 0;
  OdGePoint2dArray planarPoints;
  ASSERT_TRUE(intersectPlaneSpline(x1Line, planar.get(), kExtendNone, &planarCount, &planarPoints, nullptr, kTol,
                                   true, false));
  EXPECT_EQ(2, planarCount);
  // A spatial curve in the planar form, not appending: false, emptied, 0.
  OdGePoint2dArray emptied;
  OdGeDoubleArray emptiedParams;
  emptied.append(OdGePoint2d(1, 1));
  emptiedParams.append(1.0);
  int none = 3;
  EXPECT_FALSE(
    intersectSplinePlane(spatial.get(), x1Line, kExtendNone, &none, &emptied, &emptiedParams, kTol, false, false));
  EXPECT_EQ(0, none);
  EXPECT_TRUE(emptied.isEmpty());
  EXPECT_TRUE(emptiedParams.isEmpty());
  // A curve lying in the plane has no single crossing: false, and with
  // append nothing is added.
  CWySislCurveAutoPtr inPlane(polyline({{1, 0, 0}, {1, 3, 0}}, 3));
  EXPECT_FALSE(intersectSplinePlane(inPlane.get(), x1, kExtendNone, &count, &points, &params, kTol, false, true));
  EXPECT_EQ(6, count);
  EXPECT_EQ(6u, points.size());
  EXPECT_EQ(6u, params.size());
  // The distance the library measures with is the point tolerance: a curve
  // that comes within 1e-4 of the plane does not touch it, however loose
  // the angular tolerance.
  CWySislCurveAutoPtr near(polyline({{0, 0, 0}, {1 - 1e-4, 1, 0}, {0, 2, 0}}, 3));
  EXPECT_FALSE(intersectSplinePlane(near.get(), x1, kExtendNone, nullptr, nullptr, nullptr, OdGeTol(1e-3, 1e-10),
                                    false, false));
  EXPECT_TRUE(intersectSplinePlane(near.get(), x1, kExtendNone, nullptr, nullptr, nullptr, OdGeTol(1e-10, 1e-3),
                                   false, false));
}
