// CWyDesignResources: the design resources of the application, installed
// through its accessor pair. ReservedNN keeps slot NN of an operation that
// only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "services/accessors/WyAccessor.h"

class HALDEMOR_EXPORT CWyDesignResources
{
public:
  CWyDesignResources() = default;
  virtual ~CWyDesignResources();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
};

WY_DECLARE_ACCESSOR(WyDesignResources);
