// Splines exploded into three-point arcs: an exact circle gives arcs of its
// own centre and radius whose bulges are tan(sweep/4) with the circle's
// turning sense; the pieces follow the count of sample points; the cached
// forms and the dispatchers over any object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "curves/WyCurvesSampleFixtures.h"
#include "curves/explode/WyCurvesExplodeObject.h"
#include "curves/sample/WyCurvesSampleQuery.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "ge/GeExtents2d.h"
#include "ge/GeInterval.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "host/ObjectManagerHost.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// The centre lies off the origin, so results measured about the origin by mistake would not pass;
// its z of 0 lets the tests measure angles in x and y alone.
const OdGePoint3d kCentre(2, 1, 0);
constexpr double kRadius = 3.0;

// The counter-clockwise sweep about the centre from a to b in XY.
double sweepAbout(const OdGePoint3d& c, const OdGePoint3d& a, const OdGePoint3d& b, bool clockwise)
{
  // The difference of two atan2 values can land on the wrong side of the half turn: from 170 to
  // -170 degrees it is -340, which the loop below lifts to 20. For a clockwise arc the sign is
  // turned first, so the result is a positive amount of turning in either sense.
  double sweep = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
  if (clockwise)
    sweep = -sweep;
  // The result lies above 0 and at most about one full turn. Coinciding points therefore give a
  // whole turn, not zero.
  while (sweep <= 0.0)
    sweep += 2.0 * M_PI;
  return sweep;
}

// The circle run clockwise: the same quarters mirrored in its horizontal.
OdDbSplinePtr clockwiseCircle()
{
  // Mirroring the control points in the line y = 1 through the centre keeps centre and radius but
  // turns the running sense round. Knots and weights are passed on unchanged, because a mirror is
  // an affine map and a rational curve follows its control points exactly.
  OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double tol = 0.0, knotTol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, tol, knotTol);
  // With the centre's y at 1, a control point at y = 4 goes to -2 and one at y = 1 stays.
  for (OdGePoint3d& p : points)
    p.y = 2.0 * kCentre.y - p.y;
  return SampleFixtures::nurbs(degree, points, knots, weights, closed);
}

// Gives null when the manager holds no context for the object or holds one of another type.
// Callers that dereference the result must first run a query that makes the context.
CWySplineCtx* contextOf(CWyObjectManagerHost& host, const OdDbObject* pObject)
{
  return dynamic_cast<CWySplineCtx*>(host.manager.FindObj(pObject, pObject->objectId()));
}

// The spline's sample record written by hand: the points of the spline at
// the parameters, valid for queries of deviation 0.01 over its range.
void storeSamples(CWySplineCtx& ctx, const OdDbSpline& spline, const std::vector<double>& params)
{
  // This is a reference to the context's own record, so the writes below change what later queries
  // on the same spline find.
  CWyObjectCtx::SamplePoints& record = *ctx.GetSamplePoints();
  // The record already holds the samples of the query that made it; without the reset the
  // hand-written ones would be appended behind them.
  record.Reset();
  for (double t : params)
  {
    // Points and parameters are appended in pairs, so that entry i of one array belongs to entry i
    // of the other.
    OdGePoint3d p;
    spline.getPointAtParam(t, p);
    record.m_points.append(p);
    record.m_params.append(t);
  }
  double start = 0.0, end = 0.0;
  spline.getStartParam(start);
  spline.getEndParam(end);
  // The interval is the spline's whole range even where the given parameters stop short of it, as
  // with samples up to 3.6 on a circle that runs to 4. A query over the full range then still
  // accepts the record.
  record.m_interval.set(start, end);
  record.m_dist1 = 0.01;
  // The flag is added to those already set, so the context's other flags survive.
  ctx.SetCtxFlags(ctx.GetCtxFlags() | CWyObjectCtx::kResetSamplePoints);
}

