/*
 * Checks curve classification, length limits, offset settings, distance ratios and arc midpoints
 * on objects built in memory, with expected values simple enough to work out by hand. The larger
 * tests run a table of cases and print the case name on failure. Output arguments start from
 * marker values such as 9 or 7, so a check tells a written result from an untouched one. The gap
 * type test is the one that depends on shared state, because its answer comes from the installed
 * host services.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "curves/geometry/WyCurvesArcPoints.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMLeader.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "host/FakeHost.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// The closed flag is set apart from the points, so a polyline can end on its start point and still
// be flagged open. No bulges are given, so the segments are straight.
OdDbPolylinePtr polyline(std::initializer_list<OdGePoint2d> points, bool closed)
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  unsigned int i = 0;
  for (const OdGePoint2d& point : points)
    pPolyline->addVertexAt(i++, point);
  pPolyline->setClosed(closed);
  return pPolyline;
}
} // namespace

TEST(WyCurvesTolerance, ClosedCurves)
{
  struct Case
  {
    const char* name;
    OdDbCurvePtr pCurve;
    bool closed;
  };
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2.0);
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(1.0);
  pArc->setStartAngle(0.0);
  pArc->setEndAngle(1.0);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 0, 0));
  // The enclosed area separates the second row from the third. Both are flagged open and return to
  // (0, 0), but the triangle encloses 4 * 3 / 2 = 6 and counts as closed, while the path out and
  // back encloses 0 and does not.
  const Case cases[] = {
    {"closed polyline", polyline({{0, 0}, {4, 0}, {4, 3}}, true), true},
    {"open polyline back at its start around an area", polyline({{0, 0}, {4, 0}, {4, 3}, {0, 0}}, false), true},
    {"straight polyline out and back", polyline({{0, 0}, {4, 0}, {0, 0}}, false), false},
    {"open polyline", polyline({{0, 0}, {4, 0}, {4, 3}}, false), false},
    {"circle", pCircle, true},
    {"arc", pArc, false},
    {"line", pLine, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsDbCurveClosed(c.pCurve.get(), kTol), c.closed) << c.name;
}

TEST(WyCurvesTolerance, CompoundCurves)
{
  // Objects without any vertices are enough here, so the answer follows from the class and not
  // from the number of segments.
  EXPECT_TRUE(IsDbCurveCompound(OdDbPolyline::createObject().get()));
  EXPECT_TRUE(IsDbCurveCompound(OdDbLeader::createObject().get()));
  EXPECT_TRUE(IsDbCurveCompound(OdDb2dPolyline::createObject().get()));
  EXPECT_TRUE(IsDbCurveCompound(OdDb3dPolyline::createObject().get()));
  EXPECT_FALSE(IsDbCurveCompound(OdDbSpline::createObject().get()));
  EXPECT_FALSE(IsDbCurveCompound(OdDbArc::createObject().get()));
  EXPECT_FALSE(IsDbCurveCompound(OdDbLine::createObject().get()));
  EXPECT_FALSE(IsDbCurveCompound(nullptr));
}

TEST(WyCurvesTolerance, VectorLengthAgainstALimit)
{
  // The length of (3, 4) is 5, and 5 * 2 meets the limit of 10 exactly. Meeting the limit already
  // counts as too long, and a limit larger by 1e-9 reverses the answer.
  EXPECT_TRUE(IsVectorTooLongByTolerance(OdGeVector2d(3, 4), 10.0, 2.0));
  EXPECT_FALSE(IsVectorTooLongByTolerance(OdGeVector2d(3, 4), 10.0 + 1e-9, 2.0));
  EXPECT_TRUE(IsVectorTooLongByTolerance(OdGeVector3d(2, 3, 6), 7.0, 1.0));
  EXPECT_FALSE(IsVectorTooLongByTolerance(OdGeVector3d(2, 3, 6), 7.5, 1.0));
}

TEST(WyCurvesArcPoints, OffsetDistanceSignByKind)
{
  // Lines, xlines and rays keep the sign of the distance; the other kinds tested have it flipped.
  // The arc turns -1.5 into 1.5, so the sign is negated and not forced to be negative.
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbLine::createObject().get(), 2.0), 2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbXline::createObject().get(), 2.0), 2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbRay::createObject().get(), 2.0), 2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbPolyline::createObject().get(), 2.0), -2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbArc::createObject().get(), -1.5), 1.5);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbMLeader::createObject().get(), 1.0), -1.0);
}

TEST(WyCurvesArcPoints, GapTypeFromTheHostServices)
{
  // This has to run before the fake host exists, since it checks the fallback used without one.
  EXPECT_EQ(OffsetGapType(), kGapTypeExtend);
  CWyFakeHost host;
  // The 7 shows that the host's value is converted as it stands, with no range check or fallback.
  for (const OdInt16 value : {0, 1, 2, 7})
  {
    host.hostAppServices.m_offsetGapType = value;
    EXPECT_EQ(OffsetGapType(), GapType(value));
  }
  host.services.m_pHostAppServices = nullptr;
  EXPECT_EQ(OffsetGapType(), kGapTypeExtend);
}

TEST(WyCurvesArcPoints, RatioOfDistances)
{
  // The result is the distance from the first point to the third, divided by the distance from the
  // first to the second. Distances have no sign, so (-1, 0) gives 1 / 2 just as (1, 0) does.
  EXPECT_EQ(GetRatio({0, 0}, {2, 0}, {1, 0}), 0.5);
  EXPECT_EQ(GetRatio({0, 0}, {2, 0}, {-1, 0}), 0.5);
  EXPECT_EQ(GetRatio({0, 0}, {2, 0}, {5, 0}), 2.5);
  // A base distance of zero, or one as small as 1e-11, gives 0 instead of a division.
  EXPECT_EQ(GetRatio({1, 1}, {1, 1}, {7, 3}), 0.0);
  EXPECT_EQ(GetRatio({1, 1}, {1, 1 + 1e-11}, {7, 3}), 0.0);
  EXPECT_NEAR(GetRatio({1, 1}, {4, 5}, {1, 11}), 2.0, 1e-15);
}

TEST(WyCurvesArcPoints, MiddleOfTheArcFromCentreAndRadii)
{
  const double h = std::sqrt(0.5);
  struct Case
  {
    const char* name;
    OdGeVector2d start, end;
    OdGeNormal2d direction;
    bool ok;
    int status;
    OdGePoint2d middle;
  };
  // The direction at the start picks one of the two arcs between the same ends. From (1, 0) to (0,
  // 1), heading (0, 1) takes the quarter with its middle at 45 degrees, and heading (0, -1) takes
  // the other three quarters with its middle at 225 degrees. Equal ends mean a full turn, not an
  // empty arc.
  const Case cases[] = {
    {"quarter, counter-clockwise", {1, 0}, {0, 1}, {0, 1}, true, 0, {h, h}},
    {"three quarters the other way", {1, 0}, {0, 1}, {0, -1}, true, 0, {-h, -h}},
    {"half turn, counter-clockwise", {1, 0}, {-1, 0}, {0, 1}, true, 0, {0, 1}},
    {"half turn, clockwise", {1, 0}, {-1, 0}, {0, -1}, true, 0, {0, -1}},
    {"full turn", {0, 2}, {0, 2}, {1, 0}, true, 0, {0, -2}},
    {"radii differ", {1, 0}, {0, 1.1}, {0, 1}, false, -1, {9, 9}},
    {"zero start", {0, 0}, {0, 1}, {0, 1}, false, 1, {9, 9}},
    {"zero end", {1, 0}, {0, 0}, {0, 1}, false, 1, {9, 9}},
  };
  for (const Case& c : cases)
  {
    OdGePoint2d middle(9, 9);
    int status = 7;
    EXPECT_EQ(CalculateArcMiddlePoint(OdGePoint2d(0, 0), c.start, c.end, c.direction, kTol, middle, &status), c.ok)
      << c.name;
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_TRUE(middle.isEqualTo(c.middle)) << c.name;
    // The same arc about a centre elsewhere, and lifted into space.
    OdGePoint3d middle3d(9, 9, 9);
    const OdGePoint3d centre(1, 2, 3);
    status = 7;
    EXPECT_EQ(CalculateArcMiddlePoint(centre, OdGeVector3d(c.start.x, c.start.y, 0), OdGeVector3d(c.end.x, c.end.y, 0),
                                      OdGeNormal3d(c.direction.x, c.direction.y, 0), kTol, middle3d, &status),
              c.ok)
      << c.name;
    EXPECT_EQ(status, c.status) << c.name;
    // A refused call must leave the 3D point at its marker, so the centre is added only for the
    // cases that succeed.
    const OdGePoint3d expected = c.ok ? centre + OdGeVector3d(c.middle.x, c.middle.y, 0) : OdGePoint3d(9, 9, 9);
    EXPECT_TRUE(middle3d.isEqualTo(expected)) << c.name;
  }
  OdGePoint2d middle;
  EXPECT_TRUE(CalculateArcMiddlePoint(OdGePoint2d(0, 0), {1, 0}, {0, 1}, {0, 1}, kTol, middle, nullptr));
  // A half turn in space with a direction along the start: no axis to turn
  // about.
  OdGePoint3d middle3d;
  int status = 7;
  EXPECT_FALSE(CalculateArcMiddlePoint(OdGePoint3d(), {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, kTol, middle3d, &status));
  EXPECT_EQ(status, 1);
}
