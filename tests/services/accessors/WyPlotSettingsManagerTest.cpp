#include <gtest/gtest.h>

#include <memory>

#include "services/accessors/WyPlotSettingsManager.h"

namespace
{
class PlotSettings : public CWyPlotSettingsManager
{
public:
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
