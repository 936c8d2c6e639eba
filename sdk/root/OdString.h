// The SDK's wide string: UTF-32 characters (wchar_t is 32 bits, as on macOS).
#pragma once
#include <cstdarg>
#include <string>

#include "SdkExport.h"
#include "root/OdCodePage.h"
#include "root/OdTypes.h"

class OdAnsiString;

class SDK_EXPORT OdString
{
public:
  OdString() = default;
  OdString(const OdString&) = default;
  OdString(OdString&&) noexcept = default;
  OdString& operator=(const OdString&) = default;
  OdString& operator=(OdString&&) noexcept = default;

  OdString(const OdChar* text);
  OdString(const OdChar* text, int length);
  OdString(OdChar ch, int count);
  // 8-bit text decoded with the code page (see OdCharMapper for the rules).
  OdString(const char* text, OdCodePageId codePage = CP_UNDEFINED);
  OdString(const char* text, int length, OdCodePageId codePage);
  OdString(const OdAnsiString& text, OdCodePageId codePage = CP_UNDEFINED);

  static const OdString kEmpty;

  const OdChar* c_str() const { return m_data.c_str(); }
  operator const OdChar*() const { return m_data.c_str(); }
  int getLength() const { return static_cast<int>(m_data.size()); }
  bool isEmpty() const { return m_data.empty(); }
  OdChar getAt(int index) const;
  OdString& empty();

  // Locks a buffer of at least minLength characters. releaseBuffer(-1) takes
  // the length up to the first NUL.
  OdChar* getBuffer(int minLength);
  void releaseBuffer(int newLength = -1);

  OdString& trimLeft();
  OdString& trimLeft(OdChar ch);
  OdString& trimLeft(const OdChar* set);
  OdString& trimRight();
  OdString& trimRight(OdChar ch);
  OdString& trimRight(const OdChar* set);

  // Each returns the number of characters removed, or the new length.
  int remove(OdChar ch);
  int insert(int index, OdChar ch);
  int insert(int index, const OdChar* text);
  int deleteChars(int index, int count = 1);

  // Positions in characters; -1 when absent.
  int find(OdChar ch, int start = 0) const;
  int find(const OdChar* text, int start = 0) const;
  int reverseFind(OdChar ch) const;
  int findOneOf(const OdChar* set) const;

  OdString mid(int first, int count = -1) const;
  OdString left(int count) const;
  OdString right(int count) const;
  OdString& makeUpper();
  OdString& makeLower();

  // printf-style with a wide format: %s is narrow text, %ls wide (POSIX rules).
  OdString& format(const OdChar* fmt, ...);
  OdString& formatV(const OdChar* fmt, va_list args);

  int compare(const OdChar* other) const;
  int iCompare(const OdChar* other) const;

  OdString& operator+=(const OdString& other);
  OdString& operator+=(const OdChar* other);
  OdString& operator+=(OdChar ch);

  bool operator==(const OdString& other) const { return m_data == other.m_data; }
  bool operator!=(const OdString& other) const { return m_data != other.m_data; }
  bool operator==(const OdChar* other) const { return compare(other) == 0; }
  bool operator!=(const OdChar* other) const { return compare(other) != 0; }
  bool operator<(const OdString& other) const { return m_data < other.m_data; }

private:
  std::wstring m_data;
};

SDK_EXPORT OdString operator+(const OdString& a, const OdString& b);
SDK_EXPORT OdString operator+(const OdString& a, const OdChar* b);
SDK_EXPORT OdString operator+(const OdChar* a, const OdString& b);
