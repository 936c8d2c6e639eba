// Curve contexts of the object cache: their kinds, the reset by bits with
// the done mask it reports, sub-object contexts one level deeper, and the
// scope guard of the cached queries.
#include <gtest/gtest.h>

#include "curves/cache/WyObjectCtx.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ext/WyDbExtension.h"
#include "host/ObjectManagerHost.h"

using Guard = TTypeDeclare<CWyObjectManager>::TLocalTransactor<CWyEllipseCtx>;

namespace
{
// SetCtxFlags overwrites the whole mask, so the bit is joined to those already there. Without
// that, marking a second record would lose the mark of the first.
void setCtxFlag(CWyObjectCtx& ctx, int bit)
{
  ctx.SetCtxFlags(ctx.GetCtxFlags() | bit);
}

// A curve context keeps this second mask beside the common one, and it counts as empty only when
// both are zero.
void setObjFlag(CWyCurveCtxCommon& ctx, int bit)
{
  ctx.SetObjFlags(ctx.GetObjFlags() | bit);
}

// Fills the records that every context has, as the queries do.
void fillCommon(CWyObjectCtx& ctx)
{
  // Each record is filled and then marked, because the reset goes by the marks: data without its
  // bit would stay. The three bits set in this function add up to 1 + 4 + 8 = 13.
  ctx.GetExtents()->m_extents.addPoint(OdGePoint3d(1.0, 2.0, 3.0));
  ctx.GetExtents()->m_value = 7;
  setCtxFlag(ctx, CWyObjectCtx::kResetExtents);
  CWyObjectCtx::SamplePoints& samples = *ctx.GetSamplePoints();
  samples.m_points.append(OdGePoint3d(1.0, 0.0, 0.0));
  samples.m_params.append(0.5);
  samples.m_interval.set(0.0, 1.0);
  samples.m_tol = OdGeTol(1e-6, 1e-7);
  samples.m_dist1 = 2.0;
  samples.m_dist2 = 3.0;
  setCtxFlag(ctx, CWyObjectCtx::kResetSamplePoints);
  ctx.GetAecGeometry()->m_segments.append(FacetModeler::Segment2D(OdGePoint2d(0, 0), OdGePoint2d(1, 0)));
  ctx.GetAecGeometry()->m_contours.append(FacetModeler::Contour2D());
  setCtxFlag(ctx, CWyObjectCtx::kResetAecGeometry);
}

void fillExploded2d(CWyCurveCtxCommon& ctx)
{
  CWyCurveCtxCommon::ExplodedObj2d& record = *ctx.GetExplodedObj2d();
  record.m_segments.append(WyCurvesHelper::GePolylineSegment2d(
      0, OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1, 0)), 0.0, 0.0, 0.0));
  record.m_ctx.m_nParts = WyCurvesHelper::kExplodeSegments;
  record.m_ctx.m_values.append(4.0);
  record.m_options = WyCurvesHelper::kExplodeDefault;
  // The value differs from the one a new record has, so that a caller can see whether a reset
  // leaves it alone.
  record.m_planarity = OdDb::kPlanar;
  record.m_valid = true;
  // The record's own valid flag and the bit in the context are separate, and both are set: the bit
  // is what a reset looks at.
  setObjFlag(ctx, CWyCurveCtxCommon::kObjFlagExploded2d);
}

void fillExploded3d(CWyCurveCtxCommon& ctx)
{
  CWyCurveCtxCommon::ExplodedObj3d& record = *ctx.GetExplodedObj3d();
  record.m_segments.append(WyCurvesHelper::GePolylineSegment3d(
      0, OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)), 0.0, 0.0, 0.0));
  record.m_valid = true;
  setObjFlag(ctx, CWyCurveCtxCommon::kObjFlagExploded3d);
}

