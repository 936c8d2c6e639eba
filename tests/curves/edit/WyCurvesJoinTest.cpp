// Joining polylines and splines: the vertices and segments of the joined
// polylines, the NURBS data of joined splines and, against Open CASCADE's
// evaluation of the operands, the joined spline's points along both pieces.
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "curves/edit/WyCurvesJoin.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbVertex.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;
using DbTest::lightweight;
using DbTest::polyline2d;

namespace
{
// A bulge is the tangent of a quarter of the arc's sweep, positive when counter-clockwise, and it
// belongs with the two widths to the segment that leaves the vertex. On the last vertex of an open
// polyline these three values shape nothing.
struct Vertex
{
  double x, y, bulge, startWidth, endWidth;
};

// The points come back in the polyline's own plane coordinates, so a normal of (0, 0, -1) does not
// flip the x values that the tests compare.
std::vector<Vertex> verticesOf(const OdDbPolyline& p)
{
  std::vector<Vertex> out;
  for (unsigned int i = 0; i < p.numVerts(); ++i)
  {
    OdGePoint2d point;
    p.getPointAt(i, point);
    Vertex v{point.x, point.y, p.getBulgeAt(i), 0.0, 0.0};
    p.getWidthsAt(i, v.startWidth, v.endWidth);
    out.push_back(v);
  }
  return out;
}

// A 2D polyline keeps its vertices as separate objects, so they are reached through an iterator
// instead of an index. The z of each position is dropped, and the records can then be compared by
// the same helper as the lightweight ones.
std::vector<Vertex> verticesOf(const OdDb2dPolyline& p)
{
  std::vector<Vertex> out;
  for (OdDbObjectIteratorPtr it = p.vertexIterator(); !it->done(); it->step())
  {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity());
    out.push_back(Vertex{v->position().x, v->position().y, v->bulge(), v->startWidth(), v->endWidth()});
  }
  return out;
}

void expectVertices(const std::vector<Vertex>& actual, std::initializer_list<Vertex> expected)
{
  // The sizes must agree before the loop indexes `actual`. ASSERT_EQ returns from this helper
  // only, so the calling test carries on after a mismatch.
  ASSERT_EQ(actual.size(), expected.size());
  size_t i = 0;
  for (const Vertex& e : expected)
  {
    // The index moves on here, which is why the messages below print i - 1.
    const Vertex& a = actual[i++];
    EXPECT_NEAR(a.x, e.x, 1e-12) << "vertex " << i - 1;
    EXPECT_NEAR(a.y, e.y, 1e-12) << "vertex " << i - 1;
    EXPECT_NEAR(a.bulge, e.bulge, 1e-12) << "vertex " << i - 1;
    EXPECT_NEAR(a.startWidth, e.startWidth, 1e-12) << "vertex " << i - 1;
    EXPECT_NEAR(a.endWidth, e.endWidth, 1e-12) << "vertex " << i - 1;
  }
}

// One straight piece of bulge 0. The direction from the first to the second point matters, because
// the tests choose the joint case by it.
OdDbPolylinePtr segment(double x0, double y0, double x1, double y1)
{
  return lightweight({{x0, y0, 0.0}, {x1, y1, 0.0}});
}

