// CWyMainFrame: the application's main window as the library sees it.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class CWyStatusBar;
class CWyToolBars;
class QWidget;

class HALDEMOR_EXPORT CWyMainFrame
{
public:
  CWyMainFrame() = default;
  virtual ~CWyMainFrame();

  // Null when the application shows none.
  virtual CWyStatusBar* GetStatusBar() = 0;
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  // The parent of the library's dialogs and message boxes.
  virtual QWidget* GetMainWindow() = 0;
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
  virtual CWyToolBars* GetToolBars() = 0;
};

// The toolbars of the application's main frame; null without system services
// or without a main frame.
HALDEMOR_EXPORT CWyToolBars* wyToolBars();
