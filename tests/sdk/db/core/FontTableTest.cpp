// The font table: fonts loaded by file name through the installed system
// services and kept.
#include "db/core/FontTable.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "support/FileContent.h"
#include "support/RecordingSystemServices.h"
#include "support/ScopedSystemServices.h"

namespace
{
// Asks the font table for small SHX files while recording services are installed, so the number of
// requests tells a load from an answer out of the table. The paths lie in a temporary folder of
// the running test, which keeps a font from one test from answering in another.
const QByteArray kBigFont("AutoCAD-86 bigfont 1.0\r\n\x1A" "big", 28);
// 24 bytes reach to the 0x1A, leaving out the terminator. In the literal above, big stands apart
// because its b would be read as one more digit of the escape.
const QByteArray kShapes("AutoCAD-86 shapes 1.0\r\n\x1A", 24);

class FontTableTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
  OdString path(const char* name) const
  {
    return OdString(m_dir.filePath(QString::fromLatin1(name)).toStdWString().c_str());
  }
  bool write(const char* name, const QByteArray& bytes) const
  {
    return writeFile(m_dir.filePath(QString::fromLatin1(name)), bytes);
  }

  QTemporaryDir m_dir;
  RecordingServices m_services;
  // Must come after m_services: members are destroyed in reverse order, so the services are
  // uninstalled before they go.
  ScopedSystemServices m_installed{&m_services};
};

TEST_F(FontTableTest, LoadsAFontOnceThroughTheServices)
{
  ASSERT_TRUE(write("big.shx", kBigFont));
  const OdShxFontPtr pFont = OdFontTable::getFont(path("big.shx"));
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(pFont->getFlags(), OdUInt32(OdShxFont::kBigFont));
  EXPECT_EQ(pFont->getShapeName(0), OdString(L"big"));
  ASSERT_EQ(m_services.requests.size(), 1u);
  EXPECT_EQ(m_services.requests[0].fileName, path("big.shx"));
  EXPECT_EQ(m_services.requests[0].access, 0x80000000u);
  EXPECT_EQ(m_services.requests[0].share, 0x40u);
  EXPECT_EQ(m_services.requests[0].creation, 3);

  // Kept: the file is neither asked for nor read again.
  ASSERT_TRUE(write("big.shx", kShapes));
  // The file now holds another font, so the same pointer can only come from the table.
  EXPECT_EQ(OdFontTable::getFont(path("big.shx")).get(), pFont.get());
  EXPECT_EQ(m_services.requests.size(), 1u);
  // Another name is another font.
  ASSERT_TRUE(write("shapes.shx", kShapes));
  const OdShxFontPtr pShapes = OdFontTable::getFont(path("shapes.shx"));
  ASSERT_FALSE(pShapes.isNull());
  EXPECT_EQ(pShapes->getFlags(), 0u);
  EXPECT_EQ(m_services.requests.size(), 2u);
}

// No font is kept for a name that gave none, so the file is asked for again.
TEST_F(FontTableTest, NoFileOrNoFontGivesNullUntilThereIsOne)
{
  const struct
  {
    const char* label;
    const char* name;
    bool fileBefore;
  } cases[] = {{"missing file", "later.shx", false}, {"no SHX signature", "text.shx", true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.label);
    m_services.requests.clear();
    ASSERT_TRUE(!c.fileBefore || write(c.name, "not a font"));
    EXPECT_TRUE(OdFontTable::getFont(path(c.name)).isNull());
    EXPECT_TRUE(OdFontTable::getFont(path(c.name)).isNull());
    ASSERT_TRUE(write(c.name, kShapes));
    EXPECT_FALSE(OdFontTable::getFont(path(c.name)).isNull());
    // Two failed tries and the load that worked.
    EXPECT_EQ(m_services.requests.size(), 3u);
  }
}
} // namespace
