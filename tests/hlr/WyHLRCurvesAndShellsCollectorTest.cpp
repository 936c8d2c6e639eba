/*
 * Checks how drawn primitives become the tree of parent entities, parent curves, curves and shells
 * that the hidden line code works on. The fixture joins a vectorizer and a collector both ways:
 * the vectorizer's output goes into the collector, and the collector reads the current traits from
 * the vectorizer. pushEntity opens a node, primitives land in the node that is open, and popEntity
 * returns to the one above; without an open node they are dropped. Most tests call the primitive
 * methods directly, while those with a line or a solid go through real drawing.
 */
#include "hlr/WyHLRCurvesAndShellsCollector.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbLine.h"
#include "ge/GeCircArc3d.h"
#include "gi/GiBaseVectorizer.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentCurve.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRParentSolid.h"
#include "hlr/WyHLRShell.h"
#include "hlr/WyHLRSilhouetteParentCurve.h"

namespace
{
using WyHLR::CurvesAndShellsCollector;
using WyHLR::ParentEntity;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A box that took in no point still has its starting corners, the minimum at 1e20 and the maximum
// at -1e20. Comparing them as well tells an untouched box from one that is merely invalid.
bool isEmptyBox(const OdGeExtents3d& box)
{
  return !box.isValidExtents() && box.minPoint() == OdGePoint3d(1e20, 1e20, 1e20) &&
         box.maxPoint() == OdGePoint3d(-1e20, -1e20, -1e20);
}

// A collector fed by a vectorizer: the vectorizer is its draw context and
// what the vectorizer's viewport draw receives arrives in the collector.
class Intake : public ::testing::Test
{
protected:
  Intake()
  {
    // Both directions are needed: the first line brings the geometry to the collector, the second
    // lets it read colour, lineweight and marker.
    m_vectorizer.output().setDestGeometry(m_collector);
    m_collector.setDrawContext(&m_vectorizer);
  }

  OdGiSubEntityTraits& traits() { return m_vectorizer.subEntityTraits(); }
  // Opens a node without a drawable or a viewport draw, so nothing is drawn by the push itself.
  // The node stays open until popEntity, and the collector keeps ownership of what is returned.
  ParentEntity& openPlain()
  {
    m_collector.pushEntity(nullptr, nullptr);
    return *m_collector.currentEntity();
  }
  void polyline(std::initializer_list<OdGePoint3d> points)
  {
    const std::vector<OdGePoint3d> list(points);
    m_collector.polylineProc(OdInt32(list.size()), list.data(), nullptr, -1);
  }

