#include "root/OdString.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "root/OdAnsiString.h"
#include "root/OdCharMapper.h"

const OdString OdString::kEmpty;

namespace
{
int clampIndex(int index, int length)
{
  return index < 0 ? 0 : (index > length ? length : index);
}

bool inSet(OdChar ch, const OdChar* set)
{
  return set && std::wcschr(set, ch) != nullptr && ch != 0;
}

template <class Pred>
void trimLeftWhile(std::wstring& data, Pred pred)
{
  size_t n = 0;
  while (n < data.size() && pred(data[n]))
    ++n;
  data.erase(0, n);
}

template <class Pred>
void trimRightWhile(std::wstring& data, Pred pred)
{
  size_t n = data.size();
  while (n > 0 && pred(data[n - 1]))
    --n;
  data.resize(n);
}

bool isSpace(OdChar ch)
{
  return std::iswspace(static_cast<wint_t>(ch)) != 0;
}
} // namespace

OdString::OdString(const OdChar* text) : m_data(text ? text : L"") {}

OdString::OdString(const OdChar* text, int length)
  : m_data(text && length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring())
{
}

OdString::OdString(OdChar ch, int count)
  : m_data(count > 0 ? static_cast<size_t>(count) : 0u, ch)
{
}

OdString::OdString(const char* text, OdCodePageId codePage)
  : OdString(text, text ? static_cast<int>(std::strlen(text)) : 0, codePage)
{
}

OdString::OdString(const char* text, int length, OdCodePageId codePage)
{
  if (text && length > 0)
    m_data = OdCharMapper::decode(text, length, codePage);
}

OdString::OdString(const OdAnsiString& text, OdCodePageId codePage)
  : OdString(text.c_str(), text.getLength(), codePage)
{
}

OdChar OdString::getAt(int index) const
{
  return index >= 0 && index < getLength() ? m_data[static_cast<size_t>(index)] : 0;
}

OdString& OdString::empty()
{
  m_data.clear();
  return *this;
}

OdChar* OdString::getBuffer(int minLength)
{
  if (minLength > getLength())
    m_data.resize(static_cast<size_t>(minLength), 0);
  return &m_data[0];
}

void OdString::releaseBuffer(int newLength)
{
  if (newLength < 0)
    newLength = static_cast<int>(std::wcslen(m_data.c_str()));
  m_data.resize(static_cast<size_t>(clampIndex(newLength, getLength())));
}

OdString& OdString::trimLeft()
{
  trimLeftWhile(m_data, isSpace);
  return *this;
}

OdString& OdString::trimLeft(OdChar ch)
{
  trimLeftWhile(m_data, [ch](OdChar c) { return c == ch; });
  return *this;
}

OdString& OdString::trimLeft(const OdChar* set)
{
  trimLeftWhile(m_data, [set](OdChar c) { return inSet(c, set); });
  return *this;
}

OdString& OdString::trimRight()
{
  trimRightWhile(m_data, isSpace);
  return *this;
}

OdString& OdString::trimRight(OdChar ch)
{
  trimRightWhile(m_data, [ch](OdChar c) { return c == ch; });
  return *this;
}

OdString& OdString::trimRight(const OdChar* set)
{
  trimRightWhile(m_data, [set](OdChar c) { return inSet(c, set); });
  return *this;
}

int OdString::remove(OdChar ch)
{
  const size_t before = m_data.size();
  m_data.erase(std::remove(m_data.begin(), m_data.end(), ch), m_data.end());
  return static_cast<int>(before - m_data.size());
}

int OdString::insert(int index, OdChar ch)
{
  m_data.insert(static_cast<size_t>(clampIndex(index, getLength())), 1, ch);
  return getLength();
}

int OdString::insert(int index, const OdChar* text)
{
  if (text)
    m_data.insert(static_cast<size_t>(clampIndex(index, getLength())), text);
  return getLength();
}

int OdString::deleteChars(int index, int count)
{
  if (index >= 0 && count > 0 && index < getLength())
    m_data.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return getLength();
}

int OdString::find(OdChar ch, int start) const
{
  if (start < 0 || start >= getLength())
    return -1;
  const size_t pos = m_data.find(ch, static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int OdString::find(const OdChar* text, int start) const
{
  if (!text || start < 0 || start > getLength())
    return -1;
  const size_t pos = m_data.find(text, static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int OdString::reverseFind(OdChar ch) const
{
  const size_t pos = m_data.rfind(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int OdString::findOneOf(const OdChar* set) const
{
  if (!set)
    return -1;
  const size_t pos = m_data.find_first_of(set);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

OdString OdString::mid(int first, int count) const
{
  first = clampIndex(first, getLength());
  const int rest = getLength() - first;
  if (count < 0 || count > rest)
    count = rest;
  return OdString(m_data.c_str() + first, count);
}

OdString OdString::left(int count) const
{
  return mid(0, count < 0 ? 0 : count);
}

OdString OdString::right(int count) const
{
  count = clampIndex(count, getLength());
  return mid(getLength() - count, count);
}

OdString& OdString::makeUpper()
{
  for (OdChar& ch : m_data)
    ch = static_cast<OdChar>(std::towupper(static_cast<wint_t>(ch)));
  return *this;
}

OdString& OdString::makeLower()
{
  for (OdChar& ch : m_data)
    ch = static_cast<OdChar>(std::towlower(static_cast<wint_t>(ch)));
  return *this;
}

OdString& OdString::format(const OdChar* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  formatV(fmt, args);
  va_end(args);
  return *this;
}

OdString& OdString::formatV(const OdChar* fmt, va_list args)
{
  // vswprintf reports -1 both for a short buffer and for an encoding error,
  // so grow up to a bound and give up with an empty text after that.
  std::vector<OdChar> buffer(256);
  for (;;)
  {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vswprintf(buffer.data(), buffer.size(), fmt, copy);
    va_end(copy);
    if (n >= 0)
    {
      m_data.assign(buffer.data(), static_cast<size_t>(n));
      return *this;
    }
    if (buffer.size() >= (1u << 24))
    {
      m_data.clear();
      return *this;
    }
    buffer.resize(buffer.size() * 4);
  }
}

int OdString::compare(const OdChar* other) const
{
  return std::wcscmp(m_data.c_str(), other ? other : L"");
}

int OdString::iCompare(const OdChar* other) const
{
  OdString a(*this), b(other);
  return a.makeLower().compare(b.makeLower());
}

OdString& OdString::operator+=(const OdString& other)
{
  m_data += other.m_data;
  return *this;
}

OdString& OdString::operator+=(const OdChar* other)
{
  if (other)
    m_data += other;
  return *this;
}

OdString& OdString::operator+=(OdChar ch)
{
  m_data += ch;
  return *this;
}

OdString operator+(const OdString& a, const OdString& b)
{
  OdString r(a);
  return r += b;
}

OdString operator+(const OdString& a, const OdChar* b)
{
  OdString r(a);
  return r += b;
}

OdString operator+(const OdChar* a, const OdString& b)
{
  OdString r(a);
  return r += b;
}
