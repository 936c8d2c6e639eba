// An ellipse or elliptical arc. Points are c + cos t * major + sin t *
// minor for parameters t from the start to the end parameter. Angles are
// geometric, measured from the major axis towards the minor one, and tied to
// parameters by tan(angle) = ratio * tan(t).
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeVector3d.h"

class OdDbConicFrame;

class SDK_EXPORT OdDbEllipse : public OdDbCurve
{
  ODDB_DECLARE_MEMBERS(OdDbEllipse);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  OdGeVector3d normal() const;
  OdGeVector3d majorAxis() const;
  // normal x majorAxis, scaled by the ratio.
  OdGeVector3d minorAxis() const;
  double radiusRatio() const;
  // eInvalidInput outside (0, 1].
  OdResult setRadiusRatio(double ratio);

  // All at once, angles geometric. eInvalidInput for a zero major
  // axis, a normal not perpendicular to it, or a ratio outside (0, 1].
  OdResult set(const OdGePoint3d& center, const OdGeVector3d& unitNormal,
               const OdGeVector3d& majorAxis, double radiusRatio, double startAngle = 0.0,
               double endAngle = 6.283185307179586476925286766559);
  void get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis,
           double& radiusRatio, double& startAngle, double& endAngle) const;

  // Kept in [0, 2pi); the end follows the start by (0, 2pi].
  double startAngle() const;
  double endAngle() const;
  void setStartAngle(double angle);
  void setEndAngle(double angle);
  void setStartParam(double param);
  void setEndParam(double param);
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;

  // The end is a full turn after the start.
  bool isClosed() const override;
  OdResult getStartParam(double& param) const override;
  OdResult getEndParam(double& param) const override;
  // Any matrix that does not flatten the ellipse (eInvalidInput); the
  // axes become the principal axes of the image.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // A closed ellipse.
  bool isPeriodic() const override;
  OdResult getArea(double& area) const override;
  // The point must be on the full ellipse.
  OdResult extend(bool extendStart, const OdGePoint3d& toPoint) override;
  // Flips the normal and the minor axis.
  OdResult reverseCurve() override;
  // A spline within 1e-9 of the exact offset.
  OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const override;

protected:
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
  void searchParams(double start, double end, std::vector<double>& params) const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  OdDbConicFrame frame() const;

  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_majorAxis = OdGeVector3d::kXAxis;
  double m_radiusRatio = 1.0;
  double m_startParam = 0.0;
  double m_endParam = 6.283185307179586476925286766559;
};

typedef OdSmartPtr<OdDbEllipse> OdDbEllipsePtr;
