// intersectWith of lines, arcs, circles, ellipses and splines
// against Open CASCADE's Geom2dAPI_InterCurveCurve on the same curves in the
// XY plane, crossings, tangencies and meetings at ends; each meeting once.
#include <gtest/gtest.h>

#include <GCE2d_MakeSegment.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax22d.hxx>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ge/GePlane.h"
#include "support/GeConstants.h"

namespace
{
// One curve in both libraries.
struct Shape
{
  // Both members describe the same curve and must be built from the same numbers, or a difference
  // between the libraries would say nothing.
  OdDbCurvePtr db;
  Handle(Geom2d_Curve) occ;
};

Shape segment(double x0, double y0, double x1, double y1)
{
  OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(OdGePoint3d(x0, y0, 0));
  p->setEndPoint(OdGePoint3d(x1, y1, 0));
  Shape shape;
  shape.db = p;
  // The two points must differ, as Value() raises an exception when no segment could be made.
  shape.occ = GCE2d_MakeSegment(gp_Pnt2d(x0, y0), gp_Pnt2d(x1, y1)).Value();
  return shape;
}

Shape circle(double cx, double cy, double r)
{
  OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(cx, cy, 0));
  p->setRadius(r);
  // The x axis alone fixes the frame, counter-clockwise by default, so angle 0 lies at +x in both
  // libraries and arc can pass its angles on unchanged.
  return {p, new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(cx, cy), gp_Dir2d(1, 0)), r)};
}

// Counter-clockwise from start to end (radians from +x).
Shape arc(double cx, double cy, double r, double start, double end)
{
  OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(OdGePoint3d(cx, cy, 0));
  p->setRadius(r);
  p->setStartAngle(start);
  p->setEndAngle(end);
  Handle(Geom2d_Circle) c = new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(cx, cy), gp_Dir2d(1, 0)), r);
  return {p, new Geom2d_TrimmedCurve(c, start, end)};
}

// Major axis at the angle, ratio b / a, over the parameters.
Shape ellipse(double cx, double cy, double a, double b, double angle, double start = 0.0, double end = 2 * kPi)
{
  OdDbEllipsePtr p = OdDbEllipse::createObject();
  // Set as a full ellipse first and then narrowed by the two parameters. a must not be less than
  // b, since Open CASCADE wants the major radius first; a = 5 and b = 2 give the ratio 0.4.
  p->set(OdGePoint3d(cx, cy, 0), OdGeVector3d::kZAxis, OdGeVector3d(std::cos(angle), std::sin(angle), 0) * a,
         b / a, 0.0, 2 * kPi);
  p->setStartParam(start);
  p->setEndParam(end);
  Handle(Geom2d_Ellipse) e =
    new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(cx, cy), gp_Dir2d(std::cos(angle), std::sin(angle))), a, b);
  // A full turn is returned untrimmed, so it remains a closed curve rather than a piece with two
  // ends at one point.
  if (end - start >= 2 * kPi)
    return {p, e};
  return {p, new Geom2d_TrimmedCurve(e, start, end)};
}

// A clamped cubic through the control points, uniform inner knots.
Shape spline(const std::vector<OdGePoint2d>& controls)
{
  const int n = static_cast<int>(controls.size());
  OdGePoint3dArray points;
  OdGeDoubleArray knots;
  TColgp_Array1OfPnt2d poles(1, n);
  // A cubic needs at least 4 control points. Six give 3 spans, with knots 0 to 3.
  const int spans = n - 3;
  TColStd_Array1OfReal occKnots(1, spans + 1);
  TColStd_Array1OfInteger mults(1, spans + 1);
  for (int i = 0; i < n; ++i)
  {
    points.append(OdGePoint3d(controls[i].x, controls[i].y, 0));
    poles.SetValue(i + 1, gp_Pnt2d(controls[i].x, controls[i].y));
  }
  // The Od side lists knots with repeats: for six control points 0 0 0 0 1 2 3 3 3 3, which is 6 +
  // 3 + 1 = 10. Open CASCADE takes the distinct values 0 1 2 3 with multiplicities 4 1 1 4.
  for (int i = 0; i < 4; ++i)
    knots.append(0.0);
  for (int i = 1; i < spans; ++i)
    knots.append(i);
  for (int i = 0; i < 4; ++i)
    knots.append(spans);
  for (int i = 0; i <= spans; ++i)
  {
    occKnots.SetValue(i + 1, i);
    mults.SetValue(i + 1, i == 0 || i == spans ? 4 : 1);
  }
  OdDbSplinePtr p = OdDbSpline::createObject();
  p->setNurbsData(3, false, false, false, points, knots, OdGeDoubleArray(), 1e-10);
  return {p, new Geom2d_BSplineCurve(poles, occKnots, mults, 3)};
}

