/*
 * Converts between the ways of stating a colour, all held in one packed 32-bit value. The setters
 * rewrite that value whole, and the getters work out an index or components from it on each call.
 * Index to RGB is a palette lookup; RGB to index is a search of the whole palette, so colorIndex()
 * costs more on a true colour.
 */
#include "cm/CmEntityColor.h"

#include "cm/CmAcadPalette.h"

namespace
{
const OdUInt32 kMethodMask = 0xFF000000u;
const OdUInt32 kIndexMask = 0xFFFFu;

// The data must fit in the low 24 bits, since higher bits would be ORed into the method byte.
OdUInt32 packed(OdCmEntityColor::ColorMethod method, OdUInt32 data)
{
  return (OdUInt32(method) << 24) | data;
}

// A black background selects the dark-background palette, so an index resolves to the same RGB
// whatever the drawing is shown on, and 7 is white.
const ODCOLORREF* standardPalette() { return odcmAcadPalette(ODRGB(0, 0, 0)); }

OdUInt32 standardRgb(int index)
{
  // An index colour can hold any 16-bit value, so indices such as 300 or -1 are stopped here,
  // before the array access, and read as black.
  if (index < 0 || index > 255)
    return 0;
  const ODCOLORREF c = standardPalette()[index];
  return (OdUInt32(ODGETRED(c)) << 16) | (OdUInt32(ODGETGREEN(c)) << 8) | ODGETBLUE(c);
}

// The first index 1-255 of the standard palette at the least squared distance.
OdInt16 nearestIndex(OdUInt32 rgb)
{
  const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
  const ODCOLORREF* palette = standardPalette();
  int best = 1;
  long bestDistance = -1;
  // Starts at 1 because index 0 means by block, not a colour.
  for (int index = 1; index < 256; ++index)
  {
    const long dr = ODGETRED(palette[index]) - r;
    const long dg = ODGETGREEN(palette[index]) - g;
    const long db = ODGETBLUE(palette[index]) - b;
    const long distance = dr * dr + dg * dg + db * db;
    // The negative start value makes index 1 the first candidate; after that a tie keeps the lower
    // index.
    if (bestDistance < 0 || distance < bestDistance)
    {
      best = index;
      bestDistance = distance;
    }
  }
  return OdInt16(best);
}
} // namespace

OdCmEntityColor::OdCmEntityColor(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
{
  setRGB(red, green, blue);
}

void OdCmEntityColor::setColorMethod(ColorMethod method)
{
  switch (method)
  {
  case kByLayer:
  case kByBlock:
  case kForeground:
  case kNone:
    m_value = packed(method, 0);
    break;
  default:
    // The old data stays and is read anew under the new method: 0xC2000005 set to kByACI becomes
    // 0xC3000005, which is index 5.
    m_value = packed(method, m_value & ~kMethodMask);
    break;
  }
}

OdInt16 OdCmEntityColor::colorIndex() const
{
  switch (colorMethod())
  {
  case kByLayer:
    return kACIbyLayer;
  case kByBlock:
    return kACIbyBlock;
  case kForeground:
    return kACIforeground;
  case kNone:
    return kACInone;
  case kByColor:
    return nearestIndex(rgb());
  default:
    return OdInt16(m_value & kIndexMask);
  }
}

void OdCmEntityColor::setColorIndex(OdInt16 index)
{
  switch (index)
  {
  case kACIbyBlock:
    setColorMethod(kByBlock);
    break;
  case kACIbyLayer:
    setColorMethod(kByLayer);
    break;
  case kACInone:
    setColorMethod(kNone);
    break;
  default:
    // The unsigned cast prevents sign extension: -1 is stored as 0xFFFF and leaves the method byte
    // intact. Index 7 also comes here and stays an index colour rather than becoming kForeground.
    m_value = packed(kByACI, OdUInt16(index));
    break;
  }
}

OdUInt32 OdCmEntityColor::rgb() const
{
  switch (colorMethod())
  {
  case kByColor:
    return m_value & 0xFFFFFF;
  case kByACI:
  case kForeground:
    // colorIndex() calls rgb() only for a true colour, so the two do not recurse endlessly.
    return standardRgb(colorIndex());
  default:
    return 0;
  }
}

OdUInt8 OdCmEntityColor::red() const { return OdUInt8(rgb() >> 16); }
OdUInt8 OdCmEntityColor::green() const { return OdUInt8(rgb() >> 8); }
OdUInt8 OdCmEntityColor::blue() const { return OdUInt8(rgb()); }

void OdCmEntityColor::setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
{
  m_value = packed(kByColor, (OdUInt32(red) << 16) | (OdUInt32(green) << 8) | blue);
}
