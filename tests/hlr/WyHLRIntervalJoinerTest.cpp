/*
 * Checks how IntervalJoiner turns raw parameter intervals into sorted, separate visible pieces
 * within given limits, and into the gaps between them. The calls have an order: append the
 * intervals, set the limits, evaluate, then read; GetResult(false) gives the pieces and
 * GetResult(true) the gaps. Periodic limits wrap intervals round instead of clamping them, and a
 * piece that crosses the seam comes out as two. Tables pin down the single rules, and a random
 * test compares union and complement with Boost.ICL.
 */
#include "hlr/WyHLRIntervalJoiner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <boost/icl/interval_set.hpp>

namespace
{
// Serves both as the period handed in and in the expected values, so both sides start from the
// same rounded number.
constexpr double kTwoPi = 6.283185307179586;
typedef std::vector<std::pair<double, double>> List;

// Keeps the order and overlaps of the list, so the joiner gets them unsorted and unmerged.
WyHLR::GeIntervalArray arrayOf(const List& intervals)
{
  WyHLR::GeIntervalArray out;
  for (const auto& i : intervals)
    out.append(OdGeInterval(i.first, i.second, 1e-12));
  return out;
}

List listOf(const WyHLR::GeIntervalArray& intervals)
{
  List out;
  for (const OdGeInterval& i : intervals)
    out.emplace_back(i.lowerBound(), i.upperBound());
  return out;
}

// The size check returns from this helper, which keeps the loop inside both lists; the calling
// test goes on with its next case.
void expectNear(const List& actual, const List& expected, const char* label)
{
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (std::size_t i = 0; i < actual.size(); ++i)
  {
    EXPECT_NEAR(actual[i].first, expected[i].first, 1e-12) << label << " " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-12) << label << " " << i;
  }
}

// Gives back a joiner that is ready to read, with the limits set before Evaluate uses them.
WyHLR::IntervalJoiner evaluated(const List& intervals, double lower, double upper, bool periodic)
{
  WyHLR::IntervalJoiner joiner;
  joiner.Append(arrayOf(intervals));
  joiner.SetLimits(lower, upper, periodic);
  joiner.Evaluate();
  return joiner;
}

TEST(WyHLRIntervalJoiner, EvaluateBringsIntervalsIntoTheLimits)
{
  // Across the seam, 6.0 to 7.0 with a period of about 6.2832 is cut at the period's end; the rest
  // wraps to 0 to 0.7168 and comes first, as the result is sorted. A length of 1e-11 is dropped
  // and 2e-10 is kept, so the shortest piece that survives lies between them. An interval with an
  // infinite or NaN end is dropped by itself, and its finite neighbour stays.
  const struct
  {
    const char* label;
    List in;
    double lower, upper;
    bool periodic;
    List visible;
  } cases[] = {
    {"clamped low", {{-0.5, 0.3}}, 0, 1, false, {{0, 0.3}}},
    {"clamped high", {{0.5, 1.2}}, 0, 1, false, {{0.5, 1}}},
    {"beyond the end: no length", {{1.5, 2}}, 0, 1, false, {}},
    {"over the whole range", {{-2, 3}}, 0, 1, false, {{0, 1}}},
    {"across the seam", {{6.0, 7.0}}, 0, kTwoPi, true, {{0, 7.0 - kTwoPi}, {6.0, kTwoPi}}},
    {"one period down", {{-1, -0.5}}, 0, kTwoPi, true, {{kTwoPi - 1, kTwoPi - 0.5}}},
    {"many periods away", {{100 * kTwoPi + 1, 100 * kTwoPi + 2}}, 0, kTwoPi, true, {{1, 2}}},
    {"merged", {{0, 0.4}, {0.3, 0.6}, {0.8, 1}}, 0, 1, false, {{0, 0.6}, {0.8, 1}}},
    {"touching merge", {{0.2, 0.5}, {0.5, 0.7}}, 0, 1, false, {{0.2, 0.7}}},
    {"tiny dropped", {{0.5, 0.5 + 1e-11}}, 0, 1, false, {}},
    {"small kept", {{0.5, 0.5 + 2e-10}}, 0, 1, false, {{0.5, 0.5 + 2e-10}}},
    {"not finite dropped",
     {{0.1, std::numeric_limits<double>::infinity()}, {std::numeric_limits<double>::quiet_NaN(), 0.5}, {0.6, 0.7}},
     0, kTwoPi, true, {{0.6, 0.7}}},
  };
  for (const auto& c : cases)
    expectNear(listOf(evaluated(c.in, c.lower, c.upper, c.periodic).GetResult(false)), c.visible, c.label);
}

TEST(WyHLRIntervalJoiner, ComplementIsTheGapsWithinTheLimits)
{
  // The first two intervals join to 0 to 0.6, leaving only 0.6 to 0.8. The pieces reach both
  // limits, and no gap of zero length may appear there.
  expectNear(listOf(evaluated({{0, 0.4}, {0.3, 0.6}, {0.8, 1}}, 0, 1, false).GetResult(true)), {{0.6, 0.8}},
             "inner gap");
  expectNear(listOf(evaluated({{0.2, 0.4}}, 0, 1, false).GetResult(true)), {{0, 0.2}, {0.4, 1}}, "both ends");
  expectNear(listOf(evaluated({}, 0, 1, false).GetResult(true)), {{0, 1}}, "empty");

  WyHLR::IntervalJoiner joiner = evaluated({{0.2, 0.4}}, 0, 1, false);
  // After this even the complement is empty, which is also what a fully covered range gives. A
  // caller cannot tell the two apart and has to evaluate again before reading.
  joiner.Append(OdGeInterval(0.5, 0.6));
  EXPECT_TRUE(joiner.GetResult(true).isEmpty()) << "an append makes it unevaluated";
  EXPECT_TRUE(joiner.GetResult(false).isEmpty());
  EXPECT_TRUE(evaluated({{0.2, 0.4}}, 1, 1, false).GetResult(true).isEmpty()) << "degenerate limits";
  WyHLR::IntervalJoiner fresh;
  EXPECT_TRUE(fresh.GetResult(true).isEmpty());
}

