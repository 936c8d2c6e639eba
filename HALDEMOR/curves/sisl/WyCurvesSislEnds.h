// End data of spline-library curves and database curves: the first and last
// control points of a SISL curve, the first derivative of a database spline
// through SISL, and the tangent rays at the ends of a database curve.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbRay.h"
#include "root/SmartPtr.h"

struct SISLCurve;
class OdDbCurve;
class OdDbSpline;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector3d;

namespace WyCurvesHelper
{
// True for the rational kinds (2 and 4).
HALDEMOR_EXPORT bool IsSislCurveRational(const SISLCurve* pCurve);

// The first or last control point, divided by its weight for a rational
// curve. False, and the point untouched, for another dimension, a curve
// without vertices or without its vertex array.
HALDEMOR_EXPORT bool GetStartPoint(const SISLCurve* pCurve, OdGePoint2d& point);
HALDEMOR_EXPORT bool GetStartPoint(const SISLCurve* pCurve, OdGePoint3d& point);
HALDEMOR_EXPORT bool GetEndPoint(const SISLCurve* pCurve, OdGePoint2d& point);
HALDEMOR_EXPORT bool GetEndPoint(const SISLCurve* pCurve, OdGePoint3d& point);

// The first derivative at the parameter, evaluated by SISL on a curve that
// borrows a copy of the spline's data. The vector is written only on success.
HALDEMOR_EXPORT bool GetFirstDeriv(const OdDbSpline* pSpline, double param, OdGeVector3d& deriv);

// New rays, in no database, from the curve's start pointing away from the
// curve and from its end pointing onwards. Null when an end, or a tangent
// there that can be normalised, cannot be had.
HALDEMOR_EXPORT OdSmartPtr<OdDbRay> GetStartTangentAsRay(const OdDbCurve* pCurve);
HALDEMOR_EXPORT OdSmartPtr<OdDbRay> GetEndTangentAsRay(const OdDbCurve* pCurve);
} // namespace WyCurvesHelper
