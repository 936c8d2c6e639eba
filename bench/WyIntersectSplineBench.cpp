// Two crossing cubic B-splines of 1 000 control points each, and the
// self-intersections of a looping one of 1 000 control points, through
// WyIntersect and, in the same run, Open CASCADE's Geom2dAPI_InterCurveCurve
// on the same curves. "ratio" is our time over OCCT's (target: at most 1);
// "ours_ms" the time of one intersection (target: at most 500); "points"
// and "occt_points" the numbers of points found; "unmatched" counts our
// points farther than 1e-6 from every OCCT point.
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <benchmark/benchmark.h>
#include <sisl.h>

#include <cmath>
#include <vector>

#include "BenchUtil.h"
#include "core/WySislAutoPtr.h"
#include "intersect/WyIntersectSpline.h"

namespace
{
const int kPoles = 1000;
const OdGeTol kLooseTol(1e-9, 1e-9);

typedef std::vector<OdGePoint2d> Poles;

Poles wave(double phase)
{
  Poles p;
  for (int i = 0; i < kPoles; ++i)
    p.emplace_back(i * 0.01, std::sin(i * 0.05 + phase));
  return p;
}

// A trochoid: loops that cross themselves about every 126 poles.
Poles loops()
{
  Poles p;
  for (int i = 0; i < kPoles; ++i)
  {
    const double s = i * 0.05;
    p.emplace_back(s - 1.5 * std::sin(s), 1.5 * std::cos(s));
  }
  return p;
}

// Clamped uniform cubic knots, as SISL takes them.
std::vector<double> knots()
{
  std::vector<double> k;
  for (int i = 0; i < kPoles + 4; ++i)
    k.push_back(std::min(std::max(i - 3, 0), kPoles - 3));
  return k;
}

SISLCurve* sisl(const Poles& poles)
{
  std::vector<double> k = knots(), coefs;
  for (const OdGePoint2d& p : poles)
    coefs.insert(coefs.end(), {p.x, p.y});
  return newCurve(kPoles, 4, k.data(), coefs.data(), 1, 2, 1);
}

Handle(Geom2d_BSplineCurve) occt(const Poles& poles)
{
  TColgp_Array1OfPnt2d p(1, kPoles);
  for (int i = 0; i < kPoles; ++i)
    p.SetValue(i + 1, gp_Pnt2d(poles[i].x, poles[i].y));
  const int n = kPoles - 2;
  TColStd_Array1OfReal k(1, n);
  TColStd_Array1OfInteger m(1, n);
  for (int i = 0; i < n; ++i)
  {
    k.SetValue(i + 1, i);
    m.SetValue(i + 1, i == 0 || i == n - 1 ? 4 : 1);
  }
  return new Geom2d_BSplineCurve(p, k, m, 3);
}

int unmatched(const OdGePoint2dArray& ours, const Geom2dAPI_InterCurveCurve& theirs)
{
  int missing = 0;
  for (const OdGePoint2d& p : ours)
  {
    bool found = false;
    for (int i = 1; i <= theirs.NbPoints(); ++i)
      found = found || p.distanceTo(OdGePoint2d(theirs.Point(i).X(), theirs.Point(i).Y())) <= 1e-6;
    missing += found ? 0 : 1;
  }
  return missing;
}

template <class Ours, class Theirs>
void run(benchmark::State& state, Ours&& ours, Theirs&& theirs)
{
  double oursTime = 0.0, occtTime = 0.0;
  OdGePoint2dArray points;
  Geom2dAPI_InterCurveCurve peer;
  for (auto _ : state)
  {
    oursTime += seconds([&] { ours(points); });
    occtTime += seconds([&] { theirs(peer); });
  }
  state.counters["ours_ms"] = benchmark::Counter(oursTime * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(occtTime * 1e3 / state.iterations());
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["points"] = points.size();
  state.counters["occt_points"] = peer.NbPoints();
  state.counters["unmatched"] = unmatched(points, peer);
}

void BM_CrossingSplines(benchmark::State& state)
{
  const Poles a = wave(0.0), b = wave(1.0);
  CWySislCurveAutoPtr s1(sisl(a)), s2(sisl(b));
  const Handle(Geom2d_BSplineCurve) o1 = occt(a), o2 = occt(b);
  run(
    state,
    [&](OdGePoint2dArray& points) {
      WyIntersect::intersectSplineSpline(s1.get(), s2.get(), WyIntersect::kExtendNone, WyIntersect::kExtendNone,
                                         nullptr, &points, nullptr, nullptr, nullptr, kLooseTol, false, false, true);
    },
    [&](Geom2dAPI_InterCurveCurve& peer) { peer.Init(o1, o2, kLooseTol.equalPoint()); });
}
BENCHMARK(BM_CrossingSplines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelfIntersection(benchmark::State& state)
{
  const Poles a = loops();
  CWySislCurveAutoPtr s(sisl(a));
  const Handle(Geom2d_BSplineCurve) o = occt(a);
  run(
    state,
    [&](OdGePoint2dArray& points) {
      WyIntersect::intersectSplineSpline(s.get(), s.get(), WyIntersect::kExtendNone, WyIntersect::kExtendNone,
                                         nullptr, &points, nullptr, nullptr, nullptr, kLooseTol, false, false, true);
    },
    [&](Geom2dAPI_InterCurveCurve& peer) { peer.Init(o, kLooseTol.equalPoint()); });
}
BENCHMARK(BM_SelfIntersection)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