std::vector<OdGePoint2d> occtMeetings(const Shape& a, const Shape& b)
{
  // Points and segments of the result are numbered from 1, as are the arrays filled in spline.
  Geom2dAPI_InterCurveCurve inter(a.occ, b.occ, 1e-9);
  std::vector<OdGePoint2d> out;
  for (int i = 1; i <= inter.NbPoints(); ++i)
    out.emplace_back(inter.Point(i).X(), inter.Point(i).Y());
  // A tangent meeting may come as a short overlap segment.
  for (int i = 1; i <= inter.NbSegments(); ++i)
  {
    Handle(Geom2d_Curve) c1, c2;
    inter.Segment(i, c1, c2);
    // The middle of the overlap on the first curve stands for the whole meeting. That is close
    // enough for a tangency, whose tolerance is wide.
    const gp_Pnt2d p = c1->Value(0.5 * (c1->FirstParameter() + c1->LastParameter()));
    out.emplace_back(p.X(), p.Y());
  }
  return out;
}

// Counts a point if no earlier one lies within tol. Earlier points take part even if they were not
// counted themselves, so a chain of points with less than tol between neighbours counts once.
int distinctCount(const std::vector<OdGePoint2d>& points, double tol)
{
  int count = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j)
      seen = seen || points[j].distanceTo(points[i]) < tol;
    count += seen ? 0 : 1;
  }
  return count;
}

struct Case
{
  std::string name;
  // Functions instead of finished shapes, so the curves of a case are built when its turn comes,
  // under its trace.
  std::function<Shape()> a, b;
  // The number of meetings where a closed form gives it, else -1: as many
  // as Open CASCADE's distinct points.
  int count;
  // A tangency fixes its point only to about the root of the precision
  // (Open CASCADE gives touching circles as two points 4e-5 apart).
  double tol;
};

TEST(DbIntersectOcct, MeetingsAgreeWithOpenCascadeEachOnce)
{
  // Six control points, hence three spans, weaving about the x axis. It captures nothing and
  // serves as the factory of four cases.
  const auto wave = [] { return spline({{0, 0}, {2, 4}, {4, -4}, {6, 4}, {8, -4}, {10, 0}}); };
  // In "arcs missing on their gaps" the full circles would meet at x = 1.5, y = ±1.3229. The upper
  // point lies at angle 0.7227 on the first arc, inside 0 to 1, but at 2.4189 on the second,
  // before its start at 2.5; the lower point is on neither, so the count is 0.
  const Case cases[] = {
    {"segments crossing", [] { return segment(0, 0, 4, 4); }, [] { return segment(0, 4, 4, 0); }, 1, 1e-12},
    {"segments meeting at ends", [] { return segment(0, 0, 2, 1); }, [] { return segment(2, 1, 5, -3); }, 1, 1e-12},
    {"segment through a circle", [] { return segment(-5, 1, 5, 1); }, [] { return circle(0, 0, 2); }, 2, 1e-12},
    {"segment tangent to a circle", [] { return segment(-5, 2, 5, 2); }, [] { return circle(0, 0, 2); }, 1, 1e-6},
    {"circles crossing", [] { return circle(0, 0, 2); }, [] { return circle(3, 1, 2.5); }, 2, 1e-12},
    {"circles touching", [] { return circle(0, 0, 2); }, [] { return circle(3, 0, 1); }, 1, 5e-5},
    {"arc ending on a segment", [] { return arc(0, 0, 2, 0.0, kPi / 2); }, [] { return segment(-3, 2, 3, 2); }, 1,
     1e-9},
    {"arcs missing on their gaps", [] { return arc(0, 0, 2, 0.0, 1.0); }, [] { return arc(3, 0, 2, 2.5, 3.5); }, 0,
     1e-9},
    {"segment through an ellipse", [] { return segment(-6, -1, 6, 2); }, [] { return ellipse(0, 0, 5, 2, 0.3); }, 2,
     1e-9},
    {"segment tangent to an ellipse", [] { return segment(-6, 2, 6, 2); }, [] { return ellipse(0, 0, 5, 2, 0.0); }, 1,
     1e-5},
    {"ellipses crossing four times", [] { return ellipse(0, 0, 5, 2, 0.0); }, [] { return ellipse(0, 0, 5, 2, 1.2); },
     4, 1e-9},
    {"ellipse and circle touching twice", [] { return ellipse(0, 0, 4, 2, 0.0); }, [] { return circle(0, 0, 2); }, 2,
     1e-5},
    {"elliptical arc and circle", [] { return ellipse(1, 0, 4, 1.5, 0.4, 0.5, 3.0); },
     [] { return circle(0, 0, 2.5); }, -1, 1e-9},
    {"spline and segment", wave, [] { return segment(-1, 0.5, 11, 0.5); }, -1, 1e-9},
    {"spline and circle", wave, [] { return circle(5, 0, 3); }, -1, 1e-9},
    {"spline and ellipse", wave, [] { return ellipse(5, 0, 6, 1.5, 0.2); }, -1, 1e-9},
    {"splines", wave, [] { return spline({{0, 2}, {3, -3}, {5, 5}, {7, -3}, {10, 2}}); }, -1, 1e-9},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    const Shape a = k.a(), b = k.b();
    const std::vector<OdGePoint2d> expected = occtMeetings(a, b);
    OdGePoint3dArray points;
    ASSERT_EQ(a.db->intersectWith(b.db.get(), OdDb::kOnBothOperands, points), eOk);
    // The operands are exchanged as well. Just the number of meetings is compared, as nothing
    // fixes their order.
    OdGePoint3dArray swapped;
    ASSERT_EQ(b.db->intersectWith(a.db.get(), OdDb::kOnBothOperands, swapped), eOk);
    EXPECT_EQ(static_cast<int>(points.length()), k.count < 0 ? distinctCount(expected, k.tol) : k.count);
    // Open CASCADE may report a tangency more than once: compare as sets.
    for (const OdGePoint2d& e : expected)
    {
      // Stays infinite if no points were found, so an empty result fails here instead of passing
      // unnoticed.
      double nearest = HUGE_VAL;
      for (const OdGePoint3d& p : points)
        nearest = std::fmin(nearest, OdGePoint2d(p.x, p.y).distanceTo(e));
      EXPECT_LT(nearest, k.tol) << e.x << " " << e.y;
    }
    // The reverse direction: the loop above finds meetings that are missing, this one finds
    // meetings Open CASCADE does not have.
    for (const OdGePoint3d& p : points)
    {
      double nearest = HUGE_VAL;
      for (const OdGePoint2d& e : expected)
        nearest = std::fmin(nearest, OdGePoint2d(p.x, p.y).distanceTo(e));
      EXPECT_LT(nearest, k.tol) << p.x << " " << p.y;
    }
    EXPECT_EQ(swapped.length(), points.length());
  }
}

