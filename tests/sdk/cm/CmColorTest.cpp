/*
 * Checks how a colour packs into one 32-bit value, with the method in the top byte and the index
 * or components below it, and how index, components and display name follow from that value. A
 * test sets a colour through one setter and reads it back through the other accessors, so the
 * views of the value have to agree. Expected raw values, palette entries and nearest indices come
 * from the oracle tables read through CmOracle.h. The last test carries the same value through a
 * filer and back, rewinding before each read.
 */
#include <gtest/gtest.h>

#include "cm/CmAcadPalette.h"
#include "cm/CmColor.h"
#include "db/filer/DbDwgFiler.h"
#include "sdk/cm/CmOracle.h"

namespace
{
std::wstring text(const OdString& s) { return s.c_str(); }

// One row of the index table: the index given to the setter, the method it must select and the
// name it must display.
struct IndexCase
{
  OdInt16 index;
  OdCmEntityColor::ColorMethod method;
  const wchar_t* name;
};
} // namespace

TEST(CmColorTest, ADefaultColourIsByLayer)
{
  const OdCmColor color;
  EXPECT_EQ(color.colorMethod(), OdCmEntityColor::kByLayer);
  // 192 is 0xC0, the number stored in the top byte of the packed value, so renumbering the
  // enumerator would change raw colours.
  EXPECT_EQ(color.colorMethod(), 192);
  EXPECT_EQ(color.colorIndex(), 256);
  EXPECT_EQ(color.color(), cmOracleValue("raw_by_layer"));
  EXPECT_EQ(text(color.colorNameForDisplay()), L"ByLayer");
  EXPECT_EQ(OdCmEntityColor().color(), cmOracleValue("raw_by_layer"));
}

// The index setter chooses the method; the packed values are
// ezdxf's raw colours, and the names are the ones the library's colour parser
// reads back (keywords and standard names ignoring case, other indices as
// numbers).
TEST(CmColorTest, TheIndexSetterChoosesTheMethodPackingAndName)
{
  const IndexCase cases[] = {
    {0, OdCmEntityColor::kByBlock, L"ByBlock"},  {256, OdCmEntityColor::kByLayer, L"ByLayer"},
    {257, OdCmEntityColor::kNone, L"None"},      {1, OdCmEntityColor::kByACI, L"Red"},
    {2, OdCmEntityColor::kByACI, L"Yellow"},     {3, OdCmEntityColor::kByACI, L"Green"},
    {4, OdCmEntityColor::kByACI, L"Cyan"},       {5, OdCmEntityColor::kByACI, L"Blue"},
    {6, OdCmEntityColor::kByACI, L"Magenta"},    {7, OdCmEntityColor::kByACI, L"White"},
    {8, OdCmEntityColor::kByACI, L"8"},          {255, OdCmEntityColor::kByACI, L"255"},
  };
  for (const IndexCase& c : cases)
  {
    OdCmColor color;
    // Starting from a true colour leaves a method and components behind, which the index setter
    // has to replace completely.
    color.setRGB(1, 2, 3);
    color.setColorIndex(c.index);
    EXPECT_EQ(color.colorMethod(), c.method) << c.index;
    EXPECT_EQ(color.colorIndex(), c.index);
    EXPECT_EQ(text(color.colorNameForDisplay()), c.name) << c.index;
  }
  OdCmColor color;
  color.setColorIndex(0);
  EXPECT_EQ(color.color(), cmOracleValue("raw_by_block"));
  color.setColorIndex(257);
  EXPECT_EQ(color.color(), cmOracleValue("raw_none"));
  // The same object takes one index after another, so anything kept from the previous index would
  // spoil the next raw value.
  for (const RawIndexColor& c : cmOracleIndexColors())
  {
    color.setColorIndex(OdInt16(c.index));
    EXPECT_EQ(color.color(), c.raw) << c.index;
  }
}

// The keywords of the parser are the display names, ignoring case.
TEST(CmColorTest, DisplayNamesAreTheParsersKeywords)
{
  const wchar_t* const keywords[] = {L"BYBLOCK", L"RED",     L"YELLOW", L"GREEN", L"CYAN",
                                     L"BLUE",    L"MAGENTA", L"WHITE"};
  OdCmColor color;
  // The position in keywords is the colour index, with 0 for ByBlock and 1 to 7 for the named
  // colours. ByLayer is index 256 and is checked separately below.
  for (OdInt16 index = 0; index < 8; ++index)
  {
    color.setColorIndex(index);
    EXPECT_EQ(color.colorNameForDisplay().iCompare(keywords[index]), 0) << index;
  }
  color.setColorIndex(256);
  EXPECT_EQ(color.colorNameForDisplay().iCompare(L"BYLAYER"), 0);
}

