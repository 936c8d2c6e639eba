// CWyVariantCollectionElement: one choice of a variant list, a tag (what the
// choice stands for) and a value (what is shown or applied). Both parts are
// variants on the heap, owned by the element and absent when null.
#pragma once
#include "HaldemorExport.h"

class CWyVariant;

class HALDEMOR_EXPORT CWyVariantCollectionElement
{
public:
  CWyVariantCollectionElement();
  CWyVariantCollectionElement(CWyVariant const& tag, CWyVariant const& value);
  CWyVariantCollectionElement(CWyVariantCollectionElement const& other);
  // Hands the parts over; they stay where they are, so pointers from
  // GetTag and GetValue survive a move of the element (a growing array).
  CWyVariantCollectionElement(CWyVariantCollectionElement&& other) noexcept;
  virtual ~CWyVariantCollectionElement();

  // An exact copy: a part the other element lacks becomes absent here too,
  // so copying a collection over another leaves nothing of the old items.
  CWyVariantCollectionElement& operator=(CWyVariantCollectionElement const& other);
  CWyVariantCollectionElement& operator=(CWyVariantCollectionElement&& other) noexcept;

  // Makes the part a copy of the variant; a part that is already there is
  // overwritten in place.
  void SetTag(CWyVariant const& tag);
  void SetValue(CWyVariant const& value);

  // Owned by the element; null when the part is absent.
  CWyVariant* GetTag() const;
  CWyVariant* GetValue() const;

private:
  CWyVariant* m_pTag;
  CWyVariant* m_pValue;
};