  OdStaticRxObject<OdGiBaseVectorizer> m_vectorizer;
  // Declared after the vectorizer and so destroyed before it, while its draw context still exists.
  CurvesAndShellsCollector m_collector;
};

TEST(WyHLRGetShellExtents, LoopsOfPositiveCountOnly)
{
  // The last three are there to show up when wrongly included: (9, 9, 9) and (-5, -5, -5) stretch
  // the box beyond the others, and index 5 has an x that is no number.
  const OdGePoint3d v[] = {{0, 0, 0}, {4, 0, 1}, {4, 4, 2}, {0, 4, 3}, {9, 9, 9}, {kNaN, 0, 0}, {-5, -5, -5}};
  const struct
  {
    const char* label;
    // Each loop is a count followed by that many vertex indices, and a negative count marks a
    // hole. In the second case 3, 0, 1, 2 gives the box up to (4, 4, 2); the hole -3, 4, 6, 3 has
    // to be stepped over whole, or the box would reach from -5 to 9. A count of 0 takes up one
    // entry, and the next loop starts right after it.
    std::vector<int> faces;
    bool empty;
    OdGePoint3d min, max;
  } cases[] = {
    {"one quad", {4, 0, 1, 2, 3}, false, {0, 0, 0}, {4, 4, 3}},
    {"a hole adds nothing", {3, 0, 1, 2, -3, 4, 6, 3}, false, {0, 0, 0}, {4, 4, 2}},
    {"holes only", {-3, 0, 1, 2, -3, 4, 6, 3}, true, {}, {}},
    {"an empty loop, then a triangle", {0, 3, 1, 2, 4}, false, {4, 0, 1}, {9, 9, 9}},
    {"a vertex that is no number", {3, 5, 1, 2}, false, {4, 0, 1}, {4, 4, 2}},
    {"an index outside the vertices", {3, 0, 1, 17}, false, {0, 0, 0}, {4, 0, 1}},
  };
  for (const auto& c : cases)
  {
    const OdGeExtents3d box = WyHLR::GetShellExtents(7, v, int(c.faces.size()), c.faces.data());
    if (c.empty)
    {
      EXPECT_TRUE(isEmptyBox(box)) << c.label;
      continue;
    }
    EXPECT_EQ(box.minPoint(), c.min) << c.label;
    EXPECT_EQ(box.maxPoint(), c.max) << c.label;
  }
  const int quad[] = {4, 0, 1, 2, 3};
  // Either count being zero gives the empty box, although the face list itself is valid.
  EXPECT_TRUE(isEmptyBox(WyHLR::GetShellExtents(0, v, 5, quad)));
  EXPECT_TRUE(isEmptyBox(WyHLR::GetShellExtents(7, v, 0, quad)));
  EXPECT_TRUE(isEmptyBox(WyHLR::GetMeshExtents(0, v)));
  // A mesh has no face list, so all its vertices count except the one that is no number.
  EXPECT_EQ(WyHLR::GetMeshExtents(7, v).minPoint(), OdGePoint3d(-5, -5, -5));
  EXPECT_EQ(WyHLR::GetMeshExtents(7, v).maxPoint(), OdGePoint3d(9, 9, 9));
}

TEST_F(Intake, EqualTraitsShareOneRecord)
{
  openPlain();
  traits().setSelectionMarker(7);
  traits().setTrueColor(OdCmEntityColor(10, 20, 30));
  traits().setLineWeight(OdDb::LineWeight(25));
  // The record is looked up from the traits current at the time of the call. The pointer is kept
  // and compared again after further records are added, so stored records must not move.
  OdGiHlrResults::Traits* pFirst = m_collector.getTraits();
  EXPECT_EQ(m_collector.getTraits(), pFirst);
  EXPECT_EQ(pFirst->marker, 7);
  EXPECT_EQ(pFirst->lineweight, OdDb::LineWeight(25));
  EXPECT_EQ(pFirst->color.color(), OdCmEntityColor(10, 20, 30).color());

  // Each row differs from the first record in a single field, so leaving that field out of the
  // comparison would make its row fail.
  const struct
  {
    const char* label;
    OdInt64 marker;
    OdCmEntityColor color;
    int lineweight;
  } changes[] = {
    {"marker", 8, OdCmEntityColor(10, 20, 30), 25},
    {"colour", 7, OdCmEntityColor(10, 20, 31), 25},
    {"lineweight", 7, OdCmEntityColor(10, 20, 30), 30},
  };
  for (const auto& c : changes)
  {
    traits().setSelectionMarker(c.marker);
    traits().setTrueColor(c.color);
    traits().setLineWeight(OdDb::LineWeight(c.lineweight));
    EXPECT_NE(m_collector.getTraits(), pFirst) << c.label;
  }
  // The first record and one for each of the three changes.
  EXPECT_EQ(m_collector.traits().size(), 4u);

  // Two polylines of the first traits point to the first record.
  traits().setSelectionMarker(7);
  traits().setTrueColor(OdCmEntityColor(10, 20, 30));
  traits().setLineWeight(OdDb::LineWeight(25));
  polyline({{0, 0, 0}, {1, 0, 0}});
  polyline({{0, 1, 0}, {1, 1, 0}});
  std::vector<WyHLR::Curve*> curves;
  // Gathers the curves of the whole tree into the vector; the entity need not be popped first.
  ParentEntity::CollectCurves(m_collector.parentEntities(), curves);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0]->data().pTraits, pFirst);
  EXPECT_EQ(curves[1]->data().pTraits, pFirst);
  // Numbers start at 1 and follow the order in which the curves were made.
  EXPECT_EQ(curves[0]->data().number, 1u);
  EXPECT_EQ(curves[1]->data().number, 2u);
}

