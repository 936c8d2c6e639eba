// Which of the application's hits a pick takes, the closest-solid searches,
// and smooth edges. The smoothness reference is Open CASCADE's
// BRepLib::EncodeRegularity (BRep_Tool::Continuity of at least G1) on its
// own build of a box with filleted vertical edges.
#include <gtest/gtest.h>

#include "solids/SolidsOcctReference.h"

#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>

#include <cmath>
#include <limits>
#include <vector>

#include "br/BrTraversers.h"
#include "solids/SolidsFakePicker.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyFacesBrep.h"
#include "solids/WySolidsConstruct.h"
#include "solids/WySolidsPick.h"
#include "solids/WySolidsPrimitives.h"
#include "support/DbTestUtil.h"

using namespace SolidsTest;

namespace
{
// Drives the WySolids pick functions and closest-solid searches through a scripted picker
// installed as the host's pick service, so each test decides which pieces a pick reports and
// checks what is made of them. The fixture puts a unit box into a new database, since the
// resulting paths carry the solid's object id. The picker also records the apertures and candidate
// lists it receives, which shows how often it was asked and with what. The last test compares
// isSmoothEdge with Open CASCADE instead, pairing the edges of two separately built solids by
// their midpoints.
const OdDbSubentId kFace1(OdDb::kFaceSubentType, 1);
const OdDbSubentId kFace3(OdDb::kFaceSubentType, 3);
const OdDbSubentId kEdge2(OdDb::kEdgeSubentType, 2);
const OdDbSubentId kEdge5(OdDb::kEdgeSubentType, 5);
const OdDbSubentId kVertex4(OdDb::kVertexSubentType, 4);
const OdGeVector3d kDown(0, 0, -1);

// Members are destroyed in reverse order of declaration, so the box and database pointers are
// released before the picker and the host. Keep m_host and m_picker declared first.
class SolidsPick : public ModelerTest
{
protected:
  void SetUp() override
  {
    ModelerTest::SetUp();
    // The host holds the address of the member, so tests may assign a fresh ScriptedPicker to
    // m_picker and the service pointer still refers to it.
    m_host.services.m_pSolidPicker = &m_picker;
    m_pDb = DbTest::newDatabase();
    m_pBox = add(WySolids::MakeBox({0, 0, 0}, {1, 1, 1}));
  }
  // Appending gives the solid an object id, which the expected paths are built from.
  OdDb3dSolidPtr add(const OdDb3dSolidPtr& pSolid)
  {
    DbTest::appendToModelSpace(m_pDb.get(), pSolid);
    return pSolid;
  }
  // The first curved face of the solid.
  static OdDbSubentId curvedFace(const OdDb3dSolidPtr& pSolid)
  {
    OdBrBrep brep;
    pSolid->brep(brep);
    OdBrBrepFaceTraverser faces;
    for (faces.setBrep(brep); !faces.done(); faces.next())
    {
      OdBrFace face = faces.getFace();
      if (odBrFaceKind(face) != 1)
        return WyFaces::getSubentId(brep, face);
    }
    // A null id means no face qualified; the caller asserts the id's type before using it.
    return OdDbSubentId();
  }

  CWyFakeHost m_host;
  ScriptedPicker m_picker;
  OdDbDatabasePtr m_pDb;
  OdDb3dSolidPtr m_pBox;
};
} // namespace

