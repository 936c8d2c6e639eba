// The loops of a face, the loop through an edge, the smooth run about an
// edge and the smooth chain over the body. The reference loops are Open
// CASCADE's BRepTools_WireExplorer on its own build of the shapes
// (BRepPrimAPI_MakeBox minus MakeCylinder; BRepFilletAPI_MakeFillet of the
// vertical edges of a box); the smoothness of the filleted outlines is
// closed form (arcs of bulge tan(pi/8) are tangent to their lines). The
// chain over a body of 10^4 edges is checked against the seams Open CASCADE
// finds in the same body, read from its text.
#include <gtest/gtest.h>

#include "solids/SolidsOcctReference.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <sstream>
#include <vector>

#include "br/BrTraversers.h"
#include "br/BrVertex.h"
#include "db/entities/DbPlaneSurface.h"
#include "solids/SolidsFakePicker.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyFacesBrep.h"
#include "solids/WyFacesLoops.h"
#include "solids/WySolidsBoolean.h"
#include "solids/WySolidsConstruct.h"
#include "solids/WySolidsPrimitives.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"
#include "support/RoundedOutline.h"
#include "support/SolidBodyText.h"

using namespace SolidsTest;

namespace
{
const double kQuarter = std::tan(M_PI / 8);

// The loops of the face of an Open CASCADE shape whose centre lies at the
// given height and is the highest face there, as edge middles in order.
std::vector<std::vector<OdGePoint3d>> occtTopLoops(const TopoDS_Shape& shape, double z)
{
  std::vector<std::vector<OdGePoint3d>> loops;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
  {
    const TopoDS_Face face = TopoDS::Face(faces.Current());
    if (std::fabs(occtFaceCentre(face).z - z) > 1e-9 || BRepAdaptor_Surface(face).GetType() != GeomAbs_Plane)
      continue;
    for (TopExp_Explorer wires(face, TopAbs_WIRE); wires.More(); wires.Next())
    {
      std::vector<OdGePoint3d> loop;
      for (BRepTools_WireExplorer edges(TopoDS::Wire(wires.Current()), face); edges.More(); edges.Next())
        loop.push_back(occtEdgeMiddle(edges.Current()));
      loops.push_back(loop);
    }
  }
  return loops;
}

class FacesLoops : public ModelerTest
{
protected:
  void SetUp() override
  {
    ModelerTest::SetUp();
    m_pDb = DbTest::newDatabase();
  }
  OdDb3dSolidPtr add(const OdDb3dSolidPtr& pSolid)
  {
    EXPECT_FALSE(pSolid.isNull());
    DbTest::appendToModelSpace(m_pDb.get(), pSolid);
    return pSolid;
  }
  // The outline extruded by 2.
  OdDb3dSolidPtr prism(const std::vector<DbTest::LwVertex>& outline)
  {
    OdResult result = eOk;
    return add(WySolids::MakeSolidExtrude(OdDbCurvePtr(DbTest::lightweight(outline, true)), OdGePlane(), 2,
                                          OdGeVector3d::kZAxis, 0, result, false));
  }
  // The face path of the solid's planar face at height z with normal +Z.
  static OdDbFullSubentPath topFace(const OdDb3dSolidPtr& pSolid, double z)
  {
    OdBrBrep brep;
    pSolid->brep(brep);
    OdBrBrepFaceTraverser faces;
    for (faces.setBrep(brep); !faces.done(); faces.next())
    {
      OdBrFace face = faces.getFace();
      OdGePoint3d point;
      OdGeVector3d normal;
      if (odBrFacePointAndNormal(face, point, normal) && std::fabs(point.z - z) < 1e-9 &&
          normal.isCodirectionalTo(OdGeVector3d::kZAxis))
        return OdDbFullSubentPath(pSolid->objectId(), WyFaces::getSubentId(brep, face));
    }
    ADD_FAILURE() << "no top face";
    return OdDbFullSubentPath();
  }
  static std::vector<OdGePoint3d> middles(const OdDb3dSolidPtr& pSolid, const OdArray<OdDbFullSubentPath>& paths)
  {
    OdBrBrep brep;
    pSolid->brep(brep);
    std::vector<OdGePoint3d> points;
    for (const OdDbFullSubentPath& path : paths)
    {
      OdBrEdge edge;
      EXPECT_TRUE(WyFaces::getBrEdge(brep, path.subentId(), edge));
      EXPECT_EQ(path.subentId().type(), OdDb::kEdgeSubentType);
      points.push_back(edgeMiddle(edge));
    }
    return points;
  }
  // The path of the solid's edge whose middle is given.
  static OdDbFullSubentPath edgeAt(const OdDb3dSolidPtr& pSolid, const OdGePoint3d& middle)
  {
    OdBrBrep brep;
    pSolid->brep(brep);
    OdBrBrepEdgeTraverser edges;
    for (edges.setBrep(brep); !edges.done(); edges.next())
    {
      OdBrEdge edge = edges.getEdge();
      if (samePoint(edgeMiddle(edge), middle))
        return OdDbFullSubentPath(pSolid->objectId(), WyFaces::getSubentId(brep, edge));
    }
    ADD_FAILURE() << "no edge about " << middle.x << " " << middle.y << " " << middle.z;
    return OdDbFullSubentPath();
  }

