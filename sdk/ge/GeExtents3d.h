// An axis-aligned box in space.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint3d.h"
#include "ge/GeExtentsBase.h"

class OdGeExtents2d;
class OdGeMatrix3d;

class SDK_EXPORT OdGeExtents3d : public OdGeExtentsBase<OdGeExtents3d, OdGePoint3d, OdGeMatrix3d, 3>
{
public:
  // Empty: minimum (1e20, 1e20, 1e20), maximum (-1e20, -1e20, -1e20).
  OdGeExtents3d() = default;
  OdGeExtents3d(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint) : OdGeExtentsBase(minPoint, maxPoint) {}

  // The XY part.
  OdGeExtents2d convert2d() const;
};
