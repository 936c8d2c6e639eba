/*
 * Reads the stored text as a number on request. Parsing stops at the first character that does not
 * fit, so "12abc" gives 12.
 */
#include "db/objects/DbDictionaryVar.h"

#include <cmath>
#include <cwchar>

ODDB_DEFINE_MEMBERS(OdDbDictionaryVar, OdDbObject, L"DICTIONARYVAR")

double OdDbDictionaryVar::numberValue() const
{
  const wchar_t* pText = m_value.c_str();
  wchar_t* pEnd = nullptr;
  const double value = std::wcstod(pText, &pEnd);
  // Infinite results, as from "1e999", also become 0.
  return pEnd == pText || !std::isfinite(value) ? 0.0 : value;
}
