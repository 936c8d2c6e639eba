// CWyPicture: a picture of the application's user interface. Implemented by
// the application; the library fixes the order of its operations. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyPicture
{
public:
  CWyPicture() = default;
  virtual ~CWyPicture();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
};
