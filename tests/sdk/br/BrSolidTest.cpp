// 3D solids on the modeler: each construction against the
// closed forms sympy computed (tests/sdk/oracles/solid_volume_oracle.py,
// data/text/solid_volumes.txt) and against the known topology of the
// Open CASCADE body, which the test reads back from the DXF text and checks
// with Open CASCADE's own checker.
#include <gtest/gtest.h>

#include "br/BrOcctPrivate.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "db/entities/DbSweepOptions.h"
#include "ext/WyModelerExtension.h"
#include "ge/GeCurve3d.h"
#include "ge/GeInterval.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "ge/GeSurface.h"
#include "ge/sisl/SislAbort.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"
#include "support/SolidBodyText.h"
#include "support/SolidVolume.h"

namespace
{
// NaN fails every ordered comparison, so a range check written as x <= 0 would let it through. The
// refusal cases pass it as a side, a radius, a height and an angle.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Expects exactly one closed loop in the curve. The EXPECT lines record a failure but do not leave
// the function, so the empty array is tested again before regions[0] is read, and a failed build
// gives a null region.
OdDbRegionPtr regionOf(const OdRxObjectPtr& pCurve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(pCurve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.size(), 1u);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegionPtr(regions[0]);
}

// The corners run counter-clockwise when x0 < x1 and y0 < y1. The third number of each vertex is
// its bulge, 0 for a straight side, and the final true closes the outline, without which there
// would be no loop to make a region from.
OdDbRegionPtr rectangle(double x0, double y0, double x1, double y1)
{
  return regionOf(OdRxObjectPtr(DbTest::lightweight({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true)));
}

// The normal is left at its default, so the circle lies in a plane of constant z. The torus cases
// need that: the circle about (3, 0, 0) must share a plane with the y axis it turns about.
OdDbCirclePtr circle(const OdGePoint3d& center, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(center);
  p->setRadius(radius);
  return p;
}

// The cube 2 x 2 x 2 about the origin, moved by dx along x.
OdDb3dSolidPtr cube(double dx = 0.0)
{
  // The box is centred on the origin, so cube(1.0) spans x from 0 to 2 and shares the slab from 0
  // to 1 with cube(). The slab holds 1 * 2 * 2 = 4, which makes the union 8 + 8 - 4 = 12 and
  // leaves 4 for the intersection and for the difference.
  const OdDb3dSolidPtr p = OdDb3dSolid::createObject();
  EXPECT_EQ(p->createBox(2, 2, 2), eOk);
  EXPECT_EQ(p->transformBy(OdGeMatrix3d::translation(OdGeVector3d(dx, 0, 0))), eOk);
  return p;
}

// How many pieces a whole-body traverser visits.
template <class Traverser>
int countOf(const OdDb3dSolid& solid)
{
  // The status codes are not looked at here, so a solid without a body would show up only as a
  // wrong count. The callers assert that their build gave eOk first.
  OdBrBrep brep;
  solid.brep(brep);
  Traverser traverser;
  traverser.setBrep(brep);
  int count = 0;
  for (; !traverser.done(); traverser.next())
    ++count;
  return count;
}

// The corners of each face, in the traversal's order.
std::vector<std::vector<OdGePoint3d>> faceCorners(const OdDb3dSolid& solid)
{
  // Entry i belongs to the face numbered i + 1. Each visited edge adds its first vertex and the
  // loops of a face run together in one list, so the result serves to compare bodies position by
  // position, not as a clean outline of the face.
  OdBrBrep brep;
  solid.brep(brep);
  std::vector<std::vector<OdGePoint3d>> corners;
  OdBrBrepFaceTraverser faces;
  for (faces.setBrep(brep); !faces.done(); faces.next())
  {
    // The entry is added before the loops are walked, so a face that yields no edges still takes
    // its place and the later faces keep their numbers.
    corners.emplace_back();
    OdBrFaceLoopTraverser loops;
    for (loops.setFace(faces.getFace()); !loops.done(); loops.next())
    {
      OdBrLoopEdgeTraverser edges;
      for (edges.setLoop(loops.getLoop()); !edges.done(); edges.next())
      {
        OdBrVertex vertex;
        edges.getEdge().getVertex1(vertex);
        corners.back().push_back(vertex.getPoint());
      }
    }
  }
  return corners;
}

// The 1-based number of the face whose corners all lie at height z.
int faceAtHeight(const OdDb3dSolid& solid, double z)
{
  // Looks the number up by geometry because the modeler decides the order of the faces. On the 2 x
  // 2 x 2 cube z = 1 matches the top face alone, as the corners of each side face lie at both -1
  // and 1.
  const std::vector<std::vector<OdGePoint3d>> corners = faceCorners(solid);
  for (std::size_t i = 0; i < corners.size(); ++i)
  {
    // Starts false for a face without corners, which would otherwise match any height because
    // there is no corner to contradict it.
    bool all = !corners[i].empty();
    for (const OdGePoint3d& p : corners[i])
      all = all && std::fabs(p.z - z) < 1e-9;
    if (all)
      return int(i) + 1;
  }
  // Numbers start at 1, so 0 means that no face matched. It is not a usable face number: the
  // refusal table expects eInvalidInput for it.
  return 0;
}

// The body as the DXF writer writes it, read back by Open CASCADE.
TopoDS_Shape shapeThroughDxf(const OdDb3dSolidPtr& pSolid)
{
  // Going through the written text checks what a file would hold rather than the body in memory.
  // The shape starts out null, so a caller that goes on to examine it should first check that
  // something was read.
  std::istringstream stream(DbTest::bodyTextOf(*pSolid));
  TopoDS_Shape shape;
  BRepTools::Read(shape, stream, BRep_Builder());
  return shape;
}

int occtCount(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
  // The indexed map keeps a shape once however often the body refers to it, whatever its
  // orientation. Walking the references instead would count shared pieces several times, such as
  // an edge that two faces have in common.
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  return map.Extent();
}

// One row of the oracle table. NaN in a centroid coordinate or in the area means that there is no
// value to compare, and the topology test then skips that check.
struct Expected
{
  std::string name;
  double volume, centroid[3], area;
};

// The build function receives a new solid without a body. The face, edge and vertex counts are
// compared with the traversers, while faces, lumps and shells are compared with the shape read
// back from the text.
struct Case
{
  const char* name;
  std::function<OdResult(OdDb3dSolid&)> build;
  int faces, edges, vertices, lumps, shells;
};

OdResult revolveSquare(OdDb3dSolid& solid, double start)
{
  OdDbRevolveOptions options;
  return solid.createRevolvedSolid(rectangle(2, 0, 3, 1).get(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis,
                                   kPi / 2, start, options);
}

// Gives the solid its own cube first, then combines it with one moved by 1 along x. Only the
// status of the Boolean is returned; a failure of the box is recorded by the EXPECT.
OdResult boolean(OdDb3dSolid& solid, OdDb::BoolOperType operation)
{
  EXPECT_EQ(solid.createBox(2, 2, 2), eOk);
  return solid.booleanOper(operation, cube(1.0).get());
}

// Periodic faces carry a seam edge and poles a degenerate one, as Open
// CASCADE builds them.
const Case kCases[] = {
  {"prism 10x10x5", [](OdDb3dSolid& s) { return s.extrude(rectangle(0, 0, 10, 10).get(), 5.0); }, 6, 12, 8, 1, 1},
  {"box 2x3x4", [](OdDb3dSolid& s) { return s.createBox(2, 3, 4); }, 6, 12, 8, 1, 1},
  {"cylinder r1.5 h4", [](OdDb3dSolid& s) { return s.createFrustum(4, 1.5, 1.5, 1.5); }, 3, 3, 2, 1, 1},
  {"frustum h3 R2 r1", [](OdDb3dSolid& s) { return s.createFrustum(3, 2, 2, 1); }, 3, 3, 2, 1, 1},
  {"cone h3 R2", [](OdDb3dSolid& s) { return s.createFrustum(3, 2, 2, 0); }, 2, 3, 2, 1, 1},
  {"elliptic frustum h2 a2 b1 top1", [](OdDb3dSolid& s) { return s.createFrustum(2, 2, 1, 1); }, 3, 3, 2, 1, 1},
  {"sphere r2", [](OdDb3dSolid& s) { return s.createSphere(2); }, 1, 3, 2, 1, 1},
  {"torus R3 r1",
   [](OdDb3dSolid& s) {
     // A full turn closes the surface both ways, leaving one face bounded by two seam edges that
     // meet in one vertex: 1 - 2 + 1 = 0, the Euler number of a torus.
     OdDbRevolveOptions options;
     return s.createRevolvedSolid(circle(OdGePoint3d(3, 0, 0), 1).get(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis,
                                  kTwoPi, 0.0, options);
   },
   1, 2, 1, 1, 1},
  {"quarter turn of a unit square", [](OdDb3dSolid& s) { return revolveSquare(s, 0.0); }, 6, 12, 8, 1, 1},
  {"turn of a unit square from a start angle", [](OdDb3dSolid& s) { return revolveSquare(s, kPi / 3); }, 6, 12, 8, 1,
   1},
  {"tapered prism", [](OdDb3dSolid& s) { return s.extrude(rectangle(0, 0, 10, 10).get(), 5.0, std::atan(0.2)); }, 6,
   12, 8, 1, 1},
  {"box with a cylindrical hole",
   [](OdDb3dSolid& s) {
     // Both bodies are centred on the origin, so the cylinder of height 20 passes right through
     // the box of height 10. The hole adds one wall to the 6 faces, two circles and a seam to the
     // 12 edges, and the seam's two ends to the 8 vertices: 7, 15 and 10.
     const OdDb3dSolidPtr pHole = OdDb3dSolid::createObject();
     pHole->createFrustum(20, 2, 2, 2);
     s.createBox(10, 10, 10);
     return s.booleanOper(OdDb::kBoolSubtract, pHole.get());
   },
   7, 15, 10, 1, 1},
  {"box with filleted vertical edges",
   [](OdDb3dSolid& s) {
     // A bulge is the tangent of a quarter of the arc's angle, so a 90 degree corner needs
     // tan(22.5 degrees), about 0.414. Four sides and four arcs give 8 walls and two caps, 10
     // faces; the edges are 8 at the top, 8 at the bottom and 8 upright, 24 in all.
     const double b = std::tan(kPi / 8);
     return s.extrude(regionOf(OdRxObjectPtr(DbTest::lightweight(
                          {{1, 0, 0}, {9, 0, b}, {10, 1, 0}, {10, 5, b}, {9, 6, 0}, {1, 6, b}, {0, 5, 0}, {0, 1, b}},
                          true)))
                          .get(),
                      2.0);
   },
   10, 24, 16, 1, 1},
  {"circle swept along a line",
   [](OdDb3dSolid& s) {
     // The circle already sits at the start of the path with its plane square to it, so it can be
     // swept from where it is, without alignment.
     OdDbSweepOptions options;
     options.setAlign(OdDbSweepOptions::kNoAlignment);
     return s.createSweptSolid(circle(OdGePoint3d::kOrigin, 0.5).get(),
                               DbTest::line(OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 6)).get(), options);
   },
   3, 3, 2, 1, 1},
  {"circle swept along a quarter circle",
   [](OdDb3dSolid& s) {
     // The path runs from (5, 0, 0) to (0, 5, 0), while the profile lies elsewhere and in a plane
     // parallel to the path's. Unlike the sweep along a line, this case leaves the options alone
     // and depends on the default alignment to set the circle across the path.
     const OdDbArcPtr pPath = OdDbArc::createObject();
     pPath->setRadius(5);
     pPath->setStartAngle(0);
     pPath->setEndAngle(kPi / 2);
     OdDbSweepOptions options;
     return s.createSweptSolid(circle(OdGePoint3d(-7, 1, 2), 0.5).get(), pPath.get(), options);
   },
   3, 3, 2, 1, 1},
  {"union of overlapping cubes", [](OdDb3dSolid& s) { return boolean(s, OdDb::kBoolUnite); }, 6, 12, 8, 1, 1},
  {"intersection of overlapping cubes", [](OdDb3dSolid& s) { return boolean(s, OdDb::kBoolIntersect); }, 6, 12, 8, 1,
   1},
  {"cube minus an overlapping cube", [](OdDb3dSolid& s) { return boolean(s, OdDb::kBoolSubtract); }, 6, 12, 8, 1, 1},
  {"cube with its top offset by 1/2",
   [](OdDb3dSolid& s) {
     s.createBox(2, 2, 2);
     // The box reaches from z = -1 to z = 1, so height 1 finds its top. The number is looked up
     // after the box is built, because it means something only for that body.
     OdDbSubentId top(OdDb::kFaceSubentType, faceAtHeight(s, 1.0));
     // The array holds pointers, so the identifier it points to must live until offsetFaces has
     // returned.
     OdArray<OdDbSubentId*> faces;
     faces.append(&top);
     return s.offsetFaces(faces, 0.5);
   },
   6, 12, 8, 1, 1},
};

TEST(BrSolid, ConstructionsMatchTheClosedFormsAndTheirTopology)
{
  // The member pointers are given in the order of the table's columns; a column added to the file
  // needs its member at the same place here.
  const std::vector<Expected> expected = oracleTableOf<Expected>(
      "solid_volumes.txt", &Expected::name, &Expected::volume, &Expected::centroid, &Expected::area);
  // Rows and cases are matched by position. A new case therefore needs its row at the same place
  // in the text file; this check catches a missing row, and the comparison of names below catches
  // two that changed places.
  ASSERT_EQ(expected.size(), std::size(kCases));
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    const Case& c = kCases[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(c.name);
    ASSERT_EQ(e.name, c.name);
    const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
    ASSERT_EQ(c.build(*pSolid), eOk);
    ASSERT_FALSE(pSolid->isNull());
    EXPECT_EQ(countOf<OdBrBrepFaceTraverser>(*pSolid), c.faces);
    EXPECT_EQ(countOf<OdBrBrepEdgeTraverser>(*pSolid), c.edges);
    EXPECT_EQ(countOf<OdBrBrepVertexTraverser>(*pSolid), c.vertices);

    // getMassProp fills all of these in one call, but only the volume and the centroid are
    // compared with the oracle.
    double volume = 0.0, moments[3], products[3], principal[3], radii[3];
    OdGePoint3d centroid;
    OdGeVector3d axes[3];
    OdGeExtents3d box;
    ASSERT_EQ(pSolid->getMassProp(volume, centroid, moments, products, principal, axes, radii, box), eOk);
    // The tolerance grows with the value: for the 10 x 10 x 5 prism of volume 500 it is 5e-5. The
    // centroid is compared with a fixed 1e-7 instead, since a coordinate of 0 would leave a
    // relative tolerance no room.
    EXPECT_NEAR(volume, e.volume, 1e-7 * e.volume);
    const double at[3] = {centroid.x, centroid.y, centroid.z};
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(std::isnan(e.centroid[k]) || std::fabs(at[k] - e.centroid[k]) < 1e-7)
          << "centroid " << k << ": " << at[k] << " for " << e.centroid[k];
    double area = 0.0;
    ASSERT_EQ(pSolid->getArea(area), eOk);
    if (!std::isnan(e.area))
    {
      EXPECT_NEAR(area, e.area, 1e-7 * e.area);
    }

    // Open CASCADE's own reading of the body the file keeps.
    const TopoDS_Shape shape = shapeThroughDxf(pSolid);
    // Must stop the test here, because the checker and the counts below need a shape to work on.
    ASSERT_FALSE(shape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    EXPECT_EQ(occtCount(shape, TopAbs_FACE), c.faces);
    EXPECT_EQ(occtCount(shape, TopAbs_SOLID), c.lumps);
    EXPECT_EQ(occtCount(shape, TopAbs_SHELL), c.shells);
  }
}

// The expected code is the one a cube gives. The call is also made on a solid without a body,
// where the code may be another one and is not compared with it.
struct Refusal
{
  const char* name;
  std::function<OdResult(OdDb3dSolid&)> call;
  OdResult expected;
};

// A polyline whose second and fourth segments cross.
OdDbPolylinePtr crossingPath()
{
  // The last stretch runs down x = 5 from (5, 5) to (5, -5) and cuts the first one, along y = 0,
  // at (5, 0). A tube swept along this path would run through itself.
  return DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, -5, 0}});
}

TEST(BrSolid, RefusesBadInputWithACodeAndKeepsTheBody)
{
  // These inputs are shared by the table's lambdas, which hold them by reference, so they must
  // outlive the loop that makes the calls.
  OdDbRevolveOptions revolve;
  OdDbSweepOptions sweep, drafted;
  drafted.setDraftAngle(kPi / 2);
  // The square keeps clear of the y axis and would turn without trouble, so in the cases built
  // from it the angle or the axis is the one bad input. The circle is centred on the origin, so
  // the y axis cuts it in two.
  const OdDbRegionPtr pSquare = rectangle(2, 0, 3, 1);
  const OdDbCirclePtr pCircle = circle(OdGePoint3d::kOrigin, 1.0);
  // The angle is captured by value because it is a parameter that ends when turn returns, long
  // before the inner function is called. Of the angles used below, 7.0 lies just beyond a full
  // turn of about 6.283.
  const auto turn = [&](double angle) {
    return [&, angle](OdDb3dSolid& s) {
      return s.createRevolvedSolid(pSquare.get(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, angle, 0.0, revolve);
    };
  };
  const Refusal refusals[] = {
    {"box of a zero side", [](OdDb3dSolid& s) { return s.createBox(0, 1, 1); }, eInvalidInput},
    {"box of a negative side", [](OdDb3dSolid& s) { return s.createBox(1, -1, 1); }, eInvalidInput},
    {"box of a NaN side", [](OdDb3dSolid& s) { return s.createBox(1, 1, kNaN); }, eInvalidInput},
    {"frustum of zero height", [](OdDb3dSolid& s) { return s.createFrustum(0, 1, 1, 1); }, eInvalidInput},
    {"frustum of a negative radius", [](OdDb3dSolid& s) { return s.createFrustum(1, -1, 1, 1); }, eInvalidInput},
    {"frustum of a negative top", [](OdDb3dSolid& s) { return s.createFrustum(1, 1, 1, -1); }, eInvalidInput},
    {"frustum of a NaN radius", [](OdDb3dSolid& s) { return s.createFrustum(1, 1, kNaN, 1); }, eInvalidInput},
    {"sphere of zero radius", [](OdDb3dSolid& s) { return s.createSphere(0); }, eInvalidInput},
    {"sphere of an infinite radius",
     [](OdDb3dSolid& s) { return s.createSphere(std::numeric_limits<double>::infinity()); }, eInvalidInput},
    {"extrusion of no region", [](OdDb3dSolid& s) { return s.extrude(nullptr, 1.0); }, eInvalidInput},
    {"extrusion of zero height", [&](OdDb3dSolid& s) { return s.extrude(pSquare.get(), 0.0); }, eInvalidInput},
    {"extrusion of NaN height", [&](OdDb3dSolid& s) { return s.extrude(pSquare.get(), kNaN); }, eInvalidInput},
    {"extrusion of a right taper", [&](OdDb3dSolid& s) { return s.extrude(pSquare.get(), 1.0, kPi / 2); },
     eInvalidInput},
    {"extrusion of a body-less region",
     [](OdDb3dSolid& s) { return s.extrude(OdDbRegion::createObject().get(), 1.0); }, eInvalidInput},
    {"extrusion along no direction",
     [&](OdDb3dSolid& s) { return s.createExtrudedSolid(pCircle.get(), OdGeVector3d::kIdentity, sweep); },
     eInvalidInput},
    {"extrusion in the profile's plane",
     [&](OdDb3dSolid& s) { return s.createExtrudedSolid(pCircle.get(), OdGeVector3d::kXAxis, sweep); },
     eInvalidInput},
    {"extrusion of a right draft",
     [&](OdDb3dSolid& s) { return s.createExtrudedSolid(pCircle.get(), OdGeVector3d::kZAxis, drafted); },
     eInvalidInput},
    {"extrusion of an open curve",
     [&](OdDb3dSolid& s) {
       // A single line bounds no area, so the profile itself is refused although direction and
       // options would do.
       return s.createExtrudedSolid(DbTest::line(OdGePoint3d::kOrigin, OdGePoint3d(1, 0, 0)).get(),
                                    OdGeVector3d::kZAxis, sweep);
     },
     eInvalidInput},
    {"turn by zero", turn(0.0), eInvalidInput},
    {"turn by a negative angle", turn(-1.0), eInvalidInput},
    {"turn by more than a full turn", turn(7.0), eInvalidInput},
    {"turn by NaN", turn(kNaN), eInvalidInput},
    {"turn about no axis",
     [&](OdDb3dSolid& s) {
       return s.createRevolvedSolid(pSquare.get(), OdGePoint3d::kOrigin, OdGeVector3d::kIdentity, 1.0, 0.0, revolve);
     },
     eInvalidInput},
    {"turn about an axis through the profile",
     [&](OdDb3dSolid& s) {
       // Here each argument is acceptable by itself and only the resulting shape is not, since the
       // two halves of the disc would sweep through each other. The expected code is therefore the
       // modeling failure, not eInvalidInput.
       return s.createRevolvedSolid(pCircle.get(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, kPi, 0.0, revolve);
     },
     eGeneralModelingFailure},
    {"sweep along no path",
     [&](OdDb3dSolid& s) { return s.createSweptSolid(pCircle.get(), nullptr, sweep); }, eInvalidInput},
    {"sweep along a path that crosses itself",
     [&](OdDb3dSolid& s) { return s.createSweptSolid(circle(OdGePoint3d::kOrigin, 0.2).get(), crossingPath().get(),
                                                     sweep); },
     eGeneralModelingFailure},
    {"Boolean with null", [](OdDb3dSolid& s) { return s.booleanOper(OdDb::kBoolUnite, nullptr); }, eNotApplicable},
    {"Boolean with a body-less solid",
     [](OdDb3dSolid& s) { return s.booleanOper(OdDb::kBoolSubtract, OdDb3dSolid::createObject().get()); },
     eNotApplicable},
    {"Boolean with itself", [](OdDb3dSolid& s) { return s.booleanOper(OdDb::kBoolUnite, &s); }, eNotApplicable},
    {"intersection of disjoint solids",
     [](OdDb3dSolid& s) { return s.booleanOper(OdDb::kBoolIntersect, cube(5.0).get()); }, eGeneralModelingFailure},
    {"subtraction of a solid that holds it",
     [](OdDb3dSolid& s) {
       // The 4 x 4 x 4 cube covers the 2 x 2 x 2 one entirely, so nothing would remain. An empty
       // result counts as a failure and the solid keeps its old body.
       const OdDb3dSolidPtr pBig = OdDb3dSolid::createObject();
       pBig->createBox(4, 4, 4);
       return s.booleanOper(OdDb::kBoolSubtract, pBig.get());
     },
     eGeneralModelingFailure},
    {"offset of a vertex",
     [](OdDb3dSolid& s) {
       // A cube does have a vertex 1, so the kind of the piece is what gets refused here, not its
       // number.
       OdDbSubentId vertex(OdDb::kVertexSubentType, 1);
       OdArray<OdDbSubentId*> ids;
       ids.append(&vertex);
       return s.offsetFaces(ids, 0.5);
     },
     eInvalidInput},
    {"offset of face 7 of 6",
     [](OdDb3dSolid& s) {
       // The cube's faces are numbered 1 to 6, which makes 7 the first number past the end.
       OdDbSubentId face(OdDb::kFaceSubentType, 7);
       OdArray<OdDbSubentId*> ids;
       ids.append(&face);
       return s.offsetFaces(ids, 0.5);
     },
     eInvalidInput},
    {"colour of face 0", [](OdDb3dSolid& s) { return s.setSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 0), OdCmColor()); },
     eInvalidInput},
  };
  for (const Refusal& r : refusals)
  {
    SCOPED_TRACE(r.name);
    // A new solid stays without a body; the cube keeps its own.
    const OdDb3dSolidPtr pNew = OdDb3dSolid::createObject();
    // Some of the calls are Booleans, which a solid without a body refuses before its operand
    // matters. For that reason the code is not compared with r.expected; what must hold is that a
    // failed call leaves no body behind.
    const OdResult onNew = r.call(*pNew);
    EXPECT_TRUE(pNew->isNull() || onNew == eOk);
    const OdDb3dSolidPtr pCube = cube();
    // Taken before the refused call and compared after it. The volume alone would miss a change
    // that happens to keep it at 8.
    OdBrBrep before;
    pCube->brep(before);
    EXPECT_EQ(r.call(*pCube), r.expected);
    EXPECT_NEAR(solidVolume(*pCube), 8.0, 1e-9);
    OdBrBrep after;
    pCube->brep(after);
    EXPECT_TRUE(after.isEqualTo(&before)) << "the cube's body changed";
  }
  // Without a body nothing is eOk.
  const OdDb3dSolidPtr pEmpty = OdDb3dSolid::createObject();
  OdBrBrep brep;
  EXPECT_EQ(pEmpty->brep(brep), eNotApplicable);
  EXPECT_TRUE(brep.isNull());
  EXPECT_EQ(pEmpty->booleanOper(OdDb::kBoolUnite, cube().get()), eNotApplicable);
  // Even the identity is refused without a body, so a caller cannot count on a transform that
  // changes nothing to succeed.
  EXPECT_EQ(pEmpty->transformBy(OdGeMatrix3d::kIdentity), eNotApplicable);
  double area = 0.0;
  EXPECT_EQ(pEmpty->getArea(area), eNotApplicable);
}

TEST(BrSolid, ABooleanEmptiesItsOperand)
{
  const OdDb3dSolidPtr pSolid = cube(), pOther = cube(1.0);
  // The overlap of 4 is counted once, hence 12 below. The operand gives up its body to the result,
  // so a caller that still needs it has to pass a clone.
  ASSERT_EQ(pSolid->booleanOper(OdDb::kBoolUnite, pOther.get()), eOk);
  EXPECT_TRUE(pOther->isNull());
  EXPECT_NEAR(solidVolume(*pSolid), 12.0, 1e-9);
  // Disjoint cubes unite into one solid of two lumps.
  const OdDb3dSolidPtr pFar = cube(10.0);
  // The united solid spans x from -1 to 2 and the far cube from 9 to 11. They do not touch, so the
  // volumes simply add up, 12 + 8 = 20, and the written body holds two separate solids.
  ASSERT_EQ(pSolid->booleanOper(OdDb::kBoolUnite, pFar.get()), eOk);
  EXPECT_NEAR(solidVolume(*pSolid), 20.0, 1e-9);
  EXPECT_EQ(occtCount(shapeThroughDxf(pSolid), TopAbs_SOLID), 2);
}

// Colour index 1 has to differ from the 5 that the colour test gives the whole solid, or a face's
// own colour could not be told from the inherited one.
OdCmColor redColor()
{
  OdCmColor color;
  color.setColorIndex(1);
  return color;
}

// Answers the abort poll with "stop".
int stopNow()
{
  // Any answer other than 0 ends the build that polls, which then reports eUserBreakTiling.
  return 1;
}

// Answers "go on" to the first two polls: the one before the build and the
// first inside Open CASCADE's.
int g_polls = 0;
int stopInside()
{
  // The count goes up before it is compared, so polls 1 and 2 answer 0 and poll 3 is the first to
  // answer 1. The counter runs on across calls and must be set to 0 before the hook is installed.
  return ++g_polls > 2 ? 1 : 0;
}

TEST(BrSolid, TheAbortHookEndsLongBuildsWithTheirOperandsUnchanged)
{
  const OdDb3dSolidPtr pSolid = cube(), pOther = cube(1.0);
  OdDbSweepOptions sweep;
  const OdDb3dSolidPtr pSwept = OdDb3dSolid::createObject();
  // The hook stays in force until it is replaced. Both results are stored and the hook is taken
  // off before anything is checked, so that no later build, in this test or another, meets a poll
  // that says stop.
  initRegenAbort(&stopNow);
  const OdResult boolean = pSolid->booleanOper(OdDb::kBoolSubtract, pOther.get());
  const OdResult swept = pSwept->createSweptSolid(circle(OdGePoint3d::kOrigin, 0.5).get(),
                                                 DbTest::line(OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 6)).get(), sweep);
  initRegenAbort(nullptr);
  EXPECT_EQ(boolean, eUserBreakTiling);
  EXPECT_EQ(swept, eUserBreakTiling);
  // The new solid had no body to fall back on, so a broken sweep must leave it without one. The
  // two cubes must still measure 8 each, including the operand that a finished Boolean would have
  // emptied.
  EXPECT_TRUE(pSwept->isNull());
  EXPECT_NEAR(solidVolume(*pSolid), 8.0, 1e-9);
  EXPECT_NEAR(solidVolume(*pOther), 8.0, 1e-9);

