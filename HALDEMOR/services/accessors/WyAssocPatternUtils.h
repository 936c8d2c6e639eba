// CWyAssocPatternUtils: the associative-pattern helpers of the application.
// The object registers itself when made and clears the registration when
// destroyed, whatever it holds then. ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class OdDbObject;

class HALDEMOR_EXPORT CWyAssocPatternUtils
{
public:
  CWyAssocPatternUtils();

  // Whether the object is an associative array of the kind; the library's
  // answer, for an application that has none, is no.
  virtual bool IsRectangularArray(OdDbObject* pObject);
  virtual bool IsPolarArray(OdDbObject* pObject);
  virtual bool IsPathArray(OdDbObject* pObject);
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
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
