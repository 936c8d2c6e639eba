// The root of the surfaces: points of a surface by their parameters (u, v).
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeEntity3d.h"
#include "ge/GePoint2d.h"

class SDK_EXPORT OdGeSurface : public OdGeEntity3d
{
public:
  bool isKindOf(OdGe::EntityId entType) const override;

  // The parameters of the surface's point closest to point.
  virtual OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;
  OdGePoint3d evalPoint(const OdGePoint2d& param) const;
  // The point and its derivatives up to order numDeriv (at most 2), in the
  // order du, dv, then duu, duv, dvv.
  OdGePoint3d evalPoint(const OdGePoint2d& param, int numDeriv, OdGeVector3dArray& derivatives) const;
  // The same and the unit normal du x dv; the zero vector where du and dv
  // are parallel.
  OdGePoint3d evalPoint(const OdGePoint2d& param, int numDeriv, OdGeVector3dArray& derivatives,
                        OdGeVector3d& normal) const;

protected:
  OdGeSurface() = default;
  // The point and its five derivatives du, dv, duu, duv, dvv.
  virtual OdGePoint3d evaluate(const OdGePoint2d& param, OdGeVector3d derivatives[5]) const = 0;
};
