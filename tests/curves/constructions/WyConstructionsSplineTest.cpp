// The spline snap points against exact roots that sympy found for the same
// curves (data/text/spline_snap_points.txt, written by
// tests/curves/oracles/spline_snap_oracle.py) and against Open CASCADE's
// projection on them, the circle's points in closed form, and the stages of
// the search whose answers follow from their geometry by hand.
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/constructions/WyConstructionsSpline.h"
#include "curves/constructions/WyConstructionsSplinePrivate.h"
#include "curves/sample/WyCurvesFit.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "db/entities/DbSpline.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"
#include "support/OracleTable.h"

using namespace WyCurvesHelper;
using WyCurvesHelper::SplineSnap::LocalCurveSegment3dSplitter;
using WyCurvesHelper::SplineSnap::SplineFrameMap;
using WyCurvesHelper::SplineSnap::SplineSkippedStarts;

namespace
{
const char* const kOracle = "spline_snap_points.txt";

// A curve of the oracle table as the spline library's, closed ones with the
// open flag 0.
struct OracleCurve
{
  int order = 0;
  bool closed = false;
  std::vector<double> knots;
  // x y z per control point, w after them for a rational curve.
  std::vector<double> coefs;
  bool rational = false;
  int count = 0;

  SISLCurve* Make(int dimension = 3) const
  {
    std::vector<double> sisl;
    const int stride = rational ? 4 : 3;
    for (int i = 0; i < count; ++i)
    {
      const double* c = &coefs[std::size_t(i * stride)];
      const double w = rational ? c[3] : 1.0;
      for (int k = 0; k < dimension; ++k)
        sisl.push_back(c[k] * w);
      if (rational)
        sisl.push_back(w);
    }
    std::vector<double> k = knots;
    SISLCurve* pCurve = newCurve(count, order, k.data(), sisl.data(), rational ? 2 : 1, dimension, 1);
    if (closed)
      pCurve->cuopen = 0;
    return pCurve;
  }
};

std::map<std::string, OracleCurve> oracleCurves()
{
  std::map<std::string, OracleCurve> curves;
  for (const OracleRecord& r : oracleRecords(kOracle))
  {
    if (r.text(0) != "curve")
      continue;
    OracleCurve c;
    c.order = int(r.integer(2));
    c.closed = r.flag(3);
    c.count = int(r.integer(4));
    c.rational = r.integer(5) == 4;
    std::size_t i = 6;
    for (int k = 0; k < c.count + c.order; ++k)
      c.knots.push_back(r.number(i++));
    for (; i < r.size(); ++i)
      c.coefs.push_back(r.number(i));
    curves[r.text(1)] = c;
  }
  return curves;
}

struct Expected
{
  std::string curve, kind;
  OdGePoint3d pick;
  std::size_t count = 0;
  std::vector<OdGePoint3d> points;
  std::vector<double> params;
};

// One entry per curve, pick and kind, with the points the roots give.
std::vector<Expected> oracleAnswers()
{
  std::vector<Expected> answers;
  for (const OracleRecord& r : oracleRecords(kOracle))
  {
    const std::string what = r.text(0);
    if (what == "pick")
      answers.push_back(Expected{r.text(1), r.text(5), OdGePoint3d(r.number(2), r.number(3), r.number(4)),
                                 std::size_t(r.integer(6)), {}, {}});
    else if (what == "point")
    {
      answers.back().points.emplace_back(r.number(7), r.number(8), r.number(9));
      answers.back().params.push_back(r.number(6));
    }
  }
  return answers;
}

// Both kinds into their own arrays through a host collection.
struct BothOutputs
{
  OdGePoint3dArray perp, tan;
  SplineSnapOutputs collection;
  OutputPtrVariant variant;

