// FacetModeler contours of lines and bulges and their self-intersection test:
// a table of shapes drawn by hand, and random contours against a
// crossing test of their densely sampled polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "fm/FMContour2D.h"
#include "support/GeConstants.h"

using FacetModeler::Contour2D;

namespace
{
struct Vertex
{
  double x;
  double y;
  double bulge;
};

Contour2D contourOf(const std::vector<Vertex>& vertices, bool closed)
{
  Contour2D contour;
  for (const Vertex& v : vertices)
    contour.appendVertex(OdGePoint2d(v.x, v.y), v.bulge);
  contour.setClosed(closed);
  return contour;
}

// The points of a bulged piece: the arc of sweep 4 atan b from a to b.
std::vector<OdGePoint2d> sampled(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, int n)
{
  std::vector<OdGePoint2d> points;
  const double sweep = 4.0 * std::atan(bulge);
  const OdGeVector2d chord = b - a;
  for (int i = 0; i <= n; ++i)
  {
    const double t = static_cast<double>(i) / n;
    if (bulge == 0.0)
    {
      points.push_back(a + chord * t);
      continue;
    }
    // The point at fraction t of the sweep: the chord turned by the half
    // angle and scaled to its chord length.
    const double theta = sweep * t;
    const double length = std::sin(theta / 2) / std::sin(sweep / 2);
    OdGeVector2d towards = chord;
    towards.rotateBy(-(sweep - theta) / 2);
    points.push_back(a + towards * length);
  }
  return points;
}

double orientation(const OdGePoint2d& p, const OdGePoint2d& q, const OdGePoint2d& r)
{
  return (q - p).crossProduct(r - p);
}

bool properlyCross(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, const OdGePoint2d& d)
{
  return orientation(a, b, c) * orientation(a, b, d) < 0.0 && orientation(c, d, a) * orientation(c, d, b) < 0.0;
}

// A closed polygon through the sampled pieces crosses itself.
bool sampledCrossing(const std::vector<Vertex>& vertices)
{
  std::vector<OdGePoint2d> ring;
  for (size_t i = 0; i < vertices.size(); ++i)
  {
    const Vertex& v = vertices[i];
    const Vertex& w = vertices[(i + 1) % vertices.size()];
    const std::vector<OdGePoint2d> piece = sampled({v.x, v.y}, {w.x, w.y}, v.bulge, 400);
    ring.insert(ring.end(), piece.begin(), piece.end() - 1);
  }
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j)
      if ((j + 1) % n != i && properlyCross(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n]))
        return true;
  return false;
}
} // namespace

TEST(FMContour2D, VerticesBulgesAndSegments)
{
  Contour2D contour;
  EXPECT_TRUE(contour.isEmpty());
  EXPECT_EQ(contour.numSegments(), 0u);
  EXPECT_EQ(contour.appendVertex(OdGePoint2d(1, 2), 0.5, 77, 3), FacetModeler::erOk);
  contour.appendVertex(OdGePoint2d(3, 4));
  EXPECT_EQ(contour.numVerts(), 2u);
  EXPECT_EQ(contour.numSegments(), 1u);
  contour.setClosed();
  EXPECT_TRUE(contour.isClosed());
  EXPECT_EQ(contour.numSegments(), 2u);
  OdGePoint2d point;
  double bulge = 0.0;
  OdUInt64 metadata = 0;
  OdUInt32 flags = 0;
  EXPECT_EQ(contour.getVertexAt(0, &point, &bulge, &metadata, &flags), FacetModeler::erOk);
  EXPECT_EQ(point, OdGePoint2d(1, 2));
  EXPECT_EQ(bulge, 0.5);
  EXPECT_EQ(metadata, 77u);
  EXPECT_EQ(flags, 3u);
  EXPECT_EQ(contour.setBulgeAt(1, -2.0), FacetModeler::erOk);
  EXPECT_EQ(contour.getBulgeAt(1, bulge), FacetModeler::erOk);
  EXPECT_EQ(bulge, -2.0);
  EXPECT_GE(contour.getVertexAt(2, &point), FacetModeler::erWarningsEnd);
  EXPECT_GE(contour.setBulgeAt(5, 1.0), FacetModeler::erWarningsEnd);
  EXPECT_EQ(point, OdGePoint2d(1, 2));
  contour.reset();
  EXPECT_TRUE(contour.isEmpty());
  EXPECT_FALSE(contour.isClosed());
}