TEST_F(SolidsPick, WhichHitAPickTakes)
{
  struct Case
  {
    const char* name;
    // One scripted hit has to serve three calls per case: pickEdge, pickFace and pickPoint.
    ScriptedPicker::Hit hit;
    bool edgeFound, faceFound;
    OdDbSubentId edge, face;
  };
  // The first piece of the wanted type wins in the reported order, not by index: from {kFace1,
  // kEdge5, kEdge2} the edge is kEdge5, and from {kFace3, kFace1} the face is kFace3. Vertices are
  // skipped.
  const Case cases[] = {
    {"faces only", {true, 0, {kFace3, kFace1}, {1, 2, 3}}, false, true, {}, kFace3},
    {"vertex then face", {true, 0, {kVertex4, kFace1}, {1, 2, 3}}, false, true, {}, kFace1},
    {"face then edges", {true, 0, {kFace1, kEdge5, kEdge2}, {1, 2, 3}}, true, true, kEdge5, kFace1},
    {"nothing hit", {false, 0, {kFace1, kEdge2}, {1, 2, 3}}, false, false, {}, {}},
    {"hit without pieces", {true, 0, {}, {1, 2, 3}}, false, false, {}, {}},
  };
  // A recognisable value that no case expects as a result, so a failed pick that cleared or
  // overwrote the path would show.
  const OdDbFullSubentPath untouched(OdDbObjectId(), OdDbSubentId(OdDb::kFaceSubentType, 77));
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starting from a new picker drops the apertures recorded by the previous case.
    m_picker = ScriptedPicker();
    m_picker.m_hits = {c.hit};
    OdArray<OdDbSubentId> ids;
    OdDbFullSubentPath path = untouched;
    EXPECT_EQ(WySolids::pickEdge(m_pBox, kDown, 0.25, {0.5, 0.5, 5}, ids, path), c.edgeFound);
    EXPECT_EQ(path, c.edgeFound ? OdDbFullSubentPath(m_pBox->objectId(), c.edge) : untouched);
    // The caller's array keeps what the host reported.
    EXPECT_EQ(ids.size(), c.hit.ids.size());
    path = untouched;
    EXPECT_EQ(WySolids::pickFace(m_pBox, kDown, 0.25, {0.5, 0.5, 5}, path), c.faceFound);
    EXPECT_EQ(path, c.faceFound ? OdDbFullSubentPath(m_pBox->objectId(), c.face) : untouched);
    OdGePoint3d hitPoint(9, 9, 9);
    path = untouched;
    EXPECT_EQ(WySolids::pickPoint(m_pBox, kDown, 0.25, {0.5, 0.5, 5}, hitPoint, path), c.faceFound);
    // The point follows the host's hit, not the return value: "hit without pieces" returns false,
    // yet hitPoint becomes (1, 2, 3). Without a hit its value is left unchecked.
    if (c.hit.hit)
    {
      EXPECT_EQ(hitPoint, c.hit.point);
    }
    // The aperture passes unchanged.
    for (const double aperture : m_picker.m_apertures)
      EXPECT_EQ(aperture, 0.25);
  }
}

