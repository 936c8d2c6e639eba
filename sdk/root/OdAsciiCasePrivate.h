// Upper case of the ASCII letters only: names of commands and variables are
// compared so whatever the process's locale (a Turkish one would make "i"
// another letter); other characters stay as they are.
#pragma once
#include "root/OdString.h"

inline OdString odAsciiUpper(const OdString& text)
{
  OdString upper(text);
  wchar_t* pChars = upper.getBuffer(upper.getLength());
  for (int i = 0; i < upper.getLength(); ++i)
    if (pChars[i] >= L'a' && pChars[i] <= L'z')
      pChars[i] = wchar_t(pChars[i] - L'a' + L'A');
  upper.releaseBuffer(upper.getLength());
  return upper;
}