TEST(FMContour2D, SelfIntersectionOfShapes)
{
  struct Case
  {
    const char* what;
    std::vector<Vertex> vertices;
    bool closed;
    bool strict;         // isSelfIntersecting(gTol, false)
    bool touchesAllowed; // isSelfIntersecting(gTol, true)
  };
  const Case cases[] = {
    {"square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, false, false},
    {"bow tie", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, true, true, true},
    {"open zigzag", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, false, false, false},
    {"open, crossing back", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, -1, 0}}, false, true, true},
    {"circle of two half arcs", {{0, 0, 1}, {2, 0, 1}}, true, false, false},
    {"half arc and back along it", {{0, 0, 1}, {2, 0, -1}}, true, true, true},
    {"D shape", {{0, 0, 0}, {2, 0, 1}}, true, false, false},
    {"line back along itself", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, false, true, true},
    {"arc dipping through the base", {{0, 0, 0}, {4, 0, 0}, {4, 1, -0.8}, {0, 1, 0}}, true, true, true},
    {"arc bulging round the base", {{0, 0, 0}, {4, 0, 0}, {4, 1, -1.5}, {0, 1, 0}}, true, false, false},
    {"arc staying above the base", {{0, 0, 0}, {4, 0, 0}, {4, 1, -0.4}, {0, 1, 0}}, true, false, false},
    {"pinched at a vertex", {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {4, 2, 0}, {2, 1, 0}, {0, 2, 0}}, true, true, false},
    {"vertex on another side", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 0, 0}, {0, 3, 0}}, true, true, false},
    {"vertex 1e-12 off another side", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 1e-12, 0}, {0, 3, 0}}, true, true, false},
    {"vertex 1e-6 off another side", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 1e-6, 0}, {0, 3, 0}}, true, false, false},
    {"open square whose ends meet", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}, false, false, false},
    {"repeated vertex", {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, false, false},
    {"arc touching the base from inside", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {3, 2, -2}, {1, 2, 0}, {0, 2, 0}}, true,
     true, true},
    {"two arcs crossing", {{0, 0, 1}, {2, 0, 0}, {2, -3, 0}, {1, -3, -0.2}, {1.5, 0.5, 0}, {0, 0.5, 0}}, true, true,
     true},
    {"single piece", {{0, 0, 0.5}, {1, 0, 0}}, false, false, false},
  };
  for (const Case& c : cases)
  {
    const Contour2D contour = contourOf(c.vertices, c.closed);
    EXPECT_EQ(contour.isSelfIntersecting(), c.strict) << c.what;
    EXPECT_EQ(contour.isSelfIntersecting(FacetModeler::FMGeGbl::gTol, true), c.touchesAllowed) << c.what;
  }
}

// Quarter arcs about (6,9) and (4,9) meet back to back at (5,9), notching
// the top of the square [0,10]^2; turned about the origin, every vertex is
// rounded on its own, so the circles through the rounded ends are tangent
// only within round-off. They touch at their shared vertex alone, whichever
// way the rounding falls.
TEST(FMContour2D, ArcsMeetingBackToBackTouchOnlyAtTheirVertex)
{
  const double q = std::sqrt(2.0) - 1.0;
  const std::vector<Vertex> notched = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {6, 10, q},
                                       {5, 9, q}, {4, 10, 0}, {0, 10, 0}};
  for (int degrees = 0; degrees < 360; degrees += 5)
  {
    const double c = std::cos(degrees * kPi / 180.0);
    const double s = std::sin(degrees * kPi / 180.0);
    std::vector<Vertex> turned;
    for (const Vertex& v : notched)
      turned.push_back({c * v.x - s * v.y, s * v.x + c * v.y, v.bulge});
    const Contour2D contour = contourOf(turned, true);
    EXPECT_FALSE(contour.isSelfIntersecting()) << degrees << " degrees";
    EXPECT_FALSE(contour.isSelfIntersecting(FacetModeler::FMGeGbl::gTol, true)) << degrees << " degrees";
  }
}

