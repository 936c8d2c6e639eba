// Perpendicular feet and tangent points that the object-snap search answers
// on an arc, an elliptical arc and a cubic spline, against Open CASCADE's
// curves built from the same data: every foot GeomAPI_ProjectPointOnCurve
// finds from a last point, and every touching point, where the cross product
// of the curve's derivative with the offset from the last point changes sign
// on Open CASCADE's evaluation, bisected. A pick next to each is answered
// with that point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeArcOfEllipse.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include "db/entities/DbArc.h"
#include "db/entities/DbEllipse.h"
#include "documents/ViewPlaneFixture.h"
#include "host/FakeHost.h"
#include "host/FakeViewUcs.h"
#include "snap/WyCurvePointsHelper.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/SnapTestUtil.h"

namespace
{
using Mode = CWyOsnapPoint::OsnapMode;
constexpr double kAperture = 5.0;

// Holds one curve twice: the entity that the search is given and the Open CASCADE curve that
// supplies the expected points. Both must be built from the same numbers, because the answers are
// compared to 1e-9.
struct Fixture
{
  const char* name;
  OdDbEntityPtr pEntity;
  Handle(Geom_Curve) curve;
};

// The sweep from 0.3 to 4.4 is 4.1 radians, about 235 degrees, so some feet and touching points of
// the full circle fall in the gap and must not be answered.
Fixture arc()
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(-20, 0, 0));
  pArc->setRadius(8.0);
  pArc->setStartAngle(0.3);
  pArc->setEndAngle(4.4);
  // Given only a normal, gp_Ax2 chooses the X direction itself. For DZ that is the world X axis,
  // so the angles start where the entity's do.
  const gp_Circ circle(gp_Ax2(gp_Pnt(-20, 0, 0), gp::DZ()), 8.0);
  const Handle(Geom_Curve) curve(GC_MakeArcOfCircle(circle, 0.3, 4.4, true).Value());
  return {"arc", pArc, curve};
}

// The limits -1.0 and 3.6 are ellipse parameters on both sides, not angles measured at the centre.
// The two agree only at the ends of the axes.
Fixture ellipticalArc()
{
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  const OdGeVector3d major = OdGeVector3d(std::cos(0.5), std::sin(0.5), 0) * 9.0;
  EXPECT_EQ(pEllipse->set(OdGePoint3d(5, 2, 0), OdGeVector3d::kZAxis, major, 0.45), eOk);
  pEllipse->setStartParam(-1.0);
  pEllipse->setEndParam(3.6);
  // The entity takes a major axis vector and a ratio, Open CASCADE a direction and two lengths: 9
  // and 9 * 0.45 = 4.05.
  const gp_Elips ellipse(gp_Ax2(gp_Pnt(5, 2, 0), gp::DZ(), gp_Dir(std::cos(0.5), std::sin(0.5), 0)), 9.0,
                         9.0 * 0.45);
  const Handle(Geom_Curve) curve(GC_MakeArcOfEllipse(ellipse, -1.0, 3.6, true).Value());
  return {"elliptical arc", pEllipse, curve};
}

Fixture spline()
{
  // The heights of the poles alternate in sign, so the curve swings from side to side and one last
  // point can have several feet and touching points.
  const std::vector<OdGePoint3d> poles = {{22, -8, 0}, {26, 6, 0}, {30, -10, 0}, {34, 12, 0},
                                          {38, -6, 0}, {42, 8, 0}, {46, -4, 0}};
  // Seven poles of degree 3 need 7 + 3 + 1 = 11 knots. The fourfold end knots make the curve start
  // at the first pole and end at the last.
  const std::vector<double> knots = {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4};
  TColgp_Array1OfPnt occtPoles(1, int(poles.size()));
  for (int i = 0; i < int(poles.size()); ++i)
    occtPoles(i + 1) = gp_Pnt(poles[i].x, poles[i].y, poles[i].z);
  // Open CASCADE wants each distinct knot once with its multiplicity, in arrays that start at 1.
  // Here 0 to 4 with 4, 1, 1, 1, 4 add up to the same 11 knots, and k can serve as the knot value
  // itself.
  TColStd_Array1OfReal distinct(1, 5);
  TColStd_Array1OfInteger multiplicities(1, 5);
  for (int k = 0; k < 5; ++k)
  {
    distinct(k + 1) = k;
    multiplicities(k + 1) = k == 0 || k == 4 ? 4 : 1;
  }
  return {"cubic spline", DbTest::splineOf({3, poles, knots, {}}),
          new Geom_BSplineCurve(occtPoles, distinct, multiplicities, 3)};
}

