// The solid toolkit's counts and lists on solids the toolkit builds, checked
// against Open CASCADE's own build of the same shapes (BRepPrimAPI_MakePrism
// and MakeRevol, BRepAlgoAPI_Cut; TopExp counts, BRepGProp volumes) and the
// sympy volumes of data/text/solid_toolkit.txt.
#include <gtest/gtest.h>

// Makes Open CASCADE's builder headers compile with Debian's files.
#include "br/BrOcctPrivate.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <functional>
#include <list>
#include <vector>

#include "solids/SolidsTestUtil.h"
#include "solids/WyBBox.h"
#include "solids/WySolidsBoolean.h"
#include "solids/WySolidsConstruct.h"
#include "solids/WySolidsTopology.h"
#include "support/GeConstants.h"

using namespace SolidsTest;

namespace
{
const OdGePlane kXY;

// Reports a failed build with EXPECT rather than ASSERT, since gtest's ASSERT macros need a void
// function. The solid is returned even then, so the caller's own checks run on it. Height runs
// along +Z from the curve's own level: a curve at z = -1 with height 7 ends at z = 6.
OdDb3dSolidPtr extrudedCurve(const OdDbCurvePtr& pCurve, double height)
{
  OdResult result = eOk;
  const OdDb3dSolidPtr pSolid =
    WySolids::MakeSolidExtrude(pCurve, kXY, height, OdGeVector3d::kZAxis, 0.0, result, false);
  EXPECT_EQ(result, eOk);
  return pSolid;
}

// A 10 by 10 by 5 block with one corner at the origin, extruded from a region instead of a bare
// curve. Later tests lean on its known 6 faces, 12 edges and 8 vertices.
OdDb3dSolidPtr squarePrism()
{
  OdResult result = eOk;
  const OdDb3dSolidPtr pSolid = WySolids::MakeSolidExtrude(regionOf(OdRxObjectPtr(rectangle(0, 0, 10, 10))), kXY, 5.0,
                                                           OdGeVector3d::kZAxis, 0.0, result, false);
  EXPECT_EQ(result, eOk);
  return pSolid;
}

// The circle lies in the XY plane and so does the Y axis it turns about. Its centre is 3 from the
// axis and its radius 1, so the sweep never meets itself. Volume by Pappus: pi * 2 pi * 3 = 6
// pi^2, about 59.2.
OdDb3dSolidPtr torus()
{
  OdResult result = eOk;
  OdDbRevolveOptions options;
  const OdDb3dSolidPtr pSolid = WySolids::MakeSolidRevolve(OdDbCurvePtr(circle(OdGePoint3d(3, 0, 0), 1)),
                                                           OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, kTwoPi, 0.0,
                                                           options, result);
  EXPECT_EQ(result, eOk);
  return pSolid;
}

// The cylinder spans z = -1 to 6 and the block z = 0 to 5, so it sticks out by 1 at both ends and
// no end face of one lies in a face of the other. A through hole is left, with volume 500 - pi * 4
// * 5, about 437.2. The block must be the first argument: it is the solid that is cut.
OdDb3dSolidPtr boxMinusCylinder()
{
  OdResult result = eOk;
  const OdDb3dSolidPtr pSolid = WySolids::subtractSolids(
    squarePrism(), extrudedCurve(OdDbCurvePtr(circle(OdGePoint3d(5, 5, -1), 2)), 7.0), result);
  EXPECT_EQ(result, eOk);
  return pSolid;
}

// Open CASCADE's builds of the same shapes.
TopoDS_Face occtFace(const TopoDS_Wire& wire)
{
  return BRepBuilderAPI_MakeFace(wire).Face();
}

TopoDS_Shape occtSquarePrism()
{
  // The last argument closes the polygon, adding the fourth edge from (0, 10, 0) back to the
  // origin. A face needs that closed wire.
  BRepBuilderAPI_MakePolygon square(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true);
  return BRepPrimAPI_MakePrism(occtFace(square.Wire()), gp_Vec(0, 0, 5)).Shape();
}

TopoDS_Face occtCircleFace(const gp_Pnt& centre, double radius)
{
  // The whole circle is one closed edge that starts and ends at a single vertex, which is why a
  // prism on it has 2 vertices and 3 edges: two rims and the seam.
  const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, gp::DZ()), radius)).Edge();
  return occtFace(BRepBuilderAPI_MakeWire(edge).Wire());
}

