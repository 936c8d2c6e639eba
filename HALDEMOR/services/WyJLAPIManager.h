// CWyJLAPIManager: the manager of add-ins written against the Kestrix
// programming interface, implemented by the "jlApi" module and installed with
// SetWyJLAPIManager. The library only starts it, after loading the module.
//
// The module is built against this order of operations. ReservedNN keeps
// slot NN of an operation that only the module and the application use.
#pragma once
#include "services/WyAccessor.h"

class CWyJLAPIManager
{
public:
  // Starts the add-in manager: its add-ins become available.
  virtual void Start() = 0;
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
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
  virtual void Reserved26() {}
  virtual void Reserved27() {}
  virtual ~CWyJLAPIManager();
};

WY_DECLARE_ACCESSOR(WyJLAPIManager);
