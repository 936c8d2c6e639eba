// WyCurvesHelper::GetClosestPointTo on an elliptical arc in space, once per
// extension mask, for 10^5 random points; in the same run Open CASCADE's
// Extrema_ExtPElC on the same ellipse, range and points, its nearest
// extremum compared with the two ends as ours is, and its
// GeomAPI_ProjectPointOnCurve on the same arc. "ratio" is our time over
// Extrema_ExtPElC's (target: at most 1), "ratio_projector" over the
// projector's; "mismatches" counts the points whose nearest distances differ
// from Extrema_ExtPElC's by more than 1e-9 (target: 0).
#include <ElCLib.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <gp_Ax2.hxx>
#include <gp_Elips.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "curves/closest/WyCurvesClosest.h"
#include "ge/GeEllipArc3d.h"

namespace
{
const int kPoints = 100000;
const double kStart = 0.3, kEnd = 5.2;

std::vector<OdGePoint3d> randomPoints()
{
  std::mt19937 rng(2025);
  std::uniform_real_distribution<double> x(-6.0, 8.0), y(-5.0, 9.0), z(0.0, 6.0);
  std::vector<OdGePoint3d> points;
  for (int i = 0; i < kPoints; ++i)
    points.emplace_back(x(rng), y(rng), z(rng));
  return points;
}

// OCCT's nearest point of the arc: the nearest of its extrema in the range
// and of the two ends.
double occtDistance(const gp_Elips& ellipse, const gp_Pnt& p, const gp_Pnt& start, const gp_Pnt& end)
{
  double best2 = std::fmin(p.SquareDistance(start), p.SquareDistance(end));
  const Extrema_ExtPElC extrema(p, ellipse, 1e-10, kStart, kEnd);
  if (extrema.IsDone())
    for (int i = 1; i <= extrema.NbExt(); ++i)
      best2 = std::fmin(best2, extrema.SquareDistance(i));
  return std::sqrt(best2);
}

void BM_ClosestPointEllipseArcByMask(benchmark::State& state)
{
  const auto mask = static_cast<WyIntersect::ExtendPoint>(state.range(0));
  const OdGeVector3d n = OdGeVector3d(0.2, -0.3, 1.0).normal(), x = n.perpVector().normal();
  const OdGeEllipArc3d ours(OdGePoint3d(1, 2, 3), x, n.crossProduct(x), 5.0, 2.0, kStart, kEnd);
  const gp_Elips theirs(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(n.x, n.y, n.z), gp_Dir(x.x, x.y, x.z)), 5.0, 2.0);
  const gp_Pnt start = ElCLib::Value(kStart, theirs), end = ElCLib::Value(kEnd, theirs);
  const std::vector<OdGePoint3d> points = randomPoints();
  std::vector<double> mine(points.size()), occt(points.size());
  const OdGeTol tol(1e-10, 1e-10);
  double oursTime = 0.0, occtTime = 0.0, projectorTime = 0.0;
  GeomAPI_ProjectPointOnCurve projector;
  projector.Init(new Geom_Ellipse(theirs), kStart, kEnd);
  double sink = 0.0;
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (std::size_t i = 0; i < points.size(); ++i)
      {
        OdGePoint3d closest;
        WyCurvesHelper::GetClosestPointTo(ours, mask, points[i], closest, tol);
        mine[i] = closest.distanceTo(points[i]);
      }
    });
    occtTime += seconds([&] {
      for (std::size_t i = 0; i < points.size(); ++i)
        occt[i] = occtDistance(theirs, gp_Pnt(points[i].x, points[i].y, points[i].z), start, end);
    });
    projectorTime += seconds([&] {
      for (const OdGePoint3d& p : points)
      {
        projector.Perform(gp_Pnt(p.x, p.y, p.z));
        sink += projector.NbPoints() > 0 ? projector.LowerDistance() : 0.0;
      }
    });
  }
  benchmark::DoNotOptimize(sink);
  int mismatches = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (std::fabs(mine[i] - occt[i]) > 1e-9)
      ++mismatches;
  state.counters["ours_ms"] = benchmark::Counter(oursTime * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(occtTime * 1e3 / state.iterations());
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["ratio_projector"] = oursTime / projectorTime;
  state.counters["mismatches"] = mismatches;
}
BENCHMARK(BM_ClosestPointEllipseArcByMask)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