  // The second round lets the build get under way before it is stopped, which is the harder case:
  // by then work on the operands has begun.
  g_polls = 0;
  initRegenAbort(&stopInside);
  EXPECT_EQ(pSolid->booleanOper(OdDb::kBoolSubtract, pOther.get()), eUserBreakTiling);
  initRegenAbort(nullptr);
  // Shows that the third poll really was reached. Had the Boolean ended for some other reason
  // after one or two polls, the test would have proved nothing about stopping inside the build.
  EXPECT_GT(g_polls, 2);
  EXPECT_FALSE(pOther->isNull());
  EXPECT_NEAR(solidVolume(*pSolid), 8.0, 1e-9);
}

// The corners of every face moved by the matrix.
std::vector<std::vector<OdGePoint3d>> movedCorners(const OdDb3dSolid& solid, const OdGeMatrix3d& xform)
{
  // Moves the points and leaves the solid alone. This gives the corners that a solid transformed
  // by the same matrix should have, without using the transform under test.
  std::vector<std::vector<OdGePoint3d>> corners = faceCorners(solid);
  for (std::vector<OdGePoint3d>& face : corners)
    for (OdGePoint3d& p : face)
      p.transformBy(xform);
  return corners;
}

// Compares position by position, so equal corners in another order of faces or edges fail. This is
// how the test shows that numbers survive. A failed ASSERT leaves only this helper; the calling
// test goes on.
void expectSameCorners(const std::vector<std::vector<OdGePoint3d>>& a, const std::vector<std::vector<OdGePoint3d>>& b)
{
  // The sizes must agree before the loops start, since they index both lists with the counts of
  // the first.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
  {
    ASSERT_EQ(a[i].size(), b[i].size()) << "face " << i + 1;
    for (std::size_t k = 0; k < a[i].size(); ++k)
      EXPECT_LT(a[i][k].distanceTo(b[i][k]), 1e-9) << "face " << i + 1 << " corner " << k;
  }
}

