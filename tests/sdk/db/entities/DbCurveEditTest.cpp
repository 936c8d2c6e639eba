// Splitting, projecting and exploding the database curves: the pieces put end to end must run over the source, which is
// checked by sampling both against each other and by their lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GePlane.h"
#include "support/GeConstants.h"

namespace
{
double endParam(const OdDbCurve& c)
{
  double e = 0.0;
  c.getEndParam(e);
  return e;
}

double startParam(const OdDbCurve& c)
{
  double s = 0.0;
  c.getStartParam(s);
  return s;
}

// The length is the distance at the end parameter, so a closed curve gives its full way round and
// not zero.
double lengthOf(const OdDbCurve& c)
{
  double d = 0.0;
  EXPECT_EQ(c.getDistAtParam(endParam(c), d), eOk);
  return d;
}

// Steps evenly in the parameter, not in length; n steps give n + 1 points, both ends included.
std::vector<OdGePoint3d> samples(const OdDbCurve& c, int n = 200)
{
  std::vector<OdGePoint3d> out;
  const double s = startParam(c), e = endParam(c);
  for (int i = 0; i <= n; ++i)
  {
    OdGePoint3d p;
    // The last sample takes e itself, because s + (e - s) can round to a value just past the
    // range, where a curve may refuse the parameter.
    EXPECT_EQ(c.getPointAtParam(i == n ? e : s + (e - s) * i / n, p), eOk);
    out.push_back(p);
  }
  return out;
}

double distanceTo(const OdDbCurve& c, const OdGePoint3d& p)
{
  OdGePoint3d q;
  EXPECT_EQ(c.getClosestPointTo(p, q), eOk);
  return q.distanceTo(p);
}

OdGePoint3d startOf(const OdDbCurve& c)
{
  OdGePoint3d p;
  c.getStartPoint(p);
  return p;
}

OdGePoint3d endOf(const OdDbCurve& c)
{
  OdGePoint3d p;
  c.getEndPoint(p);
  return p;
}

// Tilted and lifted off its plane's origin, so that a mix-up of plane and world coordinates shows.
// Segment 0 is straight and widens from 0 to 2, segment 1 is a half circle (bulge 1), segment 2
// bends the other way (bulge -0.4). Closing adds a fourth, straight segment, since the last vertex
// has no bulge.
OdDbCurvePtr lwPolyline(bool closed)
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->setNormal(OdGeVector3d(0, 0.6, 0.8));
  p->setElevation(2.0);
  p->addVertexAt(0, OdGePoint2d(0, 0), 0.0, 0.0, 2.0);
  p->addVertexAt(1, OdGePoint2d(10, 0), 1.0, 1.0, 1.0);
  p->addVertexAt(2, OdGePoint2d(10, 10), -0.4, 0.5, 0.0);
  p->addVertexAt(3, OdGePoint2d(0, 10));
  p->setClosed(closed);
  return p;
}

OdDbCurvePtr polyline2d()
{
  OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  // Each row is x, y and the bulge of the segment that starts there: an arc, a line and a
  // clockwise half circle. The last bulge has no segment, as the polyline stays open.
  const double pts[][3] = {{0, 0, 0.5}, {4, 0, 0}, {4, 3, -1}, {0, 5, 0}};
  for (const auto& v : pts)
  {
    OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
    vertex->setPosition(OdGePoint3d(v[0], v[1], 0));
    vertex->setBulge(v[2]);
    p->appendVertex(vertex);
  }
  return p;
}

OdDbCurvePtr polyline3d()
{
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& q : {OdGePoint3d(0, 0, 0), OdGePoint3d(3, 0, 1), OdGePoint3d(3, 4, 2)})
  {
    OdDb3dPolylineVertexPtr vertex = OdDb3dPolylineVertex::createObject();
    vertex->setPosition(q);
    p->appendVertex(vertex);
  }
  p->makeClosed();
  return p;
}

OdDbCurvePtr spline(bool closed)
{
  OdDbSplinePtr p = OdDbSpline::createObject();
  OdGePoint3dArray fit;
  for (const OdGePoint3d& q : {OdGePoint3d(0, 0, 0), OdGePoint3d(2, 3, 1), OdGePoint3d(5, 1, 0),
                               OdGePoint3d(7, 4, -1), OdGePoint3d(9, 0, 0)})
    fit.append(q);
  // Repeating the first fit point makes the end meet the start.
  if (closed)
    fit.append(fit.first());
  p->setFitData(fit, 3, 1e-10, OdGeVector3d(), OdGeVector3d());
  return p;
}

