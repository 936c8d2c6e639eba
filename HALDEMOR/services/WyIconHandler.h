// CWyIconHandler: the application's source of icons, installed through its
// accessor pair; icon loading asks its first two operations. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once
#include "services/WyAccessor.h"

class CWyIconHandler
{
public:
  CWyIconHandler() = default;

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}

protected:
  // Not deleted through this interface.
  ~CWyIconHandler() = default;
};

WY_DECLARE_ACCESSOR(WyIconHandler);