TEST(BrSolid, SubentityNumbersSurviveCopiesTransformsAndDxf)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  ASSERT_EQ(pSolid->extrude(rectangle(0, 0, 4, 2).get(), 3.0), eOk);
  const OdDb3dSolidPtr pHole = OdDb3dSolid::createObject();
  ASSERT_EQ(pHole->createFrustum(10, 0.5, 0.5, 0.5), eOk);
  // The cylinder reaches from z = -5 to 5 and now stands over (2, 1), the middle of the 4 x 2
  // base. It cuts right through the prism, which is 3 high, so the body also has curved edges and
  // a face with a seam.
  ASSERT_EQ(pHole->transformBy(OdGeMatrix3d::translation(OdGeVector3d(2, 1, 0))), eOk);
  ASSERT_EQ(pSolid->booleanOper(OdDb::kBoolSubtract, pHole.get()), eOk);
  // The colour is set after the Boolean, because a Boolean that changes the topology drops the
  // faces' own colours.
  ASSERT_EQ(pSolid->setSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 3), redColor()), eOk);

  const std::vector<std::vector<OdGePoint3d>> corners = faceCorners(*pSolid);
  expectSameCorners(faceCorners(*OdDb3dSolidPtr(pSolid->clone())), corners);

  OdGeMatrix3d xform = OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3).normal(), OdGePoint3d(1, 1, 1));
  // The rightmost factor acts first: the solid is scaled by 2.5, then turned about the axis
  // through (1, 1, 1), then moved. The scale is the same in all directions, which transformBy
  // requires.
  xform = OdGeMatrix3d::translation(OdGeVector3d(5, -2, 8)) * xform * OdGeMatrix3d::scaling(2.5);
  // The transform is applied to a clone, so that pSolid still has the original corners for the
  // comparison here and for the one after the DXF round trip.
  const OdDb3dSolidPtr pMoved = OdDb3dSolid::cast(pSolid->clone());
  ASSERT_EQ(pMoved->transformBy(xform), eOk);
  expectSameCorners(faceCorners(*pMoved), movedCorners(*pSolid, xform));
  OdCmColor color;
  ASSERT_EQ(pMoved->getSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 3), color), eOk);
  EXPECT_EQ(color.colorIndex(), 1);
  OdGeMatrix3d stretch;
  // Doubles y and leaves x and z as they are. Circles would become ellipses under it, and the call
  // is refused rather than approximated.
  stretch.setCoordSystem(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0), OdGeVector3d(0, 2, 0), OdGeVector3d(0, 0, 1));
  EXPECT_EQ(pMoved->transformBy(stretch), eCannotScaleNonUniformly);

  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  DbTest::appendToModelSpace(pDb.get(), OdDb3dSolidPtr(pSolid->clone()));
  // The drawing is written out and loaded into a database of its own, so the corners compared
  // below come from the text and cannot be left over from the solid in memory.
  const OdDbDatabasePtr pRead = DxfTest::load(odDbWriteDxf(*pDb, OdDb::vAC15));
  OdDbObjectIteratorPtr pIt = DbTest::modelSpace(pRead.get(), OdDb::kForRead)->newIterator();
  ASSERT_FALSE(pIt->done());
  const OdDb3dSolidPtr pBack = OdDb3dSolid::cast(pIt->entity().get());
  ASSERT_FALSE(pBack.isNull());
  expectSameCorners(faceCorners(*pBack), corners);
}

