/*
 * Feeds hand-written byte strings through a memory stream to OdShxFont::createFont and checks
 * which signatures it accepts, the flags it sets and the name of shape 0. A rejected header must
 * give a null font, so the name and flags are read only after that check.
 */
#include <gtest/gtest.h>

#include <string>

#include "gi/ShxFont.h"
#include "support/MemoryStream.h"

namespace
{
using namespace std::string_literals;

// Headers written out by hand from the SHX signature.
TEST(OdShxFontTest, ReadsTheSignatureAndTheFirstShapeName)
{
  const struct
  {
    const char* label;
    // The s suffix keeps the length, so bytes after an embedded \0 stay in. The literals are split
    // after \x1A because a hex escape takes every hex digit that follows, such as the b of big.
    std::string bytes;
    bool font;
    OdUInt32 flags;
    const wchar_t* firstName;
  } cases[] = {
      {"shapes, no shape 0", "AutoCAD-86 shapes 1.0\r\n\x1A"s, true, 0, L""},
      {"text font", "AutoCAD-86 shapes 1.0\r\n\x1A" "txt\0rest"s, true, 0, L"txt"},
      {"unifont", "AutoCAD-86 unifont 1.0\r\n\x1A" "uni\0"s, true, 0, L"uni"},
      {"big font", "AutoCAD-86 bigfont 1.0\r\n\x1A" "big\0"s, true, OdShxFont::kBigFont, L"big"},
      {"name up to the end", "AutoCAD-86 shapes 1.0\r\n\x1A" "open"s, true, 0, L"open"},
      {"cut in the signature", "AutoCAD-86 shapes 1.0\r\n"s, false, 0, L""},
      {"empty", ""s, false, 0, L""},
      {"other version", "AutoCAD-86 shapes 1.1\r\n\x1A"s, false, 0, L""},
      {"lower case", "autocad-86 shapes 1.0\r\n\x1A"s, false, 0, L""},
      {"no CR", "AutoCAD-86 shapes 1.0\n\x1A"s, false, 0, L""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.label);
    const OdStreamBufPtr pStream = MemoryStream::create(c.bytes);
    const OdShxFontPtr pFont = OdShxFont::createFont(pStream.get());
    ASSERT_EQ(!pFont.isNull(), c.font);
    if (!c.font)
      continue;
    EXPECT_EQ(pFont->getFlags(), c.flags);
    EXPECT_EQ(OdString(pFont->getShapeName(0)), OdString(c.firstName));
    // Holds even where bytes follow the first name's terminator, as in the row with rest.
    EXPECT_TRUE(pFont->getShapeName(1).isEmpty());
  }
}

TEST(OdShxFontTest, ReadsFromTheCurrentPositionAndNullStream)
{
  const OdStreamBufPtr pStream = MemoryStream::create("xyAutoCAD-86 bigfont 1.0\r\n\x1A"s);
  // Skips the two leading bytes; reading from offset 0 would meet xy and not the signature.
  pStream->seek(2, OdDb::kSeekFromStart);
  const OdShxFontPtr pFont = OdShxFont::createFont(pStream.get());
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(pFont->getFlags(), OdUInt32(OdShxFont::kBigFont));
  EXPECT_TRUE(OdShxFont::createFont(nullptr).isNull());
}
} // namespace
