// The cached explosions: one explosion per polyline and form, stored in the
// polyline's cache context and lent out by pointer until a reset; the same
// pieces as the uncached explosions give.
#include <gtest/gtest.h>

#include "curves/explode/WyCurvesExplodeQuery.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "ge/GePlane.h"
#include "host/ObjectManagerHost.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;
using DbTest::lightweight;
using DbTest::polyline2d;
using DbTest::polyline3d;

namespace
{
CWyPolylineCtx* contextOf(CWyObjectManagerHost& host, const OdDbObject* pObject)
{
  // Only looks a context up and doesn't create one, so it can be used to test that none exists.
  // The result is null when nothing is stored or when the context is not one for polylines.
  return dynamic_cast<CWyPolylineCtx*>(host.manager.FindObj(pObject, pObject->objectId()));
}

OdDbPolylinePtr square()
{
  // A closed unit square with (1,0) given twice. Five vertices make five pieces, one of them
  // without length in spite of its bulge, so a result of 5 or 4 tells whether degenerate pieces
  // were kept or dropped.
  return lightweight({{0, 0, 0}, {1, 0, 0.5}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
}
} // namespace

TEST(WyCurvesExplodeQuery, StoresOneExplosionPerForm)
{
  // While the host lives there is an object manager for the queries to store in.
  CWyObjectManagerHost host;
  OdDbPolylinePtr p = square();
  const GePolylineSegment3dArray* pFirst = nullptr;
  const GeExplodeCtx3d* pCtx = nullptr;
  // The segments and the context come back as pointers into the cache. The caller owns neither and
  // must not use them after a reset of the record.
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pFirst, kTol, &pCtx));
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(pFirst->size(), 5u);
  EXPECT_EQ(pCtx->m_nParts, kExplodeDefault);
  CWyPolylineCtx* pPolylineCtx = contextOf(host, p.get());
  ASSERT_NE(pPolylineCtx, nullptr);
  // Only the bit of the form in space is set; the planar form is not computed along with it.
  EXPECT_EQ(pPolylineCtx->GetObjFlags(), CWyCurveCtxCommon::kObjFlagExploded3d);

  // Other flags and another tolerance find the stored record.
  int flags = kExplodeDefault | kExplodeDropDegenerate;
  const GePolylineSegment3dArray* pSecond = nullptr;
  // The flags work in both directions: going in they are the request, coming out they are the
  // flags the stored record was made with. Dropping was asked for, yet the same five pieces return
  // along with kExplodeDefault.
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSecond, OdGeTol(0.5), nullptr, &flags));
  EXPECT_EQ(pSecond, pFirst);
  EXPECT_EQ(flags, kExplodeDefault);
  EXPECT_EQ(pSecond->size(), 5u);

  const GePolylineSegment2dArray* pPlanar = nullptr;
  // The planar form has a record of its own that doesn't exist yet, so this time the request takes
  // effect.
  flags = kExplodeDropDegenerate;
  const OdGePlane* pPlane = nullptr;
  const OdDb::Planarity* pPlanarity = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pPlanar, kTol, nullptr, &flags, &pPlane,
                                             &pPlanarity));
  EXPECT_EQ(pPlanar->size(), 4u) << "the planar record was made with its own flags";
  EXPECT_EQ(flags, kExplodeDropDegenerate);
  EXPECT_EQ(*pPlanarity, OdDb::kPlanar);
  EXPECT_EQ(pPlane->normal(), OdGeVector3d::kZAxis);
  // Both forms are stored now, each with its own bit.
  EXPECT_EQ(pPolylineCtx->GetObjFlags(), 3);
  EXPECT_TRUE(pPolylineCtx->GetExplodedObj2d()->m_valid);
}

