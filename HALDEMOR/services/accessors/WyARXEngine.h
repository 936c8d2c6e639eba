// CWyARXEngine: the add-in runtime of the application, installed through its
// accessor pair. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "services/accessors/WyAccessor.h"

class CWyDocument;

class HALDEMOR_EXPORT CWyARXEngine
{
public:
  CWyARXEngine() = default;

  // Asked by the expression parser before it echoes command output.
  virtual bool IsCommandOutputSuppressed() = 0;
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  // The active document of the system services.
  virtual CWyDocument* GetActiveDocument();
  WY_RESERVED_SLOT(09)
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)

protected:
  // Not deleted through this interface.
  ~CWyARXEngine() = default;
};

WY_DECLARE_ACCESSOR_NAMED(CWyARXEngine, s_pWyARXEngine, GetWyARXEngine, SetWyARXEngine);
