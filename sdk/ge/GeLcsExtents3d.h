// Extents in a local frame: a centre and a half-size vector; the box reaches
// from centre - halfSize to centre + halfSize.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLcsExtentsBase.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdGeLcsExtents3d : public OdGeLcsExtentsBase<OdGePoint3d, OdGeVector3d>
{
public:
  // Every component the largest finite double: "not known yet".
  static const OdGeLcsExtents3d kUndefinedLcsValue;
  static const OdGeExtents3d kUndefinedWcsValue;

  using OdGeLcsExtentsBase::OdGeLcsExtentsBase;
};
