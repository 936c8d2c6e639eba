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
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  // The parent of the library's dialogs and message boxes.
  virtual QWidget* GetMainWindow() = 0;
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  virtual void Reserved09() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  virtual void Reserved20() {}
  virtual void Reserved21() {}
  virtual void Reserved22() {}
  virtual void Reserved23() {}
  virtual void Reserved24() {}
  virtual void Reserved25() {}
  virtual CWyToolBars* GetToolBars() = 0;
};

// The toolbars of the application's main frame; null without system services
// or without a main frame.
CWyToolBars* wyToolBars();
