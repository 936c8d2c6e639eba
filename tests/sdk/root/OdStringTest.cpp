/*
 * Checks the wide and narrow string classes and the code page conversions beneath them. Decoding
 * is compared with tables produced by Python, read through the oracle functions; editing,
 * searching, formatting and comparing are checked on short literals, with return values as well as
 * contents. Error codes and UTF-8 output are covered too.
 */
#include <cstring>

#include "root/OdAnsiString.h"
#include "root/OdCharMapper.h"
#include "root/OdError.h"
#include "root/OdString.h"
#include "CodePageOracle.h"

namespace
{
// The length is passed separately, so the bytes need no terminating NUL.
std::wstring decoded(const char* bytes, int length, OdCodePageId page)
{
  return OdString(bytes, length, page).c_str();
}
} // namespace

// The DOS pages decode through Qt's tables, which follow IBM's mappings; a few
// bytes differ from Microsoft's tables that Python uses (micro sign against
// Greek mu and the like). Those bytes are listed, not hidden.
bool isIbmVariant(OdCodePageId page, unsigned char byte)
{
  // A pair of page and byte, because the same byte may differ on one page and agree on another.
  struct Variant
  {
    OdCodePageId page;
    unsigned char byte;
  };
  static const Variant kVariants[] = {
    {CP_DOS437, 0xE6}, {CP_DOS852, 0xAA}, {CP_DOS860, 0xE6}, {CP_DOS861, 0xE6},
    {CP_DOS863, 0xE6}, {CP_DOS864, 0xD7}, {CP_DOS864, 0xD8}, {CP_DOS864, 0xF1},
    {CP_DOS865, 0xE6}, {CP_DOS869, 0x88}, {CP_DOS869, 0xEF},
  };
  for (const Variant& v : kVariants)
    if (v.page == page && v.byte == byte)
      return true;
  return false;
}

TEST(OdCodePages, SingleBytePagesDecodeAsPythonsCodecs)
{
  int checked = 0;
  for (const CodePageByte& c : codePageBytes())
  {
    // Skipped bytes are not counted as checked.
    if (isIbmVariant(c.page, c.byte))
      continue;
    // The cast keeps the bit pattern; where char is signed, bytes from 0x80 up become negative,
    // and the decoder must still treat them as 128 to 255.
    const char byte = static_cast<char>(c.byte);
    const std::wstring text = decoded(&byte, 1, c.page);
    // Stops here on an empty result, before text[0] is read as the character.
    ASSERT_EQ(text.size(), 1u) << "page " << c.page << " byte " << int(c.byte);
    EXPECT_EQ(static_cast<unsigned int>(text[0]), c.codePoint)
      << "page " << c.page << " byte " << int(c.byte);
    ++checked;
  }
  // Guards against an empty or shortened table, with which the loop would pass without testing
  // much.
  EXPECT_GT(checked, 3000);
}

TEST(OdCodePages, MultiBytePagesDecodePythonsEncodings)
{
  for (const CodePageText& c : codePageTexts())
    EXPECT_EQ(decoded(c.bytes.data(), int(c.bytes.size()), c.page), c.text) << "page " << c.page;
}

TEST(OdCodePages, UndefinedUnknownAndMissingPagesDecodeAsWindows1252)
{
  // Code page 0, identifiers outside the table, the reserved 45 and the
  // Johab pages (no decoder here) all read as Windows-1252.
  const char euro = '\x80';
  // Byte 0x80 tells the pages apart: it is the euro sign in Windows-1252 but a control character
  // in ISO 8859-1.
  for (int page : {int(CP_UNDEFINED), int(CP_JOHAB), int(CP_ANSI_1361), int(CP_RESERVED_45), 99})
    EXPECT_EQ(decoded(&euro, 1, static_cast<OdCodePageId>(page)), L"\u20AC") << page;
}

