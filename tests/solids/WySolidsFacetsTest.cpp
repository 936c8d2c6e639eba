// Facetting: flat normals, subdivision meshes, smoothed normals (the hand
// checked example), and solids facetted by the modeler with their normals
// checked against the surfaces' closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "db/entities/DbSubDMesh.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WySolidsFacets.h"

using namespace SolidsTest;

namespace
{
// The face list is flat: a vertex count, then that many indices into points, and so on. Level 0
// leaves the mesh without subdivision.
OdDbSubDMeshPtr mesh(const OdGePoint3dArray& points, const OdInt32Array& faces)
{
  const OdDbSubDMeshPtr p = OdDbSubDMesh::createObject();
  EXPECT_EQ(p->setSubDMesh(points, faces, 0), eOk);
  return p;
}

// Corners 0 to 3 run counterclockwise seen from +Z, so the triangles (0, 1, 2) and (0, 2, 3) both
// have the normal +Z.
OdGePoint3dArray square()
{
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(0, 1, 0)})
    points.append(p);
  return points;
}

OdInt32Array ints(std::initializer_list<int> values)
{
  OdInt32Array out;
  for (const int v : values)
    out.append(v);
  return out;
}

// Each corner uses the same index for its vertex and its normal. The two lists are still separate,
// and the smoothing test spoils one index in each.
WySolids::CTriangle triangle(int a, int b, int c)
{
  WySolids::CTriangle t;
  t.m_nVertices[0] = t.m_nNormals[0] = a;
  t.m_nVertices[1] = t.m_nNormals[1] = b;
  t.m_nVertices[2] = t.m_nNormals[2] = c;
  return t;
}

// The example face: code 1, four vertices, triangles (0, 1, 2), (1, 3, 2).
WySolids::CFaceTriangles exampleFace(int code)
{
  WySolids::CFaceTriangles face;
  face.m_nColorIndex = code;
  face.m_vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  // The last normal differs from the other three on purpose; with four equal normals smoothing
  // would change nothing that a test could see.
  face.m_normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
  face.m_triangles = {triangle(0, 1, 2), triangle(1, 3, 2)};
  return face;
}

// A box about the origin with half sides 1, 2 and 3, so each pair of opposite faces has its own
// distance from the origin.
OdDb3dSolidPtr boxSolid()
{
  const OdDb3dSolidPtr p = OdDb3dSolid::createObject();
  EXPECT_EQ(p->createBox(2, 4, 6), eOk);
  return p;
}

// The closed-form outward normal at p of the cylinder about Z (kind 0) or
// the sphere about the origin (kind 1).
OdGeVector3d outwardNormal(int kind, const OdGePoint3d& p)
{
  return kind == 0 ? OdGeVector3d(p.x, p.y, 0).normal() : (p - OdGePoint3d::kOrigin).normal();
}

// For the tests that facet solids and need the modeler; the plain TESTs work on meshes and
// hand-made records alone.
class WySolidsFacetsTest : public ModelerTest
{
};
} // namespace

