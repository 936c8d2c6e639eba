#include <gtest/gtest.h>

#include <memory>

#include "services/accessors/WyDlgBlockPropertiesTableManager.h"

namespace
{
using Manager = CWyDlgBlockPropertiesTableManager;

TEST(WyDlgBlockPropertiesTableManager, TheNewestLivingManagerIsCurrent)
{
  EXPECT_EQ(Manager::Get(), nullptr);
  {
    Manager first;
    EXPECT_EQ(Manager::Get(), &first);
    {
      Manager second;
      EXPECT_EQ(Manager::Get(), &second);
    }
    EXPECT_EQ(Manager::Get(), &first);
  }
  EXPECT_EQ(Manager::Get(), nullptr);
}

// A manager destroyed out of turn takes only itself off the stack: the
// current one stays current and no destroyed manager is ever returned.
TEST(WyDlgBlockPropertiesTableManager, OutOfTurnDestructionRemovesOnlyItself)
{
  auto pFirst = std::make_unique<Manager>();
  auto pSecond = std::make_unique<Manager>();
  Manager* const second = pSecond.get();
  pFirst.reset();
  EXPECT_EQ(Manager::Get(), second);
  pSecond.reset();
  EXPECT_EQ(Manager::Get(), nullptr);

  auto pA = std::make_unique<Manager>();
  auto pB = std::make_unique<Manager>();
  auto pC = std::make_unique<Manager>();
  Manager* const a = pA.get();
  Manager* const c = pC.get();
  pB.reset();
  EXPECT_EQ(Manager::Get(), c);
  pC.reset();
  EXPECT_EQ(Manager::Get(), a);
  pA.reset();
  EXPECT_EQ(Manager::Get(), nullptr);
}
} // namespace
