// Splitting arcs, ellipses and polylines: the pieces' ranges, vertices,
// bulges and widths, and that the pieces laid end to end give back the
// source (same ends, chained, on the source, of the same total length).
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

#include "curves/edit/WyCurvesSplit.h"
#include "db/entities/DbArc.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbVertex.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;
using DbTest::lightweight;
using DbTest::polyline2d;
using DbTest::polyline3d;

namespace
{
// Keeps the values in the order given, repeats included, because several splits below depend on
// that order.
OdGeDoubleArray list(std::initializer_list<double> values)
{
  OdGeDoubleArray out;
  for (double v : values)
    out.append(v);
  return out;
}

// Measured from the curve's start to its end parameter, so pieces of different kinds and parameter
// ranges can be added up.
double lengthOf(const OdDbCurve& c)
{
  double end = 0.0, length = 0.0;
  c.getEndParam(end);
  c.getDistAtParam(end, length);
  return length;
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

// The pieces run from the source's start to its end, each from where the
// last one ended, along the source, and add up to its length.
void expectConcatenation(const OdDbCurve& source, const OdRxObjectPtrArray& pieces, double tol = 1e-9)
{
  ASSERT_FALSE(pieces.isEmpty());
  double total = 0.0;
  // Starting from the source's own start puts the first piece under the same check as the later
  // ones. The helper therefore does not fit results that begin at a cut, as those of an opened
  // closed ellipse do.
  OdGePoint3d previous = startOf(source);
  for (unsigned int i = 0; i < pieces.size(); ++i)
  {
    // The raw pointer outlives the temporary smart pointer because the array still holds the
    // piece.
    const OdDbCurve* piece = OdDbCurve::cast(pieces[i].get()).get();
    ASSERT_NE(piece, nullptr);
    EXPECT_LE(startOf(*piece).distanceTo(previous), tol) << "piece " << i;
    double s = 0.0, e = 0.0;
    piece->getStartParam(s);
    piece->getEndParam(e);
    // 21 samples with both ends included, in the piece's own parameter range, which need not be
    // the source's.
    for (int j = 0; j <= 20; ++j)
    {
      OdGePoint3d p, onSource;
      ASSERT_EQ(piece->getPointAtParam(s + (e - s) * j / 20.0, p), eOk);
      ASSERT_EQ(source.getClosestPointTo(p, onSource), eOk);
      EXPECT_LE(p.distanceTo(onSource), tol) << "piece " << i << " sample " << j;
    }
    total += lengthOf(*piece);
    previous = endOf(*piece);
  }
  EXPECT_LE(previous.distanceTo(endOf(source)), tol);
  // Closes the last gap in the checks: pieces that overlap or run back over the source could still
  // chain and lie on it, but their lengths would add up to more.
  EXPECT_NEAR(total, lengthOf(source), tol);
}

// For an arc the parameter is the angle, so the valid range is 0 to pi/2. Each call makes a new
// arc, which lets a test change one without touching another.
OdDbArcPtr quarterArc()
{
  OdDbArcPtr arc = OdDbArc::createObject();
  arc->setCenter(OdGePoint3d(1, 2, 0));
  arc->setRadius(3.0);
  arc->setStartAngle(0.0);
  arc->setEndAngle(kPi / 2);
  return arc;
}

struct Range
{
  double from, to;
};

TEST(SplitArc, Cases)
{
  struct Case
  {
    const char* name;
    OdGeDoubleArray params;
    std::vector<Range> ranges;
  };
  // Each parameter cuts what is left behind the previous cut. After pi/3 the rest runs from pi/3
  // to pi/2, so a following pi/6 finds nothing to cut. A cut at the start is passed over and one
  // at the end leaves no tail; either way the whole arc comes back as one piece and the call
  // succeeds.
  const Case cases[] = {
      {"one inside", list({kPi / 4}), {{0, kPi / 4}, {kPi / 4, kPi / 2}}},
      {"descending: only the first", list({kPi / 3, kPi / 6}), {{0, kPi / 3}, {kPi / 3, kPi / 2}}},
      {"ascending", list({kPi / 6, kPi / 3}), {{0, kPi / 6}, {kPi / 6, kPi / 3}, {kPi / 3, kPi / 2}}},
      {"at the end: no tail", list({kPi / 2}), {{0, kPi / 2}}},
      {"at the start: refused", list({0.0}), {{0, kPi / 2}}},
      {"later ones outside", list({0.0, kPi, kPi / 4}), {{0, kPi / 4}, {kPi / 4, kPi / 2}}},
      {"repeated", list({kPi / 4, kPi / 4}), {{0, kPi / 4}, {kPi / 4, kPi / 2}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbArcPtr arc = quarterArc();
    arc->setColorIndex(5);
    OdRxObjectPtrArray pieces;
    // An entry left from before. The sizes expected below do not count it, so the call must empty
    // the array first.
    pieces.append(OdRxObjectPtr(quarterArc().get()));
    ASSERT_TRUE(SplitDbObject(arc.get(), c.params, pieces, kTol));
    ASSERT_EQ(pieces.size(), c.ranges.size());
    for (unsigned int i = 0; i < pieces.size(); ++i)
    {
      OdDbArcPtr piece = pieces[i];
      EXPECT_NEAR(piece->startAngle(), c.ranges[i].from, 1e-12);
      EXPECT_NEAR(piece->endAngle(), c.ranges[i].to, 1e-12);
      EXPECT_EQ(piece->colorIndex(), 5);
      // Holds for the uncut cases too: a single whole piece is still a copy and not the source
      // itself.
      EXPECT_NE(piece.get(), arc.get());
    }
    expectConcatenation(*arc, pieces);
    EXPECT_EQ(arc->endAngle(), kPi / 2) << "the source is not changed";
  }
}

// An empty list, or a first parameter off the arc, whose point cannot be
// found.
TEST(SplitArc, Refusals)
{
  // With pi in first place the whole call is refused, although pi/4 behind it is a valid cut. The
  // table above has pi in second place, where it is merely skipped.
  for (const OdGeDoubleArray& params : {OdGeDoubleArray(), list({kPi, kPi / 4})})
  {
    OdRxObjectPtrArray pieces;
    pieces.append(OdRxObjectPtr(quarterArc().get()));
    EXPECT_FALSE(SplitDbObject(quarterArc().get(), params, pieces, kTol));
    // A refusal empties the array as well, so the caller does not keep earlier entries.
    EXPECT_TRUE(pieces.isEmpty());
  }
}

// An ellipse of radii 4 and 2 in the plane z = 1.
OdDbEllipsePtr ellipse(double startParam, double endParam)
{
  // set() comes first because it also resets the range to a full turn, which would undo the two
  // parameters. The checks are EXPECT and not ASSERT, since ASSERT cannot be used in a function
  // that returns a value.
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  EXPECT_EQ(e->set(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5), eOk);
  e->setStartParam(startParam);
  e->setEndParam(endParam);
  return e;
}

// Reads parameters, not geometric angles. On an ellipse the two differ except on the axes.
std::vector<Range> paramRanges(const OdRxObjectPtrArray& pieces)
{
  std::vector<Range> out;
  for (const OdRxObjectPtr& p : pieces)
  {
    OdDbEllipsePtr e = p;
    double s = 0.0, t = 0.0;
    e->getStartParam(s);
    e->getEndParam(t);
    out.push_back(Range{s, t});
  }
  return out;
}

void expectRanges(const std::vector<Range>& actual, const std::vector<Range>& expected)
{
  // The sizes are compared first so that the loop cannot index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i)
  {
    EXPECT_NEAR(actual[i].from, expected[i].from, 1e-12) << "piece " << i;
    EXPECT_NEAR(actual[i].to, expected[i].to, 1e-12) << "piece " << i;
  }
}

TEST(SplitEllipse, OpenEllipse)
{
  // Half a unit short of a full turn, so the ellipse is open and no piece has to cross the seam.
  const double end = 2 * kPi - 0.5;
  struct Case
  {
    const char* name;
    OdGeDoubleArray params;
    std::vector<Range> ranges;
  };
  // Two cuts give three pieces unless one has no length: a repeated 0.5 or a cut at the start adds
  // none. In the descending list 0.5 lies behind the cut at 1.0 and is dropped, which leaves two.
  const Case cases[] = {
      {"ascending", list({0.5, 1.0}), {{0, 0.5}, {0.5, 1.0}, {1.0, end}}},
      {"repeated: no empty piece", list({0.5, 0.5, 1.0}), {{0, 0.5}, {0.5, 1.0}, {1.0, end}}},
      {"descending: the general road", list({1.0, 0.5}), {{0, 1.0}, {1.0, end}}},
      {"at the start", list({0.0, 2.0}), {{0, 2.0}, {2.0, end}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbEllipsePtr e = ellipse(0.0, end);
    OdRxObjectPtrArray pieces;
    ASSERT_TRUE(SplitDbObject(e.get(), c.params, pieces, kTol, false));
    expectRanges(paramRanges(pieces), c.ranges);
    expectConcatenation(*e, pieces);
  }
}

TEST(SplitEllipse, ClosedEllipseOpensAtTheFirstParameter)
{
  OdDbEllipsePtr e = ellipse(0.0, 2 * kPi);
  OdRxObjectPtrArray pieces;
  ASSERT_TRUE(SplitDbObject(e.get(), list({1.0, 2.0, 4.0}), pieces, kTol, false));
  // Three cuts give three pieces, not four, because the stretches on both sides of the seam belong
  // together. The last one ends at 1 + 2 pi, so its end stays above its start of 4.0.
  expectRanges(paramRanges(pieces), {{1.0, 2.0}, {2.0, 4.0}, {4.0, 1.0 + 2 * kPi}});
}

// Off the ordered road the pieces are cut in the ellipse's own range and
// the first one is moved behind the last, across the seam.
TEST(SplitEllipse, ClosedEllipseOffTheOrderedRoad)
{
  OdDbEllipsePtr e = ellipse(0.0, 2 * kPi);
  OdRxObjectPtrArray pieces;
  // The 2.0 comes after 3.0 and lies behind that cut, so it has no effect. The pieces 0 to 1, 1 to
  // 3, 3 to 5 and 5 to 2 pi are left, and the first joins the last to run from 5 to 1 + 2 pi.
  ASSERT_TRUE(SplitDbObject(e.get(), list({1.0, 3.0, 2.0, 5.0}), pieces, kTol, false));
  expectRanges(paramRanges(pieces), {{1.0, 3.0}, {3.0, 5.0}, {5.0, 1.0 + 2 * kPi}});
}

// One cut opens a closed ellipse at that parameter (not at the geometric
// angle of the same value) and is a success.
TEST(SplitEllipse, ClosedEllipseWithOneParameter)
{
  OdDbEllipsePtr e = ellipse(0.0, 2 * kPi);
  OdRxObjectPtrArray pieces;
  ASSERT_TRUE(SplitDbObject(e.get(), list({1.0}), pieces, kTol, false));
  // One piece that is still a full turn; only its starting point has moved.
  ASSERT_EQ(pieces.size(), 1u);
  OdDbEllipsePtr piece = pieces[0];
  // The parameter 1.0 belongs to the point (2.161, 1.683), whose geometric angle is about 0.66.
  // Taking the value as an angle would start the piece elsewhere, and the comparison with the
  // formula shows it.
  OdGePoint3d start, expected;
  piece->getStartPoint(start);
  e->getPointAtParam(1.0, expected);
  // The point at parameter 1: (4 cos 1, 2 sin 1, 1).
  EXPECT_LE(start.distanceTo(OdGePoint3d(4 * std::cos(1.0), 2 * std::sin(1.0), 1)), 1e-12);
  EXPECT_LE(start.distanceTo(expected), 1e-12);
  EXPECT_TRUE(piece->isClosed());
}

TEST(SplitEllipse, ClosedEllipseTreatedAsOpen)
{
  OdDbEllipsePtr e = ellipse(0.0, 2 * kPi);
  OdRxObjectPtrArray pieces;
  // With the last argument true the seam at parameter 0 stays a cut, so two parameters give three
  // pieces. They run from the source's start to its end, which is what expectConcatenation needs.
  ASSERT_TRUE(SplitDbObject(e.get(), list({1.0, 2.0}), pieces, kTol, true));
  expectRanges(paramRanges(pieces), {{0, 1.0}, {1.0, 2.0}, {2.0, 2 * kPi}});
  expectConcatenation(*e, pieces);
}

// Lightweight polylines --------------------------------------------------

struct Vertex
{
  // Bulge and widths describe the segment from this vertex to the next, so the values on a piece's
  // last vertex have no bearing on its shape while it is open.
  double x, y, bulge, startWidth, endWidth;
};

// The points are read in the plane of the polyline, without its elevation.
std::vector<Vertex> verticesOf(const OdRxObjectPtr& p)
{
  OdDbPolylinePtr pl = p;
  std::vector<Vertex> out;
  for (unsigned int i = 0; i < pl->numVerts(); ++i)
  {
    OdGePoint2d point;
    pl->getPointAt(i, point);
    Vertex v{point.x, point.y, pl->getBulgeAt(i), 0.0, 0.0};
    pl->getWidthsAt(i, v.startWidth, v.endWidth);
    out.push_back(v);
  }
  return out;
}

// Compares positions only; tests that care about bulges or widths check them on their own.
void expectPoints(const std::vector<Vertex>& actual, std::initializer_list<OdGePoint2d> expected)
{
  ASSERT_EQ(actual.size(), expected.size());
  size_t i = 0;
  for (const OdGePoint2d& e : expected)
  {
    EXPECT_NEAR(actual[i].x, e.x, 1e-9) << "vertex " << i;
    EXPECT_NEAR(actual[i].y, e.y, 1e-9) << "vertex " << i;
    ++i;
  }
}

TEST(SplitLightweight, CutsInsideSegments)
{
  OdDbPolylinePtr p = lightweight({{0, 0, 0.0}, {10, 0, 0.0}, {10, 10, 0.0}});
  p->setColorIndex(2);
  OdRxObjectPtrArray pieces;
  // The parameter counts segments, with the fraction running along the segment: 0.5 is (5,0) and
  // 1.5 is (10,5). The cuts are given in falling order and both take effect, unlike on an arc, so
  // the pieces must come out in order along the polyline.
  ASSERT_TRUE(SplitDbObject(p.get(), list({1.5, 0.5}), pieces, kTol, true));
  ASSERT_EQ(pieces.size(), 3u);
  expectPoints(verticesOf(pieces[0]), {{0, 0}, {5, 0}});
  expectPoints(verticesOf(pieces[1]), {{5, 0}, {10, 0}, {10, 5}});
  expectPoints(verticesOf(pieces[2]), {{10, 5}, {10, 10}});
  // Looked at on the middle piece, which has a cut at both ends.
  EXPECT_EQ(OdDbPolylinePtr(pieces[1])->colorIndex(), 2);
  expectConcatenation(*p, pieces);
}

TEST(SplitLightweight, CutAtAVertex)
{
  OdDbPolylinePtr p = lightweight({{0, 0, 0.0}, {10, 0, 0.0}, {10, 10, 0.0}});
  OdRxObjectPtrArray pieces;
  // The parameter 1.0 is the vertex (10,0) itself. It ends one piece and starts the next, and
  // neither may get a second copy of it as a segment of no length.
  ASSERT_TRUE(SplitDbObject(p.get(), list({1.0}), pieces, kTol, true));
  ASSERT_EQ(pieces.size(), 2u);
  expectPoints(verticesOf(pieces[0]), {{0, 0}, {10, 0}});
  expectPoints(verticesOf(pieces[1]), {{10, 0}, {10, 10}});
  expectConcatenation(*p, pieces);
}

// A half circle of bulge 1 from (0,0) to (2,0), widths 0 -> 2, cut at its
// middle: both parts quarter circles, bulge tan(pi/8), width 1 at the cut.
TEST(SplitLightweight, ArcPartsAndWidths)
{
  OdDbPolylinePtr p = lightweight({{0, 0, 1.0}, {2, 0, 0.0}});
  // The width grows evenly along the segment, so at parameter 0.5 it is 1.0, which must end the
  // first part and start the second.
  p->setWidthsAt(0, 0.0, 2.0);
  for (double sign : {1.0, -1.0})
  {
    SCOPED_TRACE(sign);
    // The same polyline is used for both senses; only the bulge changes and the widths stay as set
    // above.
    p->setBulgeAt(0, sign);
    OdRxObjectPtrArray pieces;
    ASSERT_TRUE(SplitDbObject(p.get(), list({0.5}), pieces, kTol, false));
    ASSERT_EQ(pieces.size(), 2u);
    const std::vector<Vertex> first = verticesOf(pieces[0]), second = verticesOf(pieces[1]);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // A bulge does not halve with the arc. The half circle has tan(pi/4) = 1, and each half of it
    // sweeps pi/2 and has tan(pi/8) = 0.414.
    EXPECT_NEAR(first[0].bulge, sign * std::tan(kPi / 8), 1e-12);
    EXPECT_NEAR(second[0].bulge, sign * std::tan(kPi / 8), 1e-12);
    EXPECT_NEAR(first[1].x, 1.0, 1e-12);
    // A positive bulge runs counter-clockwise, which from (0,0) to (2,0) leads below the chord
    // through (1,-1). The negative one passes through (1,1).
    EXPECT_NEAR(first[1].y, -sign, 1e-12);
    EXPECT_NEAR(first[0].startWidth, 0.0, 1e-12);
    EXPECT_NEAR(first[0].endWidth, 1.0, 1e-12);
    EXPECT_NEAR(second[0].startWidth, 1.0, 1e-12);
    EXPECT_NEAR(second[0].endWidth, 2.0, 1e-12);
    expectConcatenation(*p, pieces);
  }
}

TEST(SplitLightweight, ClosedSourceJoinsAtTheSeam)
{
  // A closed square; cuts in three sides give three pieces, the ones on
  // both sides of the seam joined into the last.
  OdDbPolylinePtr square = lightweight({{0, 0, 0.0}, {4, 0, 0.0}, {4, 4, 0.0}, {0, 4, 0.0}}, true);
  OdRxObjectPtrArray pieces;
  // The closing side from (0,4) to (0,0) is the segment from parameter 3 to 4. Cutting gives 0 to
  // 0.5, 0.5 to 1.5, 1.5 to 2.5 and 2.5 to 4, and the flag joins the first behind the last.
  ASSERT_TRUE(SplitDbObject(square.get(), list({0.5, 1.5, 2.5}), pieces, kTol, true));
  ASSERT_EQ(pieces.size(), 3u);
  expectPoints(verticesOf(pieces[0]), {{2, 0}, {4, 0}, {4, 2}});
  expectPoints(verticesOf(pieces[1]), {{4, 2}, {4, 4}, {2, 4}});
  // The seam vertex (0,0) appears once inside the joined piece, not as the end of one part and
  // again as the start of the other.
  expectPoints(verticesOf(pieces[2]), {{2, 4}, {0, 4}, {0, 0}, {2, 0}});
  for (const OdRxObjectPtr& piece : pieces)
    EXPECT_FALSE(OdDbPolylinePtr(piece)->isClosed());

  // Without the flag the four pieces stay as they are.
  ASSERT_TRUE(SplitDbObject(square.get(), list({0.5, 1.5, 2.5}), pieces, kTol, false));
  // Four and not seven: the lightweight split empties the array that still held the three pieces
  // of the call before.
  ASSERT_EQ(pieces.size(), 4u);
  expectConcatenation(*square, pieces);

  // Two pieces stay two.
  ASSERT_TRUE(SplitDbObject(square.get(), list({0.5}), pieces, kTol, true));
  // The flag is set here too, but joining across the seam would leave a single piece, and the one
  // cut would then not divide the square.
  EXPECT_EQ(pieces.size(), 2u);
}

// A piece that returns to its first point is closed, without a closing
// vertex of no length.
TEST(SplitLightweight, PieceReturningToItsStartIsClosed)
{
  // Passes through (0,0) twice, at parameters 0 and 3. The cut at 3.0 therefore separates a closed
  // triangle from a straight tail.
  OdDbPolylinePtr p = lightweight({{0, 0, 0.0}, {4, 0, 0.0}, {4, 4, 0.0}, {0, 0, 0.0}, {-3, 0, 0.0}});
  OdRxObjectPtrArray pieces;
  ASSERT_TRUE(SplitDbObject(p.get(), list({3.0}), pieces, kTol, true));
  ASSERT_EQ(pieces.size(), 2u);
  OdDbPolylinePtr loop = pieces[0];
  EXPECT_TRUE(loop->isClosed());
  // The second (0,0) is dropped because the closed flag already supplies the side back from (4,4).
  // Kept, it would add a closing segment of no length.
  expectPoints(verticesOf(pieces[0]), {{0, 0}, {4, 0}, {4, 4}});
  // With the flag off the same piece stays open and needs the second (0,0) as its fourth vertex,
  // or the side from (4,4) would be lost.
  ASSERT_TRUE(SplitDbObject(p.get(), list({3.0}), pieces, kTol, false));
  EXPECT_FALSE(OdDbPolylinePtr(pieces[0])->isClosed());
  expectPoints(verticesOf(pieces[0]), {{0, 0}, {4, 0}, {4, 4}, {0, 0}});
}

TEST(SplitLightweight, EmptyListFails)
{
  OdRxObjectPtrArray pieces;
  // Put in beforehand to show that the refusal clears the array.
  pieces.append(OdRxObjectPtr(quarterArc().get()));
  EXPECT_FALSE(SplitDbObject(lightweight({{0, 0, 0.0}, {1, 0, 0.0}}).get(), OdGeDoubleArray(), pieces, kTol, true));
  EXPECT_TRUE(pieces.isEmpty());
}

// 2D and 3D polylines ------------------------------------------------------

std::vector<Vertex> vertices2dOf(const OdRxObjectPtr& p)
{
  OdDb2dPolylinePtr pl = p;
  std::vector<Vertex> out;
  for (OdDbObjectIteratorPtr it = pl->vertexIterator(); !it->done(); it->step())
  {
    // Each vertex is an object of its own and carries the bulge and widths of the segment that
    // leaves it.
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity());
    out.push_back(Vertex{v->position().x, v->position().y, v->bulge(), v->startWidth(), v->endWidth()});
  }
  return out;
}

TEST(Split2dPolyline, CutsAtAVertexAndInside)
{
  OdDb2dPolylinePtr p = polyline2d({{0, 0, 0.0}, {10, 0, 0.0}, {10, 10, 0.0}});
  OdRxObjectPtrArray pieces;
  pieces.append(OdRxObjectPtr(quarterArc().get()));
  // The parameter 1.0 is a vertex and given twice; the repeat must not make an empty piece between
  // the two cuts.
  ASSERT_TRUE(SplitDbObject(p.get(), list({1.0, 1.0, 1.5}), pieces, kTol));
  ASSERT_EQ(pieces.size(), 4u) << "appended after the entry held";
  expectPoints(vertices2dOf(pieces[1]), {{0, 0}, {10, 0}});
  expectPoints(vertices2dOf(pieces[2]), {{10, 0}, {10, 5}});
  expectPoints(vertices2dOf(pieces[3]), {{10, 5}, {10, 10}});
  // The arc put in at the start is not part of the polyline, so it has to go before the pieces are
  // compared with their source.
  pieces.removeAt(0);
  expectConcatenation(*p, pieces);
}

TEST(Split2dPolyline, ArcPartsAndWidths)
{
  for (double sign : {1.0, -1.0})
  {
    SCOPED_TRACE(sign);
    // The half circle of the lightweight test, with the widths 0 -> 2 given on the vertex itself.
    // The expected numbers are the same, so both kinds of polyline must divide an arc alike.
    OdDb2dPolylinePtr p = polyline2d({{0, 0, sign, OdDb::k2dVertex, 0.0, 2.0}, {2, 0, 0.0}});
    OdRxObjectPtrArray pieces;
    ASSERT_TRUE(SplitDbObject(p.get(), list({0.5}), pieces, kTol));
    ASSERT_EQ(pieces.size(), 2u);
    const std::vector<Vertex> first = vertices2dOf(pieces[0]), second = vertices2dOf(pieces[1]);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(first[0].bulge, sign * std::tan(kPi / 8), 1e-12);
    EXPECT_NEAR(second[0].bulge, sign * std::tan(kPi / 8), 1e-12);
    EXPECT_NEAR(first[1].y, -sign, 1e-12);
    EXPECT_NEAR(first[0].startWidth, 0.0, 1e-12);
    EXPECT_NEAR(first[0].endWidth, 1.0, 1e-12);
    EXPECT_NEAR(second[0].startWidth, 1.0, 1e-12);
    EXPECT_NEAR(second[0].endWidth, 2.0, 1e-12);
    expectConcatenation(*p, pieces);
  }
}

// Three cuts on a half circle: every part's bulge is the tangent of a
// quarter of its own sweep, and the sweeps add up to pi.
TEST(Split2dPolyline, ThreeCutsOnAnArc)
{
  OdDb2dPolylinePtr p = polyline2d({{0, 0, 1.0}, {2, 0, 0.0}, {2, 3, 0.0}});
  OdRxObjectPtrArray pieces;
  // All three cuts fall in segment 0. The fourth piece therefore holds the last quarter of the arc
  // and also the line from (2,0) to (2,3).
  ASSERT_TRUE(SplitDbObject(p.get(), list({0.25, 0.5, 0.75}), pieces, kTol));
  ASSERT_EQ(pieces.size(), 4u);
  double sweep = 0.0;
  for (int i = 0; i < 4; ++i)
  {
    const std::vector<Vertex> v = vertices2dOf(pieces[i]);
    // Cutting the remaining arc step by step needs a new fraction each time: after 0.25 the cut at
    // 0.5 lies a third of the way along what is left. Equal bulges on all four parts show that
    // each sweeps pi/4.
    EXPECT_NEAR(v[0].bulge, std::tan(kPi / 16), 1e-12) << "piece " << i;
    // Inverts the bulge: four times its arctangent is the sweep.
    sweep += 4 * std::atan(v[0].bulge);
  }
  EXPECT_NEAR(sweep, kPi, 1e-12);
  expectConcatenation(*p, pieces);
}

TEST(Split2dPolyline, ClosedSourceAndRefusals)
{
  OdDb2dPolylinePtr square = polyline2d({{0, 0, 0.0}, {4, 0, 0.0}, {4, 4, 0.0}, {0, 4, 0.0}}, true);
  OdRxObjectPtrArray pieces;
  // 3.5 lies on the closing side, halfway from (0,4) to (0,0). The second piece has to end in a
  // vertex at (0,0), which the closed source has only as its first one.
  ASSERT_TRUE(SplitDbObject(square.get(), list({3.5}), pieces, kTol));
  // No joining across the seam here: the first piece starts at the source's first vertex, and the
  // cut at 3.5 simply makes two.
  ASSERT_EQ(pieces.size(), 2u);
  expectPoints(vertices2dOf(pieces[0]), {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}});
  expectPoints(vertices2dOf(pieces[1]), {{0, 2}, {0, 0}});
  EXPECT_FALSE(OdDb2dPolylinePtr(pieces[1])->isClosed());

  // This split appends, so the array has to be emptied by hand before the refusals can be shown to
  // add nothing.
  pieces.clear();
  EXPECT_FALSE(SplitDbObject(square.get(), OdGeDoubleArray(), pieces, kTol));
  // A single vertex has no segment to cut, so the parameter 0.5 has nowhere to fall.
  EXPECT_FALSE(SplitDbObject(polyline2d({{0, 0, 0.0}}).get(), list({0.5}), pieces, kTol));
  EXPECT_TRUE(pieces.isEmpty());
}

TEST(Split3dPolyline, CutsAndVertexCopies)
{
  OdDb3dPolylinePtr p = polyline3d({{0, 0, 0}, {0, 0, 8}, {6, 0, 8}});
  OdRxObjectPtrArray pieces;
  // The first segment is 8 long and runs along z, so 0.25 lies at z = 2. 1.0 is the middle vertex,
  // and 1.5 lies halfway along the second segment at x = 3.
  ASSERT_TRUE(SplitDbObject(p.get(), list({0.25, 1.0, 1.5}), pieces, kTol));
  ASSERT_EQ(pieces.size(), 4u);
  const OdGePoint3d expected[][2] = {
      {{0, 0, 0}, {0, 0, 2}}, {{0, 0, 2}, {0, 0, 8}}, {{0, 0, 8}, {3, 0, 8}}, {{3, 0, 8}, {6, 0, 8}}};
  for (int i = 0; i < 4; ++i)
  {
    OdDb3dPolylinePtr piece = pieces[i];
    EXPECT_LE(startOf(*piece).distanceTo(expected[i][0]), 1e-12) << i;
    EXPECT_LE(endOf(*piece).distanceTo(expected[i][1]), 1e-12) << i;
  }
  expectConcatenation(*p, pieces);
}

// Random cuts on polylines with arcs of both senses: the pieces always lay
// end to end into the source.
TEST(SplitPolylines, RandomCutsConcatenate)
{
  // Five vertices give four segments, which is where the range 0 to 4 of the random parameters
  // comes from. The 3D polyline has no bulges and changes height instead.
  const OdDbPolylinePtr lw = lightweight({{0, 0, 0.4}, {3, 0, -0.9}, {5, 2, 0.0}, {5, 5, 1.0}, {2, 6, 0.0}});
  const OdDb2dPolylinePtr p2d = polyline2d({{0, 0, 0.4}, {3, 0, -0.9}, {5, 2, 0.0}, {5, 5, 1.0}, {2, 6, 0.0}});
  const OdDb3dPolylinePtr p3d = polyline3d({{0, 0, 0}, {3, 0, 1}, {5, 2, 1}, {5, 5, -2}, {2, 6, 0}});
  // A fixed seed, so a failing trial number can be run again with the same cuts.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> param(0.0, 4.0);
  for (int trial = 0; trial < 40; ++trial)
  {
    SCOPED_TRACE(trial);
    OdGeDoubleArray cuts;
    // Runs through 1 to 5 cuts in turn.
    const int count = 1 + trial % 5;
    // Every seventh trial rounds down to whole numbers, which puts the cuts on vertices, makes
    // repeats likely and allows a cut at the start. The other trials cut almost surely inside
    // segments.
    for (int i = 0; i < count; ++i)
      cuts.append(trial % 7 == 0 ? std::floor(param(random)) : param(random));
    OdRxObjectPtrArray pieces;
    // These cuts go in as drawn, in no order. The flag is off, so the pieces stay exactly as cut.
    ASSERT_TRUE(SplitDbObject(lw.get(), cuts, pieces, kTol, false));
    expectConcatenation(*lw, pieces);
    // Sorted only after the lightweight split has seen the unsorted list; the 2D and 3D splits get
    // their cuts in rising order.
    std::sort(cuts.begin(), cuts.end());
    pieces.clear();
    ASSERT_TRUE(SplitDbObject(p2d.get(), cuts, pieces, kTol));
    expectConcatenation(*p2d, pieces);
    // The array must be cleared between these calls. The pieces of the 2D polyline would otherwise
    // stay in front, and the chain would be compared with the wrong source.
    pieces.clear();
    ASSERT_TRUE(SplitDbObject(p3d.get(), cuts, pieces, kTol));
    expectConcatenation(*p3d, pieces);
  }
}
} // namespace
