// The stages below the spline snap entry on segments whose answers follow
// from their geometry: the cutting into pieces with gaps, the existence test
// on a quarter circle and a straight segment, and the search of one segment
// with its end tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/constructions/WyConstructionsSpline.h"
#include "curves/constructions/WyConstructionsSplinePrivate.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

using namespace WyCurvesHelper;

namespace
{
const double kS2 = std::sqrt(0.5);

// The quarter circle of radius 5 from (5, 0) to (0, 5) as an exact rational
// quadratic on [0, 1]; closed flag as asked (the closed one is only marked
// so, to choose the other sub-curve function).
SISLCurve* quarterCircle(bool closed = false)
{
  double knots[] = {0, 0, 0, 1, 1, 1};
  double coefs[] = {5, 0, 0, 1, 5 * kS2, 5 * kS2, 0, kS2, 0, 5, 0, 1};
  SISLCurve* pCurve = newCurve(3, 3, knots, coefs, 2, 3, 1);
  pCurve->cuopen = closed ? 0 : 1;
  return pCurve;
}

SISLCurve* quarterCircle2d()
{
  double knots[] = {0, 0, 0, 1, 1, 1};
  double coefs[] = {5, 0, 1, 5 * kS2, 5 * kS2, kS2, 0, 5, 1};
  return newCurve(3, 3, knots, coefs, 2, 2, 1);
}

SISLCurve* straightCubic()
{
  double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  double coefs[] = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0};
  return newCurve(4, 4, knots, coefs, 1, 3, 1);
}

SplineFrenetFrame3d frameAt(SISLCurve* pCurve, double t)
{
  SplineFrenetFrame3d frame;
  EXPECT_TRUE(GetSplineFrenetFrameByParam(pCurve, t, frame));
  return frame;
}

// The angle of a point of the quarter circle.
double angleOf(const OdGePoint3d& p)
{
  return std::atan2(p.y, p.x);
}

OdGePoint3d pointAt(SISLCurve* pCurve, double t)
{
  OdGePoint3d p;
  EXPECT_TRUE(GetPointByParam(pCurve, t, p));
  return p;
}

const double kTouch = std::acos(5.0 / std::sqrt(32.0)) * 180.0 / kPi;

OdGePoint3d touch(double degrees)
{
  return OdGePoint3d(5 * std::cos(degrees * kPi / 180.0), 5 * std::sin(degrees * kPi / 180.0), 0);
}

SplineFrenetFrame3d quarterFrame(double degrees)
{
  const double a = degrees * kPi / 180.0;
  SplineFrenetFrame3d f;
  f.m_point.set(5 * std::cos(a), 5 * std::sin(a), 0);
  f.m_tangent = OdGeVector3d(-std::sin(a), std::cos(a), 0);
  f.m_normal = OdGeVector3d(-std::cos(a), -std::sin(a), 0);
  f.m_binormal = OdGeVector3d(0, 0, 1);
  return f;
}
} // namespace

