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
} // namespace WyCurvesPrivate
