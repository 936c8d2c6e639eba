/*
 * Gives the public string functions their behaviour through a few templates that serve both char
 * and wchar_t, so the two widths follow the same rules. Copies and appends measure text with a
 * bound first, then either write it whole or cut it to a count. Comparisons turn both texts into
 * QString, while case conversion uses the C library and its current locale. Nothing is kept
 * between calls except the scan position of wcstok, which all callers share.
 */
#include "core/Win32_StdLib.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

#include <QtCore/QString>

namespace
{
// Never looks past n characters, so s needs no NUL when n is its real size. The two overloads let
// the templates below work for either width.
size_t boundedLength(const char* s, size_t n) { return s ? ::strnlen(s, n) : 0; }
size_t boundedLength(const wchar_t* s, size_t n) { return s ? ::wcsnlen(s, n) : 0; }

// Fills up to n characters with NULs when src is shorter, but writes no NUL when src has n or
// more. The caller therefore has to terminate dst itself.
char* copyPadded(char* dst, const char* src, size_t n) { return std::strncpy(dst, src, n); }
wchar_t* copyPadded(wchar_t* dst, const wchar_t* src, size_t n)
{
  return std::wcsncpy(dst, src, n);
}

template <class Ch>
const Ch* orEmpty(const Ch* s)
{
  // Static, so the returned pointer stays valid after the call.
  static const Ch kEmpty[1] = {};
  return s ? s : kEmpty;
}

// Writes src whole at dst, which has room for room characters and a NUL; a
// longer source leaves the text at start empty and answers kRange.
template <class Ch>
int putWhole(Ch* start, Ch* dst, size_t room, const Ch* src)
{
  // Looking one character past the room is enough to tell that a source is too long, without
  // scanning the rest. With room 3, "abc" gives 3 and fits, while "abcd" gives 4 and is refused.
  const size_t length = boundedLength(src, room + 1);
  if (length > room)
  {
    *start = Ch();
    return CWin32_StdLib::kRange;
  }
  std::copy(src, src + length, dst);
  dst[length] = Ch();
  return CWin32_StdLib::kOk;
}

template <class Ch>
int copyText(Ch* dst, unsigned int size, const Ch* src)
{
  if (!dst || !size)
    return CWin32_StdLib::kOk;
  // One of the size characters is kept for the NUL. The check above must come first, since size 0
  // would wrap around here.
  return putWhole(dst, dst, size - 1, src);
}

template <class Ch>
int copyCount(Ch* dst, unsigned int size, const Ch* src, unsigned int count)
{
  if (!dst || !size)
    return CWin32_StdLib::kInvalidArgument;
  // Here a long source is cut and the result is still kOk, unlike in copyText. With size 4 and
  // count 10, "abcdef" becomes "abc" and a NUL.
  const size_t n = std::min<size_t>(size - 1, count);
  copyPadded(dst, orEmpty(src), n);
  dst[n] = Ch();
  return CWin32_StdLib::kOk;
}

// The length of the text in dst; false when dst has no room for one more
// character (no NUL within size counts as full).
template <class Ch>
bool lengthWithRoom(const Ch* dst, unsigned int size, size_t& length)
{
  // Without a NUL the length equals size, so the test below fails as it does for a full buffer.
  // With size 4, "ab" passes (3 < 4) and "abc" does not (4 < 4). Size 0 fails too.
  length = boundedLength(dst, size);
  return length + 1 < size;
}

template <class Ch>
int appendText(Ch* dst, unsigned int size, const Ch* src)
{
  if (!dst)
    return CWin32_StdLib::kInvalidArgument;
  size_t length = 0;
  if (!lengthWithRoom(dst, size, length))
    return CWin32_StdLib::kFull;
  // With size 8 and "abc" in dst, the room is 8 - 3 - 1 = 4: "defg" fits, while "defgh" empties
  // the whole of dst, the old text included.
  return putWhole(dst, dst + length, size - length - 1, src);
}

template <class Ch, class Convert>
int convertCase(Ch* s, unsigned int size, Convert convert)
{
  // The null test is part of the loop condition, so a null s ends the loop before it is read.
  for (unsigned int i = 0; s && i < size && s[i]; ++i)
    s[i] = convert(s[i]);
  return CWin32_StdLib::kOk;
}

// The first n characters of s (all of them for a negative n), stopping at
// its NUL.
size_t prefixLength(const char* s, int n)
{
  // A negative n relies on the NUL of s; otherwise s may lack one, as long as n characters can be
  // read.
  return n < 0 ? std::strlen(orEmpty(s)) : boundedLength(s, size_t(n));
}
size_t prefixLength(const wchar_t* s, int n)
{
  return n < 0 ? std::wcslen(orEmpty(s)) : boundedLength(s, size_t(n));
}

QString textOf(const char* s, int n)
{
  return QString::fromLatin1(orEmpty(s), int(prefixLength(s, n)));
}
QString textOf(const wchar_t* s, int n)
{
  // The cast holds only where wchar_t has 32 bits. The count is in characters of s, not in the
  // UTF-16 units of the resulting QString.
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(orEmpty(s)), int(prefixLength(s, n)));
}

template <class Ch>
int compareNoCase(const Ch* a, const Ch* b, int n)
{
  // Both texts are cut to n before the case is folded. The C locale plays no part, so the result
  // does not depend on setlocale.
  return QString::compare(textOf(a, n), textOf(b, n), Qt::CaseInsensitive);
}

