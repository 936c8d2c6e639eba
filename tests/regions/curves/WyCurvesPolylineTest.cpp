/*
 * Checks the WyCurves functions that cut, restart, clean, close, build, test and normalize
 * polylines. Inputs and expected results are lists of x, y and bulge: polylineOf turns a list into
 * a polyline, the function under test works on it, and expectVertices reads it back through
 * verticesOf and compares vertex by vertex. Several functions change the polyline they are given,
 * so refused calls are also checked for leaving its vertices alone.
 */
#include "regions/polyline/WyCurvesPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "regions/curves/CurvesFixture.h"
#include "support/DbCurveBuilders.h"

using namespace CurvesTest;

namespace
{
// The bulge belongs to the piece that starts at this vertex. It is the tangent of a quarter of the
// sweep, positive for counterclockwise: 0 is a straight piece and 1 a half circle. On the last
// vertex of an open polyline it shapes no piece.
struct Vertex
{
  double x, y, bulge;
};

OdDbPolylinePtr polylineOf(const std::vector<Vertex>& vertices, bool closed)
{
  const OdDbPolylinePtr p = OdDbPolyline::createObject();
  for (unsigned i = 0; i < vertices.size(); ++i)
    p->addVertexAt(i, OdGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge);
  // Closing is a flag, not a repeated first vertex: kSquare has four vertices and, once closed,
  // four sides.
  p->setClosed(closed);
  return p;
}

std::vector<Vertex> verticesOf(const OdDbPolylinePtr& p)
{
  std::vector<Vertex> out;
  for (unsigned i = 0; i < p->numVerts(); ++i)
  {
    OdGePoint2d point;
    p->getPointAt(i, point);
    out.push_back({point.x, point.y, p->getBulgeAt(i)});
  }
  return out;
}

void expectVertices(const OdDbPolylinePtr& p, const std::vector<Vertex>& expected, const char* name)
{
  const std::vector<Vertex> actual = verticesOf(p);
  // A fatal failure leaves just this helper, so the calling test still goes on to its next case.
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (std::size_t i = 0; i < actual.size(); ++i)
  {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12) << name << " vertex " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12) << name << " vertex " << i;
    EXPECT_NEAR(actual[i].bulge, expected[i].bulge, 1e-12) << name << " vertex " << i;
  }
}

const std::vector<Vertex> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
} // namespace

TEST(WyCurvesPolyline, DivideAtPointsOfTheSquare)
{
  const struct
  {
    const char* name;
    OdGePoint3d point;
    bool divided;
    // The piece on which the point was found. After a cut the new vertex follows at index + 1: the
    // closing side is piece 3 and its cut becomes vertex 4. A point on a vertex reports the piece
    // that ends there, so vertex 1 gives 0 and vertex 0 gives 3. A point off the polyline gives
    // -1.
    int index;
    std::vector<Vertex> vertices;
  } cases[] = {
    {"inside the first side", {5, 0, 0}, true, 0, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
    {"inside the closing side", {0, 4, 0}, true, 3, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 4, 0}}},
    {"on vertex 1", {10, 0, 0}, false, 0, kSquare},
    {"on vertex 0", {0, 0, 0}, false, 3, kSquare},
    {"off the square", {5, 5, 0}, false, -1, kSquare},
  };
  for (const auto& c : cases)
  {
    OdDbPolylinePtr p = polylineOf(kSquare, true);
    // 99 is no expected result, so the call has to write the index even when it does not divide.
    int index = 99;
    EXPECT_EQ(WyCurves::dividePolyline(p, c.point, index), c.divided) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
    expectVertices(p, c.vertices, c.name);
  }
  OdDbPolylinePtr none;
  int index = 7;
  EXPECT_FALSE(WyCurves::dividePolyline(none, OdGePoint3d(), index));
  // An empty pointer leaves the index alone, unlike a point off the polyline, which sets it to -1.
  EXPECT_EQ(index, 7);
}

