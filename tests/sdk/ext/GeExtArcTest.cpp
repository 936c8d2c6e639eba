// The SDK edition's arc functions: conversions keep every
// point, middle points and tangents against closed forms, circles through
// three points against Open CASCADE's GC_MakeCircle.
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/WyGeExtension.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "sdk/ge/GeTestUtil.h"
#include "support/GeExpect.h"


namespace
{
// The sine and cosine of 45 degrees.
const double kHalfRoot2 = std::sqrt(0.5);

// Two curves are the same when their points agree along the parameter.
template <class A, class B>
void expectSamePoints(const A& a, double aStart, double aEnd, const B& b, double bStart, double bEnd)
{
  // Takes 17 samples with both ends included. Each curve is sampled over its own interval, so the
  // two may start at different angles but must advance in step.
  for (int i = 0; i <= 16; ++i)
  {
    const double f = i / 16.0;
    EXPECT_TRUE(IsWithin(a.evalPoint(aStart + (aEnd - aStart) * f), b.evalPoint(bStart + (bEnd - bStart) * f), 1e-12));
  }
}

// Puts a plane point at height z, so 2D results can be compared with 3D ones.
OdGePoint3d up(const OdGePoint2d& p, double z = 0.0) { return {p.x, p.y, z}; }
} // namespace

TEST(GeExtArc, DatabaseArcsCirclesAndEllipsesKeepTheirPoints)
{
  // An entity's X axis comes from its normal by the arbitrary axis algorithm, which starts from
  // world Y when both x and y of the unit normal are below 1/64 and from world Z otherwise. The
  // last normal, with x about 0.01, takes the first way though it is not Z; (1, 2, 3) takes the
  // second.
  const OdGeVector3d normals[] = {OdGeVector3d::kZAxis, OdGeVector3d(0, 0, -1), OdGeVector3d(1, 2, 3).normal(),
                                  OdGeVector3d(0.01, 0.0, 1.0).normal()};
  for (const OdGeVector3d& normal : normals)
  {
    const OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(OdGePoint3d(1, -2, 3));
    pArc->setRadius(2.5);
    pArc->setNormal(normal);
    pArc->setStartAngle(5.0);
    pArc->setEndAngle(1.0); // through 0: the end lies a turn on
    OdGeCircArc3d arc;
    ASSERT_TRUE(geConvertToGeObject(pArc, arc, true));
    // The entity holds an end of 1 below its start of 5, while the converted arc must have a
    // positive sweep, here 1 + 2pi - 5, about 2.28.
    EXPECT_NEAR(arc.endAng() - arc.startAng(), 1.0 + kTwoPi - 5.0, 1e-14);
    OdGePoint3d start, end;
    pArc->getStartPoint(start);
    pArc->getEndPoint(end);
    EXPECT_TRUE(IsWithin(arc.startPoint(), start, 1e-12));
    EXPECT_TRUE(IsWithin(arc.endPoint(), end, 1e-12));
    OdGePoint3d mid;
    // The middle is at 5 + 1.14 = 6.14. The plain mean of the two angles, 3, would be the opposite
    // point of the circle.
    pArc->getPointAtParam(5.0 + (1.0 + kTwoPi - 5.0) / 2, mid);
    EXPECT_TRUE(IsWithin(arc.evalPoint((arc.startAng() + arc.endAng()) / 2), mid, 1e-12));

    const OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(4, 5, 6));
    pCircle->setRadius(0.5);
    pCircle->setNormal(normal);
    ASSERT_TRUE(geConvertToGeObject(pCircle, arc));
    EXPECT_TRUE(arc.isClosed());
    // Equal parameters must give equal points, which also checks that both circles start in the
    // same direction.
    for (double t : {0.0, 1.0, 4.0})
    {
      OdGePoint3d p;
      pCircle->getPointAtParam(t, p);
      EXPECT_TRUE(IsWithin(arc.evalPoint(t), p, 1e-12));
    }

    // Ellipses keep their parameters as the arc's angles.
    const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    // The major axis has to be perpendicular to the normal. Its length is the major radius 3, so
    // the ratio 0.4 makes the minor radius 1.2.
    const OdGeVector3d major = normal.perpVector().normal() * 3.0;
    ASSERT_EQ(pEllipse->set(OdGePoint3d(0, 1, 0), normal, major, 0.4, 0.5, 2.0), eOk);
    OdGeEllipArc3d ellipse;
    ASSERT_TRUE(geConvertToGeObject(pEllipse, ellipse, true));
    // The parameters are read back from the entity, so the comparison does not depend on how set
    // treats 0.5 and 2.0.
    double startParam = 0.0, endParam = 0.0;
    pEllipse->getStartParam(startParam);
    pEllipse->getEndParam(endParam);
    EXPECT_DOUBLE_EQ(ellipse.startAng(), startParam);
    EXPECT_DOUBLE_EQ(ellipse.endAng(), endParam);
    for (double f : {0.0, 0.3, 1.0})
    {
      OdGePoint3d p;
      pEllipse->getPointAtParam(startParam + (endParam - startParam) * f, p);
      EXPECT_TRUE(IsWithin(ellipse.evalPoint(startParam + (endParam - startParam) * f), p, 1e-12));
    }
  }
}