TEST(WySolidsFacetNormal, CrossProductOfTheFirstThreePoints)
{
  // Only the first three points count, as the row with (9, 9, 9) shows: (0, 2, 0) x (0, 0, 3) =
  // (6, 0, 0), which becomes (1, 0, 0) at unit length. Swapping two points turns the sign. Fewer
  // than three points, collinear points and coincident points have no cross product to scale and
  // give +Z.
  const struct
  {
    std::vector<OdGePoint3d> points;
    OdGeVector3d normal;
  } cases[] = {
    {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 1}},
    {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 0, -1}},
    {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {0, 0, 1}},
    {{{0, 0, 0}, {1, 0, 0}}, {0, 0, 1}},
    {{}, {0, 0, 1}},
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 1}},
    {{{0, 0, 0}, {0, 2, 0}, {0, 0, 3}, {9, 9, 9}}, {1, 0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(WySolids::CTriangle::computeNormal(c.points).isEqualTo(c.normal, OdGeTol(1e-12)))
      << c.points.size();
}

TEST(WySolidsFacetMesh, TrianglesBecomeRecordsAndAnyOtherFaceLeavesTheSetEmpty)
{
  const WySolids::CTriangleSet two(mesh(square(), ints({3, 0, 1, 2, 3, 0, 2, 3})));
  ASSERT_EQ(two.m_faces.size(), 2u);
  EXPECT_TRUE(two.m_pSolid.isNull());
  EXPECT_TRUE(two.m_colors.empty());
  for (const WySolids::CFaceTriangles& face : two.m_faces)
  {
    // A mesh triangle becomes a face record of its own with three vertices of its own; the edge
    // from 0 to 2 that both triangles share is stored twice.
    ASSERT_EQ(face.m_vertices.size(), 3u);
    ASSERT_EQ(face.m_normals.size(), 3u);
    ASSERT_EQ(face.m_triangles.size(), 1u);
    for (const OdGeVector3d& n : face.m_normals)
      EXPECT_TRUE(n.isEqualTo(OdGeVector3d::kZAxis));
    EXPECT_EQ(face.m_nColorIndex, 0);
    EXPECT_EQ(face.m_triangles[0].m_nColorIndex, 0);
    EXPECT_EQ(face.m_pFace, nullptr);
    EXPECT_FALSE(face.m_bFlag);
  }
  // The last corner of (0, 2, 3) is point 3 of the square, so the indices were followed for the
  // second triangle too.
  EXPECT_TRUE(two.m_faces[1].m_vertices[2].isEqualTo(OdGePoint3d(0, 1, 0)));

  // A face that is not a triangle empties the whole set, even when a valid triangle came before it
  // in the list.
  const struct
  {
    OdInt32Array faces;
    const char* what;
  } empties[] = {{ints({4, 0, 1, 2, 3}), "quad"}, {ints({3, 0, 1, 2, 4, 0, 1, 2, 3}), "triangle and quad"}};
  for (const auto& c : empties)
    EXPECT_TRUE(WySolids::CTriangleSet(mesh(square(), c.faces)).m_faces.empty()) << c.what;
  EXPECT_TRUE(WySolids::CTriangleSet(OdDbSubDMeshPtr()).m_faces.empty());
  EXPECT_TRUE(WySolids::CTriangleSet(OdDbSubDMesh::createObject()).m_faces.empty());
}

TEST(WySolidsFacetSmoothing, UnweightedSumsOfCornerNormals)
{
  WySolids::CFaceTriangles face = exampleFace(1);
  ASSERT_TRUE(face.averageNormals());
  const double r26 = std::sqrt(26.0);
  const double r5 = std::sqrt(5.0);
  // Each triangle adds up its corner normals: (0, 0, 3) for the first and (1, 0, 2) for the
  // second. A vertex gets the sum over the triangles it belongs to, at unit length. Vertices 1 and
  // 2 are in both, so (1, 0, 5) / sqrt(26); vertex 0 is only in the first and vertex 3 only in the
  // second, which gives (1, 0, 2) / sqrt(5).
  const OdGeVector3d expected[] = {{0, 0, 1}, {1 / r26, 0, 5 / r26}, {1 / r26, 0, 5 / r26}, {1 / r5, 0, 2 / r5}};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(face.m_normals[i].isEqualTo(expected[i], OdGeTol(1e-12))) << i;

  // Codes 0 and -1, a single triangle, or an index outside the lists leave
  // the normals as they are.
  const struct
  {
    WySolids::CFaceTriangles face;
    // The return value: true also where there is nothing to smooth, false only for an index
    // outside its list.
    bool done;
    const char* what;
  } unchanged[] = {
    {exampleFace(0), true, "code 0"},
    {exampleFace(-1), true, "code -1"},
    {[] {
       WySolids::CFaceTriangles f = exampleFace(1);
       f.m_triangles.resize(1);
       return f;
     }(),
     true, "one triangle"},
    {[] {
       WySolids::CFaceTriangles f = exampleFace(1);
       // The face has vertices 0 to 3, so 4 is the first index past the end.
       f.m_triangles[1].m_nVertices[2] = 4;
       return f;
     }(),
     false, "vertex index outside"},
    {[] {
       WySolids::CFaceTriangles f = exampleFace(1);
       f.m_triangles[0].m_nNormals[0] = -1;
       return f;
     }(),
     false, "normal index outside"},
  };
  for (const auto& c : unchanged)
  {
    WySolids::CFaceTriangles f = c.face;
    EXPECT_EQ(f.averageNormals(), c.done) << c.what;
    // An exact comparison: a refused face must not be left with some of its normals already
    // replaced.
    EXPECT_EQ(f.m_normals, c.face.m_normals) << c.what;
  }
}

TEST(WySolidsFacetBox, BoxOfAllFaceVertices)
{
  WySolids::CTriangleSet set(mesh(square(), ints({3, 0, 1, 2, 3, 0, 2, 3})));
  const OdGeExtents3d box = set.computeBox();
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(1, 1, 0)));
  set.m_faces.clear();
  // With no vertices the box stays invalid and does not shrink to a point at the origin.
  EXPECT_FALSE(set.computeBox().isValidExtents());
}

