// Arcs from bulges and three points in the plane of a normal, and database
// curves from polyline segment records, checked by the points the results
// pass through.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/geometry/WyCurvesConstruct.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLcsPoint3d.h"
#include "ge/GeMatrix3d.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

using namespace WyCurvesHelper;

namespace
{
// Both halves of a circle share centre, radius and end points, so only a further point tells which
// half was built.
void expectOn(const OdGeCircArc3d& arc, const OdGePoint3d& p)
{
  EXPECT_TRUE(arc.isOn(p, OdGeTol(1e-9, 1e-9))) << p.x << " " << p.y << " " << p.z;
}
} // namespace

TEST(CreateGeObject, ThroughThreeLocalPoints)
{
  // An oblique normal makes the local and world axes differ, so a result left in local coordinates
  // would fail.
  const OdGeVector3d normal = OdGeVector3d(1, -2, 2).normal();
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  // The points lie at 0, 90 and 180 degrees on the circle of radius 2 about (1, 1). Their own z is
  // 0; the height comes from the separate elevation 2.5, which the expected world points carry.
  const OdGeLcsPoint3d p1(3, 1, 0), p2(1, 3, 0), p3(-1, 1, 0);
  OdGeCircArc3d arc;
  // The 9 is no expected status, so reading 0 afterwards proves that the call wrote it.
  int first = 9, second = 9;
  EXPECT_TRUE(CreateGeObject(p1, p2, p3, 2.5, normal, kTol, arc, false, &first, &second));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_NEAR(arc.radius(), 2.0, 1e-12);
  EXPECT_TRUE(IsWithin(arc.center(), toWorld * OdGePoint3d(1, 1, 2.5), 1e-12));
  EXPECT_TRUE(IsWithin(arc.startPoint(), toWorld * OdGePoint3d(3, 1, 2.5), 1e-12));
  EXPECT_TRUE(IsWithin(arc.endPoint(), toWorld * OdGePoint3d(-1, 1, 2.5), 1e-12));
  expectOn(arc, toWorld * OdGePoint3d(1, 3, 2.5));
  // The whole circle, whatever the order of the points.
  EXPECT_TRUE(CreateGeObject(p3, p1, p2, 2.5, normal, kTol, arc, true, &first, &second));
  EXPECT_TRUE(arc.isClosed());
  EXPECT_TRUE(IsWithin(arc.center(), toWorld * OdGePoint3d(1, 1, 2.5), 1e-12));
  EXPECT_NEAR(arc.radius(), 2.0, 1e-12);
  EXPECT_TRUE(arc.normal().isEqualTo(normal));
}

// The first status tells the outcomes apart: 2 with a false return when the points give no circle,
// 1 with a true return when the arc is made but is tiny against the tolerance. The second is -1 in
// the former case and 1 in the latter.
TEST(CreateGeObject, NoArcAndDegenerateArc)
{
  OdGeCircArc3d arc;
  int first = 9, second = 9;
  EXPECT_FALSE(CreateGeObject(OdGeLcsPoint3d(0, 0, 0), OdGeLcsPoint3d(1, 1, 0), OdGeLcsPoint3d(2, 2, 0), 0.0,
                              OdGeVector3d::kZAxis, kTol, arc, false, &first, &second));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, -1);
  // Both are reset so that the next check can't pass on the values left by the call before.
  first = second = 9;
  EXPECT_FALSE(CreateGeObject(OdGeLcsPoint3d(0, 0, 0), OdGeLcsPoint3d(1, 1, 0), OdGeLcsPoint3d(2, 2, 0), 0.0,
                              OdGeVector3d::kZAxis, kTol, arc, true, &first, &second));
  EXPECT_EQ(first, 2);
  // A circle of diameter 2e-7 under a vector tolerance of 1e-6.
  const OdGeTol coarse(1e-6, 1e-12);
  const double r = 1e-7;
  EXPECT_TRUE(CreateGeObject(OdGeLcsPoint3d(r, 0, 0), OdGeLcsPoint3d(0, r, 0), OdGeLcsPoint3d(-r, 0, 0), 0.0,
                             OdGeVector3d::kZAxis, coarse, arc, false, &first, &second));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  // The statuses are optional: null pointers must be accepted even in the degenerate case, where
  // there is something to report.
  EXPECT_TRUE(CreateGeObject(OdGeLcsPoint3d(r, 0, 0), OdGeLcsPoint3d(0, r, 0), OdGeLcsPoint3d(-r, 0, 0), 0.0,
                             OdGeVector3d::kZAxis, coarse, arc, false, nullptr, nullptr));
}