TEST(GeExtArc, DegenerateDatabaseCurvesOnlyWhenAllowed)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(0.0);
  // A recognisable arc, so that a refused conversion can be seen to leave its output alone.
  OdGeCircArc3d arc(OdGePoint3d(9, 9, 9), OdGeVector3d::kZAxis, 1.0);
  EXPECT_FALSE(geConvertToGeObject(pArc, arc, false));
  EXPECT_EQ(arc.center(), OdGePoint3d(9, 9, 9));
  EXPECT_TRUE(geConvertToGeObject(pArc, arc, true));
  EXPECT_EQ(arc.radius(), 0.0);
  // The casts pick the overload, since a bare nullptr would fit several entity types.
  EXPECT_FALSE(geConvertToGeObject(static_cast<const OdDbArc*>(nullptr), arc));
  EXPECT_FALSE(geConvertToGeObject(static_cast<const OdDbCircle*>(nullptr), arc));
  OdGeEllipArc3d ellipse;
  EXPECT_FALSE(geConvertToGeObject(static_cast<const OdDbEllipse*>(nullptr), ellipse));
}

TEST(GeExtArc, ArcsBetweenPlaneAndSpace)
{
  // Both senses, lifted into planes of several normals and elevations, and
  // brought back into the plane of the lift.
  const OdGeVector3d normals[] = {OdGeVector3d::kZAxis, OdGeVector3d(0, 0, -2), OdGeVector3d(1, -2, 0.5)};
  for (const OdGeVector3d& normal : normals)
    for (bool clockWise : {false, true})
    {
      // The reference direction is at 45 degrees, so a conversion that drops it and measures from
      // the X axis fails.
      const OdGeCircArc2d arc(OdGePoint2d(1, 2), 3.0, 0.5, 2.5, OdGeVector2d(1, 1).normal(), clockWise);
      OdGeCircArc3d lifted;
      ASSERT_TRUE(geConvertToGeObject(arc, normal, lifted, 7.0));
      const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
      for (double t : {0.5, 1.0, 2.5})
      {
        // In the plane's own coordinates a lifted point keeps its 2D x and y and has z equal to
        // the elevation. The normal (0, 0, -2) shows that the elevation is a distance and is not
        // scaled by the normal's length.
        const OdGePoint3d local = toPlane * lifted.evalPoint(t);
        EXPECT_TRUE(IsWithin(local, up(arc.evalPoint(t), 7.0), 1e-12));
      }
      const OdGePlane plane(OdGeMatrix3d::planeToWorld(normal) * OdGePoint3d(0, 0, 7.0), normal);
      OdGeCircArc2d back;
      ASSERT_TRUE(geConvertToGeObject(lifted, &plane, back, true));
      // A space arc has no clockwise flag and runs counter-clockwise about its normal. A clockwise
      // arc is therefore lifted with its normal against the plane's, and that opposition gives the
      // flag back.
      EXPECT_EQ(back.isClockWise(), clockWise);
      for (double t : {0.5, 2.5})
        EXPECT_TRUE(
          IsWithin(lifted.evalPoint(t), OdGeMatrix3d::planeToWorld(normal) * up(back.evalPoint(t), 7.0), 1e-12));
      // Off the plane only without bOnPlane; tilted never.
      const OdGePlane shifted(OdGeMatrix3d::planeToWorld(normal) * OdGePoint3d(0, 0, 8.0), normal);
      EXPECT_FALSE(geConvertToGeObject(lifted, &shifted, back, true));
      EXPECT_TRUE(geConvertToGeObject(lifted, &shifted, back, false));
      const OdGePlane tilted(OdGePoint3d(), normal + normal.perpVector());
      EXPECT_FALSE(geConvertToGeObject(lifted, &tilted, back));
    }
  // Without a plane: the XY plane.
  OdGeCircArc2d flat;
  ASSERT_TRUE(geConvertToGeObject(OdGeCircArc3d(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, -1), OdGeVector3d::kXAxis,
                                                2.0, 0.0, 1.0),
                                  nullptr, flat));
  EXPECT_TRUE(flat.isClockWise());
  // About -Z the arc leaves the X direction towards negative y, so its end at angle 1 has y = 2 -
  // 2 sin 1; the height 3 is dropped.
  EXPECT_TRUE(IsWithin(flat.endPoint(), OdGePoint2d(1 + 2 * std::cos(1.0), 2 - 2 * std::sin(1.0)), 1e-15));
  OdGeCircArc3d unlifted;
  // A zero normal defines no plane, so there is nothing to lift into.
  EXPECT_FALSE(geConvertToGeObject(flat, OdGeVector3d::kIdentity, unlifted));

  // Elliptical arcs lift the same way; circular arcs become equal ellipses.
  const OdGeEllipArc2d ellipse(OdGePoint2d(-1, 0), OdGeVector2d(0, 1), OdGeVector2d(1, 0), 4.0, 1.5, 1.0, 5.0);
  OdGeEllipArc3d ellipse3d;
  ASSERT_TRUE(geConvertToGeObject(ellipse, OdGeVector3d(1, 1, 1), ellipse3d, -2.0));
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(OdGeVector3d(1, 1, 1));
  for (double t : {1.0, 3.0, 5.0})
    EXPECT_TRUE(IsWithin(toPlane * ellipse3d.evalPoint(t), up(ellipse.evalPoint(t), -2.0), 1e-12));
  const OdGeCircArc2d circular(OdGePoint2d(3, 3), 2.0, 1.0, 4.0, OdGeVector2d::kYAxis, true);
  OdGeEllipArc2d asEllipse;
  ASSERT_TRUE(geConvertToGeObject(circular, asEllipse));
  // The ellipse's own angles are used for its side, so only the points and their order must agree,
  // not the angle values. The clockwise sense has to survive in the ellipse's axes.
  expectSamePoints(circular, 1.0, 4.0, asEllipse, asEllipse.startAng(), asEllipse.endAng());
  const OdGeCircArc3d circular3d(OdGePoint3d(1, 1, 1), OdGeVector3d(1, 0, 1), OdGeVector3d(0, 1, 0), 2.0, 1.0, 4.0);
  OdGeEllipArc3d asEllipse3d;
  ASSERT_TRUE(geConvertToGeObject(circular3d, asEllipse3d));
  expectSamePoints(circular3d, 1.0, 4.0, asEllipse3d, asEllipse3d.startAng(), asEllipse3d.endAng());
}

