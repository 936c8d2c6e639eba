// Extents in a local frame of the plane: a centre and a half-size vector.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeLcsExtentsBase.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

class SDK_EXPORT OdGeLcsExtents2d : public OdGeLcsExtentsBase<OdGePoint2d, OdGeVector2d>
{
public:
  // Every component the largest finite double: "not known yet".
  static const OdGeLcsExtents2d kUndefinedLcsValue;
  static const OdGeExtents2d kUndefinedWcsValue;

  using OdGeLcsExtentsBase::OdGeLcsExtentsBase;
};
