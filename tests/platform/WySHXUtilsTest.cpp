/*
 * Checks how big font files are tied to code pages through small indexes kept in the profile's
 * settings. Loading seeds an empty settings group from a built-in table and then registers each
 * stored entry with OdCharMapper; later lookups and changes go through the same group. The cases
 * write to the fake store directly to play the user's edits, and read the mapper to see what was
 * registered.
 */
#include <gtest/gtest.h>

#include <map>

#include <QtCore/QString>

#include "db/filer/ResBuf.h"
#include "host/FakeHost.h"
#include "platform/WySHXUtils.h"
#include "root/OdCharMapper.h"

namespace
{
TEST(WySHXUtilsTest, IndexesAndCodePagesConvertBothWays)
{
  const struct
  {
    int index;
    // The pairs do not rise together: index 2 is code page 41 while index 3 is 40, so neither side
    // can be computed by adding an offset.
    int codePage;
  } cases[] = {{0, 0}, {1, 38}, {2, 41}, {3, 40}, {4, 42}, {5, 39}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(WySHXUtils::ConvertToCodepage(c.index), OdCodePageId(c.codePage)) << c.index;
    EXPECT_EQ(WySHXUtils::ConvertToIndex(OdCodePageId(c.codePage)), c.index) << c.codePage;
  }
  for (int outside : {-1, 6, 7, 1000})
    EXPECT_EQ(WySHXUtils::ConvertToCodepage(outside), CP_UNDEFINED) << outside;
  // Code pages without an index all become 0, so a trip through the index loses them: 30 becomes 0
  // and comes back as 0.
  for (int other : {1, 30, 34, 37, 43})
    EXPECT_EQ(WySHXUtils::ConvertToIndex(OdCodePageId(other)), 0) << other;
}

TEST(WySHXUtilsTest, TheBuiltInTableHolds49RowsOf46Files)
{
  const auto& rows = WySHXUtils::BuiltInBigFonts();
  ASSERT_EQ(rows.size(), 49u);
  std::map<QString, int> distinct;
  std::map<QString, int> counts;
  for (const auto& [file, index] : rows)
  {
    const QString& name = file;
    EXPECT_TRUE(name.endsWith(".shx") && name == name.toLower()) << name.toStdString();
    EXPECT_GE(index, 1);
    EXPECT_LE(index, 5);
    // A repeated file always comes with the same index.
    EXPECT_EQ(distinct.emplace(name, index).first->second, index) << name.toStdString();
    ++counts[name];
  }
  // The three rows above 46 are repeats: gbcbig.shx stands there three times and bigfont.shx
  // twice.
  EXPECT_EQ(distinct.size(), 46u);
  EXPECT_EQ(counts["gbcbig.shx"], 3);
  EXPECT_EQ(counts["bigfont.shx"], 2);
  EXPECT_EQ(static_cast<const QString&>(rows.front().first), "@extfont2.shx");
  EXPECT_EQ(static_cast<const QString&>(rows.back().first), "kelf1-k.shx");
  const std::map<QString, int> spot = {{"chineset.shx", 2}, {"whgtxt.shx", 3},
                                       {"gbcbig.shx", 5},   {"kshp.shx", 3},
                                       {"big_font.shx", 2}, {"visiohg.shx", 3}};
  // A name missing from the map would be inserted with index 0 and fail here, since the table's
  // indexes start at 1.
  for (const auto& [name, index] : spot)
    EXPECT_EQ(distinct[name], index) << name.toStdString();
}

// Asks OdCharMapper and not the settings, so it shows what loading or setting really registered.
// An unknown name fails the check but still returns a value.
OdCodePageId Registered(const wchar_t* fileName)
{
  bool found = false;
  const OdCodePageId codePage = OdCharMapper::bigFontCodepage(fileName, found);
  EXPECT_TRUE(found) << QString::fromWCharArray(fileName).toStdString();
  return codePage;
}

// Writes past WySHXUtils, so the mapper learns of the value only at the next load.
void Store(CWyFakeSettingsStore& store, const wchar_t* fileName, int index)
{
  OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt32);
  pValue->setInt32(index);
  store.set(WySHXUtils::group, fileName, pValue);
}