  OdDbDatabasePtr m_pDb;
};

// The same points in the same cyclic order, either way round.
bool sameCycle(const std::vector<OdGePoint3d>& a, const std::vector<OdGePoint3d>& b)
{
  const std::size_t n = a.size();
  if (n != b.size())
    return false;
  for (std::size_t shift = 0; shift < n; ++shift)
    for (const int way : {1, -1})
    {
      bool all = true;
      for (std::size_t i = 0; i < n && all; ++i)
        all = samePoint(a[i], b[(shift + n + way * static_cast<long>(i) % static_cast<long>(n)) % n]);
      if (all)
        return true;
    }
  return false;
}

// A 10 x 6 rectangle with its corners rounded by radius 1.
std::vector<DbTest::LwVertex> roundedRectangle()
{
  return {{1, 0, 0}, {9, 0, kQuarter}, {10, 1, 0}, {10, 5, kQuarter}, {9, 6, 0}, {1, 6, kQuarter}, {0, 5, 0},
          {0, 1, kQuarter}};
}
} // namespace

TEST_F(FacesLoops, LoopsOfTheTopOfABoxWithAHole)
{
  OdResult result = eOk;
  const OdDb3dSolidPtr pSolid = add(WySolids::subtractSolids(
    WySolids::MakeBox({0, 0, 0}, {10, 10, 2}), WySolids::MakeCylinder({5, 5, -1}, OdGeVector3d::kZAxis, 2, 4),
    result));
  ASSERT_EQ(result, eOk);
  const TopoDS_Shape reference =
    BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(10, 10, 2).Shape(),
                    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, -1), gp_Dir(0, 0, 1)), 2, 4).Shape())
      .Shape();
  const std::vector<std::vector<OdGePoint3d>> expected = occtTopLoops(reference, 2);
  ASSERT_EQ(expected.size(), 2u);

  std::vector<OdArray<OdDbFullSubentPath>> loops;
  ASSERT_TRUE(WyFaces::GetEdgeLoopsFromFace(pSolid, topFace(pSolid, 2), loops, false));
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0].size(), 4u) << "the outer loop first";
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_TRUE(sameCycle(middles(pSolid, loops[i]), expected[0]) || sameCycle(middles(pSolid, loops[i]), expected[1]))
      << "loop " << i;

  // A face that is not there, and an entity that is no solid.
  OdDbFullSubentPath beyond = topFace(pSolid, 2);
  beyond.subentId().setIndex(100);
  loops.resize(3);
  EXPECT_TRUE(WyFaces::GetEdgeLoopsFromFace(pSolid, beyond, loops, false));
  EXPECT_TRUE(loops.empty());
  EXPECT_FALSE(WyFaces::GetEdgeLoopsFromFace(regionOf(OdRxObjectPtr(rectangle(0, 0, 1, 1))), beyond, loops, false));
  EXPECT_FALSE(WyFaces::GetEdgeLoopsFromFace(OdDbEntityPtr(), beyond, loops, false));
  const OdDbPlaneSurfacePtr pSurface = OdDbPlaneSurface::createObject();
  ASSERT_EQ(pSurface->createFromRegion(regionOf(OdRxObjectPtr(rectangle(0, 0, 1, 1))).get()), eOk);
  OdDbFullSubentPath surfaceFace(OdDbObjectId(), OdDbSubentId(OdDb::kFaceSubentType, 1));
  EXPECT_FALSE(WyFaces::GetEdgeLoopsFromFace(pSurface, surfaceFace, loops, false));
  OdBrBrep surfaceBrep;
  ASSERT_TRUE(WyFaces::getBrep(pSurface, surfaceBrep));
  OdBrEdge surfaceEdge;
  ASSERT_TRUE(WyFaces::getBrEdge(surfaceBrep, OdDbSubentId(OdDb::kEdgeSubentType, 1), surfaceEdge));
  OdArray<OdDbFullSubentPath> loop;
  loop.append(surfaceFace);
  EXPECT_FALSE(WyFaces::GetFaceLoopContainingEdge(pSurface, surfaceEdge, surfaceFace, loop));
  EXPECT_TRUE(loop.isEmpty());
  EXPECT_FALSE(WyFaces::GetFaceChainContainingEdge(pSurface, surfaceEdge, surfaceFace, loop));
}

