/*
 * Checks CWyString, whose master text is a QString in UTF-16 units, with a UTF-32 form and an
 * 8-bit form built from it on demand and cached. Assignments, appends and replacements work on the
 * master, while trims, insertions and removals work on the UTF-32 form, so positions count units
 * in some methods and characters in others. Narrow arguments are decoded by the string's code page
 * in some calls and as UTF-8 in others, and the expected values pin down which. The later tests
 * build both caches first and then edit, so that a stale form would show. The expected values need
 * a 32-bit wchar_t and a UTF-8 locale.
 */
#include <cstdarg>
#include <cwchar>
#include <type_traits>
#include <utility>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

#include "core/WyString.h"
#include "root/OdAnsiString.h"
#include "root/OdError.h"
#include "root/OdString.h"
#include "root/WtString.h"

namespace
{
const wchar_t kGrin[] = L"\U0001F600"; // one character, two UTF-16 units

// Makes the 8-bit comparisons compare contents: EXPECT_EQ on two char pointers would compare
// addresses.
std::string bytesOf(char const* text)
{
  return std::string(text);
}

// Copies every piece into a std::wstring, so that the result can be compared by value and outlives
// the temporary vector it is called with. The pointers from wide_strU belong to the pieces and
// would go with them.
std::vector<std::wstring> piecesOf(std::vector<CWyString> const& pieces)
{
  std::vector<std::wstring> result;
  for (CWyString const& piece : pieces)
    result.emplace_back(piece.wide_strU());
  return result;
}
} // namespace

// ---------------------------------------------------------------- storage

TEST(WyStringStorage, DefaultIsNullAndEmpty)
{
  CWyString s;
  EXPECT_TRUE(s.isNull());
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.getLength(), 0);
  // Both forms of a null string must be readable empty texts: EXPECT_STREQ tells a null pointer
  // from "" and would fail on one.
  EXPECT_STREQ(s.wide_strU(), L"");
  EXPECT_STREQ(s.ansi_str(), "");
  EXPECT_EQ(s.GetCodePage(), 0u);
}

TEST(WyStringStorage, EmptyMakesNullAgainAndKeepsCodePage)
{
  CWyString s(L"abc", 1252u);
  EXPECT_FALSE(s.isNull());
  // Here empty() is the call that clears the string; the question is isEmpty().
  s.empty();
  EXPECT_TRUE(s.isNull());
  EXPECT_EQ(s.GetCodePage(), 1252u);
  EXPECT_STREQ(s.wide_strU(), L"");
}

TEST(WyStringStorage, SupplementaryCharacterCountsTwoUnitsAndOneCharacter)
{
  // U+1F600 splits into the units D83D and DE00: 0x1F600 - 0x10000 is 0xF600, whose upper ten bits
  // 0x3D are added to D800 and lower ten bits 0x200 to DC00. With the x that makes three units but
  // two characters.
  CWyString s((std::wstring(kGrin) + L"x").c_str());
  EXPECT_EQ(s.getLength(), 3);
  EXPECT_EQ(std::wcslen(s.wide_strU()), 2u);
  EXPECT_EQ(s.wide_strU()[0], L'\U0001F600');
  // findW answers in characters, so x is at 1; in UTF-16 units, which getAtWU takes, it is at 2.
  EXPECT_EQ(s.findW(L'x'), 1);
  EXPECT_EQ(s.getAtWU(0), 0xD83D);
  EXPECT_EQ(s.getAtWU(1), 0xDE00);
}

TEST(WyStringStorage, EmbeddedNulEndsTheUtf32Form)
{
  const QChar units[] = {QChar('a'), QChar('b'), QChar(0), QChar('c')};
  CWyString s(QString(units, 4));
  // The master keeps all four units, but both UTF-32 results stop at the NUL, so a round trip
  // through wide_strU or OdString loses the NUL and the c.
  EXPECT_EQ(s.getLength(), 4);
  EXPECT_STREQ(s.wide_strU(), L"ab");
  EXPECT_EQ(static_cast<OdString>(s).getLength(), 2);
}

// The UTF-32 form, taken as a copy or read through the cache, against Qt's
// own toUcs4 (cut at its first NUL): pairs, lone and reversed surrogates at
// either end, and random units weighted towards surrogates.
TEST(WyStringStorage, Utf32FormMatchesQtsUcs4)
{
  std::vector<std::vector<char16_t>> cases = {
      {},
      {u'a'},
      {0xD83D, 0xDE00},
      {0xD83D},
      {0xDE00},
      {u'x', 0xD83D},
      {0xDE00, 0xD83D, u'y'},
      {0xD800, 0xDBFF, 0xDFFF},
      {0xFFFD, 0xFFFF, 0x00E9},
      {u'a', 0, 0xD83D, 0xDE00},
  };
  // A fixed seed makes every run test the same 200 texts, so a failure can be repeated.
  unsigned seed = 12345;
  // Unsigned arithmetic wraps by definition, which this generator depends on; with a signed seed
  // the overflow would be undefined.
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  // Four of the eight units are surrogates, two high and two low, so about half of all units drawn
  // form pairs or stand alone.
  const char16_t kUnits[] = {u'a', 0x00E9, 0x4E2D, 0xD83D, 0xDBFF, 0xDE00, 0xDC00, 0xFFFD};
  for (int n = 0; n < 200; ++n)
  {
    // Lengths run from 0 to 11. The units below are drawn from bits 8 and up, because the lowest
    // bits of such a generator repeat after a few steps.
    std::vector<char16_t> units(next() % 12);
    for (char16_t& unit : units)
      unit = kUnits[(next() >> 8) % 8];
    cases.push_back(units);
  }
  for (const auto& units : cases)
  {
    const QString text(reinterpret_cast<const QChar*>(units.data()), int(units.size()));
    const QVector<uint> ucs4 = text.toUcs4();
    std::wstring expected;
    for (uint code : ucs4)
    {
      // The wide form ends at the first NUL, so the expectation must too: the units a, 0, D83D,
      // DE00 give just "a".
      if (code == 0)
        break;
      expected += wchar_t(code);
    }
    // Two objects are needed to reach both ways of conversion. This one is converted to OdString
    // before anything has asked for its wide form; the next has called wide_strU first, so its
    // conversion finds the cache filled.
    const CWyString copied(text);
    EXPECT_EQ(std::wstring(static_cast<OdString>(copied).c_str()), expected);
    const CWyString cached(text);
    EXPECT_EQ(std::wstring(cached.wide_strU()), expected);
    EXPECT_EQ(std::wstring(static_cast<OdString>(cached).c_str()), expected);
  }
}

