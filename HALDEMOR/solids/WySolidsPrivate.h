// What the solid constructions share: their own result codes, the normal
// and height of a profile, and the test for finite input.
#pragma once
#include <cmath>

#include "db/entities/DbEntity.h"
#include "ge/GePlane.h"
#include "root/OdResult.h"

namespace WySolids
{
inline bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

inline bool isFinite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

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
