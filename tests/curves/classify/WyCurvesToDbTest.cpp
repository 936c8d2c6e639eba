// Geometry and spline-library curves into database entities, checked point
// by point against the source curve (its own evaluation, or SISL's s1221 for
// spline-library curves), and the arc reversal and concentric offset by hand.
#include <gtest/gtest.h>

#include <sisl.h>

#include <cmath>

#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/classify/WyCurvesToDb.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLcsExtents2d.h"
#include "ge/GeLcsExtents3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GeRay3d.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

using namespace WyCurvesHelper;

namespace
{
// A failed read is recorded with EXPECT, so the test goes on and the comparison that uses the
// returned point still runs. The helper cannot use ASSERT, because that macro needs a function
// returning void.
OdGePoint3d startOf(const OdDbCurve* pCurve)
{
  OdGePoint3d p;
  EXPECT_EQ(pCurve->getStartPoint(p), eOk);
  return p;
}

OdGePoint3d endOf(const OdDbCurve* pCurve)
{
  OdGePoint3d p;
  EXPECT_EQ(pCurve->getEndPoint(p), eOk);
  return p;
}

// Asks s1221 for derivative order 0, which yields the position alone. The buffer holds three
// doubles, so the curve must be three-dimensional. For a rational curve the library divides by the
// weight, so the result is a Cartesian point.
OdGePoint3d sislPoint(SISLCurve* pCurve, double t)
{
  double position[3] = {};
  int left = 0, status = 0;
  s1221(pCurve, 0, t, &left, position, &status);
  EXPECT_EQ(status, 0);
  return OdGePoint3d(position[0], position[1], position[2]);
}

// A rational cubic of 6 points, weights other than 1 and uneven knots, so
// that a reversal which kept the knots would show.
SISLCurve* unevenRationalCubic()
{
  // Six points of order 4 need 6 + 4 = 10 knots. The inner knots 0.7 and 1.1 are not symmetric in
  // [0, 3]: a correct reversal has them at 1.9 and 2.3.
  double knots[] = {0, 0, 0, 0, 0.7, 1.1, 3, 3, 3, 3};
  double coefs[24];
  const double weights[] = {1.0, 2.0, 0.5, 1.5, 1.0, 3.0};
  for (int i = 0; i < 6; ++i)
  {
    const double w = weights[i];
    const double p[3] = {double(i), std::sin(1.3 * i) * 2.0, 0.25 * i * i};
    // Rational coefficients are stored already multiplied by their weight, with the weight itself
    // last. Point 1 is about (1, 1.927, 0.25) with weight 2, and goes in as (2, 3.854, 0.5, 2).
    for (int c = 0; c < 3; ++c)
      coefs[4 * i + c] = p[c] * w;
    coefs[4 * i + 3] = w;
  }
  // Kind 2 marks a rational curve, and the dimension 3 does not count the weight. The last
  // argument makes the library copy both arrays, which is necessary because they live on this
  // function's stack. The caller owns the curve and wraps it in an auto pointer.
  return newCurve(6, 4, knots, coefs, 2, 3, 1);
}
} // namespace

