// Splines through fit points and fit points taken back from splines: a
// cubic database spline defined by fit data, a spline-library curve through
// points with their tangents and parameters (Hermite interpolation rebuilt
// as Bezier pieces whose joints are the fit points), and the points, first
// derivatives and parameters at equal steps of each Bezier segment.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbSpline.h"
#include "ge/GeArrays.h"
#include "ge/GeTol.h"

struct SISLCurve;

namespace WyCurvesHelper
{
// How the host would have the interpolant parametrised; no function reads
// it, every value gives the same curve.
enum SplineInterpolationType : int
{
  kSplineInterpolationDefault = 0,
  kSplineInterpolationChord = 1,
  kSplineInterpolationCentripetal = 2
};

// A new spline of no database, cubic, through the points, its end tangents
// the first and the last chord (zero with fewer than two points). False only
// when no spline could be made.
HALDEMOR_EXPORT bool CreateDbSplineByFitPoints(const OdGePoint3dArray& points, OdDbSplinePtr& pSpline, const OdGeTol& tol);

// The curve of the given order through the n points, with tangents[k] as
// the first derivative and params[k] as the parameter at point k; a closed
// curve (open false) needs n + 1 parameters, the last one that of the
// repeated start. The interpolant must have n − 1 spans of its own, n − 1
// a multiple of groupSize and groupSize a multiple of the order (at least
// 3). On true the caller owns pCurve (freeCurve); otherwise it is untouched.
HALDEMOR_EXPORT bool CreateSplineByFitPoints(const OdGePoint3dArray& points, const OdGeVector3dArray& tangents,
                             OdGeDoubleArray* params, int order, bool open, bool periodic,
                             SplineInterpolationType type, int groupSize, const OdGeTol& tol, SISLCurve*& pCurve);
// The same curve written as NURBS data into the spline pSpline holds (made
// when empty); its control-point tolerance is at least tol's point tolerance.
HALDEMOR_EXPORT bool CreateDbSplineByFitPoints(const OdGePoint3dArray& points, const OdGeVector3dArray& tangents,
                               OdGeDoubleArray* params, int order, bool open, bool periodic,
                               SplineInterpolationType type, int groupSize, const OdGeTol& tol,
                               OdDbSplinePtr& pSpline);

// pointsPerSegment (at least 1) points of each Bezier segment, at equal
// parameter steps from its start, and the curve's end: S·n + 1 entries in
// each output given, which are sized first and then written by index. The
// curve must be three-dimensional (else nothing is written). pollAbort asks
// for a user abort before each segment and each point: false then.
HALDEMOR_EXPORT bool CalculateSplineFitPoints(SISLCurve* pCurve, int pointsPerSegment, OdGePoint3dArray& points, bool pollAbort,
                              OdGeVector3dArray* pTangents = nullptr, OdGeDoubleArray* pParams = nullptr);
HALDEMOR_EXPORT bool CalculateSplineFitPoints(const OdDbSplinePtr& pSpline, int pointsPerSegment, OdGePoint3dArray& points,
                              bool pollAbort, OdGeVector3dArray* pTangents = nullptr,
                              OdGeDoubleArray* pParams = nullptr);
} // namespace WyCurvesHelper
