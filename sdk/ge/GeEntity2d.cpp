/*
 * Instantiates the planar entity base once and builds rotation on the virtual transformBy.
 */
#include "ge/GeEntity2d.h"

#include "ge/GeMatrix2d.h"

template class OdGeEntityBase<OdGeEntity2d, OdGePoint2d, OdGeVector2d, OdGeMatrix2d, OdGe::kEntity2d>;

OdGeEntity2d& OdGeEntity2d::rotateBy(double angle, const OdGePoint2d& wrtPoint)
{
  return transformBy(OdGeMatrix2d::rotation(angle, wrtPoint));
}
