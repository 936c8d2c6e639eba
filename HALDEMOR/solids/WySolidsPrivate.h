// What the solid constructions share: their own result codes and the
// normal and height of a profile.
#pragma once
#include "db/entities/DbEntity.h"
#include "ge/GePlane.h"
#include "root/OdResult.h"

namespace WySolids
{
// A missing or unsuitable operand or input value (5).
constexpr OdResult kUnsuitableInput = eNotApplicable;
// No solid modeler installed (4).
constexpr OdResult kNoModeler = eInvalidInput;

// The profile's normal; (0, 0, 1) when it has none.
OdGeVector3d profileNormal(const OdSmartPtr<OdDbEntity>& profile, const OdGePlane& plane);

// The height, negated when direction points against the normal.
inline double signedHeight(const OdGeVector3d& normal, const OdGeVector3d& direction, double height)
{
  return normal.dotProduct(direction) < -1e-10 ? -height : height;
}
} // namespace WySolids
