#include "ge/GeEntity3d.h"

#include "ge/GeMatrix3d.h"

bool OdGeEntity3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEntity3d || entType == type();
}

OdGeEntity3d& OdGeEntity3d::translateBy(const OdGeVector3d& translateVec)
{
  return transformBy(OdGeMatrix3d::translation(translateVec));
}

OdGeEntity3d& OdGeEntity3d::rotateBy(double angle, const OdGeVector3d& axis,
                                     const OdGePoint3d& wrtPoint)
{
  return transformBy(OdGeMatrix3d::rotation(angle, axis, wrtPoint));
}

OdGeEntity3d& OdGeEntity3d::scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint)
{
  return transformBy(OdGeMatrix3d::scaling(scaleFactor, wrtPoint));
}