  BothOutputs()
  {
    collection.m_entries.push_back({kSplineSnapPerpendicular, &perp});
    collection.m_entries.push_back({kSplineSnapTangent, &tan});
    variant = {OutputPtrVariant::kCollection, &collection};
  }
};

testing::AssertionResult sameSet(const OdGePoint3dArray& found, const std::vector<OdGePoint3d>& expected, double tol)
{
  std::string text;
  for (const OdGePoint3d& p : found)
    text += GeExpect::text(p) + " ";
  if (found.size() != expected.size())
    return testing::AssertionFailure() << found.size() << " points, expected " << expected.size() << ": " << text;
  for (const OdGePoint3d& e : expected)
  {
    bool hit = false;
    for (const OdGePoint3d& p : found)
      hit = hit || p.distanceTo(e) <= tol;
    if (!hit)
      return testing::AssertionFailure() << "missing " << GeExpect::text(e) << " among " << text;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult isSubset(const OdGePoint3dArray& found, const std::vector<OdGePoint3d>& expected, double tol)
{
  for (const OdGePoint3d& p : found)
    if (std::none_of(expected.begin(), expected.end(), [&](const OdGePoint3d& e) { return p.distanceTo(e) <= tol; }))
      return testing::AssertionFailure() << "no such point " << GeExpect::text(p);
  return testing::AssertionSuccess();
}

SplineFrenetFrame3d frameAt(SISLCurve* pCurve, double t)
{
  SplineFrenetFrame3d frame;
  EXPECT_TRUE(GetSplineFrenetFrameByParam(pCurve, t, frame));
  return frame;
}

OdGePoint3d pointAt(SISLCurve* pCurve, double t)
{
  OdGePoint3d p;
  EXPECT_TRUE(GetPointByParam(pCurve, t, p));
  return p;
}
} // namespace

// Every perpendicular and tangent point the roots give, and no other, on
// circles, Beziers, splines of several spans, a space curve, straight and
// partly straight splines, a cusp and a rational quadratic.
TEST(WyConstructionsSpline, PointsMatchTheExactRoots)
{
  const std::map<std::string, OracleCurve> curves = oracleCurves();
  int checked = 0;
  for (const Expected& e : oracleAnswers())
  {
    if (e.kind == "infl")
      continue;
    SCOPED_TRACE(e.curve + " " + e.kind + " pick " + GeExpect::text(e.pick));
    CWySislCurveAutoPtr curve(curves.at(e.curve).Make());
    BothOutputs out;
    const bool found = CalculateSplineOsnapPoints(curve.get(), 0, e.pick, 0, out.variant, false);
    const OdGePoint3dArray& points = e.kind == "perp" ? out.perp : out.tan;
    EXPECT_TRUE(sameSet(points, e.points, 1e-7));
    if (e.count > 0)
    {
      EXPECT_TRUE(found);
    }
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

// The inflections of the planar curves, by bisection on a piece around each
// exact root, and the Bezier that inflects at t = 1/2 by symmetry. The point
// is exact whatever curvature the bisection may stop at.
TEST(WyConstructionsSpline, InflectionsMatchTheExactRoots)
{
  const double kLooseThreshold = 1e-5;
  const std::map<std::string, OracleCurve> curves = oracleCurves();
  for (const OracleRecord& r : oracleRecords(kOracle))
  {
    if (r.text(0) != "point" || r.text(5) != "infl" || r.text(1) == "cusp")
      continue;
    SCOPED_TRACE(r.text(1));
    CWySislCurveAutoPtr curve(curves.at(r.text(1)).Make());
    const OracleCurve& c = curves.at(r.text(1));
    const double root = r.number(6), a = std::max(root - 0.05, c.knots.front()),
                 b = std::min(root + 0.07, c.knots.back());
    CWySislCurveAutoPtr piece;
    ASSERT_TRUE(CreateSplineSegment(curve.get(), a, b, piece.slot(), false));
    double param = 0.0;
    OdGePoint3d point;
    ASSERT_TRUE(CalculateSplineSegmentInflectionPoint(piece.get(), false, a, b, frameAt(piece.get(), a),
                                                      frameAt(piece.get(), b), param, kTol, kLooseThreshold,
                                                      nullptr, nullptr, &point));
    EXPECT_NEAR(param, root, 1e-12);
    EXPECT_TRUE(IsWithin(point, {r.number(7), r.number(8), r.number(9)}, 1e-12));
  }
  CWySislCurveAutoPtr bezier(curves.at("sbezier").Make());
  double param = 0.0;
  OdGePoint3d point;
  ASSERT_TRUE(CalculateSplineSegmentInflectionPoint(bezier.get(), false, 0.0, 1.0, frameAt(bezier.get(), 0.0),
                                                    frameAt(bezier.get(), 1.0), param, kTol, 1e-9, nullptr,
                                                    nullptr, &point));
  EXPECT_EQ(param, 0.5);
  EXPECT_TRUE(IsWithin(point, {1.5, 0, 0}, 1e-15));
}

// No inflection on a straight segment, on one whose ends bend to the same
// side, on a planar curve of dimension 2, and at t0 only when asked.
TEST(WyConstructionsSpline, InflectionRefusals)
{
  const std::map<std::string, OracleCurve> curves = oracleCurves();
  CWySislCurveAutoPtr straight(curves.at("straight").Make()), circle(curves.at("circle").Make()),
    planar(curves.at("sbezier").Make(2)), bezier(curves.at("sbezier").Make());
  double param = -1.0;
  EXPECT_FALSE(CalculateSplineSegmentInflectionPoint(straight.get(), false, 0, 1, frameAt(straight.get(), 0),
                                                     frameAt(straight.get(), 1), param, kTol, 1e-9));
  EXPECT_FALSE(CalculateSplineSegmentInflectionPoint(circle.get(), false, 0, 1, frameAt(circle.get(), 0),
                                                     frameAt(circle.get(), 1), param, kTol, 1e-9));
  EXPECT_FALSE(CalculateSplineSegmentInflectionPoint(planar.get(), false, 0, 1, SplineFrenetFrame3d(),
                                                     SplineFrenetFrame3d(), param, kTol, 1e-9));
  EXPECT_EQ(param, -1.0) << "nothing written on false";
  // The piece [1/2, 1] starts at the inflection: found only with testStart.
  CWySislCurveAutoPtr half;
  ASSERT_TRUE(CreateSplineSegment(bezier.get(), 0.5, 1.0, half.slot(), false));
  const SplineFrenetFrame3d f0 = frameAt(half.get(), 0.5), f1 = frameAt(half.get(), 1.0);
  EXPECT_FALSE(CalculateSplineSegmentInflectionPoint(half.get(), false, 0.5, 1.0, f0, f1, param, kTol, 1e-9));
  EXPECT_TRUE(CalculateSplineSegmentInflectionPoint(half.get(), true, 0.5, 1.0, f0, f1, param, kTol, 1e-9));
  EXPECT_EQ(param, 0.5);
}

// The exact circle r = 5 and the pick (10, 0, 0): perpendicular points
// (+-5, 0, 0), tangent points (2.5, +-5 sqrt(3) / 2, 0), on the spline-library
// curve and on the database spline with the same NURBS data.
TEST(WyConstructionsSpline, CircleInClosedForm)
{
  const OracleCurve c = oracleCurves().at("circle");
  const std::vector<OdGePoint3d> perp{{5, 0, 0}, {-5, 0, 0}}, tan{{2.5, 2.5 * std::sqrt(3.0), 0},
                                                                  {2.5, -2.5 * std::sqrt(3.0), 0}};
  CWySislCurveAutoPtr curve(c.Make());
  BothOutputs out;
  ASSERT_TRUE(CalculateSplineOsnapPoints(curve.get(), 0, OdGePoint3d(10, 0, 0), 0, out.variant, false));
  EXPECT_TRUE(sameSet(out.perp, perp, 1e-9));
  EXPECT_TRUE(sameSet(out.tan, tan, 1e-9));

  OdDbSplinePtr spline = OdDbSpline::createObject();
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  for (int i = 0; i < c.count; ++i)
  {
    points.append(OdGePoint3d(c.coefs[4 * i], c.coefs[4 * i + 1], c.coefs[4 * i + 2]));
    weights.append(c.coefs[4 * i + 3]);
  }
  for (double k : c.knots)
    knots.append(k);
  spline->setNurbsData(2, true, true, false, points, knots, weights, 1e-10);
  BothOutputs db;
  ASSERT_TRUE(CalculateSplineOsnapPoints(spline.get(), 0, OdGePoint3d(10, 0, 0), 0, db.variant, false));
  EXPECT_TRUE(sameSet(db.perp, perp, 1e-9));
  EXPECT_TRUE(sameSet(db.tan, tan, 1e-9));
  const OdDbSpline* pNone = nullptr;
  EXPECT_FALSE(CalculateSplineOsnapPoints(pNone, 0, OdGePoint3d(10, 0, 0), 0, db.variant, false));
  OdDbSplinePtr empty = OdDbSpline::createObject();
  EXPECT_FALSE(CalculateSplineOsnapPoints(empty.get(), 0, OdGePoint3d(10, 0, 0), 0, db.variant, false));
}

// Which arrays receive points: one array under the mode mask, the first
// usable entry of each kind of a collection whatever the mask says.
TEST(WyConstructionsSpline, OutputSelection)
{
  CWySislCurveAutoPtr curve(oracleCurves().at("circle").Make());
  const OdGePoint3d pick(10, 0, 0);
  struct Case
  {
    const char* name;
    int mask;
    bool result;
    unsigned points;
  } cases[] = {
    {"mask 0", 0, false, 0}, {"perpendicular", 1, true, 2}, {"tangent", 2, true, 2}, {"both: perpendicular", 3, true, 2},
  };
  CWyFakeInputPointManager manager;
  CWyFakeDocument document;
  CWyFakeHost host;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  document.m_pInputPointManager = &manager;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGePoint3dArray array;
    manager.polls = 0;
    EXPECT_EQ(CalculateSplineOsnapPoints(curve.get(), 0, pick, c.mask, {OutputPtrVariant::kArray, &array}, true),
              c.result);
    EXPECT_EQ(array.size(), c.points);
    if (c.mask == 0)
    {
      EXPECT_EQ(manager.polls, 0) << "nothing sampled";
    }
    for (const OdGePoint3d& p : array)
      EXPECT_NEAR(std::fabs(p.x), c.mask == 2 ? 2.5 : 5.0, 1e-9);
  }
  // A collection: the null entry and the second of a kind are passed by.
  OdGePoint3dArray perp, secondPerp, tan;
  SplineSnapOutputs collection;
  collection.m_entries = {{kSplineSnapPerpendicular, nullptr}, {kSplineSnapTangent, &tan},
                          {kSplineSnapPerpendicular, &perp}, {kSplineSnapPerpendicular, &secondPerp}, {7, &secondPerp}};
  EXPECT_TRUE(CalculateSplineOsnapPoints(curve.get(), 0, pick, 0, {OutputPtrVariant::kCollection, &collection}, false));
  EXPECT_EQ(perp.size(), 2u);
  EXPECT_EQ(tan.size(), 2u);
  EXPECT_EQ(secondPerp.size(), 0u);
  SplineSnapOutputs unusable;
  EXPECT_FALSE(CalculateSplineOsnapPoints(curve.get(), 0, pick, 3, {OutputPtrVariant::kCollection, &unusable}, false));
  EXPECT_FALSE(CalculateSplineOsnapPoints(curve.get(), 0, pick, 3, {5, &perp}, false));
}

// Refusals and the count of this call's points: a planar curve of dimension
// 2, too few samples (order 3 times 4 Bezier segments plus one is 13), a
// pick that is not a number, an abort, and an output that held points.
TEST(WyConstructionsSpline, RefusalsAndThisCallsPoints)
{
  const OracleCurve c = oracleCurves().at("circle");
  CWySislCurveAutoPtr curve(c.Make()), planar(c.Make(2));
  OdGePoint3dArray array;
  const OutputPtrVariant out{OutputPtrVariant::kArray, &array};
  const OdGePoint3d pick(10, 0, 0);
  EXPECT_FALSE(CalculateSplineOsnapPoints(planar.get(), 0, pick, 1, out, false));
  EXPECT_FALSE(CalculateSplineOsnapPoints(curve.get(), 14, pick, 1, out, false));
  EXPECT_TRUE(array.isEmpty());
  EXPECT_TRUE(CalculateSplineOsnapPoints(curve.get(), 13, pick, 1, out, false));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const OdGePoint3d& bad : {OdGePoint3d(nan, 0, 0), OdGePoint3d(0, 0, std::numeric_limits<double>::infinity())})
    EXPECT_FALSE(CalculateSplineOsnapPoints(curve.get(), 0, bad, 1, out, false));
  // The pick (1, 1, 0) inside the circle has no tangent point: an array
  // that already held points makes no success, and keeps them.
  OdGePoint3dArray held;
  held.append(OdGePoint3d(9, 9, 9));
  EXPECT_FALSE(CalculateSplineOsnapPoints(curve.get(), 0, OdGePoint3d(1, 1, 0), 2,
                                          {OutputPtrVariant::kArray, &held}, false));
  ASSERT_EQ(held.size(), 1u);
  EXPECT_TRUE(CalculateSplineOsnapPoints(curve.get(), 0, pick, 1, {OutputPtrVariant::kArray, &held}, false));
  EXPECT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0], OdGePoint3d(9, 9, 9));