TEST(WyStringStorage, CodePageDecodesEightBitInputButNotTheLocalForm)
{
  CWyString s;
  // The code page has to be set before the assignment, since the bytes are decoded as they are
  // assigned.
  s.SetCodePage(1251);
  s = "\xC0";
  ASSERT_EQ(s.getLength(), 1);
  // Byte C0 is U+0410 in code page 1251, and U+0410 is D0 90 in UTF-8. One byte went in and two
  // come out.
  EXPECT_EQ(s.getAtWU(0), 0x0410);
  // The 8-bit form is the locale's encoding (UTF-8 here), not code page 1251.
  EXPECT_EQ(bytesOf(s.ansi_str()), "\xD0\x90");
  EXPECT_EQ(s.GetCodePage(), 1251u);
}

TEST(WyStringStorage, CodePageUndefinedDecodesAsWindows1252)
{
  // 0xE9 is e-acute, 0x80 the euro sign in Windows-1252.
  CWyString s;
  // Nothing has set a code page, so it is still 0, and the bytes must not be taken for UTF-8, in
  // which E9 80 is an unfinished sequence.
  s = "\xE9\x80";
  EXPECT_STREQ(s.wide_strU(), L"\u00E9\u20AC");
}

TEST(WyStringStorage, AssignmentsSetOrKeepTheCodePage)
{
  CWyString s(L"x", 1251u);
  s = L"wide";
  EXPECT_EQ(s.GetCodePage(), 1251u);
  s = "narrow";
  EXPECT_EQ(s.GetCodePage(), 1251u);
  // An OdString resets the code page to 0, unlike the two pointer assignments above, which leave
  // 1251 in place. Narrow text assigned after this would be decoded differently.
  s = OdString(L"sdk");
  EXPECT_EQ(s.GetCodePage(), 0u);
  EXPECT_STREQ(s.wide_strU(), L"sdk");

  CWyString other(L"o", 874u);
  // Between two CWyStrings the code page travels with the text, on assignment and on copy
  // construction alike.
  s = other;
  EXPECT_EQ(s.GetCodePage(), 874u);
  CWyString copy(other);
  EXPECT_EQ(copy.GetCodePage(), 874u);
}

TEST(WyStringStorage, RepeatedByteConstructorKeepsTheGivenBytes)
{
  CWyString x('x', 3);
  // The same address from two calls shows that the 8-bit form is kept and not made anew each time.
  char const* first = x.ansi_str();
  EXPECT_STREQ(first, "xxx");
  EXPECT_EQ(x.ansi_str(), first);

  // The bytes stay as given even though the text decodes to Cyrillic.
  CWyString a('\xC0', 2, 1251u);
  // Made anew from the master, the 8-bit form would be D0 90 D0 90, so the two bytes C0 C0 can
  // only be the constructor's own.
  EXPECT_STREQ(a.wide_strU(), L"\u0410\u0410");
  EXPECT_EQ(bytesOf(a.ansi_str()), "\xC0\xC0");
}

TEST(WyStringStorage, NulCharacterGivesEmptyNonNullText)
{
  CWyString s(L"abc");
  // A NUL character leaves a text of length 0 that is not null, while empty() makes the string
  // null. Code that tests isNull sees the difference.
  s = '\0';
  EXPECT_TRUE(s.isEmpty());
  EXPECT_FALSE(s.isNull());
  s = 'A';
  EXPECT_STREQ(s.wide_strU(), L"A");
  s = L'\U0001F600'; // a single wide character keeps only its low 16 bits
  EXPECT_EQ(s.getLength(), 1);
  EXPECT_EQ(s.getAtWU(0), 0xF600);
}

TEST(WyStringStorage, QStringReferenceShowsLaterChanges)
{
  CWyString s(L"ab");
  // The conversion must yield the string's own QString: bound to a temporary copy, ref would still
  // read "ab" after the append.
  QString const& ref = s;
  s += L"cd";
  EXPECT_EQ(ref, QString("abcd"));
  s.empty();
  EXPECT_TRUE(ref.isNull());
}

TEST(WyStringStorage, CopiesShareTheQtTextAndNotTheCaches)
{
  CWyString s(std::wstring(4096, L'q').c_str());
  // Fills the source's wide cache before the copy is made, so that the last check can show it
  // unharmed by the copy's append.
  s.wide_strU();
  CWyString copy(s);
  // Equal data pointers mean that the copy shares Qt's buffer. The append below must detach the
  // copy first, or the source would grow to 4097 as well.
  EXPECT_EQ(static_cast<QString const&>(copy).constData(),
            static_cast<QString const&>(s).constData());
  copy += L"!";
  EXPECT_EQ(s.getLength(), 4096);
  EXPECT_EQ(copy.getLength(), 4097);
  EXPECT_EQ(std::wcslen(s.wide_strU()), 4096u);
}

