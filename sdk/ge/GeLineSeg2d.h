// A line segment in the plane over [0, 1] from startPoint() to endPoint().
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt2d.h"

class SDK_EXPORT OdGeLineSeg2d : public OdGeLineSegBase<OdGeLineSeg2d, OdGeLinearEnt2d, OdGeEntity2d, OdGePoint2d,
                                             OdGeVector2d, OdGe::kLineSeg2d>
{
public:
  // From the origin to the X axis' unit point; from startPoint to endPoint,
  // or from point to point + direction. Inline, as every polyline piece
  // makes one.
  using OdGeLineSegBase::OdGeLineSegBase;
};
