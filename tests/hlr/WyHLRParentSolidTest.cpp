/*
 * Checks the silhouette curves of a solid and how they merge with its edges. A pushed silhouette
 * collects pieces as its children until it is popped. MergeTo then grades the end points of each
 * hidden span against the edges and takes out the spans that lie on an edge in space, and
 * PreProcess turns a solid's silhouettes into ordinary parent curves. Points are graded throughout
 * as 0 for apart, 1 for the same place in the view with another depth z, and 2 for the same place
 * in space.
 */
#include "hlr/WyHLRParentSolid.h"

#include <cmath>

#include <gtest/gtest.h>

#include "db/entities/DbLine.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRSilhouetteParentCurve.h"
#include "hlr/WyHLRemoverResultContext.h"
#include "support/DbTestUtil.h"
#include "WyHLRRecordingGeometry.h"

namespace
{
using WyHLR::SilhouetteParentCurve;

// Two separate objects, so that the address in a piece shows whether it still belongs to the
// silhouette or was taken over by an edge.
OdGiHlrResults::Traits s_silhouetteTraits;
OdGiHlrResults::Traits s_edgeTraits;

WyHLR::Curve* pieceOf(WyHLR::ParentEntity* pOwner, std::initializer_list<OdGePoint3d> points)
{
  auto* pCurve = new WyHLR::Curve(pOwner);
  // The points go to the hidden list because the merge tests below look at hidden spans; a test
  // that needs visible points appends them itself.
  for (const OdGePoint3d& p : points)
    pCurve->data().hidden.append(p);
  pCurve->data().pTraits = &s_silhouetteTraits;
  return pCurve;
}

TEST(WyHLRSilhouetteParentCurve, NeedDrawSetsTheHiddenFlag)
{
  struct Case
  {
    // The answer is true as soon as one of the three is true, and the flag then takes the value of
    // the first. With (false, true, false) the curve is drawn but becomes hidden; with all three
    // false the flag keeps its last value, once hidden and once visible in this table.
    bool visible, second, third;
    bool answer;
    bool visibleAfter;
  };
  // Run in order on one curve: the all-false call must leave the flag.
  const Case cases[] = {
      {false, true, false, true, false}, {false, false, false, false, false}, {true, false, false, true, true},
      {false, false, false, false, true}, {false, false, true, true, false}, {true, true, true, true, true},
  };
  SilhouetteParentCurve silhouette(&s_silhouetteTraits);
  // A new silhouette starts visible, so the first row really has to change the flag.
  EXPECT_TRUE(silhouette.IsVisible());
  EXPECT_EQ(silhouette.GetCurve(), nullptr);
  for (const Case& c : cases)
  {
    EXPECT_EQ(silhouette.NeedDraw(c.visible, c.second, c.third), c.answer) << c.visible << c.second << c.third;
    EXPECT_EQ(silhouette.IsVisible(), c.visibleAfter) << c.visible << c.second << c.third;
  }
}

TEST(WyHLRParentSolid, SilhouetteModeAndTheSelfSkip)
{
  WyHLR::ParentSolid solid(nullptr, OdDbObjectId(), OdDbEntityPtr());
  EXPECT_FALSE(solid.NeedDrawFacetEdges());
  EXPECT_FALSE(solid.NeedCurveSimplification());
  EXPECT_FALSE(solid.NeedSkipSelfVisibilityChecking());
  EXPECT_FALSE(solid.IsSilhouetteMode());

  SilhouetteParentCurve* pSilhouette = solid.PushSilhouettes(&s_silhouetteTraits);
  EXPECT_TRUE(solid.IsSilhouetteMode());
  EXPECT_EQ(solid.GetActiveObject(), static_cast<WyHLR::ParentObject*>(pSilhouette));
  // In silhouette mode the pushed silhouette is returned even when other traits are passed, and it
  // keeps the traits it was created with.
  EXPECT_EQ(solid.GetActiveParentObject(&s_edgeTraits), static_cast<WyHLR::ParentObject*>(pSilhouette));
  EXPECT_EQ(pSilhouette->GetTraits(), &s_silhouetteTraits);
  EXPECT_TRUE(solid.NeedSkipSelfVisibilityChecking()) << "a visible silhouette";
  // Called only for its effect on the flag. One argument has to be true, since a call with all
  // three false would leave the silhouette visible.
  pSilhouette->NeedDraw(false, true, false);
  EXPECT_FALSE(solid.NeedSkipSelfVisibilityChecking()) << "a hidden one is tested against the faces";
  pSilhouette->NeedDraw(true, false, false);
  EXPECT_TRUE(solid.NeedSkipSelfVisibilityChecking());

  // An analytic curve ends the mode; later polylines go to plain curves.
  solid.Pop();
  EXPECT_FALSE(solid.IsSilhouetteMode());
  // The self skip needs both silhouette mode and a visible silhouette. The flag was last set to
  // visible, so the answer no comes from the mode alone.
  EXPECT_FALSE(solid.NeedSkipSelfVisibilityChecking()) << "whatever the silhouette's flag";
  WyHLR::ParentObject* pPlain = solid.GetActiveParentObject(&s_edgeTraits);
  EXPECT_NE(pPlain, static_cast<WyHLR::ParentObject*>(pSilhouette));
  // Silhouettes are kept in a list of their own, so the plain curve is the only parent curve so
  // far.
  EXPECT_EQ(solid.GetParentCurves().size(), 1u);
  EXPECT_EQ(solid.GetSilhouettes().size(), 1u);
}

TEST(WyHLRSilhouetteParentCurve, IsEqualInSpaceInViewOrNot)
{
  struct Case
  {
    OdGePoint3d a, b;
    // A depth difference of 1e-12 is within the tolerance and still gives 2, while z = 3 against
    // -7 gives 1. An x that is off by 0.001 gives 0, however well z agrees.
    int level;
  };
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, 2},
      {{1, 2, 3}, {1, 2, 3 + 1e-12}, 2},
      {{1, 2, 3}, {1, 2, -7}, 1},
      {{1, 2, 3}, {1 + 1e-12, 2, 9}, 1},
      {{1, 2, 3}, {1.001, 2, 3}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SilhouetteParentCurve::IsEqual(c.a, c.b, OdGeContext::gTol), c.level) << c.b.x << " " << c.b.z;
}

