// CWyString: the library's string. One UTF-16 master text (a QString, made on
// first use) with two cached forms built on demand: the local 8-bit form and
// the UTF-32 form (OdString). Every change drops the caches, except the edits
// made through the UTF-32 form, which keep their result as the UTF-32 cache.
#pragma once
#include <cstdarg>
#include <string>
#include <vector>

#include "HaldemorExport.h"
#include "root/OdCodePage.h"

class QString;
class OdString;
class OdAnsiString;
namespace Wt
{
class WString;
}

class CWyStringPrivate;

// Const methods may still write: master() creates the master text on first use, and wide_strU()
// and ansi_str() fill their caches. Threads that share a string therefore need a lock for such
// reads, though copying changes nothing in the source.
class HALDEMOR_EXPORT CWyString
{
public:
  CWyString();
  CWyString(CWyString const& other);
  // The moved-from string is left null and empty, with code page 0.
  CWyString(CWyString&& other) noexcept;
  CWyString(QString const& text);
  CWyString(QString const& text, unsigned int codePage);
  CWyString(OdString const& text);
  CWyString(OdString const& text, unsigned int codePage);
  CWyString(wchar_t const* text);
  CWyString(wchar_t const* text, unsigned int codePage);
  CWyString(wchar_t const* text, int len);
  CWyString(wchar_t const* text, int len, unsigned int codePage);
  // Keeps the low 16 bits of ch: 0x1F600 is stored as 0xF600, count times.
  CWyString(wchar_t ch, int count);
  CWyString(wchar_t ch, int count, unsigned int codePage);
  CWyString(OdAnsiString const& text);
  CWyString(OdAnsiString const& text, unsigned int codePage);
  CWyString(char const* text, int len);
  CWyString(char const* text, int len, unsigned int codePage);
  // ansi_str() then returns the given bytes, while getAtA() encodes the decoded text anew.
  CWyString(char ch, int count);
  CWyString(char ch, int count, unsigned int codePage);
  CWyString(Wt::WString const& text);
  CWyString(Wt::WString const& text, unsigned int codePage);
  ~CWyString();

  static CWyString from_ansi_str(char const* text);
  static CWyString from_ansi_str(std::string const& text);
  static CWyString from_utf8_str(char const* text);
  static CWyString from_utf8_str(std::string const& text);

  CWyString& operator=(CWyString const& other);
  CWyString& operator=(CWyString&& other) noexcept;
  // Goes through a temporary, so the code page becomes that of a fresh string and no UTF-32 cache
  // is kept.
  CWyString& operator=(OdString const& text);
  // Decodes with the string's current code page, which stays, so SetCodePage has to come first.
  CWyString& operator=(char const* text);
  CWyString& operator=(OdAnsiString const& text);
  CWyString& operator=(char ch);
  CWyString& operator=(wchar_t ch);
  CWyString& operator=(wchar_t const* text);

  operator QString const&() const;
  operator OdString() const;
  operator Wt::WString const&() const;
  // Points into the UTF-32 cache, which a later change to the string may free or rewrite.
  wchar_t const* wide_strU() const;
  char const* ansi_str() const;
  std::string utf8_str() const;

  // Takes a byte index into the local 8-bit form and gives 0 past the end. The whole text is
  // encoded on each call, which is costly in a loop.
  char getAtA(int i) const;
  wchar_t getAtWU(int i) const;
  int getLength() const;
  int getAllocLength() const;
  bool isNull() const;
  bool isEmpty() const;
  // Clears the text to null but keeps the code page; isEmpty() is the test.
  void empty();
  unsigned int GetCodePage() const;
  void SetCodePage(unsigned int codePage);
  OdCodePageId GetCadCodePage(unsigned int codePage) const;

  // Appending; the code page stays.
  CWyString& operator+=(CWyString const& other);
  CWyString& operator+=(wchar_t const* text);
  CWyString& operator+=(OdString const& text);
  CWyString& operator+=(char const* text);
  // Takes ch as Latin-1 whatever the code page, and skips a NUL, which the wchar_t form appends.
  CWyString& operator+=(char ch);
  CWyString& operator+=(wchar_t ch);

  // Compares UTF-16 units, whereas the wchar_t const* form compares whole characters. U+1F600,
  // stored as D83D DE00, sorts before U+FF01 here but after it there.
  int compare(CWyString const& other) const;
  int compare(wchar_t const* text) const;
  int compareA(char const* text) const;
  int compareNoCase(wchar_t const* text) const;
  int compareNoCase(CWyString const& other) const;
  // Reads text as UTF-8, unlike compareA, which uses the locale's codec.
  int compareNoCaseA(char const* text) const;
  bool equalNoCase(wchar_t const* text) const;
  bool equalNoCase(CWyString const& other) const;

  bool startsWith(wchar_t const* prefix) const;
  bool startsWith(char const* prefix) const;
  bool startsWith(wchar_t const& prefix) const;
  bool startsWith(char const& prefix) const;
  bool startsWithNoCase(wchar_t const* prefix) const;
  bool startsWithNoCase(char const* prefix) const;
  bool startsWithNoCase(wchar_t const& prefix) const;
  bool startsWithNoCase(char const& prefix) const;

  // Positions and counts in UTF-16 units.
  CWyString mid(int pos, int count) const;
  // Runs to the end of the text. The result is a new string that does not take over this one's
  // code page.
  CWyString mid(int pos) const;
  CWyString left(int count) const;
  CWyString right(int count) const;

