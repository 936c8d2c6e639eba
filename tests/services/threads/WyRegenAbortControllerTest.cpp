#include "services/threads/WyRegenAbortController.h"

#include <gtest/gtest.h>

#include "core/WyUtilsBase.h"
#include "host/FakeHost.h"
#include "host/FakeRegenAbortController.h"
#include "host/FakeUserBreakMonitor.h"

namespace
{
// Uses processor time until more than ms milliseconds of it have passed
// since the start tick.
void burnCpuUntilPast(OdInt64 start, OdInt64 ms)
{
  volatile double sink = 0;
  while (wyGetTickCount() - start <= ms)
    for (int i = 0; i < 1000; ++i)
      sink = sink + i;
}

class RegenAbortTest : public ::testing::Test
{
protected:
  void SetUp() override { host.services.m_pUserBreakMonitor = &monitor; }

  // Abort allowed and the timer just started, as a regeneration begins.
  void begin(CWyFakeRegenAbortController& controller)
  {
    controller.AllowRegenAbort(true);
    controller.ResetRegenAbort(false, 0);
  }

  CWyFakeHost host;
  CWyFakeUserBreakMonitor monitor;
};
} // namespace

TEST_F(RegenAbortTest, FreshControllerNeverAsks)
{
  CWyFakeRegenAbortController controller;
  controller.m_bAnswer = true;
  burnCpuUntilPast(wyGetTickCount(), 6);
  for (int i = 0; i < 100; ++i)
    EXPECT_FALSE(controller.CheckRegenAbort());
  EXPECT_EQ(controller.m_nAsked, 0);
}

TEST_F(RegenAbortTest, AsksAtMostOncePerIntervalOfProcessorTime)
{
  CWyFakeRegenAbortController controller;
  begin(controller);
  EXPECT_FALSE(controller.CheckRegenAbort());
  EXPECT_EQ(controller.m_nAsked, 1) << "the first check after a reset asks at once";

  const OdInt64 start = wyGetTickCount();
  while (wyGetTickCount() - start < 4)
    controller.CheckRegenAbort();
  EXPECT_EQ(controller.m_nAsked, 1);

  burnCpuUntilPast(start, 6);
  controller.CheckRegenAbort();
  EXPECT_EQ(controller.m_nAsked, 2);
}

TEST_F(RegenAbortTest, FirstCheckAfterAllowAsksOnceTheProcessHasWorked)
{
  // The timer starts at 0, the process's start; this process has used more
  // than 5 ms of processor time by now.
  burnCpuUntilPast(0, 6);
  CWyFakeRegenAbortController controller;
  controller.AllowRegenAbort(true);
  controller.CheckRegenAbort();
  controller.CheckRegenAbort();
  EXPECT_EQ(controller.m_nAsked, 1);
}

TEST_F(RegenAbortTest, UserAbortIsKeptWithoutAskingAgain)
{
  CWyFakeRegenAbortController controller;
  begin(controller);
  controller.m_bAnswer = true;
  EXPECT_TRUE(controller.CheckRegenAbort());
  burnCpuUntilPast(wyGetTickCount(), 6);
  EXPECT_TRUE(controller.CheckRegenAbort());
  EXPECT_EQ(controller.m_nAsked, 1);
  EXPECT_EQ(monitor.m_nCleared, 1) << "only the reset that cleared the flag clears the user break";
}

TEST_F(RegenAbortTest, AllowCountNests)
{
  CWyFakeRegenAbortController controller;
  controller.AllowRegenAbort(true);
  controller.AllowRegenAbort(true);
  controller.AllowRegenAbort(false);
  controller.ResetRegenAbort(true, 0);
  EXPECT_TRUE(controller.CheckRegenAbort()) << "still allowed, with an abort pending";

  controller.AllowRegenAbort(false);
  controller.AllowRegenAbort(false);
  EXPECT_FALSE(controller.CheckRegenAbort()) << "forbidden again, and the abort is forgotten";
  controller.AllowRegenAbort(true);
  controller.m_bAnswer = false;
  controller.ResetRegenAbort(false, 0);
  EXPECT_FALSE(controller.CheckRegenAbort());
}

TEST_F(RegenAbortTest, ResetWithAbortHoldsUntilClearedOrForbidden)
{
  CWyFakeRegenAbortController controller;
  begin(controller);
  controller.ResetRegenAbort(true, 0);
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(controller.CheckRegenAbort());
  EXPECT_EQ(controller.m_nAsked, 0);
  EXPECT_EQ(monitor.m_nCleared, 1);

  controller.ResetRegenAbort(false, 0);
  EXPECT_FALSE(controller.CheckRegenAbort());
  EXPECT_EQ(monitor.m_nCleared, 2);
}

TEST_F(RegenAbortTest, ResetChangesTheIntervalForLaterChecks)
{
  CWyFakeRegenAbortController controller;
  controller.AllowRegenAbort(true);
  controller.ResetRegenAbort(false, 20);
  controller.CheckRegenAbort();
  EXPECT_EQ(controller.m_nAsked, 1);

  const OdInt64 start = wyGetTickCount();
  burnCpuUntilPast(start, 10);
  controller.CheckRegenAbort();
  EXPECT_EQ(controller.m_nAsked, 1) << "10 ms are within the new interval";
  burnCpuUntilPast(start, 22);
  controller.CheckRegenAbort();
  EXPECT_EQ(controller.m_nAsked, 2);

  controller.ResetRegenAbort(false, 0);
  controller.CheckRegenAbort();
  burnCpuUntilPast(wyGetTickCount(), 10);
  controller.CheckRegenAbort();
  EXPECT_EQ(controller.m_nAsked, 3) << "a reset with 0 keeps the interval of 20";
}

TEST_F(RegenAbortTest, HostFlagSwitchesAbortOffForTheControllersLife)
{
  host.hostAppServices.m_optionFlags = 0x40;
  CWyFakeRegenAbortController controller;
  host.hostAppServices.m_optionFlags = 0;
  controller.m_bAnswer = true;
  begin(controller);
  controller.AllowRegenAbort(true);
  EXPECT_FALSE(controller.CheckRegenAbort());
  EXPECT_EQ(controller.m_nAsked, 0);
}

TEST_F(RegenAbortTest, WorksWithoutApplicationServices)
{
  host.services.m_pUserBreakMonitor = nullptr;
  host.services.m_pHostAppServices = nullptr;
  CWyFakeRegenAbortController withoutHost;
  begin(withoutHost);
  EXPECT_FALSE(withoutHost.CheckRegenAbort());
  EXPECT_EQ(withoutHost.m_nAsked, 1);

  CWySystemServices* pServices = GetWySystemServices();
  SetWySystemServices(nullptr);
  CWyFakeRegenAbortController withoutServices;
  begin(withoutServices);
  withoutServices.m_bAnswer = true;
  EXPECT_TRUE(withoutServices.CheckRegenAbort());
  SetWySystemServices(pServices);
}

TEST_F(RegenAbortTest, TimerIsSetOnceMoreThanTheTimeHasPassed)
{
  CWyFakeRegenAbortController controller;
  controller.ResetTimer();
  const OdInt64 start = wyGetTickCount();
  EXPECT_FALSE(controller.IsTimerSet(1000));
  burnCpuUntilPast(start, 3);
  EXPECT_TRUE(controller.IsTimerSet(1));
  EXPECT_FALSE(controller.IsTimerSet(1)) << "the timer restarted";
}