TEST(ToDbArcOrCircle, FullCircleAndOpenArc)
{
  const OdGeVector3d n = OdGeVector3d(1, 2, 3).normal();
  // Turning the reference by 0.8 about the normal keeps it in the arc's plane but away from the
  // vector perpVector gives. Angles copied without allowing for that turn would put the end points
  // in the wrong place.
  const OdGeVector3d ref = n.perpVector().normal().rotateBy(0.8, n);
  OdSmartPtr<OdDbArc> pArc;
  OdSmartPtr<OdDbCircle> pCircle;
  const OdGeCircArc3d full(OdGePoint3d(1, 2, 3), n, ref, 2.0, 0.3, 0.3 + kTwoPi);
  // The sweep is a whole turn although it begins at 0.3, so the result is a circle. The arc
  // pointer must stay null, since the return code tells which of the two outputs was filled.
  EXPECT_EQ(ConvertToDbObject(full, pArc, pCircle, kTol), kConvertedCircle);
  EXPECT_TRUE(pArc.isNull());
  ASSERT_FALSE(pCircle.isNull());
  EXPECT_TRUE(IsWithin(pCircle->center(), full.center(), 1e-12));
  EXPECT_DOUBLE_EQ(pCircle->radius(), 2.0);
  // Kept to prove that the next conversion, which yields an arc, leaves the circle pointer from
  // this one alone instead of replacing or clearing it.
  const OdDbCircle* pFirst = pCircle.get();
  // An open arc whose reference is not its frame's X axis.
  const OdGeCircArc3d open(OdGePoint3d(1, 2, 3), n, ref, 2.0, 0.3, 2.2);
  EXPECT_EQ(ConvertToDbObject(open, pArc, pCircle, kTol), kConvertedArc);
  EXPECT_EQ(pCircle.get(), pFirst);
  ASSERT_FALSE(pArc.isNull());
  EXPECT_TRUE(IsWithin(startOf(pArc.get()), open.startPoint(), 1e-12));
  EXPECT_TRUE(IsWithin(endOf(pArc.get()), open.endPoint(), 1e-12));
  // A 2D arc in the plane of the normal at elevation 4.
  const OdGeCircArc2d arc2(OdGePoint2d(1, -1), 3.0, 0.5, 2.0);
  EXPECT_EQ(ConvertToDbObject(arc2, n, pArc, pCircle, kTol, 4.0), kConvertedArc);
  // The expected points are built independently: the 2D point gets the elevation as its z in the
  // plane's own frame, and the matrix then carries it to world space.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(n);
  const OdGePoint2d s = arc2.startPoint(), e = arc2.endPoint();
  EXPECT_TRUE(IsWithin(startOf(pArc.get()), toWorld * OdGePoint3d(s.x, s.y, 4.0), 1e-12));
  EXPECT_TRUE(IsWithin(endOf(pArc.get()), toWorld * OdGePoint3d(e.x, e.y, 4.0), 1e-12));
  // A zero vector defines no plane, so nothing is converted, although the output pointers still
  // hold objects from the earlier calls.
  EXPECT_EQ(ConvertToDbObject(arc2, OdGeVector3d(), pArc, pCircle, kTol, 4.0), kConvertedNothing);
  OdDbCirclePtr pTarget = OdDbCircle::createObject();
  // With a circle as the explicit target the sweep does not matter: even this open arc is accepted
  // and gives its radius.
  EXPECT_TRUE(ConvertToDbObject(open, pTarget.get()));
  EXPECT_DOUBLE_EQ(pTarget->radius(), 2.0);
}