OdGePoint3d pointOf(const gp_Pnt& p)
{
  return OdGePoint3d(p.X(), p.Y(), p.Z());
}

// Open CASCADE's feet of the perpendiculars from q.
std::vector<OdGePoint3d> feet(const Handle(Geom_Curve) & curve, const OdGePoint3d& q)
{
  // The projector numbers its points from 1. With no perpendicular on the curve the count is 0 and
  // the result stays empty.
  GeomAPI_ProjectPointOnCurve projector(gp_Pnt(q.x, q.y, q.z), curve);
  std::vector<OdGePoint3d> found;
  for (int i = 1; i <= projector.NbPoints(); ++i)
    found.push_back(pointOf(projector.Point(i)));
  return found;
}

// The touching points of lines from q, on Open CASCADE's evaluation.
std::vector<OdGePoint3d> touchingPoints(const Handle(Geom_Curve) & curve, const OdGePoint3d& q)
{
  const gp_Pnt from(q.x, q.y, q.z);
  // The Z part is zero where the line from q runs along the tangent; this is enough because
  // everything lies in the plane z = 0. On a circle of radius 8 seen from 16 units off its centre
  // it is 64 - 128 cos a, with a measured from the direction to q, so the sign changes at a = 60
  // degrees.
  const auto cross = [&](double t) {
    gp_Pnt p;
    gp_Vec d;
    curve->D1(t, p, d);
    return gp_Vec(from, p).Crossed(d).Z();
  };
  // Two sign changes within one step would cancel out and be missed, so the steps are small: 4 /
  // 20000 = 0.0002 of the spline's parameter.
  constexpr int kSamples = 20000;
  const double t0 = curve->FirstParameter(), t1 = curve->LastParameter();
  std::vector<OdGePoint3d> found;
  double a = t0, fa = cross(a);
  for (int i = 1; i <= kSamples; ++i)
  {
    const double b = t0 + (t1 - t0) * i / kSamples, fb = cross(b);
    // Zero counts with the positive side, so a crossing that falls exactly on a sample is found
    // once, not in both neighbouring steps.
    if ((fa < 0.0) != (fb < 0.0))
    {
      double lo = a, hi = b;
      // Eighty halvings go past the resolution of a double, so the limit on accuracy is the
      // evaluation and not the bisection.
      for (int k = 0; k < 80; ++k)
      {
        // The middle replaces the end whose sign it shares, so the change of sign stays between lo
        // and hi.
        const double mid = 0.5 * (lo + hi);
        ((cross(mid) < 0.0) == (fa < 0.0) ? lo : hi) = mid;
      }
      found.push_back(pointOf(curve->Value(0.5 * (lo + hi))));
    }
    a = b;
    fa = fb;
  }
  return found;
}

// Points at least a unit from every other answer and from the curve's ends,
// so that a pick next to one has no other candidate in the aperture.
std::vector<OdGePoint3d> separated(const std::vector<OdGePoint3d>& points, const Handle(Geom_Curve) & curve)
{
  const OdGePoint3d ends[] = {pointOf(curve->Value(curve->FirstParameter())),
                              pointOf(curve->Value(curve->LastParameter()))};
  std::vector<OdGePoint3d> kept;
  for (const OdGePoint3d& p : points)
  {
    bool alone = p.distanceTo(ends[0]) > 1.0 && p.distanceTo(ends[1]) > 1.0;
    // A point is skipped by address, not by value, so two coinciding answers rule each other out
    // and neither is kept.
    for (const OdGePoint3d& other : points)
      alone = alone && (&other == &p || p.distanceTo(other) > 1.0);
    if (alone)
      kept.push_back(p);
  }
  return kept;
}

