// A planar surface: an origin and two axes (u, v) that span it; the normal is
// the unit u x v.
#pragma once
#include "SdkExport.h"
#include "ge/GeSurface.h"

class OdGeLinearEnt3d;

class SDK_EXPORT OdGePlanarEnt : public OdGeSurface
{
public:
  bool isKindOf(OdGe::EntityId entType) const override;
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  // The point's foot as origin + u uAxis + v vAxis.
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;

  OdGeVector3d normal() const { return m_normal; }
  OdGePoint3d pointOnPlane() const { return m_origin; }
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const;

  // The point moved along projectDirection onto the plane; false (and
  // projectedPoint unchanged) for a direction parallel to the plane.
  bool project(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
               OdGePoint3d& projectedPoint, const OdGeTol& tol = OdGeContext::gTol) const;
  // The foot of the perpendicular from point.
  OdGePoint3d closestPointTo(const OdGePoint3d& point) const;

  bool isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isCoplanarTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;

protected:
  OdGePlanarEnt();
  OdGePoint3d evaluate(const OdGePoint2d& param, OdGeVector3d derivatives[5]) const override;
  // OdError(eInvalidInput) for zero or parallel axes.
  void setFrame(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);
  bool isEqualFrame(const OdGePlanarEnt& other, const OdGeTol& tol) const;

  OdGePoint3d m_origin;
  OdGeVector3d m_uAxis;
  OdGeVector3d m_vAxis;
  OdGeVector3d m_normal;
};
