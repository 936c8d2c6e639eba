// Fit points taken back from splines, checked against SISL's own
// evaluation (s1221) and Open CASCADE's Geom_BSplineCurve::D1 of the same
// curve; splines through points with tangents; the refusals.
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gtest/gtest.h>

#include <sisl.h>

#include <cmath>

#include "support/AbortingDocument.h"
#include "curves/WyCurvesSampleFixtures.h"
#include "core/WySislAutoPtr.h"
#include "curves/sample/WyCurvesFit.h"

using namespace WyCurvesHelper;

namespace
{
// The clamped cubic of six control points: three Bezier segments over [0, 3].
const double kKnots[] = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
const double kPoles[6][3] = {{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {4, 0, 2}, {6, -1, 1}, {7, 1, 0}};

SISLCurve* newCubic()
{
  return newCurve(6, 4, const_cast<double*>(kKnots), const_cast<double*>(&kPoles[0][0]), 1, 3, 1);
}

Handle(Geom_BSplineCurve) occtCubic()
{
  TColgp_Array1OfPnt poles(1, 6);
  for (int i = 0; i < 6; ++i)
    poles.SetValue(i + 1, gp_Pnt(kPoles[i][0], kPoles[i][1], kPoles[i][2]));
  TColStd_Array1OfReal knots(1, 4);
  TColStd_Array1OfInteger mults(1, 4);
  for (int i = 0; i < 4; ++i)
  {
    knots.SetValue(i + 1, i);
    mults.SetValue(i + 1, i == 0 || i == 3 ? 4 : 1);
  }
  return new Geom_BSplineCurve(poles, knots, mults, 3);
}

void expectNear(const OdGePoint3d& p, const gp_Pnt& q, double tol)
{
  EXPECT_NEAR(p.x, q.X(), tol);
  EXPECT_NEAR(p.y, q.Y(), tol);
  EXPECT_NEAR(p.z, q.Z(), tol);
}

void expectNear(const OdGeVector3d& v, const gp_Vec& w, double tol)
{
  EXPECT_NEAR(v.x, w.X(), tol);
  EXPECT_NEAR(v.y, w.Y(), tol);
  EXPECT_NEAR(v.z, w.Z(), tol);
}

// SISL's own position and derivative of a 3D curve.
void sislEval(SISLCurve* pCurve, double t, double (&values)[6])
{
  int hint = 0, status = 0;
  s1221(pCurve, 1, t, &hint, values, &status);
  ASSERT_EQ(status, 0);
}
} // namespace

TEST(WyCurvesFit, PointsTangentsAndParamsOfEachSegment)
{
  CWySislCurveAutoPtr curve(newCubic());
  const Handle(Geom_BSplineCurve) occt = occtCubic();
  for (int n : {1, 4})
  {
    OdGePoint3dArray points;
    OdGeVector3dArray tangents;
    OdGeDoubleArray params;
    ASSERT_TRUE(CalculateSplineFitPoints(curve.get(), n, points, false, &tangents, &params));
    ASSERT_EQ(points.size(), static_cast<unsigned>(3 * n + 1));
    ASSERT_EQ(tangents.size(), points.size());
    ASSERT_EQ(params.size(), points.size());
    for (unsigned i = 0; i < points.size(); ++i)
    {
      const double t = static_cast<double>(i) / n;
      EXPECT_NEAR(params[i], t, 1e-14);
      gp_Pnt q;
      gp_Vec d;
      occt->D1(t, q, d);
      expectNear(points[i], q, 1e-12);
      expectNear(tangents[i], d, 1e-11);
      double values[6];
      sislEval(curve.get(), t, values);
      expectNear(tangents[i], gp_Vec(values[3], values[4], values[5]), 1e-12);
    }
  }
}

TEST(WyCurvesFit, RationalSegmentEndsAreDividedByTheirWeights)
{
  // Every point of the exact circle, segment ends included, lies on it.
  OdDbSplinePtr pCircle = SampleFixtures::circle(OdGePoint3d(2, 1, 0), 3.0);
  OdGePoint3dArray points;
  ASSERT_TRUE(CalculateSplineFitPoints(pCircle, 3, points, false));
  ASSERT_EQ(points.size(), 13u);
  for (const OdGePoint3d& p : points)
    EXPECT_NEAR(p.distanceTo(OdGePoint3d(2, 1, 0)), 3.0, 1e-12);
}

TEST(WyCurvesFit, AbortPolling)
{
  CWySislCurveAutoPtr curve(newCubic());
  struct Case
  {
    int allowed; // polls answered "go on"
    bool done;
    int polls;
  };
  // Polls: before each of the three segments and before each of its three
  // inner points: 12 in all.
  const Case cases[] = {{0, false, 1}, {5, false, 6}, {100, true, 12}};
  for (const Case& c : cases)
  {
    ExplodeFixtures::AbortingDocument document(c.allowed);
    OdGePoint3dArray points;
    EXPECT_EQ(CalculateSplineFitPoints(curve.get(), 4, points, true), c.done) << c.allowed;
    // The outputs have their full size before the first poll.
    EXPECT_EQ(points.size(), 13u);
    EXPECT_EQ(document.polls(), c.polls) << c.allowed;
  }
  // Without polling nothing is asked.
  ExplodeFixtures::AbortingDocument document(0);
  OdGePoint3dArray points;
  EXPECT_TRUE(CalculateSplineFitPoints(curve.get(), 4, points, false));
  EXPECT_EQ(document.polls(), 0);
}

TEST(WyCurvesFit, RefusesWhatItCannotSample)
{
  OdGePoint3dArray points;
  points.append(OdGePoint3d(5, 5, 5));
  const double planar[] = {0, 0, 1, 1, 2, 0, 3, 1};
  const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  CWySislCurveAutoPtr flat(newCurve(4, 4, const_cast<double*>(knots), const_cast<double*>(planar), 1, 2, 1));
  EXPECT_FALSE(CalculateSplineFitPoints(flat.get(), 4, points, false));
  EXPECT_EQ(points.size(), 1u);
  CWySislCurveAutoPtr curve(newCubic());
  for (int n : {0, -3})
    EXPECT_FALSE(CalculateSplineFitPoints(curve.get(), n, points, false));
  EXPECT_EQ(points.size(), 1u);
  EXPECT_FALSE(CalculateSplineFitPoints(OdDbSplinePtr(), 2, points, false));
}

TEST(WyCurvesFit, TwoFitPointsGiveTheChordAsBothTangents)
{
  OdGePoint3dArray points;
  points.append(OdGePoint3d(1, 1, 0));
  points.append(OdGePoint3d(4, 5, 0));
  OdDbSplinePtr pSpline;
  ASSERT_TRUE(CreateDbSplineByFitPoints(points, pSpline, OdGeTol(1e-10)));
  ASSERT_FALSE(pSpline.isNull());
  OdGePoint3dArray fit;
  int degree = 0;
  double fitTol = 0.0;
  bool tangents = false;
  OdGeVector3d start, end;
  ASSERT_EQ(pSpline->getFitData(fit, degree, fitTol, tangents, start, end), eOk);
  EXPECT_EQ(degree, 3);
  EXPECT_EQ(start, OdGeVector3d(3, 4, 0));
  EXPECT_EQ(end, OdGeVector3d(3, 4, 0));
  // One point or none still makes a spline.
  points.setLogicalLength(1);
  EXPECT_TRUE(CreateDbSplineByFitPoints(points, pSpline, OdGeTol(1e-10)));
  EXPECT_FALSE(pSpline.isNull());
}

namespace
{
// Points and unit-speed tangents of the helix (cos t, sin t, t/4) at t = k.
void helix(int n, OdGePoint3dArray& points, OdGeVector3dArray& tangents, OdGeDoubleArray& params)
{
  for (int k = 0; k < n; ++k)
  {
    points.append(OdGePoint3d(std::cos(k), std::sin(k), k / 4.0));
    tangents.append(OdGeVector3d(-std::sin(k), std::cos(k), 0.25));
    params.append(k);
  }
}
} // namespace

TEST(WyCurvesFit, HermitePiecesNeedTheirStructure)
{
  struct Case
  {
    int points, order, group;
    bool open, made;
  };
  const Case cases[] = {
      {5, 4, 4, true, true},   // 10 control points, four spans: one group
      {6, 4, 4, true, false},  // five spans are no group of four
      {5, 4, 2, true, false},  // a group of two is no multiple of the order
      {2, 4, 4, true, false},  {3, 4, 4, true, false},
      {5, 2, 4, true, false},  // order 2 has no inner control points
      {5, 4, 0, true, false},  // no group at all
      {5, 4, -4, true, false},
  };
  for (const Case& c : cases)
  {
    OdGePoint3dArray points;
    OdGeVector3dArray tangents;
    OdGeDoubleArray params;
    helix(c.points, points, tangents, params);
    SISLCurve* pCurve = nullptr;
    EXPECT_EQ(CreateSplineByFitPoints(points, tangents, &params, c.order, c.open, false, kSplineInterpolationDefault,
                                      c.group, OdGeTol(), pCurve),
              c.made)
        << c.points << " " << c.order << " " << c.group;
    CWySislCurveAutoPtr owner(pCurve);
    EXPECT_EQ(pCurve != nullptr, c.made);
  }
}

TEST(WyCurvesFit, HermiteCurvePassesItsPointsWithItsTangents)
{
  OdGePoint3dArray points;
  OdGeVector3dArray tangents;
  OdGeDoubleArray params;
  helix(5, points, tangents, params);
  SISLCurve* pCurve = nullptr;
  ASSERT_TRUE(CreateSplineByFitPoints(points, tangents, &params, 4, true, false, kSplineInterpolationChord, 4,
                                      OdGeTol(), pCurve));
  CWySislCurveAutoPtr owner(pCurve);
  ASSERT_EQ(pCurve->idim, 3);
  for (int k = 0; k < 5; ++k)
  {
    double values[6];
    sislEval(pCurve, params[static_cast<unsigned>(k)], values);
    EXPECT_NEAR(OdGePoint3d(values[0], values[1], values[2]).distanceTo(points[static_cast<unsigned>(k)]), 0.0, 1e-9);
    EXPECT_NEAR((OdGeVector3d(values[3], values[4], values[5]) - tangents[static_cast<unsigned>(k)]).length(), 0.0,
                1e-9);
  }

  // Into a database spline, made when the pointer is empty.
  OdDbSplinePtr pSpline;
  ASSERT_TRUE(CreateDbSplineByFitPoints(points, tangents, &params, 4, true, false, kSplineInterpolationDefault, 4,
                                        OdGeTol(1e-10), pSpline));
  ASSERT_FALSE(pSpline.isNull());
  OdGePoint3d end;
  ASSERT_EQ(pSpline->getEndPoint(end), eOk);
  EXPECT_NEAR(end.distanceTo(points[4]), 0.0, 1e-9);
}

TEST(WyCurvesFit, ClosedCurveNeedsTheParameterOfTheRepeatedStart)
{
  OdGePoint3dArray points;
  OdGeVector3dArray tangents;
  OdGeDoubleArray params;
  helix(5, points, tangents, params);
  SISLCurve* pCurve = nullptr;
  // s1357 reads n + 1 parameters for a closed curve.
  EXPECT_FALSE(CreateSplineByFitPoints(points, tangents, &params, 4, false, false, kSplineInterpolationDefault, 4,
                                       OdGeTol(), pCurve));
  EXPECT_EQ(pCurve, nullptr);
  EXPECT_FALSE(CreateSplineByFitPoints(points, tangents, nullptr, 4, true, false, kSplineInterpolationDefault, 4,
                                       OdGeTol(), pCurve));
  tangents.setLogicalLength(3);
  EXPECT_FALSE(CreateSplineByFitPoints(points, tangents, &params, 4, true, false, kSplineInterpolationDefault, 4,
                                       OdGeTol(), pCurve));
  EXPECT_EQ(pCurve, nullptr);
}
