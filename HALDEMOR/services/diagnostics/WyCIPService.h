// CWyCIPService: the usage-data service of the application. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyCIPService
{
public:
  CWyCIPService() = default;
  virtual ~CWyCIPService();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  // A slot the application leaves as it is.
  WY_RESERVED_SLOT(09)
};
