// A colour as entities carry it: one 32-bit value, the colour method in the
// top byte and the method's data below it.
#pragma once
#include "SdkExport.h"
#include "root/OdTypes.h"

class SDK_EXPORT OdCmEntityColor
{
public:
  enum ColorMethod
  {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,
    kByACI = 0xC3,
    kForeground = 0xC5,
    kNone = 0xC8
  };
  // The colour indices with a meaning of their own.
  enum ACIcolorMethod
  {
    kACIbyBlock = 0,
    kACIforeground = 7,
    kACIbyLayer = 256,
    kACInone = 257
  };

  OdCmEntityColor() = default;
  // A true colour.
  OdCmEntityColor(OdUInt8 red, OdUInt8 green, OdUInt8 blue);

  ColorMethod colorMethod() const { return ColorMethod(m_value >> 24); }
  // Replaces the method byte. By layer, by block, foreground and none carry no
  // data, so their lower bits are cleared.
  void setColorMethod(ColorMethod method);

  // Packed as method << 24 | red << 16 | green << 8 | blue; an index colour
  // keeps its index in the low 16 bits.
  OdUInt32 color() const { return m_value; }
  void setColor(OdUInt32 value) { m_value = value; }

  // 0 by block, 256 by layer, 257 none, 7 foreground; a true colour answers
  // the nearest index 1-255 of the standard palette.
  OdInt16 colorIndex() const;
  // 0, 256 and 257 select by block, by layer and none; any other value is an
  // index colour.
  void setColorIndex(OdInt16 index);

  // A true colour's components; an index colour's are those of its standard
  // palette entry (foreground is white); other methods answer 0.
  OdUInt8 red() const;
  OdUInt8 green() const;
  OdUInt8 blue() const;
  void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue);

  bool operator==(const OdCmEntityColor& other) const { return m_value == other.m_value; }
  bool operator!=(const OdCmEntityColor& other) const { return m_value != other.m_value; }

private:
  // The components as 0xRRGGBB.
  OdUInt32 rgb() const;

  OdUInt32 m_value = OdUInt32(kByLayer) << 24;
};
