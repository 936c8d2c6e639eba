// Splines exploded into three-point arcs: an exact circle gives arcs of its
// own centre and radius whose bulges are tan(sweep/4) with the circle's
// turning sense; the pieces follow the count of sample points; the cached
// forms and the dispatchers over any object.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "curves/WyCurvesSampleFixtures.h"
#include "curves/explode/WyCurvesExplodeObject.h"
#include "curves/sample/WyCurvesSampleQuery.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "ge/GePlane.h"
#include "host/ObjectManagerHost.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
const OdGePoint3d kCentre(2, 1, 0);
constexpr double kRadius = 3.0;

// The counter-clockwise sweep about the centre from a to b in XY.
double sweepAbout(const OdGePoint3d& c, const OdGePoint3d& a, const OdGePoint3d& b, bool clockwise)
{
  double sweep = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
  if (clockwise)
    sweep = -sweep;
  while (sweep <= 0.0)
    sweep += 2.0 * M_PI;
  return sweep;
}

// The circle run clockwise: the same quarters mirrored in its horizontal.
OdDbSplinePtr clockwiseCircle()
{
  OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double tol = 0.0, knotTol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, tol, knotTol);
  for (OdGePoint3d& p : points)
    p.y = 2.0 * kCentre.y - p.y;
  return SampleFixtures::nurbs(degree, points, knots, weights, closed);
}

CWySplineCtx* contextOf(CWyObjectManagerHost& host, const OdDbObject* pObject)
{
  return dynamic_cast<CWySplineCtx*>(host.manager.FindObj(pObject, pObject->objectId()));
}

// The spline's sample record written by hand: the points of the spline at
// the parameters, valid for queries of deviation 0.01 over its range.
void storeSamples(CWySplineCtx& ctx, const OdDbSpline& spline, const std::vector<double>& params)
{
  CWyObjectCtx::SamplePoints& record = *ctx.GetSamplePoints();
  record.Reset();
  for (double t : params)
  {
    OdGePoint3d p;
    spline.getPointAtParam(t, p);
    record.m_points.append(p);
    record.m_params.append(t);
  }
  double start = 0.0, end = 0.0;
  spline.getStartParam(start);
  spline.getEndParam(end);
  record.m_interval.set(start, end);
  record.m_dist1 = 0.01;
  ctx.SetCtxFlags(ctx.GetCtxFlags() | CWyObjectCtx::kResetSamplePoints);
}

// The explosion in space of the given sample parameters.
const GePolylineSegment3dArray* explodeSamples(CWyObjectManagerHost& host, const OdDbSpline& spline,
                                               const std::vector<double>& params, int flags,
                                               const GeExplodeCtx3d** ppCtx)
{
  const OdGePoint3dArray* pPoints = nullptr;
  EXPECT_TRUE(QuerySamplePoints(&spline, pPoints, nullptr, kTol, 0.01, 0.0));
  storeSamples(*contextOf(host, &spline), spline, params);
  const GePolylineSegment3dArray* pSegments = nullptr;
  if (!QueryExplodeSplineToGeCurves(&spline, nullptr, &pSegments, kTol, 0.01, 0.0, ppCtx, &flags))
    return nullptr;
  return pSegments;
}

std::vector<double> evenParams(int n, double to)
{
  std::vector<double> params;
  for (int i = 0; i < n; ++i)
    params.push_back(to * i / (n - 1));
  return params;
}
} // namespace

