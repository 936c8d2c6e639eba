// CWyNetworkReply: a reply of the application's network access. Implemented by
// the application; the library fixes the order of its operations. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyNetworkReply
{
public:
  CWyNetworkReply() = default;
  virtual ~CWyNetworkReply();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
};