// Every vertex order of the three joint cases gives (0,0), (1,0), (2,0).
TEST(JoinLightweight, JointCases)
{
  struct Case
  {
    const char* name;
    OdDbPolylinePtr a, b;
  };
  // When the first operand's start is the joint, the second one has to come first in the result:
  // start-start turns (1,0)->(0,0) round and puts it in front, while start-end puts (0,0)->(1,0)
  // in front as it is. The expected order is therefore the same in all four cases.
  const Case cases[] = {
      {"end-start", segment(0, 0, 1, 0), segment(1, 0, 2, 0)},
      {"end-end", segment(0, 0, 1, 0), segment(2, 0, 1, 0)},
      {"start-start", segment(1, 0, 2, 0), segment(1, 0, 0, 0)},
      {"start-end", segment(1, 0, 2, 0), segment(0, 0, 1, 0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Declared inside the loop, so each case starts from a null pointer and the join has to supply
    // the polyline itself.
    OdDbPolylinePtr result;
    ASSERT_TRUE(JoinDbObjects(c.a, c.b, result, 0, kTol));
    expectVertices(verticesOf(*result), {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}});
    EXPECT_FALSE(result->isClosed());
  }
}

// A reversed operand keeps each arc on its own segment, turned the other
// way, and the joint vertex carries the segment that leaves it.
TEST(JoinLightweight, ReversedArcsAndWidthsStayOnTheirSegments)
{
  OdDbPolylinePtr a = lightweight({{0, 0, 0.0}, {1, 0, 0.0}});
  // From (3,0) back to (1,0): an arc (3,0)->(2,0) of bulge 0.5 with widths
  // 1 -> 2, then a line (2,0)->(1,0) with widths 3 -> 4.
  OdDbPolylinePtr b = lightweight({{3, 0, 0.5}, {2, 0, 0.0}, {1, 0, 0.0}});
  // The index is that of the vertex where the segment starts: 0 is the arc from (3,0), 1 the line
  // from (2,0).
  b->setWidthsAt(0, 1.0, 2.0);
  b->setWidthsAt(1, 3.0, 4.0);
  OdDbPolylinePtr result;
  ASSERT_TRUE(JoinDbObjects(a, b, result, 0, kTol));
  // Reversing swaps the two widths of a segment and negates its bulge, and both move to the
  // segment's other end. The line (2,0)->(1,0) with 3 -> 4 becomes a record at (1,0) with 4 -> 3,
  // and the arc's 0.5 with 1 -> 2 becomes -0.5 with 2 -> 1 at (2,0).
  expectVertices(verticesOf(*result),
                 {{0, 0, 0, 0, 0}, {1, 0, 0, 4, 3}, {2, 0, -0.5, 2, 1}, {3, 0, 0, 0, 0}});
}

// The joint takes the second operand's first record: an arc that starts
// the second operand stays an arc.
TEST(JoinLightweight, JointKeepsTheArcLeavingIt)
{
  // The 0.7 sits on the last vertex of an open polyline, where it bends nothing. Kept at the joint
  // it would replace the half circle (bulge 1.0) that leaves (1,0) in the second operand.
  OdDbPolylinePtr a = lightweight({{0, 0, 0.0}, {1, 0, 0.7}});
  OdDbPolylinePtr b = lightweight({{1, 0, 1.0}, {3, 0, 0.0}});
  OdDbPolylinePtr result;
  ASSERT_TRUE(JoinDbObjects(a, b, result, 0, kTol));
  expectVertices(verticesOf(*result), {{0, 0, 0, 0, 0}, {1, 0, 1.0, 0, 0}, {3, 0, 0, 0, 0}});
}

// The distance at the end parameter is measured from the curve's start, so it is the whole length.
double lengthOf(const OdDbCurve& c)
{
  double end = 0.0, length = 0.0;
  c.getEndParam(end);
  c.getDistAtParam(end, length);
  return length;
}

// The joined curve runs through both operands and is as long as both: a
// bulge left on the wrong segment would bend another piece.
void expectRunsThroughOperands(const OdDbCurve& joined, const OdDbCurve& a, const OdDbCurve& b)
{
  // The samples below show only that the operands lie on the joined curve. The length also rules
  // out an extra stretch in it, such as a piece run through twice.
  EXPECT_NEAR(lengthOf(joined), lengthOf(a) + lengthOf(b), 1e-9);
  for (const OdDbCurve* operand : {&a, &b})
  {
    double s = 0.0, e = 0.0;
    operand->getStartParam(s);
    operand->getEndParam(e);
    // 201 samples with both ends included. Over a parameter range of 0 to 3 the step is 0.015, so
    // each segment gets many samples and a wrongly bent arc shows up between its vertices.
    for (int i = 0; i <= 200; ++i)
    {
      OdGePoint3d p, onJoined;
      ASSERT_EQ(operand->getPointAtParam(s + (e - s) * i / 200.0, p), eOk);
      ASSERT_EQ(joined.getClosestPointTo(p, onJoined), eOk);
      EXPECT_LE(p.distanceTo(onJoined), 1e-9) << i;
    }
  }
}

// Operands with arcs and widths in every joint case, lightweight and 2D.
TEST(JoinPolylines, JoinedShapeIsTheOperands)
{
  // Three curves that meet at (5,1): the first ends there, the second ends there, and the third
  // starts there. The bulges differ in size and sign, so one that lands on a neighbouring segment
  // or keeps its sign on reversal changes the shape.
  const OdDbPolylinePtr forward = lightweight({{0, 0, 0.5}, {2, 0, -1.0}, {4, 0, 0.0}, {5, 1, 0.0}});
  const OdDbPolylinePtr backward = lightweight({{9, 3, 0.3}, {7, 2, 1.0}, {5, 1, 0.0}});
  const OdDbPolylinePtr onward = lightweight({{5, 1, 0.7}, {7, 2, -0.3}, {9, 3, 0.0}});
  struct Case
  {
    const char* name;
    OdDbPolylinePtr a, b;
  };
  // Only the order and the direction of the operands vary. The last case needs a curve of its own
  // that starts at (9,3), where `backward` starts as well.
  const Case cases[] = {
      {"end-start", forward, onward},
      {"end-end", forward, backward},
      {"start-end", onward, forward},
      {"start-start", backward, lightweight({{9, 3, -0.4}, {10, 5, 0.2}, {12, 5, 0.0}})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbPolylinePtr joined;
    ASSERT_TRUE(JoinDbObjects(c.a, c.b, joined, 0, kTol));
    expectRunsThroughOperands(*joined, *c.a, *c.b);
  }
  // The end-end case again with the same numbers, so the second operand is reversed here too and
  // its bulges have to change place and sign.
  const OdDb2dPolylinePtr a2d = polyline2d({{0, 0, 0.5}, {2, 0, -1.0}, {4, 0, 0.0}, {5, 1, 0.0}});
  const OdDb2dPolylinePtr b2d = polyline2d({{9, 3, 0.3}, {7, 2, 1.0}, {5, 1, 0.0}});
  OdDb2dPolylinePtr joined2d;
  ASSERT_TRUE(JoinDbObjects(a2d, b2d, joined2d, 0, kTol));
  expectRunsThroughOperands(*joined2d, *a2d, *b2d);
}

TEST(JoinLightweight, RepeatedVerticesAndSetUp)
{
  // (1,0) is given twice, which makes a segment of no length. The result is expected to hold that
  // point once: four vertices and two, less the repeated one and the shared joint, leave four.
  OdDbPolylinePtr a = lightweight({{0, 0, 0.0}, {1, 0, 0.0}, {1, 0, 0.0}, {2, 0, 0.0}});
  a->setNormal(OdGeVector3d(0, 0, -1));
  a->setElevation(4.0);
  a->setThickness(2.0);
  a->setColorIndex(3);
  // The second operand lies in the same plane as the first, but no thickness or colour is set on
  // it. The 2.0 and the 3 expected below are thus the first operand's.
  OdDbPolylinePtr b = lightweight({{2, 0, 0.0}, {3, 1, 0.0}});
  b->setNormal(OdGeVector3d(0, 0, -1));
  b->setElevation(4.0);
  OdDbPolylinePtr result;
  ASSERT_TRUE(JoinDbObjects(a, b, result, 0, kTol));
  expectVertices(verticesOf(*result), {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 1, 0, 0, 0}});
  EXPECT_TRUE(result->normal().isEqualTo(OdGeVector3d(0, 0, -1)));
  EXPECT_EQ(result->elevation(), 4.0);
  EXPECT_EQ(result->thickness(), 2.0);
  EXPECT_EQ(result->colorIndex(), 3);
}

TEST(JoinLightweight, EndsThatDoNotMeet)
{
  // The nearest ends, (1,0) and (2,0), are 1 apart. A refused join leaves the null pointer null,
  // so a caller can test either the return value or the result.
  OdDbPolylinePtr result;
  EXPECT_FALSE(JoinDbObjects(segment(0, 0, 1, 0), segment(2, 0, 3, 0), result, 0, kTol));
  EXPECT_TRUE(result.isNull());
}

// Copies of the vertices; the joint once; the operands keep their own.
TEST(Join2dPolyline, JointOnceAndOperandsIntact)
{
  OdDb2dPolylinePtr a = polyline2d({{0, 0, 0.0}, {1, 0, 0.0}});
  // The arc runs from (2,0) to (1,0) with widths 1 -> 2. Its end meets the first operand's end, so
  // it is reversed and should come out as bulge -0.4 with widths 2 -> 1 on the joint vertex.
  OdDb2dPolylinePtr b = polyline2d({{2, 0, 0.4, OdDb::k2dVertex, 1.0, 2.0}, {1, 0, 0.0}});
  OdDb2dPolylinePtr result;
  ASSERT_TRUE(JoinDbObjects(a, b, result, 0, kTol));
  expectVertices(verticesOf(*result), {{0, 0, 0, 0, 0}, {1, 0, -0.4, 2, 1}, {2, 0, 0, 0, 0}});
  // Read again after the join: reversing the second operand must work on copies, or these vertices
  // would show the turned order and the negated bulge.
  expectVertices(verticesOf(*a), {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
  expectVertices(verticesOf(*b), {{2, 0, 0.4, 1, 2}, {1, 0, 0, 0, 0}});
  EXPECT_FALSE(result->isClosed());
}

TEST(JoinDispatch, LikeKindsOnly)
{
  // The result starts out holding a line, so that "left alone" and "emptied" can be told apart.
  // The calls below share this pointer and depend on their order.
  OdSmartPtr<OdDbObject> result = OdDbLine::createObject();
  OdDbSplinePtr spline = OdDbSpline::createObject();
  // Wrapping both operands as plain OdDbObject pointers selects the general overload, which has to
  // find out the kinds at run time.
  EXPECT_FALSE(JoinDbObjects(OdSmartPtr<OdDbObject>(spline), OdSmartPtr<OdDbObject>(segment(0, 0, 1, 0)), result,
                             0, kTol));
  EXPECT_FALSE(result.isNull()) << "unlike kinds leave the result alone";
  // A lightweight and a 2D polyline count as unlike kinds, although their ends meet at (1,0).
  EXPECT_FALSE(JoinDbObjects(OdSmartPtr<OdDbObject>(segment(0, 0, 1, 0)),
                             OdSmartPtr<OdDbObject>(polyline2d({{1, 0, 0.0}, {2, 0, 0.0}})), result, 0, kTol));
  EXPECT_FALSE(result.isNull());
  EXPECT_FALSE(JoinDbObjects(OdSmartPtr<OdDbObject>(segment(0, 0, 1, 0)),
                             OdSmartPtr<OdDbObject>(segment(5, 0, 6, 0)), result, 0, kTol));
  EXPECT_TRUE(result.isNull()) << "like kinds that do not meet empty the result";
  // The result is null at this point, after the refusal above, so the join has to create the
  // polyline that the cast then finds.
  EXPECT_TRUE(JoinDbObjects(OdSmartPtr<OdDbObject>(segment(0, 0, 1, 0)),
                            OdSmartPtr<OdDbObject>(segment(1, 0, 2, 0)), result, 0, kTol));
  EXPECT_FALSE(OdDbPolyline::cast(result.get()).isNull());
}

// Goes through OdDbCurve, so the caller need not know which kind of curve the list holds.
OdGePoint2d startOf(const OdSmartPtr<OdDbObject>& p)
{
  OdGePoint3d s;
  OdDbCurve::cast(p.get())->getStartPoint(s);
  return OdGePoint2d(s.x, s.y);
}

OdGePoint2d endOf(const OdSmartPtr<OdDbObject>& p)
{
  OdGePoint3d e;
  OdDbCurve::cast(p.get())->getEndPoint(e);
  return OdGePoint2d(e.x, e.y);
}

// AB and CD come first but have no end in common, so the chain can close only once BC has been
// added to one of them. A single pass over neighbouring entries would leave more than one piece.
TEST(JoinList, ChainsGrowOneJointAtATime)
{
  // A (0,0), B (1,0), C (2,0), D (3,0), E (4,0); given AB, CD, BC, DE.
  OdList<OdSmartPtr<OdDbObject>> input{OdSmartPtr<OdDbObject>(segment(0, 0, 1, 0)),
                                       OdSmartPtr<OdDbObject>(segment(2, 0, 3, 0)),
                                       OdSmartPtr<OdDbObject>(segment(1, 0, 2, 0)),
                                       OdSmartPtr<OdDbObject>(segment(3, 0, 4, 0))};
  OdList<OdSmartPtr<OdDbObject>> output;
  // The tolerance equals the length of every segment, so B and C lie exactly one tolerance apart.
  // All five points are still expected in the chain, so points at that distance must not be taken
  // as one.
  JoinDbObjects(input, output, 0, OdGeTol(1.0, 1.0));
  EXPECT_TRUE(input.empty());
  ASSERT_EQ(output.size(), 1u);
  EXPECT_TRUE(startOf(output.front()).isEqualTo(OdGePoint2d(0, 0)));
  EXPECT_TRUE(endOf(output.front()).isEqualTo(OdGePoint2d(4, 0)));
  // Four segments bring eight vertices, and the three joints are each kept once: 8 - 3 = 5.
  EXPECT_EQ(OdDbPolyline::cast(output.front().get())->numVerts(), 5u);
}

// The segments run from 3i to 3i + 1, which leaves gaps of 2 between them. The output already
// holds one entry, so four are expected: that one first, then the three in the order given.
TEST(JoinList, NothingMeetsKeepsTheOrderAfterEarlierOutput)
{
  OdSmartPtr<OdDbObject> earlier(segment(9, 9, 8, 8));
  std::vector<OdSmartPtr<OdDbObject>> given;
  for (int i = 0; i < 3; ++i)
    given.push_back(OdSmartPtr<OdDbObject>(segment(3 * i, 0, 3 * i + 1, 0)));
  OdList<OdSmartPtr<OdDbObject>> input(given.begin(), given.end());
  OdList<OdSmartPtr<OdDbObject>> output{earlier};
  JoinDbObjects(input, output, 0, kTol);
  ASSERT_EQ(output.size(), 4u);
  // Pointers are compared, not shapes: a segment that joins nothing must be passed on as the same
  // object and not as a copy. The iterator starts on the earlier entry and is therefore advanced
  // before each comparison.
  auto it = output.begin();
  EXPECT_EQ(it->get(), earlier.get());
  for (const OdSmartPtr<OdDbObject>& g : given)
    EXPECT_EQ((++it)->get(), g.get());
}

// Splines -------------------------------------------------------------------

using DbTest::NurbsData;
using DbTest::splineOf;

// Open CASCADE's curve of the same data, the independent evaluator.
Handle(Geom_BSplineCurve) occtOf(const NurbsData& d)
{
  // Open CASCADE arrays here run from 1, hence the `int(i) + 1` in every SetValue below.
  TColgp_Array1OfPnt poles(1, int(d.points.size()));
  for (size_t i = 0; i < d.points.size(); ++i)
    poles.SetValue(int(i) + 1, gp_Pnt(d.points[i].x, d.points[i].y, d.points[i].z));
  // NurbsData lists each knot as often as it occurs, while Geom_BSplineCurve wants distinct knots
  // with multiplicities: {0,0,0,0,1,1,1,1} becomes {0,1} with {4,4}.
  std::vector<double> unique;
  std::vector<int> mults;
  for (double k : d.knots)
  {
    // Exact comparison works because repeated knots are written as the same literal. The list must
    // be in rising order, since only the last knot is looked at.
    if (!unique.empty() && k == unique.back())
      ++mults.back();
    else
    {
      unique.push_back(k);
      mults.push_back(1);
    }
  }
  TColStd_Array1OfReal u(1, int(unique.size()));
  TColStd_Array1OfInteger m(1, int(unique.size()));
  for (size_t i = 0; i < unique.size(); ++i)
  {
    u.SetValue(int(i) + 1, unique[i]);
    m.SetValue(int(i) + 1, mults[i]);
  }
  // No weights means a polynomial curve, which has a constructor of its own.
  if (d.weights.empty())
    return new Geom_BSplineCurve(poles, u, m, d.degree);
  TColStd_Array1OfReal w(1, int(d.weights.size()));
  for (size_t i = 0; i < d.weights.size(); ++i)
    w.SetValue(int(i) + 1, d.weights[i]);
  return new Geom_BSplineCurve(poles, w, u, m, d.degree);
}

// The joined spline at the parameters of a piece, moved to start at `from`,
// lies where Open CASCADE puts the piece.
void expectRunsThrough(const OdDbSpline& joined, const NurbsData& piece, double from)
{
  Handle(Geom_BSplineCurve) theirs = occtOf(piece);
  const double a = piece.knots.front(), b = piece.knots.back();
  for (int i = 0; i <= 50; ++i)
  {
    // The sample is taken in the piece's own range and shifted for the joined spline. For a piece
    // over 0.5 to 2.5 placed at 2.0, t = 1.25 is read at 2.75. Only a shift is allowed for, so a
    // join that rescaled a piece's knots would fail.
    const double t = a + (b - a) * i / 50.0;
    OdGePoint3d ours;
    ASSERT_EQ(joined.getPointAtParam(from + (t - a), ours), eOk);
    const gp_Pnt p = theirs->Value(t);
    EXPECT_LE(ours.distanceTo(OdGePoint3d(p.X(), p.Y(), p.Z())), 1e-9) << "t " << t;
  }
}

// Ends at (3,0,0), where cubicB starts. Both have four control points over 0 to 1 with fourfold
// end knots, so each passes through its first and last control point.
NurbsData cubicA()
{
  return {3, {{0, 0, 0}, {1, 2, 0}, {2, 2, 1}, {3, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1}, {}};
}

NurbsData cubicB()
{
  return {3, {{3, 0, 0}, {4, -2, 0}, {5, -1, 2}, {6, 1, 0}}, {0, 0, 0, 0, 1, 1, 1, 1}, {}};
}

// getNurbsData hands out everything at once; the other values are only there to receive it.
std::vector<double> knotsOf(const OdDbSpline& s)
{
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double ctrlTol = 0.0, knotTol = 0.0;
  s.getNurbsData(degree, rational, closed, periodic, points, knots, weights, ctrlTol, knotTol);
  return std::vector<double>(knots.begin(), knots.end());
}

TEST(JoinSpline, KnotsAndControlPointsOfTheTwoJoints)
{
  struct Case
  {
    int option;
    int controlPoints;
    std::vector<double> knots;
  };
  // Merging keeps the shared control point once, 4 + 4 - 1 = 7, and the joint knot three times.
  // Without it both copies stay, 8 points, and the knot occurs four times. Both agree with knots =
  // control points + degree + 1: 11 and 12.
  const Case cases[] = {
      {kJoinMergeJoint, 7, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}},
      {0, 8, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.option);
    // Swapping the operands must change nothing, because only A's end meets B's start. A therefore
    // lies over 0 to 1 and B over 1 to 2 in either order.
    for (bool swapped : {false, true})
    {
      OdDbSplinePtr a = splineOf(cubicA()), b = splineOf(cubicB()), result;
      ASSERT_TRUE(swapped ? JoinDbObjects(b, a, result, c.option, kTol) : JoinDbObjects(a, b, result, c.option, kTol));
      EXPECT_EQ(result->numControlPoints(), c.controlPoints);
      EXPECT_EQ(knotsOf(*result), c.knots);
      expectRunsThrough(*result, cubicA(), 0.0);
      expectRunsThrough(*result, cubicB(), 1.0);
    }
  }
}

// A second piece whose range does not start at 0 follows the first piece
// without moving its knots.
TEST(JoinSpline, SecondPieceOfAnotherRange)
{
  // Joined behind a piece that ends at 2, this one has to move by 1.5: its range 0.5 to 2.5
  // becomes 2 to 4 and its inner knot 1.25 becomes 2.75.
  NurbsData second = {3,
                      {{3, 0, 0}, {4, -2, 0}, {5, -1, 2}, {6, 1, 0}, {7, 0, 1}},
                      {0.5, 0.5, 0.5, 0.5, 1.25, 2.5, 2.5, 2.5, 2.5},
                      {}};
  NurbsData first = {3,
                     {{0, 0, 0}, {1, 2, 0}, {2, 2, 1}, {2.5, 1, 0}, {3, 0, 0}},
                     {-1, -1, -1, -1, 0.3, 2, 2, 2, 2},
                     {}};
  // The cast gives both list elements the type int, so that the braced list can be deduced.
  for (int option : {0, int(kJoinMergeJoint)})
  {
    SCOPED_TRACE(option);
    OdDbSplinePtr result;
    ASSERT_TRUE(JoinDbObjects(splineOf(first), splineOf(second), result, option, kTol));
    expectRunsThrough(*result, first, -1.0);
    expectRunsThrough(*result, second, 2.0);
  }
}

NurbsData rationalArcQuarter()
{
  // A quarter of the unit circle from (1,0) to (0,1), then the second
  // quadratic piece of the same circle scaled in weight.
  const double w = std::sqrt(0.5);
  // The middle weight is the cosine of half the sweep, cos 45°. At t = 0.5 both x and y are (1 +
  // 2w) / (2 + 2w) = 0.7071, which lies on the circle.
  return {2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 0, 1, 1, 1}, {1, w, 1}};
}

TEST(JoinSpline, RationalPiecesKeepTheirShape)
{
  const double w = std::sqrt(0.5);
  // The next quarter with weights 4, 4w, 4: the same arc as 1, w, 1.
  const NurbsData heavy = {2, {{0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}}, {0, 0, 0, 1, 1, 1}, {4, 4 * w, 4}};
  // Has no weights at all, so it has to enter the rational result with weights of 1.
  const NurbsData polynomial = {2, {{0, 1, 0}, {-1, 2, 0}, {-2, 1, 0}}, {0, 0, 0, 1, 1, 1}, {}};
  // The heavy piece starts with weight 4 where the first ends with 1. One merged control point can
  // serve both only if a whole piece is scaled, here by 4, since a common factor on all weights
  // leaves a rational curve unchanged.
  for (const NurbsData& second : {heavy, polynomial})
    for (int option : {0, int(kJoinMergeJoint)})
    {
      SCOPED_TRACE(option);
      OdDbSplinePtr result;
      ASSERT_TRUE(JoinDbObjects(splineOf(rationalArcQuarter()), splineOf(second), result, option, kTol));
      EXPECT_TRUE(result->isRational());
      expectRunsThrough(*result, rationalArcQuarter(), 0.0);
      expectRunsThrough(*result, second, 1.0);
    }
}

TEST(JoinSpline, PowerMeanOfTheJointWeights)
{
  NurbsData a = cubicA(), b = cubicB();
  a.weights = {1, 2, 3, 1};
  b.weights = {4, 1, 1, 1};
  OdDbSplinePtr result;
  ASSERT_TRUE(JoinDbObjects(splineOf(a), splineOf(b), result, kJoinMergeJoint | kJoinMeanWeight, kTol));
  ASSERT_EQ(result->numControlPoints(), 7);
  // The joint weights are 1 and 4, and the value is their power mean with exponent 3: the cube
  // root of (1 + 64) / 2 = 32.5.
  EXPECT_NEAR(result->weightAt(3), 3.1912521494299537, 1e-15);
  // The neighbours keep their own weights, so the pieces are not scaled to match. Changing one
  // weight alone alters a rational curve, and this option therefore does not preserve the
  // operands' shape near the joint.
  EXPECT_EQ(result->weightAt(2), 3.0);
  EXPECT_EQ(result->weightAt(4), 1.0);
}

TEST(JoinSpline, Refusals)
{
  OdDbSplinePtr a = splineOf(cubicA());
  // Turned round, this spline ends at (3,0,0) instead of starting there. Polylines are reversed to
  // fit in such a case; splines are refused.
  NurbsData reversedB = cubicB();
  std::reverse(reversedB.points.begin(), reversedB.points.end());
  NurbsData quadratic = {2, {{3, 0, 0}, {4, 1, 0}, {5, 0, 0}}, {0, 0, 0, 1, 1, 1}, {}};
  // Every control point moves by the same amount, so the shape stays and only the gap at the joint
  // changes. A gap of 1e-10 is refused and one of half that is joined.
  NurbsData apart = cubicB();
  for (OdGePoint3d& p : apart.points)
    p.x += 1e-10;
  NurbsData near = cubicB();
  for (OdGePoint3d& p : near.points)
    p.x += 0.5e-10;
  struct Case
  {
    const char* name;
    NurbsData second;
    bool joins;
  };
  const Case cases[] = {
      {"end to end", reversedB, false},
      {"cubic and quadratic", quadratic, false},
      {"one tolerance apart", apart, false},
      {"closer than the tolerance", near, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbSplinePtr result;
    EXPECT_EQ(JoinDbObjects(a, splineOf(c.second), result, kJoinMergeJoint, kTol), c.joins);
    // The result is filled exactly when the join succeeds; a refusal leaves it null.
    EXPECT_EQ(result.isNull(), !c.joins);
  }
}

TEST(JoinSpline, WritesIntoTheSplineHeld)
{
  // Both pointers name one spline, so a join that replaced the object instead of writing into it
  // would leave `held` with its four old control points.
  OdDbSplinePtr held = splineOf(cubicB()), result = held;
  ASSERT_TRUE(JoinDbObjects(splineOf(cubicA()), splineOf(cubicB()), result, kJoinMergeJoint, kTol));
  EXPECT_EQ(result.get(), held.get());
  EXPECT_EQ(held->numControlPoints(), 7);
}
} // namespace
