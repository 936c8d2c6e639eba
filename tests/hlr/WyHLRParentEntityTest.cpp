/*
 * Checks the tree of parent entities, which holds shells and parent curves, and the result context
 * that knows where in the tree drawing stands. Trees are built by pushing a shell or curve on a
 * node, popping it and appending child curves, and are then read through the static collectors or
 * drawn through a context into a recorder. While a node draws, its id and entity are on the
 * context's stack, so a recorder can ask for the whole chain at each piece. Shells, curves and
 * nested nodes are created with new and handed over to the tree.
 */
#include "hlr/WyHLRParentEntity.h"

#include <gtest/gtest.h>

#include "db/entities/DbLine.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentCurve.h"
#include "hlr/WyHLRShell.h"
#include "hlr/WyHLRemoverResultContext.h"
#include "support/DbTestUtil.h"
#include "WyHLRRecordingGeometry.h"

namespace
{
OdGiHlrResults::Traits s_traits;

// Points are stored as given, without pairing, so a test can pass an odd number to see what
// drawing does with the last one.
WyHLR::Curve* curveOf(WyHLR::ParentEntity* pNode, std::initializer_list<OdGePoint3d> visible,
                      std::initializer_list<OdGePoint3d> hidden)
{
  auto* pCurve = new WyHLR::Curve(pNode);
  for (const OdGePoint3d& p : visible)
    pCurve->data().visible.append(p);
  for (const OdGePoint3d& p : hidden)
    pCurve->data().hidden.append(p);
  return pCurve;
}

// Keeps the chain of ids and the innermost entity at every drawn piece.
class ChainRecorder : public HlrTest::RecordingGeometry
{
public:
  // The context needs the geometry at construction, so this link back can only be set afterwards.
  // It has to be set before anything is drawn, because polylineProc uses it unchecked.
  CWyHLRemoverResultContext* pContext = nullptr;
  std::vector<OdArray<OdDbObjectId>> chains;
  std::vector<OdDbEntityPtr> entities;

  void polylineProc(OdInt32 count, const OdGePoint3d* pPoints, const OdGeVector3d* pNormal, OdInt64 marker) override
  {
    RecordingGeometry::polylineProc(count, pPoints, pNormal, marker);
    // Stored by value at the moment of drawing, since the context pops its ids again when the node
    // is done. The test relies on chains and entities having the same index as the piece in drawn.
    chains.push_back(pContext->GetIds());
    entities.push_back(pContext->GetEntity());
  }
};

TEST(WyHLRResultContext, StacksGrowAndShrinkTogether)
{
  HlrTest::RecordingGeometry geometry;
  CWyHLRemoverResultContext context(geometry);
  EXPECT_FALSE(context.GetVisibility());
  EXPECT_EQ(&context.GetDestGeom(), &geometry);
  // Popping an empty stack is allowed and leaves it empty.
  context.PopObject();
  EXPECT_TRUE(context.GetEntity().isNull());

  const OdDbLinePtr pOuter = OdDbLine::createObject();
  context.PushObject(OdDbObjectId(), pOuter);
  // A null id with a null entity still takes a level: the ids grow to 2, while GetEntity looks
  // past the null to pOuter. Each push therefore needs its own pop, three in all here.
  context.PushObject(OdDbObjectId(), OdDbEntityPtr());
  EXPECT_EQ(context.GetIds().size(), 2u);
  EXPECT_EQ(context.GetEntity().get(), pOuter.get()) << "the closest entity further out";
  const OdDbLinePtr pInner = OdDbLine::createObject();
  context.PushObject(OdDbObjectId(), pInner);
  EXPECT_EQ(context.GetEntity().get(), pInner.get());
  context.PopObject();
  context.PopObject();
  context.PopObject();
  EXPECT_TRUE(context.GetIds().isEmpty());
  EXPECT_TRUE(context.GetEntity().isNull());
  context.SetVisibility(true);
  EXPECT_TRUE(context.GetVisibility());
}

// An id wins over an entity passed along with it: the second node is given pLoose but answers with
// the line stored under its id.
TEST(WyHLRParentEntity, KeepsTheEntityOnlyWithoutAnId)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pResident = OdDbLine::createObject();
  const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pResident);
  const OdDbLinePtr pLoose = OdDbLine::createObject();

  WyHLR::ParentEntity loose(nullptr, OdDbObjectId(), pLoose);
  EXPECT_EQ(loose.GetEntity().get(), pLoose.get());
  WyHLR::ParentEntity resident(nullptr, id, pLoose);
  EXPECT_EQ(resident.GetEntity().get(), pResident.get());
  // The id of layer zero opens an object that is no entity. The answer is then null, without
  // falling back to pLoose.
  WyHLR::ParentEntity layer(nullptr, pDb->getLayerZeroId(), pLoose);
  EXPECT_TRUE(layer.GetEntity().isNull()) << "an id of no entity, nothing kept";
  // These are the answers of a plain node. ParentSolid answers no to the two questions about facet
  // edges and simplification.
  EXPECT_FALSE(loose.NeedSkipSelfVisibilityChecking());
  EXPECT_TRUE(loose.NeedDrawFacetEdges());
  EXPECT_TRUE(loose.NeedCurveSimplification());
}