// The explosion in space of the given sample parameters.
const GePolylineSegment3dArray* explodeSamples(CWyObjectManagerHost& host, const OdDbSpline& spline,
                                               const std::vector<double>& params, int flags,
                                               const GeExplodeCtx3d** ppCtx)
{
  // The order matters: the first query makes the context, the samples are then overwritten, and
  // the explosion asks for the same deviation of 0.01 so that it works from the written samples
  // instead of sampling anew. The points returned here are not used.
  const OdGePoint3dArray* pPoints = nullptr;
  // An EXPECT, since the fatal ASSERT macros of GoogleTest can't be used in a function that
  // returns a value.
  EXPECT_TRUE(QuerySamplePoints(&spline, pPoints, nullptr, kTol, 0.01, 0.0));
  storeSamples(*contextOf(host, &spline), spline, params);
  const GePolylineSegment3dArray* pSegments = nullptr;
  // The flags are a by-value parameter, so whatever the query writes back through the pointer is
  // lost to the caller.
  if (!QueryExplodeSplineToGeCurves(&spline, nullptr, &pSegments, kTol, 0.01, 0.0, ppCtx, &flags))
    return nullptr;
  return pSegments;
}

// Evenly spaced from 0 to the given end, both included: n = 4 and 3.6 give 0, 1.2, 2.4 and 3.6. At
// least two samples are needed, as n = 1 would divide by zero.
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
    // More than four pieces means that the circle is cut finer than its quarters. It also keeps
    // the loop below from passing on an empty result.
    ASSERT_GT(segments.size(), 4u);
    // A bulge is positive for a counter-clockwise arc and negative for a clockwise one: a quarter
    // turn gives tan(22.5 degrees), about 0.414, or -0.414 when run clockwise.
    const double sign = clockwise ? -1.0 : 1.0;
    for (unsigned i = 0; i < segments.size(); ++i)
    {
      const GePolylineSegment3d& s = segments[i];
      ASSERT_EQ(s.m_kind, kSegmentArc) << i;
      EXPECT_EQ(s.m_index, static_cast<int>(i));
      EXPECT_NEAR(s.m_arc.center().distanceTo(kCentre), 0.0, 1e-9);
      EXPECT_NEAR(s.m_arc.radius(), kRadius, 1e-9);
      // The expected bulge is worked out from the arc's own end points, so the check does not
      // depend on where the sampling happened to cut the circle.
      const double sweep = sweepAbout(kCentre, s.m_arc.startPoint(), s.m_arc.endPoint(), clockwise);
      EXPECT_NEAR(s.m_bulge, sign * std::tan(sweep / 4.0), 1e-9) << i;
      EXPECT_EQ(s.m_startWidth, 0.0);
      EXPECT_EQ(s.m_endWidth, 0.0);
    }
    // The loop has to close: the last arc ends where the first begins.
    EXPECT_TRUE(segments.last().m_arc.endPoint().isEqualTo(segments[0].m_arc.startPoint(), OdGeTol(1e-9)));

    // The planar form in XY: the same arcs, the same bulges; the plane's
    // origin plays no part.
    for (const OdGePoint3d& origin : {OdGePoint3d::kOrigin, OdGePoint3d(5, -7, 3)})
    {
      GePolylineSegment2dArray planar;
      ASSERT_TRUE(ExplodeSplineToGeCurves(pSpline.get(), OdGePlane(origin, OdGeVector3d::kZAxis), planar, kTol,
                                          1e-3, 0.0));
      // Fatal on a mismatch, because the loop below reads both arrays with the same index.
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
  // A piece takes three samples and shares its last with the next piece, so n samples give n / 2
  // pieces, rounded down. An odd count comes out even: 5 samples make pieces 0-2 and 2-4. An even
  // count leaves one interval over: 4 samples make piece 0-2 and a short piece 2-3.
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
    // Ending at 3.6 keeps the last sample away from the seam at 4, where it would coincide with
    // the first.
    const std::vector<double> params = evenParams(c.samples, 3.6);
    const GeExplodeCtx3d* pCtx = nullptr;
    const GePolylineSegment3dArray* pSegments = explodeSamples(host, *pSpline, params, kExplodeDefault, &pCtx);
    ASSERT_NE(pSegments, nullptr);
    ASSERT_EQ(pSegments->size(), c.kinds.size()) << c.samples;
    EXPECT_EQ(pCtx->m_nSegments, c.kinds.size());
    EXPECT_EQ(pCtx->m_nFirstSegment, 0);
    // First and last are positions in the array of segments, so the last is one less than the size
    // when nothing is dropped.
    EXPECT_EQ(pCtx->m_nLastSegment, static_cast<int>(c.kinds.size()) - 1);
    OdGePoint3d p;
    for (unsigned k = 0; k < pSegments->size(); ++k)
    {
      const GePolylineSegment3d& s = (*pSegments)[k];
      EXPECT_EQ(s.m_kind, c.kinds[k]);
      EXPECT_EQ(s.m_index, static_cast<int>(k));
      EXPECT_NEAR(s.m_arc.center().distanceTo(kCentre), 0.0, 1e-9);
      // Piece k starts at sample 2k, the short last one included: of 4 samples piece 1 starts at
      // sample 2, parameter 2.4, although its arc is fitted through samples 1 to 3.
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
  // The piece falls back to a line of no length, yet it is stored, counted and numbered like any
  // other.
  EXPECT_EQ((*pSegments)[0].m_kind, kSegmentLine);
  EXPECT_EQ((*pSegments)[0].m_index, 0);
  EXPECT_EQ(pCtx->m_nFirstSegment, 0);
  EXPECT_EQ(pCtx->m_nLastSegment, 0);
  EXPECT_EQ(pCtx->m_nSegments, 1u);
}

TEST(WyCurvesExplodeSpline, DegeneratePieceDroppedOrKept)
{
  // Seven samples make three pieces: 0 to 0.8, one with all three samples at 0.8, and 0.8 to 2.4.
  // Only the middle one is degenerate, so its neighbours still have to come out right.
  const std::vector<double> params = {0.0, 0.4, 0.8, 0.8, 0.8, 1.6, 2.4};
  for (bool drop : {true, false})
  {
    // Each pass has its own host and spline, so an explosion stored under the other flags cannot
    // answer this one.
    CWyObjectManagerHost host;
    const OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
    const GeExplodeCtx3d* pCtx = nullptr;
    const int flags = kExplodeDefault | (drop ? kExplodeDropDegenerate : 0);
    const GePolylineSegment3dArray* pSegments = explodeSamples(host, *pSpline, params, flags, &pCtx);
    ASSERT_NE(pSegments, nullptr);
    // The count covers pieces before dropping, so it is 3 in both passes even where two segments
    // are left.
    EXPECT_EQ(pCtx->m_nSegments, 3u);
    if (drop)
    {
      ASSERT_EQ(pSegments->size(), 2u);
      EXPECT_EQ((*pSegments)[0].m_index, 0);
      // A segment keeps the number of its piece, so dropping leaves a gap: 0, then 2. The last
      // segment in the context is a position in the array instead, hence 1.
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
  // The context hands back the two distances it was called with, here the deviation 0.01 and the
  // second limit 0.3, unrounded.
  EXPECT_EQ(ctx.m_dValue1, 0.01);
  EXPECT_EQ(ctx.m_dValue2, 0.3);
  ASSERT_GE(ctx.m_values.size(), 2u);
  // The values are the sample parameters; the first and last must be the ends of the wave's range,
  // 0 and 3.
  EXPECT_EQ(ctx.m_values[0], 0.0);
  EXPECT_EQ(ctx.m_values.last(), 3.0);
  // The same rule of n / 2 pieces, now for samples chosen by the sampling itself.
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
  // The second query asks for a coarser deviation, 0.5, and gets the very same array: the finer
  // stored result serves it. The flags go in as 0 and come back as those the stored explosion was
  // made with.
  ASSERT_TRUE(QueryExplodeSplineToGeCurves(pSpline.get(), nullptr, &pSecond, kTol, 0.5, 0.0, nullptr, &flags));
  EXPECT_EQ(pSecond, pFirst);
  EXPECT_EQ(flags, kExplodeDefault);
  GePolylineSegment3dArray fresh;
  ASSERT_TRUE(ExplodeSplineToGeCurves(pSpline.get(), fresh, kTol, 0.01, 0.0));
  EXPECT_EQ(fresh.size(), pFirst->size());
  // Tested for equality and not as a single bit, so at this point the explosion in space must be
  // the one object flag set. The planar query follows after this check.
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
  // The line is given a length, so it is refused for its class and not for being degenerate.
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
  // The refusal comes before any context is made, so the manager must still know nothing of the
  // line.
  EXPECT_EQ(host.manager.FindObj(pLine.get(), pLine->objectId()), nullptr);
}

TEST(WyCurvesExplodeObject, SplinesAndPolylinesIntoDatabaseCurves)
{
  const OdDbSplinePtr pSpline = SampleFixtures::circle(kCentre, kRadius);
  // Marker values that a circle in XY would not produce. For a spline the dispatcher succeeds but
  // leaves plane and planarity as they were, which the two checks after the call rely on.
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
    // The raw pointer outlives the temporary smart pointer of the cast because the array element
    // still holds a reference to the arc.
    const OdDbArc* pArc = OdDbArc::cast(curves[i].m_pCurve.get()).get();
    ASSERT_NE(pArc, nullptr);
    EXPECT_NEAR(pArc->radius(), kRadius, 1e-9);
    // Exact equality, with no tolerance: the database curves must carry over the very bulges of
    // the geometry segments.
    EXPECT_EQ(curves[i].m_bulge, segments[i].m_bulge);
  }
  EXPECT_FALSE(ctx.m_startRay.isNull());

  // A polyline of two straight pieces: lines of normal Z.
  const OdDbPolylinePtr pPolyline = DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  // The array is reused while still full of arcs; a size of exactly 2 shows that the call replaces
  // the contents and does not append.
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
  // A marker: for a spline this dispatcher leaves the caller's flags untouched, unlike the
  // geometry form at the end of the test, which writes them.
  int flags = 12345;
  ASSERT_TRUE(QueryExplodeObjectToDbCurves(pSpline.get(), nullptr, &pFirst, kTol, 0.01, 0.0, nullptr, &flags, &pPlane,
                                           &pPlanarity));
  EXPECT_EQ(flags, 12345);
  EXPECT_EQ(*pPlanarity, OdDb::kNonPlanar);
  // Keeping the entity's address lets the second query prove that the curves themselves are shared
  // and not made again inside the same array.
  const OdDbCurve* pEntity = (*pFirst)[0].m_pCurve.get();
  const DbPolylineSegmentArray* pSecond = nullptr;
  // The spline's own function finds what the dispatcher stored, so both work on one cached record,
  // again for a coarser deviation.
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

namespace
{
// A wavy cubic in the plane through the origin tilted about the y axis by
// the angle from XY: its local point (u, v) lies at (u cos a, v, u sin a).
// Seen edge on it runs up and down the y axis.
OdDbSplinePtr tiltedWave(double angle)
{
  OdGePoint3dArray points;
  for (int i = 0; i < 12; ++i)
  {
    // The tilt leaves v alone and shrinks u by cos a in the view along Z: the last u of 16.5 shows
    // as 8.25 at 60 degrees, about 0.29 at 89 and practically 0 at 90.
    const double u = 1.5 * i, v = 4.0 * std::sin(0.9 * i) + 0.3 * i;
    points.append(OdGePoint3d(u * std::cos(angle), v, u * std::sin(angle)));
  }
  return SampleFixtures::cubic(points);
}

// Points along a planar record: its chord, or its arc densely.
std::vector<OdGePoint2d> recordPoints(const GePolylineSegment2d& s)
{
  std::vector<OdGePoint2d> points;
  if (s.m_kind == kSegmentLine)
    return {s.m_line.startPoint(), s.m_line.endPoint()};
  // The arc is walked evenly through its own parameter interval in 400 steps, so both of its ends
  // are among the points.
  OdGeInterval interval(1e-12);
  s.m_arc.getInterval(interval);
  for (int j = 0; j <= 400; ++j)
    points.push_back(s.m_arc.evalPoint(interval.lowerBound() + interval.length() * j / 400));
  return points;
}

double segmentDistance(const OdGePoint2d& p, const OdGePoint2d& a, const OdGePoint2d& b)
{
  const OdGeVector2d d = b - a;
  const double length2 = d.lengthSqrd();
  // The foot of the perpendicular is held within the segment. For p = (3, 1) and the segment (0,
  // 0) to (2, 0), t is 1.5, held to 1, and the distance is that to the end, about 1.41. A segment
  // of no length gives t = 0 and so the distance to its single point.
  const double t = length2 > 0.0 ? std::clamp((p - a).dotProduct(d) / length2, 0.0, 1.0) : 0.0;
  return (a + d * t - p).length();
}

double polylineDistance(const OdGePoint2d& p, const std::vector<OdGePoint2d>& polyline)
{
  // The polyline must have at least one point. Starting from the first one also makes a polyline
  // of a single point work.
  double best = (polyline.front() - p).length();
  for (std::size_t i = 1; i < polyline.size(); ++i)
    best = std::min(best, segmentDistance(p, polyline[i - 1], polyline[i]));
  return best;
}

// Polylines with their boxes: only those whose box comes within the limit
// of a point are measured; farther ones count as beyond it.
struct Chunks
{
  explicit Chunks(std::vector<std::vector<OdGePoint2d>> polylines) : lines(std::move(polylines))
  {
    // The loop runs over the member, since the parameter has been moved from by now. Box i belongs
    // to line i.
    for (const auto& line : lines)
    {
      OdGeExtents2d box;
      for (const OdGePoint2d& p : line)
        box.addPoint(p);
      boxes.push_back(box);
    }
  }

  double distance(const OdGePoint2d& p, double limit) const
  {
    // This stays the result when no box is near, a value so large that the caller's bound must
    // fail.
    double best = 1e300;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
      const OdGePoint2d lo = boxes[i].minPoint(), hi = boxes[i].maxPoint();
      // A box grown by the limit holds every point within the limit of its polyline, so skipping
      // loses no distance up to the limit. With a limit of 0.01 and a box from x = 0 to 1, a point
      // at x = 1.02 is skipped.
      if (p.x < lo.x - limit || p.x > hi.x + limit || p.y < lo.y - limit || p.y > hi.y + limit)
        continue;
      best = std::min(best, polylineDistance(p, lines[i]));
    }
    return best;
  }

  std::vector<std::vector<OdGePoint2d>> lines;
  std::vector<OdGeExtents2d> boxes;
};

// The largest distance, both ways, between the records and the spline seen
// along Z: (x, y) of its points at dense parameters. Distances beyond ten
// deviations are not told apart.
double deviationSeenAlongZ(const OdDbSpline& spline, const GePolylineSegment2dArray& records, double deviation)
{
  double start = 0.0, end = 0.0;
  spline.getStartParam(start);
  spline.getEndParam(end);
  std::vector<OdGePoint2d> image;
  for (int j = 0; j <= 20000; ++j)
  {
    OdGePoint3d p;
    spline.getPointAtParam(start + (end - start) * j / 20000, p);
    image.push_back(OdGePoint2d(p.x, p.y));
  }
  std::vector<std::vector<OdGePoint2d>> imageParts, pieces;
  // Parts take 51 points but advance by 50, so neighbours share an end point and no gap opens
  // between them. The condition on j + 1 avoids a last part of one point.
  for (std::size_t j = 0; j + 1 < image.size(); j += 50)
    imageParts.emplace_back(image.begin() + j, image.begin() + std::min(j + 51, image.size()));
  for (const GePolylineSegment2d& s : records)
    pieces.push_back(recordPoints(s));
  // The image parts are moved in, but the pieces are copied, because their points are walked again
  // below.
  const Chunks spline2d(std::move(imageParts)), records2d(pieces);
  double worst = 0.0;
  // Both directions are needed: this one finds stretches of the spline that no record covers, the
  // next finds records that stray from the spline.
  for (const OdGePoint2d& p : image)
    worst = std::max(worst, records2d.distance(p, 10 * deviation));
  for (const auto& piece : pieces)
    for (const OdGePoint2d& q : piece)
      worst = std::max(worst, spline2d.distance(q, 10 * deviation));
  return worst;
}
} // namespace

TEST(WyCurvesExplodeSpline, PlanarPiecesStayWithinTheDeviationOfTheSplineSeenAlongTheNormal)
{
  // The target plane XY: its coordinates are the world's x and y.
  ASSERT_TRUE(OdGeMatrix3d::worldToPlane(OdGeVector3d::kZAxis).isEqualTo(OdGeMatrix3d::kIdentity));
  const double deviation = 1e-3;
  // Near edge on, at 89 degrees, no share of arcs is asked for; at 90 there must be none at all.
  const struct
  {
    double degrees;
    bool arcs;
  } cases[] = {{0, true}, {1, true}, {30, true}, {60, true}, {89, false}, {90, false}};
  for (const auto& c : cases)
  {
    const OdDbSplinePtr pSpline = tiltedWave(c.degrees * kPi / 180.0);
    for (const bool cached : {false, true})
    {
      CWyObjectManagerHost host;
      GePolylineSegment2dArray fresh;
      const GePolylineSegment2dArray* pRecords = &fresh;
      const OdGePlane plane(OdGePoint3d(0, 0, -4), OdGeVector3d::kZAxis);
      const bool exploded =
        cached ? QueryExplodeSplineToGeCurves(pSpline.get(), plane, nullptr, &pRecords, kTol, deviation, 0.0)
               : ExplodeSplineToGeCurves(pSpline.get(), plane, fresh, kTol, deviation, 0.0);
      ASSERT_TRUE(exploded) << c.degrees << (cached ? " cached" : "");
      unsigned arcs = 0;
      for (unsigned i = 0; i < pRecords->size(); ++i)
      {
        arcs += (*pRecords)[i].m_kind == kSegmentArc ? 1 : 0;
        if (i > 0)
        {
          EXPECT_TRUE((*pRecords)[i - 1].EndPoint().isEqualTo((*pRecords)[i].StartPoint(), OdGeTol(1e-9)))
            << c.degrees << " degrees: the records run on at " << i;
          // Numbers may repeat, as a piece that folds in the view gives two records with the same
          // number, but they must not go back.
          EXPECT_GE((*pRecords)[i].m_index, (*pRecords)[i - 1].m_index);
        }
      }
      const double worst = deviationSeenAlongZ(*pSpline, *pRecords, deviation);
      EXPECT_LE(worst, deviation * (1 + 1e-6)) << c.degrees << " degrees, " << pRecords->size() << " records";
      if (c.arcs)
      {
        // At least half of the records must be arcs: of 10 records, 5 are enough.
        EXPECT_GE(2 * arcs, pRecords->size()) << c.degrees << " degrees: mostly arcs";
      }
      if (c.degrees == 90)
      {
        EXPECT_EQ(arcs, 0u) << "seen edge on, the spline is a line";
      }
    }
  }
}

TEST(WyCurvesExplodeSpline, CachedValuesAndACachedFailureKeepTheSamples)
{
  {
    // Flag 8: the stored record's values are the stored sample parameters.
    CWyObjectManagerHost host;
    const OdDbSplinePtr pSpline = SampleFixtures::wave(7);
    int flags = kExplodeDefault | kExplodeValues;
    const GePolylineSegment3dArray* pSegments = nullptr;
    const GeExplodeCtx3d* pCtx = nullptr;
    ASSERT_TRUE(QueryExplodeSplineToGeCurves(pSpline.get(), nullptr, &pSegments, kTol, 0.01, 0.0, &pCtx, &flags));
    const OdGePoint3dArray* pPoints = nullptr;
    const OdGeDoubleArray* pParams = nullptr;
    // Asked with the same tolerances as the explosion, this returns the sampling it was built on,
    // so the values can be compared exactly.
    ASSERT_TRUE(QuerySamplePoints(pSpline.get(), pPoints, &pParams, kTol, 0.01, 0.0));
    ASSERT_NE(pCtx, nullptr);
    ASSERT_EQ(pCtx->m_values.size(), pParams->size());
    for (unsigned i = 0; i < pParams->size(); ++i)
      EXPECT_EQ(pCtx->m_values[i], (*pParams)[i]);
    EXPECT_EQ(flags, kExplodeDefault | kExplodeValues);
    // The planar form the same.
    const GePolylineSegment2dArray* pPlanar = nullptr;
    const GeExplodeCtx* pPlanarCtx = nullptr;
    // Here the values are asked for without the default flags, and they must be filled in all the
    // same.
    int planarFlags = kExplodeValues;
    ASSERT_TRUE(QueryExplodeSplineToGeCurves(pSpline.get(), OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis),
                                             nullptr, &pPlanar, kTol, 0.01, 0.0, &pPlanarCtx, &planarFlags));
    ASSERT_EQ(pPlanarCtx->m_values.size(), pParams->size());
    EXPECT_EQ(pPlanarCtx->m_values.last(), pParams->last());
  }
  {
    // Every piece of a spline shrunk to a point is dropped under flag 64: the
    // query fails and stores nothing, but its context keeps the samples.
    CWyObjectManagerHost host;
    OdGePoint3dArray points;
    // Five equal control points make every point of the curve the same, so no piece has any
    // extent.
    for (int i = 0; i < 5; ++i)
      points.append(OdGePoint3d(1, 2, 3));
    const OdDbSplinePtr pSpline = SampleFixtures::cubic(points);
    int flags = kExplodeDefault | kExplodeDropDegenerate;
    const GePolylineSegment3dArray* pSegments = nullptr;
    EXPECT_FALSE(QueryExplodeSplineToGeCurves(pSpline.get(), nullptr, &pSegments, kTol, 0.01, 0.0, nullptr, &flags));
    CWySplineCtx* pCtx = contextOf(host, pSpline.get());
    ASSERT_NE(pCtx, nullptr) << "the context made by the query stays";
    // The single bit is tested here: the failed explosion must not be marked as stored, whatever
    // else the context records.
    EXPECT_EQ(pCtx->GetObjFlags() & CWyCurveCtxCommon::kObjFlagExploded3d, 0);
    EXPECT_GE(pCtx->GetSamplePoints()->m_points.size(), 2u) << "with its sample points";
  }
}

TEST(WyCurvesExplodeSpline, APlanarPieceThatFoldsGivesTwoChordsOfOnePiece)
{
  // Seen along Z the quadratic runs out along x to 16/7 and back to 1: the
  // chord from the first sample to the last misses the fold, so the piece
  // gives the chords through its middle sample (2.25, 0), both numbered 0.
  CWyObjectManagerHost host;
  // With control points x = 0, 4, 1 the x coordinate is 8t - 7t², largest at t = 4/7 with 16/7. At
  // the middle sample t = 0.5 it is 4 - 1.75 = 2.25, and at t = 1 it is 1. The z of 2t vanishes in
  // the view.
  const OdDbSplinePtr pSpline =
    DbTest::splineOf({2, {{0, 0, 0}, {4, 0, 1}, {1, 0, 2}}, {0, 0, 0, 1, 1, 1}, {}});
  const OdGePoint3dArray* pPoints = nullptr;
  ASSERT_TRUE(QuerySamplePoints(pSpline.get(), pPoints, nullptr, kTol, 0.01, 0.0));
  // Three samples make exactly one piece, so both resulting records have to come from it. The
  // query before this is what makes the context written to here.
  storeSamples(*contextOf(host, pSpline.get()), *pSpline, {0.0, 0.5, 1.0});
  const GePolylineSegment2dArray* pRecords = nullptr;
  const GeExplodeCtx* pCtx = nullptr;
  ASSERT_TRUE(QueryExplodeSplineToGeCurves(pSpline.get(), OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis),
                                           nullptr, &pRecords, kTol, 0.01, 0.0, &pCtx));
  ASSERT_EQ(pRecords->size(), 2u);
  const OdGePoint2d ends[] = {{0, 0}, {2.25, 0}, {1, 0}};
  for (unsigned i = 0; i < 2; ++i)
  {
    EXPECT_EQ((*pRecords)[i].m_kind, kSegmentLine);
    EXPECT_EQ((*pRecords)[i].m_index, 0);
    EXPECT_TRUE((*pRecords)[i].m_line.startPoint().isEqualTo(ends[i], OdGeTol(1e-12)));
    EXPECT_TRUE((*pRecords)[i].m_line.endPoint().isEqualTo(ends[i + 1], OdGeTol(1e-12)));
  }
  // Pieces and records part here: one piece is counted, while the last position in the array is 1.
  EXPECT_EQ(pCtx->m_nSegments, 1u);
  EXPECT_EQ(pCtx->m_nFirstSegment, 0);
  EXPECT_EQ(pCtx->m_nLastSegment, 1);
}
