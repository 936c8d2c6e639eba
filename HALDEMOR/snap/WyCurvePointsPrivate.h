// Helpers shared by the files of the object-snap search.
#pragma once
#include "ge/GeMatrix3d.h"

class OdDbEntity;

namespace WyCurvePointsHelper
{
// False, the inverse untouched, for a singular matrix.
bool InvertTransform(const OdGeMatrix3d& matrix, OdGeMatrix3d& inverse);
// A hatch while the host's object-snap options pass over hatches.
bool IsSnapExcludedHatch(const OdDbEntity* pEntity);
} // namespace WyCurvePointsHelper
