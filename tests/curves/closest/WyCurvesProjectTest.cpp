// Projections onto planes. Circles are checked against the analytic
// projected ellipse (semi-axes r and r |cos a| for a circle tilted by a
// against the direction) and against Open CASCADE's
// GeomProjLib::ProjectOnPlane, splines against GeomProjLib's B-spline and
// against projecting their own points; the codes follow by hand from lines
// along the axes.
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>
#include <sisl.h>

#include <cmath>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/closest/WyCurvesProject.h"
#include "curves/closest/WyCurvesProjectPolyline.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbSpline.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// The plane z = 0, so a projection along z merely drops the height and the expected points can be
// read off.
const OdGePlane kGround(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis);

gp_Pnt occ(const OdGePoint3d& p) { return gp_Pnt(p.x, p.y, p.z); }
// gp_Dir normalises its argument and throws on a zero vector, so only the direction is carried
// over, not the length.
gp_Dir occDir(const OdGeVector3d& v) { return gp_Dir(v.x, v.y, v.z); }
OdGePoint3d od(const gp_Pnt& p) { return OdGePoint3d(p.X(), p.Y(), p.Z()); }

// A whole circle. perpVector picks some reference axis square to the normal, so a comparison that
// needs the same start point has to read it back with refVec.
OdGeCircArc3d circle(const OdGePoint3d& centre, const OdGeVector3d& normal, double radius)
{
  return OdGeCircArc3d(centre, normal, normal.perpVector(), radius, 0.0, 2.0 * kPi);
}
} // namespace

TEST(WyCurvesProject, CirclesAgainstTheAnalyticEllipse)
{
  OdGeCircArc3d arc;
  OdGeEllipArc3d ellipse;
  OdGeLineSeg3d segment;
  // 9 is not among the codes expected in these tests, so a call that left the code unwritten would
  // be noticed. The other tests start the same way.
  int code = 9;
  // The circle is parallel to the plane and the direction is its normal, so it moves from z = 5 to
  // z = 0 unchanged, with code 0.
  EXPECT_EQ(ProjectGeObject(circle(OdGePoint3d(1, 2, 5), OdGeVector3d::kZAxis, 2.0), kGround, OdGeVector3d::kZAxis,
                            arc, ellipse, segment, kTol, code),
            kProjectedCircle);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(arc.center().isEqualTo(OdGePoint3d(1, 2, 0)));
  EXPECT_NEAR(arc.radius(), 2.0, 1e-12);

  for (double tilt : {0.3, 1.0, 1.4})
  {
    SCOPED_TRACE(tilt);
    // Tilts the circle about the x axis. The diameter along x keeps its length 2 + 2, while the
    // one across it shrinks with the cosine: at 1.4 the minor semi-axis is 2 * 0.17 = 0.34.
    const OdGeVector3d normal(0.0, -std::sin(tilt), std::cos(tilt));
    EXPECT_EQ(ProjectGeObject(circle(OdGePoint3d(0, 0, 3), normal, 2.0), kGround, OdGeVector3d::kZAxis, arc,
                              ellipse, segment, kTol, code),
              kProjectedEllipse);
    EXPECT_EQ(code, 1);
    EXPECT_NEAR(ellipse.majorRadius(), 2.0, 1e-9);
    EXPECT_NEAR(ellipse.minorRadius(), 2.0 * std::fabs(std::cos(tilt)), 1e-9);
    EXPECT_TRUE(ellipse.center().isEqualTo(OdGePoint3d(0, 0, 0), OdGeTol(1e-9, 1e-9)));
  }

  EXPECT_EQ(ProjectGeObject(circle(OdGePoint3d(0, 0, 3), OdGeVector3d::kXAxis, 2.0), kGround, OdGeVector3d::kZAxis,
                            arc, ellipse, segment, kTol, code),
            kProjectedSegment);
  EXPECT_EQ(code, 2);
  EXPECT_NEAR(segment.length(), 4.0, 1e-9) << "edge-on, the diameter";

  // The radius 0.5 is below the point tolerance of 1, so the projection counts as a single point:
  // no curve, and code 3.
  EXPECT_EQ(ProjectGeObject(circle(OdGePoint3d(), OdGeVector3d::kZAxis, 0.5), kGround, OdGeVector3d::kZAxis, arc,
                            ellipse, segment, OdGeTol(1.0, 1e-10), code),
            kProjectedNone);
  EXPECT_EQ(code, 3);

  const OdGeEllipArc3d flat(OdGePoint3d(0, 0, 4), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0);
  // Ellipses have results of their own and no circle output. The codes mean the same as for
  // circles: 0 for a parallel source, 2 for one standing on the plane.
  EXPECT_EQ(ProjectGeObject(flat, kGround, OdGeVector3d::kZAxis, ellipse, segment, kTol, code), kProjectedEllipseArc);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(ellipse.majorRadius(), 3.0, 1e-9);
  EXPECT_NEAR(ellipse.minorRadius(), 1.0, 1e-9);
  const OdGeEllipArc3d standing(OdGePoint3d(0, 0, 4), OdGeVector3d::kXAxis, OdGeVector3d::kZAxis, 3.0, 1.0);
  EXPECT_EQ(ProjectGeObject(standing, kGround, OdGeVector3d::kZAxis, ellipse, segment, kTol, code),
            kProjectedEllipseSegment);
  EXPECT_EQ(code, 2);
}

