/*
 * Checks how a font descriptor packs its style into one 32-bit word and how two kinds of text
 * style hand font data back. Bold is 0x02000000, italic 0x01000000, the charset fills bits 8 to 15
 * and the pitch bits 0 to 7.
 */
#include <gtest/gtest.h>

#include "db/tables/DbTextStyleTableRecord.h"
#include "gi/GiTextStyle.h"

namespace
{
TEST(OdTtfDescriptorTest, FlagsWordHoldsBoldItalicCharsetAndPitch)
{
  const struct
  {
    bool bold, italic;
    int charset, pitch;
    OdUInt32 flags;
  } cases[] = {
      {false, false, 0, 0, 0},
      {true, false, 0, 0, 0x02000000},
      {false, true, 0, 0, 0x01000000},
      {true, true, 0x86, 0x31, 0x03008631},
      {false, false, 0x1FF, 0x1FF, 0x0000FFFF}, // each keeps its 8 bits
  };
  for (const auto& c : cases)
  {
    // With both styles set, 0x86 and 0x31 give 0x03000000 + 0x8600 + 0x31 = 0x03008631.
    const OdTtfDescriptor d(L"Arial", c.bold, c.italic, c.charset, c.pitch);
    EXPECT_EQ(d.flags(), c.flags);
    EXPECT_EQ(d.isBold(), c.bold);
    EXPECT_EQ(d.isItalic(), c.italic);
    EXPECT_EQ(d.charSet(), c.charset & 0xFF);
    EXPECT_EQ(d.pitchAndFamily(), c.pitch & 0xFF);
  }
}

TEST(OdTtfDescriptorTest, TextStylesKeepFontFileAndBigFont)
{
  OdGiTextStyle gi;
  gi.setFont(L"Arial", true, false, 177, 1);
  gi.setFileName(L"arialbd.ttf");
  gi.setBigFontFileName(L"gbcbig.shx");
  EXPECT_EQ(gi.ttfdecriptor().typeface(), OdString(L"Arial"));
  EXPECT_EQ(gi.ttfdecriptor().fileName(), OdString(L"arialbd.ttf"));
  // Charset 177 is 0xB1, so bold with pitch 1 gives 0x0200B101; setting the file names must not
  // disturb it.
  EXPECT_EQ(gi.ttfdecriptor().flags(), 0x0200B101u);
  EXPECT_EQ(gi.bigFontFileName(), OdString(L"gbcbig.shx"));

  OdDbTextStyleTableRecordPtr record = OdDbTextStyleTableRecord::createObject();
  record->setFont(L"Mono", false, true, 0, 1);
  record->setFileName(L"mono.ttf");
  record->setBigFontFileName(L"");
  OdString typeface;
  // Each variable starts at a value other than the expected one, so an output that font() leaves
  // unwritten fails.
  bool bold = true, italic = false;
  int charset = -1, pitch = -1;
  record->font(typeface, bold, italic, charset, pitch);
  EXPECT_EQ(typeface, OdString(L"Mono"));
  EXPECT_FALSE(bold);
  EXPECT_TRUE(italic);
  EXPECT_EQ(charset, 0);
  EXPECT_EQ(pitch, 1);
  EXPECT_EQ(record->fileName(), OdString(L"mono.ttf"));
  EXPECT_TRUE(record->bigFontFileName().isEmpty());
}
} // namespace
