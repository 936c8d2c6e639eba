// An unbounded plane.
#pragma once
#include "SdkExport.h"
#include "ge/GePlanarEnt.h"

class SDK_EXPORT OdGePlane : public OdGePlanarEnt
{
public:
  static const OdGePlane kXYPlane;
  static const OdGePlane kYZPlane;
  static const OdGePlane kZXPlane;

  // The world XY plane.
  OdGePlane();
  // The axes are the arbitrary-axis frame of the normal.
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);

  OdGePlane& set(const OdGePoint3d& point, const OdGeVector3d& normal);
  OdGePlane& set(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);

  OdGe::EntityId type() const override { return OdGe::kPlane; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGePlane(*this); }
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;

  // (a, b, c, d) with a x + b y + c z + d = 0 and (a, b, c) the unit normal.
  void get(double& a, double& b, double& c, double& d) const;
  double signedDistanceTo(const OdGePoint3d& point) const;
  OdGePlane& reverseNormal();

  // Fails only for a line exactly parallel to the plane
  // (|n . d| < 1e-300), whatever tol says, so a tolerance of DBL_MAX still
  // intersects every line that crosses it; a ray or segment must reach the
  // point within tol.equalPoint() of its ends.
  bool intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& point,
                     const OdGeTol& tol = OdGeContext::gTol) const;
};
