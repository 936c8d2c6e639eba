#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "core/WyString.h"
#include "snap/WyUtils.h"
#include "host/FakeHost.h"
#include "support/FifoWriter.h"
#include "platform/WyTTFDatabase.h"
#include "support/TestFontSet.h"

namespace
{
// The font database over the fixed font set, and an application whose file
// search knows two SHX fonts.
class ResolveFontNameTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_fonts.emplace();
    ASSERT_TRUE(m_fonts->isComplete()) << "the font set needs the packages of scripts/setup.sh";
    CWyTTFDatabase::instance()->initialize();
    for (const char* name : {"txt.shx", "gbcbig.shx", "my.font", "other.font.shx", ".hidden.shx"})
      m_host.services.m_foundFiles[name] = QString("/fonts/") + name;
  }
  // Rebuilt over the machine's fonts, so that no later test sees the set.
  void TearDown() override
  {
    m_fonts.reset();
    CWyTTFDatabase::instance()->initialize();
  }

  CWyFakeHost m_host;
  std::optional<TestFontSet> m_fonts;
};

TEST_F(ResolveFontNameTest, ResolvesTrueTypeStylesAndShxFiles)
{
  const struct
  {
    const wchar_t* name;
    bool resolved;
    const char* resolvedName;
    bool trueType;
    std::size_t searches; // calls of the application's file search
  } cases[] = {
      {L"  DejaVu Sans  ", true, "DejaVuSans.ttf", true, 0},
      {L"DejaVu Sans Bold", true, "DejaVuSans-Bold.ttf", true, 0},
      {L"dejavusans-bold", true, "DejaVuSans-Bold.ttf", true, 0},   // + ".ttf"
      {L"WQY-ZENHEI", true, "wqy-zenhei.ttc", true, 0},             // + ".ttc"
      {L"DejaVuSansMono.TTF", true, "DejaVuSansMono.ttf", true, 0}, // the file
      {L"x.ttf", false, "", false, 0},
      {L"x.TTC", false, "", false, 0},
      {L"txt", true, "txt.shx", false, 1},
      {L" txt.shx ", true, "txt.shx", false, 1},
      {L"GBCBIG.SHX", false, "", false, 2}, // the fake's search is exact
      {L"my.font", true, "my.font", false, 1},
      {L"other.font", true, "other.font.shx", false, 2},
      {L".hidden", true, ".hidden.shx", false, 1}, // a leading dot is no extension
      {L"missing", false, "", false, 1},
      {L"missing.font", false, "", false, 2},
      {L"   ", false, "", false, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(QString::fromWCharArray(c.name).toStdString());
    m_host.services.m_findFileHints.clear();
    const CWyTTFStyle* style = reinterpret_cast<const CWyTTFStyle*>(this);
    CWyString resolvedName(L"untouched");
    EXPECT_EQ(CWyUtils::ResolveFontName(c.name, style, resolvedName, nullptr), c.resolved);
    EXPECT_EQ(static_cast<const QString&>(resolvedName), c.resolvedName);
    EXPECT_EQ(style != nullptr, c.trueType);
    EXPECT_EQ(style ? static_cast<const QString&>(style->fileName()) : QString(),
              c.trueType ? c.resolvedName : "");
    EXPECT_EQ(m_host.services.m_findFileHints.size(), c.searches);
    EXPECT_EQ(m_host.services.m_findFileHints, std::vector<int>(c.searches, 1));
  }
}

// The hand-made headers of data/fonts, missing and empty files and a
// text font under a suffix of no font kind, opened through the SDK's
// own system services or through the application's, which open CWyFileBuf
// streams. Results: IsShapeFile, GetFontType, and ValidateFontType for types
// 1 to 4.
class FontTypeTest : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QFile::copy(fixture("text.shx"), m_dir.filePath("text.fnt")));
    ASSERT_TRUE(QFile(m_dir.filePath("empty.shx")).open(QIODevice::WriteOnly));
    if (GetParam())
      m_host.emplace();
  }
  static QString fixture(const char* name)
  {
    return QStringLiteral(HALDEMOR_TEST_DATA_DIR "/fonts/") + QString::fromLatin1(name);
  }

  QTemporaryDir m_dir;
  std::optional<CWyFakeHost> m_host;
};