TEST(ToDbLinear, LinesRaysAndXlines)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  EXPECT_TRUE(ConvertToDbObject(OdGeLineSeg3d(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 9)), pLine.get()));
  EXPECT_TRUE(IsWithin(pLine->startPoint(), OdGePoint3d(1, 2, 3), 1e-12));
  EXPECT_TRUE(IsWithin(pLine->endPoint(), OdGePoint3d(4, 5, 9), 1e-12));
  EXPECT_EQ(pLine->normal(), OdGeVector3d::kZAxis);
  const OdGeVector3d n(0, -1, 0);
  // The elevation 5 is measured along the normal (0, -1, 0), not along world Z. The same line
  // object is reused, so its normal must change from the Z axis left by the 3D segment.
  EXPECT_TRUE(ConvertToDbObject(OdGeLineSeg2d(OdGePoint2d(1, 2), OdGePoint2d(3, 4)), n, pLine.get(), 5.0));
  EXPECT_TRUE(IsWithin(pLine->startPoint(), OdGeMatrix3d::planeToWorld(n) * OdGePoint3d(1, 2, 5), 1e-12));
  EXPECT_EQ(pLine->normal(), n);
  OdDbRayPtr pRay = OdDbRay::createObject();
  // The direction has length 2 and must arrive as a unit vector, as must the length 3 direction of
  // the xline below.
  EXPECT_TRUE(ConvertToDbObject(OdGeRay3d(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 0, 2)), pRay.get()));
  EXPECT_TRUE(IsWithin(pRay->basePoint(), OdGePoint3d(1, 1, 1), 1e-12));
  EXPECT_TRUE(pRay->unitDir().isEqualTo(OdGeVector3d::kZAxis));
  OdDbXlinePtr pXline = OdDbXline::createObject();
  EXPECT_TRUE(ConvertToDbObject(OdGeLine3d(OdGePoint3d(2, 0, 0), OdGeVector3d(0, 3, 0)), pXline.get()));
  EXPECT_TRUE(pXline->unitDir().isEqualTo(OdGeVector3d::kYAxis));
  // A direction of length 1e-11 is too short to normalise, so the call returns false. The base
  // point has been set by then all the same, so a false result does not mean an untouched target.
  EXPECT_FALSE(ConvertToDbObject(OdGeLine3d(OdGePoint3d(7, 8, 9), OdGeVector3d(1e-11, 0, 0)), pXline.get()));
  EXPECT_TRUE(IsWithin(pXline->basePoint(), OdGePoint3d(7, 8, 9), 1e-12));
  // Binding to the base class selects the overload for general linear entities, which has to
  // handle a segment too. The const reference keeps the temporary segment alive until the end of
  // the test.
  const OdGeLinearEnt3d& asLinear = OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 5));
  EXPECT_TRUE(ConvertToDbObject(asLinear, pXline.get()));
  EXPECT_TRUE(pXline->unitDir().isEqualTo(OdGeVector3d::kZAxis));
}

TEST(ToDbEllipse, ParametersBecomeAngles)
{
  const OdGeVector3d n = OdGeVector3d(0.3, -0.2, 1.0).normal(), x = n.perpVector().normal();
  // The third axis is n cross x, so the frame is right-handed about n. With radii 5 and 2 a
  // parameter is not a polar angle: 0.3 lies at atan(0.4 * tan 0.3), about 0.123. Comparing end
  // points shows whether the two were mixed up.
  const OdGeEllipArc3d arc(OdGePoint3d(1, 2, 3), x, n.crossProduct(x), 5.0, 2.0, 0.3, 2.9);
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  EXPECT_TRUE(ConvertToDbObject(arc, pEllipse.get()));
  EXPECT_TRUE(IsWithin(startOf(pEllipse.get()), arc.startPoint(), 1e-11));
  EXPECT_TRUE(IsWithin(endOf(pEllipse.get()), arc.endPoint(), 1e-11));
  // Closed: the full ellipse whatever the stored parameters.
  const OdGeEllipArc3d closed(OdGePoint3d(1, 2, 3), x, n.crossProduct(x), 5.0, 2.0, 1.0, 1.0 + kTwoPi);
  EXPECT_TRUE(ConvertToDbObject(closed, pEllipse.get()));
  EXPECT_DOUBLE_EQ(pEllipse->startAngle(), 0.0);
  EXPECT_TRUE(pEllipse->isClosed());
  // A 2D arc lifted by its normal and elevation.
  const OdGeEllipArc2d arc2(OdGePoint2d(1, 1), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 3.0, 1.0, 0.5, 4.0);
  // The target still holds the full ellipse of the previous step, so its angles, centre and normal
  // must all be replaced for the start point to match.
  EXPECT_TRUE(ConvertToDbObject(arc2, OdGeVector3d::kZAxis, pEllipse.get(), 2.0));
  EXPECT_TRUE(IsWithin(startOf(pEllipse.get()), OdGePoint3d(arc2.startPoint().x, arc2.startPoint().y, 2.0), 1e-11));
  // A minor radius above the major one is refused by the database.
  const OdGeEllipArc3d wide(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 1.0, 2.0);
  EXPECT_FALSE(ConvertToDbObject(wide, pEllipse.get()));
}