// Cuts of [0, 1]: none, at a parameter, with a gap whose ends lie where the
// closest points of P -+ g T are (on the circle at the angle of P -+
// atan(g / 5)), and the pieces from the sub-curve functions with the
// original parameters.
TEST(WyConstructionsSplineSplit, PiecesRangesAndFrames)
{
  for (bool closed : {false, true})
  {
    SCOPED_TRACE(closed ? "closed" : "open");
    CWySislCurveAutoPtr curve(quarterCircle(closed));
    const SplineFrenetFrame3d f0 = frameAt(curve.get(), 0), f1 = frameAt(curve.get(), 1);
    OdArray<SplineParamRange> ranges;
    CWySislCurveAutoPtrArray pieces;
    OdArray<SplineFramePair3d> frames;
    ASSERT_TRUE(SplitSislCurveSegment(curve.get(), 0, 1, f0, f1, OdGeDoubleArray(), nullptr, kTol, &ranges,
                                      &pieces, &frames));
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0], SplineParamRange(0, 1));
    EXPECT_TRUE(IsWithin(frames[0].first.m_point, {5, 0, 0}, 1e-12)) << "the start frame evaluated";
    EXPECT_EQ(frames[0].second.m_point, f1.m_point);

    OdGeDoubleArray params;
    params.append(0.25);
    ranges.clear();
    pieces.clear();
    frames.clear();
    ASSERT_TRUE(
      SplitSislCurveSegment(curve.get(), 0, 1, f0, f1, params, nullptr, kTol, &ranges, &pieces, &frames));
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0], SplineParamRange(0, 0.25));
    EXPECT_EQ(ranges[1], SplineParamRange(0.25, 1));
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[1].get()->et[0], 0.25) << "the piece keeps the curve's parameters";
    EXPECT_TRUE(IsWithin(pointAt(pieces[0].get(), 0.25), pointAt(curve.get(), 0.25), 1e-12));
    EXPECT_EQ(frames[0].first.m_point, f0.m_point);
    EXPECT_TRUE(IsWithin(frames[0].second.m_point, pointAt(curve.get(), 0.25), 1e-12));

    const double g = 0.5;
    OdGeDoubleArray gaps;
    gaps.append(g);
    ranges.clear();
    frames.clear();
    ASSERT_TRUE(
      SplitSislCurveSegment(curve.get(), 0, 1, f0, f1, params, &gaps, kTol, &ranges, nullptr, &frames));
    ASSERT_EQ(ranges.size(), 2u);
    const double at = angleOf(pointAt(curve.get(), 0.25)), off = std::atan(g / 5.0);
    EXPECT_NEAR(angleOf(pointAt(curve.get(), ranges[0].second)), at - off, 1e-9);
    EXPECT_NEAR(angleOf(pointAt(curve.get(), ranges[1].first)), at + off, 1e-9);
    EXPECT_EQ(ranges[1].second, 1.0);
  }
}

// Refusals and partial results: no outputs, a chord against the start
// tangent, the other dimension, and a failure at the second cut (beyond the
// curve) that keeps the first piece.
TEST(WyConstructionsSplineSplit, RefusalsKeepWhatWasAppended)
{
  CWySislCurveAutoPtr curve(quarterCircle()), planar(quarterCircle2d());
  const SplineFrenetFrame3d f0 = frameAt(curve.get(), 0), f1 = frameAt(curve.get(), 1);
  OdGeDoubleArray params;
  params.append(0.5);
  EXPECT_FALSE(SplitSislCurveSegment(curve.get(), 0, 1, f0, f1, params, nullptr, kTol, nullptr, nullptr, nullptr));
  OdArray<SplineParamRange> ranges;
  SplineFrenetFrame3d backwards = f0;
  backwards.m_tangent = -f0.m_tangent;
  EXPECT_FALSE(SplitSislCurveSegment(curve.get(), 0, 1, backwards, f1, params, nullptr, kTol, &ranges, nullptr,
                                     nullptr));
  SplineFrenetFrame3d across = f0;
  across.m_tangent = OdGeVector3d(1, 1, 0).normal();
  EXPECT_FALSE(SplitSislCurveSegment(curve.get(), 0, 1, across, f1, params, nullptr, kTol, &ranges, nullptr,
                                     nullptr));
  EXPECT_TRUE(ranges.isEmpty());
  EXPECT_FALSE(SplitSislCurveSegment(planar.get(), 0, 1, f0, f1, params, nullptr, kTol, &ranges, nullptr, nullptr));
  params.append(7.0);
  CWySislCurveAutoPtrArray pieces;
  EXPECT_FALSE(SplitSislCurveSegment(curve.get(), 0, 1, f0, f1, params, nullptr, kTol, &ranges, &pieces, nullptr));
  EXPECT_EQ(pieces.size(), 1);
  EXPECT_EQ(ranges.size(), 2u);

  // The pair form: two pieces handed out, the caller's to free.
  SplineParamRange first, second;
  SISLCurve* pFirst = nullptr;
  SISLCurve* pSecond = nullptr;
  ASSERT_TRUE(SplitSislCurveSegment(curve.get(), 0, 1, f0, f1, 0.5, 0.0, kTol, &first, &second, &pFirst, &pSecond,
                                    nullptr, nullptr));
  CWySislCurveAutoPtr own1(pFirst), own2(pSecond);
  EXPECT_EQ(first, SplineParamRange(0, 0.5));
  EXPECT_EQ(second, SplineParamRange(0.5, 1));
  EXPECT_TRUE(IsWithin(pointAt(pFirst, 0.5), pointAt(pSecond, 0.5), 1e-12));
  EXPECT_FALSE(SplitSislCurveSegment(curve.get(), 0, 1, f0, f1, 0.5, 0.0, kTol, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr));
}