  // An abort after some polls: false, with what was found so far kept.
  CWyFakeDocument document;
  CWyFakeHost host;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  for (int allowed : {0, 5, 40})
  {
    CWyFakeInputPointManager manager(allowed);
    document.m_pInputPointManager = &manager;
    OdGePoint3dArray some;
    EXPECT_FALSE(CalculateSplineOsnapPoints(curve.get(), 0, pick, 1, {OutputPtrVariant::kArray, &some}, true))
      << allowed;
    EXPECT_LE(some.size(), 2u);
    EXPECT_EQ(manager.polls, allowed + 1);
  }
  document.m_pInputPointManager = nullptr;
}

// Picks on the curve: the point itself is its perpendicular point, once,
// at the curve's ends and at the seam of the closed circle too; a degree 1
// spline gives the feet on its legs.
TEST(WyConstructionsSpline, PicksOnTheCurveAndPolylines)
{
  const std::map<std::string, OracleCurve> curves = oracleCurves();
  CWySislCurveAutoPtr wave(curves.at("wave").Make()), circle(curves.at("circle").Make());
  for (double t : {0.0, 1.25, 3.0})
  {
    const OdGePoint3d on = pointAt(wave.get(), t);
    BothOutputs out;
    EXPECT_TRUE(CalculateSplineOsnapPoints(wave.get(), 0, on, 0, out.variant, false));
    int hits = 0;
    for (const OdGePoint3d& p : out.perp)
      hits += p.distanceTo(on) <= 1e-9;
    EXPECT_EQ(hits, 1) << "t = " << t;
  }
  BothOutputs seam;
  EXPECT_TRUE(CalculateSplineOsnapPoints(circle.get(), 0, OdGePoint3d(5, 0, 0), 1, seam.variant, false));
  EXPECT_TRUE(sameSet(seam.perp, {{5, 0, 0}, {-5, 0, 0}}, 1e-9));

  // The polyline (0,0) (4,0) (4,3) as a degree 1 spline, pick (1, 1):
  // feet (1, 0) and (4, 1).
  double knots[] = {0, 0, 1, 2, 2};
  double coefs[] = {0, 0, 0, 4, 0, 0, 4, 3, 0};
  CWySislCurveAutoPtr polyline(newCurve(3, 2, knots, coefs, 1, 3, 1));
  OdGePoint3dArray feet;
  EXPECT_TRUE(CalculateSplineOsnapPoints(polyline.get(), 0, OdGePoint3d(1, 1, 0), 1,
                                         {OutputPtrVariant::kArray, &feet}, false));
  EXPECT_TRUE(sameSet(feet, {{1, 0, 0}, {4, 1, 0}}, 1e-9));
}

