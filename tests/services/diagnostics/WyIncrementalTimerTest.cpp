// Profiling timers: the figures of a run, the summary and detail lines, the
// manager's switch and the scoped helpers, heap figures and the clock.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "services/diagnostics/WyIncrementalTimer.h"

namespace
{
using Manager = CWyIncrementalTimerManager;
using std::chrono::milliseconds;

// The 64-bit type makes products such as 64 * kMiB 64-bit as well.
constexpr std::int64_t kMiB = 1024 * 1024;

// Blocks go through here so that the compiler cannot drop a malloc and free
// pair whose only effect is on the heap figures.
void* volatile g_pBlock = nullptr;

// Both the store to the volatile pointer and the read back must really happen, so the compiler
// cannot tie the result to the malloc call and remove it. The caller owns the block and frees it.
// g_pBlock keeps the stale address after that. A failed malloc comes back as null.
void* allocate(std::int64_t bytes)
{
  g_pBlock = std::malloc(static_cast<size_t>(bytes));
  return g_pBlock;
}

CWyString name(const char* text)
{
  return CWyString(QString::fromLatin1(text));
}

// Returns a copy of the figures, so runs added later do not change a result already taken. The
// timer must exist: a null from getTimer() would be used here unchecked.
CWyIncrementalTimerInfo infoOf(CWyIncrementalTimer* pTimer)
{
  CWyIncrementalTimerInfo info;
  pTimer->getInfo(info);
  return info;
}

// The manager is static state shared by the whole test program. Each test switches it on, and
// afterwards drops its timers and switches it off, so names can be reused and tests can run in any
// order.
class WyIncrementalTimerTest : public ::testing::Test
{
protected:
  void SetUp() override { Manager::enable(true); }
  void TearDown() override
  {
    Manager::ipTimerManager->iClearTimers();
    Manager::enable(false);
  }
};

// A plain TEST, because the fixture would switch the manager on.
TEST(WyIncrementalTimerManagerTest, DisabledManagerMakesNothing)
{
  ASSERT_FALSE(Manager::isEnabled()); // its state at load
  {
    CWyIncrementalTimerHelper helper(name("off"), true, true, true);
    CWyIncrementalTimerStartHelper start(name("off"), true, false);
    CWyIncrementalTimerPauseHelper pause(name("off"), true);
  }
  // Asking for creation does not help while the manager is off, so callers have to expect null
  // even with true as second argument.
  EXPECT_EQ(Manager::getTimer(name("off"), true, false), nullptr);
  EXPECT_TRUE(Manager::isEmpty());
  EXPECT_EQ(Manager::getFolder().utf8_str(), "c:");
}

TEST_F(WyIncrementalTimerTest, ManagerMakesOneTimerPerName)
{
  EXPECT_EQ(Manager::getTimer(name("t"), false, false), nullptr);
  CWyIncrementalTimer* pTimer = Manager::getTimer(name("t"), true, false);
  ASSERT_NE(pTimer, nullptr);
  // The differing last argument does not lead to a second timer: the name alone decides.
  EXPECT_EQ(Manager::getTimer(name("t"), true, true), pTimer);
  EXPECT_EQ(Manager::getTimer(name("t"), false, false), pTimer);
  Manager::getTimer(name("u"), true, false);
  Manager::Timers timers;
  Manager::getTimers(timers);
  ASSERT_EQ(timers.size(), 2u);
  EXPECT_EQ(timers[name("t")], pTimer);
  EXPECT_FALSE(Manager::isEmpty());
  Manager::setFolder(name("/var/perf"));
  EXPECT_EQ(Manager::getFolder().utf8_str(), "/var/perf");
  // TearDown leaves the folder alone, and DisabledManagerMakesNothing expects "c:" whichever test
  // runs first.
  Manager::setFolder(name("c:"));
}

TEST_F(WyIncrementalTimerTest, ThreadsAskingForOneNewNameShareOneTimer)
{
  // Sized before the threads start, so each thread writes a slot of its own and no lock is needed.
  // The slots are read only after the joins.
  std::vector<CWyIncrementalTimer*> got(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < got.size(); ++i)
    threads.emplace_back([&got, i] { got[i] = Manager::getTimer(name("shared"), true, false); });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(std::set<CWyIncrementalTimer*>(got.begin(), got.end()).size(), 1u);
  // Eight nulls would also make a set of one, so the pointer itself is checked too.
  EXPECT_NE(got[0], nullptr);
}

// A minimum is often kept from an extreme starting value. Without a run, such a value must not
// show up as the shortest time or smallest heap change, and the average must not divide by a count
// of zero.
TEST_F(WyIncrementalTimerTest, NeverRunTimerReportsZeros)
{
  CWyIncrementalTimer timer(name("idle"), true);
  const CWyIncrementalTimerInfo info = infoOf(&timer);
  EXPECT_EQ(info.m_nCount, 0);
  EXPECT_EQ(info.m_dTotalMs, 0.0);
  EXPECT_EQ(info.m_dShortestMs, 0.0);
  EXPECT_EQ(info.m_dLongestMs, 0.0);
  EXPECT_EQ(info.m_nTotalHeapKiB, 0);
  EXPECT_EQ(info.m_nSmallestHeapKiB, 0);
  EXPECT_EQ(info.m_nLargestHeapKiB, 0);
  EXPECT_EQ(timer.iFormatSummaryInfo().utf8_str(), "idle\t0\t0\t0\t0\t0\n");
}

TEST_F(WyIncrementalTimerTest, RunsAddUpWithShortestLongestAndHeapInKiB)
{
  CWyIncrementalTimer timer(name("Load"), true);
  struct Run
  {
    std::int64_t elapsedUs, heapChange;
  };
  // Times are in microseconds: 5000 + 1000 + 3000 = 9000, reported as 9.0 ms. The heap total is
  // summed in bytes before it is converted: 2048 - 1500 + 3500 = 4048 gives 3 KiB, whereas
  // converting each run first would give 2 - 1 + 3 = 4.
  for (const Run& run : {Run{5000, 2048}, Run{1000, -1500}, Run{3000, 3500}})
    timer.increaseData(0, run.elapsedUs, 0, run.heapChange);
  const CWyIncrementalTimerInfo info = infoOf(&timer);
  EXPECT_EQ(info.m_nCount, 3);
  EXPECT_DOUBLE_EQ(info.m_dTotalMs, 9.0);
  EXPECT_DOUBLE_EQ(info.m_dShortestMs, 1.0);
  EXPECT_DOUBLE_EQ(info.m_dLongestMs, 5.0);
  // Bytes to KiB round toward zero: 4048 -> 3, -1500 -> -1, 3500 -> 3.
  EXPECT_EQ(info.m_nTotalHeapKiB, 3);
  EXPECT_EQ(info.m_nSmallestHeapKiB, -1);
  EXPECT_EQ(info.m_nLargestHeapKiB, 3);
}

TEST_F(WyIncrementalTimerTest, SummaryAndDetailLines)
{
  CWyIncrementalTimer timer(name("Load"), false);
  timer.increaseData(0, 1500, 0, 0);
  timer.increaseData(0, 2500, 0, 0);
  // The columns are name, count, total, average, shortest and longest, in milliseconds: 1500 +
  // 2500 us make 4 ms over 2 runs, so the average is 2.
  EXPECT_EQ(timer.iFormatSummaryInfo().utf8_str(), "Load\t2\t4\t2\t1.5\t2.5\n");
  // A start time beyond 32 bits must come out whole.
  const CWyIncrementalTimer::incrementalTimeData_s run = {9000000000123, 1500, 0, 0};
  // The start time is printed as given, while the elapsed 1500 us become 1.5 ms.
  EXPECT_EQ(timer.iFormatDetailInfoInfo(3, run).utf8_str(), "3\t9000000000123\t1.5\n");
}

TEST_F(WyIncrementalTimerTest, ResetClearsFiguresButKeepsTheSwitches)
{
  CWyIncrementalTimer timer(name("r"), true);
  timer.increaseData(0, 10, 0, 4096);
  timer.enable(false);
  timer.reset();
  EXPECT_TRUE(timer.isDisabled());
  EXPECT_EQ(infoOf(&timer).m_nCount, 0);
  EXPECT_EQ(infoOf(&timer).m_nLargestHeapKiB, 0);
  // The timer is still disabled here, yet the run is counted: the switch does not hold back
  // figures handed in directly. 4096 bytes are 4 KiB.
  timer.increaseData(0, 10, 0, 4096);
  EXPECT_EQ(infoOf(&timer).m_nLargestHeapKiB, 4); // still records memory
}

TEST_F(WyIncrementalTimerTest, DisablingARunningTimerStopsItWithoutARun)
{
  CWyIncrementalTimer timer(name("d"), false);
  timer.start();
  EXPECT_TRUE(timer.isRunning());
  timer.enable(false);
  EXPECT_FALSE(timer.isRunning());
  // Disabling has already dropped the open run, so this pause finds nothing to finish.
  timer.pause();
  EXPECT_EQ(infoOf(&timer).m_nCount, 0);
}

TEST_F(WyIncrementalTimerTest, StartPauseMeasuresTheMonotonicClock)
{
  CWyIncrementalTimer timer(name("clock"), false);
  const auto before = std::chrono::steady_clock::now();
  timer.start();
  timer.start(); // a second start does not move the start time
  std::this_thread::sleep_for(milliseconds(15));
  timer.pause();
  // Taken after the pause, as "before" was taken ahead of the start, so the measured run lies
  // inside this span and cannot be longer.
  const double outerMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  timer.pause(); // not running: no second run
  const CWyIncrementalTimerInfo info = infoOf(&timer);
  EXPECT_EQ(info.m_nCount, 1);
  EXPECT_GE(info.m_dTotalMs, 15.0);
  EXPECT_LE(info.m_dTotalMs, outerMs);
}

TEST_F(WyIncrementalTimerTest, HelperPiecesAreOneRun)
{
  const auto before = std::chrono::steady_clock::now();
  {
    CWyIncrementalTimerHelper helper(name("scoped"), true, true, false);
    std::this_thread::sleep_for(milliseconds(5));
    helper.pause();
    std::this_thread::sleep_for(milliseconds(20)); // not counted
    helper.start();
    std::this_thread::sleep_for(milliseconds(5));
  }
  const double outerMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  // Read after the scope has closed, because the helper's destructor ends the run. The two pieces
  // of 5 ms give the lower limit of 10, and the 20 ms asleep in between must be missing from the
  // total.
  const CWyIncrementalTimerInfo info = infoOf(Manager::getTimer(name("scoped"), false, false));
  EXPECT_EQ(info.m_nCount, 1);
  EXPECT_GE(info.m_dTotalMs, 10.0);
  EXPECT_LE(info.m_dTotalMs, outerMs - 20.0);
}

TEST_F(WyIncrementalTimerTest, InertHelpersCountNothing)
{
  // Not used: not even made.
  {
    CWyIncrementalTimerHelper helper(name("unused"), false, true, false);
  }
  EXPECT_EQ(Manager::getTimer(name("unused"), false, false), nullptr);
  // A helper inside a run of a start helper, of the same name.
  CWyIncrementalTimerStartHelper(name("nested"), true, false);
  {
    // The start helper above was a temporary and is already gone, but its run goes on. This helper
    // finds the timer running and must neither count a run nor stop that one.
    CWyIncrementalTimerHelper helper(name("nested"), true, true, false);
  }
  // Ends the run begun by the start helper; this is the one run counted below.
  CWyIncrementalTimerPauseHelper(name("nested"), true);
  EXPECT_EQ(infoOf(Manager::getTimer(name("nested"), false, false)).m_nCount, 1);
  // A disabled timer.
  CWyIncrementalTimer* pDisabled = Manager::getTimer(name("disabled"), true, false);
  pDisabled->enable(false);
  {
    CWyIncrementalTimerHelper helper(name("disabled"), true, true, false);
  }
  CWyIncrementalTimerStartHelper(name("disabled"), true, false);
  EXPECT_FALSE(pDisabled->isRunning());
  EXPECT_EQ(infoOf(pDisabled).m_nCount, 0);
}

TEST_F(WyIncrementalTimerTest, PauseHelperNeverMakesATimer)
{
  // The pause helper looks the name up without creating it, so a pause with no earlier start
  // leaves no empty timer behind.
  CWyIncrementalTimerPauseHelper(name("absent"), true);
  EXPECT_EQ(Manager::getTimer(name("absent"), false, false), nullptr);
  CWyIncrementalTimerStartHelper(name("kept"), false, false); // not used
  EXPECT_EQ(Manager::getTimer(name("kept"), false, false), nullptr);
}

TEST_F(WyIncrementalTimerTest, EnableAllAndResetAllReachEveryTimer)
{
  CWyIncrementalTimer* pA = Manager::getTimer(name("a"), true, false);
  CWyIncrementalTimer* pB = Manager::getTimer(name("b"), true, false);
  pA->increaseData(0, 1, 0, 0);
  pB->increaseData(0, 1, 0, 0);
  Manager::enableAll(false);
  EXPECT_TRUE(pA->isDisabled());
  EXPECT_TRUE(pB->isDisabled());
  // Resetting works on disabled timers too, and does not enable them.
  Manager::resetAll();
  EXPECT_EQ(infoOf(pA).m_nCount, 0);
  EXPECT_EQ(infoOf(pB).m_nCount, 0);
  Manager::enableAll(true);
  EXPECT_FALSE(pA->isDisabled());
}

// 64 MiB come from a mapping of their own, which the heap figure includes.
TEST_F(WyIncrementalTimerTest, HeapFiguresFollowAKnownAllocation)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers' allocators keep their own statistics";
#endif
  const long before = GetAllocatedMemory(0);
  void* pBlock = allocate(64 * kMiB);
  ASSERT_NE(pBlock, nullptr);
  const long during = GetAllocatedMemory(0);
  std::free(pBlock);
  EXPECT_GE(during - before, 64 * kMiB);
  // The allocator adds a header and rounds up to whole pages, so the growth may exceed 64 MiB
  // slightly, but by less than one more.
  EXPECT_LT(during - before, 65 * kMiB);

