// An unbounded line in space.
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt3d.h"

class SDK_EXPORT OdGeLine3d
  : public OdGeLineBase<OdGeLine3d, OdGeLinearEnt3d, OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGe::kLine3d>
{
public:
  static const OdGeLine3d kXAxis;
  static const OdGeLine3d kYAxis;
  static const OdGeLine3d kZAxis;

  // The X axis; from a point and a direction, or through two points.
  using OdGeLineBase::OdGeLineBase;
};
