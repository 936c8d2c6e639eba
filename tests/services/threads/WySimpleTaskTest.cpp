/*
 * Checks a task that calls DoWork() itself when no processor is installed, and otherwise passes
 * its count on and returns the processor's answer.
 */
#include <vector>

#include <gtest/gtest.h>

#include "host/FakeTaskProcessor.h"
#include "services/threads/WySimpleTask.h"

namespace
{
class RecordingSimpleTask : public WyThreadUtils::SimpleTask
{
public:
  void DoWork(int count) override { counts.push_back(count); }
  std::vector<int> counts;
};
} // namespace

TEST(SimpleTaskTest, WithoutProcessorWorksOnceOnTheCallingThread)
{
  RecordingSimpleTask task;
  EXPECT_TRUE(task.Run(7));
  EXPECT_EQ(task.counts, std::vector<int>{7});
}

TEST(SimpleTaskTest, ProcessorGetsTheCountTwiceAndAnswers)
{
  for (const bool answer : {true, false})
  {
    CWyFakeTaskProcessor processor;
    processor.simpleTaskResult = answer;
    RecordingSimpleTask task;
    EXPECT_EQ(task.Run(4), answer);
    // Run(4) arrives as one pair (4, 4); trying both answers rules out a fixed result.
    EXPECT_EQ(processor.simpleTaskCounts, (std::vector<std::pair<int, int>>{{4, 4}}));
  }
}
