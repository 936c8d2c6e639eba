// Entity-level intersections as their callers see them.
//
// BM_PolylinePolyline: two lightweight polylines of 2 000 (and 10 000)
// vertices zig-zagging across each other, through WyIntersect::intersectWith,
// and in the same run two GEOS peers on the same two line strings: its
// noding of both (GEOSNode: the crossing points and the lines cut there,
// the nearest the C interface comes to returning only the points), and its
// intersection (a whole overlay). "node_ratio" and "ratio" are our time
// over theirs (target: at most 1 for each); "peak_kib", "node_peak_kib"
// and "geos_peak_kib" are the largest heap growth during one call;
// "peak_bytes_per_point" shows whether our memory stays linear in the points
// found; "node_mismatches" and "mismatches" are the differences in the
// number of points.
//
// BM_ObjectSnapLoop: 1 000 pairs of small mixed entities (lines, arcs,
// circles, ellipses, short polylines with bulges), the loop an object snap
// runs under the cursor; "loop_ms" is one pass (target: at most 50).
#include <geos_c.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <vector>

#include "BenchHeap.h"
#include "BenchUtil.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "host/ObjectManagerHost.h"
#include "intersect/WyIntersectEntity.h"
#include "support/GeConstants.h"

namespace
{
// Vertices one unit apart along x, y random in [-1, 1]: the two polylines
// cross about once per unit.
std::vector<OdGePoint2d> zigzag(int n, double shift, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> y(-1.0, 1.0);
  std::vector<OdGePoint2d> out;
  for (int i = 0; i < n; ++i)
    out.emplace_back(i + shift, y(rng));
  return out;
}

OdDbPolylinePtr polyline(const std::vector<OdGePoint2d>& vertices, const std::vector<double>& bulges = {})
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  for (unsigned int i = 0; i < vertices.size(); ++i)
    p->addVertexAt(i, vertices[i], i < bulges.size() ? bulges[i] : 0.0);
  return p;
}

void geosNotice(const char*, void*) {}

GEOSGeometry* lineString(GEOSContextHandle_t h, const std::vector<OdGePoint2d>& vertices)
{
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, static_cast<unsigned int>(vertices.size()), 2);
  for (unsigned int i = 0; i < vertices.size(); ++i)
    GEOSCoordSeq_setXY_r(h, s, i, vertices[i].x, vertices[i].y);
  return GEOSGeom_createLineString_r(h, s);
}

// The points of a GEOS intersection result (a point or a collection of
// points; overlaps do not occur with these polylines).
int geosPoints(GEOSContextHandle_t h, const GEOSGeometry* g)
{
  return g ? GEOSGetNumCoordinates_r(h, g) : 0;
}

// The crossing points of a noding of two line strings that do not cross
// themselves: each crossing cuts both lines once more.
int nodedPoints(GEOSContextHandle_t h, const GEOSGeometry* g)
{
  return g ? (GEOSGetNumGeometries_r(h, g) - 2) / 2 : 0;
}

// One GEOS call timed, its heap growth kept and its points counted.
struct GeosPeer
{
  double time = 0.0;
  long long peak = 0;
  int points = 0;

  template <class Call, class Count>
  void run(GEOSContextHandle_t h, const Call& call, const Count& count)
  {
    GEOSGeometry* g = nullptr;
    peak = std::max(peak, peakBytes([&] { time += seconds([&] { g = call(); }); }));
    points = count(h, g);
    GEOSGeom_destroy_r(h, g);
  }
};

