// The root of the geometric entities in space.
#pragma once
#include "ge/GeEntityPrivate.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class OdGeMatrix3d;

class OdGeEntity3d : public OdGeEntityBase<OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGeMatrix3d, OdGe::kEntity3d>
{
public:
  OdGeEntity3d& rotateBy(double angle, const OdGeVector3d& axis, const OdGePoint3d& wrtPoint = OdGePoint3d::kOrigin);
};

extern template class OdGeEntityBase<OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGeMatrix3d, OdGe::kEntity3d>;
