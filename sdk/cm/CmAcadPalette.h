// The standard palette of the 256 colour indices.
#pragma once
#include "SdkExport.h"
#include "root/OdTypes.h"

// A display colour with red in the low byte, then green, then blue.
typedef OdUInt32 ODCOLORREF;

constexpr ODCOLORREF ODRGB(OdUInt8 r, OdUInt8 g, OdUInt8 b)
{
  return ODCOLORREF(r) | (ODCOLORREF(g) << 8) | (ODCOLORREF(b) << 16);
}
constexpr OdUInt8 ODGETRED(ODCOLORREF c) { return OdUInt8(c); }
constexpr OdUInt8 ODGETGREEN(ODCOLORREF c) { return OdUInt8(c >> 8); }
constexpr OdUInt8 ODGETBLUE(ODCOLORREF c) { return OdUInt8(c >> 16); }

// 256 entries, one per colour index, for drawing on the given background: the
// light-background palette (index 7 black) when the background's perceived
// luminance is above one half, else the dark-background one (index 7 white).
// The array is static and never changes.
SDK_EXPORT const ODCOLORREF* odcmAcadPalette(ODCOLORREF background);
