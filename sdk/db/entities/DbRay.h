// A half-line from a base point along a unit direction: parameter t >= 0 is
// the distance from the base point.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbUnboundedLine.h"

class SDK_EXPORT OdDbRay : public OdDbUnboundedLine
{
  ODDB_DECLARE_MEMBERS(OdDbRay);

public:
  OdResult getStartParam(double& param) const override;
  // Infinity: a ray has no end point.
  OdResult getEndParam(double& param) const override;
  // Moves the base point along the line; the direction stays.
  OdResult extend(bool extendStart, const OdGePoint3d& toPoint) override;

protected:
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
};

typedef OdSmartPtr<OdDbRay> OdDbRayPtr;
