// A parametric curve in space. Parameters, ranges and the projections of
// each kind are listed in sdk/Decisions.md under "Ge curves".
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeCurveBase.h"
#include "ge/GeEntity3d.h"
#include "ge/GeInterval.h"

class OdGePlane;

class OdGeCurve3d;
extern template class SDK_EXPORT OdGeCurveBase<OdGeCurve3d, OdGeEntity3d, OdGePoint3d, OdGePoint3dArray, OdGeVector3dArray,
                                    OdGe::kCurve3d>;

class SDK_EXPORT OdGeCurve3d
  : public OdGeCurveBase<OdGeCurve3d, OdGeEntity3d, OdGePoint3d, OdGePoint3dArray, OdGeVector3dArray, OdGe::kCurve3d>
{
public:
  // The parallel projection onto the plane along projectDirection as a new
  // curve the caller deletes: lines stay lines of their kind, arcs become
  // arcs, ellipses or segments, splines stay splines. Null when the
  // direction runs parallel to the plane or the image is a single point.
  virtual OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                                const OdGeTol& tol = OdGeContext::gTol) const = 0;
  OdGeEntity3d* orthoProject(const OdGePlane& projectionPlane,
                             const OdGeTol& tol = OdGeContext::gTol) const;

protected:
  OdGeCurve3d() = default;
};

