// Cutting a database curve in two at a point of it, and opening a closed
// circle, ellipse or spline into two halves. The pieces are new curves
// outside any drawing; the input curve is never changed.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "regions/WyContour.h"

namespace WyCurves
{
// The piece from the start to the point goes to first, the piece from the
// point to the end to second; both are written only when the cut succeeds.
// Lines give new lines through the point itself, circles and arcs new arcs
// (geometry only), ellipses clones with new parameters, other kinds the
// curve's own split. False for an empty curve, a point that is not finite,
// a parameter within tol of either end or outside the range, and a split
// that does not give exactly two pieces.
HALDEMOR_EXPORT bool splitCurve(OdSmartPtr<OdDbCurve>& curve, const OdGePoint3d& point, OdSmartPtr<OdDbCurve>& first,
                                OdSmartPtr<OdDbCurve>& second, double tol);
// A closed circle, ellipse or spline.
HALDEMOR_EXPORT bool isClosedCircleEllipseSpline(OdSmartPtr<OdDbCurve> curve);
// For such a curve: the contour's curves become its two halves, cut at the
// middle of the parameter range (none when the cut fails). Any other curve
// leaves the contour as it was.
HALDEMOR_EXPORT void splitClosedCircleEllipseSpline(OdSmartPtr<OdDbCurve> curve, WyContour& contour, double tol);
} // namespace WyCurves