TEST(WyCurvesExplodeQuery, AResetRecomputesOnlyItsRecord)
{
  CWyObjectManagerHost host;
  OdDbPolylinePtr p = square();
  const GePolylineSegment3dArray* pSpace = nullptr;
  const GePolylineSegment2dArray* pPlanar = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSpace, kTol));
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pPlanar, kTol));
  int done = 0;
  // Returns 0 and reports in done which records were reset; the planar record is not among them.
  EXPECT_EQ(host.manager.ResetObj(p.get(), p->objectId(), CWyObjectCtx::kResetExploded3d, &done), 0);
  EXPECT_EQ(done, CWyObjectCtx::kResetExploded3d);
  int flags = kExplodeDropDegenerate;
  // The record in space is gone, so this query explodes again and follows the new flags: 4 pieces
  // instead of 5.
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSpace, kTol, nullptr, &flags));
  EXPECT_EQ(pSpace->size(), 4u);
  EXPECT_EQ(flags, kExplodeDropDegenerate);
  // Flags of 0 would give a different record if the planar form were recomputed; getting
  // kExplodeDefault and the old pointer back proves that it was not.
  flags = 0;
  const GePolylineSegment2dArray* pPlanarAgain = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pPlanarAgain, kTol, nullptr, &flags));
  EXPECT_EQ(pPlanarAgain, pPlanar);
  EXPECT_EQ(flags, kExplodeDefault);
  EXPECT_EQ(pPlanar->size(), 5u);
}

TEST(WyCurvesExplodeQuery, FailuresLeaveNoContext)
{
  CWyObjectManagerHost host;
  struct Case
  {
    const char* name;
    OdDbObjectPtr source;
  };
  const Case cases[] = {
    {"one vertex", lightweight({{1, 1, 0}})},
    {"spline control frame only",
     polyline2d({{0, 0, 0, OdDb::k2dSplineCtlVertex}, {1, 1, 0, OdDb::k2dSplineCtlVertex}})},
    {"one 3D vertex", polyline3d({{1, 2, 3}})},
    {"a line", OdDbLine::createObject()},
  };
  for (const Case& k : cases)
  {
    const GePolylineSegment3dArray* pSegments = nullptr;
    const GeExplodeCtx3d* pCtx = nullptr;
    // An arbitrary mark. A failed query leaves the flags alone, while its output pointers stay
    // null.
    int flags = 7;
    const OdGePlane* pPlane = nullptr;
    EXPECT_FALSE(QueryExplodePolylineToGeCurves(k.source.get(), nullptr, &pSegments, kTol, &pCtx, &flags, &pPlane))
      << k.name;
    EXPECT_EQ(pSegments, nullptr) << k.name;
    EXPECT_EQ(pCtx, nullptr) << k.name;
    EXPECT_EQ(pPlane, nullptr) << k.name;
    EXPECT_EQ(flags, 7) << k.name;
    // A failure must leave nothing in the manager, otherwise an empty context would remain for an
    // object that can't be exploded.
    EXPECT_EQ(host.manager.FindObj(k.source.get(), k.source->objectId()), nullptr) << k.name;
    const DbPolylineSegmentArray* pCurves = nullptr;
    // The database form follows the same rule, checked on the same object right afterwards.
    EXPECT_FALSE(QueryExplodePolylineToDbCurves(k.source.get(), nullptr, &pCurves, kTol)) << k.name;
    EXPECT_EQ(pCurves, nullptr) << k.name;
    EXPECT_EQ(host.manager.FindObj(k.source.get(), k.source->objectId()), nullptr) << k.name;
  }
}

TEST(WyCurvesExplodeQuery, AContextFromBeforeSurvivesAFailure)
{
  CWyObjectManagerHost host;
  OdDbPolylinePtr p = lightweight({{1, 1, 0}});
  bool created = false;
  // Makes the context before any query. The created flag confirms that it is new and not one found
  // from earlier.
  CWyObjectCtx* pCtx = host.manager.InsertObj(p.get(), p->objectId(), nullptr, &created);
  ASSERT_NE(pCtx, nullptr);
  ASSERT_TRUE(created);
  const GePolylineSegment2dArray* pSegments = nullptr;
  EXPECT_FALSE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSegments, kTol));
  // The counterpart to the test above: a failing query removes no context that was there before
  // it. The other users of that context may still hold pointers to it.
  EXPECT_EQ(host.manager.FindObj(p.get(), p->objectId()), pCtx);
}

