#include "db/dxf/DxfTokenizer.h"

#include <cstring>
#include <string>

#include "root/OdError.h"

namespace
{
bool isBlank(char c)
{
  return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

OdError lineError(OdResult code, std::size_t line, const char* what, std::string_view text = {})
{
  OdString message;
  message.format(L"DXF line %u: %s", unsigned(line), what);
  if (!text.empty())
    message += L" \"" + odDxfShownText(text) + L"\"";
  return OdError(code, message);
}

// The group code of a code line; false for anything but an optional sign
// and up to five digits within the 16-bit range.
bool parseCode(std::string_view text, int& code)
{
  text = trimmed(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative)
    text.remove_prefix(1);
  if (text.empty() || text.size() > 5)
    return false;
  int value = 0;
  for (const char c : text)
  {
    if (c < '0' || c > '9')
      return false;
    value = value * 10 + (c - '0');
  }
  code = negative ? -value : value;
  return code >= -32768 && code <= 32767;
}
} // namespace

OdDxfTokenizer::OdDxfTokenizer(const char* pData, std::size_t size) : m_pData(pData), m_size(size)
{
}

std::string_view OdDxfTokenizer::takeLine()
{
  const char* pStart = m_pData + m_pos;
  const std::size_t rest = m_size - m_pos;
  const void* pEnd = std::memchr(pStart, '\n', rest);
  std::size_t length = pEnd ? std::size_t(static_cast<const char*>(pEnd) - pStart) : rest;
  m_pos += pEnd ? length + 1 : length;
  ++m_line;
  // The carriage returns before the \n end the line too (\r\n, and the
  // \r\r\n of a file passed twice through a text mode): a value kept with
  // one would lose it on every save.
  while (length && pStart[length - 1] == '\r')
    --length;
  return {pStart, length};
}

bool OdDxfTokenizer::next(OdDxfGroupView& group)
{
  if (atEnd())
    return false;
  const std::string_view codeLine = takeLine();
  if (!parseCode(codeLine, group.code))
    throw lineError(eDxfSyntax, m_line, "a group code must be a whole number, not", codeLine);
  if (atEnd())
    throw lineError(eEndOfFile, m_line, "the file ends before the value of the group code", codeLine);
  group.value = takeLine();
  return true;
}

OdString odDxfShownText(std::string_view text)
{
  return OdString(std::string(text.substr(0, 40)).c_str(), CP_UTF_8);
}
