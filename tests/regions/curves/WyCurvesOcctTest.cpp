// The planar curve utilities against Open CASCADE on seeded random curves:
// meetings through Geom2dAPI_InterCurveCurve, distances through
// GeomAPI_ProjectPointOnCurve, offsets against Geom_OffsetCurve.
#include <GCE2d_MakeSegment.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <random>

#include "regions/curves/CurvesFixture.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesIntersect.h"
#include "regions/curves/WyCurvesOffsetCurve.h"

using namespace CurvesTest;

namespace
{
// One random curve of a kind, in both forms: ours and Open CASCADE's.
struct Both
{
  Both(const CurvePtr& o, const Handle(Geom2d_Curve)& p, const Handle(Geom_Curve)& s) : ours(o), plane(p), space(s) {}

  CurvePtr ours;
  Handle(Geom2d_Curve) plane;
  // Left null for a segment, so a test that projects onto or offsets this form must ask Maker for
  // kinds 1 to 4 only.
  Handle(Geom_Curve) space;
};

class Maker
{
public:
  // A fixed seed repeats the same curves on each run with the same standard library, so the pair
  // number in a failure message is enough to find the case again.
  explicit Maker(unsigned seed) : m_random(seed) {}

  // Every draw advances m_random. Adding, removing or reordering a draw changes all curves made
  // after it, and with them how many pairs pass the filter in the meetings test.
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }

  Both segment()
  {
    const gp_Pnt2d a(uniform(-5, 5), uniform(-5, 5)), b(uniform(-5, 5), uniform(-5, 5));
    const Handle(Geom2d_Curve) segment(GCE2d_MakeSegment(a, b).Value());
    return Both(line(a.X(), a.Y(), b.X(), b.Y()), segment, Handle(Geom_Curve)());
  }

  // A circle, or an arc of it when sweep is below a full turn.
  Both circular(bool full)
  {
    const double cx = uniform(-3, 3), cy = uniform(-3, 3), r = uniform(0.5, 4);
    // The sweep stays between 0.3 and 5.8 rad, short of the full turn of about 6.28, so an arc is
    // neither tiny nor closed. The end angle may exceed a full turn when the start is large.
    const double s = uniform(0, 2 * kPi), e = s + uniform(0.3, 5.8);
    const Handle(Geom2d_Circle) c2 = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(cx, cy), gp_Dir2d(1, 0)), r);
    const Handle(Geom_Circle) c3 = new Geom_Circle(gp_Ax2(gp_Pnt(cx, cy, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), r);
    if (full)
      return Both(circle(cx, cy, r), c2, c3);
    return Both(arc(cx, cy, r, s, e), new Geom2d_TrimmedCurve(c2, s, e), new Geom_TrimmedCurve(c3, s, e));
  }

  Both elliptical(bool full)
  {
    // The factor below 1 keeps a as the major radius, which Open CASCADE requires to be no smaller
    // than the minor one, and at most 0.95 keeps the shape distinct from a circle.
    const double cx = uniform(-3, 3), cy = uniform(-3, 3), a = uniform(1, 4), b = a * uniform(0.2, 0.95);
    const double s = uniform(0, 2 * kPi), e = full ? s + 2 * kPi : s + uniform(0.3, 5.8);
    const Handle(Geom2d_Ellipse) e2 =
      new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(cx, cy), gp_Dir2d(1, 0), gp_Dir2d(0, 1)), a, b);
    const Handle(Geom_Ellipse) e3 =
      new Geom_Ellipse(gp_Ax2(gp_Pnt(cx, cy, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), a, b);
    if (full)
      return Both(ellipse(cx, cy, a, b), e2, e3);
    return Both(ellipse(cx, cy, a, b, s, e), new Geom2d_TrimmedCurve(e2, s, e), new Geom_TrimmedCurve(e3, s, e));
  }

  Both of(int kind)
  {
    switch (kind)
    {
    case 0: return segment();
    case 1: return circular(true);
    case 2: return circular(false);
    case 3: return elliptical(true);
    default: return elliptical(false);
    }
  }