TEST(WySHXUtilsTest, AFreshProfileIsSeededOnceAndEveryEntryRegistered)
{
  CWyFakeHost host;
  CWyFakeSettingsStore& store = host.profiles.profile.store;
  WySHXUtils::LoadBigFontsCodepages();
  // Each row is written, repeats included: 49 writes leave 46 entries.
  EXPECT_EQ(store.m_sets, 49);
  EXPECT_EQ(store.list(WySHXUtils::group).size(), 46u);
  EXPECT_EQ(Registered(L"gbcbig.shx"), CP_ANSI_936);
  EXPECT_EQ(Registered(L"@extfont2.shx"), CP_ANSI_932);
  // The user's values win from then on.
  Store(store, L"whgtxt.shx", 2);
  WySHXUtils::LoadBigFontsCodepages();
  // The one extra write is the Store call above. The second load finds the group filled and does
  // not seed again, so index 2 replaces the built-in 3 for whgtxt.shx.
  EXPECT_EQ(store.m_sets, 50);
  EXPECT_EQ(Registered(L"whgtxt.shx"), CP_ANSI_950);
}

TEST(WySHXUtilsTest, IndexesOutsideTheTableRegisterNoCodePage)
{
  CWyFakeHost host;
  CWyFakeSettingsStore& store = host.profiles.profile.store;
  Store(store, L"seven.shx", 7);
  Store(store, L"minus.shx", -1);
  WySHXUtils::LoadBigFontsCodepages();
  EXPECT_EQ(store.m_sets, 2); // not seeded: the group was not empty
  // The names are registered all the same; only their code page is undefined.
  EXPECT_EQ(Registered(L"seven.shx"), CP_UNDEFINED);
  EXPECT_EQ(Registered(L"minus.shx"), CP_UNDEFINED);
}

TEST(WySHXUtilsTest, LookupsMatchTheLowerCaseNameAndSettingStoresTheIndex)
{
  CWyFakeHost host;
  CWyFakeSettingsStore& store = host.profiles.profile.store;
  WySHXUtils::LoadBigFontsCodepages();
  bool found = false;
  EXPECT_EQ(WySHXUtils::GetBigFontCodepage(L"GBCBIG.SHX", found), CP_ANSI_936);
  EXPECT_TRUE(found);
  EXPECT_EQ(WySHXUtils::GetBigFontCodepage(L"nothere.shx", found), CP_UNDEFINED);
  EXPECT_FALSE(found);

  // The name is stored in lower case, which is why the lookup and the mapper both find
  // "myfont.shx".
  WySHXUtils::SetBigFontCodepage(L"MyFont.SHX", CP_ANSI_949);
  EXPECT_EQ(WySHXUtils::GetBigFontCodepage(L"myfont.shx", found), CP_ANSI_949);
  EXPECT_TRUE(found);
  EXPECT_EQ(Registered(L"myfont.shx"), CP_ANSI_949);

  // A code page outside the five is registered now but stored as none.
  WySHXUtils::SetBigFontCodepage(L"odd.shx", OdCodePageId(30));
  EXPECT_EQ(Registered(L"odd.shx"), OdCodePageId(30));
  // Code page 30 has no index, so 0 is written and the settings cannot give 30 back.
  EXPECT_EQ(store.get(WySHXUtils::group, L"odd.shx", 1)->getInt32(), 0);
}

TEST(WySHXUtilsTest, WithoutAProfileNothingIsStoredOrFound)
{
  CWyFakeHost host;
  host.profiles.m_pBigFonts = nullptr;
  WySHXUtils::LoadBigFontsCodepages();
  EXPECT_EQ(host.profiles.profile.store.m_sets, 0);
  // Starts as true to show that the lookup resets it.
  bool found = true;
  EXPECT_EQ(WySHXUtils::GetBigFontCodepage(L"gbcbig.shx", found), CP_UNDEFINED);
  EXPECT_FALSE(found);
}
} // namespace
