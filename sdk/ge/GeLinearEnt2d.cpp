/*
 * Makes the one explicit instantiation of the shared straight-curve template for the plane, and
 * the two axis lines that run through the origin.
 */
#include "ge/GeLinearEnt2d.h"

#include "ge/GeLine2d.h"
#include "ge/GeLinearBase.h"
#include "ge/GeMatrix2d.h"

template class OdGeLinearEntBase<OdGeLinearEnt2d, OdGeCurve2d, OdGeEntity2d, OdGeLine2d, OdGePoint2d, OdGeVector2d,
                                 OdGeVector2dArray, OdGeMatrix2d, OdGe::kLinearEnt2d>;

const OdGeLine2d OdGeLine2d::kXAxis(OdGePoint2d::kOrigin, OdGeVector2d::kXAxis);
const OdGeLine2d OdGeLine2d::kYAxis(OdGePoint2d::kOrigin, OdGeVector2d::kYAxis);
