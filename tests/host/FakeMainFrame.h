// A main frame whose status bar, main window and toolbars a test sets.
#pragma once
#include "services/accessors/WyMainFrame.h"

class CWyFakeMainFrame : public CWyMainFrame
{
public:
  CWyStatusBar* GetStatusBar() override { return m_pStatusBar; }
  QWidget* GetMainWindow() override { return m_pMainWindow; }
  CWyToolBars* GetToolBars() override { return m_pToolBars; }

  CWyStatusBar* m_pStatusBar = nullptr;
  QWidget* m_pMainWindow = nullptr;
  CWyToolBars* m_pToolBars = nullptr;
};
