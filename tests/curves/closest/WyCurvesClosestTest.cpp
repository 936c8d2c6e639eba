// Closest points on geometry curves: the mask rules of segments, rays and
// arcs by hand-computed cases, and random queries against Open CASCADE's
// projection (GeomAPI_ProjectPointOnCurve, with the two ends added) and
// against dense sampling, on segments, rays, arcs, elliptical arcs and, for
// the spline library's closest point beside them, a cubic B-spline.
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>

#include <gtest/gtest.h>

#include <sisl.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/closest/WyCurvesClosest.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

using namespace WyCurvesHelper;
using WyIntersect::ExtendPoint;

namespace
{
const ExtendPoint kMasks[] = {WyIntersect::kExtendNone, WyIntersect::kExtendStart, WyIntersect::kExtendEnd,
                              WyIntersect::kExtendBoth};

gp_Pnt occ(const OdGePoint3d& p)
{
  return gp_Pnt(p.x, p.y, p.z);
}

gp_Dir occDir(const OdGeVector3d& v)
{
  return gp_Dir(v.x, v.y, v.z);
}

OdGePoint3d od(const gp_Pnt& p)
{
  return OdGePoint3d(p.X(), p.Y(), p.Z());
}

std::vector<OdGePoint3d> randomQueries(const OdGePoint3d& around, double spread, int count, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> coord(-spread, spread);
  std::vector<OdGePoint3d> out;
  for (int i = 0; i < count; ++i)
    out.push_back(around + OdGeVector3d(coord(rng), coord(rng), coord(rng)));
  return out;
}

// A curve piece by its parameter range, for both oracles.
struct Oracle
{
  Handle(Geom_Curve) curve;
  double first;
  double last;

  // OCCT's nearest point on [first, last]: its projections and the two ends.
  OdGePoint3d occtNearest(const OdGePoint3d& q) const
  {
    Handle(Geom_Curve) piece = new Geom_TrimmedCurve(curve, first, last);
    const double lo = piece->FirstParameter(), hi = piece->LastParameter();
    OdGePoint3d best = od(piece->Value(lo));
    const OdGePoint3d end = od(piece->Value(hi));
    if (end.distanceTo(q) < best.distanceTo(q))
      best = end;
    GeomAPI_ProjectPointOnCurve projector(occ(q), piece, lo, hi);
    if (projector.NbPoints() > 0 && projector.LowerDistance() < best.distanceTo(q))
      best = od(projector.NearestPoint());
    return best;
  }

  // The nearest of n + 1 evenly spread samples, and the largest gap between
  // two neighbours: the true nearest point lies within half a gap of one.
  double sampledDistance(const OdGePoint3d& q, int n, double& gap) const
  {
    double best = HUGE_VAL;
    gap = 0.0;
    OdGePoint3d previous = od(curve->Value(first));
    for (int i = 0; i <= n; ++i)
    {
      const OdGePoint3d p = od(curve->Value(first + (last - first) * i / n));
      best = std::fmin(best, p.distanceTo(q));
      gap = std::fmax(gap, p.distanceTo(previous));
      previous = p;
    }
    return best;
  }
};

// Ours on the curve as far as OCCT's answer lets us tell, as near as OCCT's
// (1e-9), and not beaten by the sampled nearest point beyond the sampling
// error, nor nearer than it by more than that error.
void expectNearest(const Oracle& oracle, const OdGePoint3d& q, const OdGePoint3d& ours)
{
  const OdGePoint3d theirs = oracle.occtNearest(q);
  EXPECT_NEAR(ours.distanceTo(q), theirs.distanceTo(q), 1e-9) << q.x << " " << q.y << " " << q.z;
  if (ours.distanceTo(theirs) > 1e-7)
  {
    EXPECT_NEAR(ours.distanceTo(q), theirs.distanceTo(q), 1e-12) << "two nearest points";
  }
  double gap = 0.0;
  const double sampled = oracle.sampledDistance(q, 20000, gap);
  EXPECT_LE(ours.distanceTo(q), sampled + 1e-12);
  EXPECT_GE(ours.distanceTo(q), sampled - gap / 2.0);
}

void checkQueries(const Oracle& oracle, const OdGePoint3d& around, double spread, unsigned seed,
                  const std::function<OdGePoint3d(const OdGePoint3d&)>& ours)
{
  for (const OdGePoint3d& q : randomQueries(around, spread, 150, seed))
    expectNearest(oracle, q, ours(q));
}

OdGePoint2d flat(const OdGePoint3d& p)
{
  return OdGePoint2d(p.x, p.y);
}

OdGePoint3d lifted(const OdGePoint2d& p)
{
  return OdGePoint3d(p.x, p.y, 0.0);
}

} // namespace

