// The global tolerance's reading scopes and changes: a change waits for the
// readers of other threads and readers wait for a change; a thread's nested
// reading scopes never wait; a change restores the value on every way out.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

#include "curves/geometry/WyGlobalTolerance.h"
#include "ge/GeTol.h"

namespace
{
using WyCurvesHelper::CWyGlobalPointToleranceChange;
using WyCurvesHelper::CWyGlobalToleranceReading;
using namespace std::chrono_literals;

// A change of the point tolerance to 1e-5 on another thread, held briefly.
std::future<void> changeElsewhere()
{
  return std::async(std::launch::async, [] {
    const CWyGlobalPointToleranceChange change(1e-5);
    EXPECT_EQ(OdGeContext::gTol.equalPoint(), 1e-5);
  });
}

TEST(WyGlobalTolerance, AChangeWaitsForTheReadersOfOtherThreads)
{
  const double before = OdGeContext::gTol.equalPoint();
  std::future<void> change;
  {
    const CWyGlobalToleranceReading reading;
    change = changeElsewhere();
    EXPECT_EQ(change.wait_for(100ms), std::future_status::timeout);
    EXPECT_EQ(OdGeContext::gTol.equalPoint(), before) << "unchanged while read";
    {
      const CWyGlobalToleranceReading nested;
      EXPECT_EQ(OdGeContext::gTol.equalPoint(), before) << "a nested scope does not wait behind the change";
    }
  }
  change.get();
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), before);
}

TEST(WyGlobalTolerance, ReadersWaitForAChange)
{
  const double before = OdGeContext::gTol.equalPoint();
  std::future<double> read;
  {
    const CWyGlobalPointToleranceChange change(2e-6);
    read = std::async(std::launch::async, [] {
      const CWyGlobalToleranceReading reading;
      return OdGeContext::gTol.equalPoint();
    });
    EXPECT_EQ(read.wait_for(100ms), std::future_status::timeout);
  }
  EXPECT_EQ(read.get(), before) << "the reader sees the value the change restored";
}

TEST(WyGlobalTolerance, AChangeRestoresTheValueWhenItsCallThrows)
{
  const double before = OdGeContext::gTol.equalPoint();
  EXPECT_THROW(
    {
      const CWyGlobalPointToleranceChange change(3e-4);
      throw std::runtime_error("the call failed");
    },
    std::runtime_error);
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), before);
  changeElsewhere().get();
}
} // namespace
