/*
 * Makes the one instantiation of the curve template that the header declares extern.
 */
#include "ge/GeNurbCurve2d.h"

#include "ge/GeMatrix2d.h"

template class OdGeNurbCurveBase<OdGeNurbCurve2d, OdGeCurve2d, OdGeEntity2d, OdGeMatrix2d, 2, OdGe::kNurbCurve2d>;
