// A NURBS curve in the plane over its knot range, evaluated and measured through
// SISL.
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve2d.h"
#include "ge/GeNurbCurveBase.h"

class OdGeNurbCurve2d;
extern template class SDK_EXPORT OdGeNurbCurveBase<OdGeNurbCurve2d, OdGeCurve2d, OdGeEntity2d, OdGeMatrix2d, 2,
                                        OdGe::kNurbCurve2d>;

class SDK_EXPORT OdGeNurbCurve2d
  : public OdGeNurbCurveBase<OdGeNurbCurve2d, OdGeCurve2d, OdGeEntity2d, OdGeMatrix2d, 2, OdGe::kNurbCurve2d>
{
public:
  using OdGeNurbCurveBase::OdGeNurbCurveBase;
};

