#include <gtest/gtest.h>

#include <cstdlib>

#include "cm/CmAcadPalette.h"
#include "sdk/cm/CmOracle.h"

namespace
{
ODCOLORREF colorRef(unsigned int rgb)
{
  return ODRGB(OdUInt8(rgb >> 16), OdUInt8(rgb >> 8), OdUInt8(rgb));
}

void expectPalette(const ODCOLORREF* palette, const std::vector<unsigned int>& oracle)
{
  ASSERT_EQ(oracle.size(), 256u);
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(palette[i], colorRef(oracle[i])) << i;
}

// The index colours 10-249: 24 hues 15 degrees apart, five shades each (even
// indices at full saturation and the values 255, 165, 127, 76, 38), every odd
// index half-way from its even neighbour to the grey of the same value.
// Channels are floored.
void aciShade(int index, int rgb[3])
{
  static const int kValues[] = {255, 165, 127, 76, 38};
  const int value = kValues[(index % 10) / 2];
  const int hue = (index / 10 - 1) * 15;
  const int rising = value * (hue % 60) / 60;
  const int falling = value * (60 - hue % 60) / 60;
  const int sextants[6][3] = {{value, rising, 0},   {falling, value, 0}, {0, value, rising},
                              {0, falling, value}, {rising, 0, value},  {value, 0, falling}};
  for (int c = 0; c < 3; ++c)
    rgb[c] = index % 2 ? (value + sextants[hue / 60][c]) / 2 : sextants[hue / 60][c];
}
} // namespace

// Ezdxf's model-space table for dark backgrounds, its paper-space table
// for light ones, red in the low byte.
TEST(CmAcadPaletteTest, DarkAndLightBackgroundsGetEzdxfsTables)
{
  expectPalette(odcmAcadPalette(ODRGB(0, 0, 0)), cmOraclePalette(true));
  expectPalette(odcmAcadPalette(ODRGB(255, 255, 255)), cmOraclePalette(false));
  const ODCOLORREF* dark = odcmAcadPalette(ODRGB(0, 0, 0));
  EXPECT_EQ(dark[1], 0x0000FFu);
  EXPECT_EQ(dark[5], 0xFF0000u);
  EXPECT_EQ(dark[7], ODRGB(255, 255, 255));
  EXPECT_EQ(odcmAcadPalette(ODRGB(255, 255, 255))[7], ODRGB(0, 0, 0));
  EXPECT_EQ(ODGETRED(dark[1]), 255);
  EXPECT_EQ(ODGETGREEN(dark[3]), 255);
  EXPECT_EQ(ODGETBLUE(dark[5]), 255);
}

// The light table is chosen above a perceived luminance of one half,
// sqrt(0.299 r² + 0.587 g² + 0.114 b²) on a 0-1 scale.
TEST(CmAcadPaletteTest, TheBackgroundsLuminanceChoosesTheTable)
{
  const ODCOLORREF* dark = odcmAcadPalette(0);
  const ODCOLORREF* light = odcmAcadPalette(ODRGB(255, 255, 255));
  EXPECT_NE(dark, light);
  EXPECT_EQ(odcmAcadPalette(ODRGB(127, 127, 127)), dark);  // 0.498
  EXPECT_EQ(odcmAcadPalette(ODRGB(128, 128, 128)), light); // 0.502
  EXPECT_EQ(odcmAcadPalette(ODRGB(0, 0, 255)), dark);      // 0.338
  EXPECT_EQ(odcmAcadPalette(ODRGB(255, 0, 0)), light);     // 0.547
  EXPECT_EQ(odcmAcadPalette(ODRGB(0, 255, 0)), light);     // 0.766
}

// The tables are the index-colour layout, not a transcription slip: the light
// table follows the hue and shade construction to within one step.
TEST(CmAcadPaletteTest, TheLightTableFollowsTheHueAndShadeConstruction)
{
  const ODCOLORREF* light = odcmAcadPalette(ODRGB(255, 255, 255));
  for (int index = 10; index < 250; ++index)
  {
    int rgb[3];
    aciShade(index, rgb);
    EXPECT_LE(std::abs(ODGETRED(light[index]) - rgb[0]), 1) << index;
    EXPECT_LE(std::abs(ODGETGREEN(light[index]) - rgb[1]), 1) << index;
    EXPECT_LE(std::abs(ODGETBLUE(light[index]) - rgb[2]), 1) << index;
  }
}
