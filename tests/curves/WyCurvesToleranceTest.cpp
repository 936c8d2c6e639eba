/*
 * Checks helpers that tell whether a curve is closed or compound, compare a vector's length with a
 * limit, choose the sign of an offset, read the gap type and form a ratio of distances. The
 * entities are built in memory, lightly set up or left at their defaults, and handed straight to
 * the helper. Only the gap type test makes a host, and it does so after its first check, because
 * that check needs the state without one.
 */
#include <gtest/gtest.h>

#include "curves/WyCurvesArcPoints.h"
#include "curves/WyCurvesTolerance.h"
#include "db/DbArc.h"
#include "db/DbCircle.h"
#include "db/DbLeader.h"
#include "db/DbLine.h"
#include "db/DbMLeader.h"
#include "db/DbPolyline.h"
#include "db/DbRay.h"
#include "db/DbXline.h"
#include "host/FakeHost.h"

using namespace WyCurvesHelper;

namespace
{
const OdGeTol kTol(1e-10, 1e-10);

// The vertices carry no bulge, so the segments are straight and the enclosed area follows from the
// points alone.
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
  // The second and third curves both end where they start with the closed flag off. The second
  // encloses 4 * 3 / 2 = 6 and counts as closed; the third runs back over itself, encloses nothing
  // and does not.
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
  EXPECT_TRUE(IsDbCurveCompound(OdDbPolyline::createObject().get()));
  EXPECT_TRUE(IsDbCurveCompound(OdDbLeader::createObject().get()));
  EXPECT_FALSE(IsDbCurveCompound(OdDbArc::createObject().get()));
  EXPECT_FALSE(IsDbCurveCompound(OdDbLine::createObject().get()));
  EXPECT_FALSE(IsDbCurveCompound(nullptr));
}

TEST(WyCurvesTolerance, VectorLengthAgainstALimit)
{
  // The length 5 times the factor 2 just reaches the limit 10, and reaching it already counts as
  // too long. A limit larger by 1e-9 turns the answer.
  EXPECT_TRUE(IsVectorTooLongByTolerance(OdGeVector2d(3, 4), 10.0, 2.0));
  EXPECT_FALSE(IsVectorTooLongByTolerance(OdGeVector2d(3, 4), 10.0 + 1e-9, 2.0));
  EXPECT_TRUE(IsVectorTooLongByTolerance(OdGeVector3d(2, 3, 6), 7.0, 1.0));
  EXPECT_FALSE(IsVectorTooLongByTolerance(OdGeVector3d(2, 3, 6), 7.5, 1.0));
}

TEST(WyCurvesArcPoints, OffsetDistanceSignByKind)
{
  // The three straight kinds keep the sign they are given; polyline, arc and multileader turn it,
  // so -1.5 becomes 1.5.
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbLine::createObject().get(), 2.0), 2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbXline::createObject().get(), 2.0), 2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbRay::createObject().get(), 2.0), 2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbPolyline::createObject().get(), 2.0), -2.0);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbArc::createObject().get(), -1.5), 1.5);
  EXPECT_EQ(GetOffsetDistanceByObjectType(OdDbMLeader::createObject().get(), 1.0), -1.0);
}

TEST(WyCurvesArcPoints, GapTypeFromTheHostServices)
{
  // This must run before the host below exists, as it asks for the fallback.
  EXPECT_EQ(OffsetGapType(), kGapTypeExtend);
  CWyFakeHost host;
  // The stored number is expected back unchanged, 7 included, so it is not clamped to a range.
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
  // The ratio is the distance from the first point to the third over that to the second: 1 / 2
  // here. Distances have no sign, so a third point on the far side gives 0.5 too.
  EXPECT_EQ(GetRatio({0, 0}, {2, 0}, {1, 0}), 0.5);
  EXPECT_EQ(GetRatio({0, 0}, {2, 0}, {-1, 0}), 0.5);
  EXPECT_EQ(GetRatio({0, 0}, {2, 0}, {5, 0}), 2.5);
  // A base of zero length gives 0 instead of a division by zero, and so does one of 1e-11.
  EXPECT_EQ(GetRatio({1, 1}, {1, 1}, {7, 3}), 0.0);
  EXPECT_EQ(GetRatio({1, 1}, {1, 1 + 1e-11}, {7, 3}), 0.0);
  EXPECT_NEAR(GetRatio({1, 1}, {4, 5}, {1, 11}), 2.0, 1e-15);
}