// A sub-object curve with a context of its own one level below the parent.
void addSubObject(CWyObjectManagerHost& host, CWyCurveCtxCommon& parent, const OdDbArcPtr& pArc)
{
  // Passing the parent puts the new context one level below it, so a parent at level 0 gives the
  // arc level 1.
  CWyObjectCtx* pCtx = host.manager.InsertObj(pArc, pArc->objectId(), &parent, nullptr);
  ASSERT_NE(pCtx, nullptr);
  setCtxFlag(*pCtx, CWyObjectCtx::kResetSamplePoints);
  // The entry takes the current size as its number, so the first arc gets 0 and the second 1.
  parent.GetExplodedToSubObjects()->m_segments.append(WyCurvesHelper::DbPolylineSegment(
      parent.GetExplodedToSubObjects()->m_segments.size(), pArc.get(), 0.0, 0.0, 0.0));
  // This bit makes the parent's reset walk its entries and reset the contexts of their curves.
  setCtxFlag(parent, CWyObjectCtx::kResetSubObjects);
}

void expectCommonEmpty(const CWyObjectCtx& ctx)
{
  const CWyObjectCtx::Extents& extents = *ctx.GetExtents();
  EXPECT_FALSE(extents.m_extents.isValidExtents());
  // An empty box is turned inside out, with its minimum at 1e20 and its maximum at -1e20, so the
  // first point added replaces both corners.
  EXPECT_EQ(extents.m_extents.minPoint(), OdGePoint3d(1e20, 1e20, 1e20));
  EXPECT_EQ(extents.m_extents2.maxPoint(), OdGePoint3d(-1e20, -1e20, -1e20));
  EXPECT_EQ(extents.m_value, 0);
  const CWyObjectCtx::SamplePoints& samples = *ctx.GetSamplePoints();
  EXPECT_TRUE(samples.m_points.isEmpty());
  EXPECT_TRUE(samples.m_params.isEmpty());
  EXPECT_EQ(samples.m_interval.lowerBound(), 0.0);
  EXPECT_EQ(samples.m_interval.upperBound(), 0.0);
  EXPECT_EQ(samples.m_tol.equalPoint(), 0.0);
  EXPECT_EQ(samples.m_tol.equalVector(), 0.0);
  EXPECT_EQ(samples.m_dist1, 0.0);
  EXPECT_EQ(samples.m_dist2, 0.0);
  EXPECT_TRUE(ctx.GetAecGeometry()->m_segments.isEmpty());
  EXPECT_TRUE(ctx.GetAecGeometry()->m_contours.isEmpty());
}
} // namespace

TEST(WyObjectCtx, NewContextsAreEmptyAndReportTheirKind)
{
  struct Case
  {
    std::unique_ptr<CWyObjectCtx> pCtx;
    int ctxType;
    CWyObjectCtx::ObjType objType;
    OdUInt64 nestLevel;
  };
  // The context type alone does not tell the curve class: arc and circle share 1, and the three
  // polylines share 3. The object type separates them. The level given to the constructor must
  // come back as it is.
  Case cases[] = {
      {std::make_unique<CWyArcCtx>(0), 1, CWyObjectCtx::kObjArc, 0},
      {std::make_unique<CWyCircleCtx>(4), 1, CWyObjectCtx::kObjCircle, 4},
      {std::make_unique<CWyEllipseCtx>(1), 2, CWyObjectCtx::kObjEllipse, 1},
      {std::make_unique<CWyPolylineCtx>(CWyObjectCtx::kObjPolyline, 0), 3, CWyObjectCtx::kObjPolyline, 0},
      {std::make_unique<CWyPolylineCtx>(CWyObjectCtx::kObj2dPolyline, 2), 3, CWyObjectCtx::kObj2dPolyline, 2},
      {std::make_unique<CWyPolylineCtx>(CWyObjectCtx::kObj3dPolyline, 0), 3, CWyObjectCtx::kObj3dPolyline, 0},
      {std::make_unique<CWySplineCtx>(9), 4, CWyObjectCtx::kObjSpline, 9},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.objType);
    EXPECT_TRUE(c.pCtx->IsEmpty());
    EXPECT_EQ(c.pCtx->GetCtxType(), c.ctxType);
    EXPECT_EQ(c.pCtx->GetObjType(), c.objType);
    EXPECT_EQ(c.pCtx->GetCtxNestLevel(), c.nestLevel);
    EXPECT_EQ(c.pCtx->GetCtxFlags(), 0);
    expectCommonEmpty(*c.pCtx);
    // The cast passes over a context that is not a CWyCurveCtxCommon and so lacks these records.
    if (const auto* pCurveCtx = dynamic_cast<const CWyCurveCtxCommon*>(c.pCtx.get()))
    {
      EXPECT_EQ(pCurveCtx->GetObjFlags(), 0);
      EXPECT_FALSE(pCurveCtx->GetExplodedToSubObjects()->m_valid);
      // The empty value is -1 because 0 is a real segment number, the one the first segment gets.
      EXPECT_EQ(pCurveCtx->GetExplodedToSubObjects()->m_ctx.m_nFirstSegment, -1);
      EXPECT_EQ(pCurveCtx->GetExplodedObj2d()->m_options, 0);
      EXPECT_FALSE(pCurveCtx->GetExplodedObj3d()->m_valid);
    }
  }
}

