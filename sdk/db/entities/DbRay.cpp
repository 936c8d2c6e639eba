/*
 * Gives a half-line its parameter range, from 0 to infinity, and lets its base point slide.
 */
#include "db/entities/DbRay.h"

#include <limits>

#include "db/entities/DbCurveMath.h"

ODDB_DEFINE_MEMBERS(OdDbRay, OdDbCurve, L"RAY")

OdResult OdDbRay::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbRay::getEndParam(double& param) const
{
  param = std::numeric_limits<double>::infinity();
  return eOk;
}

double OdDbRay::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const
{
  // Extending lifts the lower bound of 0, so points behind the base can get negative parameters.
  return nearestFrom(point, direction, extend ? -std::numeric_limits<double>::infinity() : 0.0);
}

OdResult OdDbRay::extend(bool extendStart, const OdGePoint3d& toPoint)
{
  // There is no end to extend.
  if (!extendStart || !OdDbCurveMath::isOnLine(m_base, m_dir, toPoint))
    return eInvalidInput;
  m_base = toPoint;
  return eOk;
}
