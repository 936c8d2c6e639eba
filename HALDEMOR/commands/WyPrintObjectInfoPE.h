// The extension through which an object listing prints one drawing object:
// the common header of every listed entity (class, handle, groups, space
// and layout, layer, colour, linetype, lineweight, transparency, print
// style, linetype scale) and what only its own kind shows, which the application
// supplies in a subclass.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "db/core/OdDb.h"
#include "root/RxObject.h"

class CWyPrintInfoContext;
class OdDbObject;

class HALDEMOR_EXPORT CWyPrintObjectInfoPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyPrintObjectInfoPE);

  ~CWyPrintObjectInfoPE() override;

  // The DXF name of the object's class.
  virtual CWyString GetClassName(const OdDbObject* pObject);
  virtual void PrintObjectInfo(const OdDbObject* pObject, CWyPrintInfoContext* pContext);
  virtual void PrintObjectHeader(const OdDbObject* pObject, CWyPrintInfoContext* pContext);
};

typedef OdSmartPtr<CWyPrintObjectInfoPE> CWyPrintObjectInfoPEPtr;

// "0.25 mm" for a width, "ByLayer", "ByBlock" or the default's name; empty
// for a value that is no lineweight.
HALDEMOR_EXPORT CWyString toString(OdDb::LineWeight weight);

// The percent of a by-alpha transparency, rounded to the nearest whole.
HALDEMOR_EXPORT int wyTransparencyPercent(OdUInt8 alpha);
