// Offsets of lightweight polylines: the vertices and bulges sympy's
// exact construction gives (data/text/polyline_offsets.txt), the same in any
// plane, the areas Open CASCADE's BRepOffsetAPI_MakeOffset gives for the
// closed ones, and the refusals.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"
#include "support/OracleTable.h"

namespace
{
// A vertex in the polyline's own plane. The bulge belongs to the segment that starts here: it is
// the tangent of a quarter of the arc's sweep, positive for counter-clockwise and 0 for a straight
// segment, so 1 is a half circle.
struct PlineVertex
{
  double x, y, bulge;
};

// Reads vertices split by semicolons, with blanks between the numbers: "0 0 0;10 0 1" gives two
// vertices, the second with bulge 1. An empty text gives no vertices, and a semicolon at the end
// adds none.
std::vector<PlineVertex> parseVertices(const std::string& text)
{
  std::vector<PlineVertex> vertices;
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ';');)
  {
    std::istringstream fields(item);
    // Starting from zeros keeps a bulge that the text leaves out at 0, a straight segment.
    PlineVertex v{};
    fields >> v.x >> v.y >> v.bulge;
    vertices.push_back(v);
  }
  return vertices;
}

// Builds a lightweight polyline from plane coordinates. Each vertex goes in at index numVerts(),
// that is at the end, so the order of the list is the direction of the path. That direction
// matters to the tests, because it decides which side a positive offset falls on.
OdDbPolylinePtr polyline(const std::vector<PlineVertex>& vertices, bool closed,
                         const OdGeVector3d& normal = OdGeVector3d::kZAxis, double elevation = 0.0)
{
  const OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->setNormal(normal);
  p->setElevation(elevation);
  for (const PlineVertex& v : vertices)
    p->addVertexAt(p->numVerts(), OdGePoint2d(v.x, v.y), v.bulge);
  p->setClosed(closed);
  return p;
}

// The one polyline the offset appends.
OdDbPolylinePtr offsetOf(const OdDbPolyline& source, double d)
{
  OdRxObjectPtrArray offsets;
  // These checks are EXPECT and not ASSERT because a fatal assertion can only stand in a function
  // returning void. On a wrong count the caller gets a null pointer, which it has to test before
  // use.
  EXPECT_EQ(source.getOffsetCurves(d, offsets), eOk);
  EXPECT_EQ(offsets.size(), 1u);
  return offsets.size() == 1 ? OdDbPolyline::cast(offsets[0].get()) : OdDbPolylinePtr();
}

// Compares index by index, so the offset must also start at the expected vertex and run the same
// way round; the same shape begun elsewhere fails. The count is asserted first because the loop
// indexes the expected list by the offset's own count.
void expectVertices(const OdDbPolyline& offset, const std::vector<PlineVertex>& expected)
{
  ASSERT_EQ(offset.numVerts(), expected.size());
  for (unsigned int i = 0; i < offset.numVerts(); ++i)
  {
    SCOPED_TRACE(i);
    OdGePoint2d p;
    offset.getPointAt(i, p);
    EXPECT_TRUE(IsNear(p, OdGePoint2d(expected[i].x, expected[i].y), 1e-12));
    EXPECT_NEAR(offset.getBulgeAt(i), expected[i].bulge, 1e-12);
  }
}

// The middle of every offset segment lies |d| from the source, to the right
// of its direction about the normal for d > 0 where its nearest point is no
// vertex and the source runs the offset's way there (not so where a path
// turning back lies on itself).
void expectMiddlesAtDistance(const OdDbPolyline& source, const OdDbPolyline& offset, double d)
{
  // Each segment spans one unit of the parameter, so the end parameter is the number of segments
  // and the half values are their middles: three segments are sampled at 0.5, 1.5 and 2.5.
  double end = 0;
  offset.getEndParam(end);
  for (double param = 0.5; param < end; param += 1.0)
  {
    OdGePoint3d p, foot;
    offset.getPointAtParam(param, p);
    source.getClosestPointTo(p, foot);
    EXPECT_NEAR(p.distanceTo(foot), std::fabs(d), 1e-9) << "segment at " << param;
    double footParam = 0;
    OdGeVector3d tangent, along;
    source.getParamAtPoint(foot, footParam);
    source.getFirstDeriv(footParam, tangent);
    offset.getFirstDeriv(param, along);
    // At a whole parameter the foot is a vertex, where the tangent is not settled by one segment,
    // so the side is not judged there. The dot product leaves out places where the nearest piece
    // of the source runs against the offset.
    if (std::fabs(footParam - std::round(footParam)) > 1e-9 && tangent.dotProduct(along) > 0.0)
    {
      // The tangent crossed with the normal points to the right: (1, 0, 0) with Z gives (0, -1,
      // 0). Multiplying by d turns the sign for negative distances, so one comparison serves both
      // sides.
      EXPECT_GT(tangent.crossProduct(source.normal()).dotProduct(p - foot) * d, 0.0) << "segment at " << param;
    }
  }
}