TEST(BrSolid, FacesKeepTheirColoursUntilTheTopologyChanges)
{
  const OdDb3dSolidPtr pSolid = cube();
  pSolid->setColorIndex(5);
  OdCmColor color;
  // Asked before any face has a colour, so the answer has to come from the solid. It must be 5
  // here for the last check of this test to mean anything.
  ASSERT_EQ(pSolid->getSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 2), color), eOk);
  EXPECT_EQ(color.colorIndex(), 5) << "a face without its own colour has the solid's";
  ASSERT_EQ(pSolid->setSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 2), redColor()), eOk);
  ASSERT_EQ(pSolid->getSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 2), color), eOk);
  EXPECT_EQ(color.colorIndex(), 1);
  // Colours belong to faces only. An edge is refused by its kind although the cube does have an
  // edge 2, and face 7 is refused by its number.
  EXPECT_EQ(pSolid->getSubentColor(OdDbSubentId(OdDb::kEdgeSubentType, 2), color), eInvalidInput);
  EXPECT_EQ(pSolid->setSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 7), color), eInvalidInput);
  // The union is a 3 x 2 x 2 box that again has 6 faces, so face 2 still exists and the question
  // stays valid. Its red is gone, and the answer falls back to the solid's 5.
  ASSERT_EQ(pSolid->booleanOper(OdDb::kBoolUnite, cube(1.0).get()), eOk);
  ASSERT_EQ(pSolid->getSubentColor(OdDbSubentId(OdDb::kFaceSubentType, 2), color), eOk);
  EXPECT_EQ(color.colorIndex(), 5);
}