TEST_F(FacesLoops, AUserBreakEndsTheLoopWalkEmpty)
{
  CWyFakeHost host;
  const OdDb3dSolidPtr pBox = add(WySolids::MakeBox({0, 0, 0}, {1, 1, 1}));
  const OdDbFullSubentPath top = topFace(pBox, 1);
  // Breaks at the first poll, after some edges, near the end; and none.
  for (const int breakAt : {1, 2, 4, 8, 9})
  {
    BreakingMonitor monitor(breakAt);
    host.services.m_pUserBreakMonitor = &monitor;
    std::vector<OdArray<OdDbFullSubentPath>> loops;
    EXPECT_FALSE(WyFaces::GetEdgeLoopsFromFace(pBox, top, loops, true)) << breakAt;
    EXPECT_TRUE(loops.empty()) << breakAt;
    EXPECT_TRUE(monitor.m_allFlags);
    // Not abortable: the break is not asked for.
    const int polls = monitor.m_polls;
    EXPECT_TRUE(WyFaces::GetEdgeLoopsFromFace(pBox, top, loops, false));
    EXPECT_EQ(loops.size(), 1u);
    EXPECT_EQ(monitor.m_polls, polls);
  }
  BreakingMonitor never(1000);
  host.services.m_pUserBreakMonitor = &never;
  std::vector<OdArray<OdDbFullSubentPath>> loops;
  EXPECT_TRUE(WyFaces::GetEdgeLoopsFromFace(pBox, top, loops, true));
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_EQ(loops[0].size(), 4u);
  host.services.m_pUserBreakMonitor = nullptr;
  EXPECT_TRUE(WyFaces::GetEdgeLoopsFromFace(pBox, top, loops, true));
}

TEST_F(FacesLoops, TheLoopThroughAnEdge)
{
  const OdDb3dSolidPtr pBox = add(WySolids::MakeBox({0, 0, 0}, {10, 5, 2}));
  const OdDbFullSubentPath top = topFace(pBox, 2);
  std::vector<OdArray<OdDbFullSubentPath>> loops;
  ASSERT_TRUE(WyFaces::GetEdgeLoopsFromFace(pBox, top, loops, false));
  ASSERT_EQ(loops.size(), 1u);
  for (OdDbFullSubentPath edge : loops[0])
  {
    OdArray<OdDbFullSubentPath> loop;
    ASSERT_TRUE(WyFaces::GetFaceLoopContainingEdge(pBox, edge, top, loop));
    // The loop's own order, from its first edge.
    EXPECT_TRUE(loop == loops[0]);
  }
  OdDbFullSubentPath bottomEdge = edgeAt(pBox, {5, 0, 0});
  OdArray<OdDbFullSubentPath> loop;
  EXPECT_TRUE(WyFaces::GetFaceLoopContainingEdge(pBox, bottomEdge, top, loop));
  EXPECT_TRUE(loop.isEmpty());
  OdDbFullSubentPath noEdge(pBox->objectId(), OdDbSubentId(OdDb::kEdgeSubentType, 13));
  EXPECT_FALSE(WyFaces::GetFaceLoopContainingEdge(pBox, noEdge, top, loop));
  EXPECT_FALSE(WyFaces::GetFaceChainContainingEdge(pBox, noEdge, top, loop));
  EXPECT_FALSE(WyFaces::GetFaceLoopContainingEdge(OdDbEntityPtr(), bottomEdge, top, loop));
}