TEST(FMContour2D, RandomContoursAgreeWithTheirSampledPolygons)
{
  std::mt19937 rng(173);
  std::uniform_real_distribution<double> coord(-10.0, 10.0);
  std::uniform_real_distribution<double> bulge(-1.5, 1.5);
  int crossing = 0;
  for (int k = 0; k < 300; ++k)
  {
    std::vector<Vertex> vertices;
    const int n = 3 + k % 4;
    for (int i = 0; i < n; ++i)
      vertices.push_back({coord(rng), coord(rng), k % 3 == 0 ? 0.0 : bulge(rng)});
    const bool expected = sampledCrossing(vertices);
    crossing += expected;
    EXPECT_EQ(contourOf(vertices, true).isSelfIntersecting(), expected) << "contour " << k;
  }
  // Both answers occur often enough to mean something.
  EXPECT_GT(crossing, 50);
  EXPECT_LT(crossing, 250);
}

namespace
{
// Areas by closed forms: a square, a disc as two half circles (pi r^2), a
// stadium (a 4x2 rectangle with half discs on its short sides: 8 + pi), a
// square with a half disc bitten out of one side (16 - pi/2), the same run
// clockwise (negative); an open contour closes over its ends.
TEST(FMContour2D, SignedAreaAndSense)
{
  struct Case
  {
    const char* name;
    std::vector<Vertex> vertices;
    bool closed;
    double area;
  };
  const double pi = std::acos(-1.0);
  const std::vector<Case> cases = {
    {"square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, 4.0},
    {"disc of radius 3", {{3, 0, 1}, {-3, 0, 1}}, true, 9 * pi},
    {"stadium", {{0, 0, 0}, {4, 0, 1}, {4, 2, 0}, {0, 2, 1}}, true, 8 + pi},
    {"bitten square", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, -1}, {1, 4, 0}, {0, 4, 0}}, true, 16 - pi / 2},
    {"clockwise stadium", {{0, 0, -1}, {0, 2, 0}, {4, 2, -1}, {4, 0, 0}}, true, -(8 + pi)},
    {"open triangle", {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, false, 4.5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Contour2D contour = contourOf(c.vertices, c.closed);
    EXPECT_NEAR(contour.signedArea(), c.area, 1e-12);
    EXPECT_EQ(contour.isCCW(), c.area > 0);
  }
}

// Reversed, every piece keeps its attributes and runs back along itself:
// the area turns its sign, a closed contour keeps its start.
TEST(FMContour2D, ReverseKeepsAttributes)
{
  for (const bool closed : {true, false})
  {
    SCOPED_TRACE(closed ? "closed" : "open");
    Contour2D contour;
    contour.appendVertex({0, 0}, 0.0, 10, 1);
    contour.appendVertex({4, 0}, 0.5, 11, 2);
    contour.appendVertex({4, 3}, -0.25, 12, 3);
    contour.appendVertex({0, 3}, 0.0, 13, 4);
    contour.setClosed(closed);
    Contour2D reversed = contour;
    reversed.reverse();
    ASSERT_EQ(reversed.numSegments(), contour.numSegments());
    EXPECT_NEAR(reversed.signedArea(), -contour.signedArea(), 1e-12);
    const OdUInt32 n = contour.numSegments();
    for (OdUInt32 i = 0; i < n; ++i)
    {
      FacetModeler::Segment2D forward, backward;
      contour.getSegmentAt(i, forward);
      reversed.getSegmentAt(n - 1 - i, backward);
      EXPECT_EQ(backward.startPt(), forward.endPt());
      EXPECT_EQ(backward.endPt(), forward.startPt());
      EXPECT_EQ(backward.bulge(), -forward.bulge());
      EXPECT_EQ(backward.attributes().metadata, forward.attributes().metadata);
      EXPECT_EQ(backward.attributes().flags, forward.attributes().flags);
    }
    reversed.reverse();
    for (OdUInt32 i = 0; i < contour.numVerts(); ++i)
    {
      OdGePoint2d a, b;
      double ba = 0, bb = 0;
      OdUInt64 ma = 0, mb = 0;
      contour.getVertexAt(i, &a, &ba, &ma);
      reversed.getVertexAt(i, &b, &bb, &mb);
      EXPECT_EQ(a, b);
      EXPECT_EQ(ba, bb);
      if (closed || i + 1 < contour.numVerts())
      {
        EXPECT_EQ(ma, mb);
      }
    }
  }
}

// Zero-length pieces and repeated points drop out; the pieces around keep
// their bulges and metadata, and a closing vertex on the start goes.
TEST(FMContour2D, DeleteCoincident)
{
  Contour2D contour;
  contour.appendVertex({0, 0}, 0.0, 1);
  contour.appendVertex({0, 0}, 0.0, 2);
  contour.appendVertex({4, 0}, 1.0, 3);
  contour.appendVertex({4, 4}, 0.0, 4);
  contour.appendVertex({4, 4 + 1e-12}, 0.0, 5);
  contour.appendVertex({0, 4}, 0.0, 6);
  contour.appendVertex({0, 0}, 0.0, 7);
  contour.setClosed();
  const double area = contour.signedArea();
  ASSERT_EQ(contour.deleteCoincident(), FacetModeler::erOk);
  ASSERT_EQ(contour.numVerts(), 4u);
  const OdUInt64 metadata[] = {2, 3, 5, 6};
  const double bulges[] = {0.0, 1.0, 0.0, 0.0};
  for (OdUInt32 i = 0; i < 4; ++i)
  {
    double bulge = 0;
    OdUInt64 m = 0;
    contour.getVertexAt(i, nullptr, &bulge, &m);
    EXPECT_EQ(m, metadata[i]) << i;
    EXPECT_EQ(bulge, bulges[i]) << i;
  }
  EXPECT_NEAR(contour.signedArea(), area, 1e-10);
}

// Appending checks where the piece starts; a contour bridges a gap only
// when told to, and then with a straight piece of no attributes.
TEST(FMContour2D, AppendSegmentsAndContours)
{
  Contour2D contour;
  ASSERT_EQ(contour.appendSegment(FacetModeler::Segment2D({0, 0}, {2, 0}, 0.5, {7, 1})), FacetModeler::erOk);
  EXPECT_EQ(contour.appendSegment(FacetModeler::Segment2D({3, 0}, {4, 0})), FacetModeler::erPointNotOnThis);
  ASSERT_EQ(contour.appendSegment(FacetModeler::Segment2D({2, 0}, {2, 2}, 0.0, {8, 2})), FacetModeler::erOk);
  ASSERT_EQ(contour.numSegments(), 2u);
  FacetModeler::Segment2D s;
  contour.getSegmentAt(0, s);
  EXPECT_EQ(s.bulge(), 0.5);
  EXPECT_EQ(s.attributes().metadata, 7u);

  Contour2D other;
  other.appendVertex({5, 5}, 0.0, 9);
  other.appendVertex({6, 5});
  Contour2D copy = contour;
  EXPECT_EQ(copy.appendContour(other), FacetModeler::erPointNotOnThis);
  EXPECT_EQ(copy.numVerts(), contour.numVerts());
  EXPECT_EQ(copy.appendContour(other, true, 1.0), FacetModeler::erPointNotOnThis) << "gap beyond maxGap";
  ASSERT_EQ(copy.appendContour(other, true, 1e99), FacetModeler::erOk);
  ASSERT_EQ(copy.numSegments(), 4u);
  copy.getSegmentAt(2, s);
  EXPECT_EQ(s.startPt(), OdGePoint2d(2, 2));
  EXPECT_EQ(s.endPt(), OdGePoint2d(5, 5));
  EXPECT_EQ(s.attributes().metadata, 0u);
  copy.getSegmentAt(3, s);
  EXPECT_EQ(s.attributes().metadata, 9u);

  Contour2D joined = contour;
  Contour2D onEnd;
  onEnd.appendVertex({2, 2}, 0.0, 10);
  onEnd.appendVertex({0, 2});
  ASSERT_EQ(joined.appendContour(onEnd), FacetModeler::erOk);
  EXPECT_EQ(joined.numVerts(), 4u);
}

// Bad input changes nothing; the box of an arc reaches its extreme points
// only where the arc passes them; a mirror turns the bulges.
TEST(FMContour2D, InputBoxAndTransform)
{
  Contour2D contour;
  contour.appendVertex({1, 0}, 1.0);
  EXPECT_EQ(contour.appendVertex({std::nan(""), 0}), FacetModeler::erInvalidInput);
  EXPECT_EQ(contour.appendVertex({0, 0}, HUGE_VAL), FacetModeler::erInvalidInput);
  EXPECT_EQ(contour.appendSegment(FacetModeler::Segment2D({1, 0}, {HUGE_VAL, 0})), FacetModeler::erInvalidInput);
  EXPECT_EQ(contour.numVerts(), 1u);
  contour.appendVertex({-1, 0});
  OdGeExtents2d box;
  contour.addExtents(box);
  EXPECT_EQ(box.minPoint(), OdGePoint2d(-1, 0));
  EXPECT_NEAR(box.maxPoint().x, 1.0, 1e-15);
  EXPECT_NEAR(box.maxPoint().y, 1.0, 1e-15) << "the upper half circle reaches y = 1";
  OdGePoint2d start;
  EXPECT_EQ(contour.getStartPoint(start), FacetModeler::erOk);
  EXPECT_EQ(start, OdGePoint2d(1, 0));
  EXPECT_EQ(Contour2D().getStartPoint(start), FacetModeler::erParamBounds);

  OdGeMatrix2d mirror;
  mirror(1, 1) = -1.0;
  ASSERT_EQ(contour.transformBy(mirror), FacetModeler::erOk);
  double bulge = 0;
  contour.getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, -1.0);
  OdGeMatrix2d stretch;
  stretch(0, 0) = 2.0;
  EXPECT_EQ(contour.transformBy(stretch), FacetModeler::erInvalidInput);
  contour.getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, -1.0);
}
// Pieces that continue one another join; the area the contour encloses
// stays the closed form (a square 10 x 10 drawn with extra vertices 100,
// the unit circle of four quarters pi, a half disc pi/2 + 0).
TEST(FMContour2D, MergeJoinsPiecesThatContinueOneAnother)
{
  const double q = std::tan(3.141592653589793 / 8);  // a quarter turn
  struct Case
  {
    const char* name;
    std::vector<Vertex> vertices;
    bool closed;
    int flags;
    std::vector<OdUInt64> metadata;  // per vertex; empty for all 0
    std::vector<double> bulges;      // of the vertices kept
    double area;                     // closed contours only
  };
  const Case cases[] = {
    {"three lines along x", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {6, 0, 0}}, false, 5, {}, {0, 0}, 0},
    {"a line turning back along itself", {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}}, false, 5, {}, {0, 0, 0}, 0},
    {"a bend", {{0, 0, 0}, {1, 0, 0}, {2, 1e-3, 0}}, false, 5, {}, {0, 0, 0}, 0},
    {"lines of other metadata", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false, 5, {1, 2, 0}, {0, 0, 0}, 0},
    {"two quarters of one circle", {{1, 0, q}, {0, 1, q}, {-1, 0, 0}}, false, 5, {}, {1, 0}, 0},
    {"quarters of two radii", {{1, 0, q}, {0, 1, q}, {-2, 0, 0}}, false, 5, {}, {q, q, 0}, 0},
    {"a quarter and its way back", {{1, 0, q}, {0, 1, -q}, {1, 0, 0}}, false, 5, {}, {q, -q, 0}, 0},
    {"arcs with lines only", {{1, 0, q}, {0, 1, q}, {-1, 0, 0}}, false, 1, {}, {q, q, 0}, 0},
    {"lines with arcs only", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false, 4, {}, {0, 0, 0}, 0},
    {"a square with a vertex inside each side, and one across its start",
     {{5, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}, {5, 10, 0}, {0, 10, 0}, {0, 5, 0}, {0, 0, 0}},
     true, 5, {}, {0, 0, 0, 0}, 100},
    {"the unit circle of four quarters", {{1, 0, q}, {0, 1, q}, {-1, 0, q}, {0, -1, q}}, true, 5, {},
     {std::tan(3 * 3.141592653589793 / 8), q}, 3.141592653589793},
    {"a half disc", {{1, 0, q}, {0, 1, q}, {-1, 0, 0}, {0, 0, 0}}, true, 5, {}, {1, 0}, 3.141592653589793 / 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Contour2D contour;
    for (std::size_t i = 0; i < c.vertices.size(); ++i)
      contour.appendVertex(OdGePoint2d(c.vertices[i].x, c.vertices[i].y), c.vertices[i].bulge,
                           c.metadata.empty() ? 0 : c.metadata[i]);
    contour.setClosed(c.closed);
    ASSERT_EQ(contour.mergeSegments(c.flags), FacetModeler::erOk);
    ASSERT_EQ(contour.numVerts(), c.bulges.size());
    for (OdUInt32 i = 0; i < contour.numVerts(); ++i)
    {
      double bulge = 0.0;
      contour.getBulgeAt(i, bulge);
      EXPECT_NEAR(bulge, c.bulges[i], 1e-12) << i;
    }
    if (c.closed)
    {
      EXPECT_NEAR(contour.signedArea(), c.area, 1e-9);
    }
  }
}
// An open contour whose ends meet within the tolerance becomes closed
// without a piece of no length; the area is the closed form.
TEST(FMContour2D, CloseCoincidentEndsClosesOnlyWhereTheEndsMeet)
{
  struct Case
  {
    const char* name;
    std::vector<Vertex> vertices;
    bool closed;
    OdUInt32 verts;
    bool closedAfter;
    double area;  // of the result as a closed contour
  };
  const Case cases[] = {
    {"a square back at its start", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}, false, 4, true, 4},
    {"ends 1e-11 apart", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1e-11, 0, 0}}, false, 4, true, 4},
    {"a half disc back at its start", {{1, 0, 1}, {-1, 0, 0}, {1, 0, 0}}, false, 2, true, 3.141592653589793 / 2},
    {"ends 1e-6 apart", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1e-6, 0, 0}}, false, 5, false, 4 - 1e-6},
    {"two vertices on one point", {{0, 0, 0.5}, {0, 0, 0}}, false, 2, false, 0},
    {"already closed", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 0, 0}}, true, 4, true, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Contour2D contour = contourOf(c.vertices, c.closed);
    EXPECT_EQ(contour.closeCoincidentEnds(), FacetModeler::erOk);
    EXPECT_EQ(contour.numVerts(), c.verts);
    EXPECT_EQ(contour.isClosed(), c.closedAfter);
    EXPECT_NEAR(contour.signedArea(), c.area, 1e-9);
  }
}
} // namespace
