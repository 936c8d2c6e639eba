// An unbounded line in the plane.
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt2d.h"

class SDK_EXPORT OdGeLine2d
  : public OdGeLineBase<OdGeLine2d, OdGeLinearEnt2d, OdGeEntity2d, OdGePoint2d, OdGeVector2d, OdGe::kLine2d>
{
public:
  static const OdGeLine2d kXAxis;
  static const OdGeLine2d kYAxis;

  // The X axis; from a point and a direction, or through two points.
  using OdGeLineBase::OdGeLineBase;
};
