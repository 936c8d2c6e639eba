// CWyPropertyBase: the property extension the application registers on the
// run-time classes of the objects it can edit. ReservedNN keeps the place of
// operation NN, which only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "root/RxClass.h"

class OdDbObject;

class HALDEMOR_EXPORT CWyPropertyBase : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyPropertyBase);

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  // The extension that serves the object, or null.
  virtual OdSmartPtr<CWyPropertyBase> GetPropertyPEForObject(const OdDbObject* pObject) = 0;

  // The extension registered on the object's class, asked for the object;
  // null for a null object or an object without one.
  static OdSmartPtr<CWyPropertyBase> GetPropertyPE(const OdDbObject* pObject);
};

typedef OdSmartPtr<CWyPropertyBase> CWyPropertyBasePtr;
