// A main frame whose status bar, main window and toolbars a test sets.
#pragma once
#include "FakeReserved.h"
#include "services/WyMainFrame.h"

class CWyFakeMainFrame : public CWyMainFrame
{
public:
  CWyStatusBar* GetStatusBar() override { return m_pStatusBar; }
  WY_FAKE_RESERVED(02)
  WY_FAKE_RESERVED(03)
  QWidget* GetMainWindow() override { return m_pMainWindow; }
  WY_FAKE_RESERVED(05)
  WY_FAKE_RESERVED(06)
  WY_FAKE_RESERVED(07)
  WY_FAKE_RESERVED(08)
  WY_FAKE_RESERVED(09)
  WY_FAKE_RESERVED(10)
  WY_FAKE_RESERVED(11)
  WY_FAKE_RESERVED(12)
  WY_FAKE_RESERVED(13)
  WY_FAKE_RESERVED(14)
  WY_FAKE_RESERVED(15)
  WY_FAKE_RESERVED(16)
  WY_FAKE_RESERVED(17)
  WY_FAKE_RESERVED(18)
  WY_FAKE_RESERVED(19)
  WY_FAKE_RESERVED(20)
  WY_FAKE_RESERVED(21)
  WY_FAKE_RESERVED(22)
  WY_FAKE_RESERVED(23)
  WY_FAKE_RESERVED(24)
  WY_FAKE_RESERVED(25)
  CWyToolBars* GetToolBars() override { return m_pToolBars; }

  CWyStatusBar* m_pStatusBar = nullptr;
  QWidget* m_pMainWindow = nullptr;
  CWyToolBars* m_pToolBars = nullptr;
};
