/*
 * Stores keyword pairs and sorts them by their local form. The comparison is a plain function
 * without a parameter for the end keyword, so sortit leaves it in the static s_endString, which
 * all arrays share, before sorting.
 */
#include "commands/WyKeywordArray.h"

#include <algorithm>

#include <QtCore/QString>

CWyString CWyKeywordArray::s_endString;

void CWyKeywordArray::push_back(const CWyString& global, const CWyString& local)
{
  emplace_back(global, local);
}

const CWyString& CWyKeywordArray::global(unsigned long index) const
{
  return at(index).first;
}

CWyString CWyKeywordArray::global(unsigned long index)
{
  return at(index).first;
}

const CWyString& CWyKeywordArray::local(unsigned long index) const
{
  return at(index).second;
}

CWyString CWyKeywordArray::local(unsigned long index)
{
  return at(index).second;
}

void CWyKeywordArray::sortit(const CWyString* pEndKeyword)
{
  // Must be set before std::sort starts and stay unchanged until it ends, or the order becomes
  // inconsistent.
  s_endString = pEndKeyword ? *pEndKeyword : CWyString();
  std::sort(begin(), end(), &sort_func);
}

namespace
{
bool isEndKeyword(const CWyString& keyword)
{
  return keyword.equalNoCase(CWyKeywordArray::s_endString);
}
} // namespace

bool sort_func(const std::pair<CWyString, CWyString>& a, const std::pair<CWyString, CWyString>& b)
{
  // Two end keywords are equivalent, so the relation stays irreflexive.
  const bool bEndA = isEndKeyword(a.second);
  const bool bEndB = isEndKeyword(b.second);
  if (bEndA || bEndB)
    return !bEndA;
  // Lower-casing puts "arc" before "Zoom", although Z (90) is below a (97). Keywords differing
  // only in case compare equal and may end up in either order.
  const QString lowerA = static_cast<const QString&>(a.second).toLower();
  const QString lowerB = static_cast<const QString&>(b.second).toLower();
  return std::lexicographical_compare(lowerA.utf16(), lowerA.utf16() + lowerA.size(), lowerB.utf16(),
                                      lowerB.utf16() + lowerB.size());
}