// The surface of the solid's first face whose surface is not a plane.
std::unique_ptr<OdGeSurface> curvedSurface(const OdDb3dSolid& solid)
{
  OdBrBrep brep;
  solid.brep(brep);
  OdBrBrepFaceTraverser faces;
  for (faces.setBrep(brep); !faces.done(); faces.next())
  {
    // getSurface hands over a new object that the caller must delete, so each one goes straight
    // into a unique_ptr. The planes passed over on the way are freed at the end of their turn.
    std::unique_ptr<OdGeSurface> pSurface(faces.getFace().getSurface());
    if (pSurface && pSurface->type() != OdGe::kPlane)
      return pSurface;
  }
  // A body with flat faces only ends up here, so the caller has to check for null before using the
  // surface.
  return nullptr;
}

struct SurfaceCase
{
  const char* name;
  std::function<OdResult(OdDb3dSolid&)> build;
  // The distance of a point from the closed-form surface.
  std::function<double(const OdGePoint3d&)> offSurface;
  // Whether the normal is along the line from the origin (sphere).
  bool radialNormal;
};

TEST(BrSolid, FaceSurfacesEvaluateWithDerivativesAndNormals)
{
  const SurfaceCase cases[] = {
    {"sphere r2", [](OdDb3dSolid& s) { return s.createSphere(2); },
     [](const OdGePoint3d& p) { return std::fabs(p.asVector().length() - 2.0); }, true},
    {"cylinder r1.5", [](OdDb3dSolid& s) { return s.createFrustum(4, 1.5, 1.5, 1.5); },
     [](const OdGePoint3d& p) { return std::fabs(std::hypot(p.x, p.y) - 1.5); }, false},
    {"cone R2 r1 h3", [](OdDb3dSolid& s) { return s.createFrustum(3, 2, 2, 1); },
     // The radius falls from 2 at z = -1.5 to 1 at z = 1.5.
     [](const OdGePoint3d& p) { return std::fabs(std::hypot(p.x, p.y) - (1.5 - p.z / 3.0)); }, false},
    {"torus R3 r1",
     [](OdDb3dSolid& s) {
       // The middle of the tube is the circle of radius 3 in the plane y = 0. The distance formula
       // measures from that circle and takes off the tube's radius: the outermost point (4, 0, 0)
       // gives hypot(4 - 3, 0) - 1 = 0.
       OdDbRevolveOptions options;
       return s.createRevolvedSolid(circle(OdGePoint3d(3, 0, 0), 1).get(), OdGePoint3d::kOrigin,
                                    OdGeVector3d::kYAxis, kTwoPi, 0.0, options);
     },
     [](const OdGePoint3d& p) { return std::fabs(std::hypot(std::hypot(p.x, p.z) - 3.0, p.y) - 1.0); }, false},
  };
  // The step balances two errors. Second differences divide by h * h = 1e-8, which raises rounding
  // of about 1e-15 to about 1e-7, well within the 1e-4 allowed below. A much smaller step would
  // drown them in rounding, and a much larger one would spoil the first differences, whose error
  // grows with h * h.
  const double h = 1e-4;
  for (const SurfaceCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
    ASSERT_EQ(c.build(*pSolid), eOk);
    const std::unique_ptr<OdGeSurface> pSurface = curvedSurface(*pSolid);
    ASSERT_TRUE(pSurface);
    EXPECT_EQ(pSurface->type(), OdGe::kExternalBoundedSurface);
    EXPECT_TRUE(pSurface->isKindOf(OdGe::kSurface));
    for (const OdGePoint2d uv : {OdGePoint2d(0.3, 0.2), OdGePoint2d(2.0, -0.4), OdGePoint2d(4.5, 0.9)})
    {
      OdGeVector3dArray d;
      OdGeVector3d normal;
      // With order 2 the array receives five vectors: by u, by v, by u twice, by u and v, and by v
      // twice. The size is asserted before they are read by position.
      const OdGePoint3d p = pSurface->evalPoint(uv, 2, d, normal);
      ASSERT_EQ(d.size(), 5u);
      EXPECT_LT(c.offSurface(p), 1e-12) << uv.x << " " << uv.y;
      // Central differences of the points alone.
      const auto at = [&](double du, double dv) { return pSurface->evalPoint(OdGePoint2d(uv.x + du, uv.y + dv)); };
      const OdGeVector3d fu = (at(h, 0) - at(-h, 0)) / (2 * h), fv = (at(0, h) - at(0, -h)) / (2 * h);
      // Points subtract to vectors and only vectors can be added, so each neighbour has the middle
      // point taken off before the two are summed.
      const OdGeVector3d fuu = ((at(h, 0) - p) + (at(-h, 0) - p)) / (h * h);
      const OdGeVector3d fvv = ((at(0, h) - p) + (at(0, -h) - p)) / (h * h);
      // The mixed derivative is the change along v of the change along u: the four diagonal
      // neighbours, each 2h from the next, divided by 2h * 2h.
      const OdGeVector3d fuv = ((at(h, h) - at(h, -h)) - (at(-h, h) - at(-h, -h))) / (4 * h * h);
      EXPECT_LT((d[0] - fu).length(), 1e-6);
      EXPECT_LT((d[1] - fv).length(), 1e-6);
      EXPECT_LT((d[2] - fuu).length(), 1e-4);
      EXPECT_LT((d[3] - fuv).length(), 1e-4);
      EXPECT_LT((d[4] - fvv).length(), 1e-4);
      EXPECT_NEAR(normal.length(), 1.0, 1e-12);
      // Both products must vanish, since the normal has to be square to the tangents in u and in
      // v; the absolute values keep one from cancelling the other.
      EXPECT_LT(std::fabs(normal.dotProduct(d[0])) + std::fabs(normal.dotProduct(d[1])), 1e-9);
      // Applies to the sphere only. The cross product is zero whether the normal points outwards
      // or inwards, so the direction is left to the test of face orientations.
      EXPECT_TRUE(!c.radialNormal || normal.crossProduct(p.asVector().normal()).length() < 1e-9);
      OdGeVector3dArray first;
      // Order 1 must stop at the two first derivatives; a caller that reads by position depends on
      // the exact count.
      pSurface->evalPoint(uv, 1, first);
      EXPECT_EQ(first.size(), 2u);
      // The parameters of the point give the point back.
      EXPECT_LT(pSurface->evalPoint(pSurface->paramOf(p)).distanceTo(p), 1e-9);
      EXPECT_TRUE(pSurface->isOn(p));
      // One hundredth along the unit normal is far more than any rounding and leaves the surface
      // by the shortest way, so isOn has to notice it.
      EXPECT_FALSE(pSurface->isOn(p + normal * 0.01));
    }
  }
}

