// Explosion of a lightweight polyline of 100 000 vertices, every other
// piece an arc, into records in space and into planar records, against a
// plain loop in the same run that walks the same vertices and computes each
// bulge arc (centre, radius, start angle and sweep in closed form) into an
// array reserved once. "explode_ms" is one explosion (target: at most 20),
// "ratio" how many times slower it is than the loop (target: at most 2).
// "ge_ratio" compares it with the same loop making each piece the SDK line
// or arc in world coordinates, which is what the records hold: the share of
// the cost that the geometry objects themselves take.
// BM_CachedQueries asks the cached explosion of the same polyline 10^6 times
// after the first query has stored it; "queries_s" is the time of the 10^6
// (target: at most 0.1).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchUtil.h"
#include "curves/explode/WyCurvesExplode.h"
#include "curves/explode/WyCurvesExplodeQuery.h"
#include "host/ObjectManagerHost.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeMatrix3d.h"

namespace
{
constexpr unsigned int kVertices = 100000;

OdDbPolylinePtr makePolyline()
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  for (unsigned int i = 0; i < kVertices; ++i)
    p->addVertexAt(i, OdGePoint2d(i * 1.5, (i % 2) * 0.75), (i % 2) ? 0.0 : 0.4 - (i % 7) * 0.1);
  return p;
}

const OdDbPolyline& polyline()
{
  static const OdDbPolylinePtr s_polyline = makePolyline();
  return *s_polyline;
}

struct PlainArc
{
  double cx, cy, radius, start, sweep;
};

// The reference: each vertex and its successor read from the polyline, and
// the arc of the bulge between them.
void plainWalk(const OdDbPolyline& p, std::vector<PlainArc>& arcs)
{
  arcs.clear();
  const unsigned int pieces = p.numVerts() - 1;
  arcs.reserve(pieces);
  OdGePoint2d a, b;
  p.getPointAt(0, a);
  for (unsigned int i = 0; i < pieces; ++i)
  {
    p.getPointAt(i + 1, b);
    const double bulge = p.getBulgeAt(i);
    const double dx = b.x - a.x, dy = b.y - a.y;
    PlainArc arc{0.5 * (a.x + b.x), 0.5 * (a.y + b.y), 0.0, 0.0, 0.0};
    if (bulge != 0.0)
    {
      const double k = (1.0 - bulge * bulge) / (4.0 * bulge);
      arc.cx -= k * dy;
      arc.cy += k * dx;
      arc.radius = std::hypot(dx, dy) * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
      arc.start = std::atan2(a.y - arc.cy, a.x - arc.cx);
      arc.sweep = 4.0 * std::atan(bulge);
    }
    arcs.push_back(arc);
    a = b;
  }
}

struct GePiece
{
  OdGeCircArc3d arc;
  OdGeLineSeg3d line;
};

// The same walk, each piece made the SDK's line or arc in world coordinates.
void geWalk(const OdDbPolyline& p, std::vector<GePiece>& pieces)
{
  pieces.clear();
  const unsigned int count = p.numVerts() - 1;
  pieces.reserve(count);
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(p.normal());
  const OdGeVector3d normal = p.normal(), xAxis = toWorld * OdGeVector3d::kXAxis;
  OdGePoint2d a, b;
  p.getPointAt(0, a);
  for (unsigned int i = 0; i < count; ++i)
  {
    p.getPointAt(i + 1, b);
    const double bulge = p.getBulgeAt(i);
    GePiece piece;
    if (bulge == 0.0)
      piece.line.set(toWorld * OdGePoint3d(a.x, a.y, p.elevation()), toWorld * OdGePoint3d(b.x, b.y, p.elevation()));
    else
    {
      const double dx = b.x - a.x, dy = b.y - a.y, k = (1.0 - bulge * bulge) / (4.0 * bulge);
      const double cx = 0.5 * (a.x + b.x) - k * dy, cy = 0.5 * (a.y + b.y) + k * dx;
      const double start = std::atan2(a.y - cy, a.x - cx), sweep = 4.0 * std::atan(bulge);
      const bool clockwise = sweep < 0.0;
      piece.arc.set(toWorld * OdGePoint3d(cx, cy, p.elevation()), clockwise ? -normal : normal, xAxis,
                    std::hypot(dx, dy) * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge)),
                    clockwise ? -start : start, (clockwise ? -start : start) + std::fabs(sweep));
    }
    pieces.push_back(piece);
    a = b;
  }
}

template <class Segments>
void runExplosion(benchmark::State& state)
{
  const OdDbPolyline& p = polyline();
  Segments segments;
  std::vector<PlainArc> arcs;
  std::vector<GePiece> gePieces;
  double explode = 0.0, walk = 0.0, ge = 0.0;
  for (auto _ : state)
  {
    walk += seconds([&] {
      plainWalk(p, arcs);
      benchmark::DoNotOptimize(arcs.data());
    });
    ge += seconds([&] {
      geWalk(p, gePieces);
      benchmark::DoNotOptimize(gePieces.data());
    });
    explode += seconds([&] {
      benchmark::DoNotOptimize(WyCurvesHelper::ExplodePolylineToGeCurves(&p, segments, OdGeContext::gTol));
    });
  }
  if (segments.size() != kVertices - 1)
    state.SkipWithError("the explosion lost pieces");
  state.counters["explode_ms"] = explode * 1e3 / double(state.iterations());
  state.counters["walk_ms"] = walk * 1e3 / double(state.iterations());
  state.counters["ratio"] = explode / walk;
  state.counters["ge_ratio"] = explode / ge;
}

void BM_ExplodeLightweightInSpace(benchmark::State& state)
{
  runExplosion<WyCurvesHelper::GePolylineSegment3dArray>(state);
}
BENCHMARK(BM_ExplodeLightweightInSpace)->Unit(benchmark::kMillisecond);

void BM_ExplodeLightweightPlanar(benchmark::State& state)
{
  runExplosion<WyCurvesHelper::GePolylineSegment2dArray>(state);
}
BENCHMARK(BM_ExplodeLightweightPlanar)->Unit(benchmark::kMillisecond);
void BM_CachedQueries(benchmark::State& state)
{
  CWyObjectManagerHost host;
  const OdDbPolyline& p = polyline();
  const WyCurvesHelper::GePolylineSegment3dArray* pSegments = nullptr;
  WyCurvesHelper::QueryExplodePolylineToGeCurves(&p, nullptr, &pSegments, OdGeContext::gTol);
  constexpr int kQueries = 1000000;
  double total = 0.0;
  for (auto _ : state)
  {
    total += seconds([&] {
      for (int i = 0; i < kQueries; ++i)
      {
        WyCurvesHelper::QueryExplodePolylineToGeCurves(&p, nullptr, &pSegments, OdGeContext::gTol);
        benchmark::DoNotOptimize(pSegments);
      }
    });
  }
  state.counters["queries_s"] = total / double(state.iterations());
}
BENCHMARK(BM_CachedQueries)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