TEST_F(Intake, TraitsOrderByMarkerThenColourUnsignedThenLineweight)
{
  openPlain();
  // Deliberately out of order, so the expected sequence below can only come from sorting.
  const struct
  {
    OdInt64 marker;
    OdUInt32 color;
    int lineweight;
  } set[] = {{5, 0xC2000001u, 9}, {5, 0x01000001u, 9}, {-3, 0xFFFFFFFFu, 0}, {5, 0xC2000001u, 2}};
  for (const auto& s : set)
  {
    traits().setSelectionMarker(s.marker);
    OdCmEntityColor color;
    color.setColor(s.color);
    traits().setTrueColor(color);
    traits().setLineWeight(OdDb::LineWeight(s.lineweight));
    m_collector.getTraits();
  }
  std::vector<std::tuple<OdInt64, OdUInt32, int>> order;
  for (const auto& t : m_collector.traits())
    order.emplace_back(t.marker, t.color.color(), int(t.lineweight));
  // The marker is compared as signed, which puts -3 first. The colour is compared as unsigned: as
  // a signed number 0xC2000001 would be negative and come before 0x01000001. The two records with
  // equal marker and colour are ordered by lineweight, 2 before 9.
  const std::vector<std::tuple<OdInt64, OdUInt32, int>> expected = {
    {-3, 0xFFFFFFFFu, 0}, {5, 0x01000001u, 9}, {5, 0xC2000001u, 2}, {5, 0xC2000001u, 9}};
  EXPECT_EQ(order, expected);
}

TEST_F(Intake, DrawFlag4OfTheTraitsIsKept)
{
  openPlain();
  // A second bit is set as well, so the flag has to be tested by mask and not by equality.
  traits().setDrawFlags(4 | 1);
  m_collector.getTraits();
  EXPECT_TRUE(m_collector.IsDrawFlag4Set());
  traits().setDrawFlags(8);
  // The flag is refreshed by getTraits and follows the latest call; changing the traits alone is
  // not what is tested here.
  m_collector.getTraits();
  EXPECT_FALSE(m_collector.IsDrawFlag4Set());
  m_collector.SetIsZInverted(true);
  EXPECT_TRUE(m_collector.IsZInverted());
  m_collector.SetIsZInverted(false);
  EXPECT_FALSE(m_collector.IsZInverted());
}

TEST_F(Intake, PrimitivesWithoutAnOpenDrawableAreDropped)
{
  // No pushEntity has been made, so there is no node to take the primitives. They must leave no
  // trace at all: no parent, no curve number used and no traits record.
  polyline({{0, 0, 0}, {1, 0, 0}});
  m_collector.circleProc(OdGePoint3d(0, 0, 0), 1.0, OdGeVector3d::kZAxis);
  const OdGePoint3d square[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const OdInt32 face[] = {4, 0, 1, 2, 3};
  m_collector.shellProc(4, square, 5, face);
  m_collector.meshProc(2, 2, square);
  EXPECT_TRUE(m_collector.parentEntities().empty());
  EXPECT_EQ(m_collector.curveCount(), 0u);
  EXPECT_TRUE(m_collector.traits().empty());
}

TEST_F(Intake, ALineEntityIsOneParentCurveWithOneCurve)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  pLine->setEndPoint(OdGePoint3d(4, 6, 3));
  // False means that the entity has not been drawn yet, so the caller draws it, as the next line
  // does. The result is true only when the push has done the drawing itself, as for a solid
  // further down.
  EXPECT_FALSE(m_collector.pushEntity(pLine.get(), &m_vectorizer.viewportDraw()));
  m_vectorizer.draw(pLine.get());
  m_collector.popEntity(pLine.get());
  EXPECT_EQ(m_collector.currentEntity(), nullptr);

  ASSERT_EQ(m_collector.parentEntities().size(), 1u);
  ParentEntity& entity = *m_collector.parentEntities()[0];
  EXPECT_EQ(entity.GetEntity().get(), pLine.get()) << "an entity outside a database is kept";
  ASSERT_EQ(entity.GetParentCurves().size(), 1u);
  const WyHLR::ParentCurve& parent = *entity.GetParentCurves()[0];
  // A line arrives as a polyline and so has points but no curve geometry, unlike the circle in the
  // next test.
  EXPECT_EQ(parent.GetCurve(), nullptr);
  ASSERT_EQ(parent.GetChildren().size(), 1u);
  // Before any hidden line run the points of a curve are all in its hidden list.
  const OdGePoint3dArray& points = parent.GetChildren()[0]->data().hidden;
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], OdGePoint3d(1, 2, 3));
  EXPECT_EQ(points[1], OdGePoint3d(4, 6, 3));
  EXPECT_EQ(parent.GetChildren()[0]->GetParentEntity(), nullptr) << "a plain entity asks for no self skip";
}

