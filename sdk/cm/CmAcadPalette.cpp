/*
 * Converts two tables of 256 RGB values into display colours and returns the one that suits a
 * background. Both are converted once, on the first call, and live in statics, so the returned
 * pointer stays valid.
 */
#include "cm/CmAcadPalette.h"

#include <array>
#include <cmath>

#include "cm/CmAcadPaletteData.h"

namespace
{
typedef std::array<ODCOLORREF, 256> Palette;

Palette toColorRefs(const OdUInt32 (&rgb)[256])
{
  Palette palette{};
  // The tables hold red in bits 16-23 but ODRGB wants it lowest, so 0xFF8000 becomes 0x0080FF.
  for (size_t i = 0; i < palette.size(); ++i)
    palette[i] = ODRGB(OdUInt8(rgb[i] >> 16), OdUInt8(rgb[i] >> 8), OdUInt8(rgb[i]));
  return palette;
}

// Perceived luminance in [0, 1], weighting the squared components.
double luminance(ODCOLORREF c)
{
  const double r = ODGETRED(c) / 255.0;
  const double g = ODGETGREEN(c) / 255.0;
  const double b = ODGETBLUE(c) / 255.0;
  return std::sqrt(0.299 * r * r + 0.587 * g * g + 0.114 * b * b);
}
} // namespace

const ODCOLORREF* odcmAcadPalette(ODCOLORREF background)
{
  static const Palette s_dark = toColorRefs(kAcadDarkPaletteRgb);
  static const Palette s_light = toColorRefs(kAcadLightPaletteRgb);
  // Pure green has luminance 0.77 and gets the light palette; pure blue has 0.34 and gets the dark
  // one.
  return (luminance(background) > 0.5 ? s_light : s_dark).data();
}