// Bulge 1 between (0,0) and (2,0) about +z: the half circle below the chord,
// counter-clockwise from the start to the end through (1, -1).
TEST(CreateGeObject, BulgedArcBetweenWorldPoints)
{
  const OdGeVector3d normal(0, 0, 1);
  OdGeCircArc3d arc;
  int first = 9, status = 9;
  // With bulge = tan(sweep / 4), bulge 1 is a sweep of pi. The chord of length 2 is then a
  // diameter, which gives radius 1, the centre at the chord's middle (1, 0), and an arc middle 1
  // away from the chord.
  EXPECT_TRUE(CreateGeObject(OdGePoint3d(0, 0, 5), OdGePoint3d(2, 0, 5), 5.0, normal, 1.0, kTol, arc, false, false,
                             &first, &status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(IsWithin(arc.center(), OdGePoint3d(1, 0, 5), 1e-12));
  EXPECT_TRUE(IsWithin(arc.startPoint(), OdGePoint3d(0, 0, 5), 1e-12));
  EXPECT_TRUE(IsWithin(arc.endPoint(), OdGePoint3d(2, 0, 5), 1e-12));
  expectOn(arc, OdGePoint3d(1, -1, 5));
  // The elevation puts the points into the plane whatever their own height.
  EXPECT_TRUE(CreateGeObject(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0), 5.0, normal, -1.0, kTol, arc, false, false,
                             &first, &status));
  // The negative bulge bends the arc to the other side of the same chord, through y = 1; z is 5
  // although both points were given at 0.
  expectOn(arc, OdGePoint3d(1, 1, 5));
  // Bulge 0 makes no arc: the status stays -1.
  status = 9;
  EXPECT_FALSE(CreateGeObject(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0), 0.0, normal, 0.0, kTol, arc, false, false,
                              &first, &status));
  EXPECT_EQ(status, -1);
  // The 2D forms pass on.
  OdGeCircArc2d arc2;
  EXPECT_TRUE(CreateGeObject(OdGePoint2d(0, 0), OdGePoint2d(2, 0), 1.0, kTol, arc2, false, false, nullptr, nullptr));
  EXPECT_TRUE(arc2.center().isEqualTo(OdGePoint2d(1, 0)));
  // These three points lie on the unit circle about the origin, so the radius must come out as 1,
  // here and in the 3D form below.
  EXPECT_TRUE(CreateGeObject(OdGePoint2d(1, 0), OdGePoint2d(0, 1), OdGePoint2d(-1, 0), kTol, arc2, false, nullptr,
                             nullptr));
  EXPECT_NEAR(arc2.radius(), 1.0, 1e-12);
  OdGeCircArc3d arc3;
  EXPECT_TRUE(CreateGeObject(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0), kTol, arc3, false,
                             nullptr, nullptr));
  EXPECT_NEAR(arc3.radius(), 1.0, 1e-12);
}

TEST(CalculateArcMiddlePoint, LocalPointWrittenOnlyOnSuccess)
{
  // The 7s mark a point that hasn't been written; the refusal further down must leave them in
  // place.
  OdGeLcsPoint3d middle(7, 7, 7);
  int status = 9;
  EXPECT_TRUE(CalculateArcMiddlePoint(OdGeLcsPoint3d(0, 0, 3), OdGeLcsPoint3d(2, 0, 3), 3.0, 1.0, kTol, middle, false,
                                      &status));
  EXPECT_TRUE(IsWithin(middle, OdGePoint3d(1, -1, 3), 1e-12));
  middle = OdGeLcsPoint3d(7, 7, 7);
  // A straight segment has no arc middle. The status here is 1, whereas CreateGeObject leaves -1
  // for the same zero bulge.
  EXPECT_FALSE(CalculateArcMiddlePoint(OdGeLcsPoint3d(0, 0, 3), OdGeLcsPoint3d(2, 0, 3), 3.0, 0.0, kTol, middle,
                                       false, &status));
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(IsWithin(middle, OdGePoint3d(7, 7, 7), 1e-12));
}

TEST(CreateDbObject, FromPolylineSegmentRecords)
{
  OdSmartPtr<OdDbCurve> pCurve;
  // The first argument is the kind, which decides whether the line or the arc of the record is
  // used: 0 for a line, 1 for an arc.
  const GePolylineSegment3d line(0, OdGeLineSeg3d(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)), 0.0, 0.0, 0.0);
  EXPECT_TRUE(CreateDbObject(line, pCurve));
  // The cast yields null for another class, so the assertion has to come before the line is
  // dereferenced.
  const OdSmartPtr<OdDbLine> pLine = OdDbLine::cast(pCurve.get());
  ASSERT_FALSE(pLine.isNull());
  EXPECT_EQ(pLine->normal(), OdGeVector3d::kZAxis);
  EXPECT_TRUE(IsWithin(pLine->endPoint(), OdGePoint3d(4, 5, 6), 1e-12));
  // A database arc measures its angles from the x axis derived from its normal. For the normal +y
  // that axis is -x, while this arc starts from +x, so 0.2 and 2.0 have to become 0.2 + pi and 2.0
  // + pi. Comparing end points catches a plain copy of the angles.
  const OdGeCircArc3d geArc(OdGePoint3d(100, 0, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(1, 0, 0), 50.0, 0.2, 2.0);
  EXPECT_TRUE(CreateDbObject(GePolylineSegment3d(1, geArc, 0.5, 0.0, 0.0), pCurve));
  ASSERT_TRUE(pCurve->isKindOf(OdDbArc::desc()));
  OdGePoint3d p;
  ASSERT_EQ(pCurve->getStartPoint(p), eOk);
  EXPECT_TRUE(IsWithin(p, geArc.startPoint(), 1e-10));
  ASSERT_EQ(pCurve->getEndPoint(p), eOk);
  EXPECT_TRUE(IsWithin(p, geArc.endPoint(), 1e-10));
  // A whole circle and an unknown kind leave the pointer as it was.
  const OdDbCurve* pBefore = pCurve.get();
  // The sweep of 2 pi makes start and end coincide, and the record is refused as kind 2.
  const OdGeCircArc3d circle(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 2 * kPi);
  EXPECT_FALSE(CreateDbObject(GePolylineSegment3d(2, circle, 0.0, 0.0, 0.0), pCurve));
  EXPECT_EQ(pCurve.get(), pBefore);
  // Only the kind differs from the record that succeeded at the top, so the refusal can have no
  // other cause.
  GePolylineSegment3d odd = line;
  odd.m_kind = 5;
  EXPECT_FALSE(CreateDbObject(odd, pCurve));
  EXPECT_EQ(pCurve.get(), pBefore);
}