// Segment (0,0)-(10,0): the foot may leave it only at the nearer end, and
// only the bit of that end lets it.
TEST(ClosestPointSegment, MaskDecidesAtTheNearerEnd)
{
  struct Case
  {
    OdGePoint2d query;
    ExtendPoint mask;
    OdGePoint2d expected;
  };
  const Case cases[] = {
      {{-3, 2}, WyIntersect::kExtendNone, {0, 0}},  {{-3, 2}, WyIntersect::kExtendEnd, {0, 0}},
      {{-3, 2}, WyIntersect::kExtendStart, {-3, 0}}, {{-3, 2}, WyIntersect::kExtendBoth, {-3, 0}},
      {{14, -1}, WyIntersect::kExtendNone, {10, 0}}, {{14, -1}, WyIntersect::kExtendStart, {10, 0}},
      {{14, -1}, WyIntersect::kExtendEnd, {14, 0}},  {{14, -1}, WyIntersect::kExtendBoth, {14, 0}},
      {{3, 5}, WyIntersect::kExtendNone, {3, 0}},    {{8, -5}, WyIntersect::kExtendNone, {8, 0}},
      // Equidistant from both ends: measured from the start.
      {{5, 7}, WyIntersect::kExtendNone, {5, 0}},
  };
  const OdGeLineSeg2d seg2(OdGePoint2d(0, 0), OdGePoint2d(10, 0));
  // The same segment tilted into space: (x, 0) lies at (0.6 x, 0, 0.8 x).
  const OdGeLineSeg3d seg3(OdGePoint3d(0, 0, 0), OdGePoint3d(6, 0, 8));
  for (const Case& c : cases)
  {
    OdGePoint2d r2;
    EXPECT_TRUE(GetClosestPointTo(seg2, c.mask, c.query, r2, kTol));
    EXPECT_TRUE(IsNear(r2, c.expected, 1e-12));
    const OdGePoint3d q3(0.6 * c.query.x, c.query.y, 0.8 * c.query.x);
    OdGePoint3d r3;
    EXPECT_TRUE(GetClosestPointTo(seg3, c.mask, q3, r3, kTol));
    EXPECT_TRUE(IsNear(r3, OdGePoint3d(0.6 * c.expected.x, 0.0, 0.8 * c.expected.x), 1e-12));
  }
}

TEST(ClosestPointSegment, ZeroLengthAnswersTheNearerEnd)
{
  // The ends differ by less than the point tolerance: no direction.
  const OdGeLineSeg2d seg(OdGePoint2d(1, 1), OdGePoint2d(1 + 1e-12, 1));
  for (ExtendPoint mask : kMasks)
  {
    OdGePoint2d r;
    EXPECT_TRUE(GetClosestPointTo(seg, mask, OdGePoint2d(5, 3), r, kTol));
    EXPECT_EQ(r, seg.endPoint());
    EXPECT_TRUE(GetClosestPointTo(seg, mask, OdGePoint2d(-5, 3), r, kTol));
    EXPECT_EQ(r.x, 1.0);
  }
  const OdGeLineSeg3d point(OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3));
  OdGePoint3d r3;
  EXPECT_TRUE(GetClosestPointTo(point, WyIntersect::kExtendBoth, OdGePoint3d(4, 4, 4), r3, kTol));
  EXPECT_EQ(r3, OdGePoint3d(1, 2, 3));
}

