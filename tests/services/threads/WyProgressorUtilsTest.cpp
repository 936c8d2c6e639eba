#include "services/threads/WyProgressorUtils.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/WyString.h"

using WyProgressorUtils::Progressor;

namespace
{
// Keeps every value the meter callback hears.
class ProgressorTest : public ::testing::Test
{
protected:
  void listen(bool fine)
  {
    progressor.SetMeterCallback([this](double p) { reported.push_back(p); }, fine);
  }
  void meter(int times)
  {
    for (int i = 0; i < times; ++i)
      progressor.Meter();
  }

  Progressor progressor;
  std::vector<double> reported;
};
} // namespace

TEST_F(ProgressorTest, FreshProgressorIsAtTheStart)
{
  EXPECT_EQ(progressor.GetProgress(), 0.0);
  EXPECT_EQ(progressor.GetDefaultProgressorMode(), Progressor::kModeOn);
  EXPECT_EQ(progressor.GetModalProgressorMode(), Progressor::kModeOff);
}

TEST_F(ProgressorTest, NestedLevelsDivideTheCurrentPart)
{
  progressor.BeginNestedObject(4);
  meter(1);
  progressor.BeginNestedObject(10);
  meter(5);
  // (4, 1) then (10, 5): 100/4 * 1 + 25/10 * 5.
  EXPECT_DOUBLE_EQ(progressor.GetProgress(), 37.5);
  progressor.EndNestedObject();
  EXPECT_DOUBLE_EQ(progressor.GetProgress(), 25.0);
  progressor.EndNestedObject();
  progressor.EndNestedObject();
  EXPECT_EQ(progressor.GetProgress(), 0.0);
}

TEST_F(ProgressorTest, LastItemOfALevelIsNeverMetered)
{
  listen(false);
  progressor.BeginNestedObject(3);
  std::vector<double> seen{progressor.GetProgress()};
  for (int i = 0; i < 3; ++i)
  {
    progressor.Meter();
    seen.push_back(progressor.GetProgress());
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], 0.0);
  EXPECT_DOUBLE_EQ(seen[1], 100.0 / 3);
  EXPECT_DOUBLE_EQ(seen[2], 200.0 / 3);
  EXPECT_DOUBLE_EQ(seen[3], 200.0 / 3);
  EXPECT_EQ(reported.size(), 2u) << "the third call changes nothing";
}

TEST_F(ProgressorTest, EmptyLevelCountsAsCompleteAndMetersNothing)
{
  progressor.SetInterval(20, 60);
  progressor.BeginNestedObject(4);
  meter(1);
  progressor.BeginNestedObject(0);
  EXPECT_DOUBLE_EQ(progressor.GetProgress(), 40.0) << "the end of the enclosing part 30..40";
  progressor.EndNestedObject();
  progressor.BeginNestedObject(-3);
  meter(2);
  EXPECT_DOUBLE_EQ(progressor.GetProgress(), 40.0);
}

TEST_F(ProgressorTest, StopReachesTheEndAndStartGoesBack)
{
  progressor.SetInterval(10, 70);
  progressor.BeginNestedObject(5);
  meter(2);
  progressor.Stop();
  EXPECT_EQ(progressor.GetProgress(), 70.0);
  progressor.Start();
  EXPECT_EQ(progressor.GetProgress(), 10.0);
}

TEST_F(ProgressorTest, InvalidIntervalMakesItInactiveAndIsReportedOnce)
{
  struct Case
  {
    int start;
    int end;
  };
  for (const Case& c : {Case{20, 10}, Case{0, 150}, Case{-1, 50}})
  {
    Progressor fresh;
    std::vector<double> heard;
    fresh.SetMeterCallback([&](double p) { heard.push_back(p); }, false);
    fresh.BeginNestedObject(4);
    fresh.Meter();
    fresh.SetInterval(c.start, c.end);
    fresh.SetInterval(c.start, c.end);
    EXPECT_EQ(fresh.GetProgress(), -1.0) << c.start << ".." << c.end;
    EXPECT_EQ(heard, (std::vector<double>{25.0, -1.0})) << c.start << ".." << c.end;
  }
}