TEST_F(Intake, ACircleIsOneParentCurveWithItsGeometryAndTessellation)
{
  ParentEntity& entity = openPlain();
  const OdGePoint3d center(2, -1, 5);
  const double radius = 3.0;
  m_collector.circleProc(center, radius, OdGeVector3d::kZAxis);
  ASSERT_EQ(entity.GetParentCurves().size(), 1u);
  const WyHLR::ParentCurve& parent = *entity.GetParentCurves()[0];
  ASSERT_NE(parent.GetCurve(), nullptr);
  // Fatal, because the cast below relies on the type and is not checked itself.
  ASSERT_EQ(parent.GetCurve()->type(), OdGe::kCircArc3d);
  const auto& circle = static_cast<const OdGeCircArc3d&>(*parent.GetCurve());
  EXPECT_EQ(circle.center(), center);
  EXPECT_DOUBLE_EQ(circle.radius(), radius);
  EXPECT_TRUE(circle.isClosed());
  ASSERT_FALSE(parent.GetChildren().isEmpty());
  // Closed form: every tessellation point lies on the circle, and the
  // chords reach all the way round.
  double turned = 0.0;
  for (const WyHLR::Curve* pCurve : parent.GetChildren())
  {
    const OdGePoint3dArray& points = pCurve->data().hidden;
    ASSERT_GE(points.size(), 2u);
    for (OdGePoint3dArray::size_type i = 0; i < points.size(); ++i)
    {
      EXPECT_NEAR(points[i].distanceTo(center), radius, 1e-9);
      EXPECT_DOUBLE_EQ(points[i].z, center.z);
      if (i > 0)
        turned += (points[i - 1] - center).angleTo(points[i] - center);
    }
  }
  EXPECT_NEAR(turned, 2 * M_PI, 1e-9);
  EXPECT_EQ(entity.GetActiveObject(), nullptr) << "popped after the primitive";
}

TEST_F(Intake, AShellOfHoleLoopsOnlyIsStillCreated)
{
  ParentEntity& entity = openPlain();
  const OdGePoint3d v[] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
  // A single loop with a negative count, so there is no outer boundary to fill. The shell still
  // has to be made and to keep its three vertices, with an empty box and no triangles.
  const OdInt32 faces[] = {-3, 0, 1, 2};
  m_collector.shellProc(3, v, 4, faces);
  ASSERT_EQ(entity.GetShells().size(), 1u);
  const WyHLR::Shell& shell = *entity.GetShells()[0];
  EXPECT_TRUE(isEmptyBox(shell.extents()));
  EXPECT_EQ(shell.verticesCount(), 3u);
  EXPECT_TRUE(shell.triangles().empty());
  EXPECT_EQ(shell.GetParentEntity(), &entity);
}

