/*
 * Instantiates the spatial entity base once and expresses rotation as a matrix handed to
 * transformBy.
 */
#include "ge/GeEntity3d.h"

#include "ge/GeMatrix3d.h"

template class OdGeEntityBase<OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGeMatrix3d, OdGe::kEntity3d>;

OdGeEntity3d& OdGeEntity3d::rotateBy(double angle, const OdGeVector3d& axis, const OdGePoint3d& wrtPoint)
{
  return transformBy(OdGeMatrix3d::rotation(angle, axis, wrtPoint));
}
