// 10^6 line-arc and arc-arc intersections through WyIntersect with masks
// (segments extended to lines, arcs to their circles), and in the same run
// Open CASCADE's IntAna2d_AnaIntersection on the same lines and circles.
// "ratio" is our time over OCCT's (target: at most 1); "mismatches" counts
// the pairs whose points differ in number or by more than 1e-9 (target: 0).
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_IntPoint.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "intersect/WyIntersectCurves.h"
#include "support/GeConstants.h"

namespace
{
const int kPairs = 1000000;

// Index i ties the vectors together: segments[i] meets arcs1[i] in the line-arc run, and arcs1[i]
// meets arcs2[i] in the arc-arc run.
struct Pairs
{
  std::vector<OdGeLineSeg2d> segments;
  std::vector<OdGeCircArc2d> arcs1;
  std::vector<OdGeCircArc2d> arcs2;
};

const Pairs& pairs()
{
  // Made on the first call only and from a fixed seed, so the two benchmarks share one set of
  // pairs and building it stays outside the timed sections.
  static const Pairs made = [] {
    Pairs p;
    std::mt19937 rng(45);
    std::uniform_real_distribution<double> u(-10.0, 10.0), r(0.5, 8.0), a(0.0, 2 * kPi);
    for (int i = 0; i < kPairs; ++i)
    {
      p.segments.emplace_back(OdGePoint2d(u(rng), u(rng)), OdGePoint2d(u(rng), u(rng)));
      const double s1 = a(rng), s2 = a(rng);
      // The sweep is 1.0 plus up to half of 2 pi, so 1 to about 4.14 radians: an arc is neither
      // empty nor a full circle.
      p.arcs1.emplace_back(OdGePoint2d(u(rng), u(rng)), r(rng), s1, s1 + 1.0 + a(rng) * 0.5);
      p.arcs2.emplace_back(OdGePoint2d(u(rng), u(rng)), r(rng), s2, s2 + 1.0 + a(rng) * 0.5);
    }
    return p;
  }();
  return made;
}

// Drops the start and end angles, as the masks make our arcs count as whole circles; the x
// direction only fixes where the circle's parameter starts.
gp_Circ2d occt(const OdGeCircArc2d& arc)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(arc.center().x, arc.center().y), gp_Dir2d(1, 0)), arc.radius());
}

gp_Lin2d occt(const OdGeLineSeg2d& segment)
{
  // gp_Dir2d normalises the vector and needs a length above zero, so the two ends of a segment
  // must differ.
  const OdGeVector2d d = segment.endPoint() - segment.startPoint();
  return gp_Lin2d(gp_Pnt2d(segment.startPoint().x, segment.startPoint().y), gp_Dir2d(d.x, d.y));
}

// The same points in some order, each within 1e-9.
bool samePoints(const OdGePoint2d* ours, int n, const IntAna2d_AnaIntersection& theirs)
{
  // The loop below only looks for their points among ours; comparing the counts first makes an
  // extra point of ours a mismatch too.
  if (!theirs.IsDone() || theirs.NbPoints() != n)
    return false;
  for (int i = 1; i <= n; ++i)
  {
    const gp_Pnt2d& q = theirs.Point(i).Value();
    bool found = false;
    for (int j = 0; j < n; ++j)
      found = found || ours[j].distanceTo(OdGePoint2d(q.X(), q.Y())) <= 1e-9;
    if (!found)
      return false;
  }
  return true;
}

template <class Ours, class Theirs>
void run(benchmark::State& state, Ours&& ours, Theirs&& theirs)
{
  const int n = kPairs;
  // A circle meets a line or another circle in at most two points, so pair i owns slots 2i and 2i
  // + 1: pair 5 has 10 and 11.
  std::vector<OdGePoint2d> found(2 * n);
  std::vector<int> counts(n);
  double oursTime = 0.0, occtTime = 0.0;
  IntAna2d_AnaIntersection peer;
  OdGePoint2dArray points;
  points.reserve(2);
  int mismatches = 0;
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (int i = 0; i < n; ++i)
      {
        counts[i] = 0;
        ours(i, counts[i], points);
        // The first counts[i] entries are taken as this pair's points, though the array is not
        // cleared between pairs. The copying is part of our time.
        for (int k = 0; k < counts[i]; ++k)
          found[2 * i + k] = points[k];
      }
    });
    int hits = 0;
    occtTime += seconds([&] {
      for (int i = 0; i < n; ++i)
      {
        theirs(i, peer);
        hits += peer.NbPoints();
      }
    });
    benchmark::DoNotOptimize(hits);
  }
  // Runs after the timing: found holds the last iteration's points, while OCCT's were not kept and
  // are computed again here.
  for (int i = 0; i < n; ++i)
  {
    theirs(i, peer);
    mismatches += samePoints(&found[2 * i], counts[i], peer) ? 0 : 1;
  }
  state.counters["ours_ms"] = benchmark::Counter(oursTime * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(occtTime * 1e3 / state.iterations());
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["mismatches"] = mismatches;
}

void BM_LineArcWithMasks(benchmark::State& state)
{
  const Pairs& p = pairs();
  run(
    state,
    [&](int i, int& count, OdGePoint2dArray& points) {
      // An arc lengthened past one end runs on round to its other end, so a one-sided mask already
      // gives the whole circle.
      WyIntersect::intersectLineArc(p.segments[i], p.arcs1[i], WyIntersect::kExtendBoth, WyIntersect::kExtendEnd,
                                    &count, &points, nullptr, nullptr, nullptr, kTol, false, false, true);
    },
    [&](int i, IntAna2d_AnaIntersection& peer) { peer.Perform(occt(p.segments[i]), occt(p.arcs1[i])); });
}
BENCHMARK(BM_LineArcWithMasks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ArcArcWithMasks(benchmark::State& state)
{
  const Pairs& p = pairs();
  run(
    state,
    [&](int i, int& count, OdGePoint2dArray& points) {
      WyIntersect::intersectArcArc(p.arcs1[i], p.arcs2[i], WyIntersect::kExtendStart, WyIntersect::kExtendBoth,
                                   &count, &points, nullptr, nullptr, nullptr, kTol, false, false, true);
    },
    [&](int i, IntAna2d_AnaIntersection& peer) { peer.Perform(occt(p.arcs1[i]), occt(p.arcs2[i])); });
}
BENCHMARK(BM_ArcArcWithMasks)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
