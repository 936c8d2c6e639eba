// The pick-aperture tests as the cursor runs them: one call of the line and
// of the arc test, circular and elliptical (target: at most 1 us each), and
// one frame of 10 000 candidates under the cursor, half segments and half
// arcs, most of them away from the aperture (the "frame_ms" counter, well
// inside 16 ms). The views are the host fakes, a top view and a perspective
// one.
#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "snap/WyUtils.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "host/FakeView.h"

namespace
{
const int kCandidates = 10000;
const double kAperture = 3.0;
const OdGePoint3d kPick(0.5, 0.5, 0.0);
const CWyViewClassRegistration kViewClass;

// A 1000 x 500 pixel view of a 1000 x 500 field about the origin.
CWyFakeView& view(bool perspective)
{
  static CWyFakeView views[2];
  CWyFakeView& v = views[perspective ? 1 : 0];
  v.m_position.set(0.0, 0.0, 10.0);
  v.m_dFieldWidth = v.m_dPixelWidth = 1000.0;
  v.m_dFieldHeight = v.m_dPixelHeight = 500.0;
  v.m_bPerspective = perspective;
  v.m_dLensLength = 20.0 * std::hypot(v.m_dFieldWidth, v.m_dFieldHeight);
  return v;
}

struct Candidates
{
  std::vector<OdGeLineSeg3d> segments;
  std::vector<OdGeCircArc3d> arcs;
};

// Elements scattered over the view, a few of them through the aperture.
const Candidates& candidates()
{
  static const Candidates made = [] {
    std::mt19937 random(20260212);
    std::uniform_real_distribution<double> x(-500.0, 500.0);
    std::uniform_real_distribution<double> y(-250.0, 250.0);
    std::uniform_real_distribution<double> size(1.0, 60.0);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    Candidates c;
    for (int i = 0; i < kCandidates / 2; ++i)
    {
      const OdGePoint3d start(x(random), y(random), 0.0);
      const double a = angle(random);
      c.segments.emplace_back(start, start + OdGeVector3d(std::cos(a), std::sin(a), 0.0) * size(random));
      const double from = angle(random);
      c.arcs.emplace_back(OdGePoint3d(x(random), y(random), 0.0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis,
                          size(random), from, from + angle(random));
    }
    return c;
  }();
  return made;
}

// Crosses the aperture with both ends outside, so the whole test runs.
const OdGeLineSeg3d kCrossingSegment(OdGePoint3d(-20, 1, 0), OdGePoint3d(20, 2, 0));
const OdGeCircArc3d kCrossingArc(OdGePoint3d(10, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 9.0, 2.0, 4.0);
const OdGeEllipArc3d kCrossingEllipse(OdGePoint3d(10, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 9.0, 5.0, 2.0,
                                      4.0);

void BM_IsLineInsidePointViewAperture(benchmark::State& state)
{
  const CWyFakeView& v = view(state.range(0) != 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(CWyUtils::IsLineInsidePointViewAperture(&v, kCrossingSegment, kPick, kAperture));
}

template <const auto& Arc>
void BM_IsArcInsidePointViewAperture(benchmark::State& state)
{
  const CWyFakeView& v = view(state.range(0) != 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(CWyUtils::IsArcInsidePointViewAperture(&v, Arc, kPick, kAperture));
}

void BM_ApertureFrameOf10000Candidates(benchmark::State& state)
{
  const CWyFakeView& v = view(state.range(0) != 0);
  const Candidates& c = candidates();
  int hits = 0;
  double total = 0.0;
  for (auto _ : state)
  {
    total += seconds([&] {
      hits = 0;
      for (const OdGeLineSeg3d& segment : c.segments)
        hits += CWyUtils::IsLineInsidePointViewAperture(&v, segment, kPick, kAperture) ? 1 : 0;
      for (const OdGeCircArc3d& arc : c.arcs)
        hits += CWyUtils::IsArcInsidePointViewAperture(&v, arc, kPick, kAperture) ? 1 : 0;
    });
  }
  state.counters["frame_ms"] = 1000.0 * total / double(state.iterations());
  state.counters["hits"] = hits;
}

BENCHMARK(BM_IsLineInsidePointViewAperture)->ArgName("perspective")->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_IsArcInsidePointViewAperture, kCrossingArc)->ArgName("perspective")->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_IsArcInsidePointViewAperture, kCrossingEllipse)->ArgName("perspective")->Arg(0)->Arg(1);
BENCHMARK(BM_ApertureFrameOf10000Candidates)->ArgName("perspective")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
