// The area that a spline encloses, measured in a plane: the spline is
// projected along the plane's normal and the spline library computes the
// area between the projected curve and its first control point (closed by
// the chord of an open curve). Results are unsigned.
//
// The query works on the spline's cached sample points instead: the area of
// the polygon through them, kept in the spline's cache context.
#pragma once
#include "HaldemorExport.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"

struct SISLCurve;
class OdDbSpline;

namespace WyCurvesHelper
{
// The length of the polygon's vector area: the enclosed area of a planar
// spline, an open one closed by its chord. A closed spline's last sample is
// left out when it repeats the first. Stored in the spline's context and
// handed out by every later query until the context is reset, whatever
// sampling values that query passes; the output is untouched on failure.
HALDEMOR_EXPORT bool QuerySplineAreaBySamplePoints(const OdDbSpline* pSpline, const OdGeTol& tol, double deviation,
                                   double angleDeviation, double& area);
// The area is 0 after any failure. tol serves the projection and the
// spline library's area; a rational curve needs it positive, since its area
// is computed on a polynomial approximation within that tolerance. The last
// double is not read.
HALDEMOR_EXPORT bool CalculateSplineArea(SISLCurve* pCurve, const OdGePlane& plane, double& area, double tol,
                         const OdGePlane* pPlaneOf2dCurve = nullptr, double unused = 0.0);
// The database spline with a tolerance scaled to its size; the area is left
// untouched when the spline has no spline-library form. The double is not
// read.
HALDEMOR_EXPORT bool CalculateSplineArea(const OdDbSpline* pSpline, const OdGePlane& plane, double& area, double unused = 0.0);
} // namespace WyCurvesHelper
