// A line segment, with an extrusion direction and thickness.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbLine : public OdDbCurve
{
  ODDB_DECLARE_MEMBERS(OdDbLine);

public:
  OdGePoint3d startPoint() const;
  void setStartPoint(const OdGePoint3d& point);
  OdGePoint3d endPoint() const;
  void setEndPoint(const OdGePoint3d& point);
  OdGeVector3d normal() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);
  double thickness() const;
  void setThickness(double thickness);

  bool isClosed() const override;
  // The box of the two ends; thickness does not widen it.
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult getStartParam(double& param) const override;
  // The length.
  OdResult getEndParam(double& param) const override;
  // The ends go through the matrix; the extrusion vector (normal times
  // thickness) too, so thickness takes the matrix's stretch along it.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // A line lies in a plane; its area is 0.
  bool isPlanar() const override;
  OdResult getArea(double& area) const override;
  // The point must be on the line through the ends.
  OdResult extend(bool extendStart, const OdGePoint3d& toPoint) override;
  OdResult reverseCurve() override;
  OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const override;

protected:
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
  double lengthBetween(double a, double b) const override;
  double paramAtLength(double dist) const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  OdGePoint3d m_start;
  OdGePoint3d m_end;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_thickness = 0.0;
};

typedef OdSmartPtr<OdDbLine> OdDbLinePtr;