TopoDS_Shape occtCylinder()
{
  return BRepPrimAPI_MakePrism(occtCircleFace(gp_Pnt(0, 0, 0), 2), gp_Vec(0, 0, 3)).Shape();
}

TopoDS_Shape occtTorus()
{
  return BRepPrimAPI_MakeRevol(occtCircleFace(gp_Pnt(3, 0, 0), 1), gp_Ax1(gp::Origin(), gp::DY()), 2 * M_PI).Shape();
}

TopoDS_Shape occtBoxMinusCylinder()
{
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, -1), gp::DZ()), 2, 7).Shape();
  return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(10, 10, 5).Shape(), cylinder).Shape();
}

// An indexed map keeps each shape once whatever its orientation, so an edge shared by two faces
// counts once. A box gives 12 edges this way, where walking its six faces one by one would meet
// 24.
int occtCount(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  return map.Extent();
}

double occtVolume(const TopoDS_Shape& shape)
{
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  // The properties are taken at unit density, so the mass is the volume.
  return props.Mass();
}

// One shape built twice, by the toolkit and by Open CASCADE. The name also looks up the volume
// through expectedVolume, so renaming a row means renaming its record in the data as well.
struct Body
{
  const char* name;
  // Builders are stored as functions, not as finished solids: the table is initialised before any
  // test runs, while the solids have to be made inside the test, under its fixture.
  std::function<OdDb3dSolidPtr()> make;
  std::function<TopoDS_Shape()> peer;
};

const Body kBodies[] = {
  {"square 10 by 5", squarePrism, occtSquarePrism},
  {"circle r2 by 3", [] { return extrudedCurve(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 2)), 3.0); },
   occtCylinder},
  {"circle turned", torus, occtTorus},
  {"box minus cylinder", boxMinusCylinder, occtBoxMinusCylinder},
};

using SolidsTopology = ModelerTest;
} // namespace

// The expected counts come from the peer and not from literals. The block with the hole, for
// instance, has 7 faces, as the cylinder's wall joins the six of the block, and 15 edges, as two
// rims and a seam join the twelve.
TEST_F(SolidsTopology, CountsAndVolumesMatchOpenCascadesBuildOfTheSameShapes)
{
  for (const Body& body : kBodies)
  {
    SCOPED_TRACE(body.name);
    const OdDb3dSolidPtr pSolid = body.make();
    const TopoDS_Shape peer = body.peer();
    EXPECT_EQ(WySolids::numFaces(pSolid), occtCount(peer, TopAbs_FACE));
    EXPECT_EQ(WySolids::numEdges(pSolid), occtCount(peer, TopAbs_EDGE));
    EXPECT_EQ(WySolids::numVertices(pSolid), occtCount(peer, TopAbs_VERTEX));
    EXPECT_EQ(WySolids::numLumbs(pSolid), occtCount(peer, TopAbs_SOLID));
    EXPECT_EQ(WySolids::numShells(pSolid), occtCount(peer, TopAbs_SHELL));
    EXPECT_TRUE(WySolids::isValidSolid(pSolid));
    // The tolerance is relative, a millionth of the volume, so one bound suits all the rows
    // whatever their size.
    EXPECT_NEAR(volumeOf(pSolid), occtVolume(peer), 1e-6 * occtVolume(peer));
    EXPECT_NEAR(volumeOf(pSolid), expectedVolume(body.name), 1e-6 * expectedVolume(body.name));

    std::vector<OdDbSubentId> faces, edges;
    std::list<OdDbSubentId> faceList;
    std::vector<OdGePoint3d> points;
    WySolids::getFaces(pSolid, faces);
    WySolids::getFaces(pSolid, faceList);
    WySolids::getEdges(pSolid, edges);
    WySolids::getVertices(pSolid, points);
    EXPECT_EQ(static_cast<int>(faces.size()), WySolids::numFaces(pSolid));
    // The vector and list overloads must agree in order as well as in content.
    EXPECT_EQ(std::vector<OdDbSubentId>(faceList.begin(), faceList.end()), faces);
    EXPECT_EQ(static_cast<int>(edges.size()), WySolids::numEdges(pSolid));
    EXPECT_EQ(static_cast<int>(points.size()), WySolids::numVertices(pSolid));
    // Subentity indices start at 1, so position i holds index i + 1 without gaps.
    for (size_t i = 0; i < faces.size(); ++i)
      EXPECT_EQ(faces[i].index(), static_cast<OdInt64>(i + 1)) << "faces in the order of their paths";
  }
}

