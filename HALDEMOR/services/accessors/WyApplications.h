// CWyApplications: the application's list of loadable applications.
// Implemented by the application; the library fixes the order of its
// operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyApplications
{
public:
  CWyApplications() = default;
  virtual ~CWyApplications();

  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)
};
