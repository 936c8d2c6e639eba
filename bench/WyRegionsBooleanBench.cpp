// The region Booleans (subtractRegions, intersectRegions, uniteRegions) of
// two regular polygons of n vertices, radius 10, centres 6 apart and the
// second turned by half a step, and in the same run GEOS's overlay
// (GEOSDifference, GEOSIntersection, GEOSUnion) of the same polygons.
// "ratio" is our time over GEOS's (target: at most 1); "area_diff" the
// relative difference of the two results' areas (target: 1e-9).
//
// The nesting tree (createRegionTree) of n regions: a grid of unit squares,
// each fourth one holding a smaller square; "s" is the time of one build
// and "growth" the exponent of the time over n.
#include <geos_c.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

#include "BenchUtil.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/nesting/WyRegionsNesting.h"

namespace
{
constexpr double kPi = 3.141592653589793;

std::vector<OdGePoint2d> polygon(int n, double cx, double turn)
{
  std::vector<OdGePoint2d> points;
  for (int i = 0; i < n; ++i)
  {
    const double a = 2 * kPi * (i + turn) / n;
    points.emplace_back(cx + 10 * std::cos(a), 10 * std::sin(a));
  }
  return points;
}

OdDbRegionPtr regionOf(const std::vector<OdGePoint2d>& points)
{
  const OdDbPolylinePtr p = OdDbPolyline::createObject();
  for (unsigned i = 0; i < points.size(); ++i)
    p->addVertexAt(i, points[i]);
  p->setClosed(true);
  OdRxObjectPtrArray curves, regions;
  curves.append(OdRxObjectPtr(p));
  OdDbRegion::createFromCurves(curves, regions);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0]);
}

GEOSGeometry* geosOf(GEOSContextHandle_t h, const std::vector<OdGePoint2d>& points)
{
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, unsigned(points.size() + 1), 2);
  for (unsigned i = 0; i <= points.size(); ++i)
    GEOSCoordSeq_setXY_r(h, s, i, points[i % points.size()].x, points[i % points.size()].y);
  return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, s), nullptr, 0);
}

typedef OdDbRegionPtr (*Boolean)(OdDbRegionPtr, OdDbRegionPtr, OdResult&);
typedef GEOSGeometry* (*Overlay)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*);

void runBoolean(benchmark::State& state, Boolean ours, Overlay theirs)
{
  const int n = int(state.range(0));
  const std::vector<OdGePoint2d> a = polygon(n, 0, 0), b = polygon(n, 6, 0.5);
  const OdDbRegionPtr ra = regionOf(a), rb = regionOf(b);
  GEOSContextHandle_t h = GEOS_init_r();
  GEOSGeometry *ga = geosOf(h, a), *gb = geosOf(h, b);
  double oursTime = 0, theirsTime = 0, oursArea = 0, theirsArea = 0;
  for (auto _ : state)
  {
    OdDbRegionPtr result;
    oursTime += seconds([&] {
      OdResult code = eOk;
      result = ours(ra, rb, code);
    });
    result->getArea(oursArea);
    GEOSGeometry* g = nullptr;
    theirsTime += seconds([&] { g = theirs(h, ga, gb); });
    GEOSArea_r(h, g, &theirsArea);
    GEOSGeom_destroy_r(h, g);
  }
  const double k = double(state.iterations());
  state.counters["ms"] = 1e3 * oursTime / k;
  state.counters["geos_ms"] = 1e3 * theirsTime / k;
  state.counters["ratio"] = oursTime / theirsTime;
  state.counters["area_diff"] = std::fabs(oursArea - theirsArea) / theirsArea;
  GEOSGeom_destroy_r(h, ga);
  GEOSGeom_destroy_r(h, gb);
  GEOS_finish_r(h);
}

void BM_SubtractRegions(benchmark::State& state)
{
  runBoolean(state, &WyRegions::subtractRegions, &GEOSDifference_r);
}

void BM_IntersectRegions(benchmark::State& state)
{
  runBoolean(state, &WyRegions::intersectRegions, &GEOSIntersection_r);
}

void BM_UniteRegions(benchmark::State& state)
{
  runBoolean(state, &WyRegions::uniteRegions, &GEOSUnion_r);
}

BENCHMARK(BM_SubtractRegions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_IntersectRegions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UniteRegions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

OdDbRegionPtr squareRegion(double x, double y, double side)
{
  return regionOf({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

// A grid of n regions: unit squares 2 apart, each fourth one with a square
// of side 0.5 inside, listed after it.
std::vector<OdDbRegionPtr> grid(int n)
{
  std::vector<OdDbRegionPtr> regions;
  const int columns = int(std::ceil(std::sqrt(double(n))));
  for (int i = 0; int(regions.size()) < n; ++i)
  {
    const double x = 2.0 * (i % columns), y = 2.0 * (i / columns);
    regions.push_back(squareRegion(x, y, 1));
    if (i % 4 == 0 && int(regions.size()) < n)
      regions.push_back(squareRegion(x + 0.25, y + 0.25, 0.5));
  }
  return regions;
}

void BM_CreateRegionTree(benchmark::State& state)
{
  static std::vector<double> sizes, times;
  const int n = int(state.range(0));
  CWyOstrelRegionModeler modeler;
  SetWyOstrelModelerExtension(&modeler);
  std::vector<OdDbRegionPtr> regions = grid(n);
  double total = 0;
  for (auto _ : state)
  {
    WyRegions::CRegionTree* root = nullptr;
    total += seconds([&] { WyRegions::createRegionTree(regions, root, 1e-6, true); });
    WyRegions::CRegionTree::destroy(root);
  }
  SetWyOstrelModelerExtension(nullptr);
  const double s = total / double(state.iterations());
  sizes.push_back(n);
  times.push_back(s);
  state.counters["s"] = s;
  state.counters["growth"] = sizes.size() > 1 ? logLogSlope(sizes, times) : 0.0;
}
BENCHMARK(BM_CreateRegionTree)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