TEST_F(Intake, AShellGivesTrianglesOnItsOwnVerticesAndItsEdges)
{
  ParentEntity& entity = openPlain();
  // The quad rises from z = 1 to z = 2 along y, so lengths measured in plan and in space differ.
  const OdGePoint3d v[] = {{0, 0, 1}, {3, 0, 1}, {3, 4, 2}, {0, 4, 2}};
  const OdInt32 faces[] = {4, 0, 1, 2, 3};
  m_collector.shellProc(4, v, 5, faces);
  ASSERT_EQ(entity.GetShells().size(), 1u);
  const WyHLR::Shell& shell = *entity.GetShells()[0];
  EXPECT_EQ(shell.extents().minPoint(), OdGePoint3d(0, 0, 1));
  EXPECT_EQ(shell.extents().maxPoint(), OdGePoint3d(3, 4, 2));
  // The diagonal is sqrt(9 + 16) = 5; counting the rise in z would give sqrt(26).
  EXPECT_DOUBLE_EQ(shell.largestFaceDiagonal(), 5.0) << "the face's box in plan is 3 by 4";
  ASSERT_EQ(shell.triangles().size(), 2u);
  double area = 0.0;
  for (const WyHLR::Triangle& t : shell.triangles())
  {
    // The corners are pointers, not points. They have to lie in the shell's own vertex array,
    // since the caller's array need not outlive the call to shellProc.
    for (const OdGePoint3d* p : {t.a(), t.b(), t.c()})
    {
      EXPECT_GE(p, shell.vertices());
      EXPECT_LT(p, shell.vertices() + 4) << "corners point into the shell's copy";
    }
    // Half the length of the cross product is a triangle's area. The sum is the same whichever
    // diagonal splits the quad, so the test does not depend on that choice.
    area += 0.5 * (*t.b() - *t.a()).crossProduct(*t.c() - *t.a()).length();
  }
  // The quad is planar: 3 by the slanted side sqrt(16 + 1).
  EXPECT_NEAR(area, 3.0 * std::sqrt(17.0), 1e-12);
  // The diagonal between the two triangles is not an edge of the face and gives no curve.
  ASSERT_EQ(shell.curves().size(), 4u) << "each edge of the face once";
  for (const WyHLR::Curve* pCurve : shell.curves())
    EXPECT_EQ(pCurve->data().hidden.size(), 2u);
}

TEST_F(Intake, BadFacesAreDropped)
{
  ParentEntity& entity = openPlain();
  const OdGePoint3d v[] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {8, 0, 0}, {kNaN, 1, 0}, {0, 0, HUGE_VAL}};
  // Four triangles, of which the first is good. The second, 0, 1, 3, lies on the X axis and has no
  // area; the third uses the vertex that is no number and the fourth the one at infinity.
  const OdInt32 faces[] = {3, 0, 1, 2, 3, 0, 1, 3, 3, 0, 1, 4, 3, 1, 2, 5};
  m_collector.shellProc(6, v, 16, faces);
  const WyHLR::Shell& shell = *entity.GetShells()[0];
  ASSERT_EQ(shell.triangles().size(), 1u) << "the collinear face and the faces off the numbers go";
  const WyHLR::Triangle& kept = shell.triangles()[0];
  EXPECT_EQ(kept.extents().minPoint(), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(kept.extents().maxPoint(), OdGePoint3d(4, 4, 0));
  // Vertex 3 at x = 8 belongs only to a dropped face but still widens the box, so the shell's box
  // can be larger than that of its triangles.
  EXPECT_EQ(shell.extents().maxPoint(), OdGePoint3d(8, 4, 0)) << "the box takes the finite vertices";
  for (const WyHLR::Curve* pCurve : shell.curves())
    for (const OdGePoint3d& p : pCurve->data().hidden)
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
}

