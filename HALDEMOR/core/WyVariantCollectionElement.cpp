/*
 * Keeps each choice's two variants on the heap and copies them deeply, while moves only pass the
 * pointers along. Setters and copies go through setPart, which allocates only for an absent part.
 */
#include "core/WyVariantCollectionElement.h"

#include <utility>

#include "core/WyVariant.h"

namespace
{
// The part becomes a copy of the source; a held variant is overwritten in
// place, so pointers handed out earlier stay valid.
void setPart(CWyVariant*& pPart, CWyVariant const& source)
{
  if (!pPart)
    pPart = new CWyVariant(source);
  else
    pPart->SetValue(source);
}

void copyPart(CWyVariant*& pPart, CWyVariant const* pSource)
{
  if (pSource)
    setPart(pPart, *pSource);
  else
  {
    // Pointers handed out to this part end here; the null makes the next setPart allocate and
    // keeps the destructor from deleting twice.
    delete pPart;
    pPart = nullptr;
  }
}
} // namespace

CWyVariantCollectionElement::CWyVariantCollectionElement() : m_pTag(nullptr), m_pValue(nullptr) {}

CWyVariantCollectionElement::CWyVariantCollectionElement(CWyVariant const& tag, CWyVariant const& value)
  : CWyVariantCollectionElement()
{
  // The delegated constructor has already nulled both pointers, which setPart tests, and the
  // destructor frees the tag if making the value throws.
  SetTag(tag);
  SetValue(value);
}

CWyVariantCollectionElement::CWyVariantCollectionElement(CWyVariantCollectionElement const& other)
  : CWyVariantCollectionElement()
{
  *this = other;
}

CWyVariantCollectionElement::CWyVariantCollectionElement(CWyVariantCollectionElement&& other) noexcept
  : m_pTag(std::exchange(other.m_pTag, nullptr)), m_pValue(std::exchange(other.m_pValue, nullptr))
{
}

CWyVariantCollectionElement::~CWyVariantCollectionElement()
{
  delete m_pTag;
  delete m_pValue;
}

CWyVariantCollectionElement& CWyVariantCollectionElement::operator=(CWyVariantCollectionElement const& other)
{
  copyPart(m_pTag, other.m_pTag);
  copyPart(m_pValue, other.m_pValue);
  return *this;
}

CWyVariantCollectionElement& CWyVariantCollectionElement::operator=(
  CWyVariantCollectionElement&& other) noexcept
{
  // The old parts go to the source and are freed with it; a self-move changes nothing.
  std::swap(m_pTag, other.m_pTag);
  std::swap(m_pValue, other.m_pValue);
  return *this;
}

void CWyVariantCollectionElement::SetTag(CWyVariant const& tag)
{
  setPart(m_pTag, tag);
}

void CWyVariantCollectionElement::SetValue(CWyVariant const& value)
{
  setPart(m_pValue, value);
}

CWyVariant* CWyVariantCollectionElement::GetTag() const
{
  // The const covers the pointer alone: callers can change the variant through it.
  return m_pTag;
}

CWyVariant* CWyVariantCollectionElement::GetValue() const
{
  return m_pValue;
}