// A ray from (1,1) along (2,0), a direction that is not unit: only the
// start bit lets the foot go behind the base point.
TEST(ClosestPointRay, OnlyTheStartBitCounts)
{
  const OdGeRay2d ray2(OdGePoint2d(1, 1), OdGeVector2d(2, 0));
  const OdGeRay3d ray3(OdGePoint3d(1, 1, 0), OdGeVector3d(0, 0, 0.25));
  for (ExtendPoint mask : kMasks)
  {
    const bool behind = (mask & WyIntersect::kExtendStart) != 0;
    OdGePoint2d r2;
    EXPECT_TRUE(GetClosestPointTo(ray2, mask, OdGePoint2d(-4, 3), r2, kTol));
    EXPECT_TRUE(IsNear(r2, behind ? OdGePoint2d(-4, 1) : OdGePoint2d(1, 1), 1e-12));
    EXPECT_TRUE(GetClosestPointTo(ray2, mask, OdGePoint2d(7, -2), r2, kTol));
    EXPECT_TRUE(IsNear(r2, OdGePoint2d(7, 1), 1e-12));
    OdGePoint3d r3;
    EXPECT_TRUE(GetClosestPointTo(ray3, mask, OdGePoint3d(5, 1, -2), r3, kTol));
    EXPECT_TRUE(IsNear(r3, behind ? OdGePoint3d(1, 1, -2) : OdGePoint3d(1, 1, 0), 1e-12));
  }
  const OdGeRay2d stuck(OdGePoint2d(2, 2), OdGeVector2d(0, 0));
  OdGePoint2d r;
  EXPECT_TRUE(GetClosestPointTo(stuck, WyIntersect::kExtendBoth, OdGePoint2d(9, 9), r, kTol));
  EXPECT_EQ(r, OdGePoint2d(2, 2));
}