TEST(GeExtArc, MiddleAndCentreOfBulgedArcs)
{
  struct Case
  {
    OdGePoint2d start;
    OdGePoint2d end;
    double bulge;
    OdGePoint2d middle;
    OdGePoint2d center;
  };
  // The bulge is tan(sweep / 4), so this is the bulge of a quarter circle, about 0.414. Its
  // inverse is tan(3pi / 8), the bulge of three quarters.
  const double q = std::tan(kPi / 8);
  const Case cases[] = {
    // A counter-clockwise half circle bulges to the right of its chord.
    {{0, 0}, {2, 0}, 1.0, {1, -1}, {1, 0}},
    {{0, 0}, {2, 0}, -1.0, {1, 1}, {1, 0}},
    {{1, 0}, {0, 1}, q, {kHalfRoot2, kHalfRoot2}, {0, 0}},
    {{1, 0}, {0, 1}, -1.0 / q, {-kHalfRoot2, -kHalfRoot2}, {0, 0}}, // the other three quarters
  };
  for (const Case& c : cases)
  {
    OdGePoint2d middle, center;
    // Not one of the status codes, so a status that is never written shows up.
    int status = -9;
    ASSERT_TRUE(geCalculateArcMiddlePoint(c.start, c.end, c.bulge, OdGeTol(), middle, false, &status));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(IsWithin(middle, c.middle, 1e-14));
    ASSERT_TRUE(geCalculateArcCenterPoint(c.start, c.end, c.bulge, OdGeTol(), center));
    EXPECT_TRUE(IsWithin(center, c.center, 1e-14));
    // The same with the sweep itself: bulge = tan(sweep / 4).
    ASSERT_TRUE(geCalculateArcMiddlePoint(c.start, c.end, 4.0 * std::atan(c.bulge), OdGeTol(), middle, true));
    EXPECT_TRUE(IsWithin(middle, c.middle, 1e-14));
    OdGeLcsPoint3d local;
    // The height of the result comes from the elevation argument -3 and not from the ends, which
    // are at 5.
    ASSERT_TRUE(geCalculateArcMiddlePoint(OdGeLcsPoint3d(c.start.x, c.start.y, 5.0),
                                          OdGeLcsPoint3d(c.end.x, c.end.y, 5.0), -3.0, c.bulge, OdGeTol(), local));
    EXPECT_TRUE(IsWithin(local, up(c.middle, -3.0), 1e-14));
  }
  // No arc: a zero bulge, one within the tolerance, or ends that meet.
  struct NoArc
  {
    OdGePoint2d end;
    double bulge;
  };
  for (const NoArc& n : {NoArc{{2, 0}, 0.0}, NoArc{{2, 0}, 1e-11}, NoArc{{1e-11, 0}, 1.0}})
  {
    OdGePoint2d middle(7, 7);
    int status = -9;
    EXPECT_FALSE(geCalculateArcMiddlePoint(OdGePoint2d(), n.end, n.bulge, OdGeTol(), middle, false, &status));
    EXPECT_EQ(status, 1);
    // On failure the output point keeps its old value.
    EXPECT_EQ(middle, OdGePoint2d(7, 7));
    EXPECT_FALSE(geCalculateArcCenterPoint(OdGePoint2d(), n.end, n.bulge, OdGeTol(), middle));
  }
  // Given as a sweep, a whole turn or more is no arc between two points.
  OdGePoint2d middle;
  EXPECT_FALSE(geCalculateArcMiddlePoint(OdGePoint2d(), OdGePoint2d(2, 0), -kTwoPi, OdGeTol(), middle, true));
  // A sweep of 6.0 is just under a turn and still an arc: its bulge is tan(1.5), about 14.1.
  EXPECT_TRUE(geCalculateArcMiddlePoint(OdGePoint2d(), OdGePoint2d(2, 0), 6.0, OdGeTol(), middle, true));
}

