// Points inside curves: the middles of a polyline's pieces, the middle of a
// geometry curve, the point at a fraction of the parameter range, and the
// first derivative at a point.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeCurve3d.h"
#include "root/OdArray.h"

class OdBrEdge;

namespace WyCurves
{
// The smallest fraction of the range that a point may lie at; the fraction
// must be below 1.
constexpr double kSmallestFraction = 1e-5;

// From the start parameter p: p + 0.5, p + 1.5, ... one for each curve the
// curve explodes into (the array emptied first). False for an empty curve
// and one that does not explode.
HALDEMOR_EXPORT bool getMidpointparameters(OdSmartPtr<OdDbCurve> const& curve,
                                           OdArray<double, OdMemoryAllocator<double>>& params);
// The point at the mean of the parameters of the start and end points;
// false for a curve without both.
HALDEMOR_EXPORT bool getMidpoint(OdGeCurve3d const& curve, OdGePoint3d& point);
// The point at start + (end - start) * fraction of the parameter range, the
// fraction in [1e-5, 1). False for another fraction, an empty or unbounded
// curve, an edge without a curve, and a point that is not finite.
HALDEMOR_EXPORT bool getIntermediatePoint(OdSmartPtr<OdDbCurve> const& curve, OdGePoint3d& point, double fraction);
HALDEMOR_EXPORT bool getIntermediatePoint(OdGeCurve3d const& curve, OdGePoint3d& point, double fraction);
HALDEMOR_EXPORT bool getIntermediatePoint(OdBrEdge const& edge, OdGePoint3d& point, double fraction);
// The first derivative at the parameter of a point of the curve, when that
// parameter lies in the range within tol; else false and the vector is not
// written.
HALDEMOR_EXPORT bool getFirstDeriv(OdSmartPtr<OdDbCurve> const& curve, OdGePoint3d const& point,
                                   OdGeVector3d& deriv, double tol);
} // namespace WyCurves
