// Sub-entity ids and B-rep pieces both ways, and the adjacency of faces,
// edges and vertices, on solids in a drawing. Open CASCADE builds the same
// shapes on its own (BRepPrimAPI_MakeBox, MakeCylinder) and its
// TopExp::MapShapesAndAncestors is the reference adjacency.
#include <gtest/gtest.h>

#include "solids/SolidsOcctReference.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <limits>
#include <vector>

#include "br/BrLoop.h"
#include "br/BrTraversers.h"
#include "br/BrVertex.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPlaneSurface.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyFacesBrep.h"
#include "solids/WySolidsPrimitives.h"
#include "support/DbTestUtil.h"

using namespace SolidsTest;

namespace
{
// Checks the WyFaces lookups and adjacency queries on a 10 x 5 x 2 box in a drawing, with Open
// CASCADE's box of the same corners as the reference. A sub-entity index is the piece's place in
// the traverser's order, counted from 1, and a path joins it to the box's object id. Tests go from
// piece to id to path, run a query, and turn the resulting ids back into pieces through m_brep.
// Pieces are matched with the reference by face centres and edge middles, because the two kernels
// number their pieces independently.
class FacesBrep : public ModelerTest
{
protected:
  void SetUp() override
  {
    ModelerTest::SetUp();
    m_pDb = DbTest::newDatabase();
    m_pBox = WySolids::MakeBox({0, 0, 0}, {10, 5, 2});
    // An object has an object id only once it is in a database, and path() builds on that id, so
    // the box is appended before a test asks for a path.
    DbTest::appendToModelSpace(m_pDb.get(), m_pBox);
    // The tests share this one B-rep because ids hold only for pieces of the same B-rep:
    // getSubentId does not recognise an equal piece of another one.
    m_pBox->brep(m_brep);
  }
  OdDbFullSubentPath path(OdDb::SubentType type, OdInt64 index) const
  {
    // The index is not checked here, so tests can also name pieces that do not exist, such as face
    // 0 or face 7.
    return OdDbFullSubentPath(m_pBox->objectId(), OdDbSubentId(type, index));
  }
  template <class Traverser, class Piece>
  std::vector<Piece> pieces(Piece (Traverser::*get)() const)
  {
    // The list keeps the traverser's order, so the piece at position i has the sub-entity index i
    // + 1. The getter is passed as a member pointer, which lets one loop serve edges, faces and
    // vertices.
    std::vector<Piece> all;
    Traverser t;
    for (t.setBrep(m_brep); !t.done(); t.next())
      all.push_back((t.*get)());
    return all;
  }
  std::vector<OdBrEdge> edges() { return pieces<OdBrBrepEdgeTraverser>(&OdBrBrepEdgeTraverser::getEdge); }
  std::vector<OdBrFace> faces() { return pieces<OdBrBrepFaceTraverser>(&OdBrBrepFaceTraverser::getFace); }
  std::vector<OdBrVertex> vertices() { return pieces<OdBrBrepVertexTraverser>(&OdBrBrepVertexTraverser::getVertex); }

  // The centres of the faces the paths name.
  std::vector<OdGePoint3d> centresOf(const OdArray<OdDbFullSubentPath>& paths)
  {
    std::vector<OdGePoint3d> centres;
    for (const OdDbFullSubentPath& p : paths)
    {
      OdBrFace face;
      // The ids are resolved in m_brep, so the paths must name faces of m_pBox. The centres keep
      // the order of the paths.
      EXPECT_TRUE(WyFaces::getBrFace(m_brep, p.subentId(), face));
      centres.push_back(faceCentre(face));
    }
    return centres;
  }

  // The corners must match those of the box made in SetUp, since counts and adjacency are compared
  // between the two. The plane test in VerticesInFacesAndOnEdges repeats the same sizes.
  const OcctReference m_reference{BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(10, 5, 2)).Shape()};
  // Members are destroyed in reverse order of declaration, so the B-rep and the box's pointer go
  // before the database that holds the box.
  OdDbDatabasePtr m_pDb;
  OdDb3dSolidPtr m_pBox;
  OdBrBrep m_brep;
};
} // namespace

