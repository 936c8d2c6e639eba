// CWyKeywordArray: the keywords a prompt offers, as pairs of the global form
// (what scripts and macros type) and the local form (what the user sees), in
// the order the prompt offers them. sortit orders them by their local form
// for display, with one chosen keyword kept at the end.
#pragma once
#include <utility>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"

class HALDEMOR_EXPORT CWyKeywordArray : public std::vector<std::pair<CWyString, CWyString>>
{
public:
  void push_back(const CWyString& global, const CWyString& local);

  // Past the end: std::out_of_range.
  const CWyString& global(unsigned long index) const;
  CWyString global(unsigned long index);
  const CWyString& local(unsigned long index) const;
  CWyString local(unsigned long index);

  // Sorts by sort_func; the end keyword (null: the empty text) sorts last.
  void sortit(const CWyString* pEndKeyword);

  // The end keyword of the last sortit.
  static CWyString s_endString;
};

// The order of sortit over the local keywords: the end keyword (without
// regard to case) after every other one; the rest by their lower-cased
// UTF-16 code units, a prefix before the longer text. A strict weak order.
HALDEMOR_EXPORT bool sort_func(const std::pair<CWyString, CWyString>& a,
                               const std::pair<CWyString, CWyString>& b);