TEST(ToDbEllipse, FromArcsAndCircles)
{
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(1, 2, 3));
  pArc->setNormal(OdGeVector3d(0, 1, 1).normal());
  pArc->setRadius(2.0);
  pArc->setStartAngle(0.5);
  pArc->setEndAngle(2.5);
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // Both radii are equal here, so parameter and angle coincide. What can go wrong is the direction
  // of the major axis, which has to agree with the direction from which the arc measures its
  // angles in its tilted plane.
  EXPECT_TRUE(ConvertToDbObject(pArc.get(), pEllipse.get()));
  EXPECT_TRUE(IsWithin(startOf(pEllipse.get()), startOf(pArc.get()), 1e-12));
  EXPECT_TRUE(IsWithin(endOf(pEllipse.get()), endOf(pArc.get()), 1e-12));
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(0, 0, 1));
  pCircle->setNormal(OdGeVector3d(1, 0, 0));
  pCircle->setRadius(3.0);
  EXPECT_TRUE(ConvertToDbObject(pCircle.get(), pEllipse.get()));
  // A closed curve could start anywhere on the circle; this requires the ellipse to start at the
  // same point as the circle it came from.
  EXPECT_TRUE(IsWithin(startOf(pEllipse.get()), startOf(pCircle.get()), 1e-12));
  EXPECT_TRUE(pEllipse->isClosed());
}

TEST(ToDbSpline, RationalCurveKeepsCartesianPointsAndWeights)
{
  CWySislCurveAutoPtr curve(unevenRationalCubic());
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  ASSERT_TRUE(ConvertToDbObject(curve.get(), pSpline, false, 1e-10));
  int degree = 0;
  // The flags start out opposite to the expected values, so the checks below cannot pass on
  // variables that getNurbsData left alone.
  bool rational = false, closed = true, periodic = true;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double cpTol = 0.0, knotTol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, cpTol, knotTol);
  EXPECT_EQ(degree, 3);
  EXPECT_TRUE(rational);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(periodic);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_DOUBLE_EQ(weights[1], 2.0);
  // The Cartesian point is expected, that is, the stored coefficient divided by its weight 2.
  // Passing the premultiplied values through would give x = 2 instead of 1.
  EXPECT_TRUE(IsWithin(points[1], OdGePoint3d(1, std::sin(1.3) * 2.0, 0.25), 1e-12));
  // The step 0.125 is exact in binary, so the loop reaches 3.0 itself and tests 25 parameters,
  // both ends included.
  for (double t = 0.0; t <= 3.0; t += 0.125)
  {
    OdGePoint3d p;
    ASSERT_EQ(pSpline->getPointAtParam(t, p), eOk);
    EXPECT_TRUE(IsWithin(p, sislPoint(curve.get(), t), 1e-10));
  }
}

// Reversed, the spline is the same point set run backwards over the same
// range: its point at t is the curve's at 3 - t.
TEST(ToDbSpline, ReversedIsTheSamePointSetBackwards)
{
  CWySislCurveAutoPtr curve(unevenRationalCubic());
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  ASSERT_TRUE(ConvertToDbObject(curve.get(), pSpline, true, 1e-10));
  for (double t = 0.0; t <= 3.0; t += 0.125)
  {
    OdGePoint3d p;
    ASSERT_EQ(pSpline->getPointAtParam(t, p), eOk);
    EXPECT_TRUE(IsWithin(p, sislPoint(curve.get(), 3.0 - t), 1e-10));
  }
  // The weights must be reversed together with the points: 3.0 is the last weight of the source
  // curve and so the first one here.
  EXPECT_DOUBLE_EQ(pSpline->weightAt(0), 3.0);
}