TEST_F(FacesBrep, PiecesByIdAndIdsOfPieces)
{
  const std::vector<OdBrEdge> allEdges = edges();
  const std::vector<OdBrFace> allFaces = faces();
  const std::vector<OdBrVertex> allVertices = vertices();
  // A box gives 12 edges, 6 faces and 8 vertices. The counts are asserted first because the loops
  // below only walk what the traversers returned and would pass on empty lists.
  ASSERT_EQ(allEdges.size(), static_cast<std::size_t>(m_reference.edgeCount()));
  ASSERT_EQ(allFaces.size(), static_cast<std::size_t>(m_reference.faceCount()));
  ASSERT_EQ(allVertices.size(), 8u);

  for (std::size_t i = 0; i < allEdges.size(); ++i)
  {
    OdBrEdge edge;
    ASSERT_TRUE(WyFaces::getBrEdge(m_brep, OdDbSubentId(OdDb::kEdgeSubentType, OdInt64(i + 1)), edge));
    EXPECT_TRUE(edge.isEqualTo(&allEdges[i]));
    EXPECT_EQ(WyFaces::getSubentId(m_brep, edge), OdDbSubentId(OdDb::kEdgeSubentType, OdInt64(i + 1)));
  }
  for (std::size_t i = 0; i < allFaces.size(); ++i)
  {
    OdBrFace face;
    // A lookup reads the index alone, not the type.
    ASSERT_TRUE(WyFaces::getBrFace(m_brep, OdDbSubentId(OdDb::kEdgeSubentType, OdInt64(i + 1)), face));
    EXPECT_TRUE(face.isEqualTo(&allFaces[i]));
    // The way back has to give the face type, although the face was looked up with an edge-typed
    // id.
    EXPECT_EQ(WyFaces::getSubentId(m_brep, face), OdDbSubentId(OdDb::kFaceSubentType, OdInt64(i + 1)));
  }
  for (std::size_t i = 0; i < allVertices.size(); ++i)
  {
    OdBrVertex vertex;
    ASSERT_TRUE(WyFaces::getBrVertex(m_brep, OdDbSubentId(OdDb::kVertexSubentType, OdInt64(i + 1)), vertex));
    EXPECT_TRUE(vertex.isEqualTo(&allVertices[i]));
    EXPECT_EQ(WyFaces::getSubentId(m_brep, vertex), OdDbSubentId(OdDb::kVertexSubentType, OdInt64(i + 1)));
  }
  OdBrEdge third = allEdges[2];
  EXPECT_EQ(WyFaces::getSubentId(m_brep, third), OdDbSubentId(OdDb::kEdgeSubentType, 3));
}

TEST_F(FacesBrep, IdsThatNameNothing)
{
  const OdInt64 n = OdInt64(edges().size());
  // With 12 edges these are 13, just past the end, 0, just below the first, a negative index, and
  // the largest 64-bit value, which would become -1 if it were cut to 32 bits.
  for (const OdInt64 index : {n + 1, OdInt64(0), OdInt64(-1), std::numeric_limits<OdInt64>::max()})
  {
    OdBrEdge edge = edges().front();
    EXPECT_FALSE(WyFaces::getBrEdge(m_brep, OdDbSubentId(OdDb::kEdgeSubentType, index), edge)) << index;
    EXPECT_TRUE(edge.isEqualTo(&edges().front())) << "the edge is left as it was";
  }
  OdBrFace face;
  // A box has 6 faces and 8 vertices, so 7 and 9 are the first indices past the end.
  EXPECT_FALSE(WyFaces::getBrFace(m_brep, OdDbSubentId(OdDb::kFaceSubentType, 7), face));
  OdBrVertex vertex;
  EXPECT_FALSE(WyFaces::getBrVertex(m_brep, OdDbSubentId(OdDb::kVertexSubentType, 9), vertex));

  // A piece of another B-rep has no id here.
  const OdDb3dSolidPtr pOther = WySolids::MakeBox({0, 0, 0}, {10, 5, 2});
  // This box has the same size and place as m_pBox, so a match by geometry alone would find an
  // edge; the expected null id shows that the B-rep counts as well.
  OdBrBrep otherBrep;
  pOther->brep(otherBrep);
  OdBrEdge otherEdge;
  ASSERT_TRUE(WyFaces::getBrEdge(otherBrep, OdDbSubentId(OdDb::kEdgeSubentType, 3), otherEdge));
  EXPECT_EQ(WyFaces::getSubentId(m_brep, otherEdge), OdDbSubentId(OdDb::kNullSubentType, -1));
  OdBrEdge nullEdge;
  EXPECT_EQ(WyFaces::getSubentId(m_brep, nullEdge), OdDbSubentId(OdDb::kNullSubentType, -1));

  // A solid without a body has a B-rep that holds nothing.
  OdBrBrep empty;
  // getBrep answers true even here, so its result alone does not say that there is a piece to
  // find.
  ASSERT_TRUE(WyFaces::getBrep(OdDb3dSolid::createObject(), empty));
  EXPECT_FALSE(WyFaces::getBrEdge(empty, OdDbSubentId(OdDb::kEdgeSubentType, 1), otherEdge));
}