// The kinds on the quarter circle (normals to the inside) and on a straight
// segment, by the pick's side of each end's tangent and normal lines.
TEST(WyConstructionsSplineExists, KindsByThePicksSides)
{
  CWySislCurveAutoPtr curve(quarterCircle()), straight(straightCubic());
  const SplineFrenetFrame3d f0 = quarterFrame(0), f1 = quarterFrame(90);
  const OdGeTol tol(1e-10, 1e-10);
  struct Case
  {
    const char* name;
    OdGePoint3d pick;
    int perp;
    int tan;
  } cases[] = {
    // Inside both tangent lines and on the corner's side of the chord a
    // tangent point may exist (the search finds none here)...
    {"between the chord and the arc", {3, 3, 0}, kSegmentSnapSearch, kSegmentSnapSearch},
    // ...on the centre's side of the chord none.
    {"on the centre's side of the chord", {2, 2, 0}, kSegmentSnapSearch, kSegmentSnapNone},
    {"beyond the corner of the tangent lines", {6, 6, 0}, kSegmentSnapClosest, kSegmentSnapNone},
    {"between the arc and the corner", {4.5, 4.5, 0}, kSegmentSnapSearch, kSegmentSnapSearch},
    {"inside at one end, outside at the other", {6, 4, 0}, kSegmentSnapClosest, kSegmentSnapSearch},
    {"abreast of the start", {6, 0, 0}, kSegmentSnapNone, kSegmentSnapSearch},
    {"below the start", {6, -1, 0}, kSegmentSnapNone, kSegmentSnapSearch},
    {"out of the plane by more than half the tolerance", {4.5, 4.5, 1e-9}, kSegmentSnapSearch, kSegmentSnapNone},
    {"out of the plane by less", {4.5, 4.5, 1e-11}, kSegmentSnapSearch, kSegmentSnapSearch},
  };
  const PickPointSislCurveSegment3dRef segment{curve.get(), OdGePoint3d()};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    bool linear = false;
    int perp = -1, tan = -1;
    const bool any = IsPointHasOsnapPointsToSplineSegment(segment, 0, 1, c.pick - f0.m_point, c.pick - f1.m_point,
                                                          f0, f1, tol, linear, false, &perp, &tan);
    EXPECT_FALSE(linear);
    EXPECT_EQ(perp, c.perp);
    EXPECT_EQ(tan, c.tan);
    EXPECT_EQ(any, c.perp != kSegmentSnapNone || c.tan != kSegmentSnapNone);
  }
  SplineFrenetFrame3d s0, s1;
  s0.m_point.set(0, 0, 0);
  s1.m_point.set(3, 0, 0);
  s0.m_tangent = s1.m_tangent = OdGeVector3d(1, 0, 0);
  const PickPointSislCurveSegment3dRef line{straight.get(), OdGePoint3d()};
  for (const auto& [pick, foot] : {std::pair<OdGePoint3d, bool>({0, 2, 0}, true), {{3, -1, 0}, true},
                                   {{1.5, 4, 2}, true}, {{-0.1, 1, 0}, false}, {{3.1, 1, 0}, false}})
  {
    SCOPED_TRACE(GeExpect::text(pick));
    bool linear = false;
    int perp = -1, tan = -1;
    EXPECT_EQ(IsPointHasOsnapPointsToSplineSegment(line, 0, 1, pick - s0.m_point, pick - s1.m_point, s0, s1, tol,
                                                   linear, false, &perp, &tan),
              foot);
    EXPECT_TRUE(linear);
    EXPECT_EQ(perp, foot ? kSegmentSnapSearch : kSegmentSnapNone);
    EXPECT_EQ(tan, kSegmentSnapNone);
  }
}

