// CWyDesignResources: the design resources of the application, installed
// through its accessor pair. ReservedNN keeps slot NN of an operation that
// only the application uses.
#pragma once
#include "services/WyAccessor.h"

class CWyDesignResources
{
public:
  CWyDesignResources() = default;
  virtual ~CWyDesignResources();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
};

WY_DECLARE_ACCESSOR(WyDesignResources);
