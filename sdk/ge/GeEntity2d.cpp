#include "ge/GeEntity2d.h"

#include "ge/GeMatrix2d.h"

bool OdGeEntity2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEntity2d || entType == type();
}

OdGeEntity2d& OdGeEntity2d::translateBy(const OdGeVector2d& translateVec)
{
  return transformBy(OdGeMatrix2d::translation(translateVec));
}

OdGeEntity2d& OdGeEntity2d::rotateBy(double angle,
                                     const OdGePoint2d& wrtPoint)
{
  return transformBy(OdGeMatrix2d::rotation(angle, wrtPoint));
}

OdGeEntity2d& OdGeEntity2d::scaleBy(double scaleFactor, const OdGePoint2d& wrtPoint)
{
  return transformBy(OdGeMatrix2d::scaling(scaleFactor, wrtPoint));
}
