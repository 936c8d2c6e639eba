/*
 * Turns a failure code into text: a linear search finds the name, and a code not in the table gets
 * an empty one, so only its hexadecimal form remains.
 */
#include "commands/WySystemException.h"

#include <cwchar>

namespace
{
struct NamedCode
{
  unsigned int code;
  const wchar_t* name;
};

const NamedCode kNamedCodes[] = {
  {0xA7F0000u, L"kSocketDisconnected/"}, {0xA7F0001u, L"kCrashUnknownException/"},
  {0xA7F0002u, L"kCrashUnknownExceptionInHandler/"}, {0xA7F0004u, L"kScriptTimeout/"},
  {0xA7F0F00u, L"kCrashTest/"},          {0xA7F0F01u, L"kAtfBomb/"},
  {0xA7F0F05u, L"kAborted/"},
};

const wchar_t* nameOf(unsigned int code)
{
  for (const NamedCode& named : kNamedCodes)
    if (named.code == code)
      return named.name;
  return L"";
}
} // namespace

std::wstring CWySystemException::toString(unsigned int code)
{
  // Room enough for "0x", eight digits and the terminator of a 32-bit code.
  wchar_t hex[16];
  std::swprintf(hex, sizeof hex / sizeof hex[0], L"0x%x", code);
  return nameOf(code) + std::wstring(hex);
}