// The fields of a record are its name, the source vertices, the closed flag, the distance and the
// expected vertices. The expected list is in plane coordinates, so the same numbers must come out
// for every normal, and normal and elevation must pass to the offset unchanged.
TEST(DbPolylineOffset, VerticesAreTheExactConstructionInAnyPlane)
{
  const OdGeVector3d normals[] = {OdGeVector3d::kZAxis, -OdGeVector3d::kZAxis, OdGeVector3d(1, -2, 2).normal()};
  for (const OracleRecord& r : oracleRecords("polyline_offsets.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const std::vector<PlineVertex> expected = parseVertices(r.text(4));
    for (const OdGeVector3d& normal : normals)
    {
      SCOPED_TRACE(normal.x);
      const OdDbPolylinePtr source = polyline(parseVertices(r.text(1)), r.flag(2), normal, 2.5);
      const OdDbPolylinePtr offset = offsetOf(*source, r.number(3));
      // An assertion failing here ends the whole test, which keeps the null pointer from being
      // dereferenced below.
      ASSERT_FALSE(offset.isNull());
      expectVertices(*offset, expected);
      EXPECT_EQ(offset->isClosed(), source->isClosed());
      EXPECT_TRUE(IsNear(offset->normal(), normal, 1e-15));
      EXPECT_DOUBLE_EQ(offset->elevation(), 2.5);
      expectMiddlesAtDistance(*source, *offset, r.number(3));
    }
  }
}

// The closed source in the XY plane as an Open CASCADE face.
TopoDS_Face faceOf(const std::vector<PlineVertex>& vertices)
{
  // The wire is built edge by edge in path order. The modulo joins the last vertex to the first,
  // so the list is taken as closed whatever its record says.
  BRepBuilderAPI_MakeWire wire;
  for (std::size_t i = 0; i < vertices.size(); ++i)
  {
    const PlineVertex& a = vertices[i];
    const PlineVertex& b = vertices[(i + 1) % vertices.size()];
    const gp_Pnt p(a.x, a.y, 0), q(b.x, b.y, 0);
    // No edge can be made between coincident points, as when the last vertex repeats the first.
    if (p.Distance(q) < 1e-12)
      continue;
    // A positive bulge's arc lies to the right of its chord.
    const gp_Pnt middle((a.x + b.x) / 2 + (b.y - a.y) * a.bulge / 2, (a.y + b.y) / 2 - (b.x - a.x) * a.bulge / 2, 0);
    // For bulge 1 from (10, 0) to (10, 4) the middle is (12, 2), the far point of the half circle.
    // With bulge 0 it would fall on the chord, and three points on a line give no circle, so
    // straight segments are built separately.
    if (a.bulge == 0.0)
      wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeSegment(p, q).Value()).Edge());
    else
      wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(p, middle, q).Value()).Edge());
  }
  return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

// Gives the area of the same offset by a second, independent route. The intersection join extends
// neighbouring sides until they meet instead of rounding the corners. The area is that of the
// first wire in the result, without the sign that its orientation may give.
double occtOffsetArea(const std::vector<PlineVertex>& vertices, double d)
{
  BRepOffsetAPI_MakeOffset offset(faceOf(vertices), GeomAbs_Intersection);
  offset.Perform(d);
  EXPECT_TRUE(offset.IsDone());
  TopExp_Explorer wires(offset.Shape(), TopAbs_WIRE);
  GProp_GProps props;
  BRepGProp::SurfaceProperties(BRepBuilderAPI_MakeFace(TopoDS::Wire(wires.Current()), true).Face(), props);
  return std::fabs(props.Mass());
}