TEST(BrSolid, PlanesEvaluateInTheirOwnAxes)
{
  // Axes of different lengths at 60 degrees.
  const OdGePlane plane(OdGePoint3d(1, 2, 3), OdGeVector3d(2, 0, 0), OdGeVector3d(0.5, std::sqrt(0.75), 0));
  OdGeVector3dArray d;
  OdGeVector3d normal;
  // The parameters count multiples of the axes as given: 0.5 * (2, 0, 0) + 2 * (0.5, 0.866, 0) =
  // (2, 1.732, 0), added to the origin (1, 2, 3).
  const OdGePoint3d p = plane.evalPoint(OdGePoint2d(0.5, 2.0), 2, d, normal);
  EXPECT_LT(p.distanceTo(OdGePoint3d(1 + 1 + 1, 2 + 2 * std::sqrt(0.75), 3)), 1e-12);
  ASSERT_EQ(d.size(), 5u);
  // The first derivatives are the axes themselves with their own lengths, not scaled to 1. The
  // normal does have length 1, although the cross product of these axes has length 1.732.
  EXPECT_LT((d[0] - OdGeVector3d(2, 0, 0)).length(), 1e-15);
  EXPECT_LT((d[1] - OdGeVector3d(0.5, std::sqrt(0.75), 0)).length(), 1e-15);
  for (int i = 2; i < 5; ++i)
    EXPECT_TRUE(d[i].isZeroLength());
  EXPECT_LT((normal - OdGeVector3d::kZAxis).length(), 1e-15);
  // The point lies 7 above the plane, and that height must drop out. Since the axes are not square
  // to each other, a plain projection would not do: (2, 1.732) on the first axis gives 2 * 2 / 4 =
  // 1 instead of 0.5. Both parameters have to be solved together.
  const OdGePoint2d uv = plane.paramOf(p + OdGeVector3d(0, 0, 7));
  EXPECT_NEAR(uv.x, 0.5, 1e-12);
  EXPECT_NEAR(uv.y, 2.0, 1e-12);
}

TEST(BrSolid, FaceOrientationsMakeOutwardNormals)
{
  for (const std::function<OdResult(OdDb3dSolid&)>& build :
       std::vector<std::function<OdResult(OdDb3dSolid&)>>{[](OdDb3dSolid& s) { return s.createBox(2, 3, 4); },
                                                          [](OdDb3dSolid& s) { return s.createSphere(2); },
                                                          [](OdDb3dSolid& s) { return s.createFrustum(3, 2, 2, 1); }})
  {
    const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
    ASSERT_EQ(build(*pSolid), eOk);
    OdBrBrep brep;
    pSolid->brep(brep);
    OdBrBrepFaceTraverser faces;
    for (faces.setBrep(brep); !faces.done(); faces.next())
    {
      const OdBrFace face = faces.getFace();
      const std::unique_ptr<OdGeSurface> pSurface(face.getSurface());
      ASSERT_TRUE(pSurface);
      // A point of the face: the middle of its first edge with a curve (a
      // pole's edge has none), pushed onto the surface.
      OdBrFaceLoopTraverser loops;
      loops.setFace(face);
      OdBrLoopEdgeTraverser edges;
      std::unique_ptr<OdGeCurve3d> pCurve;
      // The loop ends as soon as a curve is found. On the sphere this may pass over an edge at a
      // pole, which has shrunk to a point.
      for (edges.setLoop(loops.getLoop()); !edges.done() && !pCurve; edges.next())
        pCurve.reset(edges.getEdge().getCurve());
      ASSERT_TRUE(pCurve);
      OdGeInterval range;
      pCurve->getInterval(range);
      OdGePoint3d point = pCurve->evalPoint(0.5 * (range.lowerBound() + range.upperBound()));
      OdGeVector3dArray d;
      OdGeVector3d normal;
      // The middle of an edge's curve may miss the surface by a rounding error. Going through the
      // parameters puts it on the surface and yields the normal at that same place.
      point = pSurface->evalPoint(pSurface->paramOf(point), 1, d, normal);
      // The flag is false when the face uses its surface from the other side; the surface's normal
      // then points into the solid and has to be turned before the check.
      if (!face.getOrientToSurface())
        normal = -normal;
      // Each of these solids is convex about the origin.
      EXPECT_GT(normal.dotProduct(point.asVector()), 0.0);
    }
  }
}

// The setter is passed as a member pointer, from which the compiler works out both the traverser
// and the kind of piece it starts from. One helper thus serves the loops of a face, the loops of
// an edge and the edges of a vertex.
template <class Traverser, class From>
int visits(const From& from, OdBrErrorStatus (Traverser::*set)(const From&))
{
  Traverser traverser;
  EXPECT_EQ((traverser.*set)(from), odbrOK);
  int count = 0;
  for (; !traverser.done(); traverser.next())
    ++count;
  return count;
}

TEST(BrSolid, AdjacencyTraversersWalkTheBoxWithAHole)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  ASSERT_EQ(pSolid->createBox(10, 10, 10), eOk);
  const OdDb3dSolidPtr pHole = OdDb3dSolid::createObject();
  ASSERT_EQ(pHole->createFrustum(20, 2, 2, 2), eOk);
  ASSERT_EQ(pSolid->booleanOper(OdDb::kBoolSubtract, pHole.get()), eOk);
  OdBrBrep brep;
  ASSERT_EQ(pSolid->brep(brep), eOk);
  // Faces: the top and bottom have the hole's circle as a second loop.
  std::vector<int> loopsPerFace;
  OdBrBrepFaceTraverser faces;
  for (faces.setBrep(brep); !faces.done(); faces.next())
    loopsPerFace.push_back(visits(faces.getFace(), &OdBrFaceLoopTraverser::setFace));
  // Of the 7 faces the two pierced ones have an outer and an inner loop. The four sides and the
  // wall of the hole have one each, which makes 5.
  EXPECT_EQ(std::count(loopsPerFace.begin(), loopsPerFace.end(), 2), 2);
  EXPECT_EQ(std::count(loopsPerFace.begin(), loopsPerFace.end(), 1), 5);
  // Every edge bounds two loops, the seam one loop it runs twice; every
  // corner of the box meets three edges, a vertex of the hole two circles
  // and the seam.
  int twoLoops = 0, oneLoop = 0;
  OdBrBrepEdgeTraverser edges;
  for (edges.setBrep(brep); !edges.done(); edges.next())
  {
    // The 12 edges of the box and the 2 circles lie between two faces each, 14 in all. The seam
    // has the hole's wall on both sides, so its one loop is counted once although it runs along
    // the seam twice.
    const int loops = visits(edges.getEdge(), &OdBrEdgeLoopTraverser::setEdge);
    twoLoops += loops == 2;
    oneLoop += loops == 1;
  }
  EXPECT_EQ(twoLoops, 14);
  EXPECT_EQ(oneLoop, 1);
  OdBrBrepVertexTraverser vertices;
  // The corners of the box have x = 5 or x = -5, while the vertices of the hole stay within 2 of
  // the axis, so x alone tells the two kinds apart.
  for (vertices.setBrep(brep); !vertices.done(); vertices.next())
    EXPECT_EQ(visits(vertices.getVertex(), &OdBrVertexEdgeTraverser::setVertex),
              std::fabs(std::fabs(vertices.getVertex().getPoint().x) - 5.0) < 1e-9 ? 3 : 2);
  // A loop knows its face.
  OdBrFaceLoopTraverser loops;
  // The loop above ran this traverser to its end, where it has no face to give; restart puts it
  // back on the first one.
  faces.restart();
  for (loops.setFace(faces.getFace()); !loops.done(); loops.next())
  {
    OdBrFace face;
    const OdBrFace first = faces.getFace();
    ASSERT_TRUE(loops.getLoop().getFace(face));
    EXPECT_TRUE(face.isEqualTo(&first));
  }
}