TEST(DbIntersectOcct, ExtendsOnRequestAndMeetsCompositesThroughTheirPieces)
{
  // The segment ends at x = 1 and the circle begins at x = 2, so they do not meet until the
  // segment is extended, and then at (2, 0) and (4, 0).
  const Shape seg = segment(0, 0, 1, 0);
  const Shape ring = circle(3, 0, 1);
  OdGePoint3dArray points;
  EXPECT_EQ(seg.db->intersectWith(ring.db.get(), OdDb::kOnBothOperands, points), eOk);
  EXPECT_EQ(points.length(), 0u);
  EXPECT_EQ(seg.db->intersectWith(ring.db.get(), OdDb::kExtendThis, points), eOk);
  ASSERT_EQ(points.length(), 2u);
  // Here the circle is the operand extended, which adds nothing to a closed curve; the segment
  // keeps its ends. The array still holds the two points from the call before, as results are
  // appended to it.
  EXPECT_EQ(ring.db->intersectWith(seg.db.get(), OdDb::kExtendThis, points), eOk);
  EXPECT_EQ(points.length(), 2u); // appended nothing
  EXPECT_EQ(seg.db->intersectWith(nullptr, OdDb::kOnBothOperands, points), eInvalidInput);
  // 4 is one past the values of the enumeration and is refused like the null operand, by a
  // returned code.
  EXPECT_EQ(seg.db->intersectWith(ring.db.get(), static_cast<OdDb::Intersect>(4), points), eInvalidInput);

  // A square polyline through a circle: a meeting on a shared vertex once.
  OdDbPolylinePtr square = OdDbPolyline::createObject();
  square->addVertexAt(0, OdGePoint2d(0, 0));
  square->addVertexAt(1, OdGePoint2d(2, 0));
  square->addVertexAt(2, OdGePoint2d(2, 2));
  square->addVertexAt(3, OdGePoint2d(0, 2));
  // Closing adds the fourth side, from (0, 2) back to (0, 0).
  square->setClosed(true);
  const Shape through = circle(2, 2, std::sqrt(2.0));
  // Needed before every new count, because intersectWith does not empty the array.
  points.clear();
  EXPECT_EQ(square->intersectWith(through.db.get(), OdDb::kOnBothOperands, points), eOk);
  EXPECT_EQ(points.length(), 2u); // (2, 0) and (0, 2), each a vertex of two pieces
  // Leaves the square through its vertex (2, 2), which ends one side and starts the next. Both
  // pieces find the point, and it must be reported once.
  const Shape corner = segment(1, 1, 3, 3);
  points.clear();
  EXPECT_EQ(square->intersectWith(corner.db.get(), OdDb::kOnBothOperands, points), eOk);
  ASSERT_EQ(points.length(), 1u);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(2, 2, 0)));

  // Seen from above, two segments at different heights meet on the first.
  OdDbLinePtr high = OdDbLine::createObject();
  high->setStartPoint(OdGePoint3d(0, 0, 5));
  high->setEndPoint(OdGePoint3d(4, 4, 5));
  points.clear();
  const Shape low = segment(0, 4, 4, 0);
  // The default plane is the XY plane, along whose normal the curves are compared. They cross at
  // (2, 2) in plan, and the point is taken on the curve the method is called on, hence z = 5 and
  // not 0.
  EXPECT_EQ(high->intersectWith(low.db.get(), OdDb::kOnBothOperands, OdGePlane(), points), eOk);
  ASSERT_EQ(points.length(), 1u);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(2, 2, 5)));
}
} // namespace