TEST_F(FacesLoops, SmoothRunsWithinALoop)
{
  // Closed forms: the rounded rectangle is smooth all round; in the other
  // outline only the line along y = 0 and the arc after it meet smoothly.
  const OdDb3dSolidPtr pSharp = add(WySolids::MakeBox({0, 0, 0}, {10, 6, 2}));
  const OdDb3dSolidPtr pRound = prism(roundedRectangle());
  const OdDb3dSolidPtr pOneArc = prism({{0, 0, 0}, {10, 0, kQuarter}, {12, 2, 0}, {0, 6, 0}});
  struct Case
  {
    const char* name;
    OdDb3dSolidPtr solid;
    OdGePoint3d given;
    std::size_t length;
  };
  const double arcMiddle = 1 - std::sqrt(0.5);
  const Case cases[] = {
    {"sharp box", pSharp, {5, 0, 2}, 1},
    {"rounded, from a line", pRound, {5, 0, 2}, 8},
    {"rounded, from an arc", pRound, {10 - arcMiddle, arcMiddle, 2}, 8},
    {"one arc, from its line", pOneArc, {5, 0, 2}, 2},
    {"one arc, from the arc", pOneArc, {10 + std::sqrt(2.0), 2 - std::sqrt(2.0), 2}, 2},
    {"one arc, from a sharp line", pOneArc, {0, 3, 2}, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDbFullSubentPath face = topFace(c.solid, 2);
    OdDbFullSubentPath given = edgeAt(c.solid, c.given);
    OdArray<OdDbFullSubentPath> loop, run;
    ASSERT_TRUE(WyFaces::GetFaceLoopContainingEdge(c.solid, given, face, loop));
    ASSERT_TRUE(WyFaces::GetFaceChainContainingEdge(c.solid, given, face, run));
    ASSERT_EQ(run.size(), c.length);
    if (c.length == loop.size())
    {
      EXPECT_EQ(run[0], given) << "a loop smooth all round starts with the edge";
    }
    // The run follows the loop's direction.
    const auto at = [&](const OdDbFullSubentPath& p) {
      for (unsigned int i = 0; i < loop.size(); ++i)
        if (loop[i] == p)
          return static_cast<int>(i);
      return -1;
    };
    for (unsigned int i = 1; i < run.size(); ++i)
      EXPECT_EQ((at(run[i - 1]) + 1) % static_cast<int>(loop.size()), at(run[i]));
    bool holdsGiven = false;
    for (const OdDbFullSubentPath& p : run)
      holdsGiven = holdsGiven || p == given;
    EXPECT_TRUE(holdsGiven);
  }
}

TEST_F(FacesLoops, SmoothChainsOverTheBody)
{
  // A box whose vertical edges Open CASCADE fillets with radius 1: its top
  // outline is the reference chain.
  const TopoDS_Shape filleted = occtFilletedBox();
  const std::vector<std::vector<OdGePoint3d>> top = occtTopLoops(filleted, 2);
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(top[0].size(), 8u);

  const OdDb3dSolidPtr pRound = prism(roundedRectangle());
  OdDbFullSubentPath given = edgeAt(pRound, {5, 0, 2});
  OdArray<OdDbFullSubentPath> chain;
  ASSERT_TRUE(WyFaces::GetChainContainingEdge(given, chain));
  ASSERT_EQ(chain.size(), 8u);
  EXPECT_EQ(chain[0], given);
  EXPECT_TRUE(samePoints(middles(pRound, chain), top[0]));
  // The two fillet arcs come next, the one at the edge's first vertex first.
  OdBrVertex first, second;
  ASSERT_TRUE(WyFaces::GetBrVerticesToEdge(given, first, second));
  OdDbFullSubentPath a1, a2, b1, b2;
  ASSERT_TRUE(WyFaces::GetVerticesToEdge(chain[1], a1, a2));
  ASSERT_TRUE(WyFaces::GetVerticesToEdge(chain[2], b1, b2));
  OdBrBrep brep;
  pRound->brep(brep);
  const OdDbSubentId firstId = WyFaces::getSubentId(brep, first);
  const OdDbSubentId secondId = WyFaces::getSubentId(brep, second);
  EXPECT_TRUE(a1.subentId() == firstId || a2.subentId() == firstId);
  EXPECT_TRUE(b1.subentId() == secondId || b2.subentId() == secondId);
  for (unsigned int i = 0; i < chain.size(); ++i)
    for (unsigned int j = i + 1; j < chain.size(); ++j)
      EXPECT_NE(chain[i], chain[j]);

  // A sharp box edge is a chain of one; a path without ids is kept as it is.
  const OdDb3dSolidPtr pBox = add(WySolids::MakeBox({0, 0, 0}, {10, 6, 2}));
  OdDbFullSubentPath boxEdge = edgeAt(pBox, {5, 0, 2});
  ASSERT_TRUE(WyFaces::GetChainContainingEdge(boxEdge, chain));
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0], boxEdge);
  OdDbFullSubentPath free(OdDbObjectIdArray(), OdDbSubentId(OdDb::kEdgeSubentType, 3));
  ASSERT_TRUE(WyFaces::GetChainContainingEdge(free, chain));
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0], free);
  OdDbFullSubentPath beyond(pBox->objectId(), OdDbSubentId(OdDb::kEdgeSubentType, 99));
  ASSERT_TRUE(WyFaces::GetChainContainingEdge(beyond, chain));
  EXPECT_EQ(chain.size(), 1u);
}

