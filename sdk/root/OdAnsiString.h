// The SDK's 8-bit string.
#pragma once
#include <cstdarg>
#include <string>

#include "SdkExport.h"

class SDK_EXPORT OdAnsiString
{
public:
  OdAnsiString() = default;
  // Null becomes an empty string, since std::string must not be built from a null pointer.
  OdAnsiString(const char* text) : m_data(text ? text : "") {}
  // Copies exactly length characters, so text needs no terminator and embedded zeros are kept;
  // length must not be negative, as the cast would make it huge.
  OdAnsiString(const char* text, int length) : m_data(text, static_cast<size_t>(length)) {}

  const char* c_str() const { return m_data.c_str(); }
  // The pointer is valid only until the string changes or dies.
  operator const char*() const { return m_data.c_str(); }
  int getLength() const { return static_cast<int>(m_data.size()); }
  bool isEmpty() const { return m_data.empty(); }

  OdAnsiString& format(const char* fmt, ...);
  OdAnsiString& formatV(const char* fmt, va_list args);

  bool operator==(const OdAnsiString& other) const { return m_data == other.m_data; }
  bool operator!=(const OdAnsiString& other) const { return m_data != other.m_data; }

private:
  std::string m_data;
};
