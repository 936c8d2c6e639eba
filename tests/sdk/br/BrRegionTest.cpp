// Regions made from loops of curves: one per closed loop, areas and
// perimeters of the closed forms, and edges that walk around each loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "br/BrTraversers.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeCurve3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "sdk/ge/GeTestUtil.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace
{
OdRxObjectPtr line(const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  return OdRxObjectPtr(p);
}

OdRxObjectPtr arc(const OdGePoint3d& center, double radius, double start, double end)
{
  const OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(center);
  p->setRadius(radius);
  p->setStartAngle(start);
  p->setEndAngle(end);
  return OdRxObjectPtr(p);
}

OdRxObjectPtr circle(const OdGePoint3d& center, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(center);
  p->setRadius(radius);
  return OdRxObjectPtr(p);
}

OdRxObjectPtr ellipse(const OdGeVector3d& normal, const OdGeVector3d& major, double ratio)
{
  const OdDbEllipsePtr p = OdDbEllipse::createObject();
  EXPECT_EQ(p->set(OdGePoint3d(1.0, 2.0, 3.0), normal, major, ratio), eOk);
  return OdRxObjectPtr(p);
}

// The stadium of two sides of length 4 and two half circles of radius 1.
OdRxObjectPtr stadium()
{
  const OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(0.0, 0.0));
  p->addVertexAt(1, OdGePoint2d(4.0, 0.0), 1.0);
  p->addVertexAt(2, OdGePoint2d(4.0, 2.0));
  p->addVertexAt(3, OdGePoint2d(0.0, 2.0), 1.0);
  p->setClosed(true);
  return OdRxObjectPtr(p);
}

OdRxObjectPtr triangle2d()
{
  const OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  for (const OdGePoint3d& point : {OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0), OdGePoint3d(0, 3, 0)})
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(point);
    p->appendVertex(pVertex);
  }
  p->makeClosed();
  return OdRxObjectPtr(p);
}

OdRxObjectPtr triangle3d()
{
  const OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& point : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 1)})
  {
    const OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(point);
    p->appendVertex(pVertex);
  }
  p->makeClosed();
  return OdRxObjectPtr(p);
}

// The unit circle as a rational quadratic spline of four quarters.
OdRxObjectPtr splineCircle()
{
  return OdRxObjectPtr(DbTest::unitCircleSpline());
}

OdDbRegionPtr onlyRegion(const OdRxObjectPtrArray& curves)
{
  OdRxObjectPtrArray regions;
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.size(), 1u);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegionPtr(regions[0]);
}

bool samePoint(const OdGePoint3d& a, const OdGePoint3d& b)
{
  return a.distanceTo(b) <= 1e-9;
}

// The points of an edge's vertices, as its curve's ends must be.
void expectCurveOnVertices(const OdBrEdge& edge, double& length)
{
  OdBrVertex v1, v2;
  ASSERT_TRUE(edge.getVertex1(v1));
  ASSERT_TRUE(edge.getVertex2(v2));
  std::unique_ptr<OdGeCurve3d> pCurve(edge.getCurve());
  ASSERT_TRUE(pCurve);
  OdGeInterval range;
  OdGePoint3d start, end;
  pCurve->getInterval(range, start, end);
  EXPECT_TRUE(samePoint(start, v1.getPoint()));
  EXPECT_TRUE(samePoint(end, v2.getPoint()));
  length += pCurve->length(range.lowerBound(), range.upperBound());
}

bool shareVertex(const OdBrEdge& a, const OdBrEdge& b)
{
  OdBrVertex a1, a2, b1, b2;
  a.getVertex1(a1);
  a.getVertex2(a2);
  b.getVertex1(b1);
  b.getVertex2(b2);
  return a1.isEqualTo(&b1) || a1.isEqualTo(&b2) || a2.isEqualTo(&b1) || a2.isEqualTo(&b2);
}

// Walks every loop of every face: consecutive edges meet and the last meets
// the first. Gives the length of all edges.
double walkLoops(const OdDbRegion& region)
{
  OdBrBrep brep;
  EXPECT_EQ(region.brep(brep), eOk);
  double length = 0.0;
  OdBrBrepFaceTraverser faces;
  EXPECT_EQ(faces.setBrep(brep), odbrOK);
  for (; !faces.done(); faces.next())
  {
    OdBrFaceLoopTraverser loops;
    EXPECT_EQ(loops.setFace(faces.getFace()), odbrOK);
    for (; !loops.done(); loops.next())
    {
      std::vector<OdBrEdge> edges;
      OdBrLoopEdgeTraverser walk;
      EXPECT_EQ(walk.setLoop(loops.getLoop()), odbrOK);
      for (; !walk.done(); walk.next())
        edges.push_back(walk.getEdge());
      EXPECT_FALSE(edges.empty());
      for (std::size_t i = 0; i < edges.size(); ++i)
      {
        expectCurveOnVertices(edges[i], length);
        EXPECT_TRUE(shareVertex(edges[i], edges[(i + 1) % edges.size()])) << "edge " << i;
      }
    }
  }
  return length;
}