TEST_F(FacesBrep, WhichEntitiesHaveABrep)
{
  const OdDbRegionPtr pRegion = regionOf(OdRxObjectPtr(rectangle(0, 0, 1, 1)));
  const OdDbPlaneSurfacePtr pSurface = OdDbPlaneSurface::createObject();
  ASSERT_EQ(pSurface->createFromRegion(pRegion.get()), eOk);
  const std::pair<const char*, OdDbEntityPtr> cases[] = {
    {"solid", m_pBox}, {"region", pRegion}, {"surface", pSurface},
    {"line", OdDbLine::createObject()}, {"null", OdDbEntityPtr()}};
  // The answers go with cases by position, so an entry added to one list needs its partner in the
  // other and a new loop limit.
  const bool expected[] = {true, true, true, false, false};
  for (std::size_t i = 0; i < 5; ++i)
  {
    // A fresh B-rep for each case keeps the result of the one before from hiding a call that set
    // nothing.
    OdBrBrep brep;
    EXPECT_EQ(WyFaces::getBrep(cases[i].second, brep), expected[i]) << cases[i].first;
    EXPECT_EQ(!brep.isNull(), expected[i]) << cases[i].first;
  }
}

TEST_F(FacesBrep, EdgesUnderAPoint)
{
  const OdBrEdge filed = edges()[0], second = edges()[1];
  WyFaces::EdgesByPoint index;
  // The first two keys are 4e-11 apart and have to count as the same point. The cases put the
  // tolerance between two bounds: 5e-11 off along one axis still finds both edges, 1e-9 off finds
  // none.
  index.emplace(OdGePoint3d(1, 2, 3), filed);
  index.emplace(OdGePoint3d(1, 2, 3 + 4e-11), second);
  index.emplace(OdGePoint3d(7, 2, 3), second);
  struct Case
  {
    OdGePoint3d asked;
    std::size_t found;
  };
  const Case cases[] = {
    {{1, 2, 3}, 2}, {{1 + 5e-11, 2, 3}, 2}, {{1, 2 - 5e-11, 3}, 2}, {{1 + 1e-9, 2, 3}, 0},
    {{1, 2, 3 + 1e-9}, 0}, {{7, 2, 3}, 1}, {{0, 0, 0}, 0}};
  for (const Case& c : cases)
  {
    OdArray<OdBrEdge> found;
    // The array starts with an edge in it, so the sizes below hold only if the call empties it
    // first; a point with no edges has to leave 0, not 1.
    found.append(filed);
    EXPECT_EQ(WyFaces::GetBrEdgesToVertex(index, c.asked, found), c.found > 0) << c.asked.x << " " << c.asked.z;
    ASSERT_EQ(found.size(), c.found) << c.asked.x;
    if (c.found == 2)
    {
      // Equal keys keep the order they were filed in.
      EXPECT_TRUE(found[0].isEqualTo(&filed));
      EXPECT_TRUE(found[1].isEqualTo(&second));
    }
  }
}

