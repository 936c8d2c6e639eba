// The root of the geometric entities in space.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "ge/GeEntityBase.h"

// Adds rotation about an axis through a point to the shared entity base, leaving the actual change
// to each class's transformBy.
class OdGeMatrix3d;

class OdGeEntity3d;
// Stops includers from instantiating the base themselves; GeEntity3d.cpp provides it.
extern template class SDK_EXPORT OdGeEntityBase<OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGeMatrix3d, OdGe::kEntity3d>;

class SDK_EXPORT OdGeEntity3d : public OdGeEntityBase<OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGeMatrix3d, OdGe::kEntity3d>
{
public:
  OdGeEntity3d& rotateBy(double angle, const OdGeVector3d& axis, const OdGePoint3d& wrtPoint = OdGePoint3d::kOrigin);
};

