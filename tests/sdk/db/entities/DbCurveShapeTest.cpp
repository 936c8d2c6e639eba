// The boxes and planes of database curves and the box
// of a region, worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbXline.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"

namespace
{
// The bulge belongs to the segment from this vertex to the next and is the tangent of a quarter of
// the arc's angle: 0 is a straight line, 1 a half circle, and a positive value runs
// counterclockwise.
struct DbTestVertex
{
  double x, y, bulge;
};

// Gives the same bulge to every vertex, the last one included, where it has no effect while the
// polyline is open. Callers that need different bulges set them afterwards or add the vertices
// themselves.
OdDbPolylinePtr polyline(std::initializer_list<OdGePoint2d> points, double bulge = 0.0)
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (const OdGePoint2d& p : points)
    pPolyline->addVertexAt(pPolyline->numVerts(), p, bulge);
  return pPolyline;
}

OdDb3dPolylinePtr polyline3d(std::initializer_list<OdGePoint3d> points)
{
  OdDb3dPolylinePtr pPolyline = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& p : points)
  {
    OdSmartPtr<OdDb3dPolylineVertex> pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(p);
    pPolyline->appendVertex(pVertex);
  }
  return pPolyline;
}
} // namespace

TEST(DbCurveShape, BoxesOfCurves)
{
  struct Case
  {
    const char* name;
    OdDbCurvePtr pCurve;
    OdGePoint3d min, max;
  };
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(3, -1, 2));
  pLine->setEndPoint(OdGePoint3d(1, 4, 2));
  OdDbArcPtr pQuarter = OdDbArc::createObject();
  pQuarter->setCenter(OdGePoint3d(1, 1, 0));
  pQuarter->setRadius(2.0);
  // The start angle keeps its default, and the expected box takes that to be 0: the arc runs from
  // (3, 1) to (1, 3) about (1, 1), so its box is not that of the full circle, which would begin at
  // (-1, -1).
  pQuarter->setEndAngle(1.5707963267948966);
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(1.5);
  // A half circle bulging below the chord from (0, 0) to (2, 0).
  const Case cases[] = {
    {"a line", pLine, {1, -1, 2}, {3, 4, 2}},
    {"a quarter arc", pQuarter, {1, 1, 0}, {3, 3, 0}},
    {"a circle", pCircle, {-1.5, -1.5, 0}, {1.5, 1.5, 0}},
    {"a polyline with a bulge", polyline({{0, 0}, {2, 0}}, 1.0), {0, -1, 0}, {2, 0, 0}},
    {"a 3D polyline", polyline3d({{0, 0, 0}, {1, 2, 3}, {-1, 0, 1}}), {-1, 0, 0}, {1, 2, 3}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGeExtents3d box;
    ASSERT_EQ(c.pCurve->getGeomExtents(box), eOk);
    EXPECT_TRUE(box.minPoint().isEqualTo(c.min, OdGeTol(1e-9, 1e-9)));
    EXPECT_TRUE(box.maxPoint().isEqualTo(c.max, OdGeTol(1e-9, 1e-9)));
  }
  // A box with recognisable corners shows whether a refused call writes to its output. Rays and
  // xlines have no finite box, and a polyline of one vertex has no segment.
  const OdGeExtents3d untouched(OdGePoint3d(7, 7, 7), OdGePoint3d(8, 8, 8));
  for (const OdDbCurvePtr& pNone : {OdDbCurvePtr(OdDbRay::createObject()), OdDbCurvePtr(OdDbXline::createObject()),
                                    OdDbCurvePtr(polyline({{1, 1}}))})
  {
    OdGeExtents3d box = untouched;
    EXPECT_EQ(pNone->getGeomExtents(box), eInvalidExtents);
    EXPECT_EQ(box.minPoint(), untouched.minPoint());
  }
}