private:
  std::mt19937 m_random;
};

// Whether the curves cross clearly at every meeting: tangents at least
// 0.05 rad apart and meetings at least 1e-3 apart, so that both sides must
// find the same points.
bool clearCrossings(const Geom2dAPI_InterCurveCurve& inter, const Both& a, const Both& b)
{
  // Curves that overlap along a stretch have no definite number of meeting points to compare.
  if (inter.NbSegments() > 0)
    return false;
  const Geom2dInt_GInter& tool = inter.Intersector();
  // Open CASCADE numbers its points from 1, so the loop includes NbPoints().
  for (int i = 1; i <= tool.NbPoints(); ++i)
  {
    const IntRes2d_IntersectionPoint& p = tool.Point(i);
    gp_Pnt2d at;
    gp_Vec2d d1, d2;
    a.plane->D1(p.ParamOnFirst(), at, d1);
    b.plane->D1(p.ParamOnSecond(), at, d2);
    // For unit tangents the cross product is the sine of the angle between them, and for angles
    // this small the sine is practically the angle itself. Near-tangent curves are dropped because
    // rounding decides whether they meet twice, once or not at all.
    if (std::fabs(d1.Normalized().Crossed(d2.Normalized())) < 0.05)
      return false;
    for (int j = 1; j < i; ++j)
      if (tool.Point(j).Value().Distance(p.Value()) < 1e-3)
        return false;
  }
  // Curves without any meeting also arrive here, so pairs that lie apart are compared too and must
  // give a count of 0.
  return true;
}
} // namespace

TEST(WyCurvesOcct, MeetingsOfRandomPairsAgreeWithGeom2dAPI)
{
  CWyOstrelRegionModeler modeler;
  const WithModeler installed(modeler);
  Maker maker(81130);
  int compared = 0, met = 0;
  for (int k = 0; k < 600; ++k)
  {
    // Steps through all 25 ordered pairs of kinds, 24 times each over 600 rounds. For k = 7 the
    // kinds are 2 and 1, an arc against a full circle.
    const int kind1 = k % 5, kind2 = (k / 5) % 5;
    const Both a = maker.of(kind1), b = maker.of(kind2);
    const Geom2dAPI_InterCurveCurve inter(a.plane, b.plane, 1e-12);
    if (!clearCrossings(inter, a, b))
      continue;
    std::vector<WyCurves::IntersectionPoint> found;
    const int count = WyCurves::intersectCurves(a.ours, b.ours, found, false, 1e-6, kind1, kind2);
    ++compared;
    ASSERT_EQ(count, inter.NbPoints()) << "pair " << k << " kinds " << kind1 << " " << kind2;
    for (int i = 1; i <= inter.NbPoints(); ++i)
    {
      const gp_Pnt2d p = inter.Point(i);
      // Matching by the nearest point makes the order of the results irrelevant. The counts are
      // equal and the reference points are at least 1e-3 apart, so no found point can serve two of
      // them within 1e-9 and the match is one to one.
      double nearest = 1e300;
      for (const WyCurves::IntersectionPoint& q : found)
        nearest = std::min(nearest, std::hypot(q.m_point.x - p.X(), q.m_point.y - p.Y()));
      EXPECT_LT(nearest, 1e-9) << "pair " << k;
    }
    // Checks the parameters separately from the points: evaluating each curve at its own parameter
    // must lead back to the reported meeting.
    for (const WyCurves::IntersectionPoint& q : found)
    {
      OdGePoint3d on1, on2;
      ASSERT_EQ(a.ours->getPointAtParam(q.m_dParam1, on1), eOk);
      ASSERT_EQ(b.ours->getPointAtParam(q.m_dParam2, on2), eOk);
      EXPECT_LT(on1.distanceTo(q.m_point), 1e-9) << "pair " << k;
      EXPECT_LT(on2.distanceTo(q.m_point), 1e-9) << "pair " << k;
      EXPECT_EQ(q.m_nIndex1, kind1);
      EXPECT_EQ(q.m_nIndex2, kind2);
    }
    met += count > 0;
  }
  // Skipped pairs reach no assertion, so these lower bounds stop the test from passing when the
  // filter rejects nearly everything or hardly any pair meets.
  EXPECT_GT(compared, 300);
  EXPECT_GT(met, 150) << "most pairs compared meet";
}

