// Offsets of ellipses and splines within their plane at a signed distance:
// new database splines fitted through the curve's sample points moved
// sideways, positive to the left of the direction of travel seen with the
// normal towards the viewer. Stretches where the offset would come closer
// to the curve than the distance (inside bends tighter than it) are left
// out, so that the offset breaks into several splines, each ended by a
// point found by bisection where the offset leaves the curve's reach.
// Besides, the plane and ratio arithmetic that the bisection uses.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

class OdDbCurve;
class OdDbEllipse;
class OdDbSpline;
class OdGeCurve3d;
class OdGePlane;

namespace WyCurvesHelper
{
// The new splines are appended in the order of their stretches along the
// curve; true when the output is not empty afterwards. The samples are the
// curve's cached ones (curves/sample/WyCurvesSampleQuery.h), which tol, deviation
// and angleDeviation choose; the deviation also widens the distance test
// by twice its value. Without samples (no object manager, a deviation that
// is not positive for a curve not sampled yet) the result is false.
HALDEMOR_EXPORT bool DoOffset(const OdDbEllipse* pEllipse, double distance, OdRxObjectPtrArray& output, const OdGeTol& tol,
              double deviation, double angleDeviation);
// In the spline's plane; false when it has none. An SDK error gives false
// with what was appended kept.
HALDEMOR_EXPORT bool DoOffset(const OdDbSpline* pSpline, double distance, OdRxObjectPtrArray& output, const OdGeTol& tol,
              double deviation, double angleDeviation);
// Ellipses and splines only; pNormal must not be null.
HALDEMOR_EXPORT bool QueryCurveOffsetSplines(const OdDbCurve* pCurve, const OdGeVector3d* pNormal, double distance,
                             OdRxObjectPtrArray& output, const OdGeTol& tol, double deviation,
                             double angleDeviation);

// The plane's signed distance from the world origin along its normal.
HALDEMOR_EXPORT double GetPlaneElevation(const OdGePlane& plane);
// The point's distance from the plane.
HALDEMOR_EXPORT double DistanceTo(const OdGePoint3d& point, const OdGePlane& plane);
// (c - a) / (b - a); 0 when b and a are closer than gTol's point tolerance.
HALDEMOR_EXPORT double GetRatio(double a, double b, double c);
// r p1 + (1 - r) p0.
HALDEMOR_EXPORT OdGePoint3d GetPointByRatio(const OdGePoint3d& p0, const OdGePoint3d& p1, double r);

namespace Privates
{
// The offset of sampled points of the geometry (points at the parameters,
// rising): what QueryCurveOffsetSplines does once the samples are there.
HALDEMOR_EXPORT void _OffsetSamples(const OdGeCurve3d& geometry, const OdGePoint3dArray& points, const OdGeDoubleArray& params,
                    const OdGeVector3d& normal, double distance, double deviation, OdRxObjectPtrArray& output);
} // namespace Privates
} // namespace WyCurvesHelper
