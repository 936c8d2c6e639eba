// Segments and planes of the three polylines. The arc of bulge 0.5 from
// (4,0) to (6,3) is ezdxf 0.18.1's bulge_to_arc (centre (3.875, 2.25),
// radius 2.2534695471649933); the others are hand computed from
// sweep = 4 atan(bulge).
#include <gtest/gtest.h>

#include <cmath>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeInterval.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "support/ErrorOf.h"

namespace
{
// Used for points and directions alike.
const OdGeTol kExact(1e-12, 1e-12);

// Gives four vertices and so three segments when open: 0 is straight, 1 a counter-clockwise arc
// and 2 a clockwise half circle. Closing adds segment 3, the straight way back from (6, 5) to (0,
// 0). The vertices are plane coordinates, so they do not change with the normal and elevation set
// after them.
OdDbPolylinePtr polyline(const OdGeVector3d& normal, double elevation, bool closed)
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(0, 0), 0.0);
  p->addVertexAt(1, OdGePoint2d(4, 0), 0.5);
  p->addVertexAt(2, OdGePoint2d(6, 3), -1.0);
  p->addVertexAt(3, OdGePoint2d(6, 5), 0.0);
  p->setNormal(normal);
  p->setElevation(elevation);
  p->setClosed(closed);
  return p;
}

// Evaluates an arc halfway through its parameter interval, which on a circle is halfway along its
// sweep. This tells an arc from its complement, which shares centre, radius and end points. As a
// template it serves the plane and the space arcs.
template <class Arc>
auto middleOf(const Arc& arc)
{
  OdGeInterval interval(1e-12);
  arc.getInterval(interval);
  return arc.evalPoint(0.5 * (interval.lowerBound() + interval.upperBound()));
}
} // namespace

TEST(DbPolylineSegments, ArcSegmentsInThePlaneAndInSpace)
{
  struct Case
  {
    const char* name;
    unsigned int index;
    OdGePoint2d centre;
    double radius;
    bool clockwise;
    OdGePoint2d start, middle, end;
  };
  // The middle is the chord's midpoint moved by bulge * chord / 2 along the
  // chord's right normal: (5.75, 1) for the first arc; bulge -1 from (6,3)
  // to (6,5) is the half circle about (6,4) through (5,4).
  const Case cases[] = {
    {"counter-clockwise", 1, {3.875, 2.25}, 2.2534695471649933, false, {4, 0}, {5.75, 1}, {6, 3}},
    {"clockwise", 2, {6, 4}, 1.0, true, {6, 3}, {5, 4}, {6, 5}},
  };
  // The plane results must be the same for both normals; the space results must follow the normal
  // through the matrix below.
  for (const OdGeVector3d& normal : {OdGeVector3d::kZAxis, OdGeVector3d(1, -2, 2).normal()})
  {
    OdDbPolylinePtr p = polyline(normal, 1.5, false);
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
    // Lifts a plane point to the polyline's elevation of 1.5 and then into world space, so one set
    // of expected plane values serves both kinds of arc.
    const auto world = [&](const OdGePoint2d& q) { return toWorld * OdGePoint3d(q.x, q.y, 1.5); };
    for (const Case& k : cases)
    {
      OdGeCircArc2d arc;
      p->getArcSegAt(k.index, arc);
      EXPECT_TRUE(arc.center().isEqualTo(k.centre, kExact)) << k.name;
      EXPECT_NEAR(arc.radius(), k.radius, 1e-12) << k.name;
      // In the plane the direction is a flag of the arc, and start and end keep the order of the
      // polyline even when it is clockwise.
      EXPECT_EQ(arc.isClockWise(), k.clockwise) << k.name;
      EXPECT_TRUE(arc.startPoint().isEqualTo(k.start, kExact)) << k.name;
      EXPECT_TRUE(arc.endPoint().isEqualTo(k.end, kExact)) << k.name;
      EXPECT_TRUE(middleOf(arc).isEqualTo(k.middle, kExact)) << k.name;

      OdGeCircArc3d arc3d;
      p->getArcSegAt(k.index, arc3d);
      EXPECT_TRUE(arc3d.center().isEqualTo(world(k.centre), kExact)) << k.name;
      EXPECT_NEAR(arc3d.radius(), k.radius, 1e-12) << k.name;
      // An arc in space runs counter-clockwise about its own normal, so a clockwise segment is
      // expressed by the reversed normal, with start and end left in order.
      EXPECT_TRUE(arc3d.normal().isEqualTo(k.clockwise ? -normal : normal, kExact)) << k.name;
      EXPECT_TRUE(arc3d.startPoint().isEqualTo(world(k.start), kExact)) << k.name;
      EXPECT_TRUE(arc3d.endPoint().isEqualTo(world(k.end), kExact)) << k.name;
      EXPECT_TRUE(middleOf(arc3d).isEqualTo(world(k.middle), kExact)) << k.name;

      // The line of an arc segment is its chord.
      OdGeLineSeg2d chord;
      p->getLineSegAt(k.index, chord);
      EXPECT_TRUE(chord.startPoint().isEqualTo(k.start, kExact)) << k.name;
      EXPECT_TRUE(chord.endPoint().isEqualTo(k.end, kExact)) << k.name;
      OdGeLineSeg3d chord3d;
      p->getLineSegAt(k.index, chord3d);
      EXPECT_TRUE(chord3d.endPoint().isEqualTo(world(k.end), kExact)) << k.name;
    }
  }
}

