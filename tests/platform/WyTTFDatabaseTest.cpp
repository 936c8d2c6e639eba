/*
 * Checks the TrueType font database from the bottom up: the packed attributes of a face, the style
 * that describes one face, the family that owns its styles, and the database that finds families
 * by name, alias, full font name, file or descriptor. Attributes are compared by their packed
 * number, and that number decides which style is nearest. Lookups by family name fill a cache that
 * also keeps failures, so the order of adding fonts and asking for them matters. Later cases cover
 * the text dump, the legacy charset and the saving of a style into drawing text styles.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include "db/tables/DbTextStyleTableRecord.h"
#include "gi/GiTextStyle.h"
#include "host/FakeHost.h"
#include "platform/WyTTFDatabase.h"
#include "platform/WyTTFUtilsMacNative.h"
#include "support/TestFontSet.h"

namespace
{
// Charset and pitch stay 0, so two results differ only in bold, italic and weight.
CWyTTFAttributes attributesOf(bool bold, bool italic, int weight = 0)
{
  CWyTTFAttributes attributes;
  attributes.set(bold, italic, 0, 0, static_cast<std::uint16_t>(weight));
  return attributes;
}

// Returns a bare new object; addNewStyle takes ownership, so a caller must not delete it. The
// family comes first here, while the constructor wants the style name first.
CWyTTFStyle* makeStyle(const wchar_t* family, const wchar_t* styleName, bool bold, bool italic,
                       const wchar_t* path, int weight = 0)
{
  return new CWyTTFStyle(styleName, family, attributesOf(bold, italic, weight), path, 0);
}

// Turns the string into a QString, which the checks can compare with plain literals.
QString text(const CWyString& s)
{
  return s;
}

// Gives "family/style", or "null" for a miss, so a table can list hits and misses in one column.
std::string styleOf(const CWyTTFStyle* style)
{
  return style ? (text(style->family()) + '/' + text(style->styleName())).toStdString() : "null";
}

TEST(WyTTFAttributesTest, PacksIntoTheBitsOfItsFields)
{
  const struct
  {
    bool bold, italic;
    std::uint8_t charset, pitch;
    std::uint16_t weight;
    // Charset fills bits 0 to 7, pitch 8 to 15, weight 16 to 25, bold is bit 28 and italic bit 29.
    // Bold with charset 0x86, pitch 1 and weight 200 (0xC8) gives 0x10000000 + 0xC80000 + 0x100 +
    // 0x86 = 0x10C80186.
    std::uint32_t packed;
  } cases[] = {
      {false, false, 0, 0, 0, 0},
      {true, false, 0x86, 1, 200, 0x10C80186},
      {false, true, 0xFF, 0xFF, 0x3FF, 0x23FFFFFF},
      {true, true, 0, 0, 0x7FF, 0x33FF0000}, // weights keep 10 bits
  };
  for (const auto& c : cases)
  {
    CWyTTFAttributes a;
    a.set(c.bold, c.italic, c.charset, c.pitch, c.weight);
    EXPECT_EQ(a.pack(), c.packed);
    CWyTTFAttributes back;
    back.unpack(c.packed | 0xCC000000); // bits 26, 27, 30 and 31 carry nothing
    EXPECT_EQ(back.pack(), c.packed);
    // A weight beyond 10 bits is cut, not limited in some other way: 0x7FF comes back as 0x3FF.
    EXPECT_EQ(back.weight(), c.weight & 0x3FF);
  }
  EXPECT_EQ(text(attributesOf(true, true).getStyleName()), "Bold Italic");
  EXPECT_EQ(text(attributesOf(true, false).getStyleName()), "Bold");
  EXPECT_EQ(text(attributesOf(false, true).getStyleName()), "Italic");
  EXPECT_EQ(text(attributesOf(false, false).getStyleName()), "Normal");
  EXPECT_EQ(CWyTTFAttributes::kDefault.pack(), 0u);
}

TEST(WyTTFStyleTest, NamesItsFileAndItsFullName)
{
  // The empty style name makes the style take its name from the attributes, here "Bold". The path
  // mixes both kinds of separator because the bare name starts after the last one of either kind.
  const CWyTTFStyle style(L"", L"Arial", attributesOf(true, false), L"C:\\Fonts/sub\\arialbd.ttf",
                          2);
  EXPECT_EQ(text(style.styleName()), "Bold");
  EXPECT_EQ(text(style.bareFileName()), "arialbd.ttf");
  EXPECT_EQ(text(style.fileName()), "arialbd.ttf");
  EXPECT_EQ(text(style.dwgFamily()), "Arial");
  EXPECT_EQ(text(style.osFamily()), "Arial");
  EXPECT_EQ(style.faceIndex(), 2);
  // A file matches by its bare name or by its whole path, ignoring case. A partial path such as
  // "sub\\arialbd.ttf" matches neither.
  EXPECT_TRUE(style.isFromFile(L"ARIALBD.TTF"));
  EXPECT_TRUE(style.isFromFile(L"c:\\fonts/sub\\arialbd.ttf"));
  EXPECT_FALSE(style.isFromFile(L""));
  EXPECT_FALSE(style.isFromFile(L"sub\\arialbd.ttf"));
  EXPECT_EQ(text(style.getFullFontName(false)), "Arial Bold");
  EXPECT_EQ(text(style.getFullFontName(true)),
            "Arial Bold"); // no translation is loaded
  // "Normal" and "Regular" are left out of the full name, but only in this spelling; "regular"
  // below is kept.
  for (const wchar_t* plain : {L"Normal", L"Regular"})
    EXPECT_EQ(text(CWyTTFStyle(plain, L"Arial", {}, L"a.ttf", 0).getFullFontName(false)), "Arial");
  EXPECT_EQ(text(CWyTTFStyle(L"regular", L"Arial", {}, L"a.ttf", 0).getFullFontName(false)),
            "Arial regular");
}

class WyTTFFamilyTest : public ::testing::Test
{
protected:
  CWyTTFFamily m_family{L"Arial"};
};

TEST_F(WyTTFFamilyTest, GetStyleAnswersOnlyWithTheAskedBoldAndItalic)
{
  m_family.addNewStyle(makeStyle(L"Arial", L"Normal", false, false, L"arial.ttf"));
  m_family.addNewStyle(makeStyle(L"Arial", L"Bold", true, false, L"arialbd.ttf"));
  EXPECT_EQ(styleOf(m_family.getStyle(attributesOf(true, false))), "Arial/Bold");
  EXPECT_EQ(styleOf(m_family.getStyle(attributesOf(false, false))), "Arial/Normal");
  // getStyle demands the same bold and italic flags and gives null otherwise, while
  // findNearestStyle settles for the closest packed value. Bold italic is 0x30000000, so Bold at
  // 0x10000000 is nearer than Normal at 0.
  EXPECT_EQ(m_family.getStyle(attributesOf(true, true)), nullptr);
  EXPECT_EQ(styleOf(m_family.findNearestStyle(attributesOf(true, true))), "Arial/Bold");
  // Italic alone sits nearer to bold than to neither in the packed value.
  EXPECT_EQ(m_family.getStyle(attributesOf(false, true)), nullptr);
  // Italic is 0x20000000: Bold is 0x10000000 away and Normal 0x20000000, so the nearest style to a
  // plain italic request is bold.
  EXPECT_EQ(styleOf(m_family.findNearestStyle(attributesOf(false, true))), "Arial/Bold");
  EXPECT_EQ(CWyTTFFamily(L"Empty").getStyle(attributesOf(false, false)), nullptr);
  EXPECT_EQ(CWyTTFFamily(L"Empty").findNearestStyle(attributesOf(false, false)), nullptr);
}

TEST_F(WyTTFFamilyTest, OfTwoStylesAtEqualDistanceTheEarlierWins)
{
  m_family.addNewStyle(makeStyle(L"Arial", L"Light", false, false, L"light.ttf", 60));
  m_family.addNewStyle(makeStyle(L"Arial", L"Book", false, false, L"book.ttf", 100));
  m_family.addNewStyle(makeStyle(L"Arial", L"Medium", false, false, L"medium.ttf", 100));
  // Weight 80 is 20 away from Light (60) and from Book and Medium (100), and the first added wins.
  // At 90, Book and Medium are both 10 away, and Book came first.
  EXPECT_EQ(styleOf(m_family.getStyle(attributesOf(false, false, 80))), "Arial/Light");
  EXPECT_EQ(styleOf(m_family.getStyle(attributesOf(false, false, 90))), "Arial/Book");
  EXPECT_EQ(styleOf(m_family.getStyle(attributesOf(false, false, 70))), "Arial/Light");
}

TEST_F(WyTTFFamilyTest, AStyleOfTheSameNameIgnoringCaseTakesTheFirstOnesPlace)
{
  m_family.addNewStyle(makeStyle(L"Arial", L"Bold", true, false, L"old.ttf"));
  m_family.addNewStyle(makeStyle(L"Arial", L"Italic", false, true, L"i.ttf"));
  CWyTTFStyle* again = makeStyle(L"Arial", L"BOLD", true, false, L"new.ttf");
  // The new style takes over position 0 and the family owns it from here on. Adding the same
  // pointer again must therefore not free it, which the next check covers.
  EXPECT_EQ(m_family.addNewStyle(again), again);
  EXPECT_EQ(m_family.addNewStyle(again), again); // the same object stays
  EXPECT_EQ(m_family.addNewStyle(nullptr), nullptr);
  ASSERT_EQ(m_family.getStyleNames().size(), 2u);
  EXPECT_EQ(text(m_family.getStyleNames()[0]), "BOLD");
  EXPECT_EQ(text(m_family.getStyle(CWyString(L"bold"))->fileName()), "new.ttf");

  const CWyTTFFamily copy = m_family;
  ASSERT_EQ(copy.styles().size(), 2u);
  // Copying a family clones its styles, so each family owns its own objects and either can be
  // destroyed first.
  EXPECT_NE(copy.styles()[0].get(), m_family.styles()[0].get());
  EXPECT_EQ(text(copy.styles()[0]->fileName()), "new.ttf");
}

TEST_F(WyTTFFamilyTest, GetStyleByNameTakesAnOnlyStyleForAnEmptyName)
{
  m_family.addNewStyle(makeStyle(L"Arial", L"Bold", true, false, L"arialbd.ttf"));
  // An empty name is answered only while the family has a single style; with two it would be
  // ambiguous and gives null. A name that is given but unknown gets null even from a family of
  // one.
  EXPECT_EQ(styleOf(m_family.getStyle(CWyString())), "Arial/Bold");
  EXPECT_EQ(m_family.getStyle(CWyString(L"Italic")), nullptr);
  m_family.addNewStyle(makeStyle(L"Arial", L"Italic", false, true, L"ariali.ttf"));
  EXPECT_EQ(m_family.getStyle(CWyString()), nullptr);
}

TEST_F(WyTTFFamilyTest, GetStyleByFileKeepsToTheFile)
{
  m_family.addNewStyle(makeStyle(L"Arial", L"Normal", false, false, L"/f/arial.ttc"));
  m_family.addNewStyle(makeStyle(L"Arial", L"Bold", true, false, L"/f/arial.ttc"));
  m_family.addNewStyle(makeStyle(L"Arial", L"Italic", false, true, L"/f/ariali.ttf"));
  const CWyTTFAttributes italic = attributesOf(false, true);
  EXPECT_EQ(styleOf(m_family.getStyleByFile(L"ariali.ttf", italic)), "Arial/Italic");
  // The italic face is in another file: the nearest face of this one answers.
  EXPECT_EQ(styleOf(m_family.getStyleByFile(L"arial.ttc", italic)), "Arial/Bold");
  // Bold italic is nearest to Italic overall (0x10000000 away), but that face is in ariali.ttf.
  // Among the two faces of arial.ttc, Bold at 0x20000000 beats Normal at 0x30000000.
  EXPECT_EQ(styleOf(m_family.getStyleByFile(L"/F/ARIAL.TTC", attributesOf(true, true))),
            "Arial/Bold");
  EXPECT_EQ(styleOf(m_family.getStyleByFile(L"arial.ttc", CWyTTFAttributes::kDefault)),
            "Arial/Normal");
  EXPECT_EQ(m_family.getStyleByFile(L"other.ttf", italic), nullptr);
  EXPECT_EQ(m_family.getStyleByFile(L"", italic), nullptr);
}

// Gives each case a database of its own, since cached failures would otherwise leak from one case
// to the next. Fonts enter either as ready styles or, through feed, the way font enumeration
// delivers them.
class WyTTFDatabaseTest : public ::testing::Test
{
protected:
  void add(const wchar_t* family, const wchar_t* styleName, bool bold, bool italic,
           const wchar_t* path)
  {
    m_db.addNewStyle(makeStyle(family, styleName, bold, italic, path));
  }
  // The database goes to the callback as an untyped pointer together with the font's data. The
  // system family name differs from the family name on purpose, to show which of the two a style
  // reports where.
  void feed(const wchar_t* family, const wchar_t* path, bool bold, int weight)
  {
    CWyFontInfo info;
    info.bBold = bold;
    info.familyName = family;
    info.osFamilyName = CWyString(L"OS ") + family;
    info.filePath = path;
    info.nWeight = weight;
    CWyTTFDatabase::enumfont_callback(&m_db, &info);
  }
  // Tells whether a name went through the search for substitutes, and so which parts of a full
  // name were really tried.
  bool cached(const wchar_t* name) const { return m_db.lookupCache().count(name) != 0; }

  CWyTTFDatabase m_db;
};

TEST_F(WyTTFDatabaseTest, FullFontNamesSplitAtEverEarlierSpaces)
{
  add(L"Arial", L"Normal", false, false, L"/f/arial.ttf");
  add(L"Arial", L"Bold", true, false, L"/f/arialbd.ttf");
  add(L"Arial", L"Narrow Bold Italic", true, true, L"/f/arialnbi.ttf");
  add(L"OnlyBold", L"Bold", true, false, L"/f/onlybold.ttf");
  // The text before a space is tried as the family and the rest, without its outer spaces, as the
  // style. A family name alone asks for the plain style: "Arial" gives Normal, but "OnlyBold" has
  // just a bold face and gives null. Extra spaces are harmless around a style name, yet "Arial   "
  // and " Arial" find nothing.
  const struct
  {
    const wchar_t* name;
    const char* style;
  } cases[] = {
      {L"Arial", "Arial/Normal"},
      {L"ARIAL bold", "Arial/Bold"},
      {L"Arial Bold   ", "Arial/Bold"},
      {L"Arial   ", "null"},
      {L"OnlyBold", "null"},
      {L"Arial Narrow Bold Italic", "Arial/Narrow Bold Italic"},
      {L"Arial  Narrow Bold Italic ", "Arial/Narrow Bold Italic"},
      {L" Arial", "null"},
      {L"", "null"},
      {L"Helvetica Bold", "null"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(styleOf(m_db.findByFullFontName(c.name, false)), c.style)
        << QString::fromWCharArray(c.name).toStdString();
  // The whole name went through the substitute search; family parts longer
  // than every known name ("OnlyBold" is the longest) are not looked up.
  EXPECT_TRUE(cached(L"Arial Narrow Bold Italic"));
  for (const wchar_t* untried : {L"Arial Narrow Bold", L"Arial Narrow"})
    EXPECT_FALSE(cached(untried)) << QString::fromWCharArray(untried).toStdString();
}

// A name of 20 000 words costs no more than its length: a handful of
// lookups, a handful of cache entries, and the family at its start found.
TEST_F(WyTTFDatabaseTest, AFullNameOfManyWordsIsSplitInLinearTime)
{
  add(L"Arial", L"Normal", false, false, L"/f/arial.ttf");
  add(L"Arial Narrow", L"Bold", true, false, L"/f/arialnb.ttf");
  add(L"Arial Narrow", L"Bold Italic", true, true, L"/f/arialnbi.ttf");
  QString words;
  for (int i = 0; i < 20000; ++i)
    words += QStringLiteral(" w%1").arg(i);
  // The longest family name known here has 12 characters, so of the 20 000 spaces only those near
  // the start can end a family. The result is null because the words after "Arial Narrow" name no
  // style.
  EXPECT_EQ(styleOf(m_db.findByFullFontName(CWyString(QStringLiteral("Arial Narrow") + words), false)), "null");
  // The bound fails as soon as the search caches an entry for each split.
  EXPECT_LE(m_db.lookupCache().size(), 4u);
  EXPECT_EQ(styleOf(m_db.findByFullFontName(L"Arial Narrow Bold Italic", false)), "Arial Narrow/Bold Italic");
}

TEST_F(WyTTFDatabaseTest, TheLongestFamilyPartWins)
{
  add(L"Arial", L"Narrow Bold Italic", true, true, L"/f/a.ttf");
  add(L"Arial Narrow", L"Bold Italic", true, true, L"/f/an.ttf");
  // Two splits would fit: "Arial" with "Narrow Bold Italic" and "Arial Narrow" with "Bold Italic".
  // The search starts with the longer family part, so the second one answers.
  EXPECT_EQ(styleOf(m_db.findByFullFontName(L"Arial Narrow Bold Italic", false)),
            "Arial Narrow/Bold Italic");
  EXPECT_FALSE(cached(L"Arial"));
}

TEST_F(WyTTFDatabaseTest, ChineseFamilyNamesFallBackToTheirLatinNamesAndAreCached)
{
  const CWyString songti(L"\u5B8B\u4F53");
  CWyString resolved(L"untouched");
  // A miss also empties the output, whatever it held before, and leaves an empty entry in the
  // cache.
  EXPECT_FALSE(m_db.lookForFamily(songti, resolved));
  EXPECT_TRUE(resolved.isEmpty());
  ASSERT_TRUE(cached(songti.wide_strU()));
  EXPECT_TRUE(m_db.lookupCache().at(songti).isEmpty());
  // The failure stays cached although the family arrives.
  add(L"SimSun", L"Normal", false, false, L"/f/simsun.ttc");
  // The cached miss is taken before the families are looked at, so fonts have to be added before
  // their names are first asked for.
  EXPECT_FALSE(m_db.lookForFamily(songti, resolved));
  EXPECT_EQ(m_db.getFamily(songti), nullptr);

  // A new database is needed to see the substitute work, because m_db keeps its cached failure.
  CWyTTFDatabase fresh;
  fresh.addNewStyle(makeStyle(L"SimSun", L"Normal", false, false, L"/f/simsun.ttc"));
  EXPECT_TRUE(fresh.lookForFamily(L"\u5B8B\u4F53", resolved));
  EXPECT_EQ(text(resolved), "SimSun");
  EXPECT_EQ(text(fresh.getFamily(L"\u5B8B\u4F53")->name()), "SimSun");
  EXPECT_FALSE(fresh.lookForFamily(L"", resolved));
}

TEST_F(WyTTFDatabaseTest, SubstitutesFollowAliases)
{
  add(L"Song Family", L"Normal", false, false, L"/f/song.ttf");
  // The search goes two steps here: the Chinese name leads to SimSun, which is not present itself,
  // and the alias leads on to Song Family.
  m_db.addFamilyAlias(L"SimSun", L"Song Family");
  m_db.addFamilyAlias(L"SimHei", L"Loop");
  m_db.addFamilyAlias(L"Loop", L"SimHei");
  CWyString resolved;
  EXPECT_TRUE(m_db.lookForFamily(L"\u5B8B\u4F53", resolved));
  EXPECT_EQ(text(resolved), "Song Family");
  EXPECT_EQ(text(m_db.getFamily(L"simsun")->name()), "Song Family");
  // Aliases that name each other end the search instead of looping.
  EXPECT_FALSE(m_db.lookForFamily(L"\u9ED1\u4F53", resolved));
}

TEST_F(WyTTFDatabaseTest, TheFirstAliasWinsAndAnAliasOfItsOwnNameIsNotKept)
{
  add(L"Arial", L"Normal", false, false, L"/f/arial.ttf");
  add(L"Helvetica", L"Normal", false, false, L"/f/helv.ttf");
  m_db.addFamilyAlias(L"ARIAL", L"Arial");
  m_db.addFamilyAlias(L"Swiss", L"Arial");
  m_db.addFamilyAlias(L"swiss", L"Helvetica");
  m_db.addFamilyAlias(L"", L"Arial");
  m_db.addFamilyAlias(L"Empty", L"");
  // Of the five calls one alias is kept. "ARIAL" for "Arial" is the same name without regard to
  // case, the second "swiss" comes too late, and an empty name on either side is dropped.
  ASSERT_EQ(m_db.aliases().size(), 1u);
  EXPECT_EQ(text(m_db.aliases().at(L"SWISS")), "Arial");
  EXPECT_EQ(text(m_db.getFamily(L"Swiss")->name()), "Arial");
}

TEST_F(WyTTFDatabaseTest, FilesAreFoundByTheirNameAndPathAndThenByTheBareName)
{
  add(L"Arial", L"Normal", false, false, L"/f/arial.ttf");
  add(L"Arial", L"Bold", true, false, L"/f/arialbd.ttf");
  // Adding a style maps its full path and its bare file name. "/elsewhere/arialbd.ttf" is not
  // mapped, so its bare name is tried and finds the face in /f. Bold answers even for default
  // attributes, because it is the only face in that file.
  const struct
  {
    const wchar_t* file;
    const char* style;
  } cases[] = {
      {L"arial.ttf", "Arial/Normal"},
      {L"/F/ARIALBD.TTF", "Arial/Bold"},
      {L"/elsewhere/arialbd.ttf", "Arial/Bold"},
      {L"C:\\Windows\\Fonts\\arial.ttf", "Arial/Normal"},
      {L"/elsewhere/", "null"},
      {L"missing.ttf", "null"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(styleOf(m_db.findByFile(c.file, CWyTTFAttributes::kDefault)), c.style);
  // A mapped key whose families do not answer ends the search.
  m_db.addFileMapping(L"/g/arial.ttf", L"Arial", 7);
  // The key is mapped to Arial, but no Arial style comes from /g. The bare name "arial.ttf" would
  // have found a face, yet it is not tried once the full key is mapped.
  EXPECT_EQ(m_db.findByFile(L"/g/arial.ttf", CWyTTFAttributes::kDefault), nullptr);
  m_db.addFileMapping(L"/g/arial.ttf", L"Arial", 0);
  // Mapping a key to the same family again adds no second entry.
  EXPECT_EQ(m_db.fileMapping().at(L"/g/arial.ttf").size(), 1u);
}

TEST_F(WyTTFDatabaseTest, TheCallbackTakesTrueTypeFilesOnly)
{
  // The extension decides, in any letter case: .ttf and .TTC are taken, .otf is not. A font
  // without a family name is dropped as well, and neither of the two dropped files is mapped.
  feed(L"Sans", L"/f/sans.ttf", false, 80);
  feed(L"Sans", L"/f/sans-bold.TTC", true, 200);
  feed(L"Sans", L"/f/sans.otf", false, 80);
  feed(L"", L"/f/nameless.ttf", false, 80);
  // A missing database or missing font data is ignored without a crash.
  CWyTTFDatabase::enumfont_callback(nullptr, nullptr);
  CWyTTFDatabase::enumfont_callback(&m_db, nullptr);
  ASSERT_EQ(m_db.getFamilyNames().size(), 1u);
  const CWyTTFFamily* sans = m_db.getFamily(L"sans");
  ASSERT_EQ(sans->styles().size(), 2u);
  const CWyTTFStyle& bold = *sans->styles()[1];
  EXPECT_EQ(text(bold.styleName()), "Bold");
  // The system's own family name is kept beside the name used in drawings and does not replace it.
  EXPECT_EQ(text(bold.osFamily()), "OS Sans");
  EXPECT_EQ(text(bold.dwgFamily()), "Sans");
  EXPECT_EQ(bold.attributes().weight(), 200);
  EXPECT_EQ(m_db.findByFile(L"nameless.ttf", CWyTTFAttributes::kDefault), nullptr);
  EXPECT_EQ(m_db.fileMapping().count(L"/f/sans.otf"), 0u);
}

TEST_F(WyTTFDatabaseTest, TheFaceNearestTheUsualWeightKeepsTheStyleName)
{
  // Both faces of a row get the same style name, so only one can be the style. Weight 80 beats 40
  // and 200 beats 210 in either order of arrival. Weights 60 and 100 are both 20 away from 80, so
  // the later one, medium, is kept.
  const struct
  {
    const wchar_t* first;
    int firstWeight;
    const wchar_t* second;
    int secondWeight;
    bool bold;
    const wchar_t* kept;
    const wchar_t* other;
  } cases[] = {
      {L"light.ttf", 40, L"regular.ttf", 80, false, L"regular.ttf", L"light.ttf"},
      {L"regular.ttf", 80, L"light.ttf", 40, false, L"regular.ttf", L"light.ttf"},
      {L"black.ttf", 210, L"bold.ttf", 200, true, L"bold.ttf", L"black.ttf"},
      {L"bold.ttf", 200, L"black.ttf", 210, true, L"bold.ttf", L"black.ttf"},
      // At equal distance the later face is the style, as a later style
      // replaces an earlier one of its name.
      {L"book.ttf", 80, L"text.ttf", 80, false, L"text.ttf", L"book.ttf"},
      {L"light.ttf", 60, L"medium.ttf", 100, false, L"medium.ttf", L"light.ttf"},
  };
  for (const auto& c : cases)
  {
    // Each row needs an empty database, since all rows feed the same family and the same style
    // names.
    CWyTTFDatabase db;
    for (const auto& [file, weight] :
         {std::pair(c.first, c.firstWeight), std::pair(c.second, c.secondWeight)})
    {
      CWyFontInfo info;
      info.bBold = c.bold;
      info.familyName = L"Sans";
      info.filePath = CWyString(L"/fonts/") + file;
      info.nWeight = weight;
      CWyTTFDatabase::enumfont_callback(&db, &info);
    }
    const CWyTTFAttributes asked = attributesOf(c.bold, false);
    const CWyTTFStyle* style = db.findByFamily(L"Sans", asked);
    ASSERT_NE(style, nullptr);
    const QString kept = QString::fromWCharArray(c.kept), other = QString::fromWCharArray(c.other);
    EXPECT_EQ(text(style->fileName()), kept);
    // The face that lost is not a second style: it does not appear among the styles and is reached
    // only through its file.
    EXPECT_EQ(db.getFamily(L"Sans")->styles().size(), 1u) << "one style of the name";
    // The other face is still found by its file name and its path.
    for (const CWyString& file : {CWyString(c.other), CWyString(L"/fonts/") + c.other})
    {
      const CWyTTFStyle* byFile = db.findByFile(file, asked);
      ASSERT_NE(byFile, nullptr) << other.toStdString();
      EXPECT_EQ(text(byFile->fileName()), other);
      // Even default attributes find the same face, because the file is settled before the
      // attributes are compared.
      EXPECT_EQ(db.findByFile(file, CWyTTFAttributes::kDefault), byFile);
    }
    EXPECT_EQ(text(db.findByFile(CWyString(c.kept), asked)->fileName()), kept);
    // A copy of the family keeps both.
    const CWyTTFFamily copy = *db.getFamily(L"Sans");
    // Copying has to clone the displaced faces along with the styles, or the copy would lose the
    // way to them by file.
    EXPECT_EQ(text(copy.getStyleByFile(CWyString(c.other), asked)->fileName()), other);
  }
}

TEST(WyStringLessNoCaseTest, OrdersAsTheCaseInsensitiveCompare)
{
  // The pairs cover what a hand-written compare can get wrong: long common starts, a name that
  // begins another, surrogate pairs and letters outside ASCII. The underscore lies between the
  // upper and lower case letters, so "_x" and "Ax" change order with the direction of case
  // folding.
  const struct
  {
    const wchar_t* a;
    const wchar_t* b;
  } cases[] = {
      {L"/usr/share/fonts/DejaVuSans.ttf", L"/usr/share/fonts/dejavusans.TTF"},
      {L"/usr/share/fonts/a.ttf", L"/usr/share/fonts/B.ttf"},
      {L"/usr/share/fonts/B.ttf", L"/usr/share/fonts/a.ttf"},
      {L"Arial", L"Arial Bold"},
      {L"arial", L"ARIAL"},
      {L"", L"a"},
      {L"\U0001D400x", L"\U0001D401x"}, // the pairs share their high surrogate
      {L"\u00C4rger", L"\u00E4rger"},
      {L"_x", L"Ax"},
  };
  const CWyStringLessNoCase less;
  for (const auto& c : cases)
  {
    const CWyString a(c.a), b(c.b);
    const int expected = QString::compare(a, b, Qt::CaseInsensitive);
    SCOPED_TRACE(QString(a).toStdString() + " | " + QString(b).toStdString());
    // Both directions are checked. For "arial" and "ARIAL" both must be false, which is what makes
    // a sorted map treat them as one key.
    EXPECT_EQ(less(a, b), expected < 0);
    EXPECT_EQ(less(b, a), expected > 0);
  }
}

// Gives an empty array when the file cannot be opened, so a missing dump shows up as a failed
// comparison.
QByteArray contentOf(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(WyTTFDatabaseTest, DumpsItsMapsAsUtf8WithAByteOrderMark)
{
  CWyTTFAttributes mono;
  mono.set(true, false, 0x86, 1, 200);
  auto* bold = new CWyTTFStyle(L"Bold", L"Mono", mono, L"/f/mono-b.ttf", 1);
  // A name outside ASCII shows the encoding: the first letter has to arrive as the two bytes C3
  // 89.
  bold->setOsFamily(L"\u00C9cran");
  m_db.addNewStyle(bold);
  add(L"Mono", L"Normal", false, false, L"/f/mono.ttf");
  m_db.addFamilyAlias(L"Typewriter", L"Mono");
  CWyString resolved;
  // This failed lookup is made for its side effect: it leaves the one line in the cache section,
  // with nothing after the arrow.
  m_db.lookForFamily(L"Nothing", resolved);
  QTemporaryDir dir;
  const QString path = dir.filePath("dump.txt");
  ASSERT_TRUE(m_db.debugDumpFonts(path.toStdWString().c_str(), false));
  // The literal is split after \x89 because the "c" that follows is a hex digit and would be read
  // as part of the escape. The time is 0 ms as initialize() was never called, and FamOS appears
  // only for the style whose system family was set.
  const QByteArray expected = "\xEF\xBB\xBF"
                              "CWyTTFDatabase initialized in 0 ms.\n"
                              "\nFont families:\n"
                              "Mono\n"
                              "  (B - C: 0x86 PF: 0x1 W: 200) Bold  FamOS:\xC3\x89"
                              "cran  <mono-b.ttf>  </f/mono-b.ttf> #1\n"
                              "  (- - C: 0x0 PF: 0x0 W: 0) Normal  <mono.ttf>  </f/mono.ttf> #0\n"
                              "\n"
                              "\nFont aliases:\n"
                              "Typewriter -> Mono\n"
                              "\nFile mapping:\n"
                              "/f/mono-b.ttf ->  Mono\n"
                              "/f/mono.ttf ->  Mono\n"
                              "mono-b.ttf ->  Mono\n"
                              "mono.ttf ->  Mono\n"
                              "\nFamily lookup cache:\n"
                              "Nothing -> \n";
  EXPECT_EQ(contentOf(path), expected);
  EXPECT_FALSE(m_db.debugDumpFonts(L"/nonexistent-folder/dump.txt", false));
}

TEST(WyTTFDatabaseFullDumpTest, AppendsThePlatformsDescriptionOfTheFonts)
{
  // The font set is set up before the database is initialized, so that the enumeration finds a
  // known group of fonts.
  const TestFontSet fonts;
  ASSERT_TRUE(fonts.isComplete());
  CWyTTFDatabase db;
  db.initialize();
  QTemporaryDir dir;
  const QString path = dir.filePath("full.txt");
  ASSERT_TRUE(db.debugDumpFonts(path.toStdWString().c_str(), true));
  const QString text = QString::fromUtf8(contentOf(path));
  const int heading = text.indexOf("\n\n\n* * *\nMac OS X low-level font information dump:");
  // The cache section closes the ordinary dump, so the platform's part has to start after it.
  ASSERT_GT(heading, text.indexOf("\nFamily lookup cache:\n"));
  EXPECT_TRUE(text.endsWith("\n"));
  const QString platform = text.mid(heading);
  EXPECT_EQ(platform.count("\n\nDejaVu Sans\n"), 1);
  EXPECT_EQ(platform.count("  Sl="), 11); // every face, the ".otf" one too
  // The global is back to null after the dump, so it does not keep pointing at output that is
  // finished.
  EXPECT_EQ(g_dbg_FullDump, nullptr);
}

// The code page is the drawing database's system code page; the
// application's own code page plays no part.
TEST(WyLegacyCharsetTest, HebrewOnlyWithTheOptionBitAndCodePage1255)
{
  // Charset 177 needs both bit 0x20 and system code page 1255. Other bits do no harm (0x20 | 0x1)
  // and do not help either (all bits but 0x20 give 0). The third row has 1255 only as the
  // application's page and also gives 0.
  const struct
  {
    OdUInt32 flags;
    OdCodePageId codePage;
    OdCodePageId applicationCodePage;
    int charset;
  } cases[] = {
      {0x20, CP_ANSI_1255, CP_ANSI_1252, 177}, {0x20 | 0x1, CP_ANSI_1255, CP_ANSI_1255, 177},
      {0x20, CP_ANSI_1252, CP_ANSI_1255, 0},   {0x0, CP_ANSI_1255, CP_ANSI_1255, 0},
      {~OdUInt32(0x20), CP_ANSI_1255, CP_ANSI_1255, 0},
  };
  CWyFakeHost host;
  for (const auto& c : cases)
  {
    host.hostAppServices.m_optionFlags = c.flags;
    host.dbServices.m_systemCodePage = c.codePage;
    host.services.m_codePage = c.applicationCodePage;
    EXPECT_EQ(GetLegacyCharsetForTTFs(), c.charset) << c.flags << " " << int(c.codePage);
  }
  // Without the database's services, or without host services, no page.
  host.hostAppServices.m_optionFlags = 0x20;
  host.dbServices.m_systemCodePage = CP_ANSI_1255;
  // Confirms the full setup first, so that the zeros below can come only from the service taken
  // away.
  ASSERT_EQ(GetLegacyCharsetForTTFs(), 177);
  host.services.m_pSystemServices = nullptr;
  EXPECT_EQ(GetLegacyCharsetForTTFs(), 0);
  // Put back before the next step, so that only the host services are missing there.
  host.services.m_pSystemServices = &host.dbServices;
  host.services.m_pHostAppServices = nullptr;
  EXPECT_EQ(GetLegacyCharsetForTTFs(), 0);
}

TEST_F(WyTTFDatabaseTest, DescriptorsFindByTypefaceThenByFile)
{
  add(L"Arial", L"Normal", false, false, L"/f/arial.ttf");
  add(L"Arial", L"Bold", true, false, L"/f/arialbd.ttf");
  // The typeface is tried first and the file answers when the typeface is unknown, as "Helvetica"
  // is here. With exact set, bold and italic must agree, so a bold file asked for its plain face
  // gives null; without it the nearest face is accepted.
  const struct
  {
    const wchar_t* typeface;
    const wchar_t* file;
    bool bold, italic, exact;
    const char* style;
  } cases[] = {
      {L"Arial", L"", true, false, true, "Arial/Bold"},
      {L"ARIAL", L"", true, true, true, "null"},
      {L"Arial", L"", true, true, false, "Arial/Bold"},
      {L"Arial", L"arialbd.ttf", false, true, true, "null"},
      {L"Helvetica", L"arialbd.ttf", true, false, true, "Arial/Bold"},
      {L"Helvetica", L"arialbd.ttf", false, false, true, "null"},
      {L"Helvetica", L"arialbd.ttf", false, false, false, "Arial/Bold"},
      {L"", L"/x/arial.ttf", false, false, true, "Arial/Normal"},
      {L"Helvetica", L"", false, false, false, "null"},
  };
  for (const auto& c : cases)
  {
    OdTtfDescriptor descriptor(c.typeface, c.bold, c.italic, 0, 0);
    descriptor.setFileName(c.file);
    EXPECT_EQ(styleOf(m_db.findByDescriptor(descriptor, c.exact)), c.style)
        << QString::fromWCharArray(c.typeface).toStdString() << " "
        << QString::fromWCharArray(c.file).toStdString() << " " << c.exact;
  }
}

TEST(WyTTFStyleSaveTest, WritesFileFamilyAndFlagsAndClearsTheBigFont)
{
  CWyFakeHost host;
  CWyTTFAttributes attributes;
  attributes.set(true, false, 0, 1, 200);
  const CWyTTFStyle style(L"Bold", L"Mono", attributes, L"/f/mono-b.ttf", 0);
  // The style's own charset is 0 in both rows; the saved one becomes 177 only when the option bit
  // and the system code page allow it.
  const struct
  {
    OdUInt32 flags;
    OdCodePageId codePage;
    int charset;
  } cases[] = {{0, CP_ANSI_1255, 0}, {0x20, CP_ANSI_1255, 177}};
  for (const auto& c : cases)
  {
    host.hostAppServices.m_optionFlags = c.flags;
    host.dbServices.m_systemCodePage = c.codePage;
    OdGiTextStyle gi;
    // Set beforehand so that the clearing can be seen: a style that names a TrueType face must not
    // keep a big font.
    gi.setBigFontFileName(L"big.shx");
    style.saveStyle(&gi);
    EXPECT_TRUE(gi.bigFontFileName().isEmpty());
    // Only the bare file name is saved, not the path it was found under.
    EXPECT_EQ(gi.ttfdecriptor().fileName(), OdString(L"mono-b.ttf"));
    EXPECT_EQ(gi.ttfdecriptor().typeface(), OdString(L"Mono"));
    EXPECT_EQ(gi.ttfdecriptor().flags(), OdTtfDescriptor(L"", true, false, c.charset, 1).flags());

    OdDbTextStyleTableRecordPtr record = OdDbTextStyleTableRecord::createObject();
    record->setBigFontFileName(L"big.shx");
    style.saveStyle(record.get());
    OdString typeface;
    // Each variable starts with a value other than the expected one, so the check fails if font()
    // leaves it alone.
    bool bold = false, italic = true;
    int charset = -1, pitch = -1;
    record->font(typeface, bold, italic, charset, pitch);
    EXPECT_EQ(typeface, OdString(L"Mono"));
    EXPECT_TRUE(bold);
    EXPECT_FALSE(italic);
    EXPECT_EQ(charset, c.charset);
    EXPECT_EQ(pitch, 1);
    EXPECT_EQ(record->fileName(), OdString(L"mono-b.ttf"));
    EXPECT_TRUE(record->bigFontFileName().isEmpty());
  }
  CWyTTFAttributes hebrew;
  hebrew.set(false, false, 177, 0, 80);
  OdGiTextStyle gi;
  CWyTTFStyle(L"", L"Sans", hebrew, L"sans.ttf", 0).saveStyle(&gi);
  EXPECT_EQ(gi.ttfdecriptor().charSet(), 177); // its own charset stays
  // A null target is ignored; the casts are needed to choose between the two overloads.
  style.saveStyle(static_cast<OdGiTextStyle*>(nullptr));
  style.saveStyle(static_cast<OdDbTextStyleTableRecord*>(nullptr));
}

TEST(WyTTFTest, TrueTypeStylesNameATypefaceOrATrueTypeFile)
{
  // A typeface alone is enough. Without one the file must end in .ttf or .ttc, in any letter case;
  // "ttf" without a dot is only a name.
  const struct
  {
    const wchar_t* typeface;
    const wchar_t* file;
    bool trueType;
  } cases[] = {
      {L"Arial", L"", true},    {L"", L"arial.TTF", true}, {L"", L"simsun.ttc", true},
      {L"", L"txt.shx", false}, {L"", L"", false},         {L"", L"ttf", false},
  };
  for (const auto& c : cases)
  {
    OdGiTextStyle gi;
    gi.setFont(c.typeface, false, false, 0, 0);
    gi.setFileName(c.file);
    EXPECT_EQ(CWyTTF::isTtfStyle(gi), c.trueType) << QString::fromWCharArray(c.file).toStdString();
  }
}
} // namespace
