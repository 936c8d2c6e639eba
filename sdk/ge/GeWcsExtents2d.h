// World extents of the SDK edition: a minimum point followed by a maximum
// point, the layout and behaviour of OdGeExtents2d under its own name.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents2d.h"

class SDK_EXPORT OdGeWcsExtents2d : public OdGeExtents2d
{
public:
  OdGeWcsExtents2d() = default;
  OdGeWcsExtents2d(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint)
    : OdGeExtents2d(minPoint, maxPoint)
  {
  }
  OdGeWcsExtents2d(const OdGeExtents2d& extents) : OdGeExtents2d(extents) {}
};