// The start angle is larger than the end angle, so the arc runs through zero: its sweep is 1.0 + 2
// pi - 5.5, about 1.78, and its length about 7.13.
OdDbCurvePtr arc()
{
  OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(OdGePoint3d(1, 2, 3));
  p->setRadius(4.0);
  p->setNormal(OdGeVector3d(1, 1, 1).normal());
  p->setStartAngle(5.5);
  p->setEndAngle(1.0);
  return p;
}

OdDbCurvePtr circle()
{
  OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(0, 0, 1));
  p->setRadius(2.0);
  p->setNormal(OdGeVector3d(0, -1, 1).normal());
  return p;
}

OdDbCurvePtr ellipse(double start, double end)
{
  OdDbEllipsePtr p = OdDbEllipse::createObject();
  // The major axis (3, 4, 0) is 5 long and the ratio 0.4 makes the minor one 2. The full range set
  // here is then replaced by the two parameters below; equal ones stand for the whole ellipse.
  p->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(3, 4, 0), 0.4, 0.0, 2 * kPi);
  p->setStartParam(start);
  p->setEndParam(end);
  return p;
}

OdDbCurvePtr line()
{
  OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(OdGePoint3d(1, 1, 1));
  p->setEndPoint(OdGePoint3d(7, -2, 4));
  return p;
}

// An open curve cut at n distinct inner places falls into n + 1 pieces. A closed one gives n,
// because the piece that crosses the seam stays whole: the circle cut at 0.1 and 0.6 gives 0.1 to
// 0.6 and 0.6 round to 0.1.
struct SplitCase
{
  std::string name;
  std::function<OdDbCurvePtr()> make;
  // Fractions of the parameter range, turned into parameters.
  std::vector<double> cuts;
  unsigned int pieces;
};

TEST(DbCurveSplit, PiecesPutEndToEndRunOverTheSource)
{
  // The open LW polyline runs from 0 to 3, so its cuts fall at 0.6 in the line and at 1.5 and 2.25
  // in the arcs. In the last case the cuts outside, at the ends and the repeated one must drop
  // out, which leaves the one at 0.5 and two pieces.
  const SplitCase cases[] = {
    {"line", line, {0.25, 0.5}, 3},
    {"arc across its zero angle", arc, {0.3}, 2},
    {"circle", circle, {0.1, 0.6}, 2},
    {"circle at its seam", circle, {0.0, 0.5}, 2},
    {"open ellipse", [] { return ellipse(0.5, 5.0); }, {0.2, 0.4, 0.9}, 4},
    {"closed ellipse", [] { return ellipse(1.0, 1.0); }, {0.3, 0.7, 0.8}, 3},
    {"open LW polyline inside arcs", [] { return lwPolyline(false); }, {0.2, 0.5, 0.75}, 4},
    {"closed LW polyline", [] { return lwPolyline(true); }, {0.3, 0.55}, 2},
    {"2D polyline", polyline2d, {1.0 / 3, 0.6}, 3},
    {"closed 3D polyline", polyline3d, {0.5, 0.9}, 2},
    {"spline", [] { return spline(false); }, {0.1, 0.55}, 3},
    {"closed spline across its seam", [] { return spline(true); }, {0.4, 0.8}, 2},
    {"cuts outside, at the ends and repeated", line, {-0.5, 0.0, 0.5, 0.5, 1.0, 1.5}, 2},
  };
  for (const SplitCase& k : cases)
  {
    SCOPED_TRACE(k.name);
    const OdDbCurvePtr source = k.make();
    const double s = startParam(*source), e = endParam(*source);
    OdGeDoubleArray params;
    for (double f : k.cuts)
      params.append(s + (e - s) * f);
    OdRxObjectPtrArray pieces;
    ASSERT_EQ(source->getSplitCurves(params, pieces), eOk);
    ASSERT_EQ(pieces.length(), k.pieces);
    double total = 0.0;
    for (unsigned int i = 0; i < pieces.length(); ++i)
    {
      const OdDbCurvePtr piece = OdDbCurve::cast(pieces[i].get());
      ASSERT_FALSE(piece.isNull());
      total += lengthOf(*piece);
      // First half of the comparison: no piece strays from the source.
      for (const OdGePoint3d& p : samples(*piece))
        EXPECT_LT(distanceTo(*source, p), 1e-9);
      const OdDbCurvePtr next = OdDbCurve::cast(pieces[(i + 1) % pieces.length()].get());
      // The modulo above pairs the last piece with the first, a joint that exists on closed
      // sources alone.
      if (i + 1 < pieces.length() || source->isClosed())
      {
        EXPECT_LT(endOf(*piece).distanceTo(startOf(*next)), 1e-9);
      }
    }
    // Pieces that overlap would still lie on the source, but their lengths would add up to too
    // much. The tolerance grows with the length.
    EXPECT_NEAR(total, lengthOf(*source), 1e-8 * lengthOf(*source));
    // Second half: each sampled point of the source must be met by some piece, so a gap between
    // pieces shows.
    for (const OdGePoint3d& p : samples(*source, 97))
    {
      double nearest = HUGE_VAL;
      for (const OdRxObjectPtr& piece : pieces)
        nearest = std::fmin(nearest, distanceTo(*OdDbCurve::cast(piece.get()), p));
      EXPECT_LT(nearest, 1e-9);
    }
  }
}

