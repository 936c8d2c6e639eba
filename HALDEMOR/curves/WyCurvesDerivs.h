// Rays that continue spline-library curves past their ends along their
// tangents: the intersection engine prolongs a spline operand by them.
#pragma once
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"

struct SISLCurve;

namespace WyCurvesHelper
{
// The ray from the curve's point at its first knot (atStart) or at its last
// knot, along the first derivative there, reversed at the start so that it
// leaves the curve. A curve of another dimension than the ray's, or a failed
// evaluation, gives the ray at the origin with a zero direction. Always true.
bool GetRayAsSplineExtend(SISLCurve* pCurve, OdGeRay2d& ray, bool atStart);
bool GetRayAsSplineExtend(SISLCurve* pCurve, OdGeRay3d& ray, bool atStart);
} // namespace WyCurvesHelper