TEST_F(SolidsPick, PicksRefusedOnBadInput)
{
  // The script offers both a face and an edge, so a refusal below cannot come from the picker
  // having nothing to report.
  m_picker.m_hits = {{true, 0, {kFace1, kEdge2}, {}}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  OdArray<OdDbSubentId> ids;
  OdDbFullSubentPath path;
  OdGePoint3d hit;
  EXPECT_FALSE(WySolids::pickEdge(OdDb3dSolidPtr(), kDown, 1, {0, 0, 0}, ids, path));
  EXPECT_FALSE(WySolids::pickFace(m_pBox, kDown, 1, {nan, 0, 0}, path));
  EXPECT_FALSE(WySolids::pickPoint(m_pBox, {0, 0, nan}, 1, {0, 0, 0}, hit, path));
  // Has to stand before the calls further down, as it covers just the three refusals above.
  EXPECT_TRUE(m_picker.m_apertures.empty()) << "the host is not asked";
  std::vector<OdDbEntityPtr> none;
  EXPECT_EQ(WySolids::findClosestSolidPickedPoint(none, {0, 0, 0}, kDown, 1, path, hit), -1);
  EXPECT_EQ(WySolids::findClosestSolidFlatFace(none, {0, 0, 0}, kDown, 1, path, hit), -1);
  // Without the pick service nothing is hit.
  m_host.services.m_pSolidPicker = nullptr;
  EXPECT_FALSE(WySolids::pickFace(m_pBox, kDown, 1, {0, 0, 0}, path));
}

TEST_F(SolidsPick, TheClosestSolidTakesWhateverWasHit)
{
  const OdDb3dSolidPtr pOther = add(WySolids::MakeBox({3, 0, 0}, {4, 1, 1}));
  const std::vector<OdDbEntityPtr> candidates{m_pBox, pOther};
  struct Case
  {
    const char* name;
    ScriptedPicker::Hit hit;
    // The expected position in candidates, or -1 when the hit is unusable. With two candidates, 2
    // is the first index out of range.
    int index;
  };
  const Case cases[] = {
    {"vertex then face", {true, 1, {kVertex4, kFace1}, {3, 0, 0}}, 1},
    {"an edge", {true, 0, {kEdge2}, {1, 1, 1}}, 0},
    {"nothing", {false, 0, {kFace1}, {}}, -1},
    {"negative index", {true, -1, {kFace1}, {}}, -1},
    {"index beyond the list", {true, 2, {kFace1}, {}}, -1},
    {"hit without pieces", {true, 0, {}, {}}, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_picker = ScriptedPicker();
    m_picker.m_hits = {c.hit};
    OdDbFullSubentPath path;
    OdGePoint3d hitPoint;
    EXPECT_EQ(WySolids::findClosestSolidPickedPoint(candidates, {0, 0, 9}, kDown, 0.5, path, hitPoint), c.index);
    if (c.index >= 0)
    {
      // The first reported piece is taken whatever its type, so "vertex then face" names kVertex4
      // here, where pickFace would have gone on to the face.
      EXPECT_EQ(path, OdDbFullSubentPath(candidates[c.index]->objectId(), c.hit.ids[0]));
      EXPECT_EQ(hitPoint, c.hit.point);
    }
    else
      EXPECT_EQ(path, OdDbFullSubentPath());
  }
}

TEST_F(SolidsPick, TheClosestPlanarFace)
{
  const OdDb3dSolidPtr pCylinder = add(WySolids::MakeCylinder({5, 0, 0}, OdGeVector3d::kZAxis, 1, 2));
  const OdDbSubentId side = curvedFace(pCylinder);
  ASSERT_EQ(side.type(), OdDb::kFaceSubentType);

  // The host reports the cylinder's side, then the box's top: the cylinder
  // leaves the list and the box's new index comes back.
  std::vector<OdDbEntityPtr> candidates{pCylinder, m_pBox};
  // The hits are used in turn, and each index refers to the list passed in that call. After the
  // cylinder is dropped, index 0 of the second hit means the box, which stood at 1 before.
  m_picker.m_hits = {{true, 0, {side}, {5, 1, 1}}, {true, 0, {kFace1}, {0.5, 0.5, 1}}};
  OdDbFullSubentPath path;
  OdGePoint3d hitPoint;
  // The list is changed in place, so the returned index is valid for the shortened list and not
  // for the one the caller passed in.
  EXPECT_EQ(WySolids::findClosestSolidFlatFace(candidates, {0, 0, 9}, kDown, 0.5, path, hitPoint), 0);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0].get(), m_pBox.get());
  EXPECT_EQ(path, OdDbFullSubentPath(m_pBox->objectId(), kFace1));
  EXPECT_EQ(hitPoint, OdGePoint3d(0.5, 0.5, 1));

  // A host that always reports an edge: each candidate is passed over once,
  // never asked again, and the list stays as it was.
  const OdDb3dSolidPtr pThird = add(WySolids::MakeBox({7, 0, 0}, {8, 1, 1}));
  // An edge hit differs from a curved face: the solid is left out of later requests but stays in
  // the caller's list.
  candidates = {m_pBox, pCylinder, pThird};
  m_picker = ScriptedPicker();
  m_picker.m_hits = {{true, 0, {kEdge2}, {}}};
  path = OdDbFullSubentPath();
  EXPECT_EQ(WySolids::findClosestSolidFlatFace(candidates, {0, 0, 9}, kDown, 0.5, path, hitPoint), -1);
  EXPECT_EQ(candidates.size(), 3u);
  EXPECT_EQ(path, OdDbFullSubentPath());
  // Three requests with 3, 2 and 1 candidates show that the search ends once everything has been
  // passed over, even though the host keeps reporting a hit.
  ASSERT_EQ(m_picker.m_candidates.size(), 3u);
  EXPECT_EQ(m_picker.m_candidates[0].size(), 3u);
  EXPECT_EQ(m_picker.m_candidates[1].size(), 2u);
  EXPECT_EQ(m_picker.m_candidates[2].size(), 1u);

  // An edge on the closest box, then the top of the one behind it: the
  // search goes on to it and names its place in the caller's list.
  m_picker = ScriptedPicker();
  // Index 2 is pThird, which is passed over. The next request holds the box and the cylinder, so
  // its index 0 is the box, also at 0 in the caller's list.
  m_picker.m_hits = {{true, 2, {kEdge2}, {}}, {true, 0, {kFace1}, {}}};
  EXPECT_EQ(WySolids::findClosestSolidFlatFace(candidates, {0, 0, 9}, kDown, 0.5, path, hitPoint), 0);
  EXPECT_EQ(candidates.size(), 3u);
  EXPECT_EQ(path, OdDbFullSubentPath(m_pBox->objectId(), kFace1));

  // Nothing hit.
  m_picker = ScriptedPicker();
  // A new picker has no scripted hits, so the first request already finds nothing.
  EXPECT_EQ(WySolids::findClosestSolidFlatFace(candidates, {0, 0, 9}, kDown, 0.5, path, hitPoint), -1);
  EXPECT_EQ(candidates.size(), 3u);
}