std::wstring digitsOf(int value, int radix)
{
  if (radix < 2 || radix > 36)
    return std::wstring();
  // The value is widened before it is negated, because the lowest int has no positive counterpart
  // in int.
  const bool negative = radix == 10 && value < 0;
  // Radix 10 keeps the sign; the others show the 32 bits unsigned.
  unsigned long long magnitude =
    negative ? -static_cast<long long>(value) : static_cast<unsigned int>(value);
  std::wstring digits;
  // The digits come out lowest first and the sign last: -42 builds "24-", which is reversed to
  // "-42". The loop runs at least once, so that 0 gives "0".
  do
  {
    digits += L"0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % unsigned(radix)];
    magnitude /= unsigned(radix);
  } while (magnitude);
  if (negative)
    digits += L'-';
  return std::wstring(digits.rbegin(), digits.rend());
}
} // namespace

unsigned long CWin32_StdLib::wcsnlen(wchar_t const* s, unsigned long n)
{
  return boundedLength(s, n);
}
unsigned long CWin32_StdLib::strnlen(char const* s, unsigned long n) { return boundedLength(s, n); }

int CWin32_StdLib::wcscpy_s(wchar_t* dst, unsigned int size, wchar_t const* src)
{
  return copyText(dst, size, src);
}
int CWin32_StdLib::strcpy_s(char* dst, unsigned int size, char const* src)
{
  return copyText(dst, size, src);
}

int CWin32_StdLib::wcsncpy_s(wchar_t* dst, unsigned int size, wchar_t const* src,
                             unsigned int count)
{
  return copyCount(dst, size, src, count);
}

int CWin32_StdLib::strncpy_s(char* dst, unsigned int size, char const* src, unsigned int count)
{
  return copyCount(dst, size, src, count);
}

int CWin32_StdLib::wcscat_s(wchar_t* dst, unsigned int size, wchar_t const* src)
{
  return appendText(dst, size, src);
}
int CWin32_StdLib::strcat_s(char* dst, unsigned int size, char const* src)
{
  return appendText(dst, size, src);
}

int CWin32_StdLib::wcsncat_s(wchar_t* dst, unsigned int size, wchar_t const* src,
                             unsigned int count)
{
  // Tested before the room, so size 0 answers kInvalidArgument here, while wcscat_s answers kFull
  // for it.
  if (!dst || !size)
    return kInvalidArgument;
  size_t length = 0;
  if (!lengthWithRoom(dst, size, length))
    return kFull;
  // The tail that starts at the old NUL is treated as a buffer of its own. With "ab" in a buffer
  // of 6, the tail has 4 characters, so at most 3 are appended before the NUL.
  return copyCount(dst + length, unsigned(size - length), src, count);
}

int CWin32_StdLib::_wcsupr_s(wchar_t* s, unsigned int size)
{
  return convertCase(s, size, [](wchar_t ch) { return wchar_t(std::towupper(wint_t(ch))); });
}

int CWin32_StdLib::_wcslwr_s(wchar_t* s, unsigned int size)
{
  return convertCase(s, size, [](wchar_t ch) { return wchar_t(std::towlower(wint_t(ch))); });
}

int CWin32_StdLib::strupr_s(char* s, unsigned int size)
{
  // toupper is defined only for unsigned char values and EOF; a plain char above 127 may be
  // negative, hence the cast.
  return convertCase(s, size,
                     [](char ch) { return char(std::toupper(static_cast<unsigned char>(ch))); });
}

int CWin32_StdLib::_wcsicmp(wchar_t const* a, wchar_t const* b) { return compareNoCase(a, b, -1); }
int CWin32_StdLib::_wcsnicmp(wchar_t const* a, wchar_t const* b, int n)
{
  return compareNoCase(a, b, n);
}
int CWin32_StdLib::stricmp(char const* a, char const* b) { return compareNoCase(a, b, -1); }
int CWin32_StdLib::_strnicmp(char const* a, char const* b, int n) { return compareNoCase(a, b, n); }

int CWin32_StdLib::_wtoi(wchar_t const* s) { return s ? int(std::wcstol(s, nullptr, 10)) : 0; }

long long CWin32_StdLib::_wcstoi64(wchar_t const* s, wchar_t** end, int base)
{
  if (s)
    return std::wcstoll(s, end, base);
  // With no text there is nothing to point into, but the caller's pointer still gets a defined
  // value.
  if (end)
    *end = nullptr;
  return 0;
}

wchar_t* CWin32_StdLib::_itow(int value, wchar_t* buf, unsigned int size, int radix)
{
  if (!buf || !size)
    return buf;
  std::wstring digits = digitsOf(value, radix);
  // The NUL needs a place as well: "-42" fits a size of 4, but a size of 3 gives an empty text.
  if (digits.size() >= size)
    digits.clear();
  std::copy(digits.begin(), digits.end(), buf);
  buf[digits.size()] = L'\0';
  return buf;
}

wchar_t* CWin32_StdLib::wcstok(wchar_t* s, wchar_t const* delim)
{
  // Points into the caller's text, which must stay alive and writable until the scan ends, since
  // each token is ended by a NUL written into it.
  static wchar_t* s_pNext = nullptr;
  if (!s && !s_pNext)
    return nullptr;
  return std::wcstok(s, delim, &s_pNext);
}

int CWin32_StdLib::getenv_s(unsigned long* required, char* buf, unsigned long size,
                            char const* name)
{
  const char* value = name ? std::getenv(name) : nullptr;
  const size_t length = value ? std::strlen(value) : 0;
  // A caller can pass a null buf first to learn the size. This is also the way to tell an unset
  // variable (0) from an empty one (1), as both return kOk.
  if (required)
    *required = value ? length + 1 : 0;
  if (!value || !buf)
    return kOk;
  // The NUL counts against size, so a value of 4 characters needs a size of at least 5.
  if (length >= size)
    return -1;
  std::memcpy(buf, value, length + 1);
  return kOk;
}