void BM_PolylinePolyline(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const std::vector<OdGePoint2d> va = zigzag(n, 0.0, 7), vb = zigzag(n, 0.37, 11);
  CWyObjectManagerHost host;
  const OdDbPolylinePtr a = polyline(va), b = polyline(vb);
  GEOSContextHandle_t h = GEOS_init_r();
  GEOSContext_setNoticeMessageHandler_r(h, geosNotice, nullptr);
  GEOSGeometry* ga = lineString(h, va);
  GEOSGeometry* gb = lineString(h, vb);
  GEOSGeometry* both[] = {GEOSGeom_clone_r(h, ga), GEOSGeom_clone_r(h, gb)};
  GEOSGeometry* pair = GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, both, 2);

  double oursTime = 0.0;
  long long oursPeak = 0;
  int ours = 0;
  GeosPeer overlay, noder;
  for (auto _ : state)
  {
    OdGePoint3dArray points;
    oursPeak = std::max(oursPeak, peakBytes([&] {
                          oursTime += seconds([&] {
                            WyIntersect::intersectWith(static_cast<const OdDbEntity*>(a.get()), b.get(), 0,
                                                       OdDb::kOnBothOperands, points, kTol, false, false, nullptr);
                          });
                        }));
    ours = static_cast<int>(points.size());
    noder.run(h, [&] { return GEOSNode_r(h, pair); }, nodedPoints);
    overlay.run(h, [&] { return GEOSIntersection_r(h, ga, gb); }, geosPoints);
  }
  for (GEOSGeometry* g : {pair, ga, gb})
    GEOSGeom_destroy_r(h, g);
  GEOS_finish_r(h);
  const double iterations = double(state.iterations());
  state.counters["points"] = ours;
  state.counters["ours_ms"] = oursTime * 1e3 / iterations;
  state.counters["node_ms"] = noder.time * 1e3 / iterations;
  state.counters["node_ratio"] = oursTime / noder.time;
  state.counters["geos_ms"] = overlay.time * 1e3 / iterations;
  state.counters["ratio"] = oursTime / overlay.time;
  state.counters["peak_kib"] = oursPeak / 1024.0;
  state.counters["node_peak_kib"] = noder.peak / 1024.0;
  state.counters["geos_peak_kib"] = overlay.peak / 1024.0;
  state.counters["peak_bytes_per_point"] = ours ? double(oursPeak) / ours : 0.0;
  state.counters["node_mismatches"] = std::abs(ours - noder.points);
  state.counters["mismatches"] = std::abs(ours - overlay.points);
}
BENCHMARK(BM_PolylinePolyline)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A small entity of one of five kinds near the origin.
OdDbEntityPtr smallEntity(std::mt19937& rng)
{
  std::uniform_real_distribution<double> u(-5.0, 5.0), r(0.5, 4.0), a(0.0, 2 * kPi);
  const OdGePoint3d c(u(rng), u(rng), 0.0);
  switch (rng() % 5)
  {
  case 0:
  {
    OdDbLinePtr p = OdDbLine::createObject();
    p->setStartPoint(c);
    p->setEndPoint(OdGePoint3d(u(rng), u(rng), 0.0));
    return p;
  }
  case 1:
  {
    OdDbArcPtr p = OdDbArc::createObject();
    p->setCenter(c);
    p->setRadius(r(rng));
    const double s = a(rng);
    p->setStartAngle(s);
    p->setEndAngle(s + 1.0 + a(rng) * 0.5);
    return p;
  }
  case 2:
  {
    OdDbCirclePtr p = OdDbCircle::createObject();
    p->setCenter(c);
    p->setRadius(r(rng));
    return p;
  }
  case 3:
  {
    OdDbEllipsePtr p = OdDbEllipse::createObject();
    const double t = a(rng);
    p->set(c, OdGeVector3d::kZAxis, OdGeVector3d(std::cos(t), std::sin(t), 0.0) * r(rng), 0.5);
    return p;
  }
  default:
    return polyline({OdGePoint2d(c.x, c.y), OdGePoint2d(u(rng), u(rng)), OdGePoint2d(u(rng), u(rng)),
                     OdGePoint2d(u(rng), u(rng))},
                    {0.0, 0.4, -0.3});
  }
}

void BM_ObjectSnapLoop(benchmark::State& state)
{
  const int kPairs = 1000;
  CWyObjectManagerHost host;
  std::mt19937 rng(3);
  std::vector<OdDbEntityPtr> first, second;
  for (int i = 0; i < kPairs; ++i)
  {
    first.push_back(smallEntity(rng));
    second.push_back(smallEntity(rng));
  }
  double loopTime = 0.0;
  size_t found = 0;
  for (auto _ : state)
  {
    OdGePoint3dArray points;
    loopTime += seconds([&] {
      for (int i = 0; i < kPairs; ++i)
      {
        points.clear();
        WyIntersect::intersectWith(first[i].get(), second[i].get(), 0, OdDb::kOnBothOperands, points, kTol, true,
                                   false, nullptr);
        found += points.size();
      }
    });
  }
  state.counters["loop_ms"] = loopTime * 1e3 / state.iterations();
  state.counters["points"] = double(found) / state.iterations();
}
BENCHMARK(BM_ObjectSnapLoop)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

BENCHMARK_MAIN();
