// CWyRecentlyErased: the objects the user erased last. Implemented by the
// application; the library fixes the order of its operations. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyRecentlyErased
{
public:
  CWyRecentlyErased() = default;
  virtual ~CWyRecentlyErased();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
};
