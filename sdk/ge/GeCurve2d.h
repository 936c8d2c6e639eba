// A parametric curve in the plane; the 2D counterpart of OdGeCurve3d.
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeCurveBase.h"
#include "ge/GeEntity2d.h"
#include "ge/GeInterval.h"

class OdGeCurve2d;
extern template class SDK_EXPORT OdGeCurveBase<OdGeCurve2d, OdGeEntity2d, OdGePoint2d, OdGePoint2dArray, OdGeVector2dArray,
                                    OdGe::kCurve2d>;

class SDK_EXPORT OdGeCurve2d
  : public OdGeCurveBase<OdGeCurve2d, OdGeEntity2d, OdGePoint2d, OdGePoint2dArray, OdGeVector2dArray, OdGe::kCurve2d>
{
protected:
  OdGeCurve2d() = default;
};