TEST(ToDbSpline, PeriodicCurveStoredClosedInItsOpenForm)
{
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(1, 2, 0));
  pCircle->setRadius(2.5);
  SISLCurve* pRaw = nullptr;
  ASSERT_TRUE(CreateSislObjectFromDbObject(pCircle.get(), pRaw));
  // The auto pointer takes over the raw curve at once, so that a failing ASSERT further down does
  // not leak it.
  CWySislCurveAutoPtr curve(pRaw);
  // A cuopen of -1 is how the library marks a periodic curve. Without this precondition the test
  // would not exercise the conversion to the open form.
  ASSERT_EQ(curve.get()->cuopen, -1);
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  ASSERT_TRUE(ConvertToDbObject(curve.get(), pSpline, false, 1e-10));
  int degree = 0;
  bool rational = false, closed = false, periodic = true;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double cpTol = 0.0, knotTol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, cpTol, knotTol);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(periodic);
  // The parameter range is asked of the spline rather than assumed, because it comes from the
  // circle's conversion. The 41 samples then cover it from end to end.
  double start = 0.0, end = 0.0;
  ASSERT_EQ(pSpline->getStartParam(start), eOk);
  ASSERT_EQ(pSpline->getEndParam(end), eOk);
  for (int i = 0; i <= 40; ++i)
  {
    OdGePoint3d p;
    ASSERT_EQ(pSpline->getPointAtParam(start + (end - start) * i / 40, p), eOk);
    EXPECT_NEAR(p.distanceTo(OdGePoint3d(1, 2, 0)), 2.5, 1e-10);
  }
  EXPECT_TRUE(IsWithin(startOf(pSpline.get()), endOf(pSpline.get()), 1e-10));
}

TEST(ToDbSpline, RefusesOtherDimensionsAndEmptyTargets)
{
  double knots[] = {0, 0, 1, 1};
  double coefs[] = {0, 0, 1, 1};
  // Two points of two coordinates each make a valid 2D line, so the dimension is the reason for
  // the refusal.
  CWySislCurveAutoPtr flat(newCurve(2, 2, knots, coefs, 1, 2, 1));
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  EXPECT_FALSE(ConvertToDbObject(flat.get(), pSpline, false, 1e-10));
  CWySislCurveAutoPtr curve(unevenRationalCubic());
  OdSmartPtr<OdDbSpline> pNone;
  // The smart pointer must already hold a spline: the conversion fills an existing object and does
  // not create one for a null pointer.
  EXPECT_FALSE(ConvertToDbObject(curve.get(), pNone, false, 1e-10));
}

TEST(ToDbSpline, NurbsCurvesByFitOrDefinitionData)
{
  // Four points of degree 2 need 4 + 2 + 1 = 7 knots. The inner knot at 1 makes two spans, and the
  // loop samples both.
  const double knots[] = {0, 0, 0, 1, 2, 2, 2};
  OdGePoint3dArray points;
  for (int i = 0; i < 4; ++i)
    points.append(OdGePoint3d(i, i % 2, 0.5 * i));
  const OdGeNurbCurve3d curve(2, OdGeKnotVector(7, knots), points);
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  EXPECT_TRUE(ConvertToDbObject(curve, pSpline.get()));
  EXPECT_EQ(pSpline->degree(), 2);
  for (double t = 0.0; t <= 2.0; t += 0.25)
  {
    OdGePoint3d p;
    ASSERT_EQ(pSpline->getPointAtParam(t, p), eOk);
    EXPECT_TRUE(IsWithin(p, curve.evalPoint(t), 1e-12));
  }
  OdGePoint2dArray points2;
  for (int i = 0; i < 4; ++i)
    points2.append(OdGePoint2d(i, i % 2));
  const OdGeNurbCurve2d curve2(2, OdGeKnotVector(7, knots), points2);
  // The same spline is filled again, now from a flat curve. Its z must be 0, whereas the 3D curve
  // before it had rising z values.
  EXPECT_TRUE(ConvertToDbObject(curve2, pSpline.get()));
  OdGePoint3d p;
  ASSERT_EQ(pSpline->getPointAtParam(1.5, p), eOk);
  const OdGePoint2d q = curve2.evalPoint(1.5);
  EXPECT_TRUE(IsWithin(p, OdGePoint3d(q.x, q.y, 0.0), 1e-12));
}