struct LoopCase
{
  const char* name;
  std::function<OdRxObjectPtrArray()> curves;
  double area, perimeter;
  OdGeVector3d normal;
};

OdRxObjectPtrArray arrayOf(std::initializer_list<OdRxObjectPtr> curves)
{
  OdRxObjectPtrArray array;
  for (const OdRxObjectPtr& p : curves)
    array.append(p);
  return array;
}

// The perimeter of an ellipse by Gauss-Kummer's series in h.
double ellipsePerimeter(double a, double b)
{
  const double h = (a - b) * (a - b) / ((a + b) * (a + b));
  double sum = 1.0, term = 1.0, hn = 1.0;
  for (int n = 1; n < 60; ++n)
  {
    term *= (0.5 - (n - 1)) / n; // binomial(1/2, n)
    hn *= h;
    sum += term * term * hn;
  }
  return kPi * (a + b) * sum;
}
const OdGeVector3d kTilted = OdGeVector3d(0.0, 1.0, 1.0).normal();

const LoopCase kLoops[] = {
  // Out of order, one of them backwards.
  {"rectangle",
   [] {
     return arrayOf({line({0, 0, 0}, {3, 0, 0}), line({0, 2, 0}, {3, 2, 0}), line({3, 0, 0}, {3, 2, 0}),
                     line({0, 2, 0}, {0, 0, 0})});
   },
   6.0, 10.0, OdGeVector3d::kZAxis},
  {"circle", [] { return arrayOf({circle({1, 1, 0}, 2.0)}); }, 4.0 * kPi, 4.0 * kPi, OdGeVector3d::kZAxis},
  {"two half circles", [] { return arrayOf({arc({0, 0, 0}, 1.0, 0.0, kPi), arc({0, 0, 0}, 1.0, kPi, 2 * kPi)}); },
   kPi, 2.0 * kPi, OdGeVector3d::kZAxis},
  {"half disc", [] { return arrayOf({arc({0, 0, 0}, 1.0, 0.0, kPi), line({-1, 0, 0}, {1, 0, 0})}); }, kPi / 2.0,
   kPi + 2.0, OdGeVector3d::kZAxis},
  {"stadium", [] { return arrayOf({stadium()}); }, 8.0 + kPi, 8.0 + 2.0 * kPi, OdGeVector3d::kZAxis},
  {"ellipse", [] { return arrayOf({ellipse(OdGeVector3d::kZAxis, OdGeVector3d(3, 0, 0), 0.5)}); }, 4.5 * kPi,
   ellipsePerimeter(3.0, 1.5), OdGeVector3d::kZAxis},
  {"tilted ellipse", [] { return arrayOf({ellipse(kTilted, OdGeVector3d(2, 0, 0), 0.25)}); }, kPi,
   ellipsePerimeter(2.0, 0.5), kTilted},
  {"spline circle", [] { return arrayOf({splineCircle()}); }, kPi, 2.0 * kPi, OdGeVector3d::kZAxis},
  {"2D polyline", [] { return arrayOf({triangle2d()}); }, 6.0, 12.0, OdGeVector3d::kZAxis},
  {"3D polyline", [] { return arrayOf({triangle3d()}); }, std::sqrt(0.5), 1.0 + std::sqrt(2.0) + std::sqrt(3.0),
   OdGeVector3d(0.0, -1.0, 1.0).normal()},
};

// The one region of the case's curves: its closed-form area and
// perimeter, loops that walk end to end, its normal and its plane.
void expectClosedFormRegion(const LoopCase& c)
{
  SCOPED_TRACE(c.name);
  const OdDbRegionPtr pRegion = onlyRegion(c.curves());
  ASSERT_FALSE(pRegion.isNull());
  double area = 0.0, perimeter = 0.0;
  ASSERT_EQ(pRegion->getArea(area), eOk);
  ASSERT_EQ(pRegion->getPerimeter(perimeter), eOk);
  EXPECT_NEAR(area, c.area, 1e-9 * c.area);
  EXPECT_NEAR(perimeter, c.perimeter, 1e-7 * c.perimeter);
  EXPECT_NEAR(walkLoops(*pRegion), c.perimeter, 1e-7 * c.perimeter);
  OdGeVector3d normal;
  ASSERT_EQ(pRegion->getNormal(normal), eOk);
  EXPECT_TRUE(normal.isEqualTo(c.normal, OdGeTol(1e-9))) << normal.x << " " << normal.y << " " << normal.z;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  EXPECT_EQ(pRegion->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar);
}

} // namespace