// A half circle of radius 5 about (5, 0) from (0, 0) to (10, 0), cut at the
// point 60 degrees along: sweeps of pi/3 and 2 pi/3 on either side.
TEST(WyCurvesPolyline, DivideAnArcIntoItsTwoParts)
{
  const double kPi = 3.141592653589793;
  OdDbPolylinePtr p = polylineOf({{0, 0, -1}, {10, 0, 0}}, false);
  // Bulge -1 runs clockwise: over the top, through (5, 5).
  const double a = kPi - kPi / 3;
  // The arc starts at 180 degrees and runs clockwise, so 60 degrees along is the angle 120: the
  // cut lies at about (2.5, 4.33).
  const OdGePoint3d cut(5 + 5 * std::cos(a), 5 * std::sin(a), 0);
  int index = -1;
  ASSERT_TRUE(WyCurves::dividePolyline(p, cut, index));
  EXPECT_EQ(index, 0);
  // A quarter of each sweep goes into the tangent: pi/3 gives pi/12 and a bulge of about -0.268, 2
  // pi/3 gives pi/6 and about -0.577. The sign stays negative because both parts keep the
  // clockwise direction.
  expectVertices(p, {{0, 0, -std::tan(kPi / 12)}, {cut.x, cut.y, -std::tan(kPi / 6)}, {10, 0, 0}}, "arc");
}

TEST(WyCurvesPolyline, NewStartVertex)
{
  const struct
  {
    const char* name;
    OdGePoint3d point;
    // The order of travel is kept and just the starting place moves: at (10, 10) the old vertices
    // follow as 2, 3, 0, 1. A point inside a side adds a vertex there first, so four become five.
    std::vector<Vertex> vertices;
  } cases[] = {
    {"at (10, 10)", {10, 10, 0}, {{10, 10, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}}},
    {"inside a side", {10, 5, 0}, {{10, 5, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}}},
    {"at vertex 0", {0, 0, 0}, kSquare},
    {"off the square", {5, 5, 0}, kSquare},
  };
  for (const auto& c : cases)
  {
    OdDbPolylinePtr p = polylineOf(kSquare, true);
    // The result is true even for a point off the square, where nothing moves, so it does not tell
    // a caller that the start has changed.
    EXPECT_TRUE(WyCurves::setStartPointPolyline(p, c.point)) << c.name;
    EXPECT_TRUE(p->isClosed()) << c.name;
    expectVertices(p, c.vertices, c.name);
  }
  // Bulges go with their vertices.
  OdDbPolylinePtr slot = polylineOf({{0, 0, 0}, {10, 0, 1}, {10, 2, 0}, {0, 2, 1}}, true);
  ASSERT_TRUE(WyCurves::setStartPointPolyline(slot, OdGePoint3d(10, 0, 0)));
  // Old vertex 1 leads with its bulge of 1, and old vertex 0 comes last with its 0. Were the
  // points moved without their bulges, the half circles would land on the straight sides.
  expectVertices(slot, {{10, 0, 1}, {10, 2, 0}, {0, 2, 1}, {0, 0, 0}}, "slot");
  OdDbPolylinePtr open = polylineOf(kSquare, false);
  // In an open polyline the last vertex does not connect to the first, so starting elsewhere would
  // change the shape. The call refuses it.
  EXPECT_FALSE(WyCurves::setStartPointPolyline(open, OdGePoint3d(10, 10, 0)));
  expectVertices(open, kSquare, "open");
}