TEST_F(FacesLoops, TheChainOfATurnedRoundedOutlineRunsAllItsSeams)
{
  // 2 500 rounded corners turned: 10^4 edges. The outline is smooth, so the
  // chain from one straight seam runs over every seam, lines and arcs: the
  // edges Open CASCADE finds closed on their one face.
  const int corners = 2500;
  const OdDb3dSolidPtr pSolid = add(DbTest::turnedRoundedOutline(corners));
  std::istringstream text(DbTest::bodyTextOf(*pSolid));
  TopoDS_Shape shape;
  BRepTools::Read(shape, text, BRep_Builder());
  std::vector<OdGePoint3d> seams;
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
    for (TopExp_Explorer it(faces.Current(), TopAbs_EDGE); it.More(); it.Next())
      if (BRep_Tool::IsClosed(TopoDS::Edge(it.Current()), TopoDS::Face(faces.Current())) &&
          it.Current().Orientation() == TopAbs_FORWARD)
        seams.push_back(occtEdgeMiddle(TopoDS::Edge(it.Current())));
  ASSERT_EQ(edges.Extent(), 4 * corners);
  ASSERT_EQ(seams.size(), 2u * corners);

  // A straight seam: its middle lies on the outline's line between corners
  // 0 and 1, halfway.
  const double step = kTwoPi / corners;
  const OdGePoint3d middle(300 + 50 * (1 + std::cos(step)), 50 * std::sin(step), 0);
  OdDbFullSubentPath given = edgeAt(pSolid, middle);
  OdArray<OdDbFullSubentPath> chain;
  ASSERT_TRUE(WyFaces::GetChainContainingEdge(given, chain));
  ASSERT_EQ(chain.size(), 2u * corners);
  EXPECT_EQ(chain[0], given);
  EXPECT_TRUE(samePoints(middles(pSolid, chain), seams));
}
