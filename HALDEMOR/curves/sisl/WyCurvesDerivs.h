// Derivatives of spline-library curves, and the rays that continue them
// past their ends along their tangents: the intersection engine prolongs a
// spline operand by them. The derivatives of polylines, with their rule at
// the vertices, are in curves/closest/WyCurvesDbClosest.h.
#pragma once
#include "HaldemorExport.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

struct SISLCurve;

namespace WyCurvesHelper
{
// The ray from the curve's point at its first knot (atStart) or at its last
// knot, along the first derivative there, reversed at the start so that it
// leaves the curve. A curve of another dimension than the ray's, or a failed
// evaluation, gives the ray at the origin with a zero direction. Always true.
HALDEMOR_EXPORT bool GetRayAsSplineExtend(SISLCurve* pCurve, OdGeRay2d& ray, bool atStart);
HALDEMOR_EXPORT bool GetRayAsSplineExtend(SISLCurve* pCurve, OdGeRay3d& ray, bool atStart);

// The first derivative (and the point) at a parameter of a curve of the
// matching dimension; false, outputs untouched, for another dimension or a
// status of the library other than 0.
HALDEMOR_EXPORT bool GetFirstDeriv(SISLCurve* pCurve, double param, OdGeVector3d& deriv, OdGePoint3d* pPoint = nullptr);
HALDEMOR_EXPORT bool GetFirstDeriv(SISLCurve* pCurve, double param, OdGeVector2d& deriv, OdGePoint2d* pPoint = nullptr);
// A planar curve's second derivative, with the first, the point, the
// curvature vector and the radius of curvature when asked for.
HALDEMOR_EXPORT bool GetSecondDeriv(SISLCurve* pCurve, double param, OdGeVector2d& second, OdGeVector2d* pFirst = nullptr,
                    OdGePoint2d* pPoint = nullptr, OdGeVector2d* pCurvature = nullptr, double* pRadius = nullptr);
} // namespace WyCurvesHelper