// std::vector moves its elements on growth only if their move constructor cannot throw; otherwise
// it copies them, and the cached forms would have to be built again.
static_assert(std::is_nothrow_move_constructible_v<CWyString> && std::is_nothrow_move_assignable_v<CWyString>);

TEST(WyStringStorage, MovesHandOverTextCachesAndCodePageAndLeaveTheSourceEmpty)
{
  // The UTF-32 cache changes hands: the moved-to string shows the very form
  // the source had made, which no copy would.
  CWyString source(L"moved", 1252u);
  // The address is kept, not the text: the checks below compare pointers, which only a handed-over
  // buffer can satisfy.
  wchar_t const* wide = source.wide_strU();
  CWyString constructed(std::move(source));
  EXPECT_EQ(constructed.wide_strU(), wide);
  EXPECT_EQ(constructed.GetCodePage(), 1252u);

  CWyString assigned(L"old", 1251u);
  // Builds an 8-bit form of "old" in the target. If the move kept it, the check for "moved" below
  // would read "old".
  assigned.ansi_str();
  assigned = std::move(constructed);
  EXPECT_EQ(assigned.wide_strU(), wide);
  EXPECT_STREQ(assigned.ansi_str(), "moved");
  EXPECT_EQ(assigned.GetCodePage(), 1252u);

  // Both sources are left as a default string is, and stay usable.
  for (CWyString* moved : {&source, &constructed})
  {
    EXPECT_TRUE(moved->isNull());
    EXPECT_TRUE(moved->isEmpty());
    EXPECT_EQ(moved->GetCodePage(), 0u);
    // The source's wide buffer now belongs to another string, so the source must give up its
    // pointer to it and show an empty text of its own.
    EXPECT_STREQ(moved->wide_strU(), L"");
    EXPECT_STREQ(moved->ansi_str(), "");
    *moved += L"again";
    EXPECT_STREQ(moved->wide_strU(), L"again");
  }
}

TEST(WyStringStorage, SelfMoveKeepsTheString)
{
  CWyString s(L"self", 1252u);
  s.wide_strU();
  // Source and target are one object here. A move that takes the text and then resets its source
  // would leave the string empty.
  CWyString& alias = s;
  s = std::move(alias);
  EXPECT_STREQ(s.wide_strU(), L"self");
  EXPECT_STREQ(s.ansi_str(), "self");
  EXPECT_EQ(s.GetCodePage(), 1252u);
}

TEST(WyStringStorage, ChangesDropTheCaches)
{
  CWyString s(L"abc");
  // These two calls fill both caches; without them the later checks would only see forms built
  // after the edit.
  EXPECT_STREQ(s.ansi_str(), "abc");
  EXPECT_STREQ(s.wide_strU(), L"abc");
  s += L"d";
  EXPECT_STREQ(s.ansi_str(), "abcd");
  EXPECT_STREQ(s.wide_strU(), L"abcd");
  s.makeUpper();
  EXPECT_STREQ(s.ansi_str(), "ABCD");
  // An edit of the UTF-32 form keeps that form and drops the 8-bit one.
  s.trimRightW(L'D');
  EXPECT_STREQ(s.wide_strU(), L"ABC");
  EXPECT_STREQ(s.ansi_str(), "ABC");
  // The trim worked on the UTF-32 form, so the master has to follow it as well.
  EXPECT_EQ(static_cast<QString const&>(s), QString("ABC"));
}

TEST(WyStringStorage, EightBitAccessAndStaticConstructors)
{
  // The 8-bit form is 68 C3 A9, three bytes for two characters, so getAtA(1) is the lead byte of
  // the second character and getAtA(3) the terminator.
  CWyString s(L"h\u00E9");
  EXPECT_EQ(s.getAtA(1), '\xC3');
  EXPECT_EQ(s.getAtA(3), 0); // at the 8-bit length
  // A null pointer counts as empty text in both static constructors.
  EXPECT_EQ(CWyString::from_ansi_str(static_cast<char const*>(nullptr)).getLength(), 0);
  EXPECT_EQ(CWyString::from_utf8_str(static_cast<char const*>(nullptr)).getLength(), 0);
  EXPECT_STREQ(CWyString::from_utf8_str("\xE2\x82\xAC").wide_strU(), L"\u20AC");
  // from_ansi_str reads by the locale: C3 A9 becomes one character, where Windows-1252 would make
  // two.
  EXPECT_STREQ(CWyString::from_ansi_str(std::string("\xC3\xA9")).wide_strU(), L"\u00E9");
}