TEST_F(SolidsTopology, ThePrismsCornersAreItsVertices)
{
  std::vector<OdGePoint3d> points;
  WySolids::getVertices(squarePrism(), points);
  // Fatal on purpose: with an empty list the loop below would run no checks and the test would
  // pass.
  ASSERT_EQ(points.size(), 8u);
  for (const OdGePoint3d& p : points)
    for (const double c : {p.x, p.y})
      EXPECT_TRUE(std::fabs(c) < 1e-9 || std::fabs(c - 10) < 1e-9) << c;
}

TEST_F(SolidsTopology, SplineFacesAreThoseOfTheSplineSurfaceKind)
{
  const OdDb3dSolidPtr pElliptic = OdDb3dSolid::createObject();
  ASSERT_EQ(pElliptic->createFrustum(2, 2, 1, 1), eOk);
  // The frustum has three faces, two ends and a side, and one of them counts as a spline. The
  // block has none.
  EXPECT_EQ(WySolids::numSplineFaces(pElliptic), 1);
  EXPECT_EQ(WySolids::numSplineFaces(squarePrism()), 0);
  std::vector<OdDbSubentId> faces;
  WySolids::getFaces(pElliptic, faces);
  std::vector<int> types;
  for (const OdDbSubentId& face : faces)
    types.push_back(WyFaces::getFaceType(pElliptic, face));
  // Sorting makes the comparison independent of the order in which the faces are listed.
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types, (std::vector<int>{0, 0, 4}));
  // A null entity and a face index past the last both answer -1, which stays apart from the face
  // types 0 and 4 seen above.
  EXPECT_EQ(WyFaces::getFaceType(OdDbEntityPtr(), faces[0]), -1);
  EXPECT_EQ(WyFaces::getFaceType(pElliptic, OdDbSubentId(OdDb::kFaceSubentType, 99)), -1);
}

TEST_F(SolidsTopology, ANullOrEmptySolidCountsNothingAndListsAreEmptiedFirst)
{
  // The containers start with entries in them, so finding them empty afterwards shows that the
  // calls clear their output even when there is nothing to list.
  std::vector<OdDbSubentId> faces(3), edges(2);
  std::list<OdDbSubentId> faceList(4);
  std::vector<OdGePoint3d> points(5);
  for (const OdDb3dSolidPtr& pSolid : {OdDb3dSolidPtr(), OdDb3dSolid::createObject()})
  {
    EXPECT_EQ(WySolids::numFaces(pSolid), 0);
    EXPECT_EQ(WySolids::numEdges(pSolid), 0);
    EXPECT_EQ(WySolids::numVertices(pSolid), 0);
    EXPECT_EQ(WySolids::numLumbs(pSolid), 0);
    EXPECT_EQ(WySolids::numShells(pSolid), 0);
    EXPECT_EQ(WySolids::numSplineFaces(pSolid), 0);
    EXPECT_FALSE(WySolids::isValidSolid(pSolid));
    WySolids::getFaces(pSolid, faces);
    WySolids::getFaces(pSolid, faceList);
    WySolids::getEdges(pSolid, edges);
    WySolids::getVertices(pSolid, points);
    EXPECT_TRUE(faces.empty() && faceList.empty() && edges.empty() && points.empty());
  }
}

