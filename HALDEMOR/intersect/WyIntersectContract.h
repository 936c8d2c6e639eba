// The extension masks of the intersection engine and their conversions to
// and from the SDK's intersection requests.
#pragma once
#include "curves/closest/WyCurvesExtendMask.h"
#include "db/core/OdDb.h"

namespace WyIntersect
{
// The mask of the same operand walked the other way: 1 and 2 exchanged.
ExtendPoint swapExtendTypes(ExtendPoint e);
ExtendPoint extendByMask(ExtendPoint e, int mask);
// The request with the operands exchanged: 1 and 2 exchanged.
OdDb::Intersect swapIntTypes(OdDb::Intersect i);
OdDb::Intersect intersectByMask(OdDb::Intersect i, int mask);
// False, masks unwritten, for a request other than 0 to 3.
bool convertToExtendPoint(OdDb::Intersect i, ExtendPoint& e1, ExtendPoint& e2);
OdDb::Intersect convertToDbIntersect(ExtendPoint e1, ExtendPoint e2);
} // namespace WyIntersect
