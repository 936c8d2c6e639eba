// CWyCommentingContextPE: the protocol extension of commenting contexts.
// The application implements its operations and calls them; the class
// registers through rxInit like the others.
#pragma once
#include "root/RxObject.h"

class CWyCommentingContextPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyCommentingContextPE);

  // ReservedNN keeps slot NN of an operation that only the application uses.
  virtual void Reserved01() = 0;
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
};

typedef OdSmartPtr<CWyCommentingContextPE> CWyCommentingContextPEPtr;