// The halving: an interval whose end tangents differ by exactly a quarter
// turn is halved again, one that differs by less is not; every key lies
// strictly between its parents; a cusp leaves a stretch skipped; a planar
// curve of dimension 2 is refused.
TEST(WyConstructionsSpline, QuarterTurnHalving)
{
  const std::map<std::string, OracleCurve> curves = oracleCurves();
  CWySislCurveAutoPtr circle(curves.at("circle").Make());
  // On [0, 1] the circle runs from (5, 0) to (0, 5); at t = 1/2 its tangent
  // points at 135 degrees.
  struct Case
  {
    double degrees0;
    std::vector<double> keys;
  } cases[] = {{90.0, {0.5}}, {46.0, {0.5}}, {45.0, {0.25, 0.5}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.degrees0);
    const double a = c.degrees0 * kPi / 180.0;
    SplineFrameMap frames;
    SplineSkippedStarts skipped;
    LocalCurveSegment3dSplitter splitter(circle.get(), &frames, &skipped);
    const OdGeNormal3d t0(std::cos(a), std::sin(a), 0), t1(-1, 0, 0);
    ASSERT_TRUE(splitter.splitCurveSegment(0.0, t0, 1.0, t1, 1e-10));
    std::vector<double> keys;
    for (const auto& entry : frames)
      keys.push_back(entry.first);
    EXPECT_EQ(keys, c.keys);
    EXPECT_TRUE(skipped.empty());
  }
  CWySislCurveAutoPtr cusp(curves.at("cusp").Make());
  SplineFrameMap frames;
  SplineSkippedStarts skipped;
  LocalCurveSegment3dSplitter splitter(cusp.get(), &frames, &skipped);
  const SplineFrenetFrame3d f0 = frameAt(cusp.get(), 0.25), f1 = frameAt(cusp.get(), 0.5);
  frames.emplace(0.25, f0);
  frames.emplace(0.5, f1);
  ASSERT_TRUE(splitter.splitCurveSegment(0.25, f0.m_tangent, 0.5, f1.m_tangent, 1e-10));
  ASSERT_EQ(skipped.size(), 1u);
  const auto start = frames.find(*skipped.begin());
  ASSERT_NE(start, frames.end());
  EXPECT_LE(start->first, 0.4);
  EXPECT_GE(std::next(start)->first, 0.4) << "the skipped stretch holds the cusp";
  for (const auto& entry : frames)
    EXPECT_TRUE(entry.first >= 0.25 && entry.first <= 0.5) << entry.first;
  EXPECT_LE(frames.size(), 2u + 2u * SplineSnap::kMaxDepth);
  CWySislCurveAutoPtr planar(curves.at("sbezier").Make(2));
  LocalCurveSegment3dSplitter refused(planar.get(), &frames, &skipped);
  EXPECT_FALSE(refused.splitCurveSegment(0.0, f0.m_tangent, 1.0, f1.m_tangent, 1e-10));
}