TEST(WyCurvesExplodeSpline, CircleGivesArcsOfItsCentreRadiusAndBulge)
{
  for (bool clockwise : {false, true})
  {
    const OdDbSplinePtr pSpline = clockwise ? clockwiseCircle() : SampleFixtures::circle(kCentre, kRadius);
    GePolylineSegment3dArray segments;
    ASSERT_TRUE(ExplodeSplineToGeCurves(pSpline.get(), segments, kTol, 1e-3, 0.0));
    ASSERT_GT(segments.size(), 4u);
    const double sign = clockwise ? -1.0 : 1.0;
    for (unsigned i = 0; i < segments.size(); ++i)
    {
      const GePolylineSegment3d& s = segments[i];
      ASSERT_EQ(s.m_kind, kSegmentArc) << i;
      EXPECT_EQ(s.m_index, static_cast<int>(i));
      EXPECT_NEAR(s.m_arc.center().distanceTo(kCentre), 0.0, 1e-9);
      EXPECT_NEAR(s.m_arc.radius(), kRadius, 1e-9);
      const double sweep = sweepAbout(kCentre, s.m_arc.startPoint(), s.m_arc.endPoint(), clockwise);
      EXPECT_NEAR(s.m_bulge, sign * std::tan(sweep / 4.0), 1e-9) << i;
      EXPECT_EQ(s.m_startWidth, 0.0);
      EXPECT_EQ(s.m_endWidth, 0.0);
    }
    EXPECT_TRUE(segments.last().m_arc.endPoint().isEqualTo(segments[0].m_arc.startPoint(), OdGeTol(1e-9)));

    // The planar form in XY: the same arcs, the same bulges; the plane's
    // origin plays no part.
    for (const OdGePoint3d& origin : {OdGePoint3d::kOrigin, OdGePoint3d(5, -7, 3)})
    {
      GePolylineSegment2dArray planar;
      ASSERT_TRUE(ExplodeSplineToGeCurves(pSpline.get(), OdGePlane(origin, OdGeVector3d::kZAxis), planar, kTol,
                                          1e-3, 0.0));
      ASSERT_EQ(planar.size(), segments.size());
      for (unsigned i = 0; i < planar.size(); ++i)
      {
        ASSERT_EQ(planar[i].m_kind, kSegmentArc);
        EXPECT_NEAR(planar[i].m_arc.center().distanceTo(OdGePoint2d(kCentre.x, kCentre.y)), 0.0, 1e-9);
        EXPECT_NEAR(planar[i].m_arc.radius(), kRadius, 1e-9);
        EXPECT_NEAR(planar[i].m_bulge, segments[i].m_bulge, 1e-9) << i;
      }
    }
  }
}

TEST(WyCurvesExplodeSpline, PiecesFollowTheCountOfSamplePoints)
{
  struct Case
  {
    int samples;
    std::vector<int> kinds;
  };
  const std::vector<Case> cases = {
      {3, {kSegmentArc}},
      {4, {kSegmentArc, kSegmentArc}},
      {5, {kSegmentArc, kSegmentArc}},
      {6, {kSegmentArc, kSegmentArc, kSegmentArc}},
      {7, {kSegmentArc, kSegmentArc, kSegmentArc}},
  };
  for (const Case& c : cases)
  {
    CWyObjectManagerHost host;
    const OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
    const std::vector<double> params = evenParams(c.samples, 3.6);
    const GeExplodeCtx3d* pCtx = nullptr;
    const GePolylineSegment3dArray* pSegments = explodeSamples(host, *pSpline, params, kExplodeDefault, &pCtx);
    ASSERT_NE(pSegments, nullptr);
    ASSERT_EQ(pSegments->size(), c.kinds.size()) << c.samples;
    EXPECT_EQ(pCtx->m_nSegments, c.kinds.size());
    EXPECT_EQ(pCtx->m_nFirstSegment, 0);
    EXPECT_EQ(pCtx->m_nLastSegment, static_cast<int>(c.kinds.size()) - 1);
    OdGePoint3d p;
    for (unsigned k = 0; k < pSegments->size(); ++k)
    {
      const GePolylineSegment3d& s = (*pSegments)[k];
      EXPECT_EQ(s.m_kind, c.kinds[k]);
      EXPECT_EQ(s.m_index, static_cast<int>(k));
      EXPECT_NEAR(s.m_arc.center().distanceTo(kCentre), 0.0, 1e-9);
      pSpline->getPointAtParam(params[2 * k], p);
      EXPECT_TRUE(s.m_arc.startPoint().isEqualTo(p, OdGeTol(1e-9)));
    }
    // The last piece ends at the last sample, also when it was cut from
    // the arc through the last three.
    pSpline->getPointAtParam(params.back(), p);
    EXPECT_TRUE(pSegments->last().m_arc.endPoint().isEqualTo(p, OdGeTol(1e-9))) << c.samples;
  }
}

TEST(WyCurvesExplodeSpline, TwoSamplesGiveOnePieceCountedUsable)
{
  CWyObjectManagerHost host;
  const OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
  // Both samples at the circle's seam: the chord is degenerate and no arc
  // passes through two coinciding points. Without rays asked for, which
  // such a piece cannot give, the positions stand.
  const GeExplodeCtx3d* pCtx = nullptr;
  const GePolylineSegment3dArray* pSegments = explodeSamples(host, *pSpline, {0.0, 4.0}, kExplodeSegments, &pCtx);
  ASSERT_NE(pSegments, nullptr);
  ASSERT_EQ(pSegments->size(), 1u);
  EXPECT_EQ((*pSegments)[0].m_kind, kSegmentLine);
  EXPECT_EQ((*pSegments)[0].m_index, 0);
  EXPECT_EQ(pCtx->m_nFirstSegment, 0);
  EXPECT_EQ(pCtx->m_nLastSegment, 0);
  EXPECT_EQ(pCtx->m_nSegments, 1u);
}

