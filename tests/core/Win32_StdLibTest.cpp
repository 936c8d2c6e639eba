/*
 * Checks CWin32_StdLib's replacements for the Windows runtime functions by their return codes and
 * by what they leave in the destination. Buffer starts each destination with known characters and
 * compares all of them, so a stray write behind the terminator shows as well as a wrong text.
 * Expected texts for case conversion and _itow are read through Win32StdLibOracle, the others
 * stand in the tests. The wcstok, locale and environment tests touch state that the whole process
 * shares, so they restore it or depend on what ran before.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "core/Win32StdLibOracle.h"
#include "core/Win32_StdLib.h"

namespace
{
typedef CWin32_StdLib Lib;

// A buffer of known content: the text, its NUL, then '#' up to the size.
template <class Ch, unsigned int N>
struct Buffer
{
  // The text and its NUL must fit into N characters, because the copy is not bounded.
  explicit Buffer(const Ch* text)
  {
    // The filler goes in first, so that what lies behind the NUL is known: Buffer<wchar_t,
    // 5>(L"ab") holds a, b, NUL, #, #.
    std::fill(chars, chars + N, Ch('#'));
    std::copy(text, text + std::char_traits<Ch>::length(text) + 1, chars);
  }
  // Takes N characters by count and does not stop at a NUL, so comparisons also see what follows
  // the terminator.
  std::basic_string<Ch> all() const { return std::basic_string<Ch>(chars, N); }
  Ch chars[N];
};

// Switches the C library to a UTF-8 locale for the test's lifetime.
class Utf8Locale
{
public:
  // With a null name setlocale only reports the current locale. The result is copied into a string
  // because a later setlocale call may overwrite it.
  Utf8Locale() : m_saved(std::setlocale(LC_CTYPE, nullptr))
  {
    // A refused locale leaves the old one in force; active() then lets the test skip.
    m_active = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  }
  // Runs also when GTEST_SKIP returns early, so later tests get the old locale back.
  ~Utf8Locale() { std::setlocale(LC_CTYPE, m_saved.c_str()); }
  bool active() const { return m_active; }

private:
  std::string m_saved;
  bool m_active = false;
};
} // namespace

TEST(Win32_StdLib, BoundedLengthsStopAtTheNulOrTheBound)
{
  // The result is the smaller of the length and the bound, 3 for bound 10 and 2 for bound 2. Null
  // counts as an empty text.
  EXPECT_EQ(Lib::wcsnlen(L"abc", 10), 3u);
  EXPECT_EQ(Lib::wcsnlen(L"abc", 2), 2u);
  EXPECT_EQ(Lib::wcsnlen(L"abc", 0), 0u);
  EXPECT_EQ(Lib::wcsnlen(nullptr, 5), 0u);
  EXPECT_EQ(Lib::strnlen("abc", 10), 3u);
  EXPECT_EQ(Lib::strnlen("abc", 3), 3u);
  EXPECT_EQ(Lib::strnlen(nullptr, 5), 0u);
}

TEST(Win32_StdLib, CopyTakesTheWholeSourceOrNothing)
{
  struct Case
  {
    const wchar_t* source;
    int code;
    std::wstring expected; // all four characters of the buffer
  };
  // A source needs its length plus one: L"abc" fills the four characters exactly and L"abcd" is
  // refused. Only the text and one NUL are written; the last NUL in the L"ab" row is the one that
  // ended L"xyz", not padding. A refused copy changes the first character alone.
  const Case cases[] = {
    {L"abc", Lib::kOk, std::wstring(L"abc\0", 4)},
    {L"ab", Lib::kOk, std::wstring(L"ab\0\0", 4)},
    {L"", Lib::kOk, std::wstring(L"\0yz\0", 4)},
    {nullptr, Lib::kOk, std::wstring(L"\0yz\0", 4)},
    // six characters into four: reported, and no shortened text is left
    {L"abcdef", Lib::kRange, std::wstring(L"\0yz\0", 4)},
    {L"abcd", Lib::kRange, std::wstring(L"\0yz\0", 4)},
  };
  for (const Case& c : cases)
  {
    Buffer<wchar_t, 4> dst(L"xyz");
    EXPECT_EQ(Lib::wcscpy_s(dst.chars, 4, c.source), c.code) << (c.source ? c.source : L"null");
    EXPECT_EQ(dst.all(), c.expected) << (c.source ? c.source : L"null");
  }
  Buffer<char, 4> narrow("xyz");
  EXPECT_EQ(Lib::strcpy_s(narrow.chars, 4, "abcdef"), Lib::kRange);
  EXPECT_EQ(narrow.chars[0], '\0');
  EXPECT_EQ(Lib::strcpy_s(narrow.chars, 4, "abc"), Lib::kOk);
  EXPECT_STREQ(narrow.chars, "abc");
  // Size zero and a null destination count as success with nothing written, whereas wcsncpy_s
  // answers kInvalidArgument to both.
  EXPECT_EQ(Lib::strcpy_s(narrow.chars, 0, "q"), Lib::kOk);
  EXPECT_EQ(Lib::strcpy_s(nullptr, 4, "q"), Lib::kOk);
  EXPECT_STREQ(narrow.chars, "abc");
}

TEST(Win32_StdLib, CountedCopyTakesAtMostTheCountAndPads)
{
  // One buffer serves all the steps, so each expected content includes leftovers of the step
  // before. After the first copy the z at index 4 is still from L"vwxyz".
  Buffer<wchar_t, 6> dst(L"vwxyz");
  EXPECT_EQ(Lib::wcsncpy_s(dst.chars, 6, L"abcdefgh", 3), Lib::kOk);
  EXPECT_EQ(dst.all(), std::wstring(L"abc\0z\0", 6));
  EXPECT_EQ(Lib::wcsncpy_s(dst.chars, 6, L"abcdefgh", 9), Lib::kOk); // cut at size - 1
  EXPECT_EQ(dst.all(), std::wstring(L"abcde\0", 6));
  // The count of four takes a and three NULs, and the NUL at index 4 replaces the e of the
  // previous step.
  EXPECT_EQ(Lib::wcsncpy_s(dst.chars, 6, L"a", 4), Lib::kOk); // wcsncpy pads with NULs
  EXPECT_EQ(dst.all(), std::wstring(L"a\0\0\0\0\0", 6));
  EXPECT_EQ(Lib::wcsncpy_s(dst.chars, 6, nullptr, 2), Lib::kOk);
  EXPECT_EQ(dst.all(), std::wstring(6, L'\0'));
  EXPECT_EQ(Lib::wcsncpy_s(nullptr, 6, L"a", 1), Lib::kInvalidArgument);
  EXPECT_EQ(Lib::wcsncpy_s(dst.chars, 0, L"a", 1), Lib::kInvalidArgument);

  Buffer<char, 4> narrow("xyz");
  EXPECT_EQ(Lib::strncpy_s(narrow.chars, 4, "abcdef", 2), Lib::kOk);
  EXPECT_EQ(narrow.all(), std::string("ab\0\0", 4));
}

TEST(Win32_StdLib, ConcatenationNeedsRoomAndTakesTheWholeSource)
{
  struct Case
  {
    const wchar_t* start;
    const wchar_t* source;
    int code;
    std::wstring expected; // all five characters
  };
  // Room is judged before the source: four characters in a buffer of five are full, even for an
  // empty source, and stay as they are. With room left but too little, L"ab" and L"cde" needing
  // six, the first character is cleared and the b behind it remains.
  const Case cases[] = {
    {L"ab", L"cd", Lib::kOk, std::wstring(L"abcd\0", 5)},
    {L"ab", L"c", Lib::kOk, std::wstring(L"abc\0#", 5)},
    {L"ab", nullptr, Lib::kOk, std::wstring(L"ab\0##", 5)},
    {L"abcd", L"e", Lib::kFull, std::wstring(L"abcd\0", 5)}, // full: unchanged
    {L"abcd", L"", Lib::kFull, std::wstring(L"abcd\0", 5)},
    {L"ab", L"cde", Lib::kRange, std::wstring(L"\0b\0##", 5)}, // would be cut
  };
  for (const Case& c : cases)
  {
    Buffer<wchar_t, 5> dst(c.start);
    EXPECT_EQ(Lib::wcscat_s(dst.chars, 5, c.source), c.code) << c.start;
    EXPECT_EQ(dst.all(), c.expected) << c.start;
  }
  // Without a NUL in its three characters the buffer counts as full, and the search for the end
  // must stop at the size.
  wchar_t noNul[3] = {L'a', L'b', L'c'};
  EXPECT_EQ(Lib::wcscat_s(noNul, 3, L"d"), Lib::kFull);
  EXPECT_EQ(std::wstring(noNul, 3), L"abc");
  EXPECT_EQ(Lib::wcscat_s(nullptr, 3, L"d"), Lib::kInvalidArgument);

  Buffer<char, 5> narrow("ab");
  EXPECT_EQ(Lib::strcat_s(narrow.chars, 5, "cd"), Lib::kOk);
  EXPECT_STREQ(narrow.chars, "abcd");
  EXPECT_EQ(Lib::strcat_s(narrow.chars, 5, "e"), Lib::kFull);
  EXPECT_STREQ(narrow.chars, "abcd");
}

TEST(Win32_StdLib, CountedConcatenationAppendsAtMostTheCount)
{
  Buffer<wchar_t, 6> dst(L"ab");
  EXPECT_EQ(Lib::wcsncat_s(dst.chars, 6, L"cdefgh", 2), Lib::kOk);
  EXPECT_EQ(dst.all(), std::wstring(L"abcd\0#", 6));
  // L"abcd" leaves room for one character and the NUL, so only the x is added. The cut still
  // returns kOk, where wcscat_s would answer kRange.
  EXPECT_EQ(Lib::wcsncat_s(dst.chars, 6, L"xyz", 5), Lib::kOk); // cut at the room left
  EXPECT_EQ(dst.all(), std::wstring(L"abcdx\0", 6));
  EXPECT_EQ(Lib::wcsncat_s(dst.chars, 6, L"q", 1), Lib::kFull);
  EXPECT_EQ(dst.all(), std::wstring(L"abcdx\0", 6));
  EXPECT_EQ(Lib::wcsncat_s(nullptr, 6, L"q", 1), Lib::kInvalidArgument);
}

TEST(Win32_StdLib, CaseConversionCoversLettersBeyondLatin1)
{
  Utf8Locale locale;
  if (!locale.active())
    GTEST_SKIP() << "no C.UTF-8 locale";
  std::wstring text = Win32StdLibOracle::caseText("mixed");
  // The size counts the terminator, which a std::wstring keeps right behind its text.
  EXPECT_EQ(Lib::_wcsupr_s(&text[0], unsigned(text.size() + 1)), Lib::kOk);
  EXPECT_EQ(text, Win32StdLibOracle::caseText("upper"));
  // Works on the upper form, not on the mixed text. That gives the oracle's lower form because its
  // letters map one to one.
  EXPECT_EQ(Lib::_wcslwr_s(&text[0], unsigned(text.size() + 1)), Lib::kOk);
  EXPECT_EQ(text, Win32StdLibOracle::caseText("lower"));
}

TEST(Win32_StdLib, CaseConversionStopsAtTheNulOrTheSize)
{
  Buffer<wchar_t, 6> wide(L"ab");
  EXPECT_EQ(Lib::_wcsupr_s(wide.chars, 6), Lib::kOk);
  EXPECT_EQ(wide.all(), std::wstring(L"AB\0###", 6));
  wchar_t noNul[3] = {L'a', L'b', L'c'};
  // The size of two ends the conversion before the c; no NUL is needed.
  EXPECT_EQ(Lib::_wcsupr_s(noNul, 2), Lib::kOk);
  EXPECT_EQ(std::wstring(noNul, 3), L"ABc");
  EXPECT_EQ(Lib::_wcsupr_s(nullptr, 4), Lib::kOk);

  char narrow[] = "Mixed 1\xE9";
  EXPECT_EQ(Lib::strupr_s(narrow, sizeof(narrow)), Lib::kOk);
  EXPECT_STREQ(narrow, "MIXED 1\xE9"); // a byte above 127 is no letter in the C library
  EXPECT_EQ(Lib::strupr_s(nullptr, 0), Lib::kOk);
}

TEST(Win32_StdLib, ComparisonsIgnoreCase)
{
  struct Case
  {
    const wchar_t* a;
    const wchar_t* b;
    // A negative n selects _wcsicmp, any other value _wcsnicmp with that count.
    int n;
    int sign;
  };
  const Case cases[] = {
    {L"Hello", L"hELLO", -1, 0},   {L"abc", L"abd", -1, -1},
    {L"abd", L"ABC", -1, 1},       {L"\u00c4rger", L"\u00e4RGER", -1, 0},
    {L"\u0416", L"\u0436", -1, 0}, {L"ab", L"abc", -1, -1},
    {L"abcX", L"ABCy", 3, 0},      {L"ab", L"ABcde", 5, -1}, // up to the shorter text's end only
    {L"ab", L"abc", 2, 0},         {L"", L"", 3, 0},
    {nullptr, L"", -1, 0},
  };
  // Only the sign of a comparison is checked, not its size: 7 becomes 1 and -3 becomes -1.
  auto signOf = [](int value) { return (value > 0) - (value < 0); };
  for (const Case& c : cases)
  {
    const int result = c.n < 0 ? Lib::_wcsicmp(c.a, c.b) : Lib::_wcsnicmp(c.a, c.b, c.n);
    EXPECT_EQ(signOf(result), c.sign) << (c.a ? c.a : L"null") << " / " << c.b << " n " << c.n;
  }
  EXPECT_EQ(Lib::stricmp("Hello", "hELLO"), 0);
  // The comparison folds 0xC4 and 0xE4 together, although strupr_s leaves the byte 0xE9 as it is.
  EXPECT_EQ(Lib::stricmp("\xC4rger", "\xE4RGER"), 0); // Latin-1
  EXPECT_LT(Lib::stricmp("abc", "ABD"), 0);
  EXPECT_EQ(Lib::_strnicmp("ab", "ABcde", 2), 0);
  EXPECT_LT(Lib::_strnicmp("ab", "ABcde", 5), 0);
  // A count of -1 sets no limit here: the texts differ at the fourth character, where x comes
  // before y.
  EXPECT_LT(Lib::_strnicmp("abcX", "ABCy", -1), 0);
}

TEST(Win32_StdLib, TextToNumbers)
{
  EXPECT_EQ(Lib::_wtoi(L" -42x"), -42);
  EXPECT_EQ(Lib::_wtoi(L"abc"), 0);
  EXPECT_EQ(Lib::_wtoi(nullptr), 0);
  wchar_t* pEnd = nullptr;
  const wchar_t text[] = L"ff zz";
  EXPECT_EQ(Lib::_wcstoi64(text, &pEnd, 16), 255);
  // The end pointer stops at the space, the first character that is no hexadecimal digit.
  EXPECT_EQ(pEnd, text + 2);
  EXPECT_EQ(Lib::_wcstoi64(L"-9223372036854775807", nullptr, 10), -9223372036854775807LL);
  EXPECT_EQ(Lib::_wcstoi64(nullptr, &pEnd, 10), 0);
  // The pointer still held text + 2, so this shows that a null text resets it.
  EXPECT_EQ(pEnd, nullptr);
}

TEST(Win32_StdLib, ItowWritesTheValueInItsRadix)
{
  for (const auto& c : Win32StdLibOracle::itowCases())
  {
    // Radix 2 is the longest case: 32 digits for a 32-bit value, and the NUL.
    wchar_t buf[40];
    EXPECT_EQ(Lib::_itow(c.value, buf, 40, c.radix), buf);
    EXPECT_STREQ(buf, c.text.c_str()) << c.value << " radix " << c.radix;
  }
}

TEST(Win32_StdLib, ItowLeavesAnEmptyTextWhenItCannotWriteTheValue)
{
  Buffer<wchar_t, 8> buf(L"xyz");
  EXPECT_EQ(Lib::_itow(-1, buf.chars, 8, 16), buf.chars); // eight digits and a NUL: too many
  EXPECT_EQ(buf.chars[0], L'\0');
  // Seven digits and the NUL fill the eight characters exactly.
  EXPECT_EQ(Lib::_itow(1234567, buf.chars, 8, 10), buf.chars);
  EXPECT_STREQ(buf.chars, L"1234567");
  // Digits and letters give radixes from 2 to 36; these four lie outside.
  for (int radix : {-1, 0, 1, 37})
  {
    Lib::_itow(5, buf.chars, 8, radix);
    EXPECT_STREQ(buf.chars, L"") << radix;
  }
  EXPECT_EQ(Lib::_itow(5, nullptr, 8, 10), nullptr);
}

TEST(Win32_StdLib, WcstokKeepsOneScanForTheProcess)
{
  // Holds only if no earlier call in the process left a scan unfinished. The test ends with a
  // finished scan, so it can be repeated.
  EXPECT_EQ(Lib::wcstok(nullptr, L","), nullptr); // nothing saved yet
  // Has to be a writable array, since the scan puts NULs over separators. Runs of separators yield
  // no empty tokens.
  wchar_t text[] = L",a,,bc;d,";
  std::vector<std::wstring> tokens;
  for (wchar_t* pToken = Lib::wcstok(text, L",;"); pToken; pToken = Lib::wcstok(nullptr, L",;"))
    tokens.emplace_back(pToken);
  EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"bc", L"d"}));
  EXPECT_EQ(Lib::wcstok(nullptr, L","), nullptr);

  wchar_t first[] = L"x y";
  wchar_t second[] = L"1 2";
  EXPECT_STREQ(Lib::wcstok(first, L" "), L"x");
  EXPECT_STREQ(Lib::wcstok(second, L" "), L"1"); // a new scan replaces the old
  EXPECT_STREQ(Lib::wcstok(nullptr, L" "), L"2");
  EXPECT_EQ(Lib::wcstok(nullptr, L" "), nullptr);
}

TEST(Win32_StdLib, GetenvSCopiesOnlyWhatFits)
{
  ASSERT_EQ(setenv("HALDEMOR_STDLIB_TEST", "abc", 1), 0);
  unsetenv("HALDEMOR_STDLIB_UNSET");
  unsigned long required = 99;
  Buffer<char, 6> buf("xyzzy");

  // The text needs four bytes with its NUL. Size 3 fails, yet the needed size is reported and the
  // buffer is left alone.
  EXPECT_EQ(Lib::getenv_s(&required, buf.chars, 3, "HALDEMOR_STDLIB_TEST"), -1); // one byte short
  EXPECT_EQ(required, 4u);
  EXPECT_EQ(buf.all(), std::string("xyzzy\0", 6));

  EXPECT_EQ(Lib::getenv_s(&required, buf.chars, 4, "HALDEMOR_STDLIB_TEST"), Lib::kOk);
  EXPECT_EQ(buf.all(), std::string("abc\0y\0", 6));

  // Reset so that the 4 below must come from this call. A null buffer of size 0 asks for the size
  // alone.
  required = 99;
  EXPECT_EQ(Lib::getenv_s(&required, nullptr, 0, "HALDEMOR_STDLIB_TEST"), Lib::kOk);
  EXPECT_EQ(required, 4u);
  EXPECT_EQ(Lib::getenv_s(&required, buf.chars, 6, "HALDEMOR_STDLIB_UNSET"), Lib::kOk);
  EXPECT_EQ(required, 0u);
  EXPECT_EQ(buf.all(), std::string("abc\0y\0", 6));
  EXPECT_EQ(Lib::getenv_s(nullptr, buf.chars, 6, "HALDEMOR_STDLIB_TEST"), Lib::kOk);
  unsetenv("HALDEMOR_STDLIB_TEST");
}
