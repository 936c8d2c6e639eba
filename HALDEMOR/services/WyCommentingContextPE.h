// CWyCommentingContextPE: the protocol extension of commenting contexts.
// The application implements its operations and calls them; the class
// registers through rxInit like the others.
#pragma once
#include "root/RxObject.h"

class CWyCommentingContextPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyCommentingContextPE);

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
};

typedef OdSmartPtr<CWyCommentingContextPE> CWyCommentingContextPEPtr;