TEST_F(ProgressorTest, InactiveProgressorMetersMinusOne)
{
  listen(false);
  progressor.SetInterval(0, 150);
  progressor.BeginNestedObject(4);
  meter(2);
  EXPECT_EQ(progressor.GetProgress(), -1.0);
  EXPECT_TRUE(reported.empty()) << "nothing was reported before, so nothing is reported now";
}

TEST_F(ProgressorTest, ValidIntervalEmptiesTheStackAndStartsThere)
{
  progressor.BeginNestedObject(4);
  meter(3);
  progressor.SetInterval(0, 0);
  EXPECT_EQ(progressor.GetProgress(), 0.0);
  progressor.SetInterval(30, 100);
  EXPECT_EQ(progressor.GetProgress(), 30.0);
}

TEST_F(ProgressorTest, CoarseReportingHearsOnlyWholeNumberChanges)
{
  progressor.BeginNestedObject(1000); // 0.1 per item
  meter(102);
  listen(false);
  meter(5); // 10.2 -> 10.7
  EXPECT_TRUE(reported.empty());
  meter(4); // 10.7 -> 11.1, crossing 11 at item 110
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_DOUBLE_EQ(reported[0], 11.0);
}

TEST_F(ProgressorTest, FineReportingHearsEveryChange)
{
  progressor.BeginNestedObject(1000);
  meter(102);
  listen(true);
  meter(9);
  EXPECT_EQ(reported.size(), 9u);
  EXPECT_DOUBLE_EQ(reported.back(), 11.1);
}

TEST_F(ProgressorTest, CallbackMayCallBackIntoTheProgressor)
{
  progressor.BeginNestedObject(2);
  progressor.BeginNestedObject(4);
  progressor.SetMeterCallback(
    [this](double p) {
      reported.push_back(p);
      if (p < 50)
        progressor.Meter();
    },
    false);
  progressor.Meter();
  // 12.5, then the nested call meters 25.0 and then 37.5.
  EXPECT_EQ(reported, (std::vector<double>{12.5, 25.0, 37.5}));
}

TEST_F(ProgressorTest, SetLabelReplacesOnlyLabelsThatAreSet)
{
  progressor.SetDefaultProgressLabel(L"default");
  progressor.SetStatusLabel(L"status");
  progressor.SetLabel(L"x");
  EXPECT_EQ(QString(progressor.GetDefaultProgressLabel()), "x");
  EXPECT_TRUE(progressor.GetModalProgressLabel().isEmpty());
  EXPECT_EQ(QString(progressor.GetStatusLabel()), "status");

  progressor.SetModalProgressLabel(L"modal");
  progressor.SetLabel(L"y");
  EXPECT_EQ(QString(progressor.GetDefaultProgressLabel()), "y");
  EXPECT_EQ(QString(progressor.GetModalProgressLabel()), "y");
}

TEST_F(ProgressorTest, ModesAreKeptAsGiven)
{
  progressor.SetDefaultProgressorMode(0);
  progressor.SetModalProgressorMode(7);
  EXPECT_EQ(progressor.GetDefaultProgressorMode(), 0);
  EXPECT_EQ(progressor.GetModalProgressorMode(), 7);
}

TEST(ProgressibleTest, PointsToItsProgressor)
{
  WyProgressorUtils::Progressible progressible;
  EXPECT_EQ(progressible.GetProgressor(), nullptr);
  Progressor progressor;
  progressible.SetProgressor(&progressor);
  EXPECT_EQ(progressible.GetProgressor(), &progressor);
}

TEST(ProgressorConcurrencyTest, MeterFromEightThreadsLosesNoCount)
{
  const int kThreads = 8;
  const int kPerThread = 125000; // 10^6 in all
  const int kItems = kThreads * kPerThread;
  Progressor progressor;
  std::vector<double> heard;
  progressor.SetMeterCallback([&](double p) { heard.push_back(p); }, false);
  progressor.BeginNestedObject(kItems + 1);

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i)
        progressor.Meter();
    });
  for (std::thread& thread : threads)
    thread.join();

  EXPECT_DOUBLE_EQ(progressor.GetProgress(), kItems * (100.0 / (kItems + 1)));
  // Metering is serialised, so the callback hears each whole number 0..99 once,
  // in order.
  ASSERT_EQ(heard.size(), 100u);
  for (size_t i = 1; i < heard.size(); ++i)
    EXPECT_LT(heard[i - 1], heard[i]);
}