TEST_F(FacesBrep, FacesOfEveryEdgeAsOpenCascadeHasThem)
{
  for (OdBrEdge edge : edges())
  {
    // No two edges of the box share a middle, so the middle is enough to find the same edge in the
    // reference.
    const OdGePoint3d middle = edgeMiddle(edge);
    const std::vector<OdGePoint3d> expected = m_reference.facesOfEdge(middle);
    ASSERT_EQ(expected.size(), 2u);

    OdArray<OdBrFace> loopFaces;
    WyFaces::GetNeighborBrFacesToBrEdge(edge, loopFaces);
    std::vector<OdGePoint3d> centres;
    for (const OdBrFace& face : loopFaces)
      centres.push_back(faceCentre(face));
    EXPECT_TRUE(samePoints(centres, expected)) << middle.x << " " << middle.y << " " << middle.z;

    // The same question now goes through the path, which needs the modeler, where the call above
    // works on the B-rep piece itself. Both answers are held against the same two faces.
    OdDbFullSubentPath edgePath = path(OdDb::kEdgeSubentType, WyFaces::getSubentId(m_brep, edge).index());
    OdArray<OdDbFullSubentPath> modelerFaces;
    ASSERT_TRUE(WyFaces::GetNeighborFacesToEdge(edgePath, modelerFaces));
    EXPECT_TRUE(samePoints(centresOf(modelerFaces), expected));
  }
}

TEST_F(FacesBrep, VerticesInFacesAndOnEdges)
{
  for (const OdBrVertex& vertex : vertices())
  {
    int faceCount = 0;
    for (const OdBrFace& face : faces())
    {
      // A box face holds the vertex when the vertex lies in its plane: it
      // is the face's centre moved along the face in two directions.
      const OdGePoint3d c = faceCentre(face);
      const OdGePoint3d p = vertex.getPoint();
      // For the top face, centre (5, 2.5, 2), and vertex (10, 5, 2) only z agrees, and 2 is a box
      // plane, so the vertex is in the face. The exact comparisons rely on faceCentre returning
      // the plane values without rounding error.
      const bool inPlane = (std::fabs(c.x - p.x) < 1e-9 && (c.x == 0 || c.x == 10)) ||
                           (std::fabs(c.y - p.y) < 1e-9 && (c.y == 0 || c.y == 5)) ||
                           (std::fabs(c.z - p.z) < 1e-9 && (c.z == 0 || c.z == 2));
      EXPECT_EQ(WyFaces::IsVertexContainedInFace(face, vertex), inPlane);
      faceCount += inPlane ? 1 : 0;
    }
    // Three faces and three edges meet at each corner of a box; the totals guard against an answer
    // that is the same for all pieces.
    EXPECT_EQ(faceCount, 3);
    int edgeCount = 0;
    OdBrVertex v = vertex;
    for (const OdBrEdge& edge : edges())
      edgeCount += WyFaces::IsVertexContainedInEdge(edge, v) ? 1 : 0;
    EXPECT_EQ(edgeCount, 3);
  }
}

