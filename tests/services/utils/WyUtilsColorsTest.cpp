#include <gtest/gtest.h>

#include <QtGui/QColor>

#include "services/utils/WyUtilsServices.h"

namespace
{
TEST(WyUtilsColors, FixedOpaqueColoursByRole)
{
  const struct
  {
    int role;
    int r, g, b;
  } kColors[] = {{0, 20, 21, 24},    {1, 30, 32, 35},    {2, 51, 53, 56},  {3, 100, 100, 100},
                 {4, 184, 33, 21},   {5, 33, 75, 152},   {6, 207, 207, 207}, {7, 207, 207, 207},
                 {8, 0, 0, 0},       {-1, 0, 0, 0},      {9, 0, 0, 0}};
  for (const auto& c : kColors)
  {
    const QColor color = CWyUtilsServices::GetVantorColor(CWyUtilsServices::UIVantorStyleColorRole(c.role));
    EXPECT_EQ(color, QColor(c.r, c.g, c.b)) << c.role;
    EXPECT_EQ(color.alpha(), 255) << c.role;
  }
}
} // namespace
