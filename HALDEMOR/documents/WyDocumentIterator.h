// CWyDocumentIterator: a walk over the application's open documents, for the
// application and its plug-ins; the library itself never walks with it. The
// application is built against this order of operations.
#pragma once
#include "root/RxObject.h"

class CWyDocumentIterator : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDocumentIterator);

  void addRef() override = 0;
  void release() override = 0;

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
};
