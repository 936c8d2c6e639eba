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
  virtual void Reserved02() = 0;
  virtual void Reserved03() = 0;
  virtual void Reserved04() = 0;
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
  virtual void Reserved26() = 0;
  virtual void Reserved27() = 0;
  virtual ~CWyJLAPIManager();
};

WY_DECLARE_ACCESSOR(WyJLAPIManager);