TEST(WyCurvesExplodeSpline, DegeneratePieceDroppedOrKept)
{
  const std::vector<double> params = {0.0, 0.4, 0.8, 0.8, 0.8, 1.6, 2.4};
  for (bool drop : {true, false})
  {
    CWyObjectManagerHost host;
    const OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
    const GeExplodeCtx3d* pCtx = nullptr;
    const int flags = kExplodeDefault | (drop ? kExplodeDropDegenerate : 0);
    const GePolylineSegment3dArray* pSegments = explodeSamples(host, *pSpline, params, flags, &pCtx);
    ASSERT_NE(pSegments, nullptr);
    EXPECT_EQ(pCtx->m_nSegments, 3u);
    if (drop)
    {
      ASSERT_EQ(pSegments->size(), 2u);
      EXPECT_EQ((*pSegments)[0].m_index, 0);
      EXPECT_EQ((*pSegments)[1].m_index, 2);
      EXPECT_EQ(pCtx->m_nLastSegment, 1);
    }
    else
    {
      ASSERT_EQ(pSegments->size(), 3u);
      EXPECT_EQ((*pSegments)[1].m_kind, kSegmentLine);
      EXPECT_EQ(pCtx->m_nFirstSegment, 0);
      EXPECT_EQ(pCtx->m_nLastSegment, 2);
    }
  }
}

TEST(WyCurvesExplodeSpline, ContextAndSampleParameters)
{
  const OdDbSplinePtr pSpline = SampleFixtures::wave(6);
  GePolylineSegment3dArray segments;
  GeExplodeCtx3d ctx;
  ASSERT_TRUE(ExplodeSplineToGeCurves(pSpline.get(), segments, kTol, 0.01, 0.3, &ctx,
                                      kExplodeDefault | kExplodeValues));
  EXPECT_EQ(ctx.m_dValue1, 0.01);
  EXPECT_EQ(ctx.m_dValue2, 0.3);
  ASSERT_GE(ctx.m_values.size(), 2u);
  EXPECT_EQ(ctx.m_values[0], 0.0);
  EXPECT_EQ(ctx.m_values.last(), 3.0);
  EXPECT_EQ(ctx.m_nSegments, ctx.m_values.size() / 2);
  // A deviation that would give the sampling no bound.
  EXPECT_FALSE(ExplodeSplineToGeCurves(pSpline.get(), segments, kTol, 0.0, 0.0));
  EXPECT_TRUE(segments.isEmpty());
}

TEST(WyCurvesExplodeSpline, CachedFormsAreStoredOnce)
{
  CWyObjectManagerHost host;
  const OdDbSplinePtr pSpline = SampleFixtures::wave(9);
  const GePolylineSegment3dArray* pFirst = nullptr;
  int flags = 0;
  ASSERT_TRUE(QueryExplodeSplineToGeCurves(pSpline.get(), nullptr, &pFirst, kTol, 0.01, 0.0));
  const GePolylineSegment3dArray* pSecond = nullptr;
  ASSERT_TRUE(QueryExplodeSplineToGeCurves(pSpline.get(), nullptr, &pSecond, kTol, 0.5, 0.0, nullptr, &flags));
  EXPECT_EQ(pSecond, pFirst);
  EXPECT_EQ(flags, kExplodeDefault);
  GePolylineSegment3dArray fresh;
  ASSERT_TRUE(ExplodeSplineToGeCurves(pSpline.get(), fresh, kTol, 0.01, 0.0));
  EXPECT_EQ(fresh.size(), pFirst->size());
  EXPECT_EQ(contextOf(host, pSpline.get())->GetObjFlags(), CWyCurveCtxCommon::kObjFlagExploded3d);

  const GePolylineSegment2dArray* pPlanar = nullptr;
  ASSERT_TRUE(QueryExplodeSplineToGeCurves(pSpline.get(), OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis),
                                           nullptr, &pPlanar, kTol, 0.01, 0.0));
  EXPECT_EQ(pPlanar->size(), pFirst->size());
}

