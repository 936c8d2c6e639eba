/*
 * Checks that a processor becomes the global one when constructed, and that its destruction clears
 * that global pointer only if it still points to the processor being destroyed.
 */
#include <memory>

#include <gtest/gtest.h>

#include "host/FakeTaskProcessor.h"
#include "services/threads/WyTaskProcessor.h"

using WyThreadUtilsImpl::TaskProcessor;

TEST(TaskProcessorTest, ConstructingInstallsAndDestroyingUninstalls)
{
  EXPECT_EQ(TaskProcessor::Get(), nullptr);
  {
    CWyFakeTaskProcessor processor;
    EXPECT_EQ(TaskProcessor::Get(), &processor);
  }
  EXPECT_EQ(TaskProcessor::Get(), nullptr);
}

TEST(TaskProcessorTest, DestroyingAReplacedProcessorLeavesTheNewOne)
{
  auto pFirst = std::make_unique<CWyFakeTaskProcessor>();
  CWyFakeTaskProcessor second;
  pFirst.reset();
  EXPECT_EQ(TaskProcessor::Get(), &second);
}
