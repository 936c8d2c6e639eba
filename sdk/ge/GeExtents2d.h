// An axis-aligned box in the plane.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint2d.h"
#include "ge/GeExtentsBase.h"

class OdGeMatrix2d;

class SDK_EXPORT OdGeExtents2d : public OdGeExtentsBase<OdGeExtents2d, OdGePoint2d, OdGeMatrix2d, 2>
{
public:
  // Empty: minimum (1e20, 1e20), maximum (-1e20, -1e20).
  OdGeExtents2d() = default;
  OdGeExtents2d(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint) : OdGeExtentsBase(minPoint, maxPoint) {}
};
