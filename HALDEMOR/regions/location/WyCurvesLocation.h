// Whether a point lies inside a closed curve, how two closed curves or two
// regions lie to each other (the solid modeler answers containment), and
// whether pieces of polylines lie along each other.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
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

// Whether a line or arc piece of second lies along a piece of first; the
// location of the last piece tested (3 the piece on first's piece, 2
// first's piece on it, 4 in part, 1 none), 5 when none was tested. Neither
// polyline is changed.
HALDEMOR_EXPORT bool doOverlapPolylinePolyline(const OdSmartPtr<OdDbPolyline>& first,
                                               const OdSmartPtr<OdDbPolyline>& second, WyLocation& location);
// The same for one segment or arc; false with 5 for a null polyline.
HALDEMOR_EXPORT bool doOverlapPolylineLine3d(const OdSmartPtr<OdDbPolyline>& polyline, const OdGeLineSeg3d& segment,
                                             WyLocation& location);
HALDEMOR_EXPORT bool doOverlapPolylineArc3d(const OdSmartPtr<OdDbPolyline>& polyline, const OdGeCircArc3d& arc,
                                            WyLocation& location);
} // namespace WyCurves