TEST(WyCurvesOcct, DistancesToArcsAndEllipsesAgreeWithProjections)
{
  Maker maker(81120);
  for (int k = 0; k < 400; ++k)
  {
    // Leaves out kind 0, whose space curve is null.
    const Both c = maker.of(1 + k % 4);
    const OdGePoint3d point(maker.uniform(-8, 8), maker.uniform(-8, 8), 0);
    const gp_Pnt p(point.x, point.y, 0);
    // Interior extrema, and the ends of an open curve.
    double expected = 1e300;
    GeomAPI_ProjectPointOnCurve projector(p, c.space);
    // LowerDistance raises an exception when there is no projection, which happens for an arc if
    // no perpendicular from the point lands on it. The nearest end then decides.
    if (projector.NbPoints() > 0)
      expected = projector.LowerDistance();
    expected = std::min(expected, p.Distance(c.space->Value(c.space->FirstParameter())));
    expected = std::min(expected, p.Distance(c.space->Value(c.space->LastParameter())));
    OdGePoint3d closest;
    EXPECT_NEAR(WyCurves::distancePointCurve(point, c.ours, closest), expected, 1e-9) << k;
    // The returned distance and the returned point are separate outputs, so the point is measured
    // again on its own.
    EXPECT_NEAR(closest.distanceTo(point), expected, 1e-9) << k;
  }
}

TEST(WyCurvesOcct, OffsetsOfEllipsesFollowTheExactOffset)
{
  CWyOstrelRegionModeler modeler;
  const WithModeler installed(modeler);
  Maker maker(81134);
  for (int k = 0; k < 12; ++k)
  {
    // Alternates between full ellipses and elliptical arcs.
    const Both c = maker.of(3 + k % 2);
    const double d = maker.uniform(0.05, 0.8);
    std::vector<CurvePtr> curves;
    ASSERT_TRUE(WyCurves::offsetCurve(c.ours, d, 0, curves, true)) << k;
    ASSERT_EQ(curves.size(), 1u) << k;
    // Open CASCADE offsets along the tangent crossed with the given direction. On these
    // counterclockwise ellipses with +Z that points outward, so a positive d must enlarge the
    // curve. Outward offsets also stay free of folds, whereas inward a flat ellipse with radii 4
    // and 0.8 has a curvature radius of only 0.16 at its tips, less than many of the distances
    // drawn.
    const Handle(Geom_Curve) exact = new Geom_OffsetCurve(c.space, d, gp_Dir(0, 0, 1));
    double s = 0.0, e = 0.0;
    curves[0]->getStartParam(s);
    curves[0]->getEndParam(e);
    // Takes 101 evenly spaced parameters, both ends included, so the approximation is also tested
    // between whatever points it was built from.
    for (int i = 0; i <= 100; ++i)
    {
      OdGePoint3d q;
      ASSERT_EQ(curves[0]->getPointAtParam(s + (e - s) * i / 100.0, q), eOk);
      GeomAPI_ProjectPointOnCurve onExact(gp_Pnt(q.x, q.y, q.z), exact);
      ASSERT_GT(onExact.NbPoints(), 0) << k << " " << i;
      EXPECT_LT(onExact.LowerDistance(), 1e-8) << k << " " << i;
      // Measures from the original curve with our own distance function. This alone would accept
      // an offset to the wrong side, which the comparison with the exact curve above rules out.
      EXPECT_NEAR(WyCurves::distancePointCurve(q, c.ours), d, 1e-8) << k << " " << i;
    }
  }
}
