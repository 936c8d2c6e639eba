// Sample points of curves within a deviation: the points of a database
// curve (line, arc, circle, ellipse, the three polylines, spline) or of any
// geometry curve, in space or in the coordinates of a plane. Every call
// samples anew into the caller's array; the cached samples of ellipses and
// splines are in curves/WyCurvesSampleQuery.h.
//
// append false empties the output first; true adds after what it holds.
// angleDeviation is read by no sampler. A deviation that is not positive and
// finite is refused (false), since the sampling would have no bound.
#pragma once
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
bool CalculateSamplePoints(const OdGeCurve3d* pCurve, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append);
// The same in the plane's coordinates; false when no point came out.
bool CalculateSamplePoints(const OdGeCurve3d* pCurve, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append);
// A line gives its two ends; a polyline its pieces in order (an arc piece
// all its samples, a line piece its start, the last line piece its end
// too). False, with nothing appended, for another class or a curve that
// cannot be sampled.
bool CalculateSamplePoints(const OdDbCurve* pCurve, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append);
bool CalculateSamplePoints(const OdDbCurve* pCurve, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append);

// Deviation and angle deviation as the sampling accepts them.
bool IsSampleDeviation(double deviation);
} // namespace WyCurvesHelper
