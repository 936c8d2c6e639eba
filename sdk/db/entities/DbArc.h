// A circular arc, counter-clockwise about its normal from the start angle to
// the end angle. Angles are measured in the arbitrary-axis frame of the
// normal and kept in [0, 2pi).
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCircularGeometry.h"
#include "db/entities/DbCurve.h"

class SDK_EXPORT OdDbArc : public OdDbCurve
{
  ODDB_DECLARE_MEMBERS(OdDbArc);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  double radius() const;
  void setRadius(double radius);
  OdGeVector3d normal() const;
  // Stored at unit length; a zero vector throws eInvalidInput. The angles
  // stay, so they now refer to the new normal's frame.
  void setNormal(const OdGeVector3d& normal);
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);

  bool isClosed() const override;
  // The start angle.
  OdResult getStartParam(double& param) const override;
  // The end angle, a turn up when it is not above the start.
  OdResult getEndParam(double& param) const override;
  // eCannotScaleNonUniformly unless the matrix keeps the arc circular.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getArea(double& area) const override;
  // The point must be on the circle of the arc.
  OdResult extend(bool extendStart, const OdGePoint3d& toPoint) override;
  // Flips the normal, so the arc still runs counter-clockwise about it.
  OdResult reverseCurve() override;
  OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const override;
  // An OdDbEllipse arc when the matrix does not keep the arc circular.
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
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};

typedef OdSmartPtr<OdDbArc> OdDbArcPtr;