TEST_F(WySolidsFacetsTest, BothWaysFacetABoxWithOutwardFaceNormalsAndPlaneCodes)
{
  std::vector<QColor> colors(7, QColor(Qt::red));
  for (const bool oneCall : {false, true})
  {
    WySolids::CTriangleSet set(boxSolid());
    // The two routes are held to the same checks, create on one set and createNewFacetting on
    // another.
    ASSERT_EQ(oneCall ? set.createNewFacetting(colors) : set.create(colors), 0);
    ASSERT_EQ(set.m_faces.size(), 6u);
    EXPECT_EQ(set.m_colors, colors);
    std::map<std::vector<double>, int> normals;
    for (const WySolids::CFaceTriangles& face : set.m_faces)
    {
      EXPECT_EQ(face.m_nColorIndex, 0);
      ASSERT_GE(face.m_triangles.size(), 2u);
      ASSERT_EQ(face.m_normals.size(), face.m_vertices.size());
      const OdGeVector3d n = face.m_normals[0];
      // Rounding makes the normals usable as map keys; a -0 compares equal to 0, so it does not
      // start a second entry. Six faces and six distinct keys mean that each direction occurs
      // once.
      ++normals[{std::round(n.x), std::round(n.y), std::round(n.z)}];
      for (size_t i = 0; i < face.m_vertices.size(); ++i)
      {
        EXPECT_TRUE(face.m_normals[i].isEqualTo(n, OdGeTol(1e-9)));
        // On the face whose outward normal this is: the half side along it.
        const OdGePoint3d& p = face.m_vertices[i];
        // The normal lies along one axis, so only that axis's half side remains. For the bottom
        // face n = (0, 0, -1) and z = -3, and the product is 3; an inward normal would give -3 and
        // fail.
        const double halfSide = std::fabs(n.x) * 1 + std::fabs(n.y) * 2 + std::fabs(n.z) * 3;
        EXPECT_NEAR(n.dotProduct(p - OdGePoint3d::kOrigin), halfSide, 1e-9);
      }
      for (const WySolids::CTriangle& t : face.m_triangles)
      {
        EXPECT_EQ(t.m_nColorIndex, 0);
        // Counterclockwise seen from outside.
        const std::vector<OdGePoint3d> corners = {face.m_vertices[size_t(t.m_nVertices[0])],
                                                  face.m_vertices[size_t(t.m_nVertices[1])],
                                                  face.m_vertices[size_t(t.m_nVertices[2])]};
        // The stored normals could be right while the corners run the wrong way round, so the
        // winding is checked on its own.
        EXPECT_TRUE(WySolids::CTriangle::computeNormal(corners).isEqualTo(n, OdGeTol(1e-9)));
      }
    }
    EXPECT_EQ(normals.size(), 6u);
    if (oneCall)
    {
      // A second call appends the records again.
      ASSERT_EQ(set.createNewFacetting(colors), 0);
      EXPECT_EQ(set.m_faces.size(), 12u);
    }
  }
}