  struct Case
  {
    const char* name;
    bool recordMemory;
    std::int64_t minKiB, maxKiB;
  };
  // 65536 KiB are 64 MiB, with 1024 KiB of room for other allocations during the run. Without heap
  // recording both limits are 0, which pins the figures to exactly zero.
  for (const Case& c :
       {Case{"with heap", true, 65536, 65536 + 1024}, Case{"without heap", false, 0, 0}})
  {
    SCOPED_TRACE(c.name);
    // Declared outside the helper's scope so that the block outlives the first run. Freed inside
    // it, growth and shrinkage would cancel out.
    void* pKept = nullptr;
    {
      CWyIncrementalTimerHelper helper(name(c.name), true, true, c.recordMemory);
      pKept = allocate(64 * kMiB);
    }
    CWyIncrementalTimer* pTimer = Manager::getTimer(name(c.name), false, false);
    pTimer->start();
    // The second run sees the heap shrink by about 65536 KiB, which becomes the smallest figure,
    // while the first run keeps the largest. The limits below are therefore the same ones negated,
    // from -66560 to -65536.
    std::free(pKept); // shrinks the heap inside the timer's own run
    pTimer->pause();
    const CWyIncrementalTimerInfo info = infoOf(pTimer);
    EXPECT_EQ(info.m_nCount, 2);
    EXPECT_GE(info.m_nLargestHeapKiB, c.minKiB);
    EXPECT_LE(info.m_nLargestHeapKiB, c.maxKiB);
    EXPECT_LE(info.m_nSmallestHeapKiB, -c.minKiB);
    EXPECT_GE(info.m_nSmallestHeapKiB, -c.maxKiB);
  }
}

TEST_F(WyIncrementalTimerTest, TimerWithoutMemoryRecordingIgnoresGivenHeapChanges)
{
  CWyIncrementalTimer timer(name("no heap"), false);
  // 8192 bytes would show as 8 KiB if the timer took the change it is given.
  timer.increaseData(0, 1, 1000, 8192);
  EXPECT_EQ(infoOf(&timer).m_nTotalHeapKiB, 0);
  EXPECT_EQ(infoOf(&timer).m_nLargestHeapKiB, 0);
}
} // namespace