TEST(WyCurvesExplodeObject, OtherClassesAreRefused)
{
  CWyObjectManagerHost host;
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 0, 0));
  GePolylineSegment3dArray segments;
  DbPolylineSegmentArray curves;
  const GePolylineSegment3dArray* pSegments = nullptr;
  const DbPolylineSegmentArray* pCurves = nullptr;
  EXPECT_FALSE(ExplodeObjectToGeCurves(pLine.get(), segments, kTol, 0.01, 0.0));
  EXPECT_FALSE(ExplodeObjectToDbCurves(pLine.get(), curves, kTol, 0.01, 0.0));
  EXPECT_FALSE(QueryExplodeObjectToGeCurves(pLine.get(), nullptr, &pSegments, kTol, 0.01, 0.0));
  EXPECT_FALSE(QueryExplodeObjectToDbCurves(pLine.get(), nullptr, &pCurves, kTol, 0.01, 0.0));
  EXPECT_EQ(pSegments, nullptr);
  EXPECT_EQ(pCurves, nullptr);
  EXPECT_EQ(host.manager.FindObj(pLine.get(), pLine->objectId()), nullptr);
}

TEST(WyCurvesExplodeObject, SplinesAndPolylinesIntoDatabaseCurves)
{
  const OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
  OdGePlane plane(OdGePoint3d(0, 0, 9), OdGeVector3d::kXAxis);
  OdDb::Planarity planarity = OdDb::kLinear;
  GePolylineSegment3dArray segments;
  ASSERT_TRUE(ExplodeObjectToGeCurves(pSpline.get(), segments, kTol, 0.01, 0.0, nullptr, 0, &plane, &planarity));
  EXPECT_EQ(planarity, OdDb::kLinear);
  EXPECT_EQ(plane.normal(), OdGeVector3d::kXAxis);

  DbPolylineSegmentArray curves;
  DbExplodeCtx ctx;
  ASSERT_TRUE(ExplodeObjectToDbCurves(pSpline.get(), curves, kTol, 0.01, 0.0, &ctx, kExplodeDefault));
  ASSERT_EQ(curves.size(), segments.size());
  for (unsigned i = 0; i < curves.size(); ++i)
  {
    const OdDbArc* pArc = OdDbArc::cast(curves[i].m_pCurve.get()).get();
    ASSERT_NE(pArc, nullptr);
    EXPECT_NEAR(pArc->radius(), kRadius, 1e-9);
    EXPECT_EQ(curves[i].m_bulge, segments[i].m_bulge);
  }
  EXPECT_FALSE(ctx.m_startRay.isNull());

  // A polyline of two straight pieces: lines of normal Z.
  const OdDbPolylinePtr pPolyline = DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  ASSERT_TRUE(ExplodeObjectToDbCurves(pPolyline.get(), curves, kTol, 0.01, 0.0));
  ASSERT_EQ(curves.size(), 2u);
  for (const DbPolylineSegment& s : curves)
  {
    const OdDbLine* pLine = OdDbLine::cast(s.m_pCurve.get()).get();
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(pLine->normal(), OdGeVector3d::kZAxis);
  }
}

TEST(WyCurvesExplodeObject, CachedSplineCurvesAreMadeOnce)
{
  CWyObjectManagerHost host;
  const OdDbSplinePtr pSpline = SampleFixtures::wave(7);
  const DbPolylineSegmentArray* pFirst = nullptr;
  const OdGePlane* pPlane = nullptr;
  const OdDb::Planarity* pPlanarity = nullptr;
  int flags = 12345;
  ASSERT_TRUE(QueryExplodeObjectToDbCurves(pSpline.get(), nullptr, &pFirst, kTol, 0.01, 0.0, nullptr, &flags, &pPlane,
                                           &pPlanarity));
  EXPECT_EQ(flags, 12345);
  EXPECT_EQ(*pPlanarity, OdDb::kNonPlanar);
  const OdDbCurve* pEntity = (*pFirst)[0].m_pCurve.get();
  const DbPolylineSegmentArray* pSecond = nullptr;
  ASSERT_TRUE(QueryExplodeSplineToDbCurves(pSpline.get(), nullptr, &pSecond, kTol, 0.5, 0.0));
  EXPECT_EQ(pSecond, pFirst);
  EXPECT_EQ((*pSecond)[0].m_pCurve.get(), pEntity);
  // The geometry explosion in space is stored too, with the default flags.
  const GePolylineSegment3dArray* pSegments = nullptr;
  flags = 0;
  ASSERT_TRUE(QueryExplodeObjectToGeCurves(pSpline.get(), nullptr, &pSegments, kTol, 0.01, 0.0, nullptr, &flags));
  EXPECT_EQ(flags, kExplodeDefault);
  EXPECT_EQ(pSegments->size(), pFirst->size());
}
