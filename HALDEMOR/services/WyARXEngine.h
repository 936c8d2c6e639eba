// CWyARXEngine: the add-in runtime of the application, installed through its
// accessor pair. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once
#include "services/WyAccessor.h"

class CWyDocument;

class CWyARXEngine
{
public:
  CWyARXEngine() = default;

  // Asked by the expression parser before it echoes command output.
  virtual bool IsCommandOutputSuppressed() = 0;
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  // The active document of the system services.
  virtual CWyDocument* GetActiveDocument();
  virtual void Reserved09() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  virtual void Reserved12() {}

protected:
  // Not deleted through this interface.
  ~CWyARXEngine() = default;
};

WY_DECLARE_ACCESSOR_NAMED(CWyARXEngine, s_pWyARXEngine, GetWyARXEngine, SetWyARXEngine);