TEST(WyStringStorage, Utf8FormComesFromTheUtf32Form)
{
  CWyString s((std::wstring(L"\u00E9\u20AC") + kGrin).c_str());
  // The characters take 2, 3 and 4 bytes. Encoding the last one surrogate by surrogate would give
  // six bytes for it, which is not valid UTF-8.
  EXPECT_EQ(s.utf8_str(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(CWyString().utf8_str(), "");
}

TEST(WyStringStorage, LengthTakingConstructors)
{
  EXPECT_STREQ(CWyString(L"abcdef", 3).wide_strU(), L"abc");
  // A length of -1 takes the whole text up to its terminator.
  EXPECT_STREQ(CWyString(L"abcdef", -1).wide_strU(), L"abcdef");
  EXPECT_STREQ(CWyString("abcdef", 2).wide_strU(), L"ab");
  EXPECT_STREQ(CWyString("\xC0\xC1", 1, 1251u).wide_strU(), L"\u0410");
  EXPECT_STREQ(CWyString(OdAnsiString("\xC1"), 1251u).wide_strU(), L"\u0411");
  // With a character first, the number is a repeat count and not a length.
  EXPECT_STREQ(CWyString(L'z', 2).wide_strU(), L"zz");
  EXPECT_EQ(CWyString(L'z', 2, 1252u).GetCodePage(), 1252u);
  // The page to map is the argument; the string's own code page is 0 here and plays no part.
  EXPECT_EQ(CWyString().GetCadCodePage(1252), CP_ANSI_1252);
}

TEST(WyStringStorage, WtStringConversionThrowsNotSupported)
{
  CWyString s(L"abc");
  try
  {
    // Binding the reference runs the conversion operator, which throws, so FAIL is reached only if
    // it returns.
    Wt::WString const& w = s;
    (void)w;
    FAIL() << "no exception";
  }
  catch (OdError const& e)
  {
    EXPECT_EQ(e.code(), eNotSupported);
  }
  EXPECT_STREQ(s.wide_strU(), L"abc");
  const Wt::WString w;
  // The 1252 passed in is dropped along with the text: the result is like a default string.
  CWyString fromW(w, 1252u);
  EXPECT_TRUE(fromW.isNull());
  EXPECT_EQ(fromW.GetCodePage(), 0u);
}

// ---------------------------------------------------------------- editing

TEST(WyStringEdit, AppendingAndConcatenationCodePages)
{
  CWyString left(L"a", 1251u);
  // The narrow operand is decoded with the left string's page, so C0 becomes U+0410 as in code
  // page 1251.
  CWyString r1 = left + "\xC0";
  EXPECT_STREQ(r1.wide_strU(), L"a\u0410");
  EXPECT_EQ(r1.GetCodePage(), 1251u);

  CWyString r2 = left + CWyString(L"b", 1252u);
  EXPECT_STREQ(r2.wide_strU(), L"ab");
  // Left and right had 1251 and 1252, and the sum keeps neither.
  EXPECT_EQ(r2.GetCodePage(), 0u);

  // The type of the operand decides: a narrow character or a text on the right keeps 1251, but a
  // wide character on the right or a wide text on the left gives 0.
  EXPECT_EQ((left + 'c').GetCodePage(), 1251u);
  EXPECT_EQ((left + L'c').GetCodePage(), 0u);
  EXPECT_EQ((left + L"c").GetCodePage(), 1251u);
  EXPECT_EQ((L"c" + left).GetCodePage(), 0u);

  CWyString grin = L'\U0001F600' + left; // a wide character on the left stays whole
  EXPECT_EQ(grin.getLength(), 3);
  // A NUL on the left adds nothing, just as appending one does below, so the length stays 1.
  EXPECT_EQ((L'\0' + left).getLength(), 1);

  CWyString s(L"x");
  s += '\0';
  s += 'y';
  s += OdString(L"z");
  s += L'!';
  EXPECT_STREQ(s.wide_strU(), L"xyz!");
}

TEST(WyStringEdit, ComparisonsUseTheirOwnUnitOrder)
{
  // U+1F600 is D83D DE00 in UTF-16, which sorts below U+E000; in code points it is above.
  CWyString grin(kGrin);
  CWyString priv(L"\uE000");
  // Both calls compare the same two texts and get opposite signs: against a CWyString the units
  // D83D and E000 decide, against a wide pointer the code points 1F600 and E000. Exchanging one
  // overload for the other can change a sort order.
  EXPECT_LT(grin.compare(priv), 0);
  EXPECT_GT(grin.compare(L"\uE000"), 0);
  EXPECT_TRUE(grin < priv);

  CWyString abc(L"Abc");
  EXPECT_EQ(abc.compare(L"Abc"), 0);
  EXPECT_NE(abc.compareA("abc"), 0);
  EXPECT_EQ(abc.compareNoCase(L"aBC"), 0);
  EXPECT_EQ(abc.compareNoCase(CWyString(L"ABC")), 0);
  EXPECT_TRUE(abc.equalNoCase(L"abc"));
  EXPECT_FALSE(abc.equalNoCase(CWyString(L"abd")));
}

TEST(WyStringEdit, NoCaseEightBitComparisonsDecodeUtf8WhateverTheCodePage)
{
  CWyString s(L"\u00C4rger", 1251u);
  // In code page 1251 the bytes C3 A4 would be two characters, so equality shows that the string's
  // own page is not used here.
  EXPECT_EQ(s.compareNoCaseA("\xC3\xA4RGER"), 0);
  EXPECT_TRUE(s.startsWith("\xC3\x84r"));
  EXPECT_TRUE(s.startsWithNoCase("\xC3\xA4R"));
  EXPECT_FALSE(s.startsWith("\xC3\xA4"));
}

TEST(WyStringEdit, PrefixTests)
{
  CWyString s(L"Hello");
  EXPECT_TRUE(s.startsWith(L"He"));
  EXPECT_FALSE(s.startsWith(L"he"));
  EXPECT_TRUE(s.startsWithNoCase(L"he"));
  const wchar_t h = L'H';
  const char lower = 'h';
  EXPECT_TRUE(s.startsWith(h));
  EXPECT_FALSE(s.startsWith(lower));
  EXPECT_TRUE(s.startsWithNoCase(lower));
  const wchar_t wideLower = L'h';
  EXPECT_TRUE(s.startsWithNoCase(wideLower));
}

TEST(WyStringEdit, SubstringsCountUtf16UnitsAndClamp)
{
  CWyString s((std::wstring(kGrin) + L"abc").c_str(), 1252u);
  // The text has five units, D83D DE00 a b c, so 2 skips the whole first character; 1 would cut
  // the pair.
  EXPECT_STREQ(s.mid(2).wide_strU(), L"abc");
  // Only two units follow position 3, so the count of 10 is cut to two.
  EXPECT_STREQ(s.mid(3, 10).wide_strU(), L"bc");
  EXPECT_STREQ(s.left(2).wide_strU(), kGrin);
  EXPECT_STREQ(s.right(2).wide_strU(), L"bc");
  EXPECT_STREQ(s.right(99).mid(2).wide_strU(), L"abc");
  // Substrings do not inherit the 1252 of their source.
  EXPECT_EQ(s.mid(2).GetCodePage(), 0u);
}

TEST(WyStringEdit, CaseAndReplacement)
{
  CWyString s(L"a-b-a");
  s.replaceA('a', 'x');
  EXPECT_STREQ(s.wide_strU(), L"x-b-x");
  s.replaceW(L'-', L'+');
  EXPECT_STREQ(s.wide_strU(), L"x+b+x");
  s.replace(L"+b+", L"<>");
  EXPECT_STREQ(s.wide_strU(), L"x<>x");
  // C3 A9 is read as UTF-8 and gives one character, although an assignment of the same bytes under
  // code page 0 would decode them as Windows-1252 and give two.
  s.replaceA("<>", "\xC3\xA9");
  EXPECT_STREQ(s.wide_strU(), L"x\u00E9x");
  EXPECT_STREQ(s.makeUpper().wide_strU(), L"X\u00C9X");
  EXPECT_STREQ(s.makeLower().wide_strU(), L"x\u00E9x");
}

TEST(WyStringEdit, Utf32EditsCountCharacters)
{
  CWyString s((std::wstring(kGrin) + L"ac").c_str());
  // Characters are counted: position 2 is after the a, and the result is the new count of 4, while
  // getLength below gives 5 units.
  EXPECT_EQ(s.insertW(2, L'b'), 4);
  EXPECT_STREQ(s.wide_strU(), (std::wstring(kGrin) + L"abc").c_str());
  EXPECT_EQ(s.getLength(), 5);
  // Deleting one character takes both of its surrogates, so the master loses two units.
  EXPECT_EQ(s.deleteChars(0, 1), 3);
  EXPECT_STREQ(s.wide_strU(), L"abc");
  // The position may equal the length, which appends.
  EXPECT_EQ(s.insert(3, L"de"), 5);
  EXPECT_EQ(s.removeW(L'z'), 0);
  EXPECT_STREQ(s.wide_strU(), L"abcde");
  EXPECT_EQ(s.removeW(L'b'), 1);
  // The argument points into the cached form that this call changes. The result must be "acde"
  // twice, 8 characters, and not a mix of old and new text.
  EXPECT_EQ(s.insert(0, s.wide_strU()), 8); // inserting our own text is safe
  EXPECT_STREQ(s.wide_strU(), L"acdeacde");
}

TEST(WyStringEdit, EightBitEditArgumentsUseTheCodePage)
{
  CWyString s(L"\u0410x\u0410", 1251u);
  // Searching and removing decode their narrow arguments by code page: C0 is U+0410 in 1251 and
  // occurs twice. As UTF-8 a lone C0 would match nothing.
  EXPECT_EQ(s.removeA('\xC0'), 2);
  EXPECT_STREQ(s.wide_strU(), L"x");
  EXPECT_EQ(s.insertA(0, '\xC1'), 2);
  EXPECT_EQ(s.insertA(2, "\xC2\xC3"), 4);
  EXPECT_STREQ(s.wide_strU(), L"\u0411x\u0412\u0413");
  EXPECT_EQ(s.findA('\xC2'), 2);
  EXPECT_EQ(s.findA("\xC2\xC3"), 2);
  // The start position is included in the search, so a match at 3 is found from 3.
  EXPECT_EQ(s.findA("\xC3", 3), 3);
  EXPECT_EQ(s.reverseFindA('\xC1'), 0);
  // The set is x and U+0413, at 1 and 3 in the text, and the lowest position wins, whatever the
  // order of the set.
  EXPECT_EQ(s.findOneOfA("x\xC3"), 1);
}

TEST(WyStringEdit, Trimming)
{
  struct Case
  {
    const wchar_t* text;
    const char* set;
    const wchar_t* right;
    const wchar_t* left;
  };
  const Case cases[] = {
    {L"--ab+-+", "+-", L"--ab", L"ab+-+"},
    {L"ab", "+-", L"ab", L"ab"},
    {L"+-+", "+-", L"", L""},
  };
  for (Case const& c : cases)
  {
    // Trimming edits the string itself, so each side needs its own copy of the text.
    CWyString r(c.text), l(c.text);
    EXPECT_STREQ(r.trimRightA(c.set).wide_strU(), c.right) << c.set;
    EXPECT_STREQ(l.trimLeftA(c.set).wide_strU(), c.left) << c.set;
  }
  CWyString ws(L" \t x \n");
  EXPECT_STREQ(ws.trimLeft().wide_strU(), L"x \n");
  EXPECT_STREQ(ws.trimRight().wide_strU(), L"x");
  CWyString chars(L"..a..");
  // Each trim returns the string it has edited, which lets calls be chained on one object.
  EXPECT_STREQ(chars.trimLeftA('.').trimRightW(L'.').wide_strU(), L"a");
  CWyString set(L"xyaxy");
  EXPECT_STREQ(set.trimLeft(L"yx").trimRight(L"xy").wide_strU(), L"a");
}

TEST(WyStringEdit, Searching)
{
  CWyString s((std::wstring(kGrin) + L"abcabc").c_str());
  EXPECT_EQ(s.find(L"bc"), 2);
  // Positions are in characters, with the emoji at 0 and abcabc at 1 to 6, so from 3 on the next
  // "bc" is at 5.
  EXPECT_EQ(s.find(L"bc", 3), 5);
  EXPECT_EQ(s.find(CWyString(L"ca")), 3);
  EXPECT_EQ(s.find(L"zz"), -1);
  EXPECT_EQ(s.findW(L'a', 2), 4);
  EXPECT_EQ(s.findW(L'q'), -1);
  EXPECT_EQ(s.reverseFindW(L'a'), 4);
  // The b at 2 comes before the c at 3, although c is named first in the set.
  EXPECT_EQ(s.findOneOf(L"cb"), 2);
  EXPECT_EQ(s.findOneOf(L"qz"), -1);
}

TEST(WyStringEdit, FormatKeepsOrResetsTheCodePage)
{
  CWyString s(L"", 1251u);
  s.format(L"%d-%ls-%s", 42, L"w", "n");
  EXPECT_STREQ(s.wide_strU(), L"42-w-n");
  EXPECT_EQ(s.GetCodePage(), 1251u);
  // The format with a single OdString resets the code page to 0, where the variadic call above
  // kept 1251.
  s.format(L"<%ls>", OdString(L"v"));
  EXPECT_STREQ(s.wide_strU(), L"<v>");
  EXPECT_EQ(s.GetCodePage(), 0u);
  // 2.25 is exact in binary and lies halfway, so printf rounds it to the even digit, 2.2, and pads
  // to five places: 002.2.
  s.formatA("%s %05.1f", "\xC3\xA9", 2.25);
  EXPECT_STREQ(s.wide_strU(), L"\u00E9 002.2");
}

TEST(WyStringEdit, ArgUsesQtPlaceholders)
{
  CWyString p(L"[%1]", 1252u);
  const unsigned short zero = '0';
  // 255 is ff in base 16 and is filled to width 4 with zeros on the left; the negative width
  // further down fills on the right.
  EXPECT_STREQ(p.arg(255LL, 4, 16, zero).wide_strU(), L"[00ff]");
  EXPECT_STREQ(p.arg(18446744073709551615ULL).wide_strU(), L"[18446744073709551615]");
  EXPECT_STREQ(p.arg('c', 3).wide_strU(), L"[  c]");
  EXPECT_STREQ(p.arg(1.5, 0, 'f', 2).wide_strU(), L"[1.50]");
  const unsigned short dot = '.';
  EXPECT_STREQ(p.arg(CWyString(L"x"), -3, dot).wide_strU(), L"[x..]");
  EXPECT_EQ(p.arg(1LL).GetCodePage(), 0u);
  // arg returns a new string and leaves the pattern as it was, which is why p serves every call
  // here.
  EXPECT_STREQ(p.wide_strU(), L"[%1]");
}

TEST(WyStringEdit, MultiArg)
{
  const CWyString a(L"A"), b(L"B"), c(L"C");
  const CWyString* args[10] = {&a, &b, &c, &a, &b, &c, &a, &b, &c, &a};
  CWyString p(L"%3%1%2");
  // Counts from 1 to 9 are accepted. Both neighbours, 0 and 10, give a null string, although the
  // array holds ten pointers.
  EXPECT_TRUE(p.multiArg(0, args).isNull());
  EXPECT_TRUE(p.multiArg(10, args).isNull());
  EXPECT_STREQ(CWyString(L"<%1>").multiArg(1, args).wide_strU(),
               CWyString(L"<%1>").arg(a).wide_strU());
  // %n stands for args[n - 1], so %3%1%2 reads C, A, B.
  EXPECT_STREQ(p.multiArg(3, args).wide_strU(), L"CAB");
  EXPECT_STREQ(CWyString(L"%9%8%7%6%5%4%3%2%1").multiArg(9, args).wide_strU(), L"CBACBACBA");
}

TEST(WyStringEdit, HtmlEncoding)
{
  CWyString s(L"a <b> & c");
  EXPECT_TRUE(s.EncodeHTML());
  // The ampersand has to be encoded before the other characters: later, it would turn the finished
  // &lt; into &amp;lt;.
  EXPECT_STREQ(s.wide_strU(), L"a&nbsp;&lt;b&gt;&nbsp;&amp;&nbsp;c");
  // DecodeHTML reports false and leaves the encoded text alone, so a caller cannot use it to undo
  // EncodeHTML.
  EXPECT_FALSE(s.DecodeHTML());
  EXPECT_STREQ(s.wide_strU(), L"a&nbsp;&lt;b&gt;&nbsp;&amp;&nbsp;c");
}

TEST(WyStringEdit, SplitSkipsEmptyPieces)
{
  struct Case
  {
    const wchar_t* text;
    std::vector<std::wstring> pieces;
  };
  const Case cases[] = {
    {L"", {}},
    {L"a,,b", {L"a", L"b"}},
    {L",a,", {L"a"}},
    {L",,,", {}},
    {L"abc", {L"abc"}},
  };
  for (Case const& c : cases)
  {
    EXPECT_EQ(piecesOf(CWyString(c.text).SplitW(L',')), c.pieces) << c.text;
    EXPECT_EQ(piecesOf(CWyString(c.text).SplitA(',')), c.pieces) << c.text;
  }
  // The pieces carry code page 0.
  EXPECT_EQ(CWyString(L"x,y").SplitW(L',')[1].GetCodePage(), 0u);
}

// ---------------------------------------------------------------- caches after edits

namespace
{
// The string every edit below starts from, with both cached forms built.
const wchar_t kEditStart[] = L"  Ab-a  ";

// vformat wants a va_list, which only a function with variable arguments can make, so a lambda in
// the table below goes through this one. fmt must stay the last named parameter for va_start.
CWyString& callVformat(CWyString& s, wchar_t const* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  s.vformat(fmt, args);
  va_end(args);
  return s;
}

CWyString& callVformatA(CWyString& s, char const* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  s.vformatA(fmt, args);
  va_end(args);
  return s;
}

// Every form of the string shows the text: the master, the UTF-32 form (and
// the UTF-8 form made from it) and the 8-bit form, here the locale's UTF-8.
void expectEveryFormShows(CWyString const& s, std::wstring const& expected, char const* what)
{
  // fromWCharArray splits characters above U+FFFF into pairs, so the master can be compared with
  // it unit by unit.
  const QString text = QString::fromWCharArray(expected.c_str(), static_cast<int>(expected.size()));
  EXPECT_EQ(static_cast<QString const&>(s), text) << what;
  EXPECT_EQ(std::wstring(s.wide_strU()), expected) << what;
  EXPECT_EQ(std::wstring(static_cast<OdString>(s).c_str()), expected) << what;
  EXPECT_EQ(s.utf8_str(), text.toUtf8().toStdString()) << what;
  EXPECT_EQ(bytesOf(s.ansi_str()), text.toLocal8Bit().toStdString()) << what;
}
} // namespace

TEST(WyStringCaches, EveryEditShowsInBothCachedForms)
{
  struct Case
  {
    const char* what;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*edit)(CWyString&);
    const wchar_t* expected;
  };
  // Each expected text follows from the eight characters of kEditStart: trimRight(L" a-") drops
  // two blanks, then a, then the hyphen, leaving "  Ab", and insert at 8 is an append.
  const Case cases[] = {
    // assignment
    {"= CWyString", [](CWyString& s) { s = CWyString(L"other"); }, L"other"},
    {"= OdString", [](CWyString& s) { s = OdString(L"od"); }, L"od"},
    {"= char const*", [](CWyString& s) { s = "\xE9t\xE9"; }, L"\u00E9t\u00E9"}, // code page 1252
    {"= OdAnsiString", [](CWyString& s) { s = OdAnsiString("ansi"); }, L"ansi"},
    {"= char", [](CWyString& s) { s = 'c'; }, L"c"},
    {"= wchar_t", [](CWyString& s) { s = L'w'; }, L"w"},
    {"= wchar_t const*", [](CWyString& s) { s = L"wide"; }, L"wide"},
    {"empty", [](CWyString& s) { s.empty(); }, L""},
    // appending
    {"+= CWyString", [](CWyString& s) { s += CWyString(L"+s"); }, L"  Ab-a  +s"},
    {"+= wchar_t const*", [](CWyString& s) { s += L"+w"; }, L"  Ab-a  +w"},
    {"+= OdString", [](CWyString& s) { s += OdString(L"+o"); }, L"  Ab-a  +o"},
    {"+= char const*", [](CWyString& s) { s += "+\xE9"; }, L"  Ab-a  +\u00E9"},
    {"+= char", [](CWyString& s) { s += '!'; }, L"  Ab-a  !"},
    {"+= wchar_t", [](CWyString& s) { s += L'?'; }, L"  Ab-a  ?"},
    // case and replacement on the master
    {"makeUpper", [](CWyString& s) { s.makeUpper(); }, L"  AB-A  "},
    {"makeLower", [](CWyString& s) { s.makeLower(); }, L"  ab-a  "},
    {"replaceA(char, char)", [](CWyString& s) { s.replaceA('a', 'o'); }, L"  Ab-o  "},
    {"replaceW", [](CWyString& s) { s.replaceW(L'-', L'='); }, L"  Ab=a  "},
    {"replaceA(text, text)", [](CWyString& s) { s.replaceA("b-", "B+"); }, L"  AB+a  "},
    {"replace", [](CWyString& s) { s.replace(L"-a", L"_z"); }, L"  Ab_z  "},
    {"EncodeHTML", [](CWyString& s) { s.EncodeHTML(); }, L"&nbsp;&nbsp;Ab-a&nbsp;&nbsp;"},
    // edits of the UTF-32 form
    {"trimRight", [](CWyString& s) { s.trimRight(); }, L"  Ab-a"},
    {"trimLeft", [](CWyString& s) { s.trimLeft(); }, L"Ab-a  "},
    {"trimRightA(char)", [](CWyString& s) { s.trimRightA(' '); }, L"  Ab-a"},
    {"trimLeftA(char)", [](CWyString& s) { s.trimLeftA(' '); }, L"Ab-a  "},
    {"trimRightW", [](CWyString& s) { s.trimRightW(L' '); }, L"  Ab-a"},
    {"trimLeftW", [](CWyString& s) { s.trimLeftW(L' '); }, L"Ab-a  "},
    {"trimRightA(set)", [](CWyString& s) { s.trimRightA(" a"); }, L"  Ab-"},
    {"trimLeftA(set)", [](CWyString& s) { s.trimLeftA(" A"); }, L"b-a  "},
    {"trimRight(set)", [](CWyString& s) { s.trimRight(L" a-"); }, L"  Ab"},
    {"trimLeft(set)", [](CWyString& s) { s.trimLeft(L" Ab"); }, L"-a  "},
    {"removeA", [](CWyString& s) { s.removeA('a'); }, L"  Ab-  "},
    {"removeW", [](CWyString& s) { s.removeW(L' '); }, L"Ab-a"},
    {"insertA(pos, char)", [](CWyString& s) { s.insertA(2, 'q'); }, L"  qAb-a  "},
    {"insertW", [](CWyString& s) { s.insertW(0, L'q'); }, L"q  Ab-a  "},
    {"insertA(pos, text)", [](CWyString& s) { s.insertA(4, "qq"); }, L"  Abqq-a  "},
    {"insert", [](CWyString& s) { s.insert(8, L"!"); }, L"  Ab-a  !"},
    {"deleteChars", [](CWyString& s) { s.deleteChars(0, 2); }, L"Ab-a  "},
    // formatting
    {"format(...)", [](CWyString& s) { s.format(L"%ls|%d", L"f", 1); }, L"f|1"},
    {"vformat", [](CWyString& s) { callVformat(s, L"%ls|%d", L"v", 2); }, L"v|2"},
    {"format(fmt, OdString)", [](CWyString& s) { s.format(L"<%ls>", OdString(L"o")); }, L"<o>"},
    {"formatA", [](CWyString& s) { s.formatA("%s|%d", "a", 3); }, L"a|3"},
    {"vformatA", [](CWyString& s) { callVformatA(s, "%s|%d", "b", 4); }, L"b|4"},
  };
  for (Case const& c : cases)
  {
    // A case whose edit left the text as it was could not show a stale cache.
    ASSERT_NE(std::wstring(c.expected), kEditStart) << c.what;
    // Code page 1252 is needed by the two rows with byte E9, which must decode to U+00E9.
    CWyString s(kEditStart, 1252u);
    // Both caches have to exist before the edit: built afterwards, they would be right even if the
    // edit forgot to drop them.
    s.wide_strU();
    s.ansi_str();
    c.edit(s);
    expectEveryFormShows(s, c.expected, c.what);
  }
}

TEST(WyStringCaches, CachesMadeByConstructorsGiveWayToEdits)
{
  // The repeated-byte constructor fills the 8-bit cache with its bytes, the
  // OdString constructor the UTF-32 cache with its text.
  CWyString bytes('x', 3);
  bytes.replaceA('x', 'y');
  expectEveryFormShows(bytes, L"yyy", "repeated bytes");
  CWyString od(OdString(L"od"));
  od.replaceA('o', '0');
  expectEveryFormShows(od, L"0d", "OdString");
}

TEST(WyStringCaches, CopiesKeepTheirOwnCaches)
{
  CWyString s(L"one");
  s.wide_strU();
  s.ansi_str();
  CWyString copy(s);
  copy.wide_strU();
  copy.ansi_str();
  s.replaceA('o', '1');
  expectEveryFormShows(s, L"1ne", "edited");
  expectEveryFormShows(copy, L"one", "copy");
  // The copy still holds caches of "one", which the assignment must replace or drop.
  copy = s;
  expectEveryFormShows(copy, L"1ne", "assigned");
}

// ---------------------------------------------------------------- UTF-8 at the length boundaries

TEST(WyStringUtf8, EncodingAndDecodingAtTheLengthBoundaries)
{
  // Bytes from Python's chr(cp).encode('utf-8').
  struct Case
  {
    char32_t cp;
    const char* utf8;
    int utf16Units;
  };
  // UTF-8 needs 1 byte up to 7F, 2 up to 7FF, 3 up to FFFF and 4 above, so the rows sit on both
  // sides of each step. D7FF and E000 enclose the surrogates, which are no characters.
  const Case cases[] = {
    {0x7F, "\x7F", 1},
    {0x80, "\xC2\x80", 1},
    {0x7FF, "\xDF\xBF", 1},
    {0x800, "\xE0\xA0\x80", 1},
    {0xD7FF, "\xED\x9F\xBF", 1},
    {0xE000, "\xEE\x80\x80", 1},
    {0xFFFF, "\xEF\xBF\xBF", 1},
    {0x10000, "\xF0\x90\x80\x80", 2},
    {0x10FFFF, "\xF4\x8F\xBF\xBF", 2},
  };
  for (Case const& c : cases)
  {
    // Neighbours on both sides catch a length that is one byte off.
    const std::wstring wide = L"a" + std::wstring(1, static_cast<wchar_t>(c.cp)) + L"b";
    const std::string utf8 = std::string("a") + c.utf8 + "b";
    const CWyString s(wide.c_str());
    // The two neighbours take one unit each, hence 2 plus the units of the character.
    EXPECT_EQ(s.getLength(), 2 + c.utf16Units) << std::hex << c.cp;
    EXPECT_EQ(s.utf8_str(), utf8) << std::hex << c.cp;
    EXPECT_EQ(bytesOf(s.ansi_str()), utf8) << std::hex << c.cp; // the locale is UTF-8
    EXPECT_EQ(s.getAtA(1), c.utf8[0]) << std::hex << c.cp;

    const CWyString decoded = CWyString::from_utf8_str(utf8);
    EXPECT_EQ(std::wstring(decoded.wide_strU()), wide) << std::hex << c.cp;
    EXPECT_EQ(decoded.getLength(), 2 + c.utf16Units) << std::hex << c.cp;
    EXPECT_EQ(std::wstring(CWyString::from_ansi_str(utf8).wide_strU()), wide) << std::hex << c.cp;
  }
}

// Each append grows the text in place by amortised steps: a copy of the
// whole text per append made long texts quadratic (a 10^5-item chain took
// seconds to print). Every form of += is counted by its buffer changes.
TEST(WyStringStorage, AppendsGrowInPlace)
{
  struct Case
  {
    const char* label;
    void (*append)(CWyString&);
  };
  const Case cases[] = {
    {"wide text", [](CWyString& s) { s += L"ab"; }},
    {"string", [](CWyString& s) { s += CWyString(L"ab"); }},
    {"narrow text", [](CWyString& s) { s += "ab"; }},
    {"character", [](CWyString& s) { s += 'a'; }},
    {"wide character", [](CWyString& s) { s += L'a'; }},
  };
  const int kAppends = 100000;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    CWyString text;
    int buffers = 0;
    // Starting from null makes the first buffer count as a change too.
    const QChar* pLast = nullptr;
    for (int i = 0; i < kAppends; ++i)
    {
      c.append(text);
      // constData on a const reference does not detach; a detaching access could itself change the
      // buffer and spoil the count.
      const QChar* pData = static_cast<const QString&>(text).constData();
      if (pData != pLast)
      {
        pLast = pData;
        ++buffers;
      }
    }
    // The forms add one or two units per append, so the final length is 100000 or 200000.
    EXPECT_GE(text.getLength(), kAppends);
    // Growth by doubling would need about 17 buffers for 100000 units, so 200 leaves room for
    // smaller steps but not for a new buffer at each append.
    EXPECT_LT(buffers, 200);
  }
}
