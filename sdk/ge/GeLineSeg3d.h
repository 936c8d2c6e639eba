// A line segment in space over [0, 1] from startPoint() to endPoint().
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt3d.h"

class SDK_EXPORT OdGeLineSeg3d : public OdGeLineSegBase<OdGeLineSeg3d, OdGeLinearEnt3d, OdGeEntity3d, OdGePoint3d,
                                             OdGeVector3d, OdGe::kLineSeg3d>
{
public:
  // From the origin to the X axis' unit point; from startPoint to endPoint,
  // or from point to point + direction. Inline, as every polyline piece
  // makes one.
  using OdGeLineSegBase::OdGeLineSegBase;
};
