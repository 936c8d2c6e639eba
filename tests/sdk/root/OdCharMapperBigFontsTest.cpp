/*
 * Checks the table from big font files to code pages: names match in any case, and a later
 * registration replaces an earlier one.
 */
#include <gtest/gtest.h>

#include "root/OdCharMapper.h"

namespace
{
TEST(OdCharMapperBigFontsTest, KeepsTheLastCodePageOfEachFileIgnoringCase)
{
  // Starts true so that the failed lookup has to clear it.
  bool found = true;
  EXPECT_EQ(OdCharMapper::bigFontCodepage(L"never-registered.shx", found), CP_UNDEFINED);
  EXPECT_FALSE(found);

  OdCharMapper::addBigFontWithCodepage(L"bigfont-test.shx", CP_ANSI_932);
  EXPECT_EQ(OdCharMapper::bigFontCodepage(L"BIGFONT-TEST.SHX", found), CP_ANSI_932);
  EXPECT_TRUE(found);
  OdCharMapper::addBigFontWithCodepage(L"BigFont-Test.shx", CP_ANSI_936);
  EXPECT_EQ(OdCharMapper::bigFontCodepage(L"bigfont-test.shx", found), CP_ANSI_936);
  // Any identifier is kept, also one that is not a double-byte page.
  OdCharMapper::addBigFontWithCodepage(L"other-test.shx", OdCodePageId(30));
  EXPECT_EQ(OdCharMapper::bigFontCodepage(L"other-test.shx", found), OdCodePageId(30));
  // Registering another file leaves this entry alone.
  EXPECT_EQ(OdCharMapper::bigFontCodepage(L"bigfont-test.shx", found), CP_ANSI_936);
}
} // namespace
