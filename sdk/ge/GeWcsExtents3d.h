// World extents of the SDK edition: a minimum point followed by a maximum
// point, the layout and behaviour of OdGeExtents3d under its own name.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents3d.h"

class SDK_EXPORT OdGeWcsExtents3d : public OdGeExtents3d
{
public:
  OdGeWcsExtents3d() = default;
  OdGeWcsExtents3d(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
    : OdGeExtents3d(minPoint, maxPoint)
  {
  }
  OdGeWcsExtents3d(const OdGeExtents3d& extents) : OdGeExtents3d(extents) {}
};