TEST_F(Intake, APolylineIsCutWhereAPointIsNoNumber)
{
  ParentEntity& entity = openPlain();
  // The bad point belongs to neither part: two points before it make the first curve and three
  // after it the second, each under its own parent curve.
  polyline({{0, 0, 0}, {1, 0, 0}, {kNaN, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 0}});
  ASSERT_EQ(entity.GetParentCurves().size(), 2u);
  EXPECT_EQ(entity.GetParentCurves()[0]->GetChildren()[0]->data().hidden.size(), 2u);
  EXPECT_EQ(entity.GetParentCurves()[1]->GetChildren()[0]->data().hidden.size(), 3u);
}

TEST_F(Intake, MeshesAndTheDepthInversion)
{
  ParentEntity& entity = openPlain();
  const OdGePoint3d grid[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {0, 1, 0}, {1, 1, 0}, {2, 1, 1}};
  m_collector.meshProc(2, 3, grid);
  // The flag acts on shells made from now on; the one already collected stays an ordinary shell.
  m_collector.SetIsZInverted(true);
  m_collector.meshProc(2, 3, grid);
  ASSERT_EQ(entity.GetShells().size(), 2u);
  EXPECT_EQ(dynamic_cast<WyHLR::ShellZInv*>(entity.GetShells()[0]), nullptr);
  EXPECT_NE(dynamic_cast<WyHLR::ShellZInv*>(entity.GetShells()[1]), nullptr);
  for (const WyHLR::Shell* pShell : entity.GetShells())
  {
    // Two rows of three points make two cells with two triangles each.
    EXPECT_EQ(pShell->triangles().size(), 4u);
    // Four edges along the rows and three across them. The edge between the two cells is shared
    // and must not appear twice.
    EXPECT_EQ(pShell->curves().size(), 7u) << "the cells' edges once each";
    EXPECT_EQ(pShell->extents().maxPoint(), OdGePoint3d(2, 1, 1));
    // This is the starting value, below any real length, so a caller has to expect it for shells
    // that come from meshes.
    EXPECT_EQ(pShell->largestFaceDiagonal(), std::numeric_limits<double>::lowest()) << "mesh cells do not raise it";
  }
}

TEST_F(Intake, NestedDrawablesMirrorTheDrawing)
{
  const OdDbLinePtr pOuter = OdDbLine::createObject();
  const OdDbLinePtr pInner = OdDbLine::createObject();
  const OdDbLinePtr pLeaf = OdDbLine::createObject();
  const OdDbLinePtr pSecond = OdDbLine::createObject();
  // With a null viewport draw the pushes only build the tree; the sole geometry is the polyline
  // given to the leaf.
  m_collector.pushEntity(pOuter.get(), nullptr);
  m_collector.pushEntity(pInner.get(), nullptr);
  m_collector.pushEntity(pLeaf.get(), nullptr);
  polyline({{0, 0, 0}, {1, 0, 0}});
  m_collector.popEntity(pLeaf.get());
  // The leaf has been popped, so the second line becomes its sibling under the inner one. It
  // receives no primitive and is kept all the same.
  m_collector.pushEntity(pSecond.get(), nullptr);
  m_collector.popEntity(pSecond.get());
  m_collector.popEntity(pInner.get());
  m_collector.popEntity(pOuter.get());
  EXPECT_EQ(m_collector.currentEntity(), nullptr);
  m_collector.popEntity(nullptr);
  EXPECT_EQ(m_collector.currentEntity(), nullptr) << "a pop without a drawable open does nothing";

  ASSERT_EQ(m_collector.parentEntities().size(), 1u);
  const ParentEntity& outer = *m_collector.parentEntities()[0];
  // Only the outermost drawable is a top level entity; the others are reached through their
  // parents, in the order they were pushed.
  ASSERT_EQ(outer.GetChildren().size(), 1u);
  const ParentEntity& inner = *outer.GetChildren()[0];
  EXPECT_EQ(inner.GetParentEntity(), &outer);
  ASSERT_EQ(inner.GetChildren().size(), 2u);
  EXPECT_EQ(inner.GetChildren()[0]->GetEntity().get(), pLeaf.get());
  EXPECT_EQ(inner.GetChildren()[1]->GetEntity().get(), pSecond.get());
  EXPECT_EQ(inner.GetChildren()[0]->GetParentEntity(), &inner);
}

