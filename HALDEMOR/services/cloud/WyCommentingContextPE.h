// CWyCommentingContextPE: the protocol extension of commenting contexts.
// The application implements its operations and calls them; the class
// registers through rxInit like the others.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "root/RxObject.h"

class HALDEMOR_EXPORT CWyCommentingContextPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyCommentingContextPE);

  // ReservedNN keeps slot NN of an operation that only the application uses.
  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_DECADE(1)
  WY_RESERVED_SLOT(20)
  WY_RESERVED_SLOT(21)
  WY_RESERVED_SLOT(22)
  WY_RESERVED_SLOT(23)
};

typedef OdSmartPtr<CWyCommentingContextPE> CWyCommentingContextPEPtr;
