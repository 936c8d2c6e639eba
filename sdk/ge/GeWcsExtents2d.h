// World extents of the SDK edition: a minimum point followed by a maximum
// point, the layout and behaviour of OdGeExtents2d under its own name.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeWcsExtentsBase.h"

class SDK_EXPORT OdGeWcsExtents2d : public OdGeWcsExtentsBase<OdGeExtents2d, OdGePoint2d>
{
public:
  using OdGeWcsExtentsBase::OdGeWcsExtentsBase;
};