TEST_F(Intake, MergingMovesTheTopLevelEntities)
{
  openPlain();
  polyline({{0, 0, 0}, {1, 0, 0}});
  m_collector.popEntity(nullptr);
  CurvesAndShellsCollector other;
  other.setDrawContext(&m_vectorizer);
  other.pushEntity(nullptr, nullptr);
  other.popEntity(nullptr);
  other.pushEntity(nullptr, nullptr);
  // Taken before the merge, so the last check shows that the very object was moved and not a copy
  // of it.
  ParentEntity* pMoved = other.parentEntities()[1];
  other.popEntity(nullptr);
  m_collector.MergeFrom(other);
  EXPECT_TRUE(other.parentEntities().empty());
  ASSERT_EQ(m_collector.parentEntities().size(), 3u);
  // The collector's own entity keeps index 0 and the two merged ones follow in their order, so the
  // second of them is at index 2.
  EXPECT_EQ(m_collector.parentEntities()[2], pMoved);
}

TEST_F(Intake, ASolidIsDrawnByTheModeler)
{
  OdDb3dSolidPtr pBox = OdDb3dSolid::createObject();
  ASSERT_EQ(pBox->createBox(2, 2, 2), eOk);
  // True tells the caller that the solid has already been drawn and must not be drawn again.
  EXPECT_TRUE(m_collector.pushEntity(pBox.get(), &m_vectorizer.viewportDraw())) << "all three drawings worked";
  // Has to be read before popEntity, which resets the current entity. The pointer stays good
  // afterwards, because the collector still owns the node.
  ParentEntity* pEntity = m_collector.currentEntity();
  m_collector.popEntity(pBox.get());
  auto* pSolid = dynamic_cast<WyHLR::ParentSolid*>(pEntity);
  ASSERT_NE(pSolid, nullptr);
  EXPECT_EQ(pSolid->GetShells().size(), 6u) << "a shell a face";
  std::size_t triangles = 0;
  for (const WyHLR::Shell* pShell : pSolid->GetShells())
  {
    triangles += pShell->triangles().size();
    EXPECT_TRUE(pShell->curves().empty()) << "a solid takes no facet edges";
  }
  // Six square faces with two triangles each.
  EXPECT_EQ(triangles, 12u);
  EXPECT_EQ(pSolid->GetParentCurves().size(), 12u) << "an edge a parent curve";
  EXPECT_EQ(pSolid->GetSilhouettes().size(), 1u);
  EXPECT_FALSE(pSolid->IsSilhouetteMode());
  EXPECT_EQ(pSolid->GetActiveObject(), nullptr);
  EXPECT_EQ(m_vectorizer.subEntityTraits().fillType(), kOdGiFillNever) << "the fill type is put back";
}

TEST_F(Intake, ASolidTheModelerCannotDrawIsAlsoDrawnTheOrdinaryWay)
{
  // A solid without a body, for which the modeler has nothing to draw.
  OdDb3dSolidPtr pEmpty = OdDb3dSolid::createObject();
  // The node is opened even though the push returns false, so the ordinary drawing that follows
  // has somewhere to go.
  EXPECT_FALSE(m_collector.pushEntity(pEmpty.get(), &m_vectorizer.viewportDraw()));
  ParentEntity* pEntity = m_collector.currentEntity();
  EXPECT_NE(dynamic_cast<WyHLR::ParentSolid*>(pEntity), nullptr);
  // The ordinary drawing goes into the same parent solid.
  polyline({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(pEntity->GetParentCurves().size(), 1u);
  m_collector.popEntity(pEmpty.get());
  EXPECT_FALSE(m_collector.pushEntity(pEmpty.get(), nullptr)) << "no viewport draw, no modeler";
}
} // namespace
