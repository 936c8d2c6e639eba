// The base of the entities that are curves. Parameters follow D-21: a line
// runs over 0..length, an arc over its angles from the arbitrary-axis X of
// its normal, a circle over 0..2pi, an ellipse over its parametric angles.
#pragma once
#include "db/DbEntity.h"
#include "ge/GePoint3d.h"

class OdDbCurve : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbCurve);

public:
  virtual bool isClosed() const = 0;
  virtual OdResult getStartParam(double& param) const = 0;
  virtual OdResult getEndParam(double& param) const = 0;
  OdResult getStartPoint(OdGePoint3d& point) const;
  OdResult getEndPoint(OdGePoint3d& point) const;
  // eInvalidInput for a parameter outside [start, end] (D-68).
  OdResult getPointAtParam(double param, OdGePoint3d& point) const;

protected:
  OdDbCurve() = default;
  // The point of a parameter inside the range.
  virtual OdGePoint3d evalPoint(double param) const = 0;
};

typedef OdSmartPtr<OdDbCurve> OdDbCurvePtr;
