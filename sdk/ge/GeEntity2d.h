// The root of the geometric entities in the plane.
#pragma once
#include "ge/GeEntityPrivate.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

class OdGeMatrix2d;

class OdGeEntity2d : public OdGeEntityBase<OdGeEntity2d, OdGePoint2d, OdGeVector2d, OdGeMatrix2d, OdGe::kEntity2d>
{
public:
  OdGeEntity2d& rotateBy(double angle, const OdGePoint2d& wrtPoint = OdGePoint2d::kOrigin);
};

extern template class OdGeEntityBase<OdGeEntity2d, OdGePoint2d, OdGeVector2d, OdGeMatrix2d, OdGe::kEntity2d>;
