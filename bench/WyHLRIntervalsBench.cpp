// The hidden-line interval merger and joiner against Boost.ICL's
// interval_set on the same 10^6 random intervals of one segment's parameter:
// merging them all (one by one, and at once), then the complement within
// [0, 1]. "ratio" is ours over
// Boost (target: at most 1.0); "pieces" and "boost_pieces" count the
// resulting intervals (the joiner also drops intervals shorter than 1e-10
// and joins those within its 1e-12, so a few fewer there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include <boost/icl/interval_set.hpp>

#include "BenchUtil.h"
#include "hlr/WyHLRIntervalJoiner.h"
#include "hlr/WyHLRIntervalMerger.h"

namespace
{
typedef boost::icl::interval_set<double> Set;

std::vector<WyHLR::Interval> randomIntervals(std::size_t count)
{
  std::mt19937 random(15122);
  std::uniform_real_distribution<double> place(-0.1, 1.1), size(0.0, 2e-6);
  std::vector<WyHLR::Interval> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
  {
    const double low = place(random);
    out.push_back({low, low + size(random)});
  }
  return out;
}

// Times the merging run (which answers its number of pieces) against
// Boost's union and complement of the same intervals.
template <class Run>
void mergerAgainstBoost(benchmark::State& state, const std::vector<WyHLR::Interval>& intervals, Run run)
{
  double ours = 0.0, theirs = 0.0;
  std::size_t pieces = 0, boostPieces = 0;
  for (auto _ : state)
  {
    ours += seconds([&]() { pieces = run(); });
    theirs += seconds([&]() {
      Set set;
      for (const WyHLR::Interval& i : intervals)
        set += Set::interval_type::closed(i.low, i.high);
      const Set complement = Set(Set::interval_type::closed(0.0, 1.0)) - set;
      boostPieces = complement.iterative_size();
    });
  }
  state.counters["ours_ms"] = ours * 1e3 / double(state.iterations());
  state.counters["boost_ms"] = theirs * 1e3 / double(state.iterations());
  state.counters["ratio"] = ours / theirs;
  state.counters["pieces"] = double(pieces);
  state.counters["boost_pieces"] = double(boostPieces);
}

void BM_IntervalMerger(benchmark::State& state)
{
  const auto intervals = randomIntervals(std::size_t(state.range(0)));
  mergerAgainstBoost(state, intervals, [&]() {
    WyHLR::IntervalMerger merger;
    merger.m_intervals.reserve(unsigned(intervals.size()) + 2);
    for (const WyHLR::Interval& i : intervals)
      merger.merge(i, 0.0);
    merger.invertIntervals(0.0, 1.0, 0.0);
    return std::size_t(merger.m_intervals.size());
  });
}
BENCHMARK(BM_IntervalMerger)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The processor's way: one merger per segment, cleared before each, taking
// the intervals of that segment's candidate triangles one by one (the
// second argument), then inverted; Boost makes a set per segment. The cost
// of one insertion grows with the intervals already held (a move of the
// tail of the array), which is small per segment.
void BM_IntervalMergerPerSegment(benchmark::State& state)
{
  const auto intervals = randomIntervals(std::size_t(state.range(0)));
  const std::size_t group = std::size_t(state.range(1));
  double ours = 0.0, theirs = 0.0;
  std::size_t pieces = 0, boostPieces = 0;
  for (auto _ : state)
  {
    ours += seconds([&]() {
      WyHLR::IntervalMerger merger;
      pieces = 0;
      for (std::size_t from = 0; from < intervals.size(); from += group)
      {
        merger.m_intervals.clear();
        merger.m_intervals.reserve(unsigned(group) + 2);
        const std::size_t to = std::min(intervals.size(), from + group);
        for (std::size_t k = from; k < to; ++k)
          merger.merge(intervals[k], 0.0);
        merger.invertIntervals(0.0, 1.0, 0.0);
        pieces += merger.m_intervals.size();
      }
    });
    theirs += seconds([&]() {
      boostPieces = 0;
      for (std::size_t from = 0; from < intervals.size(); from += group)
      {
        Set set;
        const std::size_t to = std::min(intervals.size(), from + group);
        for (std::size_t k = from; k < to; ++k)
          set += Set::interval_type::closed(intervals[k].low, intervals[k].high);
        const Set complement = Set(Set::interval_type::closed(0.0, 1.0)) - set;
        boostPieces += complement.iterative_size();
      }
    });
  }
  state.counters["ours_ms"] = ours * 1e3 / double(state.iterations());
  state.counters["boost_ms"] = theirs * 1e3 / double(state.iterations());
  state.counters["ratio"] = ours / theirs;
  state.counters["pieces"] = double(pieces);
  state.counters["boost_pieces"] = double(boostPieces);
}
BENCHMARK(BM_IntervalMergerPerSegment)
    ->Args({1000000, 16})
    ->Args({1000000, 256})
    ->Args({1000000, 4096})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// One sorted sweep for the whole list instead of an insertion each.
void BM_IntervalMergerAtOnce(benchmark::State& state)
{
  const auto intervals = randomIntervals(std::size_t(state.range(0)));
  mergerAgainstBoost(state, intervals, [&]() {
    WyHLR::IntervalMerger merger;
    merger.merge(intervals.data(), intervals.data() + intervals.size(), 0.0);
    merger.invertIntervals(0.0, 1.0, 0.0);
    return std::size_t(merger.m_intervals.size());
  });
}
BENCHMARK(BM_IntervalMergerAtOnce)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_IntervalJoiner(benchmark::State& state)
{
  const auto intervals = randomIntervals(std::size_t(state.range(0)));
  WyHLR::GeIntervalArray pieces;
  for (const WyHLR::Interval& i : intervals)
    pieces.append(OdGeInterval(i.low, i.high, 1e-12));
  double ours = 0.0, theirs = 0.0;
  std::size_t count = 0, boostCount = 0;
  for (auto _ : state)
  {
    ours += seconds([&]() {
      WyHLR::IntervalJoiner joiner;
      joiner.Append(pieces);
      joiner.SetLimits(0.0, 1.0, false);
      joiner.Evaluate();
      count = joiner.GetResult(true).size();
    });
    theirs += seconds([&]() {
      Set set;
      for (const WyHLR::Interval& i : intervals)
        set += Set::interval_type::closed(std::max(0.0, i.low), std::min(1.0, i.high));
      const Set complement = Set(Set::interval_type::closed(0.0, 1.0)) - set;
      boostCount = complement.iterative_size();
    });
  }
  state.counters["ours_ms"] = ours * 1e3 / double(state.iterations());
  state.counters["boost_ms"] = theirs * 1e3 / double(state.iterations());
  state.counters["ratio"] = ours / theirs;
  state.counters["pieces"] = double(count);
  state.counters["boost_pieces"] = double(boostCount);
}
BENCHMARK(BM_IntervalJoiner)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
