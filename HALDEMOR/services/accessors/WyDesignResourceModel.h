// CWyDesignResourceModel: the model behind the design-resources browser.
// Implemented by the application; the library fixes the order of its
// operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyDesignResourceModel
{
public:
  CWyDesignResourceModel() = default;
  virtual ~CWyDesignResourceModel();

  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
};