// Fit points that make no curve (all in one place) are refused by the
// database: the conversion fails in both forms and the spline keeps its data.
TEST(ToDbSpline, RefusedFitDataFails)
{
  const double knots[] = {0, 0, 0, 1, 1, 1};
  OdGePoint3dArray points;
  for (int i = 0; i < 3; ++i)
    points.append(OdGePoint3d(i, 1, 0));
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  // Gives the spline known data first, so that the checks at the end can tell a kept curve from an
  // overwritten one.
  ASSERT_TRUE(ConvertToDbObject(OdGeNurbCurve3d(2, OdGeKnotVector(6, knots), points), pSpline.get()));

  OdGePoint3dArray sameFit;
  OdGePoint2dArray points2, sameFit2;
  for (int i = 0; i < 3; ++i)
  {
    sameFit.append(OdGePoint3d(4, 4, 4));
    points2.append(OdGePoint2d(i, 2));
    sameFit2.append(OdGePoint2d(5, 5));
  }
  OdGeNurbCurve3d curve3(2, OdGeKnotVector(6, knots), points);
  // The curve keeps valid control points beside the useless fit points. The conversion is expected
  // to fail rather than fall back to those control points.
  curve3.setFitData(sameFit, OdGeVector3d(), OdGeVector3d(), OdGeTol());
  EXPECT_FALSE(ConvertToDbObject(curve3, pSpline.get()));
  OdGeNurbCurve2d curve2(2, OdGeKnotVector(6, knots), points2);
  curve2.setFitData(sameFit2, OdGeVector2d(), OdGeVector2d(), OdGeTol());
  EXPECT_FALSE(ConvertToDbObject(curve2, pSpline.get()));
  EXPECT_EQ(pSpline->numFitPoints(), 0);
  OdGePoint3d end;
  ASSERT_EQ(pSpline->getEndPoint(end), eOk);
  // The end (2, 1, 0) belongs to the first curve. The 2D control points lie at y = 2 and the fit
  // points elsewhere, so data leaking from either attempt would show.
  EXPECT_TRUE(IsWithin(end, OdGePoint3d(2, 1, 0), 1e-12));
}

TEST(ToDbExtents, LocalAndSymmetric)
{
  OdGeWcsExtents2d w2;
  // The local form is a centre with half sizes: centre (1, 2) with (3, 0.5) gives x from 1 - 3 =
  // -2 to 4 and y from 1.5 to 2.5.
  ConvertToWcsExtents(OdGeLcsExtents2d(OdGePoint2d(1, 2), OdGeVector2d(3, 0.5)), w2);
  EXPECT_EQ(w2.minPoint(), OdGePoint2d(-2, 1.5));
  EXPECT_EQ(w2.maxPoint(), OdGePoint2d(4, 2.5));
  OdGeWcsExtents3d w3;
  ConvertToWcsExtents(OdGeLcsExtents3d(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 1, 1)), w3);
  EXPECT_EQ(w3.minPoint(), OdGePoint3d(0, 1, 2));
  EXPECT_EQ(w3.maxPoint(), OdGePoint3d(2, 3, 4));
  OdGeWcsExtents2d s2;
  // On each axis the larger absolute bound is taken to both sides of the origin: x from -1 to 3
  // becomes ±3, and y from 2 to 5 becomes ±5.
  EXPECT_TRUE(ConvertToSymmetricWcsExtents(OdGeExtents2d(OdGePoint2d(-1, 2), OdGePoint2d(3, 5)), s2));
  EXPECT_EQ(s2.minPoint(), OdGePoint2d(-3, -5));
  EXPECT_EQ(s2.maxPoint(), OdGePoint2d(3, 5));
}

