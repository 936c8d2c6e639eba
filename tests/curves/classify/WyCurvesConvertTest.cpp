// Converted curves are checked point by point against the database curve
// they come from (getPointAtParam of the entity), and the 2D projection of
// an ellipse against the closed form c + a cos t u + b sin t v in the plane.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/classify/WyCurvesConvert.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeInterval.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// An arc class of its own: converted as an arc.
class TaggedArc : public OdDbArc
{
};

// The geometry curve runs through the entity's points: compares the two at
// nine parameters of the entity, each with its nearest geometry point.
void expectSamePoints(const OdDbCurve& entity, const OdGeCurve3d& curve, const char* name)
{
  double start = 0.0, end = 0.0;
  // A fatal assertion leaves this helper alone, and the calling test carries on with its next
  // statement.
  ASSERT_EQ(entity.getStartParam(start), eOk) << name;
  ASSERT_EQ(entity.getEndParam(end), eOk) << name;
  // Curves without an end may report an infinite parameter, from which no steps can be computed. A
  // stretch between -10 and 10 stands in for the unbounded side.
  if (!std::isfinite(start))
    start = -10.0;
  if (!std::isfinite(end))
    end = 10.0;
  // Nine points in eight equal steps, so both ends of the range are included.
  for (int i = 0; i <= 8; ++i)
  {
    OdGePoint3d point;
    ASSERT_EQ(entity.getPointAtParam(start + (end - start) * i / 8.0, point), eOk) << name;
    // This measures from the entity to the geometry curve, so it does not tell whether the curve
    // also runs on past the entity's ends. Type, end points and closedness are therefore checked
    // separately in the tests.
    EXPECT_NEAR(curve.closestPointTo(point).distanceTo(point), 0.0, 1e-9) << name << " " << i;
  }
}
} // namespace

TEST(WyCurvesToGeometry, GenericConversionByKind)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  pLine->setEndPoint(OdGePoint3d(4, -2, 0));
  const OdDbXlinePtr pXline = OdDbXline::createObject();
  pXline->setBasePoint(OdGePoint3d(1, 1, 1));
  // Given with length 5 on purpose: the direction read back further down is the unit vector (0,
  // 0.6, 0.8).
  pXline->setUnitDir(OdGeVector3d(0, 3, 4));
  const OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setBasePoint(OdGePoint3d(-1, 0, 2));
  pRay->setUnitDir(OdGeVector3d(1, 1, 0));
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(1, 1, 0));
  // With a tilted normal the angles count from an axis that the entity derives from that normal. A
  // conversion that measured them from another axis would miss some of the compared points.
  pArc->setNormal(OdGeVector3d(1, 1, 1));
  pArc->setRadius(2.0);
  pArc->setStartAngle(0.5);
  pArc->setEndAngle(4.0);
  const OdSmartPtr<TaggedArc> pTagged(new TaggedArc, kOdRxObjAttach);
  pTagged->setRadius(1.5);
  pTagged->setStartAngle(1.0);
  pTagged->setEndAngle(2.0);
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(0, 3, 0));
  pCircle->setNormal(OdGeVector3d(0, -1, 0));
  pCircle->setRadius(0.75);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  ASSERT_EQ(pEllipse->set(OdGePoint3d(2, 0, 1), OdGeVector3d(0, 0, 1), OdGeVector3d(3, 0, 0), 0.4, 0.3, 5.0), eOk);
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  OdGePoint3dArray controlPoints;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 2, 1), OdGePoint3d(4, 0, 1)})
    controlPoints.append(p);
  OdGeDoubleArray knots, weights;
  // Four control points of degree 3 need 4 + 3 + 1 = 8 knots. Repeating each end value four times
  // makes the curve start and end on its outer control points.
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0})
    knots.append(k);
  // Unequal weights pull the curve off the plain polynomial one, so a conversion that dropped them
  // would fail the point comparison and not just the rational flag.
  for (double w : {1.0, 2.0, 0.5, 1.0})
    weights.append(w);
  // The three flags are rational, closed and periodic.
  pSpline->setNurbsData(3, true, false, false, controlPoints, knots, weights, 1e-10, 1e-10);

  struct Case
  {
    const char* name;
    const OdDbCurve* pCurve;
    OdGe::EntityId type;
  };
  const Case cases[] = {
    {"line", pLine.get(), OdGe::kLineSeg3d},      {"xline", pXline.get(), OdGe::kLine3d},
    {"ray", pRay.get(), OdGe::kRay3d},            {"arc", pArc.get(), OdGe::kCircArc3d},
    {"arc subclass", pTagged.get(), OdGe::kCircArc3d}, {"circle", pCircle.get(), OdGe::kCircArc3d},
    {"ellipse", pEllipse.get(), OdGe::kEllipArc3d}, {"rational spline", pSpline.get(), OdGe::kNurbCurve3d},
  };
  for (const Case& c : cases)
  {
    const OdSharedPtr<OdGeCurve3d> pGe = ConvertToGeObject(c.pCurve);
    // Fatal, because the pointer is dereferenced right after it.
    ASSERT_FALSE(pGe.isNull()) << c.name;
    EXPECT_EQ(pGe->type(), c.type) << c.name;
    expectSamePoints(*c.pCurve, *pGe, c.name);
  }
  const OdSharedPtr<OdGeCurve3d> pSegment = ConvertToGeObject(pLine.get());
  // The static casts here rely on the type that the loop above has compared for the same entities.
  EXPECT_TRUE(static_cast<const OdGeLineSeg3d&>(*pSegment).startPoint().isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE(static_cast<const OdGeLineSeg3d&>(*pSegment).endPoint().isEqualTo(OdGePoint3d(4, -2, 0)));
  EXPECT_TRUE(static_cast<const OdGeLine3d&>(*ConvertToGeObject(pXline.get())).direction().isEqualTo(
    OdGeVector3d(0, 0.6, 0.8)));

  OdGeNurbCurve3d nurbs;
  EXPECT_TRUE(ConvertToGeObject(pSpline.get(), nurbs));
  EXPECT_TRUE(nurbs.isRational());
  EXPECT_EQ(nurbs.degree(), 3);
  EXPECT_EQ(nurbs.numControlPoints(), 4);
  EXPECT_FALSE(nurbs.isPeriodic());
  // A periodic spline keeps its flag.
  pSpline->setNurbsData(3, true, true, true, controlPoints, knots, weights, 1e-10, 1e-10);
  // The same nurbs object is filled a second time, so the new state has to replace the old one,
  // whose periodic flag was false.
  EXPECT_TRUE(ConvertToGeObject(pSpline.get(), nurbs));
  EXPECT_TRUE(nurbs.isPeriodic());

  // The cast gives the null pointer a type by which the overload can be chosen; the result is a
  // null pointer as well.
  EXPECT_TRUE(ConvertToGeObject(static_cast<const OdDbCurve*>(nullptr)).isNull());
  const OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  pPolyline->addVertexAt(0, OdGePoint2d(0, 0));
  pPolyline->addVertexAt(1, OdGePoint2d(1, 0));
  // A valid polyline, even one with a single straight segment, has no conversion here and gives
  // null, as does the leader after it.
  EXPECT_TRUE(ConvertToGeObject(pPolyline.get()).isNull());
  EXPECT_TRUE(ConvertToGeObject(OdDbLeader::createObject().get()).isNull());
}

