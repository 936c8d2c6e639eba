// An axis-aligned box in the plane.
#pragma once
#include "ge/GeExtentsPrivate.h"
#include "ge/GePoint2d.h"

class OdGeMatrix2d;

class OdGeExtents2d : public OdGeExtentsBase<OdGeExtents2d, OdGePoint2d, OdGeMatrix2d, 2>
{
public:
  // Empty: minimum (1e20, 1e20), maximum (-1e20, -1e20).
  OdGeExtents2d() = default;
  OdGeExtents2d(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint) : OdGeExtentsBase(minPoint, maxPoint) {}
};
