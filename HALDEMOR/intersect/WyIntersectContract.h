// The extension masks of the intersection engine and their conversions to
// and from the SDK's intersection requests.
#pragma once
#include "HaldemorExport.h"
#include "curves/closest/WyCurvesExtendMask.h"
#include "db/core/OdDb.h"

namespace WyIntersect
{
// The mask of the same operand walked the other way: 1 and 2 exchanged.
HALDEMOR_EXPORT ExtendPoint swapExtendTypes(ExtendPoint e);
HALDEMOR_EXPORT ExtendPoint extendByMask(ExtendPoint e, int mask);
// The request with the operands exchanged: 1 and 2 exchanged.
HALDEMOR_EXPORT OdDb::Intersect swapIntTypes(OdDb::Intersect i);
HALDEMOR_EXPORT OdDb::Intersect intersectByMask(OdDb::Intersect i, int mask);
// False, masks unwritten, for a request other than 0 to 3.
HALDEMOR_EXPORT bool convertToExtendPoint(OdDb::Intersect i, ExtendPoint& e1, ExtendPoint& e2);
HALDEMOR_EXPORT OdDb::Intersect convertToDbIntersect(ExtendPoint e1, ExtendPoint e2);
} // namespace WyIntersect