TEST(DbCurveShape, PlanesOfCurves)
{
  OdGePlane plane;
  // Starts at a value the first check does not expect, so a call that leaves it alone is noticed.
  // Both outputs are then reused by the calls below.
  OdDb::Planarity planarity = OdDb::kPlanar;
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 1, 1));
  ASSERT_EQ(pLine->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kLinear);
  // Many planes contain a line, so the test asks just that the one returned holds a further point
  // of it, not which normal it has.
  EXPECT_TRUE(plane.isOn(OdGePoint3d(2, 2, 2)));

  ASSERT_EQ(polyline({{0, 0}, {1, 1}, {3, 3}})->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kLinear);
  // The vertices are the same three on one line as above. The bulge alone turns the segments into
  // arcs, which fix a plane.
  ASSERT_EQ(polyline({{0, 0}, {1, 1}, {3, 3}}, 0.5)->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar) << "arcs between the vertices";
  ASSERT_EQ(polyline({{0, 0}, {1, 0}, {1, 1}})->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar);
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d::kZAxis));

  ASSERT_EQ(polyline3d({{0, 0, 0}, {1, 0, 1}, {1, 1, 1}})->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar);
  // The three vertices span the plane x = z, and (0, 5, 0) lies on it away from all of them.
  EXPECT_TRUE(plane.isOn(OdGePoint3d(0, 5, 0)));
  // The fourth vertex leaves the plane z = 0 of the others. The call fails, yet it still has to
  // report kNonPlanar.
  EXPECT_EQ(polyline3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}})->getPlane(plane, planarity), eNotApplicable);
  EXPECT_EQ(planarity, OdDb::kNonPlanar);
}

// A lightweight polyline is linear when every segment is a line on one
// carrier, the closing one included; a bulge between coincident vertices
// is a line of no length.
TEST(DbCurveShape, LightweightPolylinesOnALine)
{
  struct Case
  {
    const char* name;
    std::vector<DbTestVertex> vertices;
    bool closed;
    OdDb::Planarity expected;
  };
  // The case turning at the last vertex leaves the line by 1e-3 in its final segment alone, so a
  // test that stopped at the earlier segments would call it linear.
  const Case cases[] = {
    {"open on a line", {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}}, false, OdDb::kLinear},
    {"closed back along the line", {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}}, true, OdDb::kLinear},
    {"a bulge between coincident vertices", {{0, 0, 0}, {1, 0, 0.5}, {1, 0, 0}, {2, 0, 0}}, false, OdDb::kLinear},
    {"turning at the last vertex", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1e-3, 0}}, false, OdDb::kPlanar},
    {"an arc on the line", {{0, 0, 0}, {1, 0, 0.25}, {2, 0, 0}}, false, OdDb::kPlanar},
  };
  for (const Case& c : cases)
  {
    OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
    for (const DbTestVertex& v : c.vertices)
      pPolyline->addVertexAt(pPolyline->numVerts(), OdGePoint2d(v.x, v.y), v.bulge);
    pPolyline->setClosed(c.closed);
    OdGePlane plane;
    // No case expects kNonPlanar, so an output left unset fails.
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    ASSERT_EQ(pPolyline->getPlane(plane, planarity), eOk) << c.name;
    EXPECT_EQ(planarity, c.expected) << c.name;
  }
}

TEST(DbRegionShape, BoxOfTheFaces)
{
  // A rectangle with a half circle bulging out of its right side.
  OdDbPolylinePtr pOutline = polyline({{0, 0}, {4, 0}});
  pOutline->addVertexAt(2, OdGePoint2d(4, 2));
  pOutline->addVertexAt(3, OdGePoint2d(0, 2));
  // Index 1 is the side from (4, 0) up to (4, 2). Its half circle has radius 1 about (4, 1) and,
  // on an outline running counterclockwise, bulges outwards, which puts the box's greatest x at 5
  // where the vertices reach 4.
  pOutline->setBulgeAt(1, 1.0);
  pOutline->setClosed(true);
  // The elevation lifts the whole outline, so both corners of the box are expected at z = 3.
  pOutline->setElevation(3.0);
  OdRxObjectPtrArray curves, regions;
  curves.append(pOutline);
  ASSERT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  ASSERT_EQ(regions.size(), 1u);
  OdGeExtents3d box;
  ASSERT_EQ(OdDbRegion::cast(regions[0])->getGeomExtents(box), eOk);
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(0, 0, 3), OdGeTol(1e-7, 1e-7)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(5, 2, 3), OdGeTol(1e-7, 1e-7)));
  // A new region has no faces and so no box, which is reported as an error rather than as an empty
  // box.
  EXPECT_EQ(OdDbRegion::createObject()->getGeomExtents(box), eInvalidExtents);
}