TEST_F(FacesBrep, VertexPathsOfEdges)
{
  for (OdBrEdge edge : edges())
  {
    const OdDbFullSubentPath edgePath = path(OdDb::kEdgeSubentType, WyFaces::getSubentId(m_brep, edge).index());
    OdDbFullSubentPath first, second;
    ASSERT_TRUE(WyFaces::GetVerticesToEdge(edgePath, first, second));
    OdBrVertex v1, v2;
    ASSERT_TRUE(WyFaces::getBrVertex(m_brep, first.subentId(), v1));
    ASSERT_TRUE(WyFaces::getBrVertex(m_brep, second.subentId(), v2));
    EXPECT_EQ(first.subentId().type(), OdDb::kVertexSubentType);
    EXPECT_EQ(second.subentId().type(), OdDb::kVertexSubentType);
    // The returned path has to name the box itself as well as the vertex.
    EXPECT_EQ(first.objectIds().last(), m_pBox->objectId());
    // The ends of the straight edge lie a side length apart about its middle.
    const OdGePoint3d middle = edgeMiddle(edge);
    // The midpoint is the same whichever end comes first, so this check does not fix the order of
    // the two vertices.
    EXPECT_TRUE(samePoint(middle, v1.getPoint() + (v2.getPoint() - v1.getPoint()) / 2));
    OdGePoint3d start, end;
    // This query needs the modeler, while GetVerticesToEdge works without it, so two separate ways
    // to the ends are compared here.
    ASSERT_TRUE(WyFaces::GetEndpointsOfEdge(edgePath, start, end));
    EXPECT_TRUE(samePoints({start, end}, {v1.getPoint(), v2.getPoint()}));
  }

  // A full circle has one vertex: only the first path is set.
  const OdDb3dSolidPtr pCylinder = WySolids::MakeCylinder({20, 0, 0}, OdGeVector3d::kZAxis, 1, 2);
  DbTest::appendToModelSpace(m_pDb.get(), pCylinder);
  OdBrBrep brep;
  pCylinder->brep(brep);
  OdBrBrepEdgeTraverser circles;
  int closed = 0;
  for (circles.setBrep(brep); !circles.done(); circles.next())
  {
    OdBrEdge edge = circles.getEdge();
    OdBrVertex v1, v2;
    edge.getVertex1(v1);
    edge.getVertex2(v2);
    // Only an edge that starts and ends at the same vertex is of interest here; other edges of the
    // cylinder are passed over.
    if (!v1.isEqualTo(&v2))
      continue;
    ++closed;
    const OdDbFullSubentPath edgePath(pCylinder->objectId(), WyFaces::getSubentId(brep, edge));
    // This marker has a face type and index 42, which no vertex result could equal, so finding it
    // again in second proves that nothing was written there.
    const OdDbFullSubentPath untouched(OdDbObjectId(), OdDbSubentId(OdDb::kFaceSubentType, 42));
    OdDbFullSubentPath first, second = untouched;
    EXPECT_TRUE(WyFaces::GetVerticesToEdge(edgePath, first, second));
    EXPECT_EQ(first.subentId(), WyFaces::getSubentId(brep, v1));
    EXPECT_EQ(second, untouched);
  }
  // The two are the top and bottom rims. Without this count the test would also pass if no closed
  // edge were met.
  EXPECT_EQ(closed, 2);
}

TEST_F(FacesBrep, EdgesOfAFaceAndTheFacesAroundIt)
{
  for (const OdBrFace& face : faces())
  {
    const OdGePoint3d centre = faceCentre(face);
    OdBrFace f = face;
    const OdDbFullSubentPath facePath = path(OdDb::kFaceSubentType, WyFaces::getSubentId(m_brep, f).index());
    OdArray<OdDbFullSubentPath> faceEdges;
    ASSERT_TRUE(WyFaces::GetEdgesFromFace(m_pBox, facePath, faceEdges));
    ASSERT_EQ(faceEdges.size(), 4u);
    std::vector<OdGePoint3d> middles;
    for (unsigned int i = 0; i < faceEdges.size(); ++i)
    {
      EXPECT_EQ(faceEdges[i].subentId().type(), OdDb::kEdgeSubentType);
      if (i > 0)
      {
        // Strictly rising indices mean that the edges come sorted and that none is listed twice.
        EXPECT_LT(faceEdges[i - 1].subentId().index(), faceEdges[i].subentId().index());
      }
      OdBrEdge edge;
      ASSERT_TRUE(WyFaces::getBrEdge(m_brep, faceEdges[i].subentId(), edge));
      middles.push_back(edgeMiddle(edge));
    }
    EXPECT_TRUE(samePoints(middles, m_reference.edgesOfFace(centre)));

    OdArray<OdDbFullSubentPath> around;
    ASSERT_TRUE(WyFaces::GetNeighborFacesToFace(m_pBox, facePath, around));
    // Of the six faces, the face itself and the one opposite stay out, which leaves four.
    ASSERT_EQ(around.size(), 4u);
    for (const OdDbFullSubentPath& other : around)
      EXPECT_NE(other, facePath);
    EXPECT_TRUE(samePoints(centresOf(around), m_reference.facesAroundFace(centre)));
  }
  OdArray<OdDbFullSubentPath> out;
  // A face index that does not exist is not a failure here: the answer is true with an empty list.
  // GetVerticesToEdge differs and answers false for edge 13.
  EXPECT_TRUE(WyFaces::GetEdgesFromFace(m_pBox, path(OdDb::kFaceSubentType, 7), out));
  EXPECT_TRUE(out.isEmpty());
  // A region yields false here, although getBrep accepts one.
  EXPECT_FALSE(WyFaces::GetEdgesFromFace(regionOf(OdRxObjectPtr(rectangle(0, 0, 1, 1))),
                                         path(OdDb::kFaceSubentType, 1), out));
  EXPECT_FALSE(WyFaces::GetNeighborFacesToFace(OdDbEntityPtr(), path(OdDb::kFaceSubentType, 1), out));
}

