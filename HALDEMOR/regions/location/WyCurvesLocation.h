// Whether a point lies inside a closed curve, and how two closed curves or
// two regions lie to each other, as the solid modeler answers containment.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "db/entities/DbCurve.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace WyCurves
{
// True when the point lies inside the closed curve (the record's inside
// flag then set too); false for a null or open curve, a curve that bounds
// no region, or without a solid modeler.
HALDEMOR_EXPORT bool pointInsideCurve(OdSmartPtr<OdDbCurve>& curve, const OdGePoint3d& point, CONTAINMENTDATA& data,
                                      double tol);
// Where first lies to second: 1 apart, 2 first inside second, 3 second
// inside first, 5 crossing, touching, overlapping or undecided (an open
// curve, mixed kinds).
HALDEMOR_EXPORT WyLocation CalcLocation(OdSmartPtr<OdDbObject> first, OdSmartPtr<OdDbObject> second, double tol);
} // namespace WyCurves
