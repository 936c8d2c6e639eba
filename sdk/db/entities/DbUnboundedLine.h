// What rays and xlines share: a base point and a unit direction, the
// parameter the signed distance from the base point. It is no class of its
// own to the run-time class tree, which has both under OdDbCurve.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCurve.h"

class SDK_EXPORT OdDbUnboundedLine : public OdDbCurve
{
public:
  OdGePoint3d basePoint() const;
  void setBasePoint(const OdGePoint3d& point);
  OdGeVector3d unitDir() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setUnitDir(const OdGeVector3d& direction);

  bool isClosed() const override;
  bool isPlanar() const override;
  OdResult getArea(double& area) const override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;

protected:
  OdDbUnboundedLine() = default;
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  // The nearest parameter in [lo, inf).
  double nearestFrom(const OdGePoint3d& point, const OdGeVector3d& direction, double lo) const;
  double lengthBetween(double a, double b) const override;
  double paramAtLength(double dist) const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

  OdGePoint3d m_base;
  OdGeVector3d m_dir = OdGeVector3d::kXAxis;
};
