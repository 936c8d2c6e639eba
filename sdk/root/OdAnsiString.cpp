/*
 * Formats by printf rules in two passes, one to measure and one to write; a formatting error
 * leaves the string empty.
 */
#include "root/OdAnsiString.h"

#include <cstdio>
#include <vector>

OdAnsiString& OdAnsiString::format(const char* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  formatV(fmt, args);
  va_end(args);
  return *this;
}

OdAnsiString& OdAnsiString::formatV(const char* fmt, va_list args)
{
  // Measuring consumes its va_list, so it works on a copy and args stays fresh for the second
  // pass.
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n < 0)
  {
    m_data.clear();
    return *this;
  }
  std::vector<char> buffer(static_cast<size_t>(n) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
  m_data.assign(buffer.data(), static_cast<size_t>(n));
  return *this;
}
