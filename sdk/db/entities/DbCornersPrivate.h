// The four corners that 3D faces and 2D solids keep, read and set by index.
#pragma once
#include "db/core/DbFinitePrivate.h"
#include "ge/GePoint3d.h"
#include "root/OdResult.h"

constexpr OdUInt16 kOdDbCorners = 4;

// eInvalidIndex for another index, the point unchanged.
inline OdResult odDbGetCorner(const OdGePoint3d (&corners)[kOdDbCorners], OdUInt16 index, OdGePoint3d& point)
{
  if (index >= kOdDbCorners)
    return eInvalidIndex;
  point = corners[index];
  return eOk;
}

// eInvalidInput for a point that is not finite, eInvalidIndex for another
// index; the corners unchanged.
inline OdResult odDbSetCorner(OdGePoint3d (&corners)[kOdDbCorners], OdUInt16 index, const OdGePoint3d& point)
{
  if (!odDbAllFinite(point))
    return eInvalidInput;
  if (index >= kOdDbCorners)
    return eInvalidIndex;
  corners[index] = point;
  return eOk;
}
