// Small helpers the planar curve utilities share.
#pragma once
#include <cmath>

#include "db/entities/DbCurve.h"
#include "ge/GePoint3d.h"

namespace WyCurvesPrivate
{
inline bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// A curve's end points; an end whose query fails (an xline has neither)
// meets no point.
struct Ends
{
  explicit Ends(const OdDbCurve& curve)
    : hasStart(curve.getStartPoint(start) == eOk), hasEnd(curve.getEndPoint(end) == eOk)
  {
  }
  bool startIs(const OdGePoint3d& p, const OdGeTol& tol) const { return hasStart && start.isEqualTo(p, tol); }
  bool endIs(const OdGePoint3d& p, const OdGeTol& tol) const { return hasEnd && end.isEqualTo(p, tol); }

  OdGePoint3d start, end;
  bool hasStart, hasEnd;
};

// Which ends of a meet which ends of b: 1 start at start, 2 start at end,
// 4 end at start, 8 end at end.
inline int connectionMask(const Ends& a, const Ends& b, const OdGeTol& tol)
{
  int mask = 0;
  if (a.hasStart && b.startIs(a.start, tol))
    mask |= 1;
  if (a.hasStart && b.endIs(a.start, tol))
    mask |= 2;
  if (a.hasEnd && b.startIs(a.end, tol))
    mask |= 4;
  if (a.hasEnd && b.endIs(a.end, tol))
    mask |= 8;
  return mask;
}
} // namespace WyCurvesPrivate