TEST(WyCurvesPolyline, CleaningPieces)
{
  // A quarter circle sweeps pi/2, a quarter of which is pi/8: the bulge is about 0.414.
  const double quarter = std::tan(3.141592653589793 / 8);
  const struct
  {
    const char* name;
    std::vector<Vertex> input;
    bool closed;
    // Joined arcs add their sweeps, not their bulges: two quarters make pi, and tan(pi / 4) = 1.
    // Two halves would make 2 pi, for which tan(pi / 2) gives no finite bulge. Equal bulges alone
    // do not suffice either: the two arcs of 0.5 lie on different circles and stay apart.
    std::vector<Vertex> output;
  } cases[] = {
    {"collinear joint", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
    {"zero-length first piece", {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}}, false, {{0, 0, 0}, {10, 0, 0}}},
    {"square unchanged", kSquare, true, kSquare},
    {"three collinear joints", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false, {{0, 0, 0}, {4, 0, 0}}},
    // Two quarter arcs of the unit circle about the origin make a half.
    {"quarter arcs of one circle", {{1, 0, quarter}, {0, 1, quarter}, {-1, 0, 0}}, false, {{1, 0, 1}, {-1, 0, 0}}},
    // Two half circles would make a full one: both stay.
    {"two half circles", {{1, 0, 1}, {-1, 0, 1}}, true, {{1, 0, 1}, {-1, 0, 1}}},
    {"arcs of other circles", {{0, 0, 0.5}, {2, 0, 0.5}, {4, 0, 0}}, false, {{0, 0, 0.5}, {2, 0, 0.5}, {4, 0, 0}}},
  };
  for (const auto& c : cases)
  {
    OdDbPolylinePtr p = polylineOf(c.input, c.closed);
    // True also when there was nothing to remove, as for the square.
    EXPECT_TRUE(WyCurves::removeEqualOrCoincidentelems(p, OdGeTol(1e-9, 1e-9))) << c.name;
    expectVertices(p, c.output, c.name);
  }
  OdDbPolylinePtr none;
  EXPECT_FALSE(WyCurves::removeEqualOrCoincidentelems(none, OdGeTol()));
}

TEST(WyCurvesPolyline, ClosingWhereTheEndsMeet)
{
  const struct
  {
    const char* name;
    CurvePtr curve;
    // Whether the call closed the curve, not whether it is closed afterwards: a polyline that was
    // closed already gives false.
    bool closed;
  } cases[] = {
    {"ends meet", CurvePtr(polylineOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}, false)), true},
    {"ends apart", CurvePtr(polylineOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false)), false},
    {"already closed", CurvePtr(polylineOf(kSquare, true)), false},
    {"2D polyline", CurvePtr(DbTest::polyline2d({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}})), true},
    {"a line", line(0, 0, 1, 0), false},
    {"empty", CurvePtr(), false},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(WyCurves::closePolylineWithStartEqualEndpoint(c.curve, OdGeTol(1e-9, 1e-9)), c.closed) << c.name;
    if (c.closed)
    {
      // The case is const, but the call changes the curve behind its pointer, and this reads the
      // same object.
      EXPECT_TRUE(c.curve->isClosed()) << c.name;
    }
  }
  OdDbPolylinePtr p = polylineOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}, false);
  ASSERT_TRUE(WyCurves::closePolylineWithStartEqualEndpoint(CurvePtr(p), OdGeTol(1e-9, 1e-9)));
  // Closing sets the flag and keeps the last vertex, although it repeats the first one.
  EXPECT_EQ(p->numVerts(), 4u);
}

TEST(WyCurvesPolyline, ContourAsAPolyline)
{
  WyContour disc;
  disc.curves = {circle(0, 0, 5)};
  disc.normal = OdGeVector3d::kZAxis;
  OdDbPolylinePtr result;
  WyCurves::createPolylineFromWyContour(disc, false, result);
  ASSERT_TRUE(result.get());
  EXPECT_TRUE(result->isClosed());
  // A single bulge cannot describe a full circle, so the disc becomes two half circles. Their
  // direction is left open by comparing absolute values.
  ASSERT_EQ(result->numVerts(), 2u);
  EXPECT_NEAR(std::fabs(result->getBulgeAt(0)), 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(result->getBulgeAt(1)), 1.0, 1e-12);
  double length = 0.0, end = 0.0;
  result->getEndParam(end);
  result->getDistAtParam(end, length);
  // The circumference, 2 * pi * 5. It is measured up to the end parameter, which therefore has to
  // be fetched first.
  EXPECT_NEAR(length, 10 * kPi, 1e-9);

  // The second side runs the wrong way: the polyline turns a copy of it.
  const CurvePtr second = line(4, 3, 4, 0);
  WyContour triangle;
  triangle.curves = {line(0, 0, 4, 0), second, line(4, 3, 0, 0)};
  WyCurves::createPolylineFromWyContour(triangle, false, result);
  ASSERT_TRUE(result.get());
  // Three curves give three vertices: the return to (0, 0) is made by closing and not by a fourth
  // vertex.
  expectVertices(result, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, "triangle");
  OdGePoint3d start;
  second->getStartPoint(start);
  // Had the contour's own line been reversed, it would now start at (4, 0). A tolerance of 0
  // demands the untouched value.
  expectNear(start, OdGePoint3d(4, 3, 0), 0);

  WyContour empty;
  WyCurves::createPolylineFromWyContour(empty, false, result);
  // The triangle from the previous call must not survive in the result when the contour is empty.
  EXPECT_TRUE(result.isNull());
}

