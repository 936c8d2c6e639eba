// CWyDocumentIterator: a walk over the application's open documents, for the
// application and its plug-ins; the library itself never walks with it. The
// application is built against this order of operations.
#pragma once
#include "HaldemorExport.h"
#include "root/RxObject.h"
#include "core/WyOperationTable.h"

#define WY_DOCUMENT_ITERATOR_OPERATIONS(OP, SLOT, DECADE, CENTURY)                 \
  SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5)

class HALDEMOR_EXPORT CWyDocumentIterator : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDocumentIterator);

  void addRef() override = 0;
  void release() override = 0;

  WY_DECLARE_OPERATIONS(WY_DOCUMENT_ITERATOR_OPERATIONS)
};

WY_CHECK_OPERATIONS(CWyDocumentIterator, WY_DOCUMENT_ITERATOR_OPERATIONS, 5)
