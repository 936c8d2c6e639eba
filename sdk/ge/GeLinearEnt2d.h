// The straight curves in the plane: pointOnLine() + t direction() (D-150).
#pragma once
#include "ge/GeCurve2d.h"
#include "ge/GeLinearPrivate.h"

class OdGeLine2d;

class OdGeLinearEnt2d : public OdGeLinearEntBase<OdGeLinearEnt2d, OdGeCurve2d, OdGeEntity2d, OdGeLine2d, OdGePoint2d,
                                                 OdGeVector2d, OdGeVector2dArray, OdGeMatrix2d, OdGe::kLinearEnt2d>
{
protected:
  using OdGeLinearEntBase::OdGeLinearEntBase;
};

extern template class OdGeLinearEntBase<OdGeLinearEnt2d, OdGeCurve2d, OdGeEntity2d, OdGeLine2d, OdGePoint2d,
                                        OdGeVector2d, OdGeVector2dArray, OdGeMatrix2d, OdGe::kLinearEnt2d>;