TEST(WyCurvesToGeometry, ArcsAndCirclesAsEllipses)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(0, 0, 2));
  pArc->setNormal(OdGeVector3d(0, 1, 1));
  pArc->setRadius(3.0);
  // Start above end: the arc passes through 0 and spans 1 + 2π - 5, about 2.28. The ellipse has to
  // cover that stretch and not the one from 1 to 5.
  pArc->setStartAngle(5.0);
  pArc->setEndAngle(1.0);
  OdGeEllipArc3d ellipse;
  ASSERT_TRUE(ConvertToGeObject(pArc.get(), ellipse));
  expectSamePoints(*pArc, ellipse, "arc");
  EXPECT_NEAR(ellipse.majorRadius(), 3.0, 1e-12);
  EXPECT_NEAR(ellipse.minorRadius(), 3.0, 1e-12);
  // Needed besides the point comparison, which does not fix where the ellipse starts. The lambda
  // turns the entity's output parameter into a value.
  EXPECT_TRUE(ellipse.startPoint().isEqualTo([&] {
    OdGePoint3d p;
    pArc->getStartPoint(p);
    return p;
  }()));

  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(1, 1, 1));
  pCircle->setRadius(2.0);
  // Fills the ellipse that still holds the arc, so its angle range must be replaced along with its
  // centre and radii, or it would not be closed.
  ASSERT_TRUE(ConvertToGeObject(pCircle.get(), ellipse));
  expectSamePoints(*pCircle, ellipse, "circle");
  EXPECT_TRUE(ellipse.isClosed());
}

TEST(WyCurvesToGeometry, EllipticalArcsIntoThePlane)
{
  // The plane is spanned by x and (0, 1, 1)/√2. The arc's centre lies √2 along the second axis
  // from the plane's origin, so the arc lies in the plane; there its major axis is (0, 1) and its
  // minor axis (1, 0), which makes it run clockwise.
  const OdGePlane tilted(OdGePoint3d(1, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 1).normal());
  const OdGeEllipArc3d arc(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 1, 1).normal(), OdGeVector3d(1, 0, 0), 3.0, 1.0,
                           0.25, 2.5);
  OdGeEllipArc2d flat;
  EXPECT_TRUE(ConvertToGeObject(arc, &tilted, flat));
  // Compared exactly: angles and radii must come through unchanged, not recomputed from projected
  // points.
  EXPECT_EQ(flat.startAng(), 0.25);
  EXPECT_EQ(flat.endAng(), 2.5);
  EXPECT_EQ(flat.majorRadius(), 3.0);
  EXPECT_EQ(flat.minorRadius(), 1.0);
  // An arc in the plane keeps its points, seen in the plane's frame.
  for (const double t : {0.25, 1.0, 2.5})
  {
    const OdGePoint2d expected = arc.evalPoint(t).convert2d(tilted);
    EXPECT_TRUE(flat.evalPoint(t).isEqualTo(expected)) << t;
  }
  // Without a plane, z is dropped, whatever the normal: the major axis (0,
  // 1, 1) becomes the unit y axis.
  EXPECT_TRUE(ConvertToGeObject(arc, nullptr, flat));
  EXPECT_TRUE(flat.center().isEqualTo(OdGePoint2d(1, 1)));
  // The shortened axis is brought back to unit length while the radius stays 3, so the point is 1
  // + 3 = 4 high. Dropping z from the point itself would give 1 + 3/√2, about 3.12.
  EXPECT_TRUE(flat.evalPoint(0.0).isEqualTo(OdGePoint2d(1, 4)));
  EXPECT_TRUE(flat.evalPoint(kPi / 2).isEqualTo(OdGePoint2d(2, 1)));
}

