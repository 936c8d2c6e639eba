// CWyRecentFiles: the application's list of recently opened files. Implemented
// by the application; the library fixes the order of its operations.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once

class CWyRecentFiles
{
public:
  CWyRecentFiles() = default;
  virtual ~CWyRecentFiles();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
};
