#include <gtest/gtest.h>

#include <memory>

#include "host/FakeReserved.h"
#include "services/WyPlotSettingsManager.h"

namespace
{
class PlotSettings : public CWyPlotSettingsManager
{
public:
  WY_FAKE_RESERVED(01)
  WY_FAKE_RESERVED(02)
  WY_FAKE_RESERVED(03)
  WY_FAKE_RESERVED(04)
  WY_FAKE_RESERVED(05)
  WY_FAKE_RESERVED(06)
  WY_FAKE_RESERVED(07)
  WY_FAKE_RESERVED(08)
  WY_FAKE_RESERVED(09)
  WY_FAKE_RESERVED(10)
  WY_FAKE_RESERVED(11)
  WY_FAKE_RESERVED(12)
  WY_FAKE_RESERVED(13)
  WY_FAKE_RESERVED(14)
  WY_FAKE_RESERVED(15)
  WY_FAKE_RESERVED(16)
  WY_FAKE_RESERVED(17)
  WY_FAKE_RESERVED(18)
  WY_FAKE_RESERVED(19)
  WY_FAKE_RESERVED(20)
  WY_FAKE_RESERVED(21)
  WY_FAKE_RESERVED(22)
};

TEST(WyPlotSettingsManager, IsInstalledOnlyBySetManager)
{
  PlotSettings manager;
  EXPECT_EQ(CWyPlotSettingsManager::GetManager(), nullptr);
  CWyPlotSettingsManager::SetManager(&manager);
  EXPECT_EQ(CWyPlotSettingsManager::GetManager(), &manager);
  CWyPlotSettingsManager::SetManager(nullptr);
}

// Only the installed manager clears the pointer when it goes.
TEST(WyPlotSettingsManager, DestructionClearsOnlyItself)
{
  auto pInstalled = std::make_unique<PlotSettings>();
  CWyPlotSettingsManager::SetManager(pInstalled.get());
  {
    PlotSettings other;
  }
  EXPECT_EQ(CWyPlotSettingsManager::GetManager(), pInstalled.get());
  pInstalled.reset();
  EXPECT_EQ(CWyPlotSettingsManager::GetManager(), nullptr);
}
} // namespace
