// WyCurvesHelper::CalculateSplineOsnapPoints on a planar cubic of 200
// control points at 1 000 random picks, perpendicular and tangent points
// apart; in the same run Open CASCADE on the same curve and picks:
// GeomAPI_ProjectPointOnCurve for the perpendicular points,
// Geom2dGcc_Lin2d2Tan (the pick and the unqualified curve) for the tangent
// points, and Geom2dLProp_CurAndInf2d for the inflections beside ours,
// found interval by interval as the snap search finds them. Per kind: the
// mean and 99th percentile of a call (target: well inside 16 ms), the ratio
// of our total time over Open CASCADE's (target: at most 1), the points of
// either side that the other lacks within 1e-8 (target: 0), the counts of
// both and the points Open CASCADE found that we lack, within 1e-8 and
// within 1e-6. The inflections are also held against the exact ones (the
// roots of each span's quadratic cross product of the derivatives), which
// tells the imprecise side.
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dGcc_Lin2d2Tan.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2dLProp_CurAndInf2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <benchmark/benchmark.h>

#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "core/WySislAutoPtr.h"
#include "curves/constructions/WyConstructionsSpline.h"
#include "curves/constructions/WyConstructionsSplinePrivate.h"
#include "curves/sample/WyCurvesFit.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEval.h"

using namespace WyCurvesHelper;

namespace
{
const int kControlPoints = 200;
const int kPicks = 1000;
const double kSame = 1e-8;
// Farther than this from all of ours, a point of Open CASCADE's is lost,
// not only less precise.
const double kLost = 1e-6;
// The working tolerance of the snap search on this curve: the global 1e-10
// scaled by its size of about 100.
const OdGeTol kTolerance(1e-8, 1e-8);

struct Fixture
{
  std::vector<OdGePoint3d> controls;
  std::vector<double> knots;
  std::vector<OdGePoint3d> picks;

  Fixture()
  {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> jitter(-0.4, 0.4);
    for (int i = 0; i < kControlPoints; ++i)
      controls.emplace_back(i * 0.5, 3.0 * std::sin(i * 0.45) + jitter(rng), 0.0);
    for (int i = 0; i < kControlPoints + 4; ++i)
      knots.push_back(std::clamp(i - 3, 0, kControlPoints - 3));
    std::uniform_real_distribution<double> x(-2.0, 102.0), y(-6.0, 6.0);
    for (int i = 0; i < kPicks; ++i)
      picks.emplace_back(x(rng), y(rng), 0.0);
  }

  SISLCurve* Sisl() const
  {
    std::vector<double> coefs;
    for (const OdGePoint3d& p : controls)
      coefs.insert(coefs.end(), {p.x, p.y, p.z});
    std::vector<double> k = knots;
    return newCurve(kControlPoints, 4, k.data(), coefs.data(), 1, 3, 1);
  }

  // Open CASCADE's form: distinct knots with multiplicities.
  template <class Points, class Point, class Curve>
  opencascade::handle<Curve> Occt() const
  {
    Points poles(1, kControlPoints);
    for (int i = 0; i < kControlPoints; ++i)
      poles.SetValue(i + 1, MakePoint<Point>(controls[std::size_t(i)]));
    const int distinct = kControlPoints - 2;
    TColStd_Array1OfReal values(1, distinct);
    TColStd_Array1OfInteger multiplicities(1, distinct);
    for (int i = 0; i < distinct; ++i)
    {
      values.SetValue(i + 1, i);
      multiplicities.SetValue(i + 1, i == 0 || i == distinct - 1 ? 4 : 1);
    }
    return new Curve(poles, values, multiplicities, 3);
  }

  template <class Point>
  static Point MakePoint(const OdGePoint3d& p);
};

template <>
gp_Pnt Fixture::MakePoint<gp_Pnt>(const OdGePoint3d& p)
{
  return gp_Pnt(p.x, p.y, p.z);
}
template <>
gp_Pnt2d Fixture::MakePoint<gp_Pnt2d>(const OdGePoint3d& p)
{
  return gp_Pnt2d(p.x, p.y);
}

// Points of one side that the other lacks.
int unmatched(const std::vector<OdGePoint3d>& a, const std::vector<OdGePoint3d>& b, double tol = kSame)
{
  int missing = 0;
  for (const OdGePoint3d& p : a)
    missing += std::none_of(b.begin(), b.end(), [&](const OdGePoint3d& q) { return p.distanceTo(q) <= tol; });
  return missing;
}

struct Timing
{
  std::vector<double> calls;
  double total = 0.0;