TEST(WyCurvesProject, TiltedArcAgainstGeomProjLib)
{
  const OdGePlane plane(OdGePoint3d(0, 0, -2), OdGeVector3d(0.1, 0.2, 1.0));
  Handle(Geom_Plane) occPlane = new Geom_Plane(gp_Pln(gp_Pnt(0, 0, -2), gp_Dir(0.1, 0.2, 1.0)));
  const OdGeVector3d direction(0.4, -0.3, 1.0), normal = OdGeVector3d(1, 1, 0.2).normal();
  const OdGeCircArc3d source = circle(OdGePoint3d(1, 1, 3), normal, 2.5);
  // The reference axis is taken from our circle, so both sides start from the same source. Here
  // neither the plane, the circle nor the direction is aligned with another, so the result is a
  // real ellipse whose axes are not the projected axes of the circle.
  Handle(Geom_Curve) theirs = GeomProjLib::ProjectOnPlane(
    new Geom_Circle(gp_Ax2(occ(source.center()), occDir(normal), occDir(source.refVec())), 2.5), occPlane,
    occDir(direction), true);
  OdSharedPtr<OdGeCurve3d> pOurs;
  int code = 9;
  // Through the base class the function chooses the type of the result itself and returns it in a
  // shared pointer, here an elliptical arc.
  ASSERT_TRUE(ProjectGeObject(static_cast<const OdGeCurve3d&>(source), plane, direction, pOurs, kTol, code));
  EXPECT_EQ(code, 1);
  ASSERT_EQ(pOurs->type(), OdGe::kEllipArc3d);
  for (int i = 0; i < 24; ++i)
  {
    const OdGePoint3d point = pOurs->evalPoint(2.0 * kPi * i / 24);
    // Measures the distance to the nearest point of the other curve instead of comparing equal
    // parameters, because the two ellipses need not start at the same point.
    GeomAPI_ProjectPointOnCurve onTheirs(occ(point), theirs);
    ASSERT_GT(onTheirs.NbPoints(), 0);
    EXPECT_LT(onTheirs.LowerDistance(), 1e-7) << i;
    EXPECT_LT(plane.signedDistanceTo(point), 1e-9);
  }
}

