// Curve entities the tests build again and again, outside any database.
#pragma once
#include <cmath>
#include <utility>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"

namespace DbTest
{
// The line belongs to no database, so it has no object id until a test appends it, for instance
// with appendToModelSpace.
inline OdDbLinePtr line(const OdGePoint3d& a, const OdGePoint3d& b)
{
  OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  return p;
}

// Only centre and radius are set; everything else keeps the defaults of a new circle.
inline OdDbCirclePtr circle(const OdGePoint3d& centre, double radius)
{
  OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(centre);
  p->setRadius(radius);
  return p;
}

// The closed square of half side h about the origin, corners in turn.
inline OdDbPolylinePtr centredSquare(double h)
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(-h, -h));
  p->addVertexAt(1, OdGePoint2d(h, -h));
  p->addVertexAt(2, OdGePoint2d(h, h));
  p->addVertexAt(3, OdGePoint2d(-h, h));
  // The flag supplies the fourth edge, from (-h, h) back to (-h, -h), so no corner is repeated.
  // With h = 1 the side is 2 and the area 4.
  p->setClosed(true);
  return p;
}

struct LwVertex
{
  // The bulge shapes the segment that leaves this vertex: it is the tangent of a quarter of the
  // arc's angle, so 0 is straight, 1 a counter-clockwise half circle and -1 a clockwise one. Left
  // out of the braces, it is 0.
  double x, y, bulge;
};

inline OdDbPolylinePtr lightweight(const std::vector<LwVertex>& vertices, bool closed = false)
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  unsigned int i = 0;
  for (const LwVertex& v : vertices)
    p->addVertexAt(i++, OdGePoint2d(v.x, v.y), v.bulge);
  p->setClosed(closed);
  return p;
}

struct Vertex2d
{
  double x, y, bulge;
  OdDb::Vertex2dType type = OdDb::k2dVertex;
  double startWidth = 0.0, endWidth = 0.0;
};

// `type` goes to the polyline and Vertex2d::type to each vertex, both just as given, so a test of
// a fitted curve has to choose values that match.
inline OdDb2dPolylinePtr polyline2d(const std::vector<Vertex2d>& vertices, bool closed = false,
                                    OdDb::Poly2dType type = OdDb::k2dSimplePoly)
{
  OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  for (const Vertex2d& v : vertices)
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(v.x, v.y, 0.0));
    pVertex->setBulge(v.bulge);
    pVertex->setVertexType(v.type);
    pVertex->setStartWidth(v.startWidth);
    pVertex->setEndWidth(v.endWidth);
    p->appendVertex(pVertex);
  }
  if (closed)
    p->makeClosed();
  p->setPolyType(type);
  return p;
}

// Every vertex of the one type.
inline OdDb3dPolylinePtr polyline3d(const std::vector<OdGePoint3d>& points, bool closed = false,
                                    OdDb::Vertex3dType type = OdDb::k3dSimpleVertex)
{
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& point : points)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(point);
    pVertex->setVertexType(type);
    p->appendVertex(pVertex);
  }
  if (closed)
    p->makeClosed();
  return p;
}

// Rational when there are weights; neither closed nor periodic.
struct NurbsData
{
  // A clamped or unclamped curve alike needs points + degree + 1 knots: 4 points of degree 3 take
  // 8. Weights are either absent or one per point; splineOf passes the arrays on without checking
  // their sizes.
  int degree;
  std::vector<OdGePoint3d> points;
  std::vector<double> knots;
  std::vector<double> weights;
};

inline OdDbSplinePtr splineOf(const NurbsData& d)
{
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : d.points)
    points.append(p);
  OdGeDoubleArray knots, weights;
  for (double k : d.knots)
    knots.append(k);
  for (double w : d.weights)
    weights.append(w);
  OdDbSplinePtr s = OdDbSpline::createObject();
  s->setNurbsData(d.degree, !d.weights.empty(), false, false, points, knots, weights, 1e-10, 1e-10);
  return s;
}

// The unit circle about the origin as a closed rational quadratic spline of
// four quarters.
inline OdDbSplinePtr unitCircleSpline()
{
  // The cosine of 45 degrees, half the angle of a quarter arc; with this weight on the corner
  // points each quadratic piece is an exact arc.
  const double w = std::sqrt(0.5);
  OdGePoint3dArray points;
  // Even entries lie on the circle and odd ones are corners of the square around it; the first
  // point comes again at the end to close the curve.
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{
         {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}})
    points.append(OdGePoint3d(x, y, 0.0));
  OdGeDoubleArray knots, weights;
  // 9 points + degree 2 + 1 = 12 knots. The doubled inner knots make the curve pass through the
  // axis points at 1, 2 and 3. At 0.5, x and y are both (0.25 + 0.5w) / (0.5 + 0.5w) = 0.7071.
  for (const double k : {0.0, 0.0, 0.0, 1.0, 1.0, 2.0, 2.0, 3.0, 3.0, 4.0, 4.0, 4.0})
    knots.append(k);
  for (int i = 0; i < 9; ++i)
    weights.append(i % 2 == 0 ? 1.0 : w);
  const OdDbSplinePtr p = OdDbSpline::createObject();
  p->setNurbsData(2, true, true, false, points, knots, weights, 0.0);
  return p;
}
} // namespace DbTest