TEST(GeExtArc, MiddlePointBetweenTwoDirections)
{
  struct Case
  {
    OdGeVector2d startDir;
    OdGeVector2d endDir;
    // Decides what equal directions mean: no arc at all when set, a full turn when not.
    bool zeroIfEqual;
    bool clockWise;
    // When set, the two directions must be equally long, since both reach from the centre to the
    // same circle. When not, the start direction gives the radius: lengths 1 and 1.1 put the
    // middle at distance 1.
    bool checkRadius;
    bool ok;
    // 0 is a middle point found, 1 is no arc because the directions are equal or one is zero, and
    // -1 is two different radii.
    int status;
    OdGePoint2d middle; // about the centre (1, 1)
  };
  const Case cases[] = {
    {{1, 0}, {0, 1}, false, false, true, true, 0, {1 + kHalfRoot2, 1 + kHalfRoot2}},
    {{1, 0}, {0, 1}, false, true, true, true, 0, {1 - kHalfRoot2, 1 - kHalfRoot2}},
    {{2, 0}, {-2, 0}, false, false, true, true, 0, {1, 3}},
    {{2, 0}, {-2, 0}, false, true, true, true, 0, {1, -1}},
    {{0, 1}, {0, 1}, false, false, true, true, 0, {1, 0}}, // a full turn: opposite the start
    {{0, 1}, {0, 1}, true, false, true, false, 1, {}},
    {{1, 0}, {0, 1.1}, false, false, true, false, -1, {}},
    {{1, 0}, {0, 1.1}, false, false, false, true, 0, {1 + kHalfRoot2, 1 + kHalfRoot2}},
    {{0, 0}, {0, 1}, false, false, false, false, 1, {}},
  };
  for (const Case& c : cases)
  {
    OdGePoint2d middle(-5, -5);
    int status = -9;
    EXPECT_EQ(geCalculateArcMiddlePoint(OdGePoint2d(1, 1), c.startDir, c.endDir, OdGeTol(), middle, c.zeroIfEqual,
                                        c.clockWise, c.checkRadius, &status),
              c.ok);
    if (c.ok)
    {
      EXPECT_TRUE(IsWithin(middle, c.middle, 1e-15));
    }
    else {
      EXPECT_EQ(middle, OdGePoint2d(-5, -5));
    }
    // In space about +Z the same, and about -Z the other way round.
    OdGePoint3d middle3d;
    int status3d = -9;
    // A direction goes through the point helper and back, as it has no lifting function of its
    // own.
    const OdGeVector3d s3 = up(OdGePoint2d() + c.startDir).asVector();
    const OdGeVector3d e3 = up(OdGePoint2d() + c.endDir).asVector();
    // The normal has length 3 here, so a result scaled by that length would miss the expected
    // point.
    EXPECT_EQ(geCalculateArcMiddlePoint(OdGePoint3d(1, 1, 4), s3, e3, OdGeVector3d(0, 0, 3), OdGeTol(), middle3d,
                                        c.zeroIfEqual, c.clockWise, c.checkRadius, &status3d),
              c.ok);
    if (c.ok)
    {
      EXPECT_TRUE(IsWithin(middle3d, up(c.middle, 4.0), 1e-15));
    }
    // Seen from the other side the senses swap, so the flag is inverted to get the same arc and
    // the same middle.
    EXPECT_EQ(geCalculateArcMiddlePoint(OdGePoint3d(1, 1, 4), s3, e3, OdGeVector3d(0, 0, -1), OdGeTol(), middle3d,
                                        c.zeroIfEqual, !c.clockWise, c.checkRadius),
              c.ok);
    if (c.ok)
    {
      EXPECT_TRUE(IsWithin(middle3d, up(c.middle, 4.0), 1e-15));
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(status3d, c.status);
  }
}

TEST(GeExtArc, ArcsThroughThreePointsMatchOpenCascade)
{
  std::mt19937 rng(168);
  std::uniform_real_distribution<double> c(-50.0, 50.0);
  for (int i = 0; i < 200; ++i)
  {
    const OdGePoint3d p1(c(rng), c(rng), c(rng)), p2(c(rng), c(rng), c(rng)), p3(c(rng), c(rng), c(rng));
    OdGeCircArc3d arc;
    int result = -9, status = -9;
    ASSERT_TRUE(geCreateGeObject(p1, p2, p3, OdGeTol(), arc, false, &result, &status));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(status, 0);
    // OCCT makes the full circle, so it settles the centre and the radius; the arc's ends and its
    // way round are checked separately below.
    const Handle(Geom_Circle) occt = GC_MakeCircle(gp_Pnt(p1.x, p1.y, p1.z), gp_Pnt(p2.x, p2.y, p2.z),
                                                   gp_Pnt(p3.x, p3.y, p3.z)).Value();
    const gp_Pnt o = occt->Location();
    // The tolerance grows with the radius, because nearly collinear points give a large circle
    // whose centre is badly determined. With the factor 1e3, a radius of 50 allows about 5e-8.
    const double scale = 1e-12 * (1.0 + occt->Radius());
    EXPECT_TRUE(IsWithin(arc.center(), OdGePoint3d(o.X(), o.Y(), o.Z()), 1e3 * scale));
    EXPECT_NEAR(arc.radius(), occt->Radius(), 1e3 * scale);
    // From p1 through p2 to p3.
    EXPECT_TRUE(IsWithin(arc.startPoint(), p1, 1e3 * scale));
    EXPECT_TRUE(IsWithin(arc.endPoint(), p3, 1e3 * scale));
    // The distance is to the arc, not to its circle, so an arc that goes from p1 to p3 the other
    // way round fails here.
    EXPECT_NEAR(arc.distanceTo(p2), 0.0, 1e3 * scale);
  }
}

TEST(GeExtArc, ArcsFromBulgesAndThreePlanePoints)
{
  // The sense follows the bulge; the arc runs from the start to the end.
  for (double bulge : {0.3, -0.3, 2.0, -2.0})
  {
    OdGeCircArc2d arc;
    ASSERT_TRUE(geCreateGeObject(OdGePoint2d(1, 1), OdGePoint2d(4, -1), bulge, OdGeTol(), arc));
    EXPECT_EQ(arc.isClockWise(), bulge < 0.0);
    EXPECT_TRUE(IsWithin(arc.startPoint(), OdGePoint2d(1, 1), 1e-14));
    EXPECT_TRUE(IsWithin(arc.endPoint(), OdGePoint2d(4, -1), 1e-14));
    double sweep = 0.0;
    ASSERT_TRUE(geGetArcAngle(arc, sweep));
    // The sweep is positive in either sense; the sign of the bulge goes into the clockwise flag
    // alone.
    EXPECT_NEAR(sweep, 4.0 * std::atan(std::fabs(bulge)), 1e-14);
    // The last flag asks for the whole circle in place of the arc.
    ASSERT_TRUE(geCreateGeObject(OdGePoint2d(1, 1), OdGePoint2d(4, -1), bulge, OdGeTol(), arc, false, true));
    EXPECT_TRUE(arc.isClosed());
  }
  // Result codes: none, degenerate and sound.
  struct Case
  {
    OdGePoint2d p1, p2, p3;
    OdGeTol tol;
    bool ok;
    // 0 is a sound arc, 1 an arc made although it is as small as the tolerance, and 2 no arc.
    int result;
    // -1 goes with a refusal and 1 with the degenerate arc that is still made.
    int status;
  };
  const Case cases[] = {
    {{0, 0}, {1, 1}, {2, 0}, OdGeTol(), true, 0, 0},
    {{0, 0}, {1, 1}, {2, 2}, OdGeTol(), false, 2, -1},          // on one line
    {{0, 0}, {0, 0}, {2, 0}, OdGeTol(), false, 2, -1},          // two points meet
    {{0, 0}, {1e-6, 1e-6}, {2e-6, 0}, OdGeTol(1e-5, 1e-10), true, 1, 1}, // diameter 2e-6 within 1e-5
  };
  for (const Case& c : cases)
  {
    // An arc that cannot come from the cases, to show that a refusal leaves the output alone.
    OdGeCircArc2d arc(OdGePoint2d(9, 9), 9.0);
    int result = -9, status = -9;
    EXPECT_EQ(geCreateGeObject(c.p1, c.p2, c.p3, c.tol, arc, false, &result, &status), c.ok);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status, c.status);
    if (!c.ok)
    {
      EXPECT_EQ(arc.center(), OdGePoint2d(9, 9));
    }
  }
  // Clockwise points make a clockwise arc.
  OdGeCircArc2d arc;
  ASSERT_TRUE(geCreateGeObject(OdGePoint2d(0, 0), OdGePoint2d(1, 1), OdGePoint2d(2, 0), OdGeTol(), arc));
  EXPECT_TRUE(arc.isClockWise());
  // The centre is (1, 0), and a counter-clockwise arc between these ends would have its middle at
  // (1, -1).
  EXPECT_TRUE(IsWithin(arc.evalPoint((arc.startAng() + arc.endAng()) / 2), OdGePoint2d(1, 1), 1e-15));
  int result = -9;
  OdGeCircArc2d noArc;
  // A zero bulge is the straight chord, so the result is 2, no arc.
  EXPECT_FALSE(geCreateGeObject(OdGePoint2d(), OdGePoint2d(2, 0), 0.0, OdGeTol(), noArc, false, false, &result));
  EXPECT_EQ(result, 2);
}

