// An unbounded line in space.
#pragma once
#include "ge/GeLinearEnt3d.h"

class OdGeLine3d
  : public OdGeLineBase<OdGeLine3d, OdGeLinearEnt3d, OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGe::kLine3d>
{
public:
  static const OdGeLine3d kXAxis;
  static const OdGeLine3d kYAxis;
  static const OdGeLine3d kZAxis;

  // The X axis; from a point and a direction, or through two points.
  using OdGeLineBase::OdGeLineBase;
};
