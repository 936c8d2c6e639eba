// OdDbRegion::createFromCurves on the n lines of a regular polygon (radius
// 100), paired with Open CASCADE's BRepBuilderAPI_MakePolygon and
// BRepBuilderAPI_MakeFace on the same corners; both take the face's area.
// n = 10^3, 10^4, 10^5. The lines also come shuffled, half of them
// reversed, for the builder alone. BM_Report prints the ratios, the areas
// beside the closed form n/2 R^2 sin(2 pi / n) and the growth exponents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include "BenchUtil.h"
#include "db/entities/DbRegion.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace
{
constexpr double kRadius = 100.0;

std::vector<OdGePoint3d> corners(int n)
{
  std::vector<OdGePoint3d> points;
  for (int i = 0; i < n; ++i)
    points.emplace_back(kRadius * std::cos(kTwoPi * i / n), kRadius * std::sin(kTwoPi * i / n), 0.0);
  return points;
}

OdRxObjectPtrArray linesOf(const std::vector<OdGePoint3d>& points, bool shuffled)
{
  const std::size_t n = points.size();
  std::vector<OdRxObjectPtr> lines;
  std::mt19937 random(7);
  for (std::size_t i = 0; i < n; ++i)
  {
    const bool reversed = shuffled && random() % 2 == 1;
    const OdGePoint3d& a = points[i];
    const OdGePoint3d& b = points[(i + 1) % n];
    lines.push_back(OdRxObjectPtr(reversed ? DbTest::line(b, a) : DbTest::line(a, b)));
  }
  if (shuffled)
    std::shuffle(lines.begin(), lines.end(), random);
  OdRxObjectPtrArray out;
  for (const OdRxObjectPtr& pLine : lines)
    out.append(pLine);
  return out;
}

// The area of the one region the lines bound; -1 when there is not one.
double regionArea(const OdRxObjectPtrArray& lines)
{
  OdRxObjectPtrArray regions;
  double area = -1.0;
  if (OdDbRegion::createFromCurves(lines, regions) == eOk && regions.length() == 1)
    OdDbRegion::cast(regions[0])->getArea(area);
  return area;
}

// Lines made outside the timing: the builder's work alone is timed.
template <bool Shuffled>
void BM_CreateFromCurves(benchmark::State& state)
{
  const OdRxObjectPtrArray lines = linesOf(corners(int(state.range(0))), Shuffled);
  timeArea(state, Shuffled ? "createFromCurves shuffled" : "createFromCurves", int(state.range(0)),
           [&] { return regionArea(lines); });
}

void BM_OcctMakePolygonFace(benchmark::State& state)
{
  const std::vector<OdGePoint3d> points = corners(int(state.range(0)));
  timeArea(state, "MakePolygon + MakeFace", int(state.range(0)), [&] {
    BRepBuilderAPI_MakePolygon polygon;
    for (const OdGePoint3d& p : points)
      polygon.Add(gp_Pnt(p.x, p.y, p.z));
    polygon.Close();
    BRepBuilderAPI_MakeFace face(polygon.Wire(), true);
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face.Face(), props);
    return std::fabs(props.Mass());
  });
}

void BM_Report(benchmark::State& state)
{
  for (auto _ : state)
  {
  }
  printGrowthExponents(areaTimings(), [](const AreaTiming& t) { return t.ms; });
  const auto& theirs = areaTimings()["MakePolygon + MakeFace"];
  for (const std::string ours : {"createFromCurves", "createFromCurves shuffled"})
    for (const auto& t : areaTimings()[ours])
      if (theirs.count(t.first))
      {
        const double n = t.first, exact = 0.5 * n * kRadius * kRadius * std::sin(kTwoPi / n);
        std::printf("n = %d: %s / MakePolygon + MakeFace = %.3f, areas %.12f and %.12f (closed form %.12f)\n",
                    t.first, ours.c_str(), t.second.ms / theirs.at(t.first).ms, t.second.area,
                    theirs.at(t.first).area, exact);
      }
}
} // namespace

BENCHMARK_TEMPLATE(BM_CreateFromCurves, false)
  ->Arg(1000)
  ->Arg(10000)
  ->Arg(100000)
  ->Iterations(1)
  ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CreateFromCurves, true)
  ->Arg(1000)
  ->Arg(10000)
  ->Arg(100000)
  ->Iterations(1)
  ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OcctMakePolygonFace)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report)->Iterations(1);

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
