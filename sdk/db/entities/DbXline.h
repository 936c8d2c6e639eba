// A line without ends through a base point along a unit direction:
// parameter t is the signed distance from the base point.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbUnboundedLine.h"

class SDK_EXPORT OdDbXline : public OdDbUnboundedLine
{
  ODDB_DECLARE_MEMBERS(OdDbXline);

public:
  // Minus infinity.
  OdResult getStartParam(double& param) const override;
  // Infinity.
  OdResult getEndParam(double& param) const override;

protected:
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
};

typedef OdSmartPtr<OdDbXline> OdDbXlinePtr;
