#include <gtest/gtest.h>

#include <array>

#include "db/objects/DbPlotSettings.h"

namespace
{
// Every value that the getters hand out through reference arguments, in
// their order.
std::array<double, 10> referenceValues(const OdDbPlotSettings& settings)
{
  std::array<double, 10> v{};
  settings.getCustomPrintScale(v[0], v[1]);
  settings.getPlotPaperMargins(v[2], v[3], v[4], v[5]);
  settings.getPlotPaperSize(v[6], v[7]);
  settings.getPlotOrigin(v[8], v[9]);
  return v;
}
} // namespace

// An A3 sheet in millimetres with ezdxf's margins.
TEST(OdDbPlotSettings, ANewOneIsAnA3SheetAtACustomScaleOfOne)
{
  const OdDbPlotSettingsPtr pSettings = OdDbPlotSettings::createObject();
  const std::array<double, 10> expected{1.0, 1.0, 7.5, 20.0, 7.5, 20.0, 420.0, 297.0, 0.0, 0.0};
  EXPECT_EQ(referenceValues(*pSettings), expected);
}

TEST(OdDbPlotSettings, HandsBackEachValueWhereItWasSetAndACopyKeepsThem)
{
  const OdDbPlotSettingsPtr pSettings = OdDbPlotSettings::createObject();
  pSettings->setCustomPrintScale(1.0, 50.0);
  pSettings->setPlotPaperMargins(2.0, 3.0, 4.0, 5.0);
  pSettings->setPlotPaperSize(297.0, 210.0);
  pSettings->setPlotOrigin(-7.5, 8.25);
  const std::array<double, 10> expected{1.0, 50.0, 2.0, 3.0, 4.0, 5.0, 297.0, 210.0, -7.5, 8.25};
  EXPECT_EQ(referenceValues(*pSettings), expected);

  const OdDbPlotSettingsPtr pCopy = OdDbPlotSettings::createObject();
  pCopy->copyFrom(pSettings.get());
  EXPECT_EQ(referenceValues(*pCopy), expected);
}