TEST(DbCurveSplit, KeepsPropertiesAndTheirKindsAndRefusesDisorder)
{
  OdDbPolylinePtr lw = OdDbPolyline::cast(lwPolyline(false).get());
  lw->setColorIndex(3);
  OdGeDoubleArray params;
  // The middle of the straight first segment, where the width has to be interpolated.
  params.append(0.5);
  OdRxObjectPtrArray pieces;
  ASSERT_EQ(lw->getSplitCurves(params, pieces), eOk);
  const OdDbPolylinePtr first = OdDbPolyline::cast(pieces[0].get());
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first->colorIndex(), 3);
  EXPECT_NEAR(first->elevation(), 2.0, 1e-12);
  double sw = 0.0, ew = 0.0;
  first->getWidthsAt(0, sw, ew);
  EXPECT_DOUBLE_EQ(ew, 1.0); // half way from 0 to 2

  // A half-circle segment cut at its middle: two quarter turns.
  params.clear();
  params.append(1.5);
  // Emptied before the next split, so that index 0 below can't be a piece of the earlier one.
  pieces.clear();
  lw->getSplitCurves(params, pieces);
  // A bulge is the tangent of a quarter of the swept angle: the half circle has tan(pi / 4) = 1,
  // each half of it tan(pi / 8), about 0.414. Segment 1 of the first piece is the part before the
  // cut.
  EXPECT_NEAR(OdDbPolyline::cast(pieces[0].get())->getBulgeAt(1), std::tan(kPi / 8), 1e-14);

  OdDbRayPtr ray = OdDbRay::createObject();
  ray->setBasePoint(OdGePoint3d(1, 0, 0));
  ray->setUnitDir(OdGeVector3d::kXAxis);
  OdDbXlinePtr xline = OdDbXline::createObject();
  xline->setUnitDir(OdGeVector3d::kYAxis);
  params.clear();
  // Measured from the base point (1, 0, 0), the cuts fall at x = 3 and x = 6, so the ray gives two
  // lines and a remaining ray that starts at 6.
  params.append(2.0);
  params.append(5.0);
  pieces.clear();
  ASSERT_EQ(ray->getSplitCurves(params, pieces), eOk);
  ASSERT_EQ(pieces.length(), 3u);
  EXPECT_TRUE(pieces[0]->isKindOf(OdDbLine::desc()));
  EXPECT_TRUE(pieces[2]->isKindOf(OdDbRay::desc()));
  EXPECT_TRUE(OdDbRay::cast(pieces[2].get())->basePoint().isEqualTo(OdGePoint3d(6, 0, 0)));
  pieces.clear();
  ASSERT_EQ(xline->getSplitCurves(params, pieces), eOk);
  ASSERT_EQ(pieces.length(), 3u);
  const OdDbRayPtr back = OdDbRay::cast(pieces[0].get());
  ASSERT_FALSE(back.isNull());
  EXPECT_TRUE(back->basePoint().isEqualTo(OdGePoint3d(0, 2, 0)));
  // An xline has no start, so its first piece is a ray from the first cut that points backwards,
  // against the direction of the source.
  EXPECT_TRUE(back->unitDir().isEqualTo(-OdGeVector3d::kYAxis));
  EXPECT_TRUE(pieces[1]->isKindOf(OdDbLine::desc()));

  // By points; and parameters out of order are refused.
  OdGePoint3dArray points;
  points.append(OdGePoint3d(4, 0, 0));
  pieces.clear();
  EXPECT_EQ(ray->getSplitCurves(points, pieces), eOk);
  EXPECT_EQ(pieces.length(), 2u);
  // This point lies 1 off the ray; one such point makes the whole call fail, though the first is
  // good.
  points.append(OdGePoint3d(4, 1, 0));
  EXPECT_EQ(ray->getSplitCurves(points, pieces), eInvalidInput);
  params.clear();
  params.append(5.0);
  params.append(2.0);
  EXPECT_EQ(ray->getSplitCurves(params, pieces), eInvalidInput);
}

