/*
 * Checks the helpers that spread work over a thread pool and report its progress. GoMTProcess runs
 * a work object as numbered jobs; ContainerMTProcess is such an object and passes each item to a
 * callback with the job number and a percentage. ProgressCallback maps a percentage within a stage
 * to the overall one and reports it only when it grows. Every test first sets up a
 * ScopedThreadPool, since the number of threads, or the lack of a pool, decides how the jobs run.
 */
#include "hlr/WyHLRMTProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "support/ThreadPoolTestUtil.h"

namespace
{
struct Claim
{
  int item;
  int job;
  int percent;
};

// Runs the items through the jobs and answers every call, in claim order
// of the items.
std::vector<Claim> runItems(std::vector<int> items, int jobs)
{
  std::mutex mutex;
  std::vector<Claim> claims;
  WyHLR::ContainerMTProcess<int> work(items, [&](int item, int job, int percent) {
    // The callback may run on several threads at once, and the vector cannot take pushes in
    // parallel.
    const std::lock_guard<std::mutex> lock(mutex);
    claims.push_back({item, job, percent});
    return true;
  });
  // The call must not return before the last job is done: the jobs use locals of this function,
  // and the claims are read without the lock from here on.
  WyHLR::GoMTProcess(work, jobs);
  std::sort(claims.begin(), claims.end(), [](const Claim& a, const Claim& b) { return a.item < b.item; });
  return claims;
}

TEST(WyHLRMTProcess, EveryItemIsClaimedOnceWithItsPercentage)
{
  const ScopedThreadPool pool(4);
  std::vector<int> items;
  for (int i = 0; i < 1000; ++i)
    items.push_back(i);
  const std::vector<Claim> claims = runItems(items, 16);
  ASSERT_EQ(claims.size(), 1000u);
  std::set<int> jobs;
  for (int i = 0; i < 1000; ++i)
  {
    // Together with the size check, finding item i at place i shows that none is missing and none
    // came twice.
    EXPECT_EQ(claims[std::size_t(i)].item, i);
    jobs.insert(claims[std::size_t(i)].job);
  }
  // Only an upper bound, as a quick thread may take all the items before the others start.
  EXPECT_LE(jobs.size(), 4u) << "no more jobs than threads";
  EXPECT_GE(*jobs.begin(), 0);
  EXPECT_LT(*jobs.rbegin(), 4);
  int hundreds = 0;
  for (const Claim& c : claims)
    hundreds += c.percent == 100;
  // After 999 of 1000 items 99.9 percent is done, so the percentage must be cut to 99 and not
  // rounded up.
  EXPECT_EQ(hundreds, 1) << "only the item that completes the list gets 100";

  const std::vector<Claim> one = runItems({7}, 3);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].percent, 100);
  EXPECT_TRUE(runItems({}, 3).empty());
}

TEST(WyHLRMTProcess, JobsAreNumberedFromZeroUpToTheSmallerCount)
{
  const ScopedThreadPool pool(8);
  struct Jobs : WyHLR::HLRApc
  {
    void EntryPoint(int job) override
    {
      const std::lock_guard<std::mutex> lock(mutex);
      seen.insert(job);
    }
    std::mutex mutex;
    // A multiset, since a plain set would hide a job number that ran twice.
    std::multiset<int> seen;
  };
  Jobs three;
  WyHLR::GoMTProcess(three, 3);
  // The smaller of 3 jobs and 8 threads is 3, giving 0 to 2; below, 50 jobs on 8 threads become 8,
  // with 7 as the highest number.
  EXPECT_EQ(three.seen, (std::multiset<int>{0, 1, 2}));
  Jobs many;
  WyHLR::GoMTProcess(many, 50);
  EXPECT_EQ(many.seen.size(), 8u);
  EXPECT_EQ(*many.seen.rbegin(), 7);
}

// A pool that reports no threads still runs the work, as one job.
TEST(WyHLRMTProcess, APoolWithoutThreadsRunsOneJob)
{
  const ScopedThreadPool pool(0);
  const std::vector<Claim> claims = runItems({1, 2, 3}, 4);
  ASSERT_EQ(claims.size(), 3u);
  for (const Claim& c : claims)
    EXPECT_EQ(c.job, 0);
}