TEST(WyHLRIntervalJoiner, RemoveSmallSegments)
{
  // With a minimum of 0.05 the gaps 0 to 0.02, 0.4 to 0.42 and 0.98 to 1 are closed, and the piece
  // 0.7 to 0.72 is removed. The gap from 0.6 to 0.9 then remains.
  WyHLR::IntervalJoiner joiner = evaluated({{0.02, 0.4}, {0.42, 0.6}, {0.7, 0.72}, {0.9, 0.98}}, 0, 1, false);
  joiner.RemoveSmallSegments(0.05);
  joiner.Evaluate();
  expectNear(listOf(joiner.GetResult(false)), {{0, 0.6}, {0.9, 1}}, "stretched, removed, closed");
  // Without pieces there is nothing to stretch to the limits, so the result must stay empty and
  // not become the whole range.
  WyHLR::IntervalJoiner empty = evaluated({}, 0, 1, false);
  empty.RemoveSmallSegments(0.5);
  EXPECT_TRUE(listOf(empty.GetResult(false)).empty());
}

// A visible 20° arc across the seam of a circle is split there into two
// pieces of 10°; as one piece it is longer than the minimum and stays.
TEST(WyHLRIntervalJoiner, APieceAcrossTheSeamCountsAsOne)
{
  const double degree = kTwoPi / 360;
  WyHLR::IntervalJoiner joiner = evaluated({{350 * degree, 370 * degree}}, 0, kTwoPi, true);
  expectNear(listOf(joiner.GetResult(false)), {{0, 10 * degree}, {350 * degree, kTwoPi}}, "split at the seam");
  joiner.RemoveSmallSegments(15 * degree);
  joiner.Evaluate();
  expectNear(listOf(joiner.GetResult(false)), {{0, 10 * degree}, {350 * degree, kTwoPi}}, "kept");

  // Here the two halves are 5 degrees each, and even their sum of 10 stays below the minimum of
  // 15.
  WyHLR::IntervalJoiner shortPiece = evaluated({{355 * degree, 365 * degree}}, 0, kTwoPi, true);
  shortPiece.RemoveSmallSegments(15 * degree);
  shortPiece.Evaluate();
  EXPECT_TRUE(shortPiece.GetResult(false).isEmpty()) << "10 degrees in all are removed";

  // The two ends have 0.1 each. Counted as one piece they would make 0.2 and survive the minimum
  // of 0.15, so this fails if the seam rule is applied to limits that are not periodic.
  WyHLR::IntervalJoiner open = evaluated({{0, 0.1}, {0.9, 1}}, 0, 1, false);
  open.RemoveSmallSegments(0.15);
  open.Evaluate();
  EXPECT_TRUE(open.GetResult(false).isEmpty()) << "an open curve has no seam";
}

// Boost.ICL as the oracle of union and complement on separated data.
TEST(WyHLRIntervalJoiner, AgreesWithBoostIntervalSets)
{
  typedef boost::icl::interval_set<double> Set;
  typedef Set::interval_type Closed;
  std::mt19937 random(1229);
  // Reaches beyond 0 and 1 on both sides, so intervals get clamped at either limit or fall outside
  // altogether.
  std::uniform_real_distribution<double> position(-0.5, 1.5);
  std::uniform_real_distribution<double> size(0.001, 0.3);
  for (int trial = 0; trial < 300; ++trial)
  {
    List in;
    Set oracle;
    for (int k = 0; k < 1 + trial % 25; ++k)
    {
      const double low = position(random);
      const double high = low + size(random);
      in.emplace_back(low, high);
      // The oracle knows no limits, so its input is clamped here. An interval from 1.2 to 1.4
      // shrinks to 1 to 1 and is left out by the length check.
      const double a = std::min(std::max(low, 0.0), 1.0);
      const double b = std::min(std::max(high, 0.0), 1.0);
      if (b - a > 1e-10)
        oracle += Closed::closed(a, b);
    }
    const WyHLR::IntervalJoiner joiner = evaluated(in, 0, 1, false);
    List expected;
    for (const auto& i : oracle)
      expected.emplace_back(boost::icl::lower(i), boost::icl::upper(i));
    // Compared exactly and not with a tolerance: clamping and union only choose among the given
    // bounds and the limits, so no rounding comes in.
    ASSERT_EQ(listOf(joiner.GetResult(false)), expected) << "trial " << trial;
    List gaps;
    for (const auto& i : Set(Closed::closed(0.0, 1.0)) - oracle)
      if (boost::icl::upper(i) - boost::icl::lower(i) > 1e-10)
        gaps.emplace_back(boost::icl::lower(i), boost::icl::upper(i));
    // Gaps up to 1e-10 are taken out on both sides, so it does not matter whether the joiner
    // reports such slivers.
    List ours = listOf(joiner.GetResult(true));
    ours.erase(std::remove_if(ours.begin(), ours.end(), [](const auto& i) { return i.second - i.first <= 1e-10; }),
               ours.end());
    EXPECT_EQ(ours, gaps) << "trial " << trial;
  }
}
} // namespace