// Threads that share a body walk its edges' loops for the first time at
// once: each sees the box with a hole's 14 edges of two loops and its seam
// of one.
TEST(BrSolid, ThreadsWalkAFreshBodyAtOnce)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  ASSERT_EQ(pSolid->createBox(10, 10, 10), eOk);
  const OdDb3dSolidPtr pHole = OdDb3dSolid::createObject();
  ASSERT_EQ(pHole->createFrustum(20, 2, 2, 2), eOk);
  ASSERT_EQ(pSolid->booleanOper(OdDb::kBoolSubtract, pHole.get()), eOk);
  OdBrBrep brep;
  ASSERT_EQ(pSolid->brep(brep), eOk);
  // All four lists exist before the first thread starts and the outer vector is not resized
  // afterwards, so the references the threads hold stay valid. Each thread writes to its own list,
  // which needs no lock.
  std::vector<std::vector<int>> loopsOfEdges(4);
  // No edge's loops have been walked at this point. A walk on the main thread before this would do
  // the first-time work early, and the threads would no longer meet in it.
  std::vector<std::thread> threads;
  for (std::vector<int>& counts : loopsOfEdges)
    threads.emplace_back([&brep, &counts] {
      OdBrBrepEdgeTraverser edges;
      for (edges.setBrep(brep); !edges.done(); edges.next())
      {
        OdBrEdgeLoopTraverser loops;
        int count = 0;
        for (loops.setEdge(edges.getEdge()); !loops.done(); loops.next())
          ++count;
        counts.push_back(count);
      }
    });
  // The lists may be read only after every thread has been joined.
  for (std::thread& thread : threads)
    thread.join();
  for (const std::vector<int>& counts : loopsOfEdges)
  {
    // Comparing whole lists also checks the order of the edges, which must be the same for each
    // thread.
    EXPECT_EQ(counts, loopsOfEdges.front());
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 2), 14);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 1);
  }
}

// A polygon of 10^4 sides turned fully about an axis in its plane: a face
// for each side.
TEST(BrSolid, ABodyOfTenThousandFacesWorks)
{
  const int sides = 10000;
  const double radius = 5.0, distance = 20.0;
  // The centre lies 20 from the y axis and the radius is 5, so the outline stays at x >= 15 and
  // never reaches the axis it turns about.
  const auto corner = [&](int i) {
    return OdGePoint3d(distance + radius * std::cos(kTwoPi * i / sides), radius * std::sin(kTwoPi * i / sides), 0.0);
  };
  OdRxObjectPtrArray lines, regions;
  // The remainder makes the last side end on corner 0 itself. Corner 10000 would be computed from
  // a full turn and could differ from it in the last digits.
  for (int i = 0; i < sides; ++i)
    lines.append(OdRxObjectPtr(DbTest::line(corner(i), corner((i + 1) % sides))));
  ASSERT_EQ(OdDbRegion::createFromCurves(lines, regions), eOk);
  ASSERT_EQ(regions.size(), 1u);
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  OdDbRevolveOptions options;
  ASSERT_EQ(pSolid->createRevolvedSolid(OdDbRegion::cast(regions[0]).get(), OdGePoint3d::kOrigin,
                                        OdGeVector3d::kYAxis, kTwoPi, 0.0, options),
            eOk);
  // Each side sweeps a face with its own seam edge and each corner sweeps a circle, so there are n
  // faces, 2n edges and n vertices. As on any torus n - 2n + n = 0.
  EXPECT_EQ(countOf<OdBrBrepFaceTraverser>(*pSolid), sides);
  EXPECT_EQ(countOf<OdBrBrepEdgeTraverser>(*pSolid), 2 * sides);
  EXPECT_EQ(countOf<OdBrBrepVertexTraverser>(*pSolid), sides);
  // Pappus: the polygon's area n r^2 sin(2 pi / n) / 2 times the way of its
  // centre, 2 pi d.
  const double area = sides * radius * radius * std::sin(kTwoPi / sides) / 2;
  // The volume is about 9869.6. A true circle in place of the polygon would give about 0.00065
  // more, so the tolerance of 1e-6 also shows that the sides were kept as they are.
  EXPECT_NEAR(solidVolume(*pSolid), area * kTwoPi * distance, 1e-6);
}

// The volume the triangles enclose: the sum of the tetrahedra they make
// with the origin.
double facetVolume(const std::vector<OdBrFaceTriangles>& faces)
{
  // The indices come in threes and point into the points of their own face, not into a list shared
  // by the body. Comparing t + 2 with the size skips an incomplete last triple and copes with an
  // empty list.
  double volume = 0.0;
  for (const OdBrFaceTriangles& face : faces)
    for (std::size_t t = 0; t + 2 < face.triangles.size(); t += 3)
    {
      const OdGeVector3d a = face.points[face.triangles[t]].asVector(), b = face.points[face.triangles[t + 1]].asVector(),
                         c = face.points[face.triangles[t + 2]].asVector();
      // The sign follows the winding of the triangle: (1, 0, 0), (0, 1, 0), (0, 0, 1) gives +1/6
      // and the reverse order -1/6. Parts outside the body cancel out, so the origin may lie
      // anywhere, but the mesh must be closed and wound the same way all over.
      volume += a.dotProduct(b.crossProduct(c)) / 6.0;
    }
  return volume;
}

TEST(BrSolid, FacetVolumesConvergeToTheClosedForms)
{
  struct Body
  {
    const char* name;
    std::function<OdResult(OdDb3dSolid&)> build;
    double volume, area;
  };
  const Body bodies[] = {
    {"sphere r2", [](OdDb3dSolid& s) { return s.createSphere(2); }, 4.0 / 3.0 * kPi * 8, 16 * kPi},
    {"cylinder r1.5 h4", [](OdDb3dSolid& s) { return s.createFrustum(4, 1.5, 1.5, 1.5); }, kPi * 2.25 * 4,
     2 * kPi * 2.25 + 2 * kPi * 1.5 * 4},
    {"box 2x3x4", [](OdDb3dSolid& s) { return s.createBox(2, 3, 4); }, 24, 52},
  };
  for (const Body& body : bodies)
  {
    SCOPED_TRACE(body.name);
    // Larger than any real error, so the first deflection passes the comparison with the one
    // before it.
    double lastError = 1e300;
    for (const double deflection : {0.1, 0.01, 0.001})
    {
      // A new solid for each deflection means that facets kept from the previous round cannot
      // answer for this one.
      const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
      ASSERT_EQ(body.build(*pSolid), eOk);
      OdBrBrep brep;
      pSolid->brep(brep);
      std::vector<OdBrFaceTriangles> faces;
      ASSERT_EQ(odBrFacetBody(brep, deflection, faces), eOk);
      EXPECT_EQ(int(faces.size()), countOf<OdBrBrepFaceTraverser>(*pSolid));
      // Inscribed facets miss at most the area times the deflection.
      const double error = std::fabs(facetVolume(faces) - body.volume);
      // For the sphere at 0.001 the bound is 16 * pi * 0.001, about 0.05. The added 1e-9 leaves
      // room for rounding.
      EXPECT_LE(error, body.area * deflection + 1e-9) << deflection;
      // The box is met exactly at each deflection, so its error is rounding alone and may go up or
      // down; the second condition accepts that.
      EXPECT_TRUE(error <= lastError || error < 1e-9) << deflection;
      lastError = error;
    }
  }
  // The mesh stays out of the written body.
  const OdDb3dSolidPtr pSphere = OdDb3dSolid::createObject();
  ASSERT_EQ(pSphere->createSphere(1), eOk);
  // Written before the facets are made and compared afterwards, so that showing a solid cannot
  // change what is saved.
  const std::string before = DbTest::bodyTextOf(*pSphere);
  OdBrBrep meshed;
  pSphere->brep(meshed);
  std::vector<OdBrFaceTriangles> faces;
  ASSERT_EQ(odBrFacetBody(meshed, 0.01, faces), eOk);
  EXPECT_EQ(DbTest::bodyTextOf(*pSphere), before);

  OdBrBrep none;
  EXPECT_EQ(odBrFacetBody(none, 0.1, faces), eNotApplicable);
  OdBrBrep brep;
  // The cube is a temporary that is gone after this statement, so the calls below depend on the
  // brep keeping the body by itself. It has no facets yet, and the stopped call therefore cannot
  // be answered from kept ones.
  cube()->brep(brep);
  EXPECT_EQ(odBrFacetBody(brep, 0.0, faces), eInvalidInput);
  initRegenAbort(&stopNow);
  EXPECT_EQ(odBrFacetBody(brep, 0.1, faces), eUserBreakTiling);
  initRegenAbort(nullptr);
}

