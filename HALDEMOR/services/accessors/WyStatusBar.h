// CWyStatusBar: the status bar of the main frame; tasks show their progress
// label in it. Implemented by the application; the library fixes the order of
// its operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class CWyString;

class HALDEMOR_EXPORT CWyStatusBar
{
public:
  CWyStatusBar() = default;
  virtual ~CWyStatusBar();

  // Shows the text while show is true; an empty text with false clears it.
  virtual void SetText(const CWyString& text, bool show) = 0;
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
};