TEST(WyObjectCtx, FlagAccessorsSetAndClearBits)
{
  CWyEllipseCtx ctx(0);
  // 0x15 without 0x4 leaves 0x11, and further down 0x7 without 0x5 leaves 0x2.
  ctx.SetCtxFlags(0x15);
  ctx.ResetCtxFlags(0x4);
  EXPECT_EQ(ctx.GetCtxFlags(), 0x11);
  ctx.SetObjFlags(0x7);
  ctx.ResetObjFlags(0x5);
  EXPECT_EQ(ctx.GetObjFlags(), 0x2);
  // The common mask is now zero, but 0x2 remains among the object flags, so the context is not
  // empty yet. Clearing with -1 takes every bit.
  ctx.SetCtxFlags(0);
  EXPECT_FALSE(ctx.IsEmpty());
  ctx.ResetObjFlags(-1);
  EXPECT_TRUE(ctx.IsEmpty());
}

TEST(WyObjectCtx, CommonResetTakesOnlyTheBitsPresentAndAsked)
{
  CWyArcCtx ctx(0);
  setCtxFlag(ctx, CWyObjectCtx::kResetSamplePoints);
  ctx.GetSamplePoints()->m_points.append(OdGePoint3d(1.0, 2.0, 3.0));
  // The odd start value shows that the reset writes the mask even when it does nothing: it must
  // become 0.
  int done = -7;
  // Only the sample points are present and only the extents are asked for. Nothing is in both
  // masks, so the result is false and the point stays.
  EXPECT_FALSE(ctx.Reset(CWyObjectCtx::kResetExtents, &done));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(ctx.GetSamplePoints()->m_points.size(), 1u);
  EXPECT_TRUE(ctx.Reset(CWyObjectCtx::kResetSamplePoints, &done));
  EXPECT_EQ(done, CWyObjectCtx::kResetSamplePoints);
  EXPECT_TRUE(ctx.IsEmpty());

  fillCommon(ctx);
  // A caller with no interest in the done mask may pass null.
  EXPECT_TRUE(ctx.Reset(CWyObjectCtx::kResetAll, nullptr));
  EXPECT_TRUE(ctx.IsEmpty());
  expectCommonEmpty(ctx);
}

