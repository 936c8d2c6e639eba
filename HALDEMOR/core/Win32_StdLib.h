// CWin32_StdLib: the string functions of the Microsoft C runtime that code
// written for Windows expects, on the C library and Qt. Wide characters are
// wchar_t (UTF-32). Sizes count characters and include the terminating NUL.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWin32_StdLib
{
public:
  // The codes of the bounded functions.
  enum
  {
    kOk = 0,
    kInvalidArgument = 22, // EINVAL
    kRange = 34,           // ERANGE: the source does not fit
    kFull = 80             // the destination has no room left
  };

  // The index of the first NUL within the first n characters, or n; 0 for a
  // null text.
  static unsigned long wcsnlen(wchar_t const* s, unsigned long n);
  static unsigned long strnlen(char const* s, unsigned long n);

  // Copies src with its NUL. A source that does not fit is not cut: the
  // destination becomes empty and the code is kRange, so that a shortened
  // text (a path, a name) is never taken for the whole one. A null src gives
  // an empty destination; a null dst or size 0 does nothing (kOk).
  static int wcscpy_s(wchar_t* dst, unsigned int size, wchar_t const* src);
  static int strcpy_s(char* dst, unsigned int size, char const* src);

  // Copies min(size - 1, count) characters, padded with NULs when src is
  // shorter, then a NUL; a null src counts as empty. kInvalidArgument for a
  // null dst or size 0.
  static int wcsncpy_s(wchar_t* dst, unsigned int size, wchar_t const* src, unsigned int count);
  static int strncpy_s(char* dst, unsigned int size, char const* src, unsigned int count);

  // kFull, with dst unchanged, when dst has no room for one more character
  // (or no NUL within size). A source that does not fit empties dst and
  // gives kRange, as for wcscpy_s. kInvalidArgument for a null dst.
  static int wcscat_s(wchar_t* dst, unsigned int size, wchar_t const* src);
  static int strcat_s(char* dst, unsigned int size, char const* src);
  // As wcscat_s, appending min(room, count) characters (padded like
  // wcsncpy_s); kInvalidArgument for a null dst or size 0.
  static int wcsncat_s(wchar_t* dst, unsigned int size, wchar_t const* src, unsigned int count);

  // Case conversion of the characters before the NUL (within size) in the
  // current locale; wide characters through towupper/towlower, so letters
  // beyond Latin-1 convert too. kOk, also for a null s or size 0.
  static int _wcsupr_s(wchar_t* s, unsigned int size);
  static int _wcslwr_s(wchar_t* s, unsigned int size);
  static int strupr_s(char* s, unsigned int size);

  // Case-insensitive comparisons through QString: negative, 0 or positive.
  // The n forms compare at most n characters of each text (stopping at its
  // NUL); a negative n compares the whole texts. 8-bit texts are Latin-1. A
  // null text compares as empty.
  static int _wcsicmp(wchar_t const* a, wchar_t const* b);
  static int _wcsnicmp(wchar_t const* a, wchar_t const* b, int n);
  static int stricmp(char const* a, char const* b);
  static int _strnicmp(char const* a, char const* b, int n);

  // wcstol in base 10, as int, and wcstoll; 0 for a null text.
  static int _wtoi(wchar_t const* s);
  static long long _wcstoi64(wchar_t const* s, wchar_t** end, int base);

  // The value in the radix (2 to 36, lower-case digits) into buf of size
  // characters. Radix 10 writes a sign; the others write the value's 32 bits
  // unsigned, so -1 in radix 16 is "ffffffff". An empty text when the radix
  // is out of range or the digits do not fit. Returns buf.
  static wchar_t* _itow(int value, wchar_t* buf, unsigned int size, int radix);

  // The Microsoft two-argument form, with one saved position for the whole
  // process: a non-null s starts a scan, a null s continues it (null when no
  // scan was started). Scans must not interleave, on any thread.
  static wchar_t* wcstok(wchar_t* s, wchar_t const* delim);

  // Looks the variable up. required, when given, receives 0 for an unset
  // variable, else the value's length plus one. kOk without writing when the
  // variable is unset or buf is null; -1 without writing when the value needs
  // more than size bytes; otherwise the value and its NUL are copied (kOk).
  static int getenv_s(unsigned long* required, char* buf, unsigned long size, char const* name);
};
