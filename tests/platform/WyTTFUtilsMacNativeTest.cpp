/*
 * Measures the font enumeration, the lookup by full name and the font database against a second
 * reading of the same files through FreeType alone. The fixture builds that reference list before
 * each test and sorts it into the order in which the enumeration has to report, so some tests
 * compare position by position, while others search the list by path and face index. The expected
 * counts and names depend on the exact fonts of the set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/WyTTFDatabase.h"
#include "platform/WyTTFUtilsMacNative.h"
#include "support/TestFontSet.h"

namespace
{
// One face as FreeType reads it from the file, without fontconfig.
struct Face
{
  QString path;
  int index = 0;
  QString family;
  QString postScriptName;
  bool bold = false;
  bool italic = false;
  bool fixed = false;
  int weight = 0;
};

// fontconfig.h's weight constants for the OpenType weight classes that are
// their anchors (FC_WEIGHT_THIN ... FC_WEIGHT_BLACK).
int fcWeightOfWeightClass(int weightClass)
{
  static const std::map<int, int> kWeights = {{100, 0},   {200, 40},  {300, 50},  {350, 55},
                                              {380, 75},  {400, 80},  {500, 100}, {600, 180},
                                              {700, 200}, {800, 205}, {900, 210}};
  const auto found = kWeights.find(weightClass);
  // Nothing is interpolated between the anchors: 700 gives 200, but 450 gives -1, the same answer
  // as for a face without an OS/2 table.
  return found == kWeights.end() ? -1 : found->second;
}

std::vector<Face> facesOf(FT_Library library, const QString& path)
{
  std::vector<Face> faces;
  const QByteArray file = QFile::encodeName(path);
  // The number of faces is known only once a face is open, so the count starts at 1 and is
  // replaced after the first opening. A collection of three runs through 0, 1 and 2.
  for (FT_Long index = 0, count = 1; index < count; ++index)
  {
    FT_Face face = nullptr;
    // A face that cannot be opened ends the loop silently with the faces read so far; the count in
    // SetUp is what notices the loss.
    if (FT_New_Face(library, file.constData(), index, &face) != 0)
      break;
    count = face->num_faces;
    // The table and the name strings belong to the open face, so they must be copied before
    // FT_Done_Face. FreeType answers null for a missing OS/2 table or PostScript name; these
    // become -1 and an empty text.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const char* postScript = FT_Get_Postscript_Name(face);
    faces.push_back({path, int(index), QString::fromUtf8(face->family_name),
                     QString::fromLatin1(postScript ? postScript : ""),
                     (face->style_flags & FT_STYLE_FLAG_BOLD) != 0,
                     (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0, FT_IS_FIXED_WIDTH(face) != 0,
                     os2 ? fcWeightOfWeightClass(os2->usWeightClass) : -1});
    FT_Done_Face(face);
  }
  return faces;
}

// Every face of the set, ordered by PostScript name, then file and index.
std::vector<Face> freeTypeFaces(const QStringList& files)
{
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    return {};
  std::vector<Face> faces;
  for (const QString& path : files)
  {
    const std::vector<Face> more = facesOf(library, path);
    faces.insert(faces.end(), more.begin(), more.end());
  }
  FT_Done_FreeType(library);
  // Names and paths are compared as bytes. Path and index settle equal PostScript names, so the
  // order is the same on each run although std::sort does not keep equal elements in place.
  std::sort(faces.begin(), faces.end(),
            [](const Face& a, const Face& b)
            {
              return std::make_tuple(a.postScriptName.toLatin1(), QFile::encodeName(a.path),
                                     a.index) < std::make_tuple(b.postScriptName.toLatin1(),
                                                                QFile::encodeName(b.path), b.index);
            });
  return faces;
}

std::vector<CWyFontInfo> enumerate(bool fullDump, QString* dump = nullptr)
{
  std::vector<CWyFontInfo> infos;
  CWyTTFUtilsMacNative enumerator;
  // The callback reaches the collecting vector through the context pointer, which arrives as const
  // and is cast back; the vector itself is not const, so writing to it is allowed.
  enumerator.EnumerateFonts(
      [](const void* context, CWyFontInfo* info)
      { static_cast<std::vector<CWyFontInfo>*>(const_cast<void*>(context))->push_back(*info); },
      &infos, fullDump);
  if (dump)
    *dump = enumerator.DebugDump();
  return infos;
}

class FontSetTest : public ::testing::Test
{
protected:
  // A fatal failure here keeps googletest from running the test body, so the tests may rely on
  // eleven reference faces.
  void SetUp() override
  {
    ASSERT_TRUE(m_fonts.isComplete())
        << "the font set needs fonts-dejavu-core and fonts-wqy-zenhei (scripts/setup.sh)";
    m_faces = freeTypeFaces(m_fonts.files());
    ASSERT_EQ(m_faces.size(), 11u) << "8 DejaVu faces and the 3 faces of the collection";
  }

  TestFontSet m_fonts;
  std::vector<Face> m_faces;
};

TEST_F(FontSetTest, EnumerationReportsEveryFaceAsFreeTypeReadsIt)
{
  const std::vector<CWyFontInfo> infos = enumerate(false);
  // Has to stop the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(infos.size(), m_faces.size());
  for (std::size_t i = 0; i < infos.size(); ++i)
  {
    const Face& face = m_faces[i];
    const CWyFontInfo& info = infos[i];
    SCOPED_TRACE(face.postScriptName.toStdString());
    EXPECT_EQ(static_cast<const QString&>(info.filePath), face.path);
    EXPECT_EQ(info.nFaceIndex, face.index);
    EXPECT_EQ(static_cast<const QString&>(info.familyName), face.family);
    EXPECT_EQ(static_cast<const QString&>(info.osFamilyName), face.family);
    EXPECT_EQ(info.bBold, face.bold);
    EXPECT_EQ(info.bItalic, face.italic);
    EXPECT_EQ(info.nPitchAndFamily, face.fixed ? 1 : 0);
    EXPECT_EQ(info.nWeight, face.weight);
  }
}

TEST_F(FontSetTest, FullDumpGroupsEachRunOfOneFamilyUnderOneHeading)
{
  QString dump;
  const std::vector<CWyFontInfo> infos = enumerate(true, &dump);
  ASSERT_EQ(infos.size(), m_faces.size());
  QString expected, last;
  for (const Face& face : m_faces)
  {
    // A heading is due whenever the family differs from the face before, not once for each family:
    // the sequence A, A, B, A gives three headings.
    if (face.family != last)
      expected += "\n\n" + face.family;
    last = face.family;
    // An italic face may have either slant, written here as alternatives with a bar that the check
    // below takes apart. The style text stays open because it is not compared.
    const QString line = QString("\n  Sl=%1  Wt=%2  Wi=100  Fixed=%3  Style=")
                             .arg(face.italic ? "110|100" : "0")
                             .arg(face.weight)
                             .arg(face.fixed ? 1 : 0);
    expected += line;
  }
  // Slant and style are fontconfig's own words; the rest is compared exactly.
  QStringList lines = dump.split('\n');
  QStringList expectedLines = expected.split('\n');
  ASSERT_EQ(lines.size(), expectedLines.size()) << dump.toStdString();
  for (int i = 0; i < lines.size(); ++i)
  {
    if (!expectedLines[i].startsWith("  Sl="))
    {
      EXPECT_EQ(lines[i], expectedLines[i]);
      continue;
    }
    // Splitting at double spaces gives Sl, Wt, Wi, Fixed, Style and what follows, with the indent
    // dropped as an empty part. mid(3) cuts off "Sl=", so "Sl=110|100" allows 110 or 100. Parts 1
    // to 3 must match exactly.
    const QStringList fields = lines[i].split("  ", Qt::SkipEmptyParts);
    const QStringList want = expectedLines[i].split("  ", Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 6) << lines[i].toStdString();
    EXPECT_TRUE(want[0].mid(3).split('|').contains(fields[0].mid(3))) << lines[i].toStdString();
    for (int f = 1; f <= 3; ++f)
      EXPECT_EQ(fields[f], want[f]) << lines[i].toStdString();
  }
}

TEST_F(FontSetTest, FileForFontFindsFileAndFaceByFullName)
{
  const struct
  {
    const char* name;
    int result;
    QString file;
    long index;
  } cases[] = {
      {"DejaVu Sans Bold", 0, "DejaVuSans-Bold.ttf", 0},
      {"WenQuanYi Zen Hei Sharp", 0, "wqy-zenhei.ttc", 2},
      {"WenQuanYiZenHeiMono", 0, "wqy-zenhei.ttc", 1},
      {"No Such Font", -1, "", 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    QString path;
    // Starts with a value no case expects, which shows that a failing lookup writes the index too
    // and sets it to 0.
    long index = 99;
    EXPECT_EQ(CWyTTFUtilsMacNative::FileForFont(c.name, &path, &index), c.result);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(path, c.result == 0 ? m_fonts.fontFolder() + '/' + c.file : QString());
    long alone = 99;
    EXPECT_EQ(CWyTTFUtilsMacNative::IndexForFont(c.name, &alone), c.result);
    EXPECT_EQ(alone, c.index);
  }
  QString path;
  long index = 0;
  EXPECT_EQ(CWyTTFUtilsMacNative::FileForFont(nullptr, &path, &index), -1);
  EXPECT_EQ(CWyTTFUtilsMacNative::FileForFont("DejaVu Sans", nullptr, &index), -1);
  EXPECT_EQ(CWyTTFUtilsMacNative::IndexForFont("DejaVu Sans", nullptr), -1);
}

TEST_F(FontSetTest, DatabaseHoldsTheTrueTypeFacesOfTheSet)
{
  CWyTTFDatabase database;
  ASSERT_TRUE(database.initialize());
  std::size_t styles = 0;
  for (const CWyString& name : database.getFamilyNames())
    for (const auto& style : database.getFamily(name)->styles())
    {
      ++styles;
      const QString& path = style->filePath();
      EXPECT_TRUE(path.endsWith(".ttf") || path.endsWith(".ttc")) << path.toStdString();
      // Path and index together identify a face, since the three faces of the collection share one
      // path. The result is dereferenced below, so a miss has to end the test.
      const auto face = std::find_if(m_faces.begin(), m_faces.end(),
                                     [&](const Face& f)
                                     { return f.path == path && f.index == style->faceIndex(); });
      ASSERT_NE(face, m_faces.end()) << path.toStdString();
      EXPECT_EQ(static_cast<const QString&>(style->family()), face->family);
      EXPECT_EQ(style->attributes().weight(), face->weight);
    }
  // The ".otf" face is listed by fontconfig but not taken, and the regular
  // face of DejaVu Sans keeps its place against the extra-light one, which
  // is named "Normal" as well.
  EXPECT_EQ(styles, m_faces.size() - 2);
  EXPECT_EQ(database.findByFile(TestFontSet::otfName(), CWyTTFAttributes::kDefault), nullptr);
  const CWyTTFStyle* normal = database.findByFamily(L"DejaVu Sans", CWyTTFAttributes());
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(static_cast<const QString&>(normal->fileName()), "DejaVuSans.ttf");
  EXPECT_EQ(normal->attributes().weight(), 80);

  const CWyTTFStyle* bold = database.findByFullFontName(L"DejaVu Sans Bold", false);
  ASSERT_NE(bold, nullptr);
  EXPECT_EQ(bold->attributes().weight(), 200);
  EXPECT_TRUE(bold->attributes().bold());
  EXPECT_EQ(static_cast<const QString&>(bold->fileName()), "DejaVuSans-Bold.ttf");

  for (int index = 0; index < 3; ++index)
  {
    const Face& face =
        *std::find_if(m_faces.begin(), m_faces.end(),
                      [&](const Face& f) { return f.path.endsWith(".ttc") && f.index == index; });
    // Each face of the collection has a family name of its own, so a search by family must lead
    // back to the right index within the shared file.
    const CWyTTFStyle* style = database.findByFamily(face.family, CWyTTFAttributes());
    ASSERT_NE(style, nullptr) << face.family.toStdString();
    EXPECT_EQ(style->faceIndex(), index);
    EXPECT_EQ(static_cast<const QString&>(style->fileName()), "wqy-zenhei.ttc");
  }
}
} // namespace