  template <class F>
  void Add(F&& f)
  {
    const double s = seconds(std::forward<F>(f));
    calls.push_back(s);
    total += s;
  }
  double MeanMs() const { return total * 1e3 / double(calls.size()); }
  double P99Ms()
  {
    std::sort(calls.begin(), calls.end());
    return calls[std::size_t(double(calls.size() - 1) * 0.99)] * 1e3;
  }
};

void report(benchmark::State& state, Timing& ours, double occtSeconds, int mismatches)
{
  state.counters["mean_ms"] = ours.MeanMs();
  state.counters["p99_ms"] = ours.P99Ms();
  state.counters["ratio"] = ours.total / occtSeconds;
  state.counters["mismatches"] = mismatches;
}

std::vector<OdGePoint3d> ourPoints(SISLCurve* pCurve, const OdGePoint3d& pick, int mask)
{
  OdGePoint3dArray points;
  CalculateSplineOsnapPoints(pCurve, 0, pick, mask, {OutputPtrVariant::kArray, &points}, false);
  return std::vector<OdGePoint3d>(points.begin(), points.end());
}

// Every pick through our search of one kind and through Open CASCADE's,
// which writes its points into the array it is given.
template <class Occt>
void comparePicks(benchmark::State& state, const Fixture& f, int mask, Occt&& occtPoints)
{
  CWySislCurveAutoPtr curve(f.Sisl());
  for (auto _ : state)
  {
    Timing ours;
    double occt = 0.0, mineCount = 0.0, theirCount = 0.0;
    int mismatches = 0, missedByUs = 0, lostByUs = 0;
    for (const OdGePoint3d& pick : f.picks)
    {
      std::vector<OdGePoint3d> mine, theirs;
      ours.Add([&] { mine = ourPoints(curve.get(), pick, mask); });
      occt += seconds([&] { occtPoints(pick, theirs); });
      mismatches += unmatched(mine, theirs) + unmatched(theirs, mine);
      mineCount += double(mine.size());
      theirCount += double(theirs.size());
      missedByUs += unmatched(theirs, mine);
      lostByUs += unmatched(theirs, mine, kLost);
    }
    report(state, ours, occt, mismatches);
    state.counters["count"] = mineCount;
    state.counters["occt_count"] = theirCount;
    state.counters["occt_not_ours"] = missedByUs;
    state.counters["occt_not_ours_1e-6"] = lostByUs;
  }
}

void BM_PerpendicularPoints(benchmark::State& state)
{
  const Fixture f;
  GeomAPI_ProjectPointOnCurve projector;
  projector.Init(f.Occt<TColgp_Array1OfPnt, gp_Pnt, Geom_BSplineCurve>(), 0.0, kControlPoints - 3);
  comparePicks(state, f, kSplineSnapPerpendicular, [&](const OdGePoint3d& pick, std::vector<OdGePoint3d>& theirs) {
    projector.Perform(gp_Pnt(pick.x, pick.y, pick.z));
    for (int i = 1; i <= projector.NbPoints(); ++i)
      theirs.emplace_back(projector.Point(i).X(), projector.Point(i).Y(), projector.Point(i).Z());
  });
}
BENCHMARK(BM_PerpendicularPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TangentPoints(benchmark::State& state)
{
  const Fixture f;
  const Geom2dAdaptor_Curve adaptor(f.Occt<TColgp_Array1OfPnt2d, gp_Pnt2d, Geom2d_BSplineCurve>());
  const Geom2dGcc_QualifiedCurve qualified(adaptor, GccEnt_unqualified);
  comparePicks(state, f, kSplineSnapTangent, [&](const OdGePoint3d& pick, std::vector<OdGePoint3d>& theirs) {
    const Geom2dGcc_Lin2d2Tan lines(qualified, gp_Pnt2d(pick.x, pick.y), 1e-12);
    for (int i = 1; lines.IsDone() && i <= lines.NbSolutions(); ++i)
    {
      double param = 0.0, onLine = 0.0;
      gp_Pnt2d touch;
      lines.Tangency1(i, param, onLine, touch);
      theirs.emplace_back(touch.X(), touch.Y(), 0.0);
    }
  });
}
BENCHMARK(BM_TangentPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ours: the inflection search on every sample interval of the snap search.
std::vector<OdGePoint3d> ourInflections(SISLCurve* pCurve)
{
  OdGePoint3dArray samples;
  OdGeVector3dArray derivs;
  OdGeDoubleArray params;
  std::vector<OdGePoint3d> found;
  if (!CalculateSplineFitPoints(pCurve, pCurve->ik, samples, false, &derivs, &params))
    return found;
  CWySislCurveAutoPtr piece;
  for (unsigned i = 1; i < params.size(); ++i)
  {
    SplineFrenetFrame3d f0, f1;
    double param = 0.0;
    OdGePoint3d point;
    if (CreateSplineSegment(pCurve, params[i - 1], params[i], piece.slot(), false) &&
        GetSplineFrenetFrameByParam(piece.get(), params[i - 1], f0) &&
        GetSplineFrenetFrameByParam(piece.get(), params[i], f1) &&
        CalculateSplineSegmentInflectionPoint(piece.get(), false, params[i - 1], params[i], f0, f1, param, kTolerance,
                                              kTolerance.equalVector(), nullptr, nullptr, &point))
      found.push_back(point);
  }
  return found;
}

// The exact inflections: on each span of a cubic the cross product of the
// first and second derivatives is a quadratic, given by its values at the
// span's ends and middle.
std::vector<OdGePoint3d> exactInflections(const opencascade::handle<Geom2d_BSplineCurve>& curve)
{
  const auto cross = [&](double t) {
    gp_Pnt2d p;
    gp_Vec2d d1, d2;
    curve->D2(t, p, d1, d2);
    return d1.X() * d2.Y() - d1.Y() * d2.X();
  };
  std::vector<OdGePoint3d> points;
  for (int k = 1; k < curve->NbKnots(); ++k)
  {
    const double t0 = curve->Knot(k), t1 = curve->Knot(k + 1), h = t1 - t0;
    const double f0 = cross(t0), fm = cross(t0 + 0.5 * h), f1 = cross(t1);
    // f(u) = a u^2 + b u + c on u in [0, 1].
    const double c = f0, a = 2.0 * (f1 - 2.0 * fm + f0), b = f1 - f0 - a;
    std::vector<double> roots;
    if (std::fabs(a) < 1e-14 * (std::fabs(b) + std::fabs(c)))
      roots.push_back(-c / b);
    else
    {
      const double disc = b * b - 4.0 * a * c;
      if (disc >= 0.0)
      {
        const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
        roots.push_back(q / a);
        roots.push_back(c / q);
      }
    }
    for (double u : roots)
      if (u >= 0.0 && u < 1.0)
      {
        const gp_Pnt2d p = curve->Value(t0 + u * h);
        points.emplace_back(p.X(), p.Y(), 0.0);
      }
  }
  return points;
}

void BM_Inflections(benchmark::State& state)
{
  const Fixture f;
  CWySislCurveAutoPtr curve(f.Sisl());
  const auto theirCurve = f.Occt<TColgp_Array1OfPnt2d, gp_Pnt2d, Geom2d_BSplineCurve>();
  for (auto _ : state)
  {
    Timing ours;
    std::vector<OdGePoint3d> mine, theirs;
    ours.Add([&] { mine = ourInflections(curve.get()); });
    Geom2dLProp_CurAndInf2d occt;
    const double occtTime = seconds([&] { occt.PerformInf(theirCurve); });
    for (int i = 1; occt.IsDone() && i <= occt.NbPoints(); ++i)
    {
      const gp_Pnt2d p = theirCurve->Value(occt.Parameter(i));
      theirs.emplace_back(p.X(), p.Y(), 0.0);
    }
    state.counters["ours_ms"] = ours.MeanMs();
    state.counters["ratio"] = ours.total / occtTime;
    state.counters["count"] = double(mine.size());
    state.counters["occt_count"] = double(theirs.size());
    state.counters["mismatches"] = unmatched(mine, theirs) + unmatched(theirs, mine);
    const std::vector<OdGePoint3d> exact = exactInflections(theirCurve);
    state.counters["exact_count"] = double(exact.size());
    state.counters["mismatches_exact_ours"] = unmatched(mine, exact) + unmatched(exact, mine);
    state.counters["mismatches_exact_occt"] = unmatched(theirs, exact) + unmatched(exact, theirs);
  }
}
BENCHMARK(BM_Inflections)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