// The codes describe how the source lies: 0 parallel to the plane, or a ray leading away from it,
// 1 oblique, 2 square to the plane, 3 along the direction of projection. Code 4, for a direction
// that lies in the plane, is tested separately.
TEST(WyCurvesProject, LinearCurvesAndTheirCodes)
{
  const OdGeVector3d oblique(1, 0, 1);
  OdGeLineSeg3d segment, pieces;
  int code = 9;
  // Along the direction: a point.
  EXPECT_TRUE(ProjectGeObject(OdGeLineSeg3d(OdGePoint3d(0, 0, 1), OdGePoint3d(1, 0, 2)), kGround, oblique, segment,
                              kTol, code));
  EXPECT_EQ(code, 3);
  // Moving back along (1, 0, 1) by the height takes (0, 0, 1) and (1, 0, 2) both to (-1, 0, 0).
  EXPECT_TRUE(segment.startPoint().isEqualTo(segment.endPoint()));
  OdSharedPtr<OdGeCurve3d> pAccepted;
  EXPECT_TRUE(ProjectGeObject(static_cast<const OdGeLinearEnt3d&>(OdGeLineSeg3d(OdGePoint3d(0, 0, 1),
                                                                                  OdGePoint3d(1, 0, 2))),
                              kGround, oblique, pAccepted, kTol, code));
  EXPECT_EQ(code, 3) << "a segment shrunk to a point is accepted";
  // Standing on the plane: square to it.
  EXPECT_TRUE(ProjectGeObject(OdGeLineSeg3d(OdGePoint3d(2, 0, 1), OdGePoint3d(2, 0, 3)), kGround, oblique, segment,
                              kTol, code));
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(ProjectGeObject(OdGeLineSeg3d(OdGePoint3d(0, 0, 1), OdGePoint3d(3, 0, 2)), kGround, oblique, segment,
                              kTol, code));
  EXPECT_EQ(code, 1);
  // The start drops by height 1 and moves to x = 0 - 1, the end drops by height 2 and moves to x =
  // 3 - 2.
  EXPECT_TRUE(segment.startPoint().isEqualTo(OdGePoint3d(-1, 0, 0)));
  EXPECT_TRUE(segment.endPoint().isEqualTo(OdGePoint3d(1, 0, 0)));
  EXPECT_TRUE(ProjectGeObject(OdGeLineSeg3d(OdGePoint3d(0, 0, 1), OdGePoint3d(3, 4, 1)), kGround, oblique, segment,
                              kTol, code));
  EXPECT_EQ(code, 0) << "parallel to the plane";

  OdGeLine3d line;
  // A line shrunk to a point is refused, unlike a segment. The optional last argument still
  // receives the two projected points.
  EXPECT_FALSE(ProjectGeObject(OdGeLine3d(OdGePoint3d(0, 0, 1), oblique), kGround, oblique, line, kTol, code,
                               &pieces));
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(pieces.startPoint().isEqualTo(pieces.endPoint())) << "the segment keeps the coinciding points";
  // This line is both square to the plane and along the direction. Code 2 is reported, so
  // squareness goes before code 3.
  EXPECT_FALSE(ProjectGeObject(OdGeLine3d(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis), kGround, OdGeVector3d::kZAxis,
                               line, kTol, code));
  EXPECT_EQ(code, 2);
  EXPECT_FALSE(
    ProjectGeObject(OdGeLine3d(OdGePoint3d(2, 0, 0), OdGeVector3d::kZAxis), kGround, oblique, line, kTol, code));
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(ProjectGeObject(OdGeLine3d(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 1, 1)), kGround,
                              OdGeVector3d::kZAxis, line, kTol, code));
  EXPECT_EQ(code, 1);
  // The direction (1, 1, 1) loses its z part and the line passes through the origin, so (5, 5, 0)
  // must lie on it.
  EXPECT_TRUE(line.isOn(OdGePoint3d(5, 5, 0)));

  // A ray pointing away from the plane never reaches it.
  OdGeRay3d ray;
  EXPECT_TRUE(ProjectGeObject(OdGeRay3d(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 0, 1)), kGround, OdGeVector3d::kZAxis,
                              ray, kTol, code));
  EXPECT_EQ(code, 0);
  // The origin drops straight down from (0, 0, 1), and the direction keeps just its x part. The
  // ray is still projected although its code is 0.
  EXPECT_TRUE(ray.pointOnLine().isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(ray.direction().normal().isEqualTo(OdGeVector3d::kXAxis));
  EXPECT_TRUE(ProjectGeObject(OdGeRay3d(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 0, -1)), kGround, OdGeVector3d::kZAxis,
                              ray, kTol, code));
  // With its z part turned downwards the ray meets the plane at (1, 0, 0), which makes it oblique.
  EXPECT_EQ(code, 1);
}