TEST(WyCurvesPolyline, SmoothJoints)
{
  const struct
  {
    const char* name;
    OdDbPolylinePtr polyline;
    // A joint is smooth when the directions on both sides are parallel, even if opposite, so a
    // line turning back passes. A single piece has no joint to fail, while an empty pointer gives
    // false.
    bool smooth;
  } cases[] = {
    {"rectangle", polylineOf({{0, 0, 0}, {10, 0, 0}, {10, 2, 0}, {0, 2, 0}}, true), false},
    {"slot of lines and half circles", polylineOf({{0, 0, 0}, {10, 0, 1}, {10, 2, 0}, {0, 2, 1}}, true), true},
    {"one line piece", polylineOf({{0, 0, 0}, {10, 0, 0}}, false), true},
    {"line turning back", polylineOf({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false), true},
    {"open corner", polylineOf({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, false), false},
    {"empty", OdDbPolylinePtr(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyCurves::isSmooth(c.polyline), c.smooth) << c.name;
}

TEST(WyCurvesPolyline, NormalizedCopies)
{
  // Sagitta of a bulge of 1e-8 on a chord of 10: 5e-8, so the piece is
  // straight afterwards, in a new polyline moved to the origin.
  OdDbPolylinePtr flatArc = polylineOf({{100, 100, 1e-8}, {110, 100, 0}, {110, 104, 0}}, false);
  auto [cleaned, move] = WyCurves::getNormalizedPolyline(CurvePtr(flatArc));
  ASSERT_TRUE(cleaned.get());
  EXPECT_NE(cleaned.get(), flatArc.get());
  // The vertices span 100 to 110 and 100 to 104, so the centre (105, 102) goes to the origin and
  // (100, 100) to (-5, -2).
  expectVertices(cleaned, {{-5, -2, 0}, {5, -2, 0}, {5, 2, 0}}, "flat arc");
  OdGePoint3d back(-5, -2, 0);
  // The matrix leads from the original place to the normalized one; its inverse brings results
  // back.
  back.transformBy(move.inverse());
  expectNear(back, OdGePoint3d(100, 100, 0), 1e-9);

  // A clean polyline is the input itself, moved.
  OdDbPolylinePtr clean = polylineOf({{100, 100, 0}, {110, 100, 0.5}, {110, 104, 0}}, false);
  auto [same, moved] = WyCurves::getNormalizedPolyline(CurvePtr(clean));
  // The caller's own polyline is moved here, so whoever needs it in its old place has to apply the
  // inverse matrix.
  EXPECT_EQ(same.get(), clean.get());
  // The arc does not count towards the centre: it reaches x = 111, which would have put the first
  // vertex at -5.5 instead of -5.
  expectVertices(clean, {{-5, -2, 0}, {5, -2, 0.5}, {5, 2, 0}}, "clean");

  // Coincident vertices go.
  OdDbPolylinePtr doubled = polylineOf({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}}, false);
  auto [fewer, shift] = WyCurves::getNormalizedPolyline(CurvePtr(doubled));
  ASSERT_TRUE(fewer.get());
  EXPECT_EQ(fewer->numVerts(), 3u);

  // A 2D polyline gives a new lightweight one.
  auto [converted, m2d] = WyCurves::getNormalizedPolyline(CurvePtr(DbTest::polyline2d({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}})));
  ASSERT_TRUE(converted.get());
  EXPECT_EQ(converted->numVerts(), 3u);

  // A curve that is no polyline yields an empty pointer together with an identity matrix.
  auto [none, identity] = WyCurves::getNormalizedPolyline(line(0, 0, 1, 0));
  EXPECT_TRUE(none.isNull());
  EXPECT_TRUE(identity == OdGeMatrix3d::kIdentity);
  (void)shift;
  (void)m2d;
  (void)moved;
}
