// A full circle.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCircularGeometry.h"
#include "db/entities/DbCurve.h"

class SDK_EXPORT OdDbCircle : public OdDbCurve
{
  ODDB_DECLARE_MEMBERS(OdDbCircle);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  double radius() const;
  void setRadius(double radius);
  OdGeVector3d normal() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);

  bool isClosed() const override;
  OdResult getStartParam(double& param) const override;
  // 2pi.
  OdResult getEndParam(double& param) const override;
  // eCannotScaleNonUniformly unless the matrix keeps the circle round.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  bool isPeriodic() const override;
  OdResult getArea(double& area) const override;
  // Flips the normal.
  OdResult reverseCurve() override;
  OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const override;
  // An OdDbEllipse when the matrix does not keep the circle round.
  OdResult getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;

protected:
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
  void searchParams(double start, double end, std::vector<double>& params) const override;
  double lengthBetween(double a, double b) const override;
  double paramAtLength(double dist) const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  OdDbCircularGeometry m_geometry;
};

typedef OdSmartPtr<OdDbCircle> OdDbCirclePtr;