TEST(ClosestPointLinear, DispatcherTakesLinesWhateverTheMask)
{
  const OdGeLine2d line2(OdGePoint2d(0, 1), OdGeVector2d(3, 0));
  const OdGeLine3d line3(OdGePoint3d(0, 0, 1), OdGeVector3d(0, 4, 0));
  for (ExtendPoint mask : kMasks)
  {
    OdGePoint2d r2;
    EXPECT_TRUE(GetClosestPointTo(static_cast<const OdGeLinearEnt2d&>(line2), mask, OdGePoint2d(-7, 5), r2,
                                  kTol));
    EXPECT_TRUE(IsNear(r2, OdGePoint2d(-7, 1), 1e-12));
    OdGePoint3d r3;
    EXPECT_TRUE(GetClosestPointTo(static_cast<const OdGeLinearEnt3d&>(line3), mask, OdGePoint3d(2, -9, 5), r3,
                                  kTol));
    EXPECT_TRUE(IsNear(r3, OdGePoint3d(0, -9, 1), 1e-12));
  }
  OdGePoint2d direct;
  EXPECT_TRUE(GetClosestPointTo(line2, OdGePoint2d(4, -3), direct));
  EXPECT_TRUE(IsNear(direct, OdGePoint2d(4, 1), 1e-12));
  // Segments and rays through the dispatcher keep their masks.
  const OdGeLineSeg2d seg(OdGePoint2d(0, 0), OdGePoint2d(1, 0));
  OdGePoint2d r;
  EXPECT_TRUE(GetClosestPointTo(static_cast<const OdGeLinearEnt2d&>(seg), WyIntersect::kExtendNone,
                                OdGePoint2d(3, 1), r, kTol));
  EXPECT_TRUE(IsNear(r, OdGePoint2d(1, 0), 1e-12));
  const OdGeRay3d ray(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  OdGePoint3d r3;
  EXPECT_TRUE(GetClosestPointTo(static_cast<const OdGeLinearEnt3d&>(ray), WyIntersect::kExtendStart,
                                OdGePoint3d(-3, 1, 0), r3, kTol));
  EXPECT_TRUE(IsNear(r3, OdGePoint3d(-3, 0, 0), 1e-12));
}

// The quarter circle of radius 2 about (1,1) from 0 to pi/2: a query at
// angle pi (outside, nearer the end) and one at -pi/4 (outside, equally near
// both ends).
TEST(ClosestPointCircArc, AnyBitMakesTheFullCircle)
{
  const OdGeCircArc2d arc2(OdGePoint2d(1, 1), 2.0, 0.0, kPi / 2);
  const OdGeCircArc3d arc3(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
  struct Case
  {
    OdGePoint2d query;
    ExtendPoint mask;
    OdGePoint2d expected;
  };
  const double h = std::sqrt(2.0);
  const Case cases[] = {
      {{-4, 1}, WyIntersect::kExtendNone, {1, 3}},      {{-4, 1}, WyIntersect::kExtendStart, {-1, 1}},
      {{-4, 1}, WyIntersect::kExtendEnd, {-1, 1}},      {{-4, 1}, WyIntersect::kExtendBoth, {-1, 1}},
      {{4, 4}, WyIntersect::kExtendNone, {1 + h, 1 + h}}, {{1 + 3, 1 - 3}, WyIntersect::kExtendNone, {3, 1}},
      {{1 + 3, 1 - 3}, WyIntersect::kExtendStart, {1 + h, 1 - h}},
  };
  for (const Case& c : cases)
  {
    int status = 5;
    OdGePoint2d r2;
    EXPECT_TRUE(GetClosestPointTo(arc2, c.mask, c.query, r2, kTol, &status));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(IsNear(r2, c.expected, 1e-12));
    // Above the plane: the same answer as the point's projection.
    OdGePoint3d r3;
    status = 5;
    EXPECT_TRUE(GetClosestPointTo(arc3, c.mask, OdGePoint3d(c.query.x, c.query.y, 7.5), r3, kTol, &status));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(IsNear(r3, lifted(c.expected), 1e-12));
  }
}

TEST(ClosestPointCircArc, ClockwiseArcInItsOwnSense)
{
  // Clockwise from angle 0 to pi/2 in its own sense: from (1,0) down to
  // (0,-1) about the origin.
  const OdGeCircArc2d arc(OdGePoint2d(0, 0), 1.0, 0.0, kPi / 2, OdGeVector2d::kXAxis, true);
  OdGePoint2d r;
  EXPECT_TRUE(GetClosestPointTo(arc, WyIntersect::kExtendNone, OdGePoint2d(3, -3), r, kTol));
  EXPECT_TRUE(IsNear(r, OdGePoint2d(std::sqrt(0.5), -std::sqrt(0.5)), 1e-12));
  EXPECT_TRUE(GetClosestPointTo(arc, WyIntersect::kExtendNone, OdGePoint2d(0.1, 3), r, kTol));
  EXPECT_TRUE(IsNear(r, OdGePoint2d(1, 0), 1e-12));
}

TEST(ClosestPointCircArc, CentreAndTinyRadiusGiveNoAnswer)
{
  const OdGeCircArc3d arc(OdGePoint3d(1, 2, 3), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, 1.0);
  const OdGePoint3d untouched(9, 9, 9);
  for (ExtendPoint mask : kMasks)
  {
    OdGePoint3d r = untouched;
    int status = 0;
    // Above the centre: its projection is the centre.
    EXPECT_FALSE(GetClosestPointTo(arc, mask, OdGePoint3d(1, 2, -4), r, kTol, &status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(r, untouched);
  }
  const OdGeCircArc2d tiny(OdGePoint2d(0, 0), 0.5e-10, 0.0, 1.0);
  OdGePoint2d r(7, 7);
  int status = 0;
  EXPECT_FALSE(GetClosestPointTo(tiny, WyIntersect::kExtendNone, OdGePoint2d(3, 0), r, kTol, &status));
  EXPECT_EQ(status, -1);
  EXPECT_EQ(r, OdGePoint2d(7, 7));
  const OdGeEllipArc2d flatEllipse(OdGePoint2d(0, 0), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 3.0, 0.4e-10);
  EXPECT_FALSE(GetClosestPointTo(flatEllipse, WyIntersect::kExtendNone, OdGePoint2d(3, 1), r, kTol, &status));
  EXPECT_EQ(status, -1);
  const OdGeEllipArc3d ellipse(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0);
  OdGePoint3d r3 = untouched;
  EXPECT_FALSE(GetClosestPointTo(ellipse, WyIntersect::kExtendNone, OdGePoint3d(0, 0, 2), r3, kTol, &status));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(r3, untouched);
}

// An eccentric arc (a = 10, b = 1) from parameter 0 to pi/4. The query
// (7.45, 2.5) sees the arc's end point (7.07, 0.71) at a direction of 5.7
// degrees and itself lies at 18.5 degrees, outside the span; still its
// nearest point is inside the arc, where the normal through it starts.
TEST(ClosestPointEllipArc, EccentricArcFindsItsInsideFoot)
{
  const OdGeEllipArc2d arc(OdGePoint2d(0, 0), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 10.0, 1.0, 0.0,
                           kPi / 4);
  const double t = kPi / 4 - 0.1;
  const OdGePoint2d foot(10 * std::cos(t), std::sin(t));
  const OdGeVector2d normal = OdGeVector2d(std::cos(t) / 10, std::sin(t)).normal();
  const OdGePoint2d query = foot + normal * 1.9;
  ASSERT_GT(std::atan2(query.y, query.x), std::atan2(arc.endPoint().y, arc.endPoint().x));
  for (ExtendPoint mask : kMasks)
  {
    OdGePoint2d r;
    int status = 5;
    EXPECT_TRUE(GetClosestPointTo(arc, mask, query, r, kTol, &status));
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(r.distanceTo(foot), 0.0, 1e-9);
  }
}

TEST(ClosestPointCurve, DispatcherByType)
{
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  OdGePoint3d r;
  int status = 0;
  EXPECT_TRUE(GetClosestPointTo(static_cast<const OdGeCurve3d&>(seg), WyIntersect::kExtendEnd,
                                OdGePoint3d(5, 1, 0), r, kTol, &status));
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(IsNear(r, OdGePoint3d(5, 0, 0), 1e-12));
  const OdGeCircArc3d arc(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 1.0);
  EXPECT_TRUE(GetClosestPointTo(static_cast<const OdGeCurve3d&>(arc), WyIntersect::kExtendBoth,
                                OdGePoint3d(-2, 0, 0), r, kTol, &status));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(IsNear(r, OdGePoint3d(-1, 0, 0), 1e-12));
  EXPECT_FALSE(GetClosestPointTo(static_cast<const OdGeCurve3d&>(arc), WyIntersect::kExtendNone,
                                 OdGePoint3d(0, 0, 0), r, kTol, &status));
  EXPECT_EQ(status, 1);
  const OdGeEllipArc2d ellipse(OdGePoint2d(0, 0), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 2.0, 1.0);
  OdGePoint2d r2;
  EXPECT_TRUE(GetClosestPointTo(static_cast<const OdGeCurve2d&>(ellipse), WyIntersect::kExtendNone,
                                OdGePoint2d(0, 3), r2, kTol, &status));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(IsNear(r2, OdGePoint2d(0, 1), 1e-12));
  const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  OdGePoint3dArray points;
  for (int i = 0; i < 4; ++i)
    points.append(OdGePoint3d(i, i * i, 0));
  const OdGeNurbCurve3d spline(3, OdGeKnotVector(8, knots), points);
  r = OdGePoint3d(4, 4, 4);
  status = 0;
  EXPECT_FALSE(GetClosestPointTo(spline, WyIntersect::kExtendNone, OdGePoint3d(1, 1, 1), r, kTol, &status));
  EXPECT_EQ(status, -1);
  EXPECT_EQ(r, OdGePoint3d(4, 4, 4));
}

TEST(ClosestPointAgainstOcct, SegmentsAndRays)
{
  const OdGePoint3d s(1, -2, 0.5), e(4, 3, -1);
  const Handle(Geom_Curve) line = new Geom_Line(gp_Lin(occ(s), occDir(e - s)));
  const double len = s.distanceTo(e);
  const OdGeLineSeg3d seg(s, e);
  const OdGeRay3d ray(s, e - s);
  checkQueries(Oracle{line, 0.0, len}, s, 6.0, 1, [&](const OdGePoint3d& q) {
    OdGePoint3d r;
    GetClosestPointTo(seg, WyIntersect::kExtendNone, q, r, kTol);
    return r;
  });
  // Mask 3 runs the segment on as the line; a ray with its start bit too.
  checkQueries(Oracle{line, -40.0, 40.0}, s, 6.0, 2, [&](const OdGePoint3d& q) {
    OdGePoint3d r;
    GetClosestPointTo(seg, WyIntersect::kExtendBoth, q, r, kTol);
    return r;
  });
  checkQueries(Oracle{line, 0.0, 40.0}, s, 6.0, 3, [&](const OdGePoint3d& q) {
    OdGePoint3d r;
    GetClosestPointTo(ray, WyIntersect::kExtendEnd, q, r, kTol);
    return r;
  });
  // The 2D forms on the plane z = 0.
  const OdGeLineSeg2d seg2(flat(s), flat(e));
  const Handle(Geom_Curve) line2 = new Geom_Line(gp_Lin(gp_Pnt(s.x, s.y, 0), gp_Dir(e.x - s.x, e.y - s.y, 0)));
  const double len2 = flat(s).distanceTo(flat(e));
  for (const OdGePoint3d& q : randomQueries(s, 6.0, 150, 4))
  {
    OdGePoint2d r;
    GetClosestPointTo(seg2, WyIntersect::kExtendNone, flat(q), r, kTol);
    expectNearest(Oracle{line2, 0.0, len2}, lifted(flat(q)), lifted(r));
  }
}

TEST(ClosestPointAgainstOcct, CircularArcs)
{
  const OdGeVector3d n = OdGeVector3d(0.3, -0.2, 1.0).normal(), x = n.perpVector().normal();
  const OdGeCircArc3d arc(OdGePoint3d(1, 2, 3), n, x, 2.5, 0.7, 4.1);
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(occ(arc.center()), occDir(n), occDir(x)), 2.5);
  for (ExtendPoint mask : kMasks)
  {
    const bool full = mask != WyIntersect::kExtendNone;
    checkQueries(Oracle{circle, full ? 0.0 : 0.7, full ? 2 * kPi : 4.1}, arc.center(), 5.0, 10 + mask,
                 [&](const OdGePoint3d& q) {
                   OdGePoint3d r;
                   EXPECT_TRUE(GetClosestPointTo(arc, mask, q, r, kTol));
                   return r;
                 });
  }
  // A clockwise 2D arc: in its own sense from 1.0 to 3.5, which runs from
  // angle -1.0 to -3.5 counter-clockwise, that is over [2.78, 5.28].
  const OdGeCircArc2d arc2(OdGePoint2d(-1, 0.5), 1.5, 1.0, 3.5, OdGeVector2d::kXAxis, true);
  const Handle(Geom_Curve) circle2 = new Geom_Circle(gp_Ax2(gp_Pnt(-1, 0.5, 0), gp::DZ(), gp::DX()), 1.5);
  for (const OdGePoint3d& q : randomQueries(OdGePoint3d(-1, 0.5, 0), 4.0, 150, 20))
  {
    OdGePoint2d r;
    EXPECT_TRUE(GetClosestPointTo(arc2, WyIntersect::kExtendNone, flat(q), r, kTol));
    expectNearest(Oracle{circle2, 2 * kPi - 3.5, 2 * kPi - 1.0}, lifted(flat(q)), lifted(r));
  }
}

TEST(ClosestPointAgainstOcct, EllipticalArcs)
{
  struct Case
  {
    double major, minor, start, end;
  };
  // Round, eccentric, across the seam, closed, and a circle.
  const Case cases[] = {{5.0, 2.0, 0.3, 5.2}, {10.0, 1.0, 0.0, kPi / 4}, {4.0, 0.5, 5.5, 7.5},
                        {3.0, 2.0, 0.0, 2 * kPi}, {2.0, 2.0, 1.0, 4.0}};
  const OdGeVector3d n = OdGeVector3d(0.2, -0.3, 1.0).normal(), x = n.perpVector().normal();
  unsigned seed = 30;
  for (const Case& c : cases)
  {
    const OdGeEllipArc3d arc(OdGePoint3d(1, 2, 3), x, n.crossProduct(x), c.major, c.minor, c.start, c.end);
    const Handle(Geom_Curve) ellipse =
        new Geom_Ellipse(gp_Ax2(occ(arc.center()), occDir(n), occDir(x)), c.major, c.minor);
    for (ExtendPoint mask : kMasks)
      checkQueries(Oracle{ellipse, c.start, c.end}, arc.center(), c.major * 1.5, seed++,
                   [&](const OdGePoint3d& q) {
                     OdGePoint3d r;
                     EXPECT_TRUE(GetClosestPointTo(arc, mask, q, r, kTol));
                     return r;
                   });
    const OdGeEllipArc2d arc2(OdGePoint2d(1, 2), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, c.major, c.minor,
                              c.start, c.end);
    const Handle(Geom_Curve) ellipse2 =
        new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 2, 0), gp::DZ(), gp::DX()), c.major, c.minor);
    for (const OdGePoint3d& q : randomQueries(OdGePoint3d(1, 2, 0), c.major * 1.5, 150, seed++))
    {
      OdGePoint2d r;
      EXPECT_TRUE(GetClosestPointTo(arc2, WyIntersect::kExtendNone, flat(q), r, kTol));
      expectNearest(Oracle{ellipse2, c.start, c.end}, lifted(flat(q)), lifted(r));
    }
    // On the axes and next to the major one, inside and outside.
    for (double k : {-7.0, -3.0, -0.5, 0.5, 3.0, 7.0})
      for (const OdGePoint2d& q : {OdGePoint2d(1 + k, 2), OdGePoint2d(1, 2 + k), OdGePoint2d(1 + k, 2 + 1e-9)})
      {
        OdGePoint2d r;
        EXPECT_TRUE(GetClosestPointTo(arc2, WyIntersect::kExtendNone, q, r, kTol));
        expectNearest(Oracle{ellipse2, c.start, c.end}, lifted(q), lifted(r));
      }
  }
}

