// The polyline segment under a point, as geometry and as a new entity, and
// the lightweight polyline of a curve. Segments, centres and radii come
// from the bulge formulas worked by hand (bulge b over a chord c: radius
// c (1 + b^2) / (4 |b|)).
#include <gtest/gtest.h>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMline.h"
#include "db/entities/DbText.h"
#include "db/entities/DbVertex.h"
#include "documents/utils/WyGeomUtils.h"
#include "root/OdError.h"
#include "support/DbTestUtil.h"

namespace
{
using DbTest::expectNear;

// Builds small polylines from corner and bulge lists, asks for the segment nearest a point, and
// compares the answer with geometry worked out by hand. The same segments are asked for as plain
// geometry with two flags and as new entities. Curves without segments, null pointers, 2D
// polylines and multilines cover the other outcomes.
struct Vertex
{
  double x, y, bulge;
};

// A bulge belongs to the segment that starts at its vertex, so the last one counts only when the
// polyline is closed.
OdDbPolylinePtr lwPolyline(std::initializer_list<Vertex> vertices, bool closed = false)
{
  const OdDbPolylinePtr p = OdDbPolyline::createObject();
  unsigned int i = 0;
  for (const Vertex& v : vertices)
    p->addVertexAt(i++, OdGePoint2d(v.x, v.y), v.bulge);
  p->setClosed(closed);
  return p;
}

// Takes the same input as lwPolyline, so one shape can be tried in both forms.
OdDb2dPolylinePtr polyline2d(std::initializer_list<Vertex> vertices)
{
  const OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  for (const Vertex& v : vertices)
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(v.x, v.y, 0));
    pVertex->setBulge(v.bulge);
    p->appendVertex(pVertex);
  }
  return p;
}

// Only the geometry whose flag is set carries an answer.
struct Segment
{
  bool found = false, isArc = false, isLine = false;
  OdGeCircArc3d arc;
  OdGeLineSeg3d line;
};

// Both flags go in as false, so this helper cannot show whether a refused call wrote them. The
// test for curves without segments calls the function directly for that reason.
Segment segmentAt(const OdDbCurvePtr& pCurve, const OdGePoint3d& point)
{
  Segment s;
  s.found = CWyGeomUtils::GetSegmentAtPoint(pCurve, point, s.arc, s.line, s.isArc, s.isLine);
  return s;
}

struct LineCase
{
  const char* name;
  OdGePoint3d point;
  OdGePoint3d start, end;
};