TEST(GeExtArc, TangentsOfLinesAndArcs)
{
  OdGeVector2d t2(9, 9);
  EXPECT_TRUE(geGetTangent(OdGeLineSeg2d(OdGePoint2d(1, 1), OdGePoint2d(1, 4)), t2));
  EXPECT_EQ(t2, OdGeVector2d(0, 1));
  EXPECT_TRUE(geGetTangent(OdGeRay2d(OdGePoint2d(), OdGeVector2d(-3, 4)), t2, true));
  // (-3, 4) has length 5, and the reverse flag turns (-0.6, 0.8) round.
  EXPECT_EQ(t2, OdGeVector2d(0.6, -0.8));
  // A segment of no length has no direction, and the vector keeps the value from the call before.
  EXPECT_FALSE(geGetTangent(OdGeLineSeg2d(OdGePoint2d(1, 1), OdGePoint2d(1, 1)), t2));
  EXPECT_EQ(t2, OdGeVector2d(0.6, -0.8));
  OdGeVector3d t3;
  EXPECT_TRUE(geGetTangent(OdGeLine3d(OdGePoint3d(), OdGeVector3d(0, 0, -2)), t3));
  EXPECT_EQ(t3, OdGeVector3d(0, 0, -1));

  struct Case
  {
    OdGePoint2d point;
    bool clockWise;
    bool reverse;
    double tol;
    // 0 is a tangent found. 1 is the centre, from which no radius direction can be taken. 2 is a
    // point too far from the circle: (1, 1) is 1 away from it, more than the tolerance 0.1.
    int status;
    OdGeVector2d tangent;
  };
  const Case cases[] = {
    {{3, 0}, false, false, -1.0, 0, {0, 1}},  {{3, 0}, true, false, -1.0, 0, {0, -1}},
    {{3, 0}, false, true, -1.0, 0, {0, -1}},  {{1 + std::sqrt(2.0), std::sqrt(2.0)}, false, false, -1.0, 0, {-kHalfRoot2, kHalfRoot2}},
    {{1, 1}, false, false, 0.1, 2, {}},       {{1, 0}, false, false, -1.0, 1, {}},
    {{3, 1e-12}, false, false, 1e-9, 0, {0, 1}},
  };
  for (const Case& c : cases)
  {
    // The circle of radius 2 about (1, 0).
    const OdGeCircArc2d arc(OdGePoint2d(1, 0), 2.0, 0.0, 1.0, OdGeVector2d::kXAxis, c.clockWise);
    OdGeVector2d tangent(8, 8);
    int status = -9;
    EXPECT_EQ(geGetTangent(arc, c.point, tangent, c.reverse, c.tol, &status), c.status == 0);
    EXPECT_EQ(status, c.status);
    if (c.status == 0)
    {
      EXPECT_NEAR((tangent - c.tangent).length(), 0.0, 1e-12);
    }
    else
    {
      EXPECT_EQ(tangent, OdGeVector2d(8, 8));
    }
    OdGeCircArc3d lifted;
    ASSERT_TRUE(geConvertToGeObject(arc, OdGeVector3d::kZAxis, lifted));
    OdGeVector3d tangent3d;
    // The point is 5 above the arc's plane and still gets the same answer, even with a tolerance
    // of 1e-9, so the distance along the normal does not count.
    EXPECT_EQ(geGetTangent(lifted, up(c.point, 5.0), tangent3d, c.reverse, c.tol), c.status == 0);
    if (c.status == 0)
    {
      EXPECT_NEAR((tangent3d - up(OdGePoint2d() + c.tangent).asVector()).length(), 0.0, 1e-12);
    }
  }
}

