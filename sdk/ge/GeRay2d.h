// A ray in the plane: t >= 0 along the direction as given (not made unit).
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt2d.h"

class SDK_EXPORT OdGeRay2d : public OdGeRayBase<OdGeRay2d, OdGeLinearEnt2d, OdGeCurve2d, OdGeEntity2d, OdGePoint2d,
                                     OdGeVector2d, OdGe::kRay2d>
{
public:
  // From the origin along X; from a point along a direction, or from point1
  // through point2.
  using OdGeRayBase::OdGeRayBase;
};
