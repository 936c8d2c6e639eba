// The hidden-line intake and visibility run.
// BM_IntakeShell: one shell of 2·10^5 triangles (a 250 by 400 grid of
// quads) through the geometry collector, with its facet edges: time and the
// heap's peak growth ("peak_mb").
// BM_CubeGrid: 1 000 unit cubes in a 10×10×10 grid seen from (1,1,1) (0)
// and from (1, 1.2, 1.45) (1), the hidden pieces kept: the visibility run on a pool of one thread and of
// eight ("speedup" = one over eight), paired with Open CASCADE's
// HLRBRep_PolyAlgo on the same boxes ("vs_occt" = our eight-thread time over
// its time, aim at most 1), and the relative difference of the visible and
// hidden projected lengths ("visible_rel_diff", "hidden_rel_diff").
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchHeap.h"
#include "BenchUtil.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRShell.h"
#include "support/HlrOcctPeer.h"
#include "support/HlrScene.h"
#include "support/ThreadPoolTestUtil.h"

namespace
{
void BM_IntakeShell(benchmark::State& state)
{
  const int columns = 401;
  const int rows = 251;
  std::vector<OdGePoint3d> grid;
  std::vector<int> faces;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      grid.emplace_back(c * 0.1, r * 0.1, std::sin(c * 0.05) * std::cos(r * 0.07));
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c)
    {
      const int first = r * columns + c;
      faces.insert(faces.end(), {4, first, first + 1, first + columns + 1, first + columns});
    }
  long long peak = 0;
  std::size_t triangles = 0;
  for (auto _ : state)
  {
    peak = peakBytes([&] {
      HlrTest::Scene scene;
      scene.begin();
      scene.shell(grid, faces);
      scene.end();
      triangles = scene.collector().parentEntities()[0]->GetShells()[0]->triangles().size();
    });
  }
  state.counters["triangles"] = double(triangles);
  state.counters["peak_mb"] = double(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_IntakeShell)->Iterations(3)->Unit(benchmark::kMillisecond);

std::vector<HlrTest::Box> cubeGrid()
{
  std::vector<HlrTest::Box> boxes;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j)
      for (int k = 0; k < 10; ++k)
        boxes.push_back({OdGePoint3d(2.0 * i, 2.0 * j, 2.0 * k), OdGeVector3d(1, 1, 1)});
  return boxes;
}

struct RunLengths
{
  double seconds = 0.0;
  double visible = 0.0;
  double hidden = 0.0;
  long long peak = 0;
};

// The heap accounting serialises allocations, so a run is either timed or
// measured for its heap.
RunLengths ourRun(const std::vector<HlrTest::Box>& boxes, const OdGeMatrix3d& view, int threads, bool countHeap)
{
  const ScopedThreadPool pool(threads);
  HlrTest::Scene scene;
  std::vector<WyHLR::Curve*> edges;
  for (const HlrTest::Box& b : boxes)
  {
    const std::vector<WyHLR::Curve*> box = scene.box(view * HlrTest::unitToBox(b));
    edges.insert(edges.end(), box.begin(), box.end());
  }
  RunLengths run;
  const auto process = [&] { scene.process(WyHLR::kKeepHidden); };
  if (countHeap)
    run.peak = peakBytes(process);
  else
    run.seconds = seconds(process);
  for (const WyHLR::Curve* pEdge : edges)
  {
    run.visible += HlrTest::planLength(pEdge->data().visible);
    run.hidden += HlrTest::planLength(pEdge->data().hidden);
  }
  return run;
}

void BM_CubeGrid(benchmark::State& state)
{
  const std::vector<HlrTest::Box> boxes = cubeGrid();
  // Along (1,1,1) the cubes on each diagonal line up exactly, edge behind
  // edge; the second view sees the same grid in general position.
  const OdGeMatrix3d view =
    HlrTest::viewFrom(state.range(0) == 0 ? OdGeVector3d(1, 1, 1) : OdGeVector3d(1, 1.2, 1.45));
  RunLengths one, eight;
  double occtSeconds = 0.0;
  HlrTest::OcctPieces occt;
  for (auto _ : state)
  {
    one = ourRun(boxes, view, 1, false);
    eight = ourRun(boxes, view, 8, false);
    eight.peak = ourRun(boxes, view, 8, true).peak;
    occtSeconds = seconds([&] { occt = HlrTest::occtHiddenLines(boxes, view); });
  }
  const double occtVisible = HlrTest::totalLength(occt.visible);
  const double occtHidden = HlrTest::totalLength(occt.hidden);
  state.counters["one_thread_ms"] = one.seconds * 1e3;
  state.counters["eight_threads_ms"] = eight.seconds * 1e3;
  state.counters["occt_ms"] = occtSeconds * 1e3;
  state.counters["speedup"] = one.seconds / eight.seconds;
  state.counters["vs_occt"] = eight.seconds / occtSeconds;
  state.counters["visible_rel_diff"] = std::fabs(eight.visible - occtVisible) / occtVisible;
  state.counters["hidden_rel_diff"] = std::fabs(eight.hidden - occtHidden) / occtHidden;
  state.counters["peak_mb"] = double(eight.peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CubeGrid)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