TEST(GeExtArc, SegmentsOfLinearEntities)
{
  struct Case
  {
    // When set, the segment is cut to length 1 from the entity's start: (1, 2, 3) to (1, 2, 4).
    bool unit;
    // Swaps the ends of the finished segment; together with the unit length it runs from (1, 2, 4)
    // back to (1, 2, 3), not from the far end at 7.
    bool reverse;
    OdGePoint3d start;
    OdGePoint3d end;
  };
  const Case cases[] = {
    {false, false, {1, 2, 3}, {1, 2, 7}},
    {true, false, {1, 2, 3}, {1, 2, 4}},
    {false, true, {1, 2, 7}, {1, 2, 3}},
    {true, true, {1, 2, 4}, {1, 2, 3}},
  };
  for (const Case& c : cases)
  {
    OdGeLineSeg3d segment;
    const OdGeLineSeg3d source(OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 7));
    // A ray and a line have no end of their own, so the length 4 of the direction vector must give
    // it, the same as the segment's.
    const OdGeRay3d ray(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, 4));
    const OdGeLine3d line(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, 4));
    // The casts give the list one element type, which the loop needs to go over three different
    // classes.
    for (const OdGeLinearEnt3d* entity : {static_cast<const OdGeLinearEnt3d*>(&source),
                                          static_cast<const OdGeLinearEnt3d*>(&ray),
                                          static_cast<const OdGeLinearEnt3d*>(&line)})
    {
      ASSERT_TRUE(geExtractLineSegmentFromLinearObject(*entity, segment, c.unit, c.reverse));
      EXPECT_EQ(segment.startPoint(), c.start);
      EXPECT_EQ(segment.endPoint(), c.end);
    }
    OdGeLineSeg2d flat;
    ASSERT_TRUE(geExtractLineSegmentFromLinearObject(OdGeRay2d(OdGePoint2d(1, 2), OdGeVector2d(0, 4)), flat,
                                                     c.unit, c.reverse));
    // The flat ray runs along y, so the height above 3 is added to y: a start at z = 7 becomes y =
    // 2 + 7 - 3 = 6.
    EXPECT_EQ(flat.startPoint(), OdGePoint2d(c.start.x, c.start.y + c.start.z - 3));
  }
  OdGeLineSeg2d untouched(OdGePoint2d(5, 5), OdGePoint2d(6, 6));
  // A line with a zero direction gives no segment, and the output stays as it was.
  EXPECT_FALSE(geExtractLineSegmentFromLinearObject(OdGeLine2d(OdGePoint2d(), OdGeVector2d()), untouched));
  EXPECT_EQ(untouched.startPoint(), OdGePoint2d(5, 5));
}