// The spline library's closest point, which the elliptical arcs of the
// database curves and the splines go through: a clamped cubic of 8 control
// points, queried around it.
TEST(ClosestPointAgainstOcct, SplineLibraryOnACubic)
{
  const int n = 8, order = 4;
  double knots[n + order] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5, 5};
  std::vector<double> coefs;
  TColgp_Array1OfPnt poles(1, n);
  for (int i = 0; i < n; ++i)
  {
    const OdGePoint3d p(i, 1.5 * std::sin(0.9 * i), 0.3 * i * std::cos(0.5 * i));
    coefs.insert(coefs.end(), {p.x, p.y, p.z});
    poles.SetValue(i + 1, occ(p));
  }
  TColStd_Array1OfReal unique(1, 6);
  TColStd_Array1OfInteger mults(1, 6);
  for (int i = 0; i < 6; ++i)
  {
    unique.SetValue(i + 1, i);
    mults.SetValue(i + 1, i == 0 || i == 5 ? 4 : 1);
  }
  CWySislCurveAutoPtr curve(newCurve(n, order, knots, coefs.data(), 1, 3, 1));
  const Handle(Geom_Curve) theirs = new Geom_BSplineCurve(poles, unique, mults, 3);
  for (const OdGePoint3d& q : randomQueries(OdGePoint3d(3.5, 0, 0.5), 4.0, 150, 50))
  {
    double param = 0.0;
    OdGePoint3d r;
    ASSERT_TRUE(GetClosestPointTo(curve.get(), q, param, kTol, true, &r));
    expectNearest(Oracle{theirs, 0.0, 5.0}, q, r);
  }
}