TEST(WyObjectCtx, FullResetReportsWhatWent)
{
  struct Case
  {
    const char* name;
    std::unique_ptr<CWyCurveCtxCommon> pCtx;
    bool exploded2d;
    bool exploded3d;
    int done;
    bool result;
  };
  // The common records give 1 + 4 + 8 = 13. A 2D explosion adds 16 and a 3D one 32, so the two
  // ellipses report 29 and 61 and the polyline 45.
  Case cases[] = {
      {"ellipse, common and 2D", std::make_unique<CWyEllipseCtx>(0), true, false, 1 + 4 + 8 + 16, true},
      {"ellipse, also 3D", std::make_unique<CWyEllipseCtx>(0), true, true, 1 + 4 + 8 + 16 + 32, true},
      {"polyline, 3D only", std::make_unique<CWyPolylineCtx>(CWyObjectCtx::kObjPolyline, 0), false, true,
       1 + 4 + 8 + 32, true},
      // A spline resets its 3D explosion and its area whatever its flags say.
      {"spline, 2D", std::make_unique<CWySplineCtx>(0), true, false, 1 + 4 + 8 + 16 + 32 + 128, true},
  };
  for (Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fillCommon(*c.pCtx);
    if (c.exploded2d)
      fillExploded2d(*c.pCtx);
    if (c.exploded3d)
      fillExploded3d(*c.pCtx);
    int done = 0;
    EXPECT_EQ(c.pCtx->Reset(CWyObjectCtx::kResetAll, &done), c.result);
    EXPECT_EQ(done, c.done);
    EXPECT_TRUE(c.pCtx->IsEmpty());
    expectCommonEmpty(*c.pCtx);
    const CWyCurveCtxCommon::ExplodedObj2d& record = *c.pCtx->GetExplodedObj2d();
    EXPECT_TRUE(record.m_segments.isEmpty());
    EXPECT_EQ(record.m_ctx.m_nParts, 0);
    EXPECT_TRUE(record.m_ctx.m_values.isEmpty());
    EXPECT_EQ(record.m_options, 0);
    EXPECT_FALSE(record.m_valid);
    // Planarity means nothing while the record is not valid: it stays.
    EXPECT_EQ(record.m_planarity, c.exploded2d ? OdDb::kPlanar : OdDb::kNonPlanar);
    EXPECT_TRUE(c.pCtx->GetExplodedObj3d()->m_segments.isEmpty());
  }
}

TEST(WyObjectCtx, AnEmptySplineStillReportsItsOwnRecords)
{
  CWySplineCtx spline(0);
  int done = 0;
  // Both masks are zero, yet the result is true and the mask 160. For a spline, then, a true
  // result does not prove that anything had been cached.
  EXPECT_TRUE(spline.Reset(CWyObjectCtx::kResetAll, &done));
  EXPECT_EQ(done, 32 + 128);
  *spline.GetCurveArea2d() = 12.5;
  // The same bit marks the area in a spline and the converted spline in a polyline, so its meaning
  // depends on the class of the context.
  setObjFlag(spline, CWyCurveCtxCommon::kObjFlagOwnRecord);
  // Only the area is asked for, so the 32 that a full reset of a spline reports does not appear.
  EXPECT_TRUE(spline.Reset(CWyObjectCtx::kResetCurveArea2d, &done));
  EXPECT_EQ(done, 128);
  EXPECT_EQ(*spline.GetCurveArea2d(), 0.0);
  EXPECT_TRUE(spline.IsEmpty());

  // An ellipse has no records that are reset regardless of flags, so an empty one reports nothing.
  CWyEllipseCtx ellipse(0);
  EXPECT_FALSE(ellipse.Reset(CWyObjectCtx::kResetAll, &done));
  EXPECT_EQ(done, 0);
}