TEST_F(SolidsPick, SmoothEdgesAsOpenCascadeEncodesThem)
{
  // The box of 10 x 6 x 2 with its vertical edges rounded by 1, built by
  // the toolkit from a rounded outline and by Open CASCADE's fillet.
  const double q = std::tan(M_PI / 8);
  OdResult result = eOk;
  // The third number of each vertex is its bulge, the tangent of a quarter of the arc's angle: 90
  // degrees gives tan(22.5 degrees), about 0.414. A vertex with q starts a rounded corner, one
  // with 0 a straight side.
  const OdDb3dSolidPtr pRound = add(WySolids::MakeSolidExtrude(
    OdDbCurvePtr(DbTest::lightweight(
      {{1, 0, 0}, {9, 0, q}, {10, 1, 0}, {10, 5, q}, {9, 6, 0}, {1, 6, q}, {0, 5, 0}, {0, 1, q}}, true)),
    OdGePlane(), 2, OdGeVector3d::kZAxis, 0, result, false));
  ASSERT_EQ(result, eOk);
  const TopoDS_Shape filleted = occtFilletedBox();
  TopoDS_Shape reference = filleted;
  // Records the continuity on the edges, where BRep_Tool::Continuity reads it back; it must run
  // before the comparison.
  BRepLib::EncodeRegularity(reference, 1e-6);
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(reference, TopAbs_EDGE, TopAbs_FACE, edgeFaces);

  OdBrBrep brep;
  pRound->brep(brep);
  OdBrBrepEdgeTraverser edges;
  int smooth = 0, compared = 0;
  for (edges.setBrep(brep); !edges.done(); edges.next())
  {
    OdBrEdge edge = edges.getEdge();
    const OdGePoint3d middle = edgeMiddle(edge);
    // Open CASCADE's indexed maps count from 1, so the loop includes Extent().
    for (int i = 1; i <= edgeFaces.Extent(); ++i)
    {
      const TopoDS_Edge theirs = TopoDS::Edge(edgeFaces.FindKey(i));
      // The two builds need not number their edges alike, so position decides which edges
      // correspond. Continuity needs a pair of faces, hence the count of 2.
      if (!samePoint(occtEdgeMiddle(theirs), middle, 1e-6) || edgeFaces(i).Extent() != 2)
        continue;
      const bool expected = BRep_Tool::Continuity(theirs, TopoDS::Face(edgeFaces(i).First()),
                                                  TopoDS::Face(edgeFaces(i).Last())) >= GeomAbs_G1;
      OdDbFullSubentPath path(pRound->objectId(), WyFaces::getSubentId(brep, edge));
      EXPECT_EQ(WySolids::isSmoothEdge(pRound, path), expected) << middle.x << " " << middle.y << " " << middle.z;
      ++compared;
      smooth += expected ? 1 : 0;
    }
  }
  // The outline has 8 sides, which gives 8 bottom, 8 top and 8 vertical edges. The count also
  // keeps the test from passing when no midpoints match.
  EXPECT_EQ(compared, 24);
  // The vertical edges, where a flat side runs tangentially into a rounded corner.
  EXPECT_EQ(smooth, 8);

  // Sharp box edges; a path naming no edge; no solid.
  OdDbFullSubentPath boxEdge(m_pBox->objectId(), kEdge2);
  EXPECT_FALSE(WySolids::isSmoothEdge(m_pBox, boxEdge));
  // A box has 12 edges, so index 40 names none.
  OdDbFullSubentPath beyond(m_pBox->objectId(), OdDbSubentId(OdDb::kEdgeSubentType, 40));
  EXPECT_FALSE(WySolids::isSmoothEdge(m_pBox, beyond));
  EXPECT_FALSE(WySolids::isSmoothEdge(OdDb3dSolidPtr(), boxEdge));
}