// The body keeps its last facets: an equal request gets them again, another
// deflection or the normals make new ones, and an edited solid's new body
// facets the moved shape.
TEST(BrSolid, KeptFacetsAnswerOnlyTheirOwnRequest)
{
  const OdDb3dSolidPtr pSphere = OdDb3dSolid::createObject();
  ASSERT_EQ(pSphere->createSphere(2), eOk);
  OdBrBrep brep;
  pSphere->brep(brep);
  const auto facets = [&](double deflection, bool withNormals) {
    std::vector<OdBrFaceTriangles> faces;
    EXPECT_EQ(odBrFacetBody(brep, deflection, faces, withNormals), eOk);
    return faces;
  };
  const auto pointCount = [](const std::vector<OdBrFaceTriangles>& faces) {
    std::size_t n = 0;
    for (const OdBrFaceTriangles& face : faces)
      n += face.points.size();
    return n;
  };
  // The order of the requests matters: coarse, then fine, then coarse again. The third finds the
  // fine facets kept and must not be given them.
  const std::vector<OdBrFaceTriangles> coarse = facets(0.1, false);
  const std::vector<OdBrFaceTriangles> fine = facets(0.001, false);
  // The points needed on a sphere grow roughly as one over the deflection, about a hundredfold
  // here. A factor of 4 is a loose limit that still fails if the coarse facets were handed out
  // again.
  EXPECT_GT(pointCount(fine), 4 * pointCount(coarse));
  EXPECT_LE(std::fabs(facetVolume(fine) - 32.0 / 3.0 * kPi), 16 * kPi * 0.001);
  const std::vector<OdBrFaceTriangles> again = facets(0.1, false);
  ASSERT_EQ(again.size(), coarse.size());
  // The points are compared for exact equality, as the same request on the same body has to give
  // the same facets.
  EXPECT_EQ(again[0].points, coarse[0].points);
  EXPECT_TRUE(again[0].normals.empty());
  // The deflection is the same as in the last request, so only the wish for normals sets this one
  // apart. Facets kept without normals must not answer it.
  const std::vector<OdBrFaceTriangles> withNormals = facets(0.1, true);
  ASSERT_FALSE(withNormals.empty());
  EXPECT_EQ(withNormals[0].normals.size(), withNormals[0].points.size());

  ASSERT_EQ(pSphere->transformBy(OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0))), eOk);
  OdBrBrep moved;
  // The brep taken earlier does not stand for the moved solid, so a new one is fetched after the
  // transform.
  pSphere->brep(moved);
  std::vector<OdBrFaceTriangles> faces;
  ASSERT_EQ(odBrFacetBody(moved, 0.1, faces), eOk);
  for (const OdBrFaceTriangles& face : faces)
    for (const OdGePoint3d& point : face.points)
      ASSERT_NEAR(point.distanceTo(OdGePoint3d(10, 0, 0)), 2.0, 0.1 + 1e-9);
}

TEST(BrSolid, FaceKindsLumpsShellsAndSubentityPaths)
{
  struct Kinds
  {
    const char* name;
    std::function<OdResult(OdDb3dSolid&)> build;
    // The answers of odBrFaceKind in rising order. A cylinder has two flat ends and one round
    // side, hence 1, 1, 3.
    std::vector<int> kinds;
  };
  const Kinds cases[] = {
    {"box", [](OdDb3dSolid& s) { return s.createBox(1, 2, 3); }, {1, 1, 1, 1, 1, 1}},
    {"cylinder", [](OdDb3dSolid& s) { return s.createFrustum(2, 1, 1, 1); }, {1, 1, 3}},
    {"cone", [](OdDb3dSolid& s) { return s.createFrustum(2, 1, 1, 0); }, {1, 2}},
    {"sphere", [](OdDb3dSolid& s) { return s.createSphere(1); }, {4}},
    {"torus",
     [](OdDb3dSolid& s) {
       OdDbRevolveOptions options;
       return s.createRevolvedSolid(circle(OdGePoint3d(3, 0, 0), 1).get(), OdGePoint3d::kOrigin,
                                    OdGeVector3d::kYAxis, kTwoPi, 0.0, options);
     },
     {6}},
    {"elliptic frustum", [](OdDb3dSolid& s) { return s.createFrustum(2, 2, 1, 1); }, {1, 1, 5}},
  };
  for (const Kinds& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
    ASSERT_EQ(c.build(*pSolid), eOk);
    OdBrBrep brep;
    pSolid->brep(brep);
    std::vector<int> kinds;
    OdBrBrepFaceTraverser faces;
    for (faces.setBrep(brep); !faces.done(); faces.next())
      kinds.push_back(odBrFaceKind(faces.getFace()));
    // Sorting takes the order of the faces out of the comparison, which leaves only how many there
    // are of each kind.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(odBrLumpCount(brep), 1);
    EXPECT_EQ(odBrShellCount(brep), 1);
  }
  // A face that belongs to no body is a permitted question and gets 0, a number that none of the
  // faces above give.
  EXPECT_EQ(odBrFaceKind(OdBrFace()), 0);

  // Paths name the solid and number its pieces from 1.
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDb3dSolidPtr pSolid = cube();
  const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pSolid);
  CWyModelerExtension* pExtension = GetWyModelerExtension();
  ASSERT_NE(pExtension, nullptr);
  const std::pair<OdDb::SubentType, int> counts[] = {
    {OdDb::kFaceSubentType, 6}, {OdDb::kEdgeSubentType, 12}, {OdDb::kVertexSubentType, 8}};
  for (const auto& [type, count] : counts)
  {
    OdArray<OdDbFullSubentPath> paths;
    // An entry is put in beforehand to show that the call appends and does not clear the array. It
    // takes index 0, so that paths[i] below is the piece numbered i.
    paths.append(OdDbFullSubentPath());
    ASSERT_TRUE(pExtension->GetSubentPaths(pSolid, type, paths));
    ASSERT_EQ(int(paths.size()), count + 1) << "appended to what was there";
    for (int i = 1; i <= count; ++i)
      EXPECT_EQ(paths[i], OdDbFullSubentPath(id, OdDbSubentId(type, i)));
  }
  OdArray<OdDbFullSubentPath> paths;
  // No body, no solid and no kind of piece: each is answered with false, and the array must still
  // be empty after all three.
  EXPECT_FALSE(pExtension->GetSubentPaths(OdDb3dSolid::createObject(), OdDb::kFaceSubentType, paths));
  EXPECT_FALSE(pExtension->GetSubentPaths(OdDb3dSolidPtr(), OdDb::kFaceSubentType, paths));
  EXPECT_FALSE(pExtension->GetSubentPaths(pSolid, OdDb::kNullSubentType, paths));
  EXPECT_TRUE(paths.isEmpty());
}
} // namespace