TEST(WyObjectCtx, PartialResetsLeaveTheOtherRecords)
{
  CWyPolylineCtx ctx(CWyObjectCtx::kObjPolyline, 0);
  fillCommon(ctx);
  fillExploded2d(ctx);
  fillExploded3d(ctx);
  int done = 0;
  // The two requested bits lie in different masks, the extents in the common one and the 2D
  // explosion in the object flags. One call has to clear each in its own place and leave the rest.
  EXPECT_TRUE(ctx.Reset(CWyObjectCtx::kResetExploded2d | CWyObjectCtx::kResetExtents, &done));
  EXPECT_EQ(done, 16 + 1);
  // Both flags and data are looked at: a cleared bit over a record still filled, or the reverse,
  // would break the next query.
  EXPECT_EQ(ctx.GetCtxFlags(), CWyObjectCtx::kResetSamplePoints | CWyObjectCtx::kResetAecGeometry);
  EXPECT_EQ(ctx.GetObjFlags(), CWyCurveCtxCommon::kObjFlagExploded3d);
  EXPECT_EQ(ctx.GetExplodedObj3d()->m_segments.size(), 1u);
  EXPECT_EQ(ctx.GetSamplePoints()->m_points.size(), 1u);
  EXPECT_FALSE(ctx.IsEmpty());
}

TEST(WyObjectCtx, ConvertedDbSplineGoesWithItsContext)
{
  CWyObjectManagerHost host;
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  // The spline gets a context of its own at level 0, apart from the polyline context that will
  // refer to it.
  CWyObjectCtx* pSplineCtx = host.manager.InsertObj(pSpline, pSpline->objectId(), nullptr, nullptr);
  setCtxFlag(*pSplineCtx, CWyObjectCtx::kResetExtents);

  CWyPolylineCtx ctx(CWyObjectCtx::kObjPolyline, 0);
  CWyPolylineCtx::ConvertedDbSpline& converted = *ctx.GetConvertedDbSpline();
  // The record holds a second reference. The local pointer keeps the spline alive after the reset,
  // so that its context can still be looked up below.
  converted.m_pSpline = pSpline;
  converted.m_values[2] = 5;
  setObjFlag(ctx, CWyCurveCtxCommon::kObjFlagOwnRecord);
  int done = 0;
  // The reset does three things: it drops the reference, clears the stored values and has the
  // manager remove the spline's own context.
  EXPECT_TRUE(ctx.Reset(CWyObjectCtx::kResetConvertedDbSpline, &done));
  EXPECT_EQ(done, 64);
  EXPECT_TRUE(converted.m_pSpline.isNull());
  EXPECT_EQ(converted.m_values[2], 0u);
  EXPECT_TRUE(ctx.IsEmpty());
  EXPECT_EQ(host.manager.FindObj(pSpline, pSpline->objectId()), nullptr);
}

TEST(WyObjectCtx, SubObjectsAreResetWithTheirOwnContexts)
{
  CWyObjectManagerHost host;
  CWyEllipseCtx ctx(0);
  const OdDbArcPtr pFirst = OdDbArc::createObject();
  const OdDbArcPtr pSecond = OdDbArc::createObject();
  addSubObject(host, ctx, pFirst);
  addSubObject(host, ctx, pSecond);
  // The parent is at level 0, so its sub-objects stand at 1.
  EXPECT_EQ(host.manager.FindObj(pFirst, pFirst->objectId())->GetCtxNestLevel(), 1u);
  // An entry whose curve was already let go is passed over, not read.
  ctx.GetExplodedToSubObjects()->m_segments.append(WyCurvesHelper::DbPolylineSegment());
  fillCommon(ctx);

  int done = 0;
  EXPECT_TRUE(ctx.Reset(CWyObjectCtx::kResetAll, &done));
  // Sub-objects add 2 to the 13 of the common records, which makes 15. The 2D and 3D bits are
  // missing because neither explosion was filled.
  EXPECT_EQ(done, 1 + 2 + 4 + 8);
  EXPECT_TRUE(ctx.GetExplodedToSubObjects()->m_segments.isEmpty());
  EXPECT_EQ(host.manager.FindObj(pFirst, pFirst->objectId()), nullptr);
  EXPECT_EQ(host.manager.FindObj(pSecond, pSecond->objectId()), nullptr);
  // Only the local pointer is left, so neither the entry nor the arc's context still holds the
  // curve.
  EXPECT_EQ(pFirst->numRefs(), 1);
  EXPECT_TRUE(ctx.IsEmpty());

  // The flag with no entries is cleared all the same.
  setCtxFlag(ctx, CWyObjectCtx::kResetSubObjects);
  EXPECT_TRUE(ctx.Reset(CWyObjectCtx::kResetSubObjects, &done));
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(ctx.IsEmpty());
}

