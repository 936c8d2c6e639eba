// CWyMarkupPE: the protocol extension of markups.
// The application implements its operations and calls them; the class
// registers through rxInit like the others.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "root/RxObject.h"

class HALDEMOR_EXPORT CWyMarkupPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyMarkupPE);

  // ReservedNN keeps slot NN of an operation that only the application uses.
  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
};

typedef OdSmartPtr<CWyMarkupPE> CWyMarkupPEPtr;