TEST(WyCurvesExplodeQuery, NoObjectManagerNoExplosion)
{
  OdDbPolylinePtr p = square();
  const GePolylineSegment3dArray* pSegments = nullptr;
  // No host is created in this test, so there is nowhere to store the result and the query returns
  // false, although the polyline itself could be exploded.
  EXPECT_FALSE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSegments, kTol));
  // The cast selects the overload for a general object, which must fail in the same way as the
  // typed one.
  EXPECT_FALSE(QueryExplodePolylineToGeCurves(static_cast<const OdDbObject*>(p.get()), nullptr, &pSegments, kTol));
  const DbPolylineSegmentArray* pCurves = nullptr;
  EXPECT_FALSE(QueryExplodePolylineToDbCurves(p.get(), nullptr, &pCurves, kTol));
  EXPECT_EQ(pSegments, nullptr);
}

TEST(WyCurvesExplodeQuery, TheSamePiecesAsTheUncachedExplosions)
{
  CWyObjectManagerHost host;
  struct Case
  {
    const char* name;
    OdDbObjectPtr source;
    int flags;
  };
  const Case cases[] = {
    {"lightweight", square(), kExplodeDefault},
    {"2D, degenerate pieces dropped", polyline2d({{0, 0, 0.5}, {2, 0, 0}, {2, 0, 0}, {2, 2, -0.25}}, true), 55 | 64},
    {"2D, flags 0", polyline2d({{0, 0, 0}, {1, 0, 1}, {1, 1, 0}}), 0},
    {"3D", polyline3d({{0, 0, 0}, {1, 0, 1}, {1, 2, 3}}, true), kExplodeDefault},
  };
  for (const Case& k : cases)
  {
    GePolylineSegment3dArray expected;
    GeExplodeCtx3d expectedCtx;
    // The uncached explosion fills lists owned by the caller and serves as the expected result.
    ASSERT_EQ(ExplodePolylineToGeCurves(k.source.get(), expected, kTol, false, &expectedCtx, k.flags), kExplodeDone)
      << k.name;
    const GePolylineSegment3dArray* pSegments = nullptr;
    const GeExplodeCtx3d* pCtx = nullptr;
    // A copy, because the query writes the stored flags back and the case is const.
    int flags = k.flags;
    ASSERT_TRUE(QueryExplodePolylineToGeCurves(k.source.get(), nullptr, &pSegments, kTol, &pCtx, &flags)) << k.name;
    ASSERT_EQ(pSegments->size(), expected.size()) << k.name;
    for (unsigned int i = 0; i < expected.size(); ++i)
    {
      // Exact comparisons without a tolerance: caching may not change a single digit, and the
      // record numbers must agree as well.
      EXPECT_EQ((*pSegments)[i].m_index, expected[i].m_index) << k.name;
      EXPECT_EQ((*pSegments)[i].m_kind, expected[i].m_kind) << k.name;
      EXPECT_EQ((*pSegments)[i].StartPoint(), expected[i].StartPoint()) << k.name;
      EXPECT_EQ((*pSegments)[i].EndPoint(), expected[i].EndPoint()) << k.name;
      EXPECT_EQ((*pSegments)[i].m_startWidth, expected[i].m_startWidth) << k.name;
    }
    // The cache fills its context even for flags 0; positions and the
    // piece count are those of the uncached explosion.
    EXPECT_EQ(pCtx->m_nParts, k.flags == 0 ? 0 : expectedCtx.m_nParts) << k.name;
    // Positions and the count are filled only if this part was asked for, so the case with flags 0
    // skips them.
    if (k.flags & kExplodeSegments)
    {
      EXPECT_EQ(pCtx->m_nSegments, expectedCtx.m_nSegments) << k.name;
      EXPECT_EQ(pCtx->m_nLastSegment, expectedCtx.m_nLastSegment) << k.name;
    }
  }
}