// Four vertices give an open polyline the segments 0 to 2, while a closed one also has 3, from the
// last vertex to the first. Index 3 is therefore valid or not depending on closure alone.
TEST(DbPolylineSegments, SegmentIndexes)
{
  OdDbPolylinePtr open = polyline(OdGeVector3d::kZAxis, 0.0, false);
  OdDbPolylinePtr closed = polyline(OdGeVector3d::kZAxis, 0.0, true);
  OdGeLineSeg3d line;
  closed->getLineSegAt(3, line);
  EXPECT_EQ(line.startPoint(), OdGePoint3d(6, 5, 0));
  EXPECT_EQ(line.endPoint(), OdGePoint3d(0, 0, 0));
  OdGeLineSeg2d line2d;
  OdGeCircArc3d arc;
  EXPECT_EQ(errorOf([&] { open->getLineSegAt(3, line2d); }), eInvalidIndex);
  EXPECT_EQ(errorOf([&] { open->getLineSegAt(3, line); }), eInvalidIndex);
  EXPECT_EQ(errorOf([&] { open->getArcSegAt(7, arc); }), eInvalidIndex);
  // Segment 0 exists but is straight, so asking for its arc gives a different error from an index
  // out of range.
  EXPECT_EQ(errorOf([&] { open->getArcSegAt(0, arc); }), eNotApplicable);
}

// Lightweight and 2D polylines take their plane from normal and elevation, while a 3D polyline has
// to find one through its vertices, which can fail.
TEST(DbPolylineSegments, PlanesOfThePolylines)
{
  const OdGeVector3d normal = OdGeVector3d(0, 3, 4).normal();
  OdGePlane plane;
  // Set to a value the call must replace, so that a planarity left unwritten would fail the check.
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  EXPECT_EQ(polyline(normal, 2.0, false)->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar);
  EXPECT_TRUE(plane.normal().isEqualTo(normal, kExact));
  // The plane may report any of its points. Projecting that point on the unit normal gives the
  // plane's distance from the origin, which is the elevation.
  EXPECT_NEAR((plane.pointOnPlane() - OdGePoint3d::kOrigin).dotProduct(normal), 2.0, 1e-12);

  // Straight segments on one line make the polyline linear.
  OdDbPolylinePtr straight = OdDbPolyline::createObject();
  straight->addVertexAt(0, OdGePoint2d(0, 0));
  straight->addVertexAt(1, OdGePoint2d(1, 1));
  straight->addVertexAt(2, OdGePoint2d(3, 3));
  EXPECT_EQ(straight->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kLinear);
  // The vertices are still on one line, but a bulge of 0.1 bends the first segment away from it,
  // so the polyline is planar and no longer linear.
  straight->setBulgeAt(0, 0.1);
  EXPECT_EQ(straight->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar);

  OdDb2dPolylinePtr p2d = OdDb2dPolyline::createObject();
  // Elevation counts along the normal, so 1.25 along -Z puts the plane at z = -1.25. No vertices
  // are needed for this answer.
  p2d->setNormal(-OdGeVector3d::kZAxis);
  p2d->setElevation(1.25);
  planarity = OdDb::kNonPlanar;
  EXPECT_EQ(p2d->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar);
  EXPECT_EQ(plane.normal(), -OdGeVector3d::kZAxis);
  EXPECT_NEAR(plane.pointOnPlane().z, -1.25, 1e-12);

  struct Case
  {
    const char* name;
    std::vector<OdGePoint3d> points;
    OdResult result;
    OdDb::Planarity planarity;
    OdGeVector3d normal;
  };
  // An empty normal means that the points do not settle one, so its direction is not compared. In
  // the last case the first three points lie in z = 0 and the fourth, at z = 1, leaves that plane.
  const Case cases[] = {
    {"no vertex", {}, eNotApplicable, OdDb::kNonPlanar, {}},
    {"one point", {{1, 2, 3}}, eOk, OdDb::kPlanar, {}},
    {"on a line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, eOk, OdDb::kLinear, {}},
    {"in a plane", {{0, 0, 2}, {3, 0, 2}, {3, 1, 2}, {0, 4, 2}}, eOk, OdDb::kPlanar, OdGeVector3d::kZAxis},
    {"in space", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, eNotApplicable, OdDb::kNonPlanar, {}},
  };
  for (const Case& k : cases)
  {
    OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
    for (const OdGePoint3d& point : k.points)
    {
      OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
      pVertex->setPosition(point);
      p->appendVertex(pVertex);
    }
    // Starting from planar shows that the refused cases set the planarity to non-planar as well.
    planarity = OdDb::kPlanar;
    EXPECT_EQ(p->getPlane(plane, planarity), k.result) << k.name;
    EXPECT_EQ(planarity, k.planarity) << k.name;
    // Parallel is enough, since the points of a 3D polyline do not fix which way its normal faces.
    EXPECT_TRUE(k.normal.isZeroLength() || plane.normal().isParallelTo(k.normal)) << k.name;
    // Every vertex must lie in the returned plane, which also tests the point and the line, where
    // many planes would do. Refused cases pass at once, because the plane then still holds what an
    // earlier call left in it.
    for (const OdGePoint3d& point : k.points)
      EXPECT_TRUE(k.result != eOk || std::fabs((point - plane.pointOnPlane()).dotProduct(plane.normal())) < 1e-12)
        << k.name;
  }
}
