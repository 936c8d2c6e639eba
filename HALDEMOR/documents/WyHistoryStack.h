// CWyHistoryStack: a history of the application's own, which it implements;
// the library only defines the interface. The application is built against
// the order of the operations.
#pragma once
#include "HaldemorExport.h"
#include "core/WyOperationTable.h"

#define WY_HISTORY_STACK_OPERATIONS(OP, SLOT, DECADE, CENTURY)                     \
  SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5)

class HALDEMOR_EXPORT CWyHistoryStack
{
public:
  CWyHistoryStack() = default;
  virtual ~CWyHistoryStack();
  CWyHistoryStack(const CWyHistoryStack&) = delete;
  CWyHistoryStack& operator=(const CWyHistoryStack&) = delete;

  WY_DECLARE_OPERATIONS(WY_HISTORY_STACK_OPERATIONS)
};

WY_CHECK_OPERATIONS(CWyHistoryStack, WY_HISTORY_STACK_OPERATIONS, 5)