// One segment: the pick on its end, on the normal line at its start (the
// start and the foot beyond it), a tangent point at an end, and the closest
// point of a pick on the outer side.
TEST(WyConstructionsSplineSegment, EndTestsAndSearch)
{
  CWySislCurveAutoPtr curve(quarterCircle());
  const SplineFrenetFrame3d f0 = frameAt(curve.get(), 0), f1 = frameAt(curve.get(), 1);
  const OdGeTol tol(1e-10, 1e-10);
  struct Case
  {
    const char* name;
    OdGePoint3d pick;
    bool testStart;
    bool result;
    std::vector<double> perpParams;
    std::vector<OdGePoint3d> tanPoints;
  } cases[] = {
    {"on the end point", {0, 5, 0}, true, true, {1.0}, {}},
    {"on the start point, start tested", {5, 0, 0}, true, true, {0.0}, {}},
    // Untested, the start is where the pick sees the curve touched.
    {"on the start point, start not tested", {5, 0, 0}, false, true, {}, {{5, 0, 0}}},
    // The start, and the rest searched: the touching point at acos(5 / 7).
    {"on the start's normal line, outside", {7, 0, 0}, true, false, {0.0}, {{25.0 / 7, std::sqrt(24.0) * 5 / 7, 0}}},
    {"on the end's tangent line", {-3, 5, 0}, true, true, {}, {{0, 5, 0}}},
    // Close to the arc: both touching points, 45 -+ acos(5 / sqrt(32)) degrees.
    {"outside, its foot inside", {4, 4, 0}, true, true, {0.5}, {touch(45 - kTouch), touch(45 + kTouch)}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGeDoubleArray perpParams, tanParams;
    OdGePoint3dArray perpPoints, tanPoints;
    const PickPointSislCurveSegment3dRef segment{curve.get(), c.pick};
    EXPECT_EQ(CalculateSplineSegmentOsnapPoints(segment, c.testStart, 0, 1, f0, f1, tol, &perpParams, &tanParams,
                                                &perpPoints, &tanPoints, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr),
              c.result);
    ASSERT_EQ(perpParams.size(), c.perpParams.size());
    for (unsigned i = 0; i < perpParams.size(); ++i)
      EXPECT_NEAR(perpParams[i], c.perpParams[i], 1e-9);
    ASSERT_EQ(tanPoints.size(), c.tanPoints.size());
    for (unsigned i = 0; i < tanPoints.size(); ++i)
      EXPECT_TRUE(IsWithin(tanPoints[i], c.tanPoints[i], 1e-7));
  }
}

// The derivative members of a perpendicular point at an end: the circle's
// first derivative and curvature there, and its radius 5; the search of the
// rest finds the tangent point seen from (0, 8), at 90 - acos(5 / 8) degrees.
TEST(WyConstructionsSplineSegment, DetailsOfAnEndPoint)
{
  CWySislCurveAutoPtr curve(quarterCircle());
  const SplineFrenetFrame3d f0 = frameAt(curve.get(), 0), f1 = frameAt(curve.get(), 1);
  OdGeVector3dArray first, curvature;
  OdGeDoubleArray radii;
  OdGePoint3dArray tanPoints;
  const PickPointSislCurveSegment3dRef segment{curve.get(), OdGePoint3d(0, 8, 0)};
  CalculateSplineSegmentOsnapPoints(segment, false, 0, 1, f0, f1, kTol, nullptr, nullptr, nullptr, &tanPoints, &first,
                                    nullptr, nullptr, nullptr, &curvature, nullptr, &radii, nullptr);
  ASSERT_EQ(radii.size(), 1u);
  EXPECT_NEAR(radii[0], 5.0, 1e-9);
  EXPECT_TRUE(IsWithin(curvature[0], {0, -0.2, 0}, 1e-9));
  EXPECT_TRUE(first[0].isCodirectionalTo(OdGeVector3d(-1, 0, 0)));
  const double a = kPi / 2 - std::acos(5.0 / 8.0);
  ASSERT_EQ(tanPoints.size(), 1u);
  EXPECT_TRUE(IsWithin(tanPoints[0], {5 * std::cos(a), 5 * std::sin(a), 0}, 1e-8));
}
