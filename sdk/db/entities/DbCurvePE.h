// The protocol extension of curve classes: applications attach their own
// curve operations to a curve class through it. This base declares no
// operation of its own; derived extensions add theirs.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCurve.h"

class SDK_EXPORT OdDbCurvePE : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbCurvePE);

protected:
  OdDbCurvePE() = default;
};

typedef OdSmartPtr<OdDbCurvePE> OdDbCurvePEPtr;
