// The straight curves in the plane: pointOnLine() + t direction().
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve2d.h"
#include "ge/GeLinearBase.h"

class OdGeLine2d;

// Declared ahead because the class is an argument of its own base template.
class OdGeLinearEnt2d;
// Keeps including sources from instantiating the base's non-inline members again; they link to the
// explicit instantiation.
extern template class SDK_EXPORT OdGeLinearEntBase<OdGeLinearEnt2d, OdGeCurve2d, OdGeEntity2d, OdGeLine2d, OdGePoint2d,
                                        OdGeVector2d, OdGeVector2dArray, OdGeMatrix2d, OdGe::kLinearEnt2d>;

// Stays abstract, as clampParam() is left to the line, ray and segment kinds.
class SDK_EXPORT OdGeLinearEnt2d : public OdGeLinearEntBase<OdGeLinearEnt2d, OdGeCurve2d, OdGeEntity2d, OdGeLine2d, OdGePoint2d,
                                                 OdGeVector2d, OdGeVector2dArray, OdGeMatrix2d, OdGe::kLinearEnt2d>
{
protected:
  using OdGeLinearEntBase::OdGeLinearEntBase;
};