TEST_F(FacesBrep, ClosestPointsOfAFace)
{
  for (const OdBrFace& face : faces())
  {
    OdBrFace f = face;
    const OdGePoint3d centre = faceCentre(face);
    // Only the top face has its centre at z = 2; the sides have theirs at 1 and the bottom at 0.
    if (std::fabs(centre.z - 2) > 1e-9)
      continue;
    const OdDbFullSubentPath top = path(OdDb::kFaceSubentType, WyFaces::getSubentId(m_brep, f).index());
    OdGePoint3d closest;
    OdGeVector3d u, v;
    ASSERT_TRUE(WyFaces::GetClosestPointInFace({3, 4, 10}, top, closest, u, v));
    // The asked point lies 8 above the face and within its outline, so the closest point is
    // straight below it, with x and y unchanged.
    EXPECT_TRUE(samePoint(closest, {3, 4, 2}));
    EXPECT_NEAR(u.length(), 1, 1e-12);
    EXPECT_NEAR(v.length(), 1, 1e-12);
    // For unit vectors a cross product of length 1 along z means that u and v are perpendicular
    // and both lie in the face. The absolute value leaves open which way the normal points.
    EXPECT_NEAR(std::fabs(u.crossProduct(v).z), 1, 1e-9);
  }
  OdGePoint3d closest, start, end;
  OdGeVector3d u, v;
  EXPECT_FALSE(WyFaces::GetClosestPointInFace({0, 0, 0}, path(OdDb::kFaceSubentType, 0), closest, u, v));
  // A path without ids answers false rather than raising.
  EXPECT_FALSE(WyFaces::GetClosestPointInFace({0, 0, 0}, OdDbFullSubentPath(), closest, u, v));
  EXPECT_FALSE(WyFaces::GetEndpointsOfEdge(OdDbFullSubentPath(), start, end));
  OdArray<OdDbFullSubentPath> out;
  // The list starts with an entry so that the check below shows it is emptied even when the query
  // fails.
  out.append(path(OdDb::kFaceSubentType, 1));
  OdDbFullSubentPath none;
  EXPECT_FALSE(WyFaces::GetNeighborFacesToEdge(none, out));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_FALSE(WyFaces::GetNeighborFacesToVertex(none, out));
  EXPECT_FALSE(WyFaces::GetNeighborEdgesToVertex(none, out));
  OdDbFullSubentPath first, second;
  EXPECT_FALSE(WyFaces::GetVerticesToEdge(none, first, second));
  EXPECT_FALSE(WyFaces::GetVerticesToEdge(path(OdDb::kEdgeSubentType, 13), first, second));
}

TEST_F(FacesBrep, WithoutTheModelerTheModelerQueriesAnswerFalse)
{
  // The box and its B-rep were made in SetUp while the modeler was there, so the queries below
  // have valid input and differ only in whether they need the modeler.
  removeModeler();
  OdDbFullSubentPath edgePath = path(OdDb::kEdgeSubentType, 1);
  OdArray<OdDbFullSubentPath> out;
  EXPECT_FALSE(WyFaces::GetNeighborFacesToEdge(edgePath, out));
  EXPECT_FALSE(WyFaces::GetNeighborEdgesToVertex(path(OdDb::kVertexSubentType, 1), out));
  OdGePoint3d start, end;
  EXPECT_FALSE(WyFaces::GetEndpointsOfEdge(edgePath, start, end));
  // What the B-rep answers by itself still works.
  OdDbFullSubentPath first, second;
  EXPECT_TRUE(WyFaces::GetVerticesToEdge(edgePath, first, second));
}
