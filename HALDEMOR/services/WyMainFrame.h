// CWyMainFrame: the application's main window as the library sees it.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once

class CWyStatusBar;
class CWyToolBars;
class QWidget;

class CWyMainFrame
{
public:
  CWyMainFrame() = default;
  virtual ~CWyMainFrame();

  // Null when the application shows none.
  virtual CWyStatusBar* GetStatusBar() = 0;
  virtual void Reserved02() = 0;
  virtual void Reserved03() = 0;
  // The parent of the library's dialogs and message boxes.
  virtual QWidget* GetMainWindow() = 0;
  virtual void Reserved05() = 0;
  virtual void Reserved06() = 0;
  virtual void Reserved07() = 0;
  virtual void Reserved08() = 0;
  virtual void Reserved09() = 0;
  virtual void Reserved10() = 0;
  virtual void Reserved11() = 0;
  virtual void Reserved12() = 0;
  virtual void Reserved13() = 0;
  virtual void Reserved14() = 0;
  virtual void Reserved15() = 0;
  virtual void Reserved16() = 0;
  virtual void Reserved17() = 0;
  virtual void Reserved18() = 0;
  virtual void Reserved19() = 0;
  virtual void Reserved20() = 0;
  virtual void Reserved21() = 0;
  virtual void Reserved22() = 0;
  virtual void Reserved23() = 0;
  virtual void Reserved24() = 0;
  virtual void Reserved25() = 0;
  virtual CWyToolBars* GetToolBars() = 0;
};

// The toolbars of the application's main frame; null without system services
// or without a main frame.
CWyToolBars* wyToolBars();