TEST(OdCodePages, AnsiCodePageNumbersMapToIdentifiers)
{
  struct Case
  {
    unsigned int ansi;
    OdCodePageId id;
  };
  const Case cases[] = {
    {0, CP_UNDEFINED},      {1252, CP_ANSI_1252}, {1251, CP_ANSI_1251}, {932, CP_ANSI_932},
    {20127, CP_ASCII},      {28591, CP_8859_1},   {437, CP_DOS437},     {10000, CP_MACINTOSH},
    {65001, CP_UTF_8},      {1200, CP_ANSI_1200}, {12345, CP_UNDEFINED},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(OdCharMapper::ansiCpToAcadCp(c.ansi), c.id) << c.ansi;
    // The way back exists only for known pages: 0 and 12345 both become CP_UNDEFINED, which cannot
    // return both numbers.
    if (c.id != CP_UNDEFINED)
    {
      EXPECT_EQ(OdCharMapper::acadCpToAnsiCp(c.id), c.ansi);
    }
  }
}

TEST(OdStringBuffer, ReleaseTakesTheLengthUpToTheFirstNul)
{
  OdString s;
  // Between getBuffer and releaseBuffer the caller writes directly into the string's storage, so
  // its length is settled only by the release.
  OdChar* buffer = s.getBuffer(5);
  std::wcscpy(buffer, L"ab");
  // With -1 the length is measured: of the five characters requested only "ab" was written, giving
  // 2.
  s.releaseBuffer(-1);
  EXPECT_EQ(s.getLength(), 2);
  EXPECT_STREQ(s.c_str(), L"ab");

  buffer = s.getBuffer(4);
  buffer[0] = L'x';
  // No NUL was written this time, so the release itself has to end the string after the given
  // length.
  s.releaseBuffer(1);
  EXPECT_STREQ(s.c_str(), L"x");
}

TEST(OdStringEdit, TrimRemoveInsertDelete)
{
  OdString s(L"  ab\t");
  EXPECT_STREQ(s.trimLeft().trimRight().c_str(), L"ab");
  OdString t(L"xxaxx");
  EXPECT_STREQ(t.trimLeft(L'x').c_str(), L"axx");
  // The argument is a set of characters, not a suffix: the trailing x's go although no y is there.
  // It works on "axx", since the trim before changed the string in place.
  EXPECT_STREQ(t.trimRight(L"yx").c_str(), L"a");

  OdString r(L"banana");
  // Returns how many characters were removed, not the new length.
  EXPECT_EQ(r.remove(L'a'), 3);
  EXPECT_STREQ(r.c_str(), L"bnn");
  EXPECT_EQ(r.remove(L'z'), 0);

  OdString i(L"ac");
  // Insertion returns the new length, here 2 + 1 = 3.
  EXPECT_EQ(i.insert(1, L'b'), 3);
  EXPECT_EQ(i.insert(99, L"de"), 5); // past the end appends
  EXPECT_EQ(i.insert(-4, L"<"), 6);  // before the start prepends
  EXPECT_STREQ(i.c_str(), L"<abcde");
  // Takes two characters from position 1, so "<abcde" loses "ab", and returns the remaining
  // length.
  EXPECT_EQ(i.deleteChars(1, 2), 4);
  EXPECT_STREQ(i.c_str(), L"<cde");
  // A count that runs past the end is cut to what is there; a start past the end, as in the next
  // call, changes nothing.
  EXPECT_EQ(i.deleteChars(3, 10), 3);
  EXPECT_EQ(i.deleteChars(7, 1), 3);
  EXPECT_STREQ(i.c_str(), L"<cd");
}

