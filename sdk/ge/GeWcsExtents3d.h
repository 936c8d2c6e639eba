// World extents of the SDK edition: a minimum point followed by a maximum
// point, the layout and behaviour of OdGeExtents3d under its own name.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents3d.h"
#include "ge/GeWcsExtentsBase.h"

class SDK_EXPORT OdGeWcsExtents3d : public OdGeWcsExtentsBase<OdGeExtents3d, OdGePoint3d>
{
public:
  using OdGeWcsExtentsBase::OdGeWcsExtentsBase;
};