TEST(WyCurvesToGeometry, CircularEllipticalArcsBecomeCircularArcs)
{
  struct Case
  {
    const char* name;
    OdGeVector2d major, minor;
    double minorRadius, start, end;
    // 1 for converted, 0 for radii that differ by more than the tolerance; the ellipse shrunk to a
    // point at the end of the test gives -1.
    int result;
  };
  // The major radius is 2 throughout. A minor radius of 1.75 differs by exactly 0.25 and still
  // converts, so the limit is inclusive, while 1.7 differs by 0.3 and does not. Axes (0, 1) and
  // (1, 0) turn clockwise.
  const Case cases[] = {
    {"quarter", {1, 0}, {0, 1}, 2.0, 0.0, kPi / 2, 1},
    {"three quarters", {1, 0}, {0, 1}, 2.0, 0.5, 0.5 + 3 * kPi / 2, 1},
    {"clockwise", {0, 1}, {1, 0}, 2.0, 0.0, 1.0, 1},
    {"clockwise, long", {0, 1}, {1, 0}, 2.0, 0.0, 5.0, 1},
    {"closed", {1, 0}, {0, 1}, 2.0, 0.0, 2 * kPi, 1},
    {"radii differ by the tolerance", {1, 0}, {0, 1}, 1.75, 0.0, 1.0, 1},
    {"radii differ", {1, 0}, {0, 1}, 1.7, 0.0, 1.0, 0},
  };
  const OdGeTol tol(0.25, 1e-10);
  for (const Case& c : cases)
  {
    const OdGeEllipArc2d ellipse(OdGePoint2d(1, -1), c.major, c.minor, 2.0, c.minorRadius, c.start, c.end);
    // Starts with values that none of the cases produces, so a refused conversion that wrote to
    // its output would show.
    OdGeCircArc2d arc(OdGePoint2d(9, 9), 9.0);
    EXPECT_EQ(ConvertToGeObject(ellipse, arc, tol), c.result) << c.name;
    if (c.result != 1)
    {
      EXPECT_TRUE(arc.center().isEqualTo(OdGePoint2d(9, 9))) << c.name;
      continue;
    }
    // Where the radii are equal, every point is the ellipse's.
    EXPECT_EQ(arc.isClockWise(), ellipse.isClockWise()) << c.name;
    // The two curves need not share a parameter range, so each one's own range is read and points
    // are compared at equal fractions of it.
    OdGeInterval a(1e-12), e(1e-12);
    arc.getInterval(a);
    ellipse.getInterval(e);
    for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0})
    {
      const OdGePoint2d onArc = arc.evalPoint(a.lowerBound() + a.length() * f);
      const OdGePoint2d onEllipse = ellipse.evalPoint(e.lowerBound() + e.length() * f);
      // In the tolerance case the ellipse is up to 0.25 away from the arc, so there the points are
      // not expected to match.
      if (c.minorRadius == 2.0)
      {
        EXPECT_TRUE(onArc.isEqualTo(onEllipse)) << c.name << " " << f;
      }
      // This holds for the 1.75 case too: the arc takes the major radius 2, not a mean of the two
      // radii.
      EXPECT_NEAR(onArc.distanceTo(ellipse.center()), 2.0, 1e-12) << c.name;
    }
  }

  OdGeCircArc2d untouched(OdGePoint2d(9, 9), 9.0);
  const OdGeEllipArc2d point(OdGePoint2d(1, 1), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 1e-11, 1e-11);
  // Radii of 1e-11 count as no size at all under this tolerance. The result is -1 although they
  // are equal, and the output stays as it was.
  EXPECT_EQ(ConvertToGeObject(point, untouched, kTol), -1);
  EXPECT_TRUE(untouched.center().isEqualTo(OdGePoint2d(9, 9)));

  const OdGeEllipArc3d round(OdGePoint3d(0, 0, 1), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 1.0, 1.0, 0.5, 2.0);
  OdGeCircArc3d circle;
  EXPECT_EQ(ConvertToGeObject(round, circle, kTol), 1);
  // The ellipse starts at parameter 0.5, off its major axis, so a conversion that lost the start
  // angle would begin at (1, 0, 1) and fail.
  EXPECT_TRUE(circle.startPoint().isEqualTo(round.startPoint()));
}