TEST(OdStringFind, PositionsOrMinusOne)
{
  OdString s(L"\U0001F600xyx");
  // The emoji takes one element because wchar_t is 32 bits wide here; with UTF-16 units the length
  // would be 5 and the positions below would shift by one.
  EXPECT_EQ(s.getLength(), 4);
  EXPECT_EQ(s.find(L'x'), 1);
  EXPECT_EQ(s.find(L'x', 2), 3);
  // A start position past the end finds nothing and is not an error.
  EXPECT_EQ(s.find(L'x', 9), -1);
  EXPECT_EQ(s.find(L"yx"), 2);
  EXPECT_EQ(s.find(L"q"), -1);
  EXPECT_EQ(s.reverseFind(L'x'), 3);
  EXPECT_EQ(s.reverseFind(L'q'), -1);
  // Finds the first character that belongs to the set: y at position 2.
  EXPECT_EQ(s.findOneOf(L"yq"), 2);
  EXPECT_EQ(s.findOneOf(L"q"), -1);
  EXPECT_STREQ(s.mid(1, 2).c_str(), L"xy");
  EXPECT_STREQ(s.left(2).c_str(), L"\U0001F600x");
  EXPECT_STREQ(s.right(2).c_str(), L"yx");
}

TEST(OdStringFormat, WideFormatWithNarrowAndWideArguments)
{
  OdString s;
  // As in standard C, %s takes a narrow string even in a wide format and %ls a wide one. 0.125 is
  // exact in binary, so the tie rounds to the even digit, 0.12.
  s.format(L"%s|%ls|%d|%.2f", "narrow", L"wide", -7, 0.125);
  EXPECT_STREQ(s.c_str(), L"narrow|wide|-7|0.12");
  // Longer than any first guess of the buffer size.
  const std::wstring big(5000, L'z');
  s.format(L"<%ls>", big.c_str());
  EXPECT_EQ(s.getLength(), 5002);

  OdAnsiString a;
  a.format("%s-%03d", "n", 7);
  EXPECT_STREQ(a.c_str(), "n-007");
}

TEST(OdStringCompare, CaseSensitiveAndNot)
{
  OdString s(L"Abc");
  EXPECT_EQ(s.compare(L"Abc"), 0);
  // Capital A (0x41) sorts before small a (0x61), hence a negative result.
  EXPECT_LT(s.compare(L"abc"), 0);
  EXPECT_EQ(s.iCompare(L"aBC"), 0);
  EXPECT_TRUE(s == L"Abc");
  EXPECT_TRUE(OdString(L"a") + L"b" + OdString(L"c") == OdString(L"abc"));
}

TEST(OdErrorCodes, CodesAndDescriptions)
{
  // The numbers themselves are pinned, so inserting a code in the middle of the enumeration fails
  // here.
  EXPECT_EQ(OdError(eNotSupported).code(), 3);
  EXPECT_EQ(OdError(eAlreadyInitialized).code(), 313);
  EXPECT_STREQ(OdError(eDwgNotSupported).description().c_str(),
               L"DWG files are not supported by the SDK");
  EXPECT_EQ(OdError_InvalidIndex().code(), eInvalidIndex);
  EXPECT_EQ(OdError_FileWriteError(L"f.dxf").code(), 50);
  EXPECT_NE(OdError_CantOpenFile(L"f.dxf").description().find(L"f.dxf"), -1);
}

TEST(OdCodePages, UnicodeToUtf8EncodesEveryRangeAndEndsWithNul)
{
  // Expected bytes from Python: "A\u00e9\u20ac\U0001F600".encode("utf-8").
  const OdChar text[] = {L'A', 0xE9, 0x20AC, 0x1F600, 0xD800, 0x110000};
  OdAnsiCharArray utf8;
  // The last two inputs, a lone surrogate and a value above 0x10FFFF, are no valid characters;
  // each becomes U+FFFD, the bytes EF BF BD.
  OdCharMapper::unicodeToUtf8(text, 6, utf8);
  const std::string bytes(utf8.getPtr(), utf8.size());
  // The text takes 1 + 2 + 3 + 4 + 3 + 3 = 16 bytes, and the array's size counts the closing NUL
  // as well, 17 in all.
  EXPECT_EQ(bytes, std::string("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD", 16) +
                     std::string(1, '\0'));
  // Reusing the filled array shows that old contents are replaced: empty input leaves just the
  // NUL.
  OdCharMapper::unicodeToUtf8(text, 0, utf8);
  EXPECT_EQ(utf8.size(), 1u);
}
