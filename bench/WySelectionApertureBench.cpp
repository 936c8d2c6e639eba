// The aperture filter on a picked lightweight polyline of 100 000 segments,
// in a top view of one world unit a pixel with a 5 pixel aperture, as a pick
// runs it (WySelectionSetHelper::FilterObjectByAperture: the split into
// segments, the passes and the test of every segment against the pick
// square), and in the same run GEOS's prepared-geometry intersects() of the
// same pick square with the same 100 000 segments, built beforehand.
// "ratio" is our time over GEOS's (target: at most 1); "kept" and
// "geos_kept" are the segments each keeps (they must agree: "mismatches");
// "peak_kib" and "geos_peak_kib" are the largest heap growth of one call.
#include <geos_c.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "BenchHeap.h"
#include "BenchUtil.h"
#include "db/entities/DbPolyline.h"
#include "host/FakeView.h"
#include "selection/WySelectionSetHelper.h"

namespace
{
constexpr int kSegments = 100000;
constexpr double kAperture = 5.0;
const OdGePoint3d kPick(0.25, 0.25, 0.0);
const CWyViewClassRegistration kViewClass;

// Vertices one unit apart along x around the pick, y random in [-20, 20].
std::vector<OdGePoint2d> zigzag()
{
  std::mt19937 rng(72);
  std::uniform_real_distribution<double> y(-20.0, 20.0);
  std::vector<OdGePoint2d> out;
  for (int i = 0; i <= kSegments; ++i)
    out.emplace_back(i - kSegments / 2, y(rng));
  return out;
}

CWyFakeView& topView()
{
  static CWyFakeView v;
  v.m_position.set(0.0, 0.0, 10.0);
  v.m_dFieldWidth = v.m_dPixelWidth = 1000.0;
  v.m_dFieldHeight = v.m_dPixelHeight = 500.0;
  return v;
}

// The square of the aperture and half a pixel about the pick point's device
// point, cut to whole pixels, back in the world: device x is world x + 500,
// device y is 250 − world y.
GEOSGeometry* pickSquare(GEOSContextHandle_t h)
{
  const double r = kAperture + 0.5, dx = kPick.x + 500.0, dy = 250.0 - kPick.y;
  const double xs[] = {std::floor(dx - r) - 500.0, std::floor(dx + r) - 500.0};
  const double ys[] = {250.0 - std::floor(dy + r), 250.0 - std::floor(dy - r)};
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, 5, 2);
  const double corners[5][2] = {{xs[0], ys[0]}, {xs[1], ys[0]}, {xs[1], ys[1]}, {xs[0], ys[1]}, {xs[0], ys[0]}};
  for (unsigned int i = 0; i < 5; ++i)
    GEOSCoordSeq_setXY_r(h, s, i, corners[i][0], corners[i][1]);
  return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, s), nullptr, 0);
}

GEOSGeometry* segment(GEOSContextHandle_t h, const OdGePoint2d& a, const OdGePoint2d& b)
{
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, 2, 2);
  GEOSCoordSeq_setXY_r(h, s, 0, a.x, a.y);
  GEOSCoordSeq_setXY_r(h, s, 1, b.x, b.y);
  return GEOSGeom_createLineString_r(h, s);
}

std::vector<int> keptIndices(const CWySubentPaths& paths)
{
  std::vector<int> out;
  for (const CWySubentPaths::Entry& entry : paths)
    for (const CWySubentRxPathPtr& pDetail : entry.second)
      out.push_back(pDetail->indices().last());
  return out;
}

void BM_FilterObjectByAperture(benchmark::State& state)
{
  const std::vector<OdGePoint2d> vertices = zigzag();
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (unsigned int i = 0; i < vertices.size(); ++i)
    pPolyline->addVertexAt(i, vertices[i]);
  OdRxObjectPtrArray objects;
  objects.append(OdRxObjectPtr(pPolyline.get()));
  CWySubentRxPathPtr pDetail = OdRxObjectImpl<CWySubentRxPath>::createObject();
  pDetail->set(objects);
  const CWyDetailedSubentPath path(CWySubentPathPtr(), pDetail);
  const CWyFakeView& view = topView();

  GEOSContextHandle_t h = GEOS_init_r();
  std::vector<GEOSGeometry*> segments;
  for (unsigned int i = 0; i + 1 < vertices.size(); ++i)
    segments.push_back(segment(h, vertices[i], vertices[i + 1]));
  GEOSGeometry* square = pickSquare(h);

  double ours = 0.0, theirs = 0.0;
  long long oursPeak = 0, theirsPeak = 0;
  std::vector<int> kept, geosKept;
  for (auto _ : state)
  {
    CWySubentPaths paths;
    oursPeak = std::max(oursPeak, peakBytes([&] {
      ours += seconds([&] {
        WySelectionSetHelper::FilterObjectByAperture(1, &view, path, 0x30, paths, kPick, OdGeTol(), kAperture,
                                                     false, false);
      });
    }));
    kept = keptIndices(paths);
    theirsPeak = std::max(theirsPeak, peakBytes([&] {
      theirs += seconds([&] {
        geosKept.clear();
        const GEOSPreparedGeometry* prepared = GEOSPrepare_r(h, square);
        for (unsigned int i = 0; i < segments.size(); ++i)
          if (GEOSPreparedIntersects_r(h, prepared, segments[i]) == 1)
            geosKept.push_back(int(i));
        GEOSPreparedGeom_destroy_r(h, prepared);
      });
    }));
  }
  int mismatches = 0;
  for (int i = 0; i < kSegments; ++i)
    mismatches += std::count(kept.begin(), kept.end(), i) != std::count(geosKept.begin(), geosKept.end(), i);
  const double n = double(state.iterations());
  state.counters["ms"] = 1e3 * ours / n;
  state.counters["geos_ms"] = 1e3 * theirs / n;
  state.counters["ratio"] = ours / theirs;
  state.counters["kept"] = double(kept.size());
  state.counters["geos_kept"] = double(geosKept.size());
  state.counters["mismatches"] = mismatches;
  state.counters["peak_kib"] = double(oursPeak) / 1024.0;
  state.counters["geos_peak_kib"] = double(theirsPeak) / 1024.0;
  for (GEOSGeometry* g : segments)
    GEOSGeom_destroy_r(h, g);
  GEOSGeom_destroy_r(h, square);
  GEOS_finish_r(h);
}
BENCHMARK(BM_FilterObjectByAperture)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