TEST(WyGeomUtilsSegments, LineSegmentOfTheClosestPoint)
{
  // Two segments, indices 0 and 1. No segment starts at the last vertex of an open polyline, so
  // points at or beyond it belong to segment 1.
  const OdDbPolylinePtr pOpen = lwPolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  // Closing adds segment 3 from (0, 10) back to (0, 0), so here the last vertex does start a
  // segment.
  const OdDbPolylinePtr pClosed = lwPolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  const struct
  {
    OdDbPolylinePtr pPolyline;
    LineCase c;
  } cases[] = {
    {pOpen, {"on the first segment", {5, -1, 0}, {0, 0, 0}, {10, 0, 0}}},
    {pOpen, {"on inner vertex 1: the segment that starts there", {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
    {pOpen, {"beyond the end: the last segment", {10, 15, 0}, {10, 0, 0}, {10, 10, 0}}},
    {pOpen, {"on the last vertex", {10, 10, 0}, {10, 0, 0}, {10, 10, 0}}},
    {pOpen, {"before the start", {-3, -1, 0}, {0, 0, 0}, {10, 0, 0}}},
    {pClosed, {"on the closing segment: index n - 1", {-1, 5, 0}, {0, 10, 0}, {0, 0, 0}}},
    {pClosed, {"on vertex 3", {0, 10, 0}, {0, 10, 0}, {0, 0, 0}}},
    {pClosed, {"off the polyline's plane", {5, 12, 4}, {10, 10, 0}, {0, 10, 0}}},
  };
  for (const auto& entry : cases)
  {
    const Segment s = segmentAt(entry.pPolyline, entry.c.point);
    ASSERT_TRUE(s.found) << entry.c.name;
    EXPECT_TRUE(s.isLine) << entry.c.name;
    EXPECT_FALSE(s.isArc) << entry.c.name;
    // Start and end are compared in order, so a segment returned backwards fails.
    expectNear(s.line.startPoint(), entry.c.start, 1e-12);
    expectNear(s.line.endPoint(), entry.c.end, 1e-12);
  }
}

TEST(WyGeomUtilsSegments, ArcsFollowThePolylinesNormal)
{
  // Bulge -1 from (0, 0) to (10, 0) is a clockwise half circle through
  // (5, 5); bulge 1 the counter-clockwise one through (5, -5). Both lie on
  // the circle of centre (5, 0) and radius 5.
  for (const double bulge : {-1.0, 1.0})
  {
    const OdDbPolylinePtr p = lwPolyline({{0, 0, bulge}, {10, 0, 0}, {10, 10, 0}});
    // Two units outside the middle of the arc: (5, 7) for bulge -1 and (5, -7) for bulge 1.
    const Segment s = segmentAt(p, OdGePoint3d(5, 7 * -bulge, 0));
    ASSERT_TRUE(s.found) << bulge;
    ASSERT_TRUE(s.isArc) << bulge;
    EXPECT_FALSE(s.isLine) << bulge;
    // The normal stays that of the polyline for both senses; a clockwise segment is not shown by a
    // flipped normal.
    EXPECT_TRUE(s.arc.normal().isCodirectionalTo(OdGeVector3d::kZAxis)) << bulge;
    expectNear(s.arc.center(), OdGePoint3d(5, 0, 0), 1e-12);
    EXPECT_NEAR(s.arc.radius(), 5.0, 1e-12);
    // Centre and radius are the same for both half circles, so only the point at the middle angle
    // tells them apart: (5, 5) for bulge -1, (5, -5) for bulge 1.
    expectNear(s.arc.evalPoint(0.5 * (s.arc.startAng() + s.arc.endAng())), OdGePoint3d(5, -5 * bulge, 0), 1e-12);
  }

  // A quarter arc in a polyline turned upside down (normal -Z).
  const OdDbPolylinePtr pFlipped = lwPolyline({{0, 0, std::tan(M_PI / 8)}, {10, 0, 0}});
  // A bulge is the tangent of a quarter of the sweep, so tan(pi / 8) stands for a sweep of pi / 2.
  pFlipped->setNormal(-OdGeVector3d::kZAxis);
  OdGePoint3d middle;
  // Taking the point from the polyline itself avoids working out by hand where the flipped plane
  // puts it.
  pFlipped->getPointAtParam(0.5, middle);
  const Segment s = segmentAt(pFlipped, middle);
  ASSERT_TRUE(s.isArc);
  EXPECT_TRUE(s.arc.normal().isCodirectionalTo(-OdGeVector3d::kZAxis));
  // With b about 0.4142 this gives 7.071, which is the chord 10 divided by the square root of 2,
  // as a quarter circle needs.
  EXPECT_NEAR(s.arc.radius(), 10.0 * (1 + std::pow(std::tan(M_PI / 8), 2)) / (4 * std::tan(M_PI / 8)), 1e-12);
}

TEST(WyGeomUtilsSegments, OnlyPolylinesHaveSegments)
{
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2.0);
  OdGeCircArc3d arc;
  OdGeLineSeg3d line;
  // Set to true so that a call which clears them can be told from one which leaves them alone.
  bool isArc = true, isLine = true;
  EXPECT_FALSE(CWyGeomUtils::GetSegmentAtPoint(pCircle, OdGePoint3d(2, 0, 0), arc, line, isArc, isLine));
  EXPECT_TRUE(isArc && isLine) << "the flags stay as they were";
  EXPECT_FALSE(CWyGeomUtils::GetSegmentAtPoint(OdDbCurvePtr(), OdGePoint3d(), arc, line, isArc, isLine));

  // A polyline of one vertex has no segment: both flags come back false.
  EXPECT_FALSE(CWyGeomUtils::GetSegmentAtPoint(lwPolyline({{1, 1, 0}}), OdGePoint3d(), arc, line, isArc, isLine));
  EXPECT_FALSE(isArc || isLine);

  // A 2D polyline answers through its lightweight form.
  const Segment s = segmentAt(polyline2d({{0, 0, 0}, {4, 0, 1}, {8, 0, 0}}), OdGePoint3d(6, -3, 0));
  // The middle segment has chord 4 and bulge 1, so its radius is 4 * 2 / 4 = 2 and it passes
  // through (6, -2), one unit from the point asked for.
  ASSERT_TRUE(s.isArc);
  expectNear(s.arc.center(), OdGePoint3d(6, 0, 0), 1e-12);
}

TEST(WyGeomUtilsSegments, StdPolylineOfACurve)
{
  const OdDbPolylinePtr pLw = lwPolyline({{0, 0, 0}, {1, 0, 0}});
  // No copy is made here, so changing the result changes the source polyline.
  EXPECT_EQ(CWyGeomUtils::ConvertToStdPolyline(pLw).get(), pLw.get()) << "the polyline itself";
  EXPECT_TRUE(CWyGeomUtils::ConvertToStdPolyline(OdDbCircle::createObject()).isNull());
  EXPECT_TRUE(CWyGeomUtils::ConvertToStdPolyline(OdDbCurvePtr()).isNull());

  const OdDb2dPolylinePtr p2d = polyline2d({{0, 0, 0.5}, {3, 4, 0}});
  p2d->setColorIndex(3);
  p2d->setThickness(2.5);
  p2d->setLinetypeGenerationOn();
  const OdDbPolylinePtr pConverted = CWyGeomUtils::ConvertToStdPolyline(p2d);
  ASSERT_FALSE(pConverted.isNull());
  // The cast to the shared curve base lets the two pointers be compared; unlike above, the result
  // is a separate object.
  EXPECT_NE(pConverted.get(), static_cast<OdDbCurve*>(p2d.get()));
  EXPECT_TRUE(pConverted->database() == nullptr);
  EXPECT_EQ(pConverted->numVerts(), 2u);
  EXPECT_EQ(pConverted->getBulgeAt(0), 0.5);
  EXPECT_EQ(pConverted->colorIndex(), 3) << "the entity properties come along";
  EXPECT_EQ(pConverted->thickness(), 2.5);
  EXPECT_TRUE(pConverted->hasPlinegen());
}

// A multiline of two parallel lines, as its explosion gives them.
class TwoLineMline : public OdDbMline
{
public:
  // The smart pointer takes over the reference the new object starts with; adding another would
  // keep it from ever being freed.
  static OdSmartPtr<TwoLineMline> make() { return OdSmartPtr<TwoLineMline>(new TwoLineMline, kOdRxObjAttach); }
  OdResult explode(OdRxObjectPtrArray& pieces) const override
  {
    // The order matters: the tie case further down expects the piece at y = 0 to come first.
    for (const double y : {0.0, 10.0})
    {
      const OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(OdGePoint3d(0, y, 0));
      pLine->setEndPoint(OdGePoint3d(10, y, 0));
      pieces.append(pLine);
    }
    // A piece that is no curve plays no part.
    pieces.append(OdDbText::createObject());
    return eOk;
  }
};

// The entity has to be a curve, as the result of the cast is used without a check.
OdGePoint3d startOf(const OdDbEntityPtr& pEntity)
{
  OdGePoint3d start;
  OdDbCurve::cast(pEntity.get())->getStartPoint(start);
  return start;
}

TEST(WyGeomUtilsSegments, PolySegmentAsANewEntity)
{
  const OdDbPolylinePtr pLw = lwPolyline({{0, 0, 0}, {10, 0, -1}, {20, 0, 0}});
  // The cast gives null for another class, so the assertion that follows checks the type as well
  // as the presence of a result.
  const OdDbLinePtr pLine = OdDbLine::cast(CWyGeomUtils::GetPolySegment(pLw, OdGePoint3d(3, 1, 0)).get());
  ASSERT_FALSE(pLine.isNull());
  // The new entity belongs to no database.
  EXPECT_TRUE(pLine->database() == nullptr);
  expectNear(pLine->startPoint(), OdGePoint3d(0, 0, 0), 1e-12);
  expectNear(pLine->endPoint(), OdGePoint3d(10, 0, 0), 1e-12);

  // The clockwise half circle from (10, 0) to (20, 0) through (15, 5): the
  // new arc runs counter-clockwise about +Z from (20, 0) to (10, 0).
  const OdDbArcPtr pArc = OdDbArc::cast(CWyGeomUtils::GetPolySegment(pLw, OdGePoint3d(15, 6, 0)).get());
  ASSERT_FALSE(pArc.isNull());
  expectNear(pArc->center(), OdGePoint3d(15, 0, 0), 1e-12);
  EXPECT_NEAR(pArc->radius(), 5.0, 1e-12);
  DbTest::expectNear(pArc->normal(), OdGeVector3d::kZAxis, 1e-12);
  OdGePoint3d start, end, middle;
  pArc->getStartPoint(start);
  pArc->getEndPoint(end);
  double startParam = 0.0, endParam = 0.0;
  pArc->getStartParam(startParam);
  pArc->getEndParam(endParam);
  // The end points alone would also fit the lower half circle; the middle has to be (15, 5), a
  // quarter turn from each end.
  pArc->getPointAtParam(0.5 * (startParam + endParam), middle);
  expectNear(start, OdGePoint3d(20, 0, 0), 1e-12);
  expectNear(end, OdGePoint3d(10, 0, 0), 1e-12);
  expectNear(middle, OdGePoint3d(15, 5, 0), 1e-12);

  // A 2D polyline gives the segment of its lightweight form.
  const OdDbEntityPtr pFrom2d = CWyGeomUtils::GetPolySegment(polyline2d({{0, 0, 0}, {0, 8, 0}}), OdGePoint3d(1, 3, 0));
  ASSERT_TRUE(pFrom2d->isKindOf(OdDbLine::desc()));
  expectNear(OdDbLine::cast(pFrom2d.get())->endPoint(), OdGePoint3d(0, 8, 0), 1e-12);
}

// Covers three outcomes besides a polyline segment: another curve comes back as the same object,
// an entity with no curve to offer throws, and null gives null.
TEST(WyGeomUtilsSegments, PolySegmentOfOtherEntities)
{
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(1.0);
  EXPECT_EQ(CWyGeomUtils::GetPolySegment(pCircle, OdGePoint3d(1, 0, 0)).get(), pCircle.get());
  EXPECT_THROW(CWyGeomUtils::GetPolySegment(OdDbText::createObject(), OdGePoint3d()), OdError_NotThatKindOfClass);
  EXPECT_TRUE(CWyGeomUtils::GetPolySegment(OdDbEntityPtr(), OdGePoint3d()).isNull());
  // The SDK's own multilines explode into nothing.
  EXPECT_THROW(CWyGeomUtils::GetPolySegment(OdDbMline::createObject(), OdGePoint3d()), OdError_NotThatKindOfClass);

  // A multiline gives its nearest curve piece; on a tie the first.
  const OdSmartPtr<TwoLineMline> pMline = TwoLineMline::make();
  // The lines are 8 and 2 away, so the second piece wins.
  expectNear(startOf(CWyGeomUtils::GetPolySegment(pMline, OdGePoint3d(5, 8, 0))), OdGePoint3d(0, 10, 0), 1e-12);
  // The height of 3 adds equally to both squared distances, 4 + 9 against 144 + 9, so the first
  // piece stays nearest.
  expectNear(startOf(CWyGeomUtils::GetPolySegment(pMline, OdGePoint3d(5, -2, 3))), OdGePoint3d(0, 0, 0), 1e-12);
  // Both lines are 5 away, so the earlier piece is kept.
  expectNear(startOf(CWyGeomUtils::GetPolySegment(pMline, OdGePoint3d(5, 5, 0))), OdGePoint3d(0, 0, 0), 1e-12);
}
} // namespace