INSTANTIATE_TEST_SUITE_P(Services, FontTypeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "TheApplications" : "TheSdks";
                         });

TEST_P(FontTypeTest, ClassifiesAndValidatesFontFiles)
{
  const struct
  {
    const char* name;
    bool inTemp;
    bool shape;
    OdFontType type;
    int valid[4]; // types 1 (SHX), 2 (TrueType), 3 (shape), 4 (big)
  } cases[] = {
      {"shapes.shx", false, true, kFontTypeShape, {2, 2, 0, 2}},
      {"text.shx", false, false, kFontTypeShx, {0, 0, 2, 2}},
      // "shape" is not in the first 20 bytes of the unifont signature.
      {"unifont.shx", false, false, kFontTypeShx, {0, 0, 2, 2}},
      {"bigfont.shx", false, false, kFontTypeBig, {2, 2, 2, 0}},
      // Holds "shape" in fewer than 20 bytes, but no whole signature.
      {"truncated.shx", false, false, kFontTypeUnknown, {2, 2, 2, 2}},
      {"wrongsig.shx", false, false, kFontTypeUnknown, {2, 2, 2, 2}},
      {"missing.shx", false, false, kFontTypeUnknown, {1, 1, 1, 1}},
      // The application's streams do not open empty files for reading.
      {"empty.shx", true, false, kFontTypeUnknown, {2, 2, 2, 2}},
      // TrueType by name alone; types 1 and 2 suit a "ttf" without a file.
      {"missing.TTF", false, false, kFontTypeTrueType, {0, 0, 1, 1}},
      {"missing.ttc", false, false, kFontTypeTrueType, {1, 1, 1, 1}},
      // TrueType keeps its type under another suffix and never suits.
      {"text.fnt", true, false, kFontTypeShx, {0, 2, 2, 2}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CWyString path = c.inTemp ? m_dir.filePath(c.name) : fixture(c.name);
    EXPECT_EQ(CWyUtils::IsShapeFile(path), c.shape);
    EXPECT_EQ(CWyUtils::GetFontType(path), c.type);
    for (int type = 1; type <= 4; ++type)
      EXPECT_EQ(CWyUtils::ValidateFontType(OdFontType(type), path), c.valid[type - 1]) << "type " << type;
  }
  if (!m_host)
    return;
  // Every file is asked of the application for reading, shared, as it is.
  const auto& calls = m_host->dbServices.m_createFileCalls;
  EXPECT_FALSE(calls.empty());
  for (const auto& call : calls)
  {
    EXPECT_EQ(unsigned(call.accessMode), 0x80000000u);
    EXPECT_EQ(int(call.shareMode), 0x40);
    EXPECT_EQ(int(call.creationDisposition), 3);
  }
}

TEST_P(FontTypeTest, OtherTypesNeverSuitAnExistingFile)
{
  for (const int type : {0, 5})
  {
    EXPECT_EQ(CWyUtils::ValidateFontType(OdFontType(type), fixture("text.shx")), CWyUtils::kFontUnsuited);
    EXPECT_EQ(CWyUtils::ValidateFontType(OdFontType(type), fixture("missing.shx")), CWyUtils::kFontMissing);
  }
}
// A FIFO named like a font would hold its reader until some writer came: it
// is no font of any type.
TEST_P(FontTypeTest, AFifoIsNoFont)
{
  const QString fifo = m_dir.filePath("fifo.shx");
  ASSERT_TRUE(MakeFifo(fifo));
  OdFontType type = kFontTypeShx;
  bool shape = true;
  int valid[4] = {};
  EXPECT_TRUE(ReturnsDespiteFifoToRead(fifo, [&] {
    type = CWyUtils::GetFontType(fifo);
    shape = CWyUtils::IsShapeFile(fifo);
    for (int t = 1; t <= 4; ++t)
      valid[t - 1] = CWyUtils::ValidateFontType(OdFontType(t), fifo);
  }));
  EXPECT_EQ(type, kFontTypeUnknown);
  EXPECT_FALSE(shape);
  for (const int v : valid)
    EXPECT_EQ(v, CWyUtils::kFontUnsuited);
}
} // namespace
