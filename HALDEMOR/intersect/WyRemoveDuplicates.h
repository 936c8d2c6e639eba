// Removal, in place, of the points that coincide within the point tolerance
// with an earlier point of the same array; the survivors keep their order.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GeTol.h"

namespace Wy
{
HALDEMOR_EXPORT void RemoveDuplicates(OdGePoint3dArray& points, const OdGeTol& tol);
} // namespace Wy