TEST(WyCurvesProject, DirectionInThePlaneMissesIt)
{
  // The x axis is parallel to the ground, so a point above it never arrives there when moved along
  // it. Each kind of source has to report this as a failure.
  const OdGeVector3d along = OdGeVector3d::kXAxis;
  int code = 9;
  OdGeLineSeg3d segment;
  OdGeLine3d line;
  OdGeRay3d ray;
  OdGeCircArc3d arc;
  OdGeEllipArc3d ellipse;
  EXPECT_FALSE(ProjectGeObject(OdGeLineSeg3d(OdGePoint3d(0, 0, 1), OdGePoint3d(1, 1, 2)), kGround, along, segment,
                               kTol, code));
  EXPECT_EQ(code, 4);
  EXPECT_FALSE(ProjectGeObject(OdGeLine3d(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 1, 1)), kGround, along, line, kTol,
                               code));
  EXPECT_EQ(code, 4);
  EXPECT_FALSE(ProjectGeObject(OdGeRay3d(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 1, 1)), kGround, along, ray, kTol,
                               code));
  EXPECT_EQ(code, 4);
  EXPECT_EQ(ProjectGeObject(circle(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis, 1.0), kGround, along, arc, ellipse,
                            segment, kTol, code),
            kProjectedNone);
  EXPECT_EQ(code, 4);
  const OdGeEllipArc3d flat(OdGePoint3d(0, 0, 1), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0);
  EXPECT_EQ(ProjectGeObject(flat, kGround, along, ellipse, segment, kTol, code), kProjectedEllipseNone);
  EXPECT_EQ(code, 4);
  // A non-null marker, never dereferenced, so that the null written on failure can be told from an
  // untouched pointer.
  SISLCurve* pProjected = reinterpret_cast<SISLCurve*>(1);
  double knots[] = {0, 0, 1, 1}, points[] = {0, 0, 1, 1, 1, 2};
  // Two coefficients of order 2, kind 1, dimension 3. The last argument makes SISL copy the
  // arrays, so the curve does not depend on the local ones.
  const CWySislCurveAutoPtr pLine(newCurve(2, 2, knots, points, 1, 3, 1));
  EXPECT_FALSE(ProjectSislObject(pLine.get(), kGround, along, 3, pProjected, kTol));
  EXPECT_EQ(pProjected, nullptr);
}

TEST(WyCurvesProject, PointsAndBoxes)
{
  OdGePoint3d projected;
  const OdGeVector3d down = -OdGeVector3d::kZAxis;
  // Either a direction or an eye point is given and the other pointer is null. The tolerance may
  // be null as well. The direction may point from the point towards the plane or away from it.
  ASSERT_TRUE(ProjectGeObject(OdGePoint3d(1, 2, 3), kGround, &down, nullptr, projected, nullptr));
  EXPECT_EQ(projected, OdGePoint3d(1, 2, 0));
  // From an eye at height 4, a point at height 2 lands twice as far out.
  const OdGePoint3d eye(0, 0, 4);
  // The ray from the eye through the point falls 2 units per step and has 4 to fall, so it lands
  // at twice (1, 1).
  ASSERT_TRUE(ProjectGeObject(OdGePoint3d(1, 1, 2), kGround, nullptr, &eye, projected, &kTol));
  EXPECT_TRUE(projected.isEqualTo(OdGePoint3d(2, 2, 0)));
  // A point in the eye itself defines no ray, so there is nothing to intersect with the plane.
  EXPECT_FALSE(ProjectGeObject(eye, kGround, nullptr, &eye, projected, &kTol));
  const OdGeVector3d along = OdGeVector3d::kXAxis;
  EXPECT_FALSE(ProjectGeObject(OdGePoint3d(1, 2, 3), kGround, &along, nullptr, projected, nullptr));

  OdGeExtents3d box(OdGePoint3d(5, 5, 0), OdGePoint3d(6, 6, 0));
  // Each corner moves by minus its height in x: the least is 0 - 3 = -3 and the greatest 1 - 1 =
  // 0, with y from 0 to 2. The result is joined with the box passed in, which supplies the upper
  // corner (6, 6, 0).
  ASSERT_TRUE(ProjectGeObject(OdGeExtents3d(OdGePoint3d(0, 0, 1), OdGePoint3d(1, 2, 3)), kGround,
                              OdGeVector3d(1, 0, 1), box));
  EXPECT_EQ(box.minPoint(), OdGePoint3d(-3, 0, 0)) << "the box held before grows";
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(6, 6, 0));
}

