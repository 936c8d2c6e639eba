// A NURBS curve in the plane over its knot range, evaluated and measured through
// SISL (D-157).
#pragma once
#include "ge/GeCurve2d.h"
#include "ge/GeNurbCurvePrivate.h"

class OdGeNurbCurve2d
  : public OdGeNurbCurveBase<OdGeNurbCurve2d, OdGeCurve2d, OdGeEntity2d, OdGeMatrix2d, 2, OdGe::kNurbCurve2d>
{
public:
  using OdGeNurbCurveBase::OdGeNurbCurveBase;
};

extern template class OdGeNurbCurveBase<OdGeNurbCurve2d, OdGeCurve2d, OdGeEntity2d, OdGeMatrix2d, 2,
                                        OdGe::kNurbCurve2d>;