TEST(WyHLRParentEntity, ActiveObjects)
{
  WyHLR::ParentEntity node(nullptr, OdDbObjectId(), OdDbEntityPtr());
  // With nothing pushed, each call creates a parent curve but does not make it the active object,
  // which is why the next call creates another and GetActiveObject stays null.
  WyHLR::ParentObject* pFirst = node.GetActiveParentObject(&s_traits);
  WyHLR::ParentObject* pSecond = node.GetActiveParentObject(&s_traits);
  EXPECT_NE(pFirst, pSecond) << "each polyline outside a pushed object gets a parent curve";
  EXPECT_EQ(node.GetParentCurves().size(), 2u);
  EXPECT_EQ(node.GetActiveObject(), nullptr);

  auto* pShell = new WyHLR::Shell(&node);
  EXPECT_EQ(node.PushShell(pShell), static_cast<WyHLR::ParentObject*>(pShell));
  // While a shell or curve is pushed it is returned as it is, and no parent curve is added. The
  // later count of 3 confirms this: two from the first calls and one from PushCurve.
  EXPECT_EQ(node.GetActiveParentObject(&s_traits), static_cast<WyHLR::ParentObject*>(pShell));
  node.Pop();
  const OdGeLineSeg3d line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  WyHLR::ParentObject* pCurve = node.PushCurve(&s_traits, &line);
  EXPECT_EQ(node.GetActiveParentObject(&s_traits), pCurve);
  EXPECT_EQ(node.GetParentCurves().size(), 3u);
  EXPECT_NE(node.GetParentCurves().last()->GetCurve(), nullptr);
  node.Pop();
  EXPECT_EQ(node.GetActiveObject(), nullptr);
}