TEST_F(SolidsTopology, WithoutAModelerTheModelersCountsAreMinusOneAndTheSdksStillCount)
{
  // The modeler goes before the block is built, so this also shows that the extrusion itself does
  // without it: squarePrism still expects eOk.
  removeModeler();
  const OdDb3dSolidPtr pSolid = squarePrism();
  EXPECT_EQ(WySolids::numLumbs(pSolid), -1);
  EXPECT_EQ(WySolids::numShells(pSolid), -1);
  EXPECT_EQ(WySolids::numSplineFaces(pSolid), -1);
  EXPECT_EQ(WySolids::numFaces(pSolid), 6);
  EXPECT_EQ(WySolids::numEdges(pSolid), 12);
  EXPECT_EQ(WySolids::numVertices(pSolid), 8);
  std::vector<OdGePoint3d> points(1);
  WySolids::getVertices(pSolid, points);
  // No points come back although numVertices says 8, and the entry put in beforehand is gone. A
  // caller cannot take the size of this list for the vertex count when there is no modeler.
  EXPECT_TRUE(points.empty());
}

TEST_F(SolidsTopology, TheTouchingRecordStartsEmpty)
{
  const WySolids::FacesTouching record;
  EXPECT_TRUE(record.m_pSolid.isNull());
  EXPECT_TRUE(record.m_pOtherSolid.isNull());
  EXPECT_EQ(record.m_faceId, OdDbSubentId());
  EXPECT_EQ(record.m_faceId.index(), 0);
  EXPECT_TRUE(record.m_otherFaces.empty());
}

TEST(SolidsBoxes, InflateAndAreaOfBoxes)
{
  OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 3, 0));
  // An amount this small leaves the box as it was. Had 1e-9 been added on each side, the area
  // below would be 6 + 1e-8, far outside what EXPECT_DOUBLE_EQ accepts.
  WyBBox::inflateBox(box, 1e-9);
  EXPECT_EQ(box.minPoint(), OdGePoint3d(0, 0, 0));
  EXPECT_DOUBLE_EQ(WyBBox::areaofBox(box, 1e-6), 6.0) << "a flat box: its area";
  // Half a unit on each side turns 2 by 3 by 0 into 3 by 4 by 1, hence the 12 below.
  WyBBox::inflateBox(box, 0.5);
  EXPECT_EQ(box.minPoint(), OdGePoint3d(-0.5, -0.5, -0.5));
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(2.5, 3.5, 0.5));
  EXPECT_DOUBLE_EQ(WyBBox::areaofBox(box, 1e-6), 12.0) << "a solid box: its volume";
  // With all three sides under the tolerance the answer is 1, the value of a product with no
  // factors, and not 0.
  EXPECT_DOUBLE_EQ(WyBBox::areaofBox(OdGeExtents3d(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1)), 1e-6), 1.0);
}

TEST_F(SolidsTopology, TheBoxOfEntitiesIsTheUnionOfTheirBoxes)
{
  OdGeExtents3d box;
  // No entities give a box whose minimum lies above its maximum, so callers can tell it from a
  // real box at a point.
  WySolids::getBoundingBox(OdArray<OdRxObjectPtr>(), box);
  EXPECT_EQ(box.minPoint(), OdGePoint3d(1, 1, 1));
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(-1, -1, -1));
  OdArray<OdRxObjectPtr> entities;
  entities.append(OdRxObjectPtr(circle(OdGePoint3d(5, 5, 0), 1)));
  WySolids::getBoundingBox(entities, box);
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(4, 4, 0), OdGeTol(1e-9))) << "a box away from the origin";
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(6, 6, 0), OdGeTol(1e-9)));
  entities.append(OdRxObjectPtr(DbTest::line(OdGePoint3d(8, 2, 1), OdGePoint3d(9, 3, 2))));
  entities.append(OdRxObjectPtr(squarePrism()));
  // The box is filled afresh on each call. The line lies inside the block, from (8, 2, 1) to (9,
  // 3, 2), and so does the circle, so the union is the block's own box.
  WySolids::getBoundingBox(entities, box);
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(0, 0, 0), OdGeTol(1e-9)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(10, 10, 5), OdGeTol(1e-9)));
}
