// A ray in space: t >= 0 along the direction as given (not made unit).
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt3d.h"

class SDK_EXPORT OdGeRay3d : public OdGeRayBase<OdGeRay3d, OdGeLinearEnt3d, OdGeCurve3d, OdGeEntity3d, OdGePoint3d,
                                     OdGeVector3d, OdGe::kRay3d>
{
public:
  // From the origin along X; from a point along a direction, or from point1
  // through point2.
  using OdGeRayBase::OdGeRayBase;
};