TEST(WyHLRMTProcess, WithoutTheServiceTheWorkRunsInlineAsJobZero)
{
  const ScopedThreadPool none = ScopedThreadPool::absent();
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<int> items{1, 2};
  std::vector<std::thread::id> threads;
  // Needs no lock, as every call is expected on the calling thread, which the comparison of thread
  // ids confirms.
  WyHLR::ContainerMTProcess<int> work(items, [&](int, int job, int) {
    EXPECT_EQ(job, 0);
    threads.push_back(std::this_thread::get_id());
    return true;
  });
  WyHLR::GoMTProcess(work, 8);
  EXPECT_EQ(threads, (std::vector<std::thread::id>{caller, caller}));
}

TEST(WyHLRProgressCallback, MapsTheStageAndOnlyGrows)
{
  const ScopedThreadPool pool(2);
  std::vector<int> reported;
  int aborts = 0;
  // Only the second asking answers yes, and that must be the second IsAborted below; a SetProgress
  // that asked as well would shift the count.
  WyHLR::ProgressCallback callback([&] { return ++aborts == 2; }, [&](int p) { reported.push_back(p); });
  EXPECT_EQ(callback.GetBaseProgress(), 0);
  EXPECT_EQ(callback.GetNextBaseProgress(), 100);
  // In a stage from 0 to 9, 50 percent is 4.5 and reported as 4, and 40 percent is 3.6, which
  // brings no growth. In the stage from 40 to 100, 50 percent gives 40 + 30 = 70.
  callback.Init(0, 9);
  EXPECT_TRUE(callback.SetProgress(50));
  EXPECT_TRUE(callback.SetProgress(40));
  EXPECT_EQ(reported, std::vector<int>{4}) << "4, then no update for a smaller value";
  EXPECT_FALSE(callback.IsAborted());
  callback.Init(40, 100);
  callback.SetProgress(50);
  EXPECT_EQ(reported, (std::vector<int>{4, 70}));
  EXPECT_TRUE(callback.IsAborted()) << "the second question asked for the abort";
  callback.SetProgress(10);
  EXPECT_EQ(reported.size(), 2u) << "46 is below 70";

  WyHLR::ProgressCallback beyond({}, [&](int p) { reported.push_back(p); });
  // Half of a stage up to 300 would be 150, beyond what may be reported.
  beyond.Init(0, 300);
  beyond.SetProgress(50);
  EXPECT_EQ(reported.back(), 100) << "clamped when reported";
  WyHLR::ProgressCallback silent({}, {});
  EXPECT_TRUE(silent.SetProgress(30));
}

TEST(WyHLRProgressCallback, WithoutTheServiceNoCallbackIsCalled)
{
  const ScopedThreadPool none = ScopedThreadPool::absent();
  int calls = 0;
  // Either callback would raise the count, and the first would ask for an abort at once, so a
  // single call made without the service is noticed.
  WyHLR::ProgressCallback callback([&] { return ++calls > 0; }, [&](int) { ++calls; });
  EXPECT_TRUE(callback.SetProgress(60));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(callback.IsAborted());
}

TEST(WyHLRProgressCallback, ReportsFromManyThreadsOneAtATime)
{
  const ScopedThreadPool pool(8);
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  std::vector<int> reported;
  WyHLR::ProgressCallback callback({}, [&](int p) {
    // fetch_add gives the value before the addition, so anything but 0 means that another thread
    // is still inside.
    if (inside.fetch_add(1) != 0)
      ++overlaps;
    reported.push_back(p);
    inside.fetch_sub(1);
  });
  std::vector<int> items(5000);
  // The items' values do not matter, only the percentages that come with them. No stage is set, so
  // the default of 0 to 100 passes them on unchanged.
  WyHLR::ContainerMTProcess<int> work(items, [&](int, int, int percent) { return callback.SetProgress(percent); });
  WyHLR::GoMTProcess(work, 8);
  EXPECT_EQ(overlaps.load(), 0);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 100);
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  // Progress starts at 0 and only growth is reported, so the 5000 calls can yield no more than the
  // values 1 to 100.
  EXPECT_LE(reported.size(), 100u) << "an update only when the whole percentage grows";
}
} // namespace
