// Keyword colours, the note-editor choice and the natural order of names.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <QtCore/QLocale>

#include "core/WyString.h"
#include "snap/WyUtils.h"
#include "db/filer/ResBuf.h"
#include "host/FakeHost.h"
#include "services/accessors/WyProfileManager.h"
#include "support/OracleLines.h"

namespace
{
// Pins down three groups of CWyUtils answers: keyword colours and the note-editor choice read from
// the host's services, a file dialog switch kept in the current profile, and the natural
// comparison of names. The host tests put values into a CWyFakeHost, call CWyUtils, and then take
// a service or the profile away to see what it falls back to. The ordering tests reduce comparison
// results to -1, 0 or 1 and then use a table of pairs, the laws of an ordering over triples, or a
// shuffled list sorted back and held against an oracle file.
int sign(int value)
{
  return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Decodes UTF-8 because the table of pairs holds plain char literals with Arabic-Indic and
// fullwidth digits in them.
int order(const char* a, const char* b, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
  return sign(CWyUtils::LogicalStringCompare(QString::fromUtf8(a), QString::fromUtf8(b), sensitivity));
}

std::vector<QString> shuffled(const QStringList& names)
{
  std::vector<QString> result(names.begin(), names.end());
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 random(20260127);
  std::shuffle(result.begin(), result.end(), random);
  return result;
}

// The oracle's order of the names against ours: every name is equal in our
// order to the oracle's name at the same place.
void expectOracleOrder(const char* file, Qt::CaseSensitivity sensitivity)
{
  const QStringList expected = oracleLines(file);
  // An empty or shortened oracle file would let the loop below pass without comparing much. A
  // fatal assertion leaves only this helper, so the caller still goes on to its next file.
  ASSERT_EQ(expected.size(), 1000);
  std::vector<QString> names = shuffled(expected);
  std::sort(names.begin(), names.end(), [sensitivity](const QString& a, const QString& b) {
    return CWyUtils::LogicalStringCompare(a, b, sensitivity) < 0;
  });
  // The names are compared through the ordering and not as strings, because std::sort is not
  // stable: names that tie, such as ABC and abc when case is ignored, may come out in either
  // sequence.
  for (int i = 0; i < expected.size(); ++i)
    ASSERT_EQ(CWyUtils::LogicalStringCompare(names[std::size_t(i)], expected[i], sensitivity), 0)
      << i << ": " << names[std::size_t(i)].toStdString() << " where natsort has " << expected[i].toStdString();
}
} // namespace

TEST(WyUtilsPreferences, KeywordColours)
{
  {
    CWyFakeHost host;
    // The number is written as hexadecimal and padded to at least six digits: 255 is ff and
    // becomes #0000ff. The digits a to f come out in lower case.
    host.hostAppServices.m_keywordDefaultColor = 255;
    host.hostAppServices.m_keywordOptionColor = 0xF89828;
    EXPECT_EQ(CWyUtils::getKwdDefaultColor().utf8_str(), "#0000ff");
    EXPECT_EQ(CWyUtils::getKwdOptionColor().utf8_str(), "#f89828");
    host.hostAppServices.m_keywordDefaultColor = 0x1234567;
    EXPECT_EQ(CWyUtils::getKwdDefaultColor().utf8_str(), "#1234567") << "a wider value is not cut";
    // Without the application services the built-in colours are returned. They are spelled in
    // upper case, and the comparison is of exact text, so #F89828 here and #f89828 above are
    // different results.
    host.services.m_pHostAppServices = nullptr;
    EXPECT_EQ(CWyUtils::getKwdDefaultColor().utf8_str(), "#F89828");
    EXPECT_EQ(CWyUtils::getKwdOptionColor().utf8_str(), "#056CB6");
  }
  // The host's life ended with the block above, so the same built-in colours must come back
  // without a host at all.
  EXPECT_EQ(CWyUtils::getKwdDefaultColor().utf8_str(), "#F89828") << "no system services";
  EXPECT_EQ(CWyUtils::getKwdOptionColor().utf8_str(), "#056CB6");
}

TEST(WyUtilsPreferences, OldNoteEditor)
{
  if (QLocale::system().language() == QLocale::Arabic || QLocale::system().language() == QLocale::Hebrew)
    GTEST_SKIP() << "the system locale selects the old editor by itself";
  EXPECT_FALSE(CWyUtils::isOldNoteEditor()) << "no system services";
  CWyFakeHost host;
  const struct
  {
    const wchar_t* setting;
    bool old;
  } cases[] = {{L"OldEditor", true}, {L"oldeditor", true}, {L"OLDEDITOR", true}, {L"NewEditor", false},
               {L"", false}, {L"OldEditor ", false}};
  // The setting is matched without regard to case but otherwise exactly: the trailing space in the
  // last row makes it an unknown value, and unknown or empty values mean the new editor.
  for (const auto& c : cases)
  {
    host.hostAppServices.m_noteEditor = c.setting;
    EXPECT_EQ(CWyUtils::isOldNoteEditor(), c.old) << CWyString(c.setting).utf8_str();
  }
  host.services.m_pHostAppServices = nullptr;
  EXPECT_FALSE(CWyUtils::isOldNoteEditor());
}

TEST(WyUtilsPreferences, TheFileDialogStyleSwitchFlipsInTheCurrentProfile)
{
  EXPECT_FALSE(CWyUtils::GetJlToggleXPStyle()) << "no system services";
  CWyUtils::SetJlToggleXPStyle(); // nothing to write to
  CWyFakeHost host;
  // The store is a member of the fake host's profile object, so this reference stays usable after
  // m_pCurrent is cleared below and can still count the writes.
  CWyFakeSettingsStore& store = host.profiles.profile.store;
  EXPECT_FALSE(CWyUtils::GetJlToggleXPStyle());
  CWyUtils::SetJlToggleXPStyle();
  EXPECT_TRUE(CWyUtils::GetJlToggleXPStyle());
  // The first flip has to create the setting as a 32-bit integer, not merely as something that
  // reads as true.
  EXPECT_EQ(store.get(L"filedialogs", L"usexpstyle", 1)->restype(), OdResBuf::kRtInt32);
  CWyUtils::SetJlToggleXPStyle();
  EXPECT_FALSE(CWyUtils::GetJlToggleXPStyle());
  EXPECT_EQ(store.get(L"filedialogs", L"usexpstyle", 1)->getInt32(), 0);
  // Zero alone means off; a stored value that the switch itself would not write, such as -7, still
  // reads as on.
  WySetInt32Setting(store, L"filedialogs", L"usexpstyle", -7);
  EXPECT_TRUE(CWyUtils::GetJlToggleXPStyle());
  host.profiles.m_pCurrent = nullptr;
  EXPECT_FALSE(CWyUtils::GetJlToggleXPStyle());
  CWyUtils::SetJlToggleXPStyle();
  // Two flips and the direct write of -7 make three. The flip without a current profile must not
  // add a fourth.
  EXPECT_EQ(store.m_sets, 3);
}

TEST(WyUtilsPreferences, NaturalOrder)
{
  // Digit runs compare by value, so 2 comes before 10. At equal value more leading zeros go first
  // (a01 before a1), and this outranks the text that follows. A digit run also sorts before other
  // characters, which puts a1 before a- although the code of the hyphen is lower.
  const struct
  {
    // The digit runs are longer than machine integers on purpose: twenty nines exceed the largest
    // unsigned 64-bit value, and 4294967296 and 4294967297 would tie if clamped to 32 bits. Digits
    // of other scripts count by value too: Arabic-Indic 3 is below 10 and fullwidth 12 is above 9,
    // while Arabic-Indic 1 comes after an ASCII 1 of equal value.
    const char* a;
    const char* b;
    int caseSensitive;
    // Differs from the case-sensitive column only for ABC and abc, which tie here.
    int caseInsensitive;
  } cases[] = {
    {"item2a", "item10a", -1, -1},
    {"Layer1a", "Layer1b", -1, -1},
    {"Layout9", "Layout10", -1, -1},
    {"file2", "file10", -1, -1},
    {"file10", "file9", 1, 1},
    {"a12", "a123", -1, -1},
    {"ab", "abc", -1, -1},
    {"abc", "ab", 1, 1},
    {"same", "same", 0, 0},
    {"", "", 0, 0},
    {"", "a", -1, -1},
    {"Abc", "abd", -1, -1},
    {"abd", "Abc", 1, 1},
    {"ABC", "abc", -1, 0},
    {"a01", "a1", -1, -1},
    {"a1", "a01", 1, 1},
    {"a01b", "a1c", -1, -1},
    {"a1", "a-", -1, -1},
    {"a", "a1", -1, -1},
    {"1a", "a", -1, -1},
    {"a99999999999999999999", "a100000000000000000000", -1, -1},
    {"a4294967296", "a4294967297", -1, -1},
    {"Level 2 Zone 10", "Level 2 Zone 9", 1, 1},
    {"x\u0663", "x10", -1, -1},
    {"x\uff11\uff12", "x9", 1, 1},
    {"x\u0661", "x1", 1, 1},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(order(c.a, c.b), c.caseSensitive) << c.a << " / " << c.b;
    EXPECT_EQ(order(c.a, c.b, Qt::CaseInsensitive), c.caseInsensitive) << c.a << " / " << c.b;
  }
}

TEST(WyUtilsPreferences, NaturalOrderIsAStrictWeakOrder)
{
  // Irreflexive, antisymmetric and transitive, incomparability included,
  // over every triple of a small set that mixes the hard cases.
  const QStringList names = {"a", "a1", "a01", "a001", "A1", "a1b", "a10", "a9", "a-", "ab", "", "1",
                             "01", "10", "A", "a\u0661", "b", "a1a", "a1A"};
  // The 19 names give 19 * 19 * 19 = 6859 triples for each of the two sensitivities.
  for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
    for (const QString& a : names)
    {
      EXPECT_EQ(CWyUtils::LogicalStringCompare(a, a, sensitivity), 0) << a.toStdString();
      for (const QString& b : names)
      {
        const int ab = sign(CWyUtils::LogicalStringCompare(a, b, sensitivity));
        EXPECT_EQ(ab, -sign(CWyUtils::LogicalStringCompare(b, a, sensitivity)))
          << a.toStdString() << " / " << b.toStdString();
        for (const QString& c : names)
        {
          const int bc = sign(CWyUtils::LogicalStringCompare(b, c, sensitivity));
          const int ac = sign(CWyUtils::LogicalStringCompare(a, c, sensitivity));
          const std::string triple = a.toStdString() + " / " + b.toStdString() + " / " + c.toStdString();
          // If a < b and b < c but a and c tied, this triple would pass. The triple c, a, b then
          // fails instead, since c <= a and a <= b hold while c is above b. The check therefore
          // relies on visiting the names in every arrangement.
          if (ab <= 0 && bc <= 0)
          {
            EXPECT_LE(ac, 0) << triple;
          }
          // Ties have to form groups: std::sort has undefined behaviour when a ties with b and b
          // with c, but a does not tie with c.
          if (ab == 0 && bc == 0)
          {
            EXPECT_EQ(ac, 0) << triple;
          }
        }
      }
    }
}

TEST(WyUtilsPreferences, NaturalOrderOfLayerNamesAgainstNatsort)
{
  expectOracleOrder("natural_order_case.txt", Qt::CaseSensitive);
  expectOracleOrder("natural_order_nocase.txt", Qt::CaseInsensitive);
}
