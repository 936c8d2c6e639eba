// The sub-entity traits a pick-only pass changes, remembered and restored
// when the pass leaves, also by an exception, so that later geometry is not
// left pick-only or filled.
#pragma once
#include "gi/GiDrawableTraits.h"

class CWySelectionTraitsGuard
{
public:
  explicit CWySelectionTraitsGuard(OdGiSubEntityTraits& traits)
    : m_traits(traits), m_selectionFlags(traits.selectionFlags()), m_fillType(traits.fillType()),
      m_selectionGeom(traits.selectionGeom()), m_drawFlags(traits.drawFlags())
  {
  }
  ~CWySelectionTraitsGuard()
  {
    m_traits.setSelectionFlags(m_selectionFlags);
    m_traits.setFillType(m_fillType);
    m_traits.setSelectionGeom(m_selectionGeom);
    m_traits.setDrawFlags(m_drawFlags);
  }
  CWySelectionTraitsGuard(const CWySelectionTraitsGuard&) = delete;
  CWySelectionTraitsGuard& operator=(const CWySelectionTraitsGuard&) = delete;

private:
  OdGiSubEntityTraits& m_traits;
  OdUInt32 m_selectionFlags;
  OdGiFillType m_fillType;
  bool m_selectionGeom;
  OdUInt32 m_drawFlags;
};
