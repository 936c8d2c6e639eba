#include "db/entities/DbXline.h"

#include <limits>

ODDB_DEFINE_MEMBERS(OdDbXline, OdDbCurve, L"XLINE")

OdResult OdDbXline::getStartParam(double& param) const
{
  param = -std::numeric_limits<double>::infinity();
  return eOk;
}

OdResult OdDbXline::getEndParam(double& param) const
{
  param = std::numeric_limits<double>::infinity();
  return eOk;
}

double OdDbXline::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool) const
{
  return nearestFrom(point, direction, -std::numeric_limits<double>::infinity());
}
