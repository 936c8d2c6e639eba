// Closest points, parameters and projections of arcs, ellipses and B-splines
// against Open CASCADE (GeomAPI_ProjectPointOnCurve, GeomProjLib), which only
// this test program links.
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "GeOcctSpline.h"
#include "GeTestUtil.h"

using GeTest::bspline;
using GeTest::BSpline;
using GeTest::occ;
using GeTest::od;

namespace
{
// Puts the same closest-point and projection questions to our curves and to Open CASCADE's and
// compares the answers. The closest-point tests build a matching pair of curves, draw query points
// from a fixed seed and compare the two nearest points; then they evaluate OCCT's curve at the
// parameter we returned, which must land on our point. The projection test compares the two images
// and their ends. Both curves of a pair need the same frame and parametrisation, or the checks at
// equal parameters would mean nothing.
gp_Dir occDir(const OdGeVector3d& v) { return gp_Dir(v.x, v.y, v.z); }

// OCCT's answer on [first, last]: the nearest of its orthogonal projections
// and of the two ends (it reports only the former). A periodic curve is
// trimmed first: OCCT's projection finds nothing on a range below 0.
OdGePoint3d occtNearest(const Handle(Geom_Curve) & curve, const OdGePoint3d& q, double first, double last)
{
  Handle(Geom_Curve) trimmed = curve->IsPeriodic() ? new Geom_TrimmedCurve(curve, first, last) : curve;
  // Trimming a periodic curve moves the range into its period, so the bounds are read back: -1 to
  // 1 on an ellipse becomes about 5.28 to 7.28.
  const double lo = curve->IsPeriodic() ? trimmed->FirstParameter() : first;
  const double hi = curve->IsPeriodic() ? trimmed->LastParameter() : last;
  OdGePoint3d best = od(trimmed->Value(lo));
  const OdGePoint3d end = od(trimmed->Value(hi));
  if (end.distanceTo(q) < best.distanceTo(q))
    best = end;
  GeomAPI_ProjectPointOnCurve projector(occ(q), trimmed, lo, hi);
  // The count is tested first because LowerDistance raises an exception when there is no
  // projection.
  if (projector.NbPoints() > 0 && projector.LowerDistance() < best.distanceTo(q))
    best = od(projector.NearestPoint());
  return best;
}

// The points fill a cube of half side spread about the given centre, so they fall on both sides of
// the curve and off its plane. The seed is an argument so that a failing query comes up again on
// the next run.
std::vector<OdGePoint3d> queries(const OdGePoint3d& around, double spread, int count, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> coord(-spread, spread);
  std::vector<OdGePoint3d> out;
  for (int i = 0; i < count; ++i)
    out.push_back(around + OdGeVector3d(coord(rng), coord(rng), coord(rng)));
  return out;
}

// Distances agree within 1e-9; points too where the nearest point is unique
// (both answers equally near and far apart mean two nearest points).
void expectSameNearest(const OdGePoint3d& ours, const OdGePoint3d& theirs, const OdGePoint3d& q)
{
  EXPECT_NEAR(ours.distanceTo(q), theirs.distanceTo(q), 1e-9) << q.x << " " << q.y << " " << q.z;
  if (ours.distanceTo(theirs) > 1e-9)
  {
    EXPECT_NEAR(ours.distanceTo(q), theirs.distanceTo(q), 1e-12) << "two nearest points";
  }
}
} // namespace