TEST(GeExtArc, ComparisonOfDatabaseAndGeometryArcs)
{
  // The quarter arc of the unit circle about (1, 1, 0), as a database arc.
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(1, 1, 0));
  pArc->setRadius(1.0);
  pArc->setStartAngle(0.0);
  pArc->setEndAngle(kPi / 2);
  const OdGePoint3d c(1, 1, 0);
  struct Case
  {
    OdGeCircArc3d arc;
    // The arc fills the rest of the same circle: 0 to pi/2 is completed by pi/2 to 2pi.
    bool completing;
    // The arc joins the same two ends by the other side. From +X, three quarters of a turn about
    // -Z end at +Y, where the quarter about +Z ends too.
    bool complementary;
    bool same;
  };
  const Case cases[] = {
    {{c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi / 2}, false, false, true},
    {{c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, kPi / 2, kTwoPi}, true, false, false},
    // The three quarters from the same start the other way round.
    {{c, -OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 3 * kPi / 2}, false, true, false},
    // The same arc about another centre: the vectors from each centre count.
    {{c + OdGeVector3d(5, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi / 2}, false, false, true},
    {{c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.1, kPi / 2}, false, false, false},
  };
  for (const Case& k : cases)
  {
    EXPECT_EQ(geCompareArcs(pArc, k.arc, OdGeX::kArcComparisonCompleting), k.completing);
    EXPECT_EQ(geCompareArcs(pArc, k.arc, OdGeX::kArcComparisonComplementary), k.complementary);
    EXPECT_EQ(geCompareArcs(pArc, k.arc, OdGeX::kArcComparisonSame), k.same);
    // Asking for no comparison gives false even for the arc that is the same.
    EXPECT_FALSE(geCompareArcs(pArc, k.arc, OdGeX::kArcComparisonNone));
    EXPECT_FALSE(geCompareArcs(pArc, k.arc, static_cast<OdGeX::ArcComparisonType>(4)));
  }
  EXPECT_FALSE(geCompareArcs(static_cast<const OdDbArc*>(nullptr), cases[0].arc, OdGeX::kArcComparisonSame));

  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // The upper half of an ellipse with radii 2 and 1; the angles pi to 2pi set below are the lower
  // half that completes it.
  ASSERT_EQ(pEllipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5, 0.0, kPi), eOk);
  OdGeEllipArc3d same;
  ASSERT_TRUE(geConvertToGeObject(pEllipse, same));
  EXPECT_TRUE(geCompareArcs(pEllipse, same, OdGeX::kArcComparisonSame));
  OdGeEllipArc3d rest = same;
  rest.setAngles(kPi, kTwoPi);
  EXPECT_TRUE(geCompareArcs(pEllipse, rest, OdGeX::kArcComparisonCompleting));
  EXPECT_FALSE(geCompareArcs(pEllipse, rest, OdGeX::kArcComparisonSame));
}