TEST(WyObjectCtx, ResetOfSubObjectsThroughTheManagerEmptiesTheParent)
{
  CWyObjectManagerHost host;
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // The cast relies on the manager making a CWyEllipseCtx for an ellipse.
  auto* pCtx = static_cast<CWyEllipseCtx*>(host.manager.InsertObj(pEllipse, pEllipse->objectId(), nullptr, nullptr));
  const OdDbArcPtr pArc = OdDbArc::createObject();
  addSubObject(host, *pCtx, pArc);
  fillExploded2d(*pCtx);
  int done = 0;
  // The result 1 says that the context was left empty and has been removed, so pCtx must not be
  // used from here on. The mask is 2 for the sub-objects plus 16 for the 2D explosion.
  EXPECT_EQ(host.manager.ResetObj(pEllipse, pEllipse->objectId(), CWyObjectCtx::kResetAll, &done), 1);
  EXPECT_EQ(done, 2 + 16);
  EXPECT_EQ(host.manager.FindObj(pArc, pArc->objectId()), nullptr);
}

TEST(WyObjectCtx, GuardRemovesTheContextOfAFailedQuery)
{
  CWyObjectManagerHost host;
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  {
    // The guard finds or makes the context and holds a reference to the curve while it lives,
    // which is why the count is 2. As it made the context itself, it will remove it on exit unless
    // the query commits.
    Guard guard(pEllipse);
    ASSERT_NE(guard.GetCtx(), nullptr);
    EXPECT_TRUE(guard.IsResetOnExit());
    EXPECT_EQ(pEllipse->numRefs(), 2);
  }
  EXPECT_EQ(host.manager.FindObj(pEllipse, pEllipse->objectId()), nullptr);
  EXPECT_EQ(pEllipse->numRefs(), 1);

  // A committed query keeps its context, and a later failing one leaves it.
  CWyEllipseCtx* pCtx = nullptr;
  {
    Guard guard(pEllipse);
    pCtx = guard.GetCtx();
    // The query marks its data first and commits last, so an early exit in between would take the
    // new context away.
    setCtxFlag(*pCtx, CWyObjectCtx::kResetSamplePoints);
    guard.Commit();
  }
  EXPECT_EQ(host.manager.FindObj(pEllipse, pEllipse->objectId()), pCtx);
  {
    Guard guard(pEllipse);
    EXPECT_EQ(guard.GetCtx(), pCtx);
    // The context was there before this guard, so leaving without a commit must not remove what an
    // earlier query stored.
    EXPECT_FALSE(guard.IsResetOnExit());
  }
  EXPECT_EQ(host.manager.FindObj(pEllipse, pEllipse->objectId()), pCtx);
  EXPECT_FALSE(pCtx->IsEmpty());
}

TEST(WyObjectCtx, GuardHasNoContextForOtherClassesOrWithoutAManager)
{
  CWyObjectManagerHost host;
  const OdDbArcPtr pArc = OdDbArc::createObject();
  {
    // The guard is typed for ellipse contexts, and an arc's context is of another class, so it
    // hands out null. A query has to test the pointer before using it.
    Guard guard(pArc);
    EXPECT_EQ(guard.GetCtx(), nullptr);
  }
  // The count is back at 1 even though the guard had no context to give.
  EXPECT_EQ(pArc->numRefs(), 1);
  host.services.m_pObjectManager = nullptr;
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // This guard is also destroyed with no manager in place, so its exit has to cope with that as
  // well as its construction.
  Guard guard(pEllipse);
  EXPECT_EQ(guard.GetCtx(), nullptr);
}