// A block reference with a nested entity: shells children first, parent
// curves and curves as the collections say.
TEST(WyHLRParentEntity, CollectionsWalkTheTree)
{
  auto* pReference = new WyHLR::ParentEntity(nullptr, OdDbObjectId(), OdDbEntityPtr());
  auto* pNested = new WyHLR::ParentEntity(pReference, OdDbObjectId(), OdDbEntityPtr());
  pReference->AppendChildEntity(pNested);
  auto* pOther = new WyHLR::ParentEntity(nullptr, OdDbObjectId(), OdDbEntityPtr());
  EXPECT_EQ(pNested->GetParentEntity(), pReference);

  auto* pOwnShell = new WyHLR::Shell(pReference);
  pReference->PushShell(pOwnShell);
  pReference->Pop();
  auto* pNestedShell = new WyHLR::Shell(pNested);
  pNested->PushShell(pNestedShell);
  pNested->Pop();
  auto* pOtherShell = new WyHLR::Shell(pOther);
  // This shell is left pushed, and the collector finds it all the same, so collecting does not
  // depend on Pop.
  pOther->PushShell(pOtherShell);
  // An edge of a shell: it must not turn up in the collected curves below, although its node is
  // one of those walked.
  pOwnShell->AppendCurve(curveOf(pReference, {}, {}));

  WyHLR::ParentObject* pOwnCurve = pReference->GetActiveParentObject(&s_traits);
  pReference->Pop();
  WyHLR::Curve* pA = curveOf(pReference, {}, {});
  pReference->GetParentCurves()[0]->AppendCurve(pA);
  WyHLR::ParentObject* pNestedCurve = pNested->GetActiveParentObject(&s_traits);
  pNested->Pop();
  WyHLR::Curve* pB = curveOf(pNested, {}, {});
  pNested->GetParentCurves()[0]->AppendCurve(pB);

  std::vector<WyHLR::ParentEntity*> nodes{pReference, pOther};
  std::vector<WyHLR::Shell*> shells;
  WyHLR::ParentEntity::CollectShells(nodes, shells);
  // Shells of a nested node come before those of the node around it, and root nodes keep the order
  // of the list.
  EXPECT_EQ(shells, (std::vector<WyHLR::Shell*>{pNestedShell, pOwnShell, pOtherShell}));
  std::vector<WyHLR::ParentCurve*> parentCurves;
  WyHLR::ParentEntity::CollectParentCurves(nodes, parentCurves);
  ASSERT_EQ(parentCurves.size(), 2u);
  // Parent curves go the other way round, the node's own first and the nested ones after, whereas
  // shells and curves start with the children.
  EXPECT_EQ(static_cast<WyHLR::ParentObject*>(parentCurves[0]), pOwnCurve);
  EXPECT_EQ(static_cast<WyHLR::ParentObject*>(parentCurves[1]), pNestedCurve);
  std::vector<WyHLR::Curve*> curves;
  WyHLR::ParentEntity::CollectCurves(nodes, curves);
  EXPECT_EQ(curves, (std::vector<WyHLR::Curve*>{pB, pA})) << "children first, shell edges left out";
  // Only the two roots are deleted, since pNested was handed to pReference by AppendChildEntity.
  delete pReference;
  delete pOther;
}