class WySnapPointsOcct : public ::testing::Test
{
protected:
  WySnapPointsOcct()
  {
    m_view.m_dPixelWidth = 1000.0;
    m_view.m_dPixelHeight = 500.0;
  }

  // The search's answer for one mode from the last point at the pick.
  bool answer(const CWySubentPathPtr& pPath, Mode mode, const OdGePoint3d& last, const OdGePoint3d& pick,
              OdGePoint3d& point)
  {
    // Only the bit of the wanted mode is passed, so another kind of snap cannot take the pick.
    OdGePoint3dArray lastPoints;
    lastPoints.append(last);
    CWyOsnapPointNode result;
    const int found = WyCurvePointsHelper::GetClosestOsnapPoint(
      &m_view, SnapTest::modeBit(mode), SnapTest::collection({pPath}), result, nullptr, nullptr, pick, lastPoints,
      OdDb::kOnBothOperands, kAperture, OdGeTol(1e-9), false);
    // Written whether or not a point was found, so the caller has to check the result before using
    // it.
    point = result.m_point;
    return found == WyCurvePointsHelper::kPointFound && result.m_mode == mode;
  }

  // Members are destroyed in reverse order, so the test lets go of its database before the host
  // goes.
  CWyFakeHost m_host;
  CWyCountingView m_view;
  CWyFakeViewUcs m_ucs;
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
};

TEST_F(WySnapPointsOcct, FeetAndTouchingPointsAreOpenCascades)
{
  const struct
  {
    Mode mode;
    std::function<std::vector<OdGePoint3d>(const Handle(Geom_Curve)&, const OdGePoint3d&)> expected;
  } modes[] = {{CWyOsnapPoint::kOsnapPerpendicular, feet}, {CWyOsnapPoint::kOsnapTangent, touchingPoints}};
  // The constant seed gives the same last points on every run of a build, so a failure can be
  // repeated.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> x(-45.0, 45.0), y(-22.0, 22.0);
  std::vector<OdGePoint3d> lastPoints;
  for (int i = 0; i < 12; ++i)
    lastPoints.emplace_back(x(random), y(random), 0.0);
  for (const Fixture& fixture : {arc(), ellipticalArc(), spline()})
  {
    SCOPED_TRACE(fixture.name);
    const CWySubentPathPtr pPath = SnapTest::pathOfNew(m_pDb.get(), fixture.pEntity);
    for (const auto& m : modes)
    {
      SCOPED_TRACE(m.mode);
      std::size_t checked = 0;
      for (const OdGePoint3d& last : lastPoints)
        for (const OdGePoint3d& expected : separated(m.expected(fixture.curve, last), fixture.curve))
        {
          OdGePoint3d found;
          // The pick is 0.1 away from the expected point, since 0.06 and 0.08 are the legs of that
          // length, while other candidates are more than a unit from it. A miss ends the test, as
          // there is then no point to compare.
          ASSERT_TRUE(answer(pPath, m.mode, last, expected + OdGeVector3d(0.06, -0.08, 0), found))
            << "from " << last.x << ", " << last.y << " near " << expected.x << ", " << expected.y;
          EXPECT_LT(found.distanceTo(expected), 1e-9) << "from " << last.x << ", " << last.y;
          ++checked;
        }
      // Counted for each curve and mode. Without it a reference that finds nothing would let the
      // loops pass with no comparison made.
      EXPECT_GE(checked, 12u) << "enough answers compared";
    }
  }
}
} // namespace
