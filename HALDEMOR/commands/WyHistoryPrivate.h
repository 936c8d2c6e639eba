// What the history records and their logging share.
#pragma once
#include "core/WyString.h"

// A text that ends with a line feed or a space needs no line feed after it.
inline bool WyHistoryEndsLine(const CWyString& text)
{
  const int length = text.getLength();
  if (length == 0)
    return false;
  const wchar_t last = text.getAtWU(length - 1);
  return last == L'\n' || last == L' ';
}
