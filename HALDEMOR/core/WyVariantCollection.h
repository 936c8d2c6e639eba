// CWyVariantCollection: a list of choices with the position of the active
// one, filled directly by the application. A list whose values differ ends
// with a choice whose value reads "*VARIES*".
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyVariantCollectionElement.h"

class HALDEMOR_EXPORT CWyVariantCollection
{
public:
  CWyVariantCollection();

  // Equal when both have the same item count and the same valid active
  // index, and both active items have a tag and a value that compare equal.
  // The other items and the flags do not count.
  bool operator==(CWyVariantCollection const& other) const;
  // The last item's value reads "*VARIES*" (in the user's language).
  bool HasVaries() const;
  // A copy of the active item's value; null without a valid active item or
  // when that item has no value.
  CWyVariant GetActiveItemValue() const;

  // -1 means none; may lie outside the items, so readers test it.
  int m_nActiveIndex;
  // The application's; the library only carries it.
  bool m_bFlag;
  std::vector<CWyVariantCollectionElement> m_Items;

private:
  // Null when the active index lies outside the items.
  CWyVariantCollectionElement const* activeItem() const;
};