TEST(DbCurveProjection, ImagesLieOnTheProjectedSource)
{
  const OdGePlane plane(OdGePoint3d(0, 0, -3), OdGeVector3d(0.2, 0.1, 1.0).normal());
  // The second direction is slanted and not of unit length, so the image must not depend on the
  // length of the direction.
  const OdGeVector3d dirs[] = {plane.normal(), OdGeVector3d(0.3, -0.2, 1.0)};
  const std::function<OdDbCurvePtr()> makers[] = {
    line, arc, circle, [] { return ellipse(0.5, 5.0); }, [] { return lwPolyline(false); }, polyline2d, polyline3d,
    [] { return spline(false); },
  };
  for (const OdGeVector3d& dir : dirs)
    for (const auto& make : makers)
    {
      const OdDbCurvePtr source = make();
      SCOPED_TRACE(source->isA()->name().c_str());
      OdDbCurvePtr image;
      const OdResult res = source->getProjectedCurve(plane, dir, image);
      // A bulged polyline seen askew is no polyline any more.
      if (res == eCannotScaleNonUniformly)
        continue;
      ASSERT_EQ(res, eOk);
      for (const OdGePoint3d& p : samples(*source, 50))
      {
        // Moves p along dir until its height over the plane is zero. With a height of 4 and
        // dir.dotProduct(normal) = 0.5 it goes back by 8 times dir; the division also cancels the
        // length of dir.
        const OdGePoint3d q = p - dir * ((p - plane.pointOnPlane()).dotProduct(plane.normal()) /
                                         dir.dotProduct(plane.normal()));
        EXPECT_LT(distanceTo(*image, q), 1e-9);
      }
      for (const OdGePoint3d& p : samples(*image, 50))
        EXPECT_NEAR((p - plane.pointOnPlane()).dotProduct(plane.normal()), 0.0, 1e-9);
    }
  OdDbCurvePtr image;
  // A direction that lies in the plane never reaches it; the divisor in the formula above would be
  // zero.
  EXPECT_EQ(line()->getProjectedCurve(plane, plane.normal().perpVector(), image), eInvalidInput);
  OdDbLinePtr upright = OdDbLine::createObject();
  // A line along the plane's normal would shrink to a single point, which is refused.
  upright->setEndPoint(OdGePoint3d(0, 0, 5));
  EXPECT_EQ(upright->getOrthoProjectedCurve(OdGePlane(), image), eInvalidInput);
}

TEST(DbCurveExplode, PolylinesBecomeTheirLinesAndArcs)
{
  const OdDbCurvePtr sources[] = {lwPolyline(true), polyline2d(), polyline3d()};
  for (const OdDbCurvePtr& source : sources)
  {
    OdRxObjectPtrArray parts;
    ASSERT_EQ(source->explode(parts), eOk);
    double total = 0.0;
    for (unsigned int i = 0; i < parts.length(); ++i)
    {
      const OdDbCurvePtr part = OdDbCurve::cast(parts[i].get());
      ASSERT_TRUE(part->isKindOf(OdDbLine::desc()) || part->isKindOf(OdDbArc::desc()));
      total += lengthOf(*part);
      for (const OdGePoint3d& p : samples(*part, 20))
        EXPECT_LT(distanceTo(*source, p), 1e-9);
    }
    // A part left out or given twice would pass the distance check above, but not this sum.
    EXPECT_NEAR(total, lengthOf(*source), 1e-9 * lengthOf(*source));
  }
  OdRxObjectPtrArray parts;
  // Curves that have no simpler parts report that they can't be exploded.
  EXPECT_EQ(line()->explode(parts), eNotApplicable);
  EXPECT_EQ(spline(false)->explode(parts), eNotApplicable);
}
} // namespace