TEST(GeExtArc, GeometryExtensionSetsArcsLinesAndRays)
{
  CWyGeExtension* pExt = GetWyGeExtension();
  ASSERT_NE(pExt, nullptr);
  // Each call hands out the same object.
  EXPECT_EQ(pExt, GetWyGeExtension());

  // The circle through three clockwise points still runs counter-clockwise.
  OdGeCircArc2d circle;
  int status = 0;
  ASSERT_TRUE(pExt->SetCircleBy3Points(circle, OdGePoint2d(1, 0), OdGePoint2d(0, -1), OdGePoint2d(-1, 0), status));
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(circle.isClockWise());
  EXPECT_TRUE(circle.isClosed());
  // The circle starts at the first point given, although its sense is not that of the points.
  EXPECT_TRUE(IsWithin(circle.startPoint(), OdGePoint2d(1, 0), 1e-15));
  EXPECT_NEAR(circle.radius(), 1.0, 1e-15);
  EXPECT_FALSE(pExt->SetCircleBy3Points(circle, OdGePoint2d(), OdGePoint2d(1, 1), OdGePoint2d(2, 2), status));
  EXPECT_EQ(status, OdGe::kDegenerateGeometry);

  OdGeCircArc3d arc;
  status = 0;
  ASSERT_TRUE(pExt->SetArcBy3Points(arc, OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0), status));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(IsWithin(arc.center(), OdGePoint3d(), 1e-15));
  EXPECT_NEAR(arc.radius(), 1.0, 1e-15);

  // Two points and a radius: the shorter counter-clockwise arc, or the one of
  // the four whose middle lies nearest a hint.
  struct Case
  {
    // Null asks for the shorter counter-clockwise arc.
    const OdGePoint2d* hint;
    double radius;
    bool ok;
    double sweep;
    bool clockWise;
    // The ends are (0, 0) and (2, 0), so the middle of each arc has x = 1 and its y tells the arcs
    // apart.
    double middleY;
  };
  // With this radius the centres are (1, 1) and (1, -1), each giving a short and a long arc. The
  // four middles are at y = 1 - r, 1 + r, -1 - r and r - 1, about -0.41, 2.41, -2.41 and 0.41, and
  // each hint is close to one of them.
  const double r = std::sqrt(2.0);
  const OdGePoint2d hints[] = {{1, -0.4}, {1, 2.4}, {1, -2.4}, {1, 0.4}};
  const Case cases[] = {
    {nullptr, r, true, kPi / 2, false, 1 - r},    {&hints[0], r, true, kPi / 2, false, 1 - r},
    {&hints[1], r, true, 3 * kPi / 2, true, 1 + r}, {&hints[2], r, true, 3 * kPi / 2, false, -1 - r},
    {&hints[3], r, true, kPi / 2, true, r - 1},   {nullptr, 1.0, true, kPi, false, -1.0},
    {nullptr, 1.0 - 1e-11, true, kPi, false, -1.0}, {nullptr, 0.9, false, 0.0, false, 0.0},
  };
  for (const Case& c : cases)
  {
    OdGeCircArc2d byRadius;
    status = 0;
    EXPECT_EQ(pExt->SetArcByRadius(byRadius, OdGePoint2d(0, 0), OdGePoint2d(2, 0), status, c.hint, c.radius), c.ok);
    EXPECT_EQ(status, c.ok ? 0 : OdGe::kDegenerateGeometry);
    if (!c.ok)
      continue;
    EXPECT_EQ(byRadius.isClockWise(), c.clockWise);
    EXPECT_TRUE(IsWithin(byRadius.startPoint(), OdGePoint2d(0, 0), 1e-10));
    EXPECT_TRUE(IsWithin(byRadius.endPoint(), OdGePoint2d(2, 0), 1e-10));
    EXPECT_TRUE(
      IsWithin(byRadius.evalPoint((byRadius.startAng() + byRadius.endAng()) / 2), OdGePoint2d(1, c.middleY), 1e-5));
    double sweep = 0.0;
    ASSERT_TRUE(geGetArcAngle(byRadius, sweep));
    EXPECT_NEAR(sweep, c.sweep, 1e-5);
  }

  OdGeLine3d line;
  OdGeRay3d ray;
  OdGe::ErrorCondition error = OdGe::kOk;
  ASSERT_TRUE(pExt->SetLineBy2Points(line, OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 3), error));
  ASSERT_TRUE(pExt->SetRayBy2Points(ray, OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 3), error));
  EXPECT_EQ(error, OdGe::kOk);
  // The point is behind the first one: a line goes on both ways, a ray only forward.
  EXPECT_TRUE(line.isOn(OdGePoint3d(1, 1, -5)));
  EXPECT_FALSE(ray.isOn(OdGePoint3d(1, 1, -5)));
  EXPECT_TRUE(ray.isOn(OdGePoint3d(1, 1, 50)));
  // Points 1e-12 apart count as one and give no direction.
  EXPECT_FALSE(pExt->SetRayBy2Points(ray, OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1 + 1e-12), error));
  EXPECT_EQ(error, OdGe::kDegenerateGeometry);
}
