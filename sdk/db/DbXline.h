// A line without ends through a base point along a unit direction:
// parameter t is the signed distance from the base point.
#pragma once
#include "db/DbCurve.h"

class OdDbXline : public OdDbCurve
{
  ODDB_DECLARE_MEMBERS(OdDbXline);

public:
  OdGePoint3d basePoint() const;
  void setBasePoint(const OdGePoint3d& point);
  OdGeVector3d unitDir() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setUnitDir(const OdGeVector3d& direction);

  bool isClosed() const override;
  bool isPlanar() const override;
  // Minus infinity.
  OdResult getStartParam(double& param) const override;
  // Infinity.
  OdResult getEndParam(double& param) const override;
  OdResult getArea(double& area) const override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;

protected:
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
  double lengthBetween(double a, double b) const override;
  double paramAtLength(double dist) const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  OdGePoint3d m_base;
  OdGeVector3d m_dir = OdGeVector3d::kXAxis;
};

typedef OdSmartPtr<OdDbXline> OdDbXlinePtr;