namespace
{
// The oracle curve as Open CASCADE's B-spline: distinct knots with their
// multiplicities, weights when rational.
opencascade::handle<Geom_BSplineCurve> occtCurve(const OracleCurve& c)
{
  TColgp_Array1OfPnt poles(1, c.count);
  TColStd_Array1OfReal weights(1, c.count);
  const int stride = c.rational ? 4 : 3;
  for (int i = 0; i < c.count; ++i)
  {
    const double* v = &c.coefs[std::size_t(i * stride)];
    poles.SetValue(i + 1, gp_Pnt(v[0], v[1], v[2]));
    weights.SetValue(i + 1, c.rational ? v[3] : 1.0);
  }
  std::vector<double> values;
  std::vector<int> multiplicities;
  for (double k : c.knots)
  {
    if (!values.empty() && values.back() == k)
      ++multiplicities.back();
    else
    {
      values.push_back(k);
      multiplicities.push_back(1);
    }
  }
  TColStd_Array1OfReal knots(1, int(values.size()));
  TColStd_Array1OfInteger mults(1, int(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i)
  {
    knots.SetValue(int(i) + 1, values[i]);
    mults.SetValue(int(i) + 1, multiplicities[i]);
  }
  return c.rational ? new Geom_BSplineCurve(poles, weights, knots, mults, c.order - 1)
                    : new Geom_BSplineCurve(poles, knots, mults, c.order - 1);
}
} // namespace

// Calls check(entry, curve record, spline-library curve) for every
// perpendicular entry of the oracle table, under a trace naming it.
template <class Check>
void forEachPerpendicularEntry(Check check)
{
  const std::map<std::string, OracleCurve> curves = oracleCurves();
  for (const Expected& e : oracleAnswers())
  {
    if (e.kind != "perp")
      continue;
    SCOPED_TRACE(e.curve + " pick " + GeExpect::text(e.pick));
    const OracleCurve& c = curves.at(e.curve);
    const CWySislCurveAutoPtr curve(c.Make());
    check(e, c, curve.get());
  }
}

// A second evaluator: every extremum of the distance that Open CASCADE's
// projection finds on the same curve is one of our perpendicular points
// (the projection itself misses some that the exact roots have), a cusp
// excepted.
TEST(WyConstructionsSpline, OpenCascadeExtremaAreFound)
{
  int checked = 0;
  forEachPerpendicularEntry([&](const Expected& e, const OracleCurve& c, SISLCurve* pCurve) {
    OdGePoint3dArray ours;
    CalculateSplineOsnapPoints(pCurve, 0, e.pick, 1, {OutputPtrVariant::kArray, &ours}, false);
    const opencascade::handle<Geom_BSplineCurve> theirs = occtCurve(c);
    GeomAPI_ProjectPointOnCurve projector(gp_Pnt(e.pick.x, e.pick.y, e.pick.z), theirs);
    OdGePoint3dArray extrema;
    // A cusp, which has no tangent, is no perpendicular point.
    for (int i = 1; i <= projector.NbPoints(); ++i)
      if (theirs->DN(projector.Parameter(i), 1).Magnitude() > 1e-6)
        extrema.append(OdGePoint3d(projector.Point(i).X(), projector.Point(i).Y(), projector.Point(i).Z()));
    EXPECT_TRUE(isSubset(extrema, std::vector<OdGePoint3d>(ours.begin(), ours.end()), 1e-7));
    checked += int(extrema.size());
  });
  EXPECT_GT(checked, 30);
}

// The isolated ranges of every perpendicular table entry: each exact root
// inside a span lies in one range, and no range holds two roots.
TEST(WyConstructionsSpline, IsolatedRangesHoldOneRootEach)
{
  int checked = 0;
  forEachPerpendicularEntry([&](const Expected& e, const OracleCurve& c, SISLCurve* pCurve) {
    OdArray<SplineParamRange> ranges;
    ASSERT_TRUE(WyCurvesHelper::SplineSnap::IsolatePerpendicularPoints(pCurve, e.pick, ranges));
    for (const SplineParamRange& range : ranges)
    {
      const auto inside = std::count_if(e.params.begin(), e.params.end(), [&](double t) {
        return t > range.first && t < range.second;
      });
      EXPECT_LE(inside, 1) << "range " << range.first << " " << range.second;
    }
    for (double t : e.params)
    {
      const bool atKnot =
        std::any_of(c.knots.begin(), c.knots.end(), [&](double k) { return std::fabs(k - t) <= 1e-12; });
      if (atKnot)
        continue;
      EXPECT_TRUE(std::any_of(ranges.begin(), ranges.end(),
                              [&](const SplineParamRange& r) { return t >= r.first && t <= r.second; }))
        << "root " << t;
      ++checked;
    }
  });
  EXPECT_GT(checked, 30);
}

// A long wavy cubic of count control points (as in the benchmark, smaller).
OracleCurve longWavyCubic(int count, std::mt19937& rng)
{
  OracleCurve c;
  c.order = 4;
  c.count = count;
  std::uniform_real_distribution<double> jitter(-0.4, 0.4);
  for (int i = 0; i < count; ++i)
    c.coefs.insert(c.coefs.end(), {i * 0.5, 3.0 * std::sin(i * 0.45) + jitter(rng), 0.0});
  for (int i = 0; i < count + 4; ++i)
    c.knots.push_back(std::clamp(i - 3, 0, count - 3));
  return c;
}

// The long wavy cubic at random picks around it: every extremum of the
// distance that Open CASCADE's projection finds is one of our perpendicular
// points, also where one segment holds two.
TEST(WyConstructionsSpline, OpenCascadeExtremaOnALongSpline)
{
  const int count = 60;
  std::mt19937 rng(77);
  const OracleCurve c = longWavyCubic(count, rng);
  CWySislCurveAutoPtr curve(c.Make());
  const opencascade::handle<Geom_BSplineCurve> theirs = occtCurve(c);
  GeomAPI_ProjectPointOnCurve projector;
  projector.Init(theirs, c.knots.front(), c.knots.back());
  std::uniform_real_distribution<double> x(-2.0, 0.5 * count + 2.0), y(-6.0, 6.0);
  int extrema = 0;
  for (int k = 0; k < 300; ++k)
  {
    const OdGePoint3d pick(x(rng), y(rng), 0.0);
    SCOPED_TRACE("pick " + GeExpect::text(pick));
    OdGePoint3dArray ours;
    CalculateSplineOsnapPoints(curve.get(), 0, pick, 1, {OutputPtrVariant::kArray, &ours}, false);
    projector.Perform(gp_Pnt(pick.x, pick.y, pick.z));
    OdGePoint3dArray found;
    for (int i = 1; i <= projector.NbPoints(); ++i)
      found.append(OdGePoint3d(projector.Point(i).X(), projector.Point(i).Y(), projector.Point(i).Z()));
    EXPECT_TRUE(isSubset(found, std::vector<OdGePoint3d>(ours.begin(), ours.end()), 1e-7));
    extrema += int(found.size());
  }
  EXPECT_GT(extrema, 600);
}

namespace
{
// The sine of the angle between Open CASCADE's tangent at t and the offset
// from the pick, signed about Z.
double touchingSine(const opencascade::handle<Geom_BSplineCurve>& curve, const OdGePoint3d& pick, double t)
{
  gp_Pnt p;
  gp_Vec d;
  curve->D1(t, p, d);
  const gp_Vec offset(gp_Pnt(pick.x, pick.y, pick.z), p);
  return (d.X() * offset.Y() - d.Y() * offset.X()) / (d.Magnitude() * offset.Magnitude());
}

// The touching points Open CASCADE's evaluation shows: sign changes of the
// sine on a dense sampling, bisected; a sign change where the offset's
// direction jumps (the curve passing the pick) is none.
std::vector<OdGePoint3d> touchingPoints(const opencascade::handle<Geom_BSplineCurve>& curve, const OdGePoint3d& pick)
{
  std::vector<OdGePoint3d> points;
  const double a = curve->FirstParameter(), b = curve->LastParameter();
  const int samples = 40000;
  double t0 = a, s0 = touchingSine(curve, pick, a);
  for (int i = 1; i <= samples; ++i)
  {
    double t1 = a + (b - a) * i / samples, s1 = touchingSine(curve, pick, t1);
    if ((s0 < 0.0) != (s1 < 0.0) && std::fabs(s0 - s1) < 1.0)
    {
      double lo = t0, hi = t1, slo = s0;
      for (int k = 0; k < 60; ++k)
      {
        const double m = 0.5 * (lo + hi), sm = touchingSine(curve, pick, m);
        ((sm < 0.0) == (slo < 0.0) ? lo : hi) = m;
        if ((sm < 0.0) == (slo < 0.0))
          slo = sm;
      }
      const gp_Pnt p = curve->Value(0.5 * (lo + hi));
      points.emplace_back(p.X(), p.Y(), p.Z());
    }
    t0 = t1;
    s0 = s1;
  }
  return points;
}
} // namespace

// The long wavy cubic at random picks around it: our touching points are
// those Open CASCADE's evaluation shows by the sign of the tangent's cross
// product with the offset, none lost and none extra (each of ours has that
// product zero).
TEST(WyConstructionsSpline, OpenCascadeTouchingPointsOnALongSpline)
{
  std::mt19937 rng(78);
  const OracleCurve c = longWavyCubic(40, rng);
  CWySislCurveAutoPtr curve(c.Make());
  const opencascade::handle<Geom_BSplineCurve> theirs = occtCurve(c);
  std::uniform_real_distribution<double> x(-2.0, 22.0), y(-6.0, 6.0);
  int touching = 0;
  for (int k = 0; k < 100; ++k)
  {
    const OdGePoint3d pick(x(rng), y(rng), 0.0);
    SCOPED_TRACE("pick " + GeExpect::text(pick));
    OdGePoint3dArray ours;
    CalculateSplineOsnapPoints(curve.get(), 0, pick, 2, {OutputPtrVariant::kArray, &ours}, false);
    const std::vector<OdGePoint3d> expected = touchingPoints(theirs, pick);
    OdGePoint3dArray theirPoints;
    for (const OdGePoint3d& p : expected)
      theirPoints.append(p);
    EXPECT_TRUE(isSubset(theirPoints, std::vector<OdGePoint3d>(ours.begin(), ours.end()), 1e-7));
    EXPECT_TRUE(isSubset(ours, expected, 1e-7));
    touching += int(expected.size());
  }
  EXPECT_GT(touching, 300);
}
