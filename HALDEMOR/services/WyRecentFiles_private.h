// CWyRecentFiles_private: the application's own part of the recent-files list.
// Implemented by the application; the library fixes the order of its
// operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once

class CWyRecentFiles_private
{
public:
  CWyRecentFiles_private() = default;
  virtual ~CWyRecentFiles_private();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
};