// A true colour packs as ezdxf's raw value, shows its
// components, and its index is the nearest standard one by brute force.
TEST(CmColorTest, ATrueColourPacksItsComponentsAndFindsTheNearestIndex)
{
  for (const TrueColorSample& c : cmOracleTrueColors())
  {
    OdCmColor color;
    color.setRGB(OdUInt8(c.r), OdUInt8(c.g), OdUInt8(c.b));
    EXPECT_EQ(color.colorMethod(), OdCmEntityColor::kByColor);
    EXPECT_EQ(color.color(), c.raw);
    EXPECT_EQ(color.red(), c.r);
    EXPECT_EQ(color.green(), c.g);
    EXPECT_EQ(color.blue(), c.b);
    // No index was set here, so colorIndex() has to derive it from the components.
    EXPECT_EQ(color.colorIndex(), c.nearestIndex) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(QString::fromWCharArray(color.colorNameForDisplay().c_str()),
              QString("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b));
    // The entity colour's three-component constructor must pack exactly as setRGB() does. 0xC2 is
    // the value of kByColor.
    const OdCmEntityColor entityColor(OdUInt8(c.r), OdUInt8(c.g), OdUInt8(c.b));
    EXPECT_EQ(entityColor.colorMethod(), 0xC2);
    EXPECT_EQ(entityColor.color(), c.raw);
  }
}

TEST(CmColorTest, IndexColoursShowTheirStandardPaletteComponents)
{
  const std::vector<unsigned int> palette = cmOraclePalette(true);
  ASSERT_EQ(palette.size(), 256u);
  OdCmColor color;
  // Index 0 means ByBlock and 256 means ByLayer, so the loop covers 1 to 255, the indices that
  // name a palette colour.
  for (int index = 1; index < 256; ++index)
  {
    color.setColorIndex(OdInt16(index));
    // Palette entries are 0xRRGGBB: 0xFF7F00 gives red 0xFF, green 0x7F and blue 0.
    const unsigned int rgb = palette[index];
    EXPECT_EQ(color.red(), (rgb >> 16) & 0xFF) << index;
    EXPECT_EQ(color.green(), (rgb >> 8) & 0xFF) << index;
    EXPECT_EQ(color.blue(), rgb & 0xFF) << index;
  }
  color.setColorMethod(OdCmEntityColor::kForeground);
  EXPECT_EQ(color.colorIndex(), 7);
  // Components reach at most 255, so a sum of 765 means that each of them is 255, the white of
  // index 7.
  EXPECT_EQ(color.red() + color.green() + color.blue(), 3 * 255);
  EXPECT_EQ(text(color.colorNameForDisplay()), L"Foreground");
  color.setColorIndex(256);
  EXPECT_EQ(color.red() + color.green() + color.blue(), 0);
}

// Whatever the method, setColor(color()) gives the same colour back,
// also through the interface and for a method without a name of its own.
TEST(CmColorTest, ThePackedValueRoundTripsEveryMethod)
{
  // colors[0] keeps its default ByLayer state, so the seven entries have seven different methods.
  OdCmColor colors[7];
  colors[1].setColorIndex(0);
  colors[2].setColorIndex(42);
  colors[3].setRGB(10, 20, 30);
  colors[4].setColorMethod(OdCmEntityColor::kForeground);
  colors[5].setColorIndex(257);
  colors[6].setColor(0xC4000003); // by pen: no display name
  EXPECT_EQ(text(colors[6].colorNameForDisplay()), L"");
  for (const OdCmColor& source : colors)
  {
    OdCmColor copy;
    // Setting through the base class reference shows that the interface reaches the same packed
    // value as the concrete class.
    OdCmColorBase& base = copy;
    base.setColor(source.color());
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(copy.colorMethod(), source.colorMethod());
    EXPECT_EQ(copy.colorIndex(), source.colorIndex());
    EXPECT_EQ(text(copy.colorNameForDisplay()), text(source.colorNameForDisplay()));
    EXPECT_NE(dynamic_cast<const OdCmColor*>(&base), nullptr);
  }
  EXPECT_FALSE(colors[2] == colors[3]);
  EXPECT_TRUE(colors[2] != colors[3]);
}

TEST(CmColorTest, TheMethodSetterClearsDataOnlyForMethodsWithout)
{
  OdCmColor color;
  color.setRGB(10, 20, 30);
  // ByBlock carries no data, so the low 24 bits drop to zero and nothing is left of 10, 20, 30.
  color.setColorMethod(OdCmEntityColor::kByBlock);
  EXPECT_EQ(color.color(), cmOracleValue("raw_by_block"));
  color.setRGB(10, 20, 30);
  // ByACI does carry data, so the low 24 bits stay: 0x0A141E is 10, 20, 30, and the top byte
  // changes from 0xC2 to 0xC3.
  color.setColorMethod(OdCmEntityColor::kByACI);
  EXPECT_EQ(color.color(), 0xC30A141Eu);
}

// The filed form is the packed value as one little-endian 32-bit integer.
TEST(CmColorTest, FilesThePackedValue)
{
  const OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject();
  OdCmColor color;
  // With the method byte this packs to 0xC2123456, so 0x56 is filed first and 0xC2 last.
  color.setRGB(0x12, 0x34, 0x56);
  color.dwgOut(pFiler);
  EXPECT_EQ(pFiler->length(), 4u);
  // Writing left the filer's position after the four bytes; reading has to start again from the
  // front. The same holds before dwgIn() below.
  pFiler->seek(0, OdDb::kSeekFromStart);
  OdUInt8 bytes[4] = {};
  pFiler->rdBytes(bytes, 4);
  EXPECT_EQ(bytes[0], 0x56);
  EXPECT_EQ(bytes[3], 0xC2);
  pFiler->seek(0, OdDb::kSeekFromStart);
  OdCmColor read;
  read.dwgIn(pFiler);
  EXPECT_TRUE(read == color);
}