  CWyString& makeUpper();
  CWyString& makeLower();
  CWyString& replaceA(char from, char to);
  CWyString& replaceW(wchar_t from, wchar_t to);
  CWyString& replaceA(char const* from, char const* to);
  CWyString& replace(wchar_t const* from, wchar_t const* to);

  // Edits of the UTF-32 form; positions and counts in characters.
  CWyString& trimRight();
  // The UTF-32 form ends at the first NUL and is written back, so these edits also cut off
  // whatever follows an embedded NUL.
  CWyString& trimLeft();
  CWyString& trimRightA(char ch);
  CWyString& trimLeftA(char ch);
  CWyString& trimRightW(wchar_t ch);
  CWyString& trimLeftW(wchar_t ch);
  CWyString& trimRightA(char const* set);
  CWyString& trimLeftA(char const* set);
  CWyString& trimRight(wchar_t const* set);
  CWyString& trimLeft(wchar_t const* set);
  int removeA(char ch);
  int removeW(wchar_t ch);
  int insertA(int pos, char ch);
  int insertW(int pos, wchar_t ch);
  int insertA(int pos, char const* text);
  int insert(int pos, wchar_t const* text);
  int deleteChars(int pos, int count);

  // Searches of the UTF-32 form: character positions, -1 when absent.
  int find(CWyString const& text) const;
  // A character above U+FFFF counts once here but twice in getLength() and mid(). If one precedes
  // "A", find gives 1 while mid() needs 2.
  int find(wchar_t const* text) const;
  int find(wchar_t const* text, int start) const;
  int findA(char const* text) const;
  int findA(char const* text, int start) const;
  int findW(wchar_t ch) const;
  int findW(wchar_t ch, int start) const;
  int findA(char ch) const;
  int findA(char ch, int start) const;
  int reverseFindW(wchar_t ch) const;
  int reverseFindA(char ch) const;
  int findOneOf(wchar_t const* set) const;
  int findOneOfA(char const* set) const;

  CWyString& format(wchar_t const* fmt, ...);
  CWyString& vformat(wchar_t const* fmt, va_list args);
  // Chosen over the variadic form when the sole argument is an OdString or converts to one. It
  // assigns through operator=, so the code page is replaced too.
  CWyString& format(wchar_t const* fmt, OdString const& value);
  CWyString& formatA(char const* fmt, ...);
  CWyString& vformatA(char const* fmt, va_list args);

  // Qt's numbered placeholders "%1", "%2", ...; results are new strings.
  CWyString arg(long long a, int fieldWidth = 0, int base = 10, unsigned short fillChar = ' ') const;
  // A plain int converts equally well to several of these overloads, so callers must cast it.
  CWyString arg(unsigned long long a, int fieldWidth = 0, int base = 10,
                unsigned short fillChar = ' ') const;
  CWyString arg(char a, int fieldWidth = 0, unsigned short fillChar = ' ') const;
  CWyString arg(double a, int fieldWidth = 0, char format = 'g', int precision = -1,
                unsigned short fillChar = ' ') const;
  CWyString arg(CWyString const& a, int fieldWidth = 0, unsigned short fillChar = ' ') const;
  // Fills the placeholders in one pass, so inserted texts are not searched again: "%1-%2" with
  // "%2" and "x" gives "%2-x", where chained arg() calls give "x-x". A count outside 1 to 9 gives
  // a null string.
  CWyString multiArg(int count, CWyString const** args) const;

  // Works in place, so a second call escapes the ampersands of the first. "a < b" becomes
  // "a&nbsp;&lt;&nbsp;b"; quotes stay as they are.
  bool EncodeHTML();
  bool DecodeHTML();
  // Empty pieces are dropped: "a,,b" gives two strings.
  std::vector<CWyString> SplitW(wchar_t separator) const;
  std::vector<CWyString> SplitA(char separator) const;

private:
  // Whoever changes the text through this reference must call dropCaches() afterwards, or
  // wide_strU() and ansi_str() keep returning the old text.
  QString& master() const;
  OdString& utf32() const;
  template <class Edit>
  int editUtf32(Edit edit);
  wchar_t decodeChar(char ch) const;
  OdString decode(char const* text) const;

  // Owned and never null: a move leaves the source a private object of its own, so methods use it
  // unchecked.
  CWyStringPrivate* m_pData;
};

HALDEMOR_EXPORT CWyString operator+(CWyString const& a, CWyString const& b);
HALDEMOR_EXPORT CWyString operator+(CWyString const& a, char b);
HALDEMOR_EXPORT CWyString operator+(CWyString const& a, wchar_t b);
// Converts a as a full character, so one above U+FFFF survives, unlike in the form that appends a
// wchar_t.
HALDEMOR_EXPORT CWyString operator+(wchar_t a, CWyString const& b);
HALDEMOR_EXPORT CWyString operator+(CWyString const& a, char const* b);
HALDEMOR_EXPORT CWyString operator+(CWyString const& a, wchar_t const* b);
HALDEMOR_EXPORT CWyString operator+(wchar_t const* a, CWyString const& b);

// The order of CWyString keys in maps: a before b when a.compare(b) < 0.
HALDEMOR_EXPORT bool operator<(CWyString const& a, CWyString const& b);
