// CWyIconHandler: the application's source of icons, installed through its
// accessor pair; icon loading asks its first two operations. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once
#include "core/WyReservedSlots.h"
#include "services/accessors/WyAccessor.h"

class CWyIconHandler
{
public:
  CWyIconHandler() = default;

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)

protected:
  // Not deleted through this interface.
  ~CWyIconHandler() = default;
};

WY_DECLARE_ACCESSOR(WyIconHandler);