TEST(BrRegionTest, LoopsOfCurvesGiveOneRegionEachWithTheClosedFormArea)
{
  for (const LoopCase& c : kLoops)
  {
    expectClosedFormRegion(c);
  }
}

TEST(BrRegionTest, TheBodyEdgeWalkChainsTheLoopEndToEnd)
{
  const OdDbRegionPtr pRegion = onlyRegion(kLoops[0].curves());
  OdBrBrep brep;
  pRegion->brep(brep);
  std::vector<OdBrEdge> edges;
  for (OdBrBrepEdgeTraverser walk; edges.empty() && walk.setBrep(brep) == odbrOK;)
    for (; !walk.done(); walk.next())
      edges.push_back(walk.getEdge());
  ASSERT_EQ(edges.size(), 4u);
  for (std::size_t i = 0; i < edges.size(); ++i)
    EXPECT_TRUE(shareVertex(edges[i], edges[(i + 1) % 4])) << i;
  // Each edge lies in one loop of the one face, whose loops it bounds.
  OdBrEdgeLoopTraverser loops;
  ASSERT_EQ(loops.setEdge(edges[2]), odbrOK);
  OdBrFace face;
  ASSERT_FALSE(loops.done());
  EXPECT_TRUE(loops.getLoop().getFace(face));
  loops.next();
  EXPECT_TRUE(loops.done());
  std::unique_ptr<OdGeSurface> pSurface(face.getSurface());
  EXPECT_NE(dynamic_cast<OdGePlane*>(pSurface.get()), nullptr);
  // Two edges meet at each corner; the vertices walk in a stable order.
  OdBrBrepVertexTraverser vertices;
  ASSERT_EQ(vertices.setBrep(brep), odbrOK);
  int count = 0;
  for (; !vertices.done(); vertices.next(), ++count)
  {
    OdBrVertexEdgeTraverser atVertex;
    ASSERT_EQ(atVertex.setVertex(vertices.getVertex()), odbrOK);
    int edgesThere = 0;
    for (; !atVertex.done(); atVertex.next())
      ++edgesThere;
    EXPECT_EQ(edgesThere, 2);
  }
  EXPECT_EQ(count, 4);
}

TEST(BrRegionTest, OpenChainsAndStrayCurvesMakeNoRegionAndOtherObjectsAreRefused)
{
  OdRxObjectPtrArray regions;
  // Nested loops give a region each; the open chain gives none.
  const OdRxObjectPtrArray curves = arrayOf({circle({0, 0, 0}, 3.0), circle({0, 0, 0}, 1.0),
                                             line({5, 0, 0}, {6, 0, 0}), line({6, 0, 0}, {6, 1, 0})});
  ASSERT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.size(), 2u);
  OdRxObjectPtrArray none;
  EXPECT_EQ(OdDbRegion::createFromCurves(arrayOf({OdRxObjectPtr(OdDbXline::createObject())}), none),
            eInvalidInput);
  EXPECT_TRUE(none.isEmpty());
}

TEST(BrRegionTest, TransformsKeepTheShapeAndRefuseUnevenScales)
{
  const OdDbRegionPtr pRegion = onlyRegion(kLoops[0].curves());
  const OdGeMatrix3d move = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3)) *
                            OdGeMatrix3d::rotation(0.5, OdGeVector3d::kXAxis) * OdGeMatrix3d::scaling(2.0);
  ASSERT_EQ(pRegion->transformBy(move), eOk);
  double area = 0.0;
  pRegion->getArea(area);
  EXPECT_NEAR(area, 24.0, 1e-9);
  OdGeVector3d normal;
  pRegion->getNormal(normal);
  EXPECT_TRUE(normal.isEqualTo(OdGeVector3d(0.0, -std::sin(0.5), std::cos(0.5)), OdGeTol(1e-9)));
  OdGeMatrix3d uneven;
  uneven(0, 0) = 2.0;
  EXPECT_EQ(pRegion->transformBy(uneven), eCannotScaleNonUniformly);
  pRegion->getArea(area);
  EXPECT_NEAR(area, 24.0, 1e-9);
  // A mirror keeps the area and turns the normal.
  OdGeMatrix3d mirror;
  mirror(2, 2) = -1.0;
  const OdDbRegionPtr pFlat = onlyRegion(kLoops[1].curves());
  ASSERT_EQ(pFlat->transformBy(mirror), eOk);
  pFlat->getNormal(normal);
  EXPECT_TRUE(normal.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9)));
}