TEST(WyCurvesProject, RationalSplineKeepsItsWeights)
{
  // Control points, weights and knots of a rational cubic; the plane does
  // not pass through the origin.
  const std::vector<OdGePoint3d> points{{0, 0, 0}, {1, 2, 1}, {3, 3, -1}, {4, 0, 2}, {6, 1, 1}, {7, -1, 0}};
  const std::vector<double> weights{1, 0.5, 2, 1, 1.5, 1}, knots{0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray knotArray, weightArray;
  for (const OdGePoint3d& p : points)
    controlPoints.append(p);
  for (double k : knots)
    knotArray.append(k);
  for (double w : weights)
    weightArray.append(w);
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(3, true, false, false, controlPoints, knotArray, weightArray, 0.0);
  const OdGePlane plane(OdGePoint3d(0, 0, -2), OdGeVector3d(0.1, 0.2, 1.0));
  const OdGeVector3d direction(0.4, -0.3, 1.0);
  CWySislCurveAutoPtr pProjected;
  ASSERT_TRUE(ProjectDbObject(pSpline.get(), plane, direction, pProjected.slot(), kTol));
  // Kind 2 is a rational B-spline in SISL. A non-rational result would have lost the weights.
  ASSERT_EQ(pProjected.get()->ikind, 2);
  // A rational 3D curve stores four numbers per control point in rcoef, the coordinates multiplied
  // by the weight and then the weight. Index 4 * 2 + 3 is thus the weight of the third point.
  EXPECT_DOUBLE_EQ(pProjected.get()->rcoef[4 * 2 + 3], 2.0) << "the third weight";

  // Open CASCADE arrays count from the bounds given here, so each index is one more than in the
  // vectors.
  TColgp_Array1OfPnt poles(1, 6);
  TColStd_Array1OfReal occWeights(1, 6), occKnots(1, 4);
  TColStd_Array1OfInteger multiplicities(1, 4);
  for (int i = 0; i < 6; ++i)
  {
    poles.SetValue(i + 1, occ(points[i]));
    occWeights.SetValue(i + 1, weights[i]);
  }
  const double distinct[] = {0, 1, 2, 3};
  // Open CASCADE takes each knot once with its multiplicity. These add up to 4 + 1 + 1 + 4 = 10,
  // the length of the full knot vector: 6 poles + degree 3 + 1.
  const int repeats[] = {4, 1, 1, 4};
  for (int i = 0; i < 4; ++i)
  {
    occKnots.SetValue(i + 1, distinct[i]);
    multiplicities.SetValue(i + 1, repeats[i]);
  }
  Handle(Geom_Curve) theirs = GeomProjLib::ProjectOnPlane(
    new Geom_BSplineCurve(poles, occWeights, occKnots, multiplicities, 3), new Geom_Plane(gp_Pln(
                                                                             gp_Pnt(0, 0, -2), gp_Dir(0.1, 0.2, 1.0))),
    occDir(direction), true);
  // A parallel projection is affine, so projecting the control points and keeping weights and
  // knots projects the point at each parameter. The curves can therefore be compared at equal t,
  // which also needs the last argument of ProjectOnPlane, keeping the parametrisation.
  for (int i = 0; i <= 50; ++i)
  {
    const double t = 3.0 * i / 50;
    OdGePoint3d ours, source;
    ASSERT_TRUE(GetPointByParam(pProjected.get(), t, ours));
    ASSERT_EQ(pSpline->getPointAtParam(t, source), eOk);
    EXPECT_LT(ours.distanceTo(source.project(plane, direction)), 1e-9) << t;
    EXPECT_LT(ours.distanceTo(od(theirs->Value(t))), 1e-9) << t;
  }

  // Into the plane's own coordinates: the same points, seen from its frame.
  CWySislCurveAutoPtr pLifted, pFlat;
  // Carries each result to its holder. It must be handed over before the next call overwrites it,
  // as is done with pFlat below.
  SISLCurve* pRaw = nullptr;
  ASSERT_TRUE(ProjectSislObject(pProjected.get(), plane, direction, 2, pRaw, kTol));
  pFlat = pRaw;
  ASSERT_EQ(pFlat.get()->idim, 2);
  // This matrix turns about the world origin without shifting it. The plane therefore lies at a
  // constant local z of about -1.95, which is passed as the elevation when the flat curve is
  // lifted again.
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(plane.normal());
  for (double t : {0.0, 0.7, 1.5, 3.0})
  {
    OdGePoint3d world;
    OdGePoint2d flat;
    ASSERT_TRUE(GetPointByParam(pProjected.get(), t, world));
    ASSERT_TRUE(GetPointByParam(pFlat.get(), t, flat));
    const OdGePoint3d local = toPlane * world;
    // The flat curve holds the local x and y. The local z is the same for the whole plane and is
    // dropped.
    EXPECT_NEAR(flat.x, local.x, 1e-9);
    EXPECT_NEAR(flat.y, local.y, 1e-9);
  }
  // And a 2D curve lifted from its elevation and projected back into 3D.
  ASSERT_TRUE(ProjectSislObject(pFlat.get(), kGround, OdGeVector3d::kZAxis, 3, pRaw, kTol, &plane,
                                (toPlane * plane.pointOnPlane()).z));
  pLifted = pRaw;
  for (double t : {0.0, 1.5, 3.0})
  {
    OdGePoint3d back, world;
    ASSERT_TRUE(GetPointByParam(pLifted.get(), t, back));
    ASSERT_TRUE(GetPointByParam(pProjected.get(), t, world));
    // Lifting restores the curve in the tilted plane, and the projection along z then changes just
    // the height. So x and y must match the curve from before, and z must be 0.
    EXPECT_NEAR(back.x, world.x, 1e-9);
    EXPECT_NEAR(back.y, world.y, 1e-9);
    EXPECT_NEAR(back.z, 0.0, 1e-12);
  }
}

TEST(WyCurvesProjectPolyline, TwoDimensionalPolylines)
{
  OdDb2dPolylinePtr pSource = OdDb2dPolyline::createObject();
  pSource->setPolyType(OdDb::k2dCubicSplinePoly);
  pSource->setElevation(3.0);
  pSource->setThickness(0.5);
  pSource->setDefaultStartWidth(0.25);
  pSource->setColorIndex(3);
  // The second vertex is a control point of the spline frame. It stands between two fit points so
  // that a result that kept it would differ in count and order.
  const struct
  {
    OdGePoint2d point;
    OdDb::Vertex2dType type;
    double bulge;
  } vertices[] = {{{0, 0}, OdDb::k2dSplineFitVertex, 0.5},
                  {{1, 1}, OdDb::k2dSplineCtlVertex, 0.0},
                  {{2, 0}, OdDb::k2dSplineFitVertex, -0.25},
                  {{3, 3}, OdDb::k2dVertex, 0.0}};
  for (const auto& v : vertices)
  {
    OdSmartPtr<OdDb2dVertex> pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(v.point.x, v.point.y, 3.0));
    pVertex->setVertexType(v.type);
    pVertex->setBulge(v.bulge);
    pSource->appendVertex(pVertex);
  }
  pSource->makeClosed();
  // Parallel to the polyline's own plane and projected along the normal, so the arcs keep their
  // shape and the bulges can be carried over unchanged.
  const OdGePlane raised(OdGePoint3d(0, 0, 7), OdGeVector3d::kZAxis);
  OdSmartPtr<OdDb2dPolyline> pResult;
  // The last argument asks for the entity properties such as the colour. The geometry settings,
  // namely elevation, thickness and width, are set without it.
  ASSERT_TRUE(ProjectDbObject(pSource.get(), raised, OdGeVector3d::kZAxis, pResult, kTol, false));
  EXPECT_EQ(pResult->polyType(), OdDb::k2dCubicSplinePoly);
  EXPECT_EQ(pResult->elevation(), 7.0);
  EXPECT_EQ(pResult->thickness(), 0.5);
  EXPECT_EQ(pResult->defaultStartWidth(), 0.25);
  EXPECT_NE(pResult->colorIndex(), 3) << "no entity properties without the flag";
  EXPECT_TRUE(pResult->isClosed());
  std::vector<std::pair<OdGePoint3d, double>> kept;
  for (OdDbObjectIteratorPtr it = pResult->vertexIterator(); !it->done(); it->step())
  {
    OdSmartPtr<OdDb2dVertex> pVertex = it->entity();
    // The position goes through the polyline, which adds its elevation, so the world height 7 is
    // checked along with x and y.
    kept.emplace_back(pResult->vertexPosition(*pVertex), pVertex->bulge());
  }
  ASSERT_EQ(kept.size(), 3u) << "the control vertex is left out";
  EXPECT_TRUE(kept[0].first.isEqualTo(OdGePoint3d(0, 0, 7)));
  EXPECT_EQ(kept[0].second, 0.5);
  EXPECT_TRUE(kept[1].first.isEqualTo(OdGePoint3d(2, 0, 7)));
  EXPECT_EQ(kept[1].second, -0.25);
  EXPECT_TRUE(kept[2].first.isEqualTo(OdGePoint3d(3, 3, 7)));

  ASSERT_TRUE(ProjectDbObject(pSource.get(), raised, OdGeVector3d::kZAxis, pResult, kTol, true));
  EXPECT_EQ(pResult->colorIndex(), 3);

  OdSmartPtr<OdDbCurve> pCurve;
  // The direction lies in the plane, so no vertex can be projected. With a general curve as
  // output, the caller's pointer is set on success alone.
  EXPECT_FALSE(ProjectDbObject(pSource.get(), raised, OdGeVector3d::kXAxis, pCurve, kTol, false));
  EXPECT_TRUE(pCurve.isNull()) << "untouched on failure";
  EXPECT_FALSE(ProjectDbObject(pSource.get(), raised, OdGeVector3d::kXAxis, pResult, kTol, false));
  EXPECT_FALSE(pResult.isNull()) << "the partial polyline stays";
}

