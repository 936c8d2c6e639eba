// Walls along curves: ring volumes against sympy's pi ((r + w/2)^2 -
// (r - w/2)^2) h and its one-sided forms, the mitred corner w / (2 sin(theta
// / 2)) from the joint (data/text/solid_toolkit.txt), the side the
// justification and the direction choose, and the refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "db/entities/DbArc.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WySolidsTopology.h"
#include "solids/WySolidsWall.h"
#include "support/GeConstants.h"
#include "support/Sanitizers.h"

using namespace SolidsTest;

namespace
{
const OdGePlane kXY;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

OdDb3dSolidPtr wall(const OdDbCurvePtr& pCurve, double height, double width, int justification, OdResult& result,
                    const OdGeVector3d& direction = OdGeVector3d::kZAxis)
{
  return WySolids::MakeWall(pCurve, kXY, height, direction, width, justification, result, false);
}

OdGeExtents3d boxOf(const OdDb3dSolidPtr& pSolid)
{
  OdGeExtents3d extents;
  pSolid->getGeomExtents(extents);
  return extents;
}

using SolidsWall = ModelerTest;
} // namespace

TEST_F(SolidsWall, RingsAboutACircleStandOnTheChosenSide)
{
  const struct
  {
    int justification;
    const char* name;
    double outerRadius;
  } kRows[] = {
    {1, "wall centred", 6}, {0, "wall inside", 5}, {2, "wall outside", 7}, {7, "wall about both offsets", 7}};
  for (const auto& row : kRows)
  {
    SCOPED_TRACE(row.justification);
    OdResult result = eInvalidIndex;
    const OdDb3dSolidPtr pWall = wall(OdDbCurvePtr(circle(OdGePoint3d(0, 0, 0), 5)), 6, 2, row.justification, result);
    EXPECT_EQ(result, eOk);
    EXPECT_NEAR(volumeOf(pWall), expectedVolume(row.name), 1e-6 * expectedVolume(row.name));
    EXPECT_NEAR(boxOf(pWall).maxPoint().x, row.outerRadius, 1e-6);
    EXPECT_EQ(WySolids::numFaces(pWall), 4);
  }
}

TEST_F(SolidsWall, ACentredRingIsTheSameWhicheverWayTheOutlineRuns)
{
  const OdDbPolylinePtr pCounter = rectangle(0, 0, 10, 10);
  const OdDbPolylinePtr pClockwise = DbTest::lightweight({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true);
  for (const OdDbPolylinePtr& pOutline : {pCounter, pClockwise})
  {
    OdResult result = eInvalidIndex;
    const OdDb3dSolidPtr pWall = wall(OdDbCurvePtr(pOutline), 2, 1, 1, result);
    EXPECT_EQ(result, eOk);
    EXPECT_NEAR(volumeOf(pWall), expectedVolume("square wall centred"), 1e-9);
    EXPECT_EQ(WySolids::numFaces(pWall), 10);
    // The mitred outer corner lies on the diagonal through the joint.
    std::vector<OdGePoint3d> corners;
    WySolids::getVertices(pWall, corners);
    double nearest = 1e9;
    for (const OdGePoint3d& p : corners)
      if (p.x > 10 && p.y > 10 && std::fabs(p.z) < 1e-9)
        nearest = std::min(nearest, p.distanceTo(OdGePoint3d(10, 10, 0)));
    EXPECT_NEAR(nearest, expectedVolume("mitre of a right corner"), 1e-9);
  }
}

TEST_F(SolidsWall, TheDirectionChoosesTheSideOfTheCurvesNormal)
{
  const struct
  {
    OdGeVector3d direction;
    double low, high;
  } kRows[] = {{OdGeVector3d::kZAxis, 0, 6}, {-OdGeVector3d::kZAxis, -6, 0}, {OdGeVector3d::kXAxis, 0, 6}};
  for (const auto& row : kRows)
  {
    OdResult result = eInvalidIndex;
    const OdDb3dSolidPtr pWall =
      wall(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 5)), 6, 2, 1, result, row.direction);
    EXPECT_EQ(result, eOk);
    EXPECT_NEAR(boxOf(pWall).minPoint().z, row.low, 1e-9);
    EXPECT_NEAR(boxOf(pWall).maxPoint().z, row.high, 1e-9);
  }
}

