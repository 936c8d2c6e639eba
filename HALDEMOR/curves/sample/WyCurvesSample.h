// Sample points of curves within a deviation: the points of a database
// curve (line, arc, circle, ellipse, the three polylines, spline) or of any
// geometry curve, in space or in the coordinates of a plane. Every call
// samples anew into the caller's array; the cached samples of ellipses and
// splines are in curves/sample/WyCurvesSampleQuery.h.
//
// append false empties the output first; true adds after what it holds.
// angleDeviation is read by no sampler. A deviation that is not positive and
// finite is refused (false), since the sampling would have no bound.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"

class OdDbCurve;
class OdDbFace;
class OdDbRegion;
class OdDbViewport;
class OdGeCurve3d;
class OdGePlane;

namespace WyCurvesHelper
{
// The curve's samples over its bounded interval; false for an unbounded
// curve or an SDK error (the points appended before it stay).
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdGeCurve3d* pCurve, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append);
// The same in the plane's coordinates; false when no point came out.
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdGeCurve3d* pCurve, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append);
// A line gives its two ends; a polyline its pieces in order (an arc piece
// all its samples, a line piece its start, the last line piece its end
// too). False, with nothing appended, for another class or a curve that
// cannot be sampled.
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbCurve* pCurve, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append);
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbCurve* pCurve, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append);

// The four corners of a face, in order (a corner that cannot be read is the
// origin). Always true.
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbFace* pFace, OdGePoint3dArray& points, bool append);
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbFace* pFace, OdGePoint2dArray& points, const OdGePlane& plane, bool append);
// The sampled edges of a region chained end to end: an edge that meets the
// chain's start or end joins it with the shared point kept once (the chain
// turned around when it fits at the start); one that meets neither follows
// unchanged, so loops follow one another without a separator. False when
// no edge gave a point.
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbRegion* pRegion, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append);
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbRegion* pRegion, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append);
// A viewport's rectangle in its plane (counter-clockwise from the corner
// with both offsets negative) or the points of its clip entity (a curve, a
// face or a region, erased or not). The planar form maps into the
// viewport's own plane, the world XY plane when it has none.
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbViewport* pViewport, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append);
HALDEMOR_EXPORT bool CalculateSamplePoints(const OdDbViewport* pViewport, OdGePoint2dArray& points, double deviation,
                           double angleDeviation, bool append);

// Deviation and angle deviation as the sampling accepts them.
HALDEMOR_EXPORT bool IsSampleDeviation(double deviation);
} // namespace WyCurvesHelper
