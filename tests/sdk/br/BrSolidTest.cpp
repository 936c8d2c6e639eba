// 3D solids on the modeler (D-630 to D-637): each construction against the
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

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "br/BrTraversers.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "db/entities/DbSweepOptions.h"
#include "ge/GeMatrix3d.h"
#include "ge/sisl/SislAbort.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

OdDbRegionPtr regionOf(const OdRxObjectPtr& pCurve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(pCurve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.size(), 1u);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegionPtr(regions[0]);
}

OdDbRegionPtr rectangle(double x0, double y0, double x1, double y1)
{
  return regionOf(OdRxObjectPtr(DbTest::lightweight({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true)));
}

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
  const OdDb3dSolidPtr p = OdDb3dSolid::createObject();
  EXPECT_EQ(p->createBox(2, 2, 2), eOk);
  EXPECT_EQ(p->transformBy(OdGeMatrix3d::translation(OdGeVector3d(dx, 0, 0))), eOk);
  return p;
}

// How many pieces a whole-body traverser visits.
template <class Traverser>
int countOf(const OdDb3dSolid& solid)
{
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
  OdBrBrep brep;
  solid.brep(brep);
  std::vector<std::vector<OdGePoint3d>> corners;
  OdBrBrepFaceTraverser faces;
  for (faces.setBrep(brep); !faces.done(); faces.next())
  {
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
  const std::vector<std::vector<OdGePoint3d>> corners = faceCorners(solid);
  for (std::size_t i = 0; i < corners.size(); ++i)
  {
    bool all = !corners[i].empty();
    for (const OdGePoint3d& p : corners[i])
      all = all && std::fabs(p.z - z) < 1e-9;
    if (all)
      return int(i) + 1;
  }
  return 0;
}

// The body as the DXF writer writes it, read back by Open CASCADE.
TopoDS_Shape shapeThroughDxf(const OdDb3dSolidPtr& pSolid)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  DbTest::appendToModelSpace(pDb.get(), OdDb3dSolidPtr(pSolid->clone()));
  const std::vector<DxfTest::Group> groups = DxfTest::groupsOf(odDbWriteDxf(*pDb, OdDb::vAC15));
  std::string text;
  bool inBody = false;
  for (const DxfTest::Group& group : groups)
  {
    if (group.code == 1 && group.value == "HALDEMOR-STANDIN-BREP")
      inBody = true;
    else if (inBody && group.code == 1)
      text += (text.empty() ? "" : "\n") + group.value;
    else if (inBody && group.code == 3)
      text += group.value;
    else if (inBody && group.code == 0)
      break;
  }
  std::istringstream stream(text + "\n");
  TopoDS_Shape shape;
  BRepTools::Read(shape, stream, BRep_Builder());
  return shape;
}

int occtCount(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  return map.Extent();
}

struct Expected
{
  std::string name;
  double volume, centroid[3], area;
};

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
     const OdDb3dSolidPtr pHole = OdDb3dSolid::createObject();
     pHole->createFrustum(20, 2, 2, 2);
     s.createBox(10, 10, 10);
     return s.booleanOper(OdDb::kBoolSubtract, pHole.get());
   },
   7, 15, 10, 1, 1},
  {"box with filleted vertical edges",
   [](OdDb3dSolid& s) {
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
     OdDbSweepOptions options;
     options.setAlign(OdDbSweepOptions::kNoAlignment);
     return s.createSweptSolid(circle(OdGePoint3d::kOrigin, 0.5).get(),
                               DbTest::line(OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 6)).get(), options);
   },
   3, 3, 2, 1, 1},
  {"circle swept along a quarter circle",
   [](OdDb3dSolid& s) {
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
     OdDbSubentId top(OdDb::kFaceSubentType, faceAtHeight(s, 1.0));
     OdArray<OdDbSubentId*> faces;
     faces.append(&top);
     return s.offsetFaces(faces, 0.5);
   },
   6, 12, 8, 1, 1},
};

TEST(BrSolid, ConstructionsMatchTheClosedFormsAndTheirTopology)
{
  const std::vector<Expected> expected = oracleTableOf<Expected>(
      "solid_volumes.txt", &Expected::name, &Expected::volume, &Expected::centroid, &Expected::area);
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

    double volume = 0.0, moments[3], products[3], principal[3], radii[3];
    OdGePoint3d centroid;
    OdGeVector3d axes[3];
    OdGeExtents3d box;
    ASSERT_EQ(pSolid->getMassProp(volume, centroid, moments, products, principal, axes, radii, box), eOk);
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
    ASSERT_FALSE(shape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    EXPECT_EQ(occtCount(shape, TopAbs_FACE), c.faces);
    EXPECT_EQ(occtCount(shape, TopAbs_SOLID), c.lumps);
    EXPECT_EQ(occtCount(shape, TopAbs_SHELL), c.shells);
  }
}
} // namespace