// Open records are skipped because only a closed path bounds a face. The polyline is built with
// the default Z normal and elevation 0, the plane in which faceOf places its points.
TEST(DbPolylineOffset, ClosedAreasAreOpenCascadeOffsets)
{
  for (const OracleRecord& r : oracleRecords("polyline_offsets.txt"))
  {
    if (!r.flag(2))
      continue;
    SCOPED_TRACE(r.text(0));
    const std::vector<PlineVertex> vertices = parseVertices(r.text(1));
    const OdDbPolylinePtr offset = offsetOf(*polyline(vertices, true), r.number(3));
    ASSERT_FALSE(offset.isNull());
    double area = 0;
    ASSERT_EQ(offset->getArea(area), eOk);
    EXPECT_NEAR(area, occtOffsetArea(vertices, r.number(3)), 1e-9);
  }
}

TEST(DbPolylineOffset, StadiumAreasAreTheClosedForms)
{
  // A 10 x 4 rectangle with half discs of radius 2 on its ends.
  const std::vector<PlineVertex> stadium = {{0, 0, 0}, {10, 0, 1}, {10, 4, 0}, {0, 4, 1}};
  struct Case
  {
    double d, area;
  };
  // The path runs counter-clockwise, so its right side is the outside and a positive d enlarges
  // it. The straight sides keep their length of 10, the height becomes 4 + 2d and the end radius 2
  // + d, so the area is 10(4 + 2d) + pi(2 + d)^2. For d = -1.5 that is 10 * 1 + pi * 0.25.
  const Case cases[] = {{1.0, 10 * 6 + kPi * 9}, {-1.0, 10 * 2 + kPi}, {-1.5, 10 * 1 + kPi * 0.25}, {3.0, 10 * 10 + kPi * 25}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.d);
    const OdDbPolylinePtr offset = offsetOf(*polyline(stadium, true), c.d);
    ASSERT_FALSE(offset.isNull());
    double area = 0;
    ASSERT_EQ(offset->getArea(area), eOk);
    EXPECT_NEAR(area, c.area, 1e-12);
  }
}

// Widths are carried over as they are, not scaled by the distance, hence the exact comparison. The
// open path has two segments but three vertices, and the last vertex must keep its widths too.
TEST(DbPolylineOffset, SegmentsKeepTheirWidths)
{
  const OdDbPolylinePtr source = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
  // All six widths differ, so a swapped start and end or a shift by one vertex would show.
  source->setWidthsAt(0, 0.5, 1.0);
  source->setWidthsAt(1, 2.0, 3.0);
  source->setWidthsAt(2, 4.0, 5.0);
  const OdDbPolylinePtr offset = offsetOf(*source, 1.0);
  ASSERT_FALSE(offset.isNull());
  ASSERT_EQ(offset->numVerts(), 3u);
  for (unsigned int i = 0; i < 3; ++i)
  {
    double a = 0, b = 0, wa = 0, wb = 0;
    source->getWidthsAt(i, a, b);
    offset->getWidthsAt(i, wa, wb);
    EXPECT_EQ(wa, a);
    EXPECT_EQ(wb, b);
  }
}

