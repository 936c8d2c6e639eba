/*
 * Comparison and value lookup share one bounds check on the active index, because the public
 * fields can be filled in any state; the varies test looks at the last item instead.
 */
#include "core/WyVariantCollection.h"

#include <QtCore/QCoreApplication>

#include "core/WyVariant.h"

namespace
{
// Both parts present and equal, or the pair does not match.
bool equalParts(CWyVariant const* a, CWyVariant const* b)
{
  return a && b && *a == *b;
}
} // namespace

CWyVariantCollection::CWyVariantCollection() : m_nActiveIndex(-1), m_bFlag(false) {}

CWyVariantCollectionElement const* CWyVariantCollection::activeItem() const
{
  // With three items, index 2 passes while 3 and -1 give null.
  if (m_nActiveIndex < 0 || static_cast<size_t>(m_nActiveIndex) >= m_Items.size())
    return nullptr;
  return &m_Items[static_cast<size_t>(m_nActiveIndex)];
}

bool CWyVariantCollection::operator==(CWyVariantCollection const& other) const
{
  if (m_Items.size() != other.m_Items.size() || m_nActiveIndex != other.m_nActiveIndex)
    return false;
  CWyVariantCollectionElement const* pMine = activeItem();
  CWyVariantCollectionElement const* pTheirs = other.activeItem();
  // Two lists without a valid active item compare unequal here, even when both are empty.
  return pMine && pTheirs && equalParts(pMine->GetValue(), pTheirs->GetValue()) &&
         equalParts(pMine->GetTag(), pTheirs->GetTag());
}

bool CWyVariantCollection::HasVaries() const
{
  if (m_Items.empty() || !m_Items.back().GetValue())
    return false;
  // Translated at each call, so the item must hold the text of the language now in use.
  CWyString const marker(QCoreApplication::translate("CWyVariant", CWyVariant::varies));
  return m_Items.back().GetValue()->GetString().compare(marker) == 0;
}

CWyVariant CWyVariantCollection::GetActiveItemValue() const
{
  CWyVariantCollectionElement const* pItem = activeItem();
  return pItem ? CWyVariant(pItem->GetValue()) : CWyVariant();
}
