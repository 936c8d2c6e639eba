// CWyAssocPatternUtils: the associative-pattern helpers of the application.
// The object registers itself when made and clears the registration when
// destroyed, whatever it holds then. ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyAssocPatternUtils
{
public:
  CWyAssocPatternUtils();

  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_DECADE(1)
  WY_RESERVED_DECADE(2)
  WY_RESERVED_SLOT(30)
  WY_RESERVED_SLOT(31)
  // A slot the application leaves as it is.
  WY_RESERVED_SLOT(32)

  // The object made last, or null once one was destroyed.
  static CWyAssocPatternUtils* Get();

protected:
  // Not deleted through this interface.
  ~CWyAssocPatternUtils();
};