TEST_F(SolidsWall, AnOpenLineGivesABandOnTheChosenSide)
{
  // A line along +X with normal Z: its positive offset lies at -Y.
  const struct
  {
    int justification;
    const char* name;
    double low, high;
  } kRows[] = {{0, "line wall one side", 0, 1}, {2, "line wall one side", -1, 0}, {1, "line wall both sides", -1, 1}};
  for (const auto& row : kRows)
  {
    SCOPED_TRACE(row.justification);
    OdResult result = eInvalidIndex;
    const OdDb3dSolidPtr pWall =
      wall(OdDbCurvePtr(DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0))), 3, 1, row.justification, result);
    EXPECT_EQ(result, eOk);
    EXPECT_NEAR(volumeOf(pWall), expectedVolume(row.name), 1e-9);
    EXPECT_NEAR(boxOf(pWall).minPoint().y, row.low, 1e-9);
    EXPECT_NEAR(boxOf(pWall).maxPoint().y, row.high, 1e-9);
    EXPECT_EQ(WySolids::numFaces(pWall), 6);
  }
}

TEST_F(SolidsWall, TheCallersCurveKeepsItsSense)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(5);
  pArc->setStartAngle(0);
  pArc->setEndAngle(1.5);
  OdResult result = eInvalidIndex;
  const OdDb3dSolidPtr pWall = wall(OdDbCurvePtr(pArc), 2, 1, 0, result);
  EXPECT_EQ(result, eOk);
  EXPECT_GT(volumeOf(pWall), 0.0);
  EXPECT_DOUBLE_EQ(pArc->startAngle(), 0.0);
  EXPECT_DOUBLE_EQ(pArc->endAngle(), 1.5);
}

TEST_F(SolidsWall, MissingAndDegenerateInputGivesAnEmptySolid)
{
  const OdDbCurvePtr pCircle = circle(OdGePoint3d::kOrigin, 5);
  const struct
  {
    const char* name;
    OdDbCurvePtr curve;
    double height, width;
  } kRows[] = {{"null curve", OdDbCurvePtr(), 1, 1},   {"zero width", pCircle, 1, 0},
               {"tiny width", pCircle, 1, 1e-11},      {"zero height", pCircle, 0, 1},
               {"NaN width", pCircle, 1, kNaN},        {"NaN height", pCircle, kNaN, 1},
               {"a width beyond the radius", pCircle, 1, 12}};
  for (const auto& row : kRows)
  {
    SCOPED_TRACE(row.name);
    OdResult result = eOk;
    const OdDb3dSolidPtr pWall = wall(row.curve, row.height, row.width, 1, result);
    ASSERT_FALSE(pWall.isNull());
    EXPECT_TRUE(pWall->isNull());
    EXPECT_EQ(result, eNotApplicable);
  }
}

TEST_F(SolidsWall, ALongPathFinishes)
{
  std::vector<DbTest::LwVertex> vertices;
  for (int i = 0; i < 1000; ++i)
    vertices.push_back({i * 0.1, 0.0, 0.0});
  const auto start = std::chrono::steady_clock::now();
  OdResult result = eInvalidIndex;
  const OdDb3dSolidPtr pWall = wall(OdDbCurvePtr(DbTest::lightweight(vertices)), 1, 1, 1, result);
  EXPECT_EQ(result, eOk);
  EXPECT_NEAR(volumeOf(pWall), expectedVolume("long path wall"), 1e-6);
  // The address sanitizer slows the modeler's allocations several times.
  const double bound = addressSanitized() ? 300.0 : 60.0;
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), bound);
}

// The band's faces are checked by Open CASCADE in time that grows with the
// square of their edges: 2000 corners keep the test short.
TEST_F(SolidsWall, ACentredWallAlongManyCornersIsTwiceTheWidthTimesThePath)
{
  // Corners on a circle of radius 1000 over three quarters of a turn. The
  // centred wall reaches the width to each side; with mitred corners its
  // band is 2 w times the path's length, as a mitre adds outside what it
  // takes inside.
  const int n = 2000;
  const double radius = 1000.0, sweep = 0.75 * kTwoPi, width = 2.0, height = 3.0;
  std::vector<DbTest::LwVertex> vertices;
  for (int i = 0; i <= n; ++i)
    vertices.push_back({radius * std::cos(sweep * i / n), radius * std::sin(sweep * i / n), 0.0});
  const double length = n * 2.0 * radius * std::sin(sweep / n / 2.0);
  OdResult result = eInvalidIndex;
  const OdDb3dSolidPtr pWall = wall(OdDbCurvePtr(DbTest::lightweight(vertices)), height, width, 1, result);
  EXPECT_EQ(result, eOk);
  const double expected = 2.0 * width * length * height;
  EXPECT_NEAR(volumeOf(pWall), expected, 1e-9 * expected);
  EXPECT_EQ(WySolids::numFaces(pWall), 2 * n + 4);
}
