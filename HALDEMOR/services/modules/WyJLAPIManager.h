// CWyJLAPIManager: the manager of add-ins written against the Kestrix
// programming interface, implemented by the "jlApi" module and installed with
// SetWyJLAPIManager. The library only starts it, after loading the module.
//
// The module is built against this order of operations. ReservedNN keeps
// slot NN of an operation that only the module and the application use.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "services/accessors/WyAccessor.h"

class HALDEMOR_EXPORT CWyJLAPIManager
{
public:
  // Starts the add-in manager: its add-ins become available.
  virtual void Start() = 0;
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
  WY_RESERVED_DECADE(1)
  WY_RESERVED_SLOT(20)
  WY_RESERVED_SLOT(21)
  WY_RESERVED_SLOT(22)
  WY_RESERVED_SLOT(23)
  WY_RESERVED_SLOT(24)
  WY_RESERVED_SLOT(25)
  WY_RESERVED_SLOT(26)
  WY_RESERVED_SLOT(27)
  virtual ~CWyJLAPIManager();
};

WY_DECLARE_ACCESSOR(WyJLAPIManager);