TEST(WyCurvesExplodeQuery, PlanesOfThreeDimensionalPolylines)
{
  CWyObjectManagerHost host;
  // An L at height 2, so the plane has a known normal direction and a known z.
  OdDb3dPolylinePtr p = polyline3d({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}});
  const GePolylineSegment3dArray* pSegments = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSegments, kTol));
  const CWyPolylineCtx* pCtx = contextOf(host, p.get());
  ASSERT_NE(pCtx, nullptr);
  // No plane was asked for, so none was worked out. The segments are stored while the plane data
  // is still marked as not valid.
  EXPECT_FALSE(pCtx->GetExplodedObj3d()->m_valid);
  // Asked for later, the planarity is the polyline's, not a stale value.
  const OdDb::Planarity* pPlanarity = nullptr;
  // The segments come from the stored record, but the planarity has to be worked out now, since
  // the first query didn't.
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSegments, kTol, nullptr, nullptr, nullptr,
                                             &pPlanarity));
  EXPECT_EQ(*pPlanarity, OdDb::kPlanar);
  const OdGePlane* pPlane = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSegments, kTol, nullptr, nullptr, &pPlane));
  // Parallel and not equal: a normal of +z or -z describes the same plane.
  EXPECT_TRUE(pPlane->normal().isParallelTo(OdGeVector3d::kZAxis));
  EXPECT_NEAR(pPlane->pointOnPlane().z, 2.0, 1e-12);
  // The same context as before: asking for the plane completed the existing record instead of
  // replacing it.
  EXPECT_TRUE(pCtx->GetExplodedObj3d()->m_valid);
}

TEST(WyCurvesExplodeQuery, DatabaseCurvesAreMadeOnce)
{
  CWyObjectManagerHost host;
  // A bulge of 1 is a half circle: from (0,0) to (2,0) the centre is (1,0) and the radius 1. The
  // second piece is a straight line.
  OdDb2dPolylinePtr p = polyline2d({{0, 0, 1}, {2, 0, 0}, {2, 3, 0}});
  const DbPolylineSegmentArray* pFirst = nullptr;
  const DbExplodeCtx* pCtx = nullptr;
  // The database form doesn't write to this argument, so the 42 must survive the call.
  int unused = 42;
  const OdGePlane* pPlane = nullptr;
  const OdDb::Planarity* pPlanarity = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToDbCurves(p.get(), nullptr, &pFirst, kTol, &pCtx, &unused, &pPlane, &pPlanarity));
  ASSERT_EQ(pFirst->size(), 2u);
  EXPECT_EQ(unused, 42);
  ASSERT_TRUE((*pFirst)[0].m_pCurve->isKindOf(OdDbArc::desc()));
  EXPECT_TRUE(static_cast<const OdDbArc*>((*pFirst)[0].m_pCurve.get())->center().isEqualTo(OdGePoint3d(1, 0, 0)));
  EXPECT_TRUE((*pFirst)[1].m_pCurve->isKindOf(OdDbLine::desc()));
  EXPECT_EQ(pCtx->m_nParts, kExplodeDefault);
  ASSERT_FALSE(pCtx->m_startRay.isNull());
  EXPECT_EQ(*pPlanarity, OdDb::kPlanar);
  // Kept to show that the second query lends the same entity and not an equal copy.
  const OdDbCurve* pArc = (*pFirst)[0].m_pCurve.get();

  const DbPolylineSegmentArray* pSecond = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToDbCurves(static_cast<const OdDbObject*>(p.get()), nullptr, &pSecond, kTol));
  EXPECT_EQ(pSecond, pFirst);
  EXPECT_EQ((*pSecond)[0].m_pCurve.get(), pArc);

  // The explosion in space it came from is stored with the default flags.
  int flags = kExplodeDropDegenerate;
  const GePolylineSegment3dArray* pSegments = nullptr;
  ASSERT_TRUE(QueryExplodePolylineToGeCurves(p.get(), nullptr, &pSegments, kTol, nullptr, &flags));
  EXPECT_EQ(flags, kExplodeDefault);
  const CWyPolylineCtx* pPolylineCtx = contextOf(host, p.get());
  // Masked and compared with the whole constant, so every one of its bits has to be set, while
  // other context flags don't matter.
  EXPECT_EQ(pPolylineCtx->GetCtxFlags() & CWyObjectCtx::kResetSubObjects, CWyObjectCtx::kResetSubObjects);

  // A reset of the sub-objects lets the next query make new curves.
  int done = 0;
  host.manager.ResetObj(p.get(), p->objectId(), CWyObjectCtx::kResetSubObjects, &done);
  EXPECT_EQ(done, CWyObjectCtx::kResetSubObjects);
  // Only the new list is looked at. pFirst and pArc were lent until the reset and must not be read
  // any more, so they can't be compared with it.
  ASSERT_TRUE(QueryExplodePolylineToDbCurves(p.get(), nullptr, &pSecond, kTol));
  EXPECT_EQ(pSecond->size(), 2u);
}