TEST(GeAgainstOcct, ClosestPointsOnEllipseArcs)
{
  struct Case
  {
    OdGePoint3d center;
    OdGeVector3d normal, major;
    double a, b, start, end;
  };
  // The ranges take in a whole ellipse, a plain part, one that runs past two pi (4.0 to 6.5) and
  // one that starts below 0. In each row the major axis is perpendicular to the normal, as in (1,
  // 2, 2) and (2, -1, 0), whose dot product is 2 - 2 = 0; a new row must keep to this.
  const Case cases[] = {{{1, 2, 3}, {0, 0, 1}, {1, 0, 0}, 5.0, 2.0, 0.0, kTwoPi},
                        {{0, -1, 2}, {1, 2, 2}, {2, -1, 0}, 4.0, 1.0, 0.4, 3.9},
                        {{-3, 0, 0}, {0, 1, 0}, {0, 0, 1}, 6.0, 5.5, 4.0, 6.5},
                        {{0, 0, 0}, {1, 1, 1}, {1, -1, 0}, 10.0, 0.5, -1.0, 1.0}};
  for (const Case& c : cases)
  {
    const OdGeVector3d n = c.normal.normal(), x = c.major.normal(), y = n.crossProduct(x);
    const OdGeEllipArc3d ours(c.center, x, y, c.a, c.b, c.start, c.end);
    // gp_Ax2 derives its third axis from the normal and x just as y is made above, so both
    // ellipses turn the same way. Geom_Ellipse refuses a major radius smaller than the minor one,
    // so a may not be less than b.
    Handle(Geom_Curve) theirs = new Geom_Ellipse(gp_Ax2(occ(c.center), occDir(n), occDir(x)), c.a, c.b);
    for (const OdGePoint3d& q : queries(c.center, 1.5 * c.a, 300, 7))
    {
      double t = 0.0;
      const OdGePoint3d mine = ours.closestPointTo(q, t);
      expectSameNearest(mine, occtNearest(theirs, q, c.start, c.end), q);
      // OCCT's ellipse runs on the same parameters.
      EXPECT_LT(od(theirs->Value(t)).distanceTo(mine), 1e-12);
    }
  }
}

TEST(GeAgainstOcct, ClosestPointsOnCircularArcs)
{
  const OdGeVector3d n = OdGeVector3d(0.3, -0.4, 1.0).normal(), x = n.perpVector();
  // The arc leaves out the angles from 5.0 round to 1.0, so that queries facing the gap are
  // answered by one of its ends.
  const OdGeCircArc3d ours(OdGePoint3d(2, 1, -1), n, x, 3.0, 1.0, 5.0);
  Handle(Geom_Curve) theirs = new Geom_Circle(gp_Ax2(gp_Pnt(2, 1, -1), occDir(n), occDir(x)), 3.0);
  for (const OdGePoint3d& q : queries(ours.center(), 6.0, 300, 11))
  {
    double t = 0.0;
    const OdGePoint3d mine = ours.closestPointTo(q, t);
    expectSameNearest(mine, occtNearest(theirs, q, 1.0, 5.0), q);
    EXPECT_LT(od(theirs->Value(t)).distanceTo(mine), 1e-12);
  }
}

TEST(GeAgainstOcct, ClosestPointsAndParametersOnBSplines)
{
  std::vector<OdGePoint3d> points;
  std::vector<double> knots = {0, 0, 0, 0};
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> jitter(-1.0, 1.0);
  for (int i = 0; i < 20; ++i)
    points.emplace_back(i * 1.0, 3.0 * std::sin(0.7 * i) + jitter(rng), jitter(rng));
  // Each inner knot moves by at most 0.3 from its integer, so neighbours stay at least 0.4 apart
  // and between the end knots 0 and 17. With four knots at either end this makes 24, the 20 points
  // plus degree plus 1.
  for (int i = 1; i < 17; ++i)
    knots.push_back(i + 0.3 * jitter(rng));
  knots.insert(knots.end(), {17, 17, 17, 17});
  std::vector<double> weights;
  for (int i = 0; i < 20; ++i)
    weights.push_back(1.0 + 0.8 * std::fabs(jitter(rng)));
  for (const std::vector<double>& w : {std::vector<double>(), weights})
  {
    const BSpline b = bspline(3, knots, points, w);
    SCOPED_TRACE(w.empty() ? "polynomial" : "rational");
    for (const OdGePoint3d& q : queries(OdGePoint3d(10, 0, 0), 8.0, 150, 3))
    {
      double t = 0.0;
      const OdGePoint3d mine = b.ours.closestPointTo(q, t);
      expectSameNearest(mine, occtNearest(b.theirs, q, 0.0, 17.0), q);
      EXPECT_LT(od(b.theirs->Value(t)).distanceTo(mine), 1e-10);
    }
  }
}

