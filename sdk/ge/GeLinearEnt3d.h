// The straight curves in space: a point and a direction, the parameter t
// giving pointOnLine() + t direction().
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve3d.h"
#include "ge/GeLinearBase.h"

class OdGeLine3d;

// Named before its definition because the base template takes it as an argument.
class OdGeLinearEnt3d;
extern template class SDK_EXPORT OdGeLinearEntBase<OdGeLinearEnt3d, OdGeCurve3d, OdGeEntity3d, OdGeLine3d, OdGePoint3d,
                                        OdGeVector3d, OdGeVector3dArray, OdGeMatrix3d, OdGe::kLinearEnt3d>;

class SDK_EXPORT OdGeLinearEnt3d : public OdGeLinearEntBase<OdGeLinearEnt3d, OdGeCurve3d, OdGeEntity3d, OdGeLine3d, OdGePoint3d,
                                                 OdGeVector3d, OdGeVector3dArray, OdGeMatrix3d, OdGe::kLinearEnt3d>
{
public:
  // The result is a new object that the caller owns. It is null when projectDirection is zero or
  // runs along the plane within tol, or when the image is no longer than tol.equalPoint().
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol = OdGeContext::gTol) const override;

  using OdGeLinearEntBase::intersectWith;
  // OdGePlane::intersectWith.
  bool intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& point,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  using OdGeLinearEntBase::isParallelTo;
  // An overload declared here hides the base's functions of the same name, so the using line above
  // is what keeps the curve-to-curve test callable.
  bool isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;

protected:
  using OdGeLinearEntBase::OdGeLinearEntBase;
};

