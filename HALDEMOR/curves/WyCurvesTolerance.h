// Tolerances scaled to the size of the geometry, arc bounds, normalisation of
// vectors and directions, and tests of database curves and vector lengths.
// Most of these hand the work to the SDK edition's geometry functions.
#pragma once
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

class OdDbCurve;

namespace WyCurvesHelper
{
// Closed by its own account, or with ends that meet around an area of at
// least the square of the vector tolerance (a line drawn back onto itself
// is not closed).
bool IsDbCurveClosed(const OdDbCurve* pCurve, const OdGeTol& tol);
// A polyline of any kind or a leader.
bool IsDbCurveCompound(const OdDbCurve* pCurve);
// |vector| * factor >= limit.
bool IsVectorTooLongByTolerance(const OdGeVector2d& vector, double limit, double factor);
bool IsVectorTooLongByTolerance(const OdGeVector3d& vector, double limit, double factor);
} // namespace WyCurvesHelper
