// CWyDesignDataItem: one item of the design-resources browser. Implemented by
// the application; the library fixes the order of its operations. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyDesignDataItem
{
public:
  CWyDesignDataItem() = default;
  virtual ~CWyDesignDataItem();

  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_DECADE(1)
  WY_RESERVED_SLOT(20)
  WY_RESERVED_SLOT(21)
  WY_RESERVED_SLOT(22)
  WY_RESERVED_SLOT(23)
  WY_RESERVED_SLOT(24)
  WY_RESERVED_SLOT(25)
  WY_RESERVED_SLOT(26)
  WY_RESERVED_SLOT(27)
  WY_RESERVED_SLOT(28)
};
