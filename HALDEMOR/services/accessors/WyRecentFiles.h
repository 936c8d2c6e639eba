// CWyRecentFiles: the application's list of recently opened files. Implemented
// by the application; the library fixes the order of its operations.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyRecentFiles
{
public:
  CWyRecentFiles() = default;
  virtual ~CWyRecentFiles();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
};
