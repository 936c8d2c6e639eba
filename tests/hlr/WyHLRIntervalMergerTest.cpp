/*
 * Checks IntervalMerger, which keeps a sorted list of separate intervals while new ones are merged
 * in, singly or as a range, with a tolerance for near misses. The tests read the public
 * m_intervals directly and compare the bounds exactly. invertIntervals replaces that list with its
 * gaps, so a test calls it only after its last merge. Tables pin down the single rules, and random
 * lists are compared with Boost.ICL's interval_set.
 */
#include "hlr/WyHLRIntervalMerger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <boost/icl/interval_set.hpp>

namespace
{
using WyHLR::Interval;
typedef std::vector<std::pair<double, double>> List;

// Takes the list in its stored order, so a merger that lost its sorting fails the comparisons too.
List listOf(const WyHLR::IntervalMerger& merger)
{
  List out;
  for (const Interval& i : merger.m_intervals)
    out.emplace_back(i.low, i.high);
  return out;
}

// Builds the starting list through merge itself, so close neighbours in the input may already be
// joined under the given tolerance.
WyHLR::IntervalMerger mergerOf(const List& intervals, double tolerance = 0.0)
{
  WyHLR::IntervalMerger merger;
  for (const auto& i : intervals)
    merger.merge(Interval{i.first, i.second}, tolerance);
  return merger;
}

TEST(WyHLRIntervalMerger, MergeJoinsWhatOverlapsOrNearlyTouches)
{
  // With a tolerance of 1e-9 a gap of 5e-10 is joined, while one of 2e-9 stays. In the bridging
  // case 0.15 to 0.55 meets the first three intervals and takes over their outermost bounds, 0.1
  // and 0.6; 0.8 to 0.9 is not reached. Merging does not clamp: -0.5 to 1.5 is stored as it is.
  const struct
  {
    const char* label;
    List before;
    Interval added;
    double tolerance;
    List after;
  } cases[] = {
    {"overlap", {{0.1, 0.3}}, {0.2, 0.4}, 0.0, {{0.1, 0.4}}},
    {"lower end joined", {{0.1, 0.3}, {0.55, 0.9}}, {0.5, 0.6}, 0.0, {{0.1, 0.3}, {0.5, 0.9}}},
    {"within the tolerance", {{0.1, 0.3}}, {0.3 + 5e-10, 0.4}, 1e-9, {{0.1, 0.4}}},
    {"beyond the tolerance", {{0.1, 0.3}}, {0.3 + 2e-9, 0.4}, 1e-9, {{0.1, 0.3}, {0.3 + 2e-9, 0.4}}},
    {"covers all", {{0.2, 0.3}, {0.5, 0.6}}, {0.0, 1.0}, 0.0, {{0.0, 1.0}}},
    {"inside one", {{0.1, 0.9}}, {0.3, 0.4}, 0.0, {{0.1, 0.9}}},
    {"before all", {{0.5, 0.6}}, {0.1, 0.2}, 0.0, {{0.1, 0.2}, {0.5, 0.6}}},
    {"after all", {{0.1, 0.2}}, {0.5, 0.6}, 0.0, {{0.1, 0.2}, {0.5, 0.6}}},
    {"between two", {{0.1, 0.2}, {0.7, 0.8}}, {0.4, 0.5}, 0.0, {{0.1, 0.2}, {0.4, 0.5}, {0.7, 0.8}}},
    {"bridges three", {{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}, {0.8, 0.9}}, {0.15, 0.55}, 0.0, {{0.1, 0.6}, {0.8, 0.9}}},
    {"beyond the segment", {}, {-0.5, 1.5}, 0.0, {{-0.5, 1.5}}},
  };
  for (const auto& c : cases)
  {
    WyHLR::IntervalMerger merger = mergerOf(c.before, c.tolerance);
    merger.merge(c.added, c.tolerance);
    EXPECT_EQ(listOf(merger), c.after) << c.label;
  }
}

TEST(WyHLRIntervalMerger, InvertGivesTheComplementWithinTheRange)
{
  // A gap between two intervals runs on to the start of the next one even past the end of the
  // range: after 0.2 to 0.5 the next starts at 1.2, so the gap is 0.5 to 1.2 and not 0.5 to 1. A
  // caller that needs gaps inside the range has to clamp them. When the only interval lies wholly
  // beyond, as 2 to 3 does, the gap is the range itself.
  const struct
  {
    const char* label;
    List before;
    List after;
  } cases[] = {
    {"two inside", {{0.2, 0.4}, {0.6, 0.8}}, {{0, 0.2}, {0.4, 0.6}, {0.8, 1}}},
    {"from the start", {{0, 0.5}}, {{0.5, 1}}},
    {"to the end", {{0.5, 1}}, {{0, 0.5}}},
    {"covers the range", {{-0.5, 1.5}}, {}},
    {"empty", {}, {{0, 1}}},
    {"beyond the range", {{2, 3}}, {{0, 1}}},
    {"one beyond the end", {{0.2, 0.5}, {1.2, 1.5}}, {{0, 0.2}, {0.5, 1.2}}},
  };
  for (const auto& c : cases)
  {
    WyHLR::IntervalMerger merger = mergerOf(c.before);
    merger.invertIntervals(0.0, 1.0, 1e-9);
    EXPECT_EQ(listOf(merger), c.after) << c.label;
  }
}

TEST(WyHLRIntervalMerger, FindAnswersTheIntervalThatCanReachTheValue)
{
  // find gives the first interval whose end, widened by the tolerance, the value has not passed.
  // So 0.3 gives the second interval although it lies in neither, and the caller has to check the
  // start for itself; 0.9 is past both and gives the end.
  WyHLR::IntervalMerger merger = mergerOf({{0.1, 0.2}, {0.4, 0.5}});
  EXPECT_EQ(merger.find(0.15, 0.0), merger.m_intervals.begin());
  EXPECT_EQ(merger.find(0.3, 0.0), merger.m_intervals.begin() + 1);
  EXPECT_EQ(merger.find(0.2 + 1e-10, 1e-9), merger.m_intervals.begin()) << "within the tolerance of the first";
  EXPECT_EQ(merger.find(0.9, 0.0), merger.m_intervals.end());
  WyHLR::IntervalMerger empty;
  EXPECT_EQ(empty.find(0.5, 0.0), empty.m_intervals.end());
}

// Boost.ICL's interval_set as the oracle for union and complement, on
// random lists of closed intervals.
TEST(WyHLRIntervalMerger, AgreesWithBoostIntervalSets)
{
  typedef boost::icl::interval_set<double> Set;
  typedef Set::interval_type Closed;
  std::mt19937 random(20261229);
  // Intervals may start before 0 or end after 1, so the inversion below also meets some that hang
  // over its range.
  std::uniform_real_distribution<double> position(-0.3, 1.3);
  std::uniform_real_distribution<double> size(0.0, 0.2);
  for (int trial = 0; trial < 500; ++trial)
  {
    WyHLR::IntervalMerger merger;
    Set oracle;
    const int count = 1 + trial % 40;
    for (int k = 0; k < count; ++k)
    {
      const double low = position(random);
      const double high = low + size(random);
      // The tolerance has to be zero here, as Boost joins only what overlaps or touches.
      merger.merge(Interval{low, high}, 0.0);
      oracle += Closed::closed(low, high);
    }
    List expected;
    for (const auto& i : oracle)
      expected.emplace_back(boost::icl::lower(i), boost::icl::upper(i));
    // Stops the test on a difference, since inverting a wrong union would only add misleading
    // failures.
    ASSERT_EQ(listOf(merger), expected) << "trial " << trial;

    Set complement = Set(Closed::closed(0.0, 1.0)) - oracle;
    merger.invertIntervals(0.0, 1.0, 0.0);
    List inverted;
    for (const auto& i : complement)
      inverted.emplace_back(boost::icl::lower(i), boost::icl::upper(i));
    List ours = listOf(merger);
    // Ours may run past 1 where a hidden interval starts beyond it, and keeps
    // no empty gap at a shared bound.
    for (auto& i : ours)
      i.second = std::min(i.second, 1.0);
    // The clamp above can turn a gap round: one from 1.1 to 1.2 becomes 1.1 to 1.0. The test is
    // therefore for a start at or past the end, not just for equal bounds.
    ours.erase(std::remove_if(ours.begin(), ours.end(), [](const auto& i) { return i.first >= i.second; }), ours.end());
    EXPECT_EQ(ours, inverted) << "trial " << trial;
  }
}

// Half of each list one by one, the other half at once: the union Boost
// gives without a tolerance, and with one the list of merging one by one.
TEST(WyHLRIntervalMerger, MergingARangeAtOnceAgrees)
{
  typedef boost::icl::interval_set<double> Set;
  std::mt19937 random(15122);
  std::uniform_real_distribution<double> position(-0.3, 1.3);
  // Short intervals, so that even lists of 60 leave gaps and do not all melt into one.
  std::uniform_real_distribution<double> size(0.0, 0.05);
  for (int trial = 0; trial < 300; ++trial)
  {
    const int count = 1 + trial % 60;
    std::vector<Interval> intervals;
    for (int k = 0; k < count; ++k)
    {
      const double low = position(random);
      intervals.push_back(Interval{low, low + size(random)});
    }
    // With a single interval half is 0, so everything goes through the range form into an empty
    // list.
    const std::size_t half = intervals.size() / 2;
    for (const double tolerance : {0.0, 0.01})
    {
      WyHLR::IntervalMerger oneByOne, atOnce;
      Set oracle;
      for (std::size_t k = 0; k < intervals.size(); ++k)
      {
        oneByOne.merge(intervals[k], tolerance);
        oracle += Set::interval_type::closed(intervals[k].low, intervals[k].high);
        if (k < half)
          atOnce.merge(intervals[k], tolerance);
      }
      // The range is given by its first element and one past its last. It is in random order and
      // meets a list that is already filled, so the merger must neither expect sorted input nor
      // start from nothing.
      atOnce.merge(intervals.data() + half, intervals.data() + intervals.size(), tolerance);
      EXPECT_EQ(listOf(atOnce), listOf(oneByOne)) << "trial " << trial << " tolerance " << tolerance;
      // The oracle has no tolerance, so it can judge only the exact pass; for 0.01, merging one by
      // one is the reference.
      if (tolerance > 0.0)
        continue;
      List expected;
      for (const auto& i : oracle)
        expected.emplace_back(boost::icl::lower(i), boost::icl::upper(i));
      EXPECT_EQ(listOf(atOnce), expected) << "trial " << trial;
    }
  }
  WyHLR::IntervalMerger empty;
  // Two null pointers form an empty range, which must leave the list empty.
  empty.merge(nullptr, nullptr, 0.0);
  EXPECT_TRUE(empty.m_intervals.isEmpty());
}
} // namespace