TEST_F(WySolidsFacetsTest, CurvedFacesCarryTheSurfacesNormalsAndCodes)
{
  const struct
  {
    int kind; // 0 cylinder r 2 h 6 about Z, 1 sphere r 3
    // The code expected on the curved face; faces with another code, such as the cylinder's flat
    // caps, are passed over below.
    int curvedCode;
  } cases[] = {{0, 1}, {1, 3}};
  for (const auto& c : cases)
  {
    const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
    // The frustum is 6 high and its top radius equals the base radius of 2, which makes it a
    // cylinder.
    ASSERT_EQ(c.kind == 0 ? pSolid->createFrustum(6, 2, 2, 2) : pSolid->createSphere(3), eOk);
    WySolids::CTriangleSet set(pSolid);
    std::vector<QColor> colors(7);
    ASSERT_EQ(set.create(colors), 0);
    // Without this flag the test would pass if no face carried the expected code, since the checks
    // in the loop would never run.
    bool curved = false;
    for (WySolids::CFaceTriangles& face : set.m_faces)
    {
      if (face.m_nColorIndex != c.curvedCode)
        continue;
      curved = true;
      for (size_t i = 0; i < face.m_vertices.size(); ++i)
      {
        const OdGePoint3d& p = face.m_vertices[i];
        const OdGeVector3d radial = outwardNormal(c.kind, p);
        EXPECT_TRUE(face.m_normals[i].isEqualTo(radial, OdGeTol(1e-6))) << c.kind << " " << i;
      }
      // Smoothing mixes the neighbours' corners but stays near the surface's.
      ASSERT_TRUE(face.averageNormals());
      for (size_t i = 0; i < face.m_vertices.size(); ++i)
      {
        const OdGePoint3d& p = face.m_vertices[i];
        const OdGeVector3d radial = outwardNormal(c.kind, p);
        // Averaged normals are no longer exact, so a cosine above 0.9 is asked, which is within
        // about 26 degrees of the surface's normal.
        EXPECT_GT(face.m_normals[i].dotProduct(radial), 0.9) << c.kind << " " << i;
      }
    }
    EXPECT_TRUE(curved) << c.kind;
  }
}

TEST_F(WySolidsFacetsTest, RefusalsWithoutSolidOrModeler)
{
  std::vector<QColor> colors;
  // The braces matter: with round brackets this line would declare a function.
  WySolids::CTriangleSet none{OdDb3dSolidPtr()};
  EXPECT_EQ(none.create(colors), -1);
  EXPECT_EQ(none.createNewFacetting(colors), -1);
  // A solid without a body has no faces: nothing to facet.
  WySolids::CTriangleSet empty(OdDb3dSolid::createObject());
  EXPECT_EQ(empty.create(colors), 0);
  EXPECT_TRUE(empty.m_faces.empty());
  removeModeler();
  WySolids::CTriangleSet box(boxSolid());
  // Without the modeler the two routes differ: create reports -1, while createNewFacetting returns
  // 0 and adds no faces. A caller of the latter has to look at m_faces as well as the code.
  EXPECT_EQ(box.create(colors), -1);
  EXPECT_EQ(box.createNewFacetting(colors), 0);
  EXPECT_TRUE(box.m_faces.empty());
  // Copies hold the same solid.
  const WySolids::CTriangleSet copy(box);
  EXPECT_EQ(copy.m_pSolid.get(), box.m_pSolid.get());
}

TEST_F(WySolidsFacetsTest, ApproximatingCornersListEveryFacesVertices)
{
  OdDb3dSolidPtr pSolid = boxSolid();
  // The list starts with a point that is no corner of the box; the count of 24 below shows that
  // old contents are dropped and not appended to.
  std::vector<OdGePoint3d> corners = {OdGePoint3d(7, 7, 7)};
  ASSERT_EQ(WySolids::getApproximatingCorners(pSolid, corners), 0);
  ASSERT_EQ(corners.size(), 24u);
  // Corners are listed per face, 6 x 4 = 24, without merging. Each of the 8 corners belongs to
  // three faces and so appears three times. The keys are not rounded, so the faces must give
  // exactly equal coordinates.
  std::map<std::vector<double>, int> seen;
  for (const OdGePoint3d& p : corners)
    ++seen[{p.x, p.y, p.z}];
  EXPECT_EQ(seen.size(), 8u);
  for (const auto& entry : seen)
    EXPECT_EQ(entry.second, 3);
  OdDb3dSolidPtr pNull;
  // A null solid gives the code 1 and still clears the list, so the 24 points of the earlier call
  // do not remain.
  EXPECT_EQ(WySolids::getApproximatingCorners(pNull, corners), 1);
  EXPECT_TRUE(corners.empty());
}