TEST(BrRegionTest, ARegionWithoutBodyAnswersNothing)
{
  const OdDbRegionPtr pRegion = OdDbRegion::createObject();
  EXPECT_TRUE(pRegion->isNull());
  OdBrBrep brep;
  EXPECT_EQ(pRegion->brep(brep), eNotApplicable);
  EXPECT_TRUE(brep.isNull());
  double area = 0.0;
  EXPECT_EQ(pRegion->getArea(area), eNotApplicable);
  OdBrBrepEdgeTraverser walk;
  EXPECT_EQ(walk.setBrep(brep), odbrUninitialisedObject);
  EXPECT_TRUE(walk.done());
  OdBrEdge edge;
  EXPECT_EQ(edge.getCurve(), nullptr);
}

// The loop search reads the process-wide point tolerance at each call: a
// triangle whose last side stops short of its start by 1e-5 closes while
// the tolerance is 1.15e-5, as the region toolkit's retry sets it, and no
// longer once it is back.
TEST(BrRegionTest, JoinsFollowTheGlobalPointToleranceWrittenBetweenCalls)
{
  struct Gap
  {
    const char* name;
    double tolerance;
    unsigned int regions;
  };
  const Gap gaps[] = {
    {"default", 1e-10, 0}, {"relaxed", 1.15e-5, 1}, {"just short", 0.99e-5, 0}, {"default again", 1e-10, 0}};
  const OdGePoint3d a(0, 0, 0), b(4, 0, 0), c(0, 3, 0), nearA(0, 1e-5, 0);
  for (const Gap& g : gaps)
  {
    SCOPED_TRACE(g.name);
    GeTest::GlobalTolGuard guard;
    OdGeContext::gTol.setEqualPoint(g.tolerance);
    OdRxObjectPtrArray curves, regions;
    for (const auto& [from, to] : {std::make_pair(a, b), std::make_pair(b, c), std::make_pair(c, nearA)})
    {
      const OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(from);
      pLine->setEndPoint(to);
      curves.append(OdRxObjectPtr(pLine));
    }
    ASSERT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
    ASSERT_EQ(regions.size(), g.regions);
    if (g.regions)
    {
      double area = 0.0;
      ASSERT_EQ(OdDbRegion::cast(regions[0].get())->getArea(area), eOk);
      EXPECT_NEAR(area, 6.0, 1e-4);
    }
  }
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), 1e-10);
}

namespace
{
constexpr int kLong = 100000;
// The area of arcs takes the adaptive integration: fewer of them.
constexpr int kArcs = 20000;
constexpr double kLongRadius = 100.0;

// Corner i of n about the origin.
OdGePoint3d onLongCircle(int i, int n = kLong)
{
  return OdGePoint3d(kLongRadius * std::cos(kTwoPi * i / n), kLongRadius * std::sin(kTwoPi * i / n), 0.0);
}

// The polygon's sides as lines in a shuffled order, every third one
// backwards.
OdRxObjectPtrArray shuffledPolygon()
{
  std::vector<OdRxObjectPtr> lines;
  for (int i = 0; i < kLong; ++i)
    lines.push_back(i % 3 == 0 ? line(onLongCircle(i + 1), onLongCircle(i)) : line(onLongCircle(i), onLongCircle(i + 1)));
  std::mt19937 random(11);
  std::shuffle(lines.begin(), lines.end(), random);
  OdRxObjectPtrArray array;
  for (const OdRxObjectPtr& p : lines)
    array.append(p);
  return array;
}

// The circle as a closed polyline of arcs between the polygon's corners.
OdRxObjectPtrArray polylineOfArcs()
{
  std::vector<DbTest::LwVertex> vertices;
  for (int i = 0; i < kArcs; ++i)
    vertices.push_back({onLongCircle(i, kArcs).x, onLongCircle(i, kArcs).y, std::tan(kTwoPi / kArcs / 4)});
  return arrayOf({OdRxObjectPtr(DbTest::lightweight(vertices, true))});
}
} // namespace

// 10^5 lines in any order and either way round, and a polyline of 2 10^4
// arcs, join in seconds, not minutes.
TEST(BrRegionTest, LongOutlinesInAnyOrderGiveTheirOneRegion)
{
  const double n = kLong, r = kLongRadius;
  const LoopCase kCases[] = {
    {"10^5 lines shuffled", shuffledPolygon, n / 2 * r * r * std::sin(kTwoPi / n), 2 * n * r * std::sin(kPi / n),
     OdGeVector3d::kZAxis},
    {"polyline of 2 10^4 arcs", polylineOfArcs, kPi * r * r, kTwoPi * r, OdGeVector3d::kZAxis},
  };
  for (const LoopCase& c : kCases)
    expectClosedFormRegion(c);
}
