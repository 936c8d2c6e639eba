/*
 * Finds points on a curve from the parameter range and evalPoint that each concrete curve
 * supplies. The end points take the same checked path as any other parameter.
 */
#include "db/DbCurve.h"

#include <algorithm>
#include <cmath>

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbCurve, OdDbEntity)

namespace
{
// Parameters a rounding error outside the range still count as inside it.
constexpr double kParamTol = 1e-10;
} // namespace

OdResult OdDbCurve::getStartPoint(OdGePoint3d& point) const
{
  double param = 0.0;
  const OdResult res = getStartParam(param);
  return res == eOk ? getPointAtParam(param, point) : res;
}

OdResult OdDbCurve::getEndPoint(OdGePoint3d& point) const
{
  double param = 0.0;
  const OdResult res = getEndParam(param);
  return res == eOk ? getPointAtParam(param, point) : res;
}

OdResult OdDbCurve::getPointAtParam(double param, OdGePoint3d& point) const
{
  double start = 0.0, end = 0.0;
  getStartParam(start);
  getEndParam(end);
  // The tolerance grows with the range: 1e-10 for ends up to 1, but 1e-7 for a line of length
  // 1000.
  const double tol = kParamTol * std::max({1.0, std::fabs(start), std::fabs(end)});
  if (param < start - tol || param > end + tol)
    return eInvalidInput;
  // The parameter is not clamped, so evalPoint can receive a value outside the range by up to the
  // tolerance.
  point = evalPoint(param);
  return eOk;
}