TEST(DbPolylineOffset, RefusalsAppendNothing)
{
  const std::vector<PlineVertex> stadium = {{0, 0, 0}, {10, 0, 1}, {10, 4, 0}, {0, 4, 1}};
  struct Case
  {
    const char* name;
    OdDbPolylinePtr source;
    double d;
  };
  // The stadium's end arcs have radius 2, so -2 leaves them radius 0 and -3 would make it
  // negative. The last three sources have no segment of any length to offset; the bulge of 0.5
  // between equal points does not make one.
  const Case cases[] = {
    {"distance not a number", polyline(stadium, true), std::nan("")},
    {"infinite distance", polyline(stadium, true), -HUGE_VAL},
    {"arcs shrunk to their centres", polyline(stadium, true), -2.0},
    {"arcs shrunk past their centres", polyline(stadium, true), -3.0},
    {"one vertex", polyline({{1, 1, 0}}, false), 1.0},
    {"no vertex", polyline({}, true), 1.0},
    {"vertices in one point", polyline({{1, 1, 0}, {1, 1, 0.5}}, false), 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdRxObjectPtrArray offsets;
    // Each refusal gives the same error code and leaves the caller's array empty.
    EXPECT_EQ(c.source->getOffsetCurves(c.d, offsets), eInvalidInput);
    EXPECT_TRUE(offsets.isEmpty());
  }
}
}  // namespace// A 2D polyline offsets as its lightweight form: the same exact vertices,
// as a simple 2D polyline of the source's frame, closure, properties and
// widths; spline control points are no part of the shape.
TEST(DbPolylineOffset, Polylines2dGiveTheSameExactVertices)
{
  const OdGeVector3d normal = OdGeVector3d(1, -2, 2).normal();
  for (const OracleRecord& r : oracleRecords("polyline_offsets.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const std::vector<PlineVertex> expected = parseVertices(r.text(4));
    const OdDb2dPolylinePtr source = OdDb2dPolyline::createObject();
    source->setNormal(normal);
    source->setElevation(2.5);
    source->setThickness(0.75);
    source->setColorIndex(5);
    // Fills in one vertex and appends it. Position and bulge are in the polyline's plane; z stays
    // 0 because the height comes from the elevation.
    const auto append = [&source](double x, double y, double bulge, OdDb::Vertex2dType type) {
      OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
      pVertex->setPosition(OdGePoint3d(x, y, 0.0));
      pVertex->setBulge(bulge);
      pVertex->setStartWidth(0.25);
      pVertex->setEndWidth(0.25);
      pVertex->setVertexType(type);
      source->appendVertex(pVertex);
    };
    // The control vertex goes first, far from the shape and with a bulge of its own. If it were
    // taken for a vertex of the path, the count and the first segment would both come out wrong.
    append(-40, 17, 0.5, OdDb::k2dSplineCtlVertex);
    for (const PlineVertex& v : parseVertices(r.text(1)))
      append(v.x, v.y, v.bulge, OdDb::k2dVertex);
    if (r.flag(2))
      source->makeClosed();
    OdRxObjectPtrArray offsets;
    ASSERT_EQ(source->getOffsetCurves(r.number(3), offsets), eOk);
    ASSERT_EQ(offsets.size(), 1u);
    const OdDb2dPolylinePtr offset = OdDb2dPolyline::cast(offsets[0].get());
    ASSERT_FALSE(offset.isNull());
    EXPECT_EQ(offset->polyType(), OdDb::k2dSimplePoly);
    EXPECT_EQ(offset->isClosed(), source->isClosed());
    EXPECT_TRUE(IsNear(offset->normal(), normal, 1e-15));
    EXPECT_DOUBLE_EQ(offset->elevation(), 2.5);
    EXPECT_DOUBLE_EQ(offset->thickness(), 0.75);
    EXPECT_EQ(offset->colorIndex(), 5);
    // The offset's vertices are gathered through its iterator without filtering by type, so the
    // count compared below also shows that the control vertex was not copied.
    std::vector<PlineVertex> got;
    for (OdDbObjectIteratorPtr it = offset->vertexIterator(); !it->done(); it->step())
    {
      const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(it->entity().get());
      got.push_back({pVertex->position().x, pVertex->position().y, pVertex->bulge()});
      EXPECT_DOUBLE_EQ(pVertex->startWidth(), 0.25);
      EXPECT_DOUBLE_EQ(pVertex->endWidth(), 0.25);
    }
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
    {
      EXPECT_TRUE(IsNear(OdGePoint2d(got[i].x, got[i].y), OdGePoint2d(expected[i].x, expected[i].y), 1e-12)) << i;
      EXPECT_NEAR(got[i].bulge, expected[i].bulge, 1e-12) << i;
    }
  }
  // A polyline with no vertices is refused like the empty lightweight one, and nothing is
  // appended.
  OdRxObjectPtrArray offsets;
  EXPECT_EQ(OdDb2dPolyline::createObject()->getOffsetCurves(1.0, offsets), eInvalidInput);
  EXPECT_TRUE(offsets.isEmpty());
}