TEST(InverseArcRotation, KeepsTheEndsWhereTheyWere)
{
  const OdGeCircArc3d arc3(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.5, 2.0);
  for (bool swap : {false, true})
  {
    OdGeCircArc3d r3 = arc3;
    EXPECT_TRUE(InverseArcRotation(r3, swap));
    EXPECT_TRUE(r3.normal().isEqualTo(-OdGeVector3d::kZAxis));
    // The normal is reversed in both cases. With swap the ends trade places, so the arc runs
    // backwards over the same points; without it the ends stay, and the arc joins them the other
    // way round the circle.
    EXPECT_TRUE(IsWithin(r3.startPoint(), swap ? arc3.endPoint() : arc3.startPoint(), 1e-12));
    EXPECT_TRUE(IsWithin(r3.endPoint(), swap ? arc3.startPoint() : arc3.endPoint(), 1e-12));
    OdGeCircArc2d r2(OdGePoint2d(1, 1), 2.0, 0.5, 2.0);
    // The reversal works in place, so the original is copied first to have something to compare
    // with.
    const OdGeCircArc2d arc2 = r2;
    EXPECT_TRUE(InverseArcRotation(r2, swap));
    EXPECT_TRUE(r2.isClockWise());
    EXPECT_TRUE(r2.startPoint().isEqualTo(swap ? arc2.endPoint() : arc2.startPoint()));
    EXPECT_TRUE(r2.endPoint().isEqualTo(swap ? arc2.startPoint() : arc2.endPoint()));
  }
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setRadius(1.0);
  pArc->setStartAngle(0.5);
  pArc->setEndAngle(2.0);
  // The database arc is treated differently from the geometry arcs above: its two angles are
  // exchanged while its normal stays on Z.
  EXPECT_TRUE(InverseArcRotation(pArc.get(), true));
  EXPECT_DOUBLE_EQ(pArc->startAngle(), 2.0);
  EXPECT_DOUBLE_EQ(pArc->endAngle(), 0.5);
  EXPECT_EQ(pArc->normal(), OdGeVector3d::kZAxis);
}

TEST(ProjectArcByCenter, GrowsShrinksAndFlips)
{
  const OdGeCircArc3d arc(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
  struct Case
  {
    double offset;
    double radius;
    bool flipped;
    int status;
  };
  // The offset is added to the radius 2. Adding -2 leaves radius 0, which is reported by status 1
  // while the call still succeeds. Adding -4 gives -2, which becomes radius 2 on the opposite side
  // of the centre, with the flipped flag set.
  const Case cases[] = {{1.0, 3.0, false, 0}, {-1.0, 1.0, false, 0}, {-2.0, 0.0, false, 1}, {-4.0, 2.0, true, 0}};
  for (const Case& c : cases)
  {
    OdGeCircArc3d r3;
    // Both outputs start with values the case does not expect, so the call has to write them.
    bool flipped = !c.flipped;
    int status = -5;
    EXPECT_TRUE(ProjectArcByCenter(arc, c.offset, r3, kTol, &flipped, &status));
    EXPECT_DOUBLE_EQ(r3.radius(), c.radius);
    EXPECT_EQ(flipped, c.flipped);
    EXPECT_EQ(status, c.status);
    if (c.flipped)
    {
      // Flipping mirrors the arc through its centre, so the start moves from (2, 0, 0) to (-2, 0,
      // 0).
      EXPECT_TRUE(IsWithin(r3.startPoint(), OdGePoint3d(-2, 0, 0), 1e-12));
    }
    OdGeCircArc2d r2;
    // The flag and status pointers are optional; the 2D form is called with null for both.
    EXPECT_TRUE(ProjectArcByCenter(OdGeCircArc2d(OdGePoint2d(0, 0), 2.0, 0.0, kPi / 2), c.offset, r2, kTol,
                                   nullptr, nullptr));
    EXPECT_DOUBLE_EQ(r2.radius(), c.radius);
  }
}
