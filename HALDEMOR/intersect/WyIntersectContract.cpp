/*
 * Exchanges, filters and converts the extension masks of two operands and the SDK request that
 * holds one bit for each. A request cannot say which end is extended. So kExtendStart goes out as
 * a set bit and comes back as kExtendBoth.
 */
#include "intersect/WyIntersectContract.h"

namespace WyIntersect
{
namespace
{
bool isExtended(ExtendPoint e)
{
  return e >= kExtendStart && e <= kExtendBoth;
}
} // namespace

ExtendPoint swapExtendTypes(ExtendPoint e)
{
  if (e == kExtendStart)
    return kExtendEnd;
  // kExtendNone and kExtendBoth read the same from either end, so they pass unchanged.
  return e == kExtendEnd ? kExtendStart : e;
}

ExtendPoint extendByMask(ExtendPoint e, int mask)
{
  return static_cast<ExtendPoint>(static_cast<int>(e) & mask);
}

OdDb::Intersect swapIntTypes(OdDb::Intersect i)
{
  if (i == OdDb::kExtendThis)
    return OdDb::kExtendArg;
  return i == OdDb::kExtendArg ? OdDb::kExtendThis : i;
}

OdDb::Intersect intersectByMask(OdDb::Intersect i, int mask)
{
  return static_cast<OdDb::Intersect>(static_cast<int>(i) & mask);
}

bool convertToExtendPoint(OdDb::Intersect i, ExtendPoint& e1, ExtendPoint& e2)
{
  const int request = static_cast<int>(i);
  if (request < 0 || request > 3)
    return false;
  e1 = (request & 1) ? kExtendBoth : kExtendNone;
  e2 = (request & 2) ? kExtendBoth : kExtendNone;
  return true;
}

OdDb::Intersect convertToDbIntersect(ExtendPoint e1, ExtendPoint e2)
{
  // A first mask out of range cancels the request whatever the second says.
  if (e1 != kExtendNone && !isExtended(e1))
    return OdDb::kOnBothOperands;
  // A second mask out of range counts as not extended.
  const int request = (isExtended(e1) ? 1 : 0) | (isExtended(e2) ? 2 : 0);
  return static_cast<OdDb::Intersect>(request);
}
} // namespace WyIntersect
