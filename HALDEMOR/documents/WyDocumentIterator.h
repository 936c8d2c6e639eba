// CWyDocumentIterator: a walk over the application's open documents, for the
// application and its plug-ins; the library itself never walks with it. The
// application is built against this order of operations.
#pragma once
#include "root/RxObject.h"
#include "core/WyReservedSlots.h"

class CWyDocumentIterator : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDocumentIterator);

  void addRef() override = 0;
  void release() override = 0;

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
};
