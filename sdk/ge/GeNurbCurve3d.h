// A NURBS curve in space over its knot range, evaluated and measured through
// SISL.
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve3d.h"
#include "ge/GeNurbCurveBase.h"

class OdGeNurbCurve3d;
extern template class SDK_EXPORT OdGeNurbCurveBase<OdGeNurbCurve3d, OdGeCurve3d, OdGeEntity3d, OdGeMatrix3d, 3,
                                        OdGe::kNurbCurve3d>;

class SDK_EXPORT OdGeNurbCurve3d
  : public OdGeNurbCurveBase<OdGeNurbCurve3d, OdGeCurve3d, OdGeEntity3d, OdGeMatrix3d, 3, OdGe::kNurbCurve3d>
{
public:
  using OdGeNurbCurveBase::OdGeNurbCurveBase;

  // The control points projected, the weights kept: exact for a parallel
  // projection.
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol = OdGeContext::gTol) const override;
};

