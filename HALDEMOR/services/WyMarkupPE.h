// CWyMarkupPE: the protocol extension of markups.
// The application implements its operations and calls them; the class
// registers through rxInit like the others.
#pragma once
#include "root/RxObject.h"

class CWyMarkupPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyMarkupPE);

  // ReservedNN keeps slot NN of an operation that only the application uses.
  virtual void Reserved01() {}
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
};

typedef OdSmartPtr<CWyMarkupPE> CWyMarkupPEPtr;