TEST(GeAgainstOcct, ProjectionsOntoPlanesFollowGeomProjLib)
{
  const gp_Pln pln(gp_Pnt(0, 0, -2), gp_Dir(0.1, 0.2, 1.0));
  const OdGePlane plane(OdGePoint3d(0, 0, -2), OdGeVector3d(0.1, 0.2, 1.0));
  Handle(Geom_Plane) occPlane = new Geom_Plane(pln);
  // The first direction is oblique to the plane; the second is the plane's normal, which makes the
  // projection orthogonal.
  for (const OdGeVector3d& dir : {OdGeVector3d(0.4, -0.3, 1.0), OdGeVector3d(0.1, 0.2, 1.0)})
  {
    const OdGeVector3d n = OdGeVector3d(1, 1, 0.2).normal(), x = n.perpVector();
    const OdGeEllipArc3d arc(OdGePoint3d(1, 1, 3), x, n.crossProduct(x), 4.0, 1.5, 0.5, 4.5);
    Handle(Geom_Curve) trimmed = new Geom_TrimmedCurve(
      new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 1, 3), occDir(n), occDir(x)), 4.0, 1.5), 0.5, 4.5);
    // The last argument asks OCCT to keep the parametrisation of the source, which the B-spline
    // comparison at equal t below depends on.
    Handle(Geom_Curve) theirs = GeomProjLib::ProjectOnPlane(trimmed, occPlane, occDir(dir), true);
    // The caller owns the image that project returns. It comes as a general entity, and the
    // unchecked cast below relies on its being a curve.
    std::unique_ptr<OdGeEntity3d> image(arc.project(plane, dir));
    ASSERT_TRUE(image);
    const auto& ours = static_cast<const OdGeCurve3d&>(*image);
    OdGeInterval range;
    ours.getInterval(range);
    for (int i = 0; i <= 16; ++i)
    {
      // Ours is the exact image: every projected source point lies on it.
      const OdGePoint3d source = arc.evalPoint(0.5 + 4.0 * i / 16).project(plane, dir);
      EXPECT_LT(ours.distanceTo(source), 1e-12);
      // OCCT approximates an oblique image by a B-spline within its own
      // tolerance (about 1e-8 here), so its curve is held to 1e-7.
      const OdGePoint3d p = ours.evalPoint(range.lowerBound() + range.length() * i / 16);
      GeomAPI_ProjectPointOnCurve onTheirs(occ(p), theirs);
      ASSERT_GT(onTheirs.NbPoints(), 0);
      // The tighter bound holds where OCCT's image is itself a trimmed ellipse. DownCast gives a
      // null handle for another type, so the type test has to come before it.
      EXPECT_LT(onTheirs.LowerDistance(), theirs->DynamicType() == STANDARD_TYPE(Geom_TrimmedCurve) &&
                                              Handle(Geom_TrimmedCurve)::DownCast(theirs)->BasisCurve()->IsKind(
                                                STANDARD_TYPE(Geom_Ellipse))
                                            ? 1e-9
                                            : 1e-7);
    }
    OdGePoint3d start, end;
    ASSERT_TRUE(ours.hasStartPoint(start) && ours.hasEndPoint(end));
    // Start is matched with start and end with end, so an image that ran the other way would fail.
    EXPECT_LT(start.distanceTo(od(theirs->Value(theirs->FirstParameter()))), 1e-9);
    EXPECT_LT(end.distanceTo(od(theirs->Value(theirs->LastParameter()))), 1e-9);

    const BSpline b = bspline(3, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3},
                              {{0, 0, 0}, {1, 2, 1}, {3, 3, -1}, {4, 0, 2}, {6, 1, 1}, {7, -1, 0}},
                              {1, 0.5, 2, 1, 1.5, 1});
    Handle(Geom_Curve) bTheirs = GeomProjLib::ProjectOnPlane(b.theirs, occPlane, occDir(dir), true);
    std::unique_ptr<OdGeEntity3d> bImage(b.ours.project(plane, dir));
    ASSERT_TRUE(bImage);
    // A parallel projection is affine: it can be applied to the control points while knots and
    // weights stay as they are. Both images can therefore be compared at the same t.
    for (double t : {0.0, 0.35, 1.2, 2.5, 3.0})
      EXPECT_LT(static_cast<const OdGeCurve3d&>(*bImage).evalPoint(t).distanceTo(od(bTheirs->Value(t))), 1e-10);
  }
}