TEST(WyCurvesProjectPolyline, ThreeDimensionalPolylines)
{
  OdDb3dPolylinePtr pSource = OdDb3dPolyline::createObject();
  pSource->setPolyType(OdDb::k3dQuadSplinePoly);
  const struct
  {
    OdGePoint3d point;
    OdDb::Vertex3dType type;
  } vertices[] = {{{0, 0, 1}, OdDb::k3dSimpleVertex},
                  {{1, 0, 5}, OdDb::k3dControlVertex},
                  {{1, 1, 2}, OdDb::k3dFitVertex},
                  {{0, 2, 9}, OdDb::k3dSimpleVertex}};
  for (const auto& v : vertices)
  {
    OdSmartPtr<OdDb3dPolylineVertex> pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(v.point);
    pVertex->setVertexType(v.type);
    pSource->appendVertex(pVertex);
  }
  pSource->makeClosed();
  // Onto the plane x = 4 along (1, 1, 0): y grows by 4 - x, z stays.
  const OdGePlane side(OdGePoint3d(4, 0, 0), OdGeVector3d::kXAxis);
  OdSmartPtr<OdDbCurve> pCurve;
  // A 3D polyline comes back as a 2D one lying in the target plane, since its projected vertices
  // all share that plane.
  ASSERT_TRUE(ProjectDbObject(pSource.get(), side, OdGeVector3d(1, 1, 0), pCurve, kTol, false));
  // The raw pointer stays valid because pCurve keeps holding the same object.
  const OdDb2dPolyline* pResult = OdDb2dPolyline::cast(pCurve).get();
  ASSERT_NE(pResult, nullptr);
  // The quadratic spline type is not carried over: the result is a simple polyline through the
  // projected vertices.
  EXPECT_EQ(pResult->polyType(), OdDb::k2dSimplePoly);
  EXPECT_TRUE(pResult->isClosed());
  // The elevation is the distance of the plane from the origin along its normal, here x = 4.
  EXPECT_DOUBLE_EQ(pResult->elevation(), 4.0);
  // (0, 0, 1) needs 4 steps of (1, 1, 0) and arrives at (4, 4, 1), (1, 1, 2) needs 3 and arrives
  // at (4, 4, 2), and (0, 2, 9) arrives at (4, 6, 9). The control vertex has no entry.
  const OdGePoint3d expected[] = {{4, 4, 1}, {4, 4, 2}, {4, 6, 9}};
  int index = 0;
  for (OdDbObjectIteratorPtr it = pResult->vertexIterator(); !it->done(); it->step(), ++index)
  {
    OdSmartPtr<OdDb2dVertex> pVertex = it->entity();
    // Stops before expected is read past its end if the result has too many vertices. Too few are
    // caught by the count after the loop.
    ASSERT_LT(index, 3);
    EXPECT_TRUE(pResult->vertexPosition(*pVertex).isEqualTo(expected[index], OdGeTol(1e-9, 1e-9))) << index;
    EXPECT_EQ(pVertex->bulge(), 0.0);
  }
  EXPECT_EQ(index, 3);

  OdDb3dPolylinePtr pControls = OdDb3dPolyline::createObject();
  OdSmartPtr<OdDb3dPolylineVertex> pControl = OdDb3dPolylineVertex::createObject();
  pControl->setVertexType(OdDb::k3dControlVertex);
  pControls->appendVertex(pControl);
  OdSmartPtr<OdDb2dPolyline> pEmpty;
  // A polyline of nothing but control vertices is no failure: the result has no vertices, but its
  // normal is already that of the plane.
  ASSERT_TRUE(ProjectDbObject(pControls.get(), side, OdGeVector3d::kXAxis, pEmpty, kTol, false));
  EXPECT_TRUE(pEmpty->vertexIterator()->done());
  EXPECT_TRUE(pEmpty->normal().isEqualTo(OdGeVector3d::kXAxis));
}