// Against an edge without geometry only its pieces' vertices count.
TEST(WyHLRSilhouetteParentCurve, IsOnVerticesOfAnEdgeWithoutGeometry)
{
  WyHLR::ParentCurve edge(&s_edgeTraits, nullptr);
  edge.AppendCurve(pieceOf(nullptr, {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)}));
  // A single point makes no span but counts as a vertex here.
  edge.AppendCurve(pieceOf(nullptr, {OdGePoint3d(20, 0, 4)}));
  struct Case
  {
    OdGePoint3d point;
    int level;
  };
  // The point (5, 0, 0) lies in the middle of the first piece and still gives 0, because the
  // stretch between two vertices is not looked at. At (10, 0, 5) the vertex is met in the view but
  // not in depth, which gives 1.
  const Case cases[] = {
      {{5, 0, 0}, 0}, {{10, 0, 0}, 2}, {{10, 0, 5}, 1}, {{20, 0, 4}, 2}, {{20, 0, 0}, 1}, {{0, 1, 0}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SilhouetteParentCurve::IsOn(&edge, c.point, OdGeContext::gTol), c.level) << c.point.x << " " << c.point.z;
}

// Edges with geometry: a line by its foot point; an arc of radius 100 also
// within the centre tolerance 100 (1 - cos(pi/16)) = 1.92147 in the view.
TEST(WyHLRSilhouetteParentCurve, IsOnAnEdgeCurve)
{
  // At radius 100 the points at 101.9 and 98.1 are 1.9 off the circle and still on it; 102.0 and
  // 97.9 are 2.0 and 2.1 off and are not. The allowance does not extend to depth: 101.9 with z =
  // 0.5 drops to 1.
  const double centerTol = 100.0 * (1.0 - std::cos(3.141592653589793 / 16.0));
  EXPECT_NEAR(centerTol, 1.92147, 1e-5);
  const OdGeLineSeg3d line(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  const OdGeCircArc3d circle(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 100.0);
  // At the end of the long axis a point 1.5 outside is still on the ellipse; at the short axis 2.5
  // outside is not.
  const OdGeEllipArc3d ellipse(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 100.0, 50.0);
  struct Case
  {
    // For the line, (11, 0, 0) gives 0 although it lies on the same infinite line, so the
    // segment's ends count.
    const OdGeCurve3d* pEdge;
    OdGePoint3d point;
    int level;
  };
  const Case cases[] = {
      {&line, {5, 0, 0}, 2},        {&line, {5, 0, 3}, 1},        {&line, {5, 1, 0}, 0},
      {&line, {10, 0, 0}, 2},       {&line, {11, 0, 0}, 0},       {&circle, {100, 0, 0}, 2},
      {&circle, {0, -100, 7}, 1},   {&circle, {101.9, 0, 0}, 2},  {&circle, {0, 98.1, 0}, 2},
      {&circle, {101.9, 0, 0.5}, 1}, {&circle, {102.0, 0, 0}, 0}, {&circle, {0, 97.9, 0}, 0},
      {&ellipse, {101.5, 0, 0}, 2}, {&ellipse, {0, 52.5, 0}, 0},
  };
  for (const Case& c : cases)
  {
    WyHLR::ParentCurve edge(&s_edgeTraits, c.pEdge);
    EXPECT_EQ(SilhouetteParentCurve::IsOn(&edge, c.point, OdGeContext::gTol), c.level)
        << c.pEdge->type() << " (" << c.point.x << ", " << c.point.y << ", " << c.point.z << ")";
  }
}

// Which spans leave the silhouette and which reach an edge: only spans on
// an edge in space leave; a span in front of or behind an edge stays.
TEST(WyHLRSilhouetteParentCurve, MergeToMovesSpansOnEdgesInSpace)
{
  const OdGeLineSeg3d line(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  struct Case
  {
    const char* name;
    OdGePoint3d a, b;
    // Kept and moved are opposites in every row. Both are checked, so that a span can neither get
    // lost nor end up in both places.
    bool kept;
    bool moved;
  };
  const Case cases[] = {
      {"on the edge in space", {1, 0, 0}, {4, 0, 0}, false, true},
      {"in front of the edge", {1, 0, 5}, {4, 0, 5}, true, false},
      {"one end in space, one in the view", {1, 0, 0}, {4, 0, 5}, true, false},
      {"off the edge", {1, 1, 0}, {4, 1, 0}, true, false},
      {"one end off the edge", {1, 0, 0}, {4, 1, 0}, true, false},
  };
  for (const Case& c : cases)
  {
    OdArray<WyHLR::ParentCurve*> edges;
    // Created anew for each case, so its number of children starts at zero.
    WyHLR::ParentCurve edge(&s_edgeTraits, &line);
    edges.append(&edge);
    SilhouetteParentCurve silhouette(&s_silhouetteTraits);
    silhouette.AppendCurve(pieceOf(nullptr, {c.a, c.b}));
    silhouette.MergeTo(edges);
    // The silhouette keeps its child even when the span leaves; only the child's list of points
    // becomes empty.
    EXPECT_EQ(silhouette.GetChildren()[0]->data().hidden.size(), c.kept ? 2u : 0u) << c.name;
    // Asserted, because the moved piece is read by index further down.
    ASSERT_EQ(edge.GetChildren().size(), c.moved ? 1u : 0u) << c.name;
    if (!c.moved)
      continue;
    const OdGiHlrResults::Data& moved = edge.GetChildren()[0]->data();
    ASSERT_EQ(moved.hidden.size(), 2u);
    EXPECT_EQ(moved.hidden[0], c.a);
    EXPECT_EQ(moved.hidden[1], c.b);
    EXPECT_EQ(moved.pTraits, &s_edgeTraits) << "drawn as a part of the edge";
  }
}

TEST(WyHLRSilhouetteParentCurve, MergeToWalksSpansInPairs)
{
  const OdGeLineSeg3d line(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
  WyHLR::ParentCurve geometric(&s_edgeTraits, &line);
  // This edge comes first in the list and its vertices match the third span, which tests what
  // happens when a span meets an edge that has no geometry.
  WyHLR::ParentCurve vertices(&s_edgeTraits, nullptr);
  vertices.AppendCurve(pieceOf(nullptr, {OdGePoint3d(0, 5, 0), OdGePoint3d(3, 5, 0)}));
  OdArray<WyHLR::ParentCurve*> edges;
  edges.append(&vertices);
  edges.append(&geometric);

  SilhouetteParentCurve silhouette(&s_silhouetteTraits);
  // Spans: on the line, off everything, on the vertices edge, then an odd point.
  silhouette.AppendCurve(pieceOf(nullptr, {OdGePoint3d(1, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(1, 3, 0),
                                           OdGePoint3d(2, 3, 0), OdGePoint3d(0, 5, 0), OdGePoint3d(3, 5, 0),
                                           OdGePoint3d(9, 9, 9)}));
  silhouette.AppendCurve(pieceOf(nullptr, {OdGePoint3d(5, 0, 0)}));
  silhouette.MergeTo(edges);
  const OdGePoint3dArray& left = silhouette.GetChildren()[0]->data().hidden;
  // Of seven points the first span goes to the line and the third leaves without being added
  // anywhere, so 7 - 4 = 3 remain: the second span and the odd last point, in their old order.
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0], OdGePoint3d(1, 3, 0));
  EXPECT_EQ(left[1], OdGePoint3d(2, 3, 0));
  EXPECT_EQ(left[2], OdGePoint3d(9, 9, 9));
  // The point lies on the line, but without a partner it is not moved.
  EXPECT_EQ(silhouette.GetChildren()[1]->data().hidden.size(), 1u) << "a single point is no span";
  EXPECT_EQ(geometric.GetChildren().size(), 1u);
  // The one child is the piece this edge was given at the start.
  EXPECT_EQ(vertices.GetChildren().size(), 1u) << "an edge without geometry takes nothing";

  OdArray<WyHLR::ParentCurve*> none;
  SilhouetteParentCurve untouched(&s_silhouetteTraits);
  untouched.AppendCurve(pieceOf(nullptr, {OdGePoint3d(1, 0, 0), OdGePoint3d(2, 0, 0)}));
  // With no edges to compare against, the spans stay where they are.
  untouched.MergeTo(none);
  EXPECT_EQ(untouched.GetChildren()[0]->data().hidden.size(), 2u);
}

// Before the merge a solid draws its silhouettes itself, inside its own id;
// afterwards they come out through its parent curves.
TEST(WyHLRParentSolid, DrawsSilhouettesBeforeAndAfterTheMerge)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pLine);
  WyHLR::ParentSolid solid(nullptr, id, OdDbEntityPtr());
  SilhouetteParentCurve* pSilhouette = solid.PushSilhouettes(&s_silhouetteTraits);
  // The pieces run from 0 to 1 and from 1 to 2 and share the point (1, 0, 0), which is what lets
  // PreProcess chain them into one parent curve.
  for (int k = 0; k < 2; ++k)
  {
    WyHLR::Curve* pPiece = pieceOf(&solid, {});
    pPiece->data().visible.append(OdGePoint3d(k, 0, 0));
    pPiece->data().visible.append(OdGePoint3d(k + 1, 0, 0));
    pSilhouette->AppendCurve(pPiece);
  }
  solid.Pop();

  std::vector<WyHLR::Curve*> curves;
  // Before the merge the pieces are collected from the silhouette, which at this point is the
  // solid's only holder of curves.
  solid.CollectCurves(curves);
  EXPECT_EQ(curves.size(), 2u);
  HlrTest::RecordingGeometry geometry;
  CWyHLRemoverResultContext context(geometry);
  solid.DrawCurves(&context, true);
  ASSERT_EQ(geometry.drawn.size(), 2u);
  DbTest::expectNear(geometry.drawn[1].end, OdGePoint3d(2, 0, 0), 0.0);
  EXPECT_TRUE(context.GetIds().isEmpty());

  // Empties the list of silhouettes and hands both pieces to a new parent curve as its children.
  // Running it again finds no silhouettes and must not add a second parent curve.
  solid.PreProcess();
  EXPECT_TRUE(solid.GetSilhouettes().isEmpty());
  ASSERT_EQ(solid.GetParentCurves().size(), 1u) << "one chain of three points";
  EXPECT_EQ(solid.GetParentCurves()[0]->GetChildren().size(), 2u);
  solid.PreProcess();
  EXPECT_EQ(solid.GetParentCurves().size(), 1u) << "a second run changes nothing";
  // Cleared so that the count of 2 comes from this call alone.
  curves.clear();
  solid.CollectCurves(curves);
  EXPECT_EQ(curves.size(), 2u);
  solid.PostProcess();
  geometry.drawn.clear();
  solid.DrawCurves(&context, true);
  EXPECT_EQ(geometry.drawn.size(), 2u) << "the same two pieces, now as parent-curve results";
}
} // namespace
