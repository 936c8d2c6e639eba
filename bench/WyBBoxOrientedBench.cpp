// COBBox3 of 10^6 points (a rotated box, an ellipsoid with distinct spreads
// and a cube, whose principal axes are not defined) against Open CASCADE's
// Bnd_OBB built from the same points (its default build, not the optimal
// one). Counters: "volume_ratio" is our box's volume over Bnd_OBB's (target:
// at most 1), "time_ratio" our time over its time measured in the same run
// (target: at most 1.0), "ms" and "occt_ms" the two best times.
#include <Bnd_OBB.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Pnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "ge/GeMatrix3d.h"
#include "solids/WyBBoxOriented.h"

namespace
{
constexpr int kPoints = 1000000;

std::vector<OdGePoint3d> cloud(int kind)
{
  std::mt19937 random(kind + 1);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::normal_distribution<double> normal;
  OdGeMatrix3d r;
  r.setToRotation(0.7, OdGeVector3d(1, 2, 3).normal());
  std::vector<OdGePoint3d> points;
  points.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i)
  {
    if (kind == 0)
      points.push_back(r * OdGePoint3d(7 * unit(random), 3 * unit(random), unit(random)));
    else if (kind == 1)
      points.push_back(r * OdGePoint3d(9 * normal(random), 4 * normal(random), normal(random)));
    else
      points.emplace_back(unit(random), unit(random), unit(random));
  }
  return points;
}

double ourVolume(std::vector<OdGePoint3d>& points)
{
  WyBBox::COBBox3 box;
  OdGeVector3d axes[3];
  box.calcOrientation(points, axes);
  box.calcSize(points, axes);
  return 8 * box.m_halfAxes[0].length() * box.m_halfAxes[1].length() * box.m_halfAxes[2].length();
}

double occtVolume(const TColgp_Array1OfPnt& points)
{
  Bnd_OBB obb;
  obb.ReBuild(points, nullptr, false);
  return 8 * obb.XHSize() * obb.YHSize() * obb.ZHSize();
}

void BM_OrientedBox(benchmark::State& state)
{
  std::vector<OdGePoint3d> points = cloud(static_cast<int>(state.range(0)));
  TColgp_Array1OfPnt occt(1, kPoints);
  for (int i = 0; i < kPoints; ++i)
    occt.SetValue(i + 1, gp_Pnt(points[i].x, points[i].y, points[i].z));
  double ours = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(ours = ourVolume(points));
  // The best of five alternating runs each, against the machine's noise.
  double theirs = 0;
  double theirTime = 1e300;
  double ourTime = 1e300;
  for (int run = 0; run < 5; ++run)
  {
    theirTime = std::fmin(theirTime, seconds([&] { theirs = occtVolume(occt); }));
    ourTime = std::fmin(ourTime, seconds([&] { ours = ourVolume(points); }));
  }
  state.counters["volume"] = ours;
  state.counters["occt_volume"] = theirs;
  state.counters["volume_ratio"] = ours / theirs;
  state.counters["time_ratio"] = ourTime / theirTime;
  state.counters["ms"] = ourTime * 1e3;
  state.counters["occt_ms"] = theirTime * 1e3;
}
BENCHMARK(BM_OrientedBox)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