// Every piece carries the whole chain of ids, the outermost first; shell
// edges are drawn in whole pairs; a node with nothing still takes its turn.
TEST(WyHLRParentEntity, DrawsChildrenFirstWithTheChainOfIds)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pOuterLine = OdDbLine::createObject();
  const OdDbObjectId outerId = DbTest::appendToModelSpace(pDb.get(), pOuterLine);
  const OdDbLinePtr pLoose = OdDbLine::createObject();

  // The outer node has an id and no entity, the inner one an entity and no id, so the chain of ids
  // and the innermost entity can be told apart in the results.
  WyHLR::ParentEntity outer(nullptr, outerId, OdDbEntityPtr());
  auto* pInner = new WyHLR::ParentEntity(&outer, OdDbObjectId(), pLoose);
  outer.AppendChildEntity(pInner);
  auto* pEmpty = new WyHLR::ParentEntity(&outer, OdDbObjectId(), OdDbEntityPtr());
  outer.AppendChildEntity(pEmpty);

  auto* pShell = new WyHLR::Shell(pInner);
  pInner->PushShell(pShell);
  pInner->Pop();
  // Three visible points make one pair, from 0 to 1; the leftover (5, 5, 5) must not be drawn.
  pShell->AppendCurve(curveOf(pInner, {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(5, 5, 5)},
                              {OdGePoint3d(2, 0, 0), OdGePoint3d(3, 0, 0)}));
  // Called for its side effect of creating parent curve 0. It has no geometry, so its child's pair
  // comes out as given.
  outer.GetActiveParentObject(&s_traits);
  outer.GetParentCurves()[0]->AppendCurve(curveOf(&outer, {OdGePoint3d(7, 0, 0), OdGePoint3d(8, 0, 0)}, {}));

  ChainRecorder geometry;
  CWyHLRemoverResultContext context(geometry);
  geometry.pContext = &context;
  outer.DrawCurves(&context, true);
  ASSERT_EQ(geometry.drawn.size(), 2u);
  DbTest::expectNear(geometry.drawn[0].start, OdGePoint3d(0, 0, 0), 0.0);
  DbTest::expectNear(geometry.drawn[0].end, OdGePoint3d(1, 0, 0), 0.0);
  // The inner node's null id keeps its place, so the chain has two entries: outerId first and the
  // null id second.
  ASSERT_EQ(geometry.chains[0].size(), 2u);
  EXPECT_EQ(geometry.chains[0][0], outerId);
  EXPECT_TRUE(geometry.chains[0][1].isNull());
  EXPECT_EQ(geometry.entities[0].get(), pLoose.get());
  DbTest::expectNear(geometry.drawn[1].start, OdGePoint3d(7, 0, 0), 0.0);
  EXPECT_EQ(geometry.chains[1].size(), 1u);
  EXPECT_EQ(geometry.entities[1].get(), pOuterLine.get());
  EXPECT_TRUE(context.GetIds().isEmpty());

  // Only the drawn pieces are cleared. The chains and entities go on growing from the first run,
  // so their indexes no longer match, and only the pieces are checked from here on.
  geometry.drawn.clear();
  outer.DrawCurves(&context, false);
  // The one hidden pair belongs to the shell; the outer node's curve has no hidden points.
  ASSERT_EQ(geometry.drawn.size(), 1u);
  DbTest::expectNear(geometry.drawn[0].start, OdGePoint3d(2, 0, 0), 0.0);
}

TEST(WyHLRParentEntity, DrawCurveByKind)
{
  const OdGePoint3d c(1.0, 2.0, 0.0);
  const OdGeCircArc3d circle(c, OdGeVector3d::kZAxis, 2.0);
  // A quarter from 90 degrees of its reference vector.
  const OdGeCircArc3d arc(c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 1.5707963267948966,
                          3.141592653589793);
  const OdGeLineSeg3d segment(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  const OdGeLine3d unbounded(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis);
  HlrTest::RecordingGeometry geometry;
  WyHLR::ParentEntity node(nullptr, OdDbObjectId(), OdDbEntityPtr());
  // Five curves go in and three pieces come out: the unbounded line and the null pointer draw
  // nothing and do not disturb the order of the rest.
  for (const OdGeCurve3d* pCurve : {static_cast<const OdGeCurve3d*>(&circle), static_cast<const OdGeCurve3d*>(&arc),
                                    static_cast<const OdGeCurve3d*>(&segment),
                                    static_cast<const OdGeCurve3d*>(&unbounded),
                                    static_cast<const OdGeCurve3d*>(nullptr)})
    node.DrawCurve(geometry, pCurve);
  ASSERT_EQ(geometry.drawn.size(), 3u);
  EXPECT_EQ(geometry.drawn[0].kind, HlrTest::Drawn::kCircle);
  EXPECT_EQ(geometry.drawn[1].kind, HlrTest::Drawn::kArc);
  DbTest::expectNear(geometry.drawn[1].start, OdGePoint3d(1.0, 4.0, 0.0), 1e-12);
  DbTest::expectNear(geometry.drawn[1].end, OdGePoint3d(-1.0, 2.0, 0.0), 1e-12);
  EXPECT_NEAR(geometry.drawn[1].sweep, 1.5707963267948966, 1e-15);
  EXPECT_EQ(geometry.drawn[2].kind, HlrTest::Drawn::kLine);
}
} // namespace
