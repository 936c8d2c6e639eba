// CWyStatusBar: the status bar of the main frame; tasks show their progress
// label in it. Implemented by the application; the library fixes the order of
// its operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once

class CWyString;

class CWyStatusBar
{
public:
  CWyStatusBar() = default;
  virtual ~CWyStatusBar();

  // Shows the text while show is true; an empty text with false clears it.
  virtual void SetText(const CWyString& text, bool show) = 0;
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  virtual void Reserved09() {}
};
