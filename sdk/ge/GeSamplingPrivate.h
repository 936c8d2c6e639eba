// The sampling of NURBS curves by a bound on the chord deviation,
// shared by the sampling of all curves in GeSampling.cpp. Internal to the
// geometry library.
#pragma once
#include "ge/GeArrays.h"

class OdGeNurbCurve2d;
class OdGeNurbCurve3d;

namespace OdGeSampling
{
// More samples than this in one call would only exhaust memory.
constexpr double kMaxSamples = 1e7;

// The points of from and of the parameters after it, up to and with to
// (from < to), such that the curve between each two neighbours stays within
// eps of their chord, appended to points; the parameters, from included, to
// params. OdError(eInvalidInput) when that takes more than kMaxSamples, and
// nothing is appended to points then.
void appendNurbsSamples(const OdGeNurbCurve3d& curve, double from, double to, double eps, OdGePoint3dArray& points,
                        OdGeDoubleArray& params);
void appendNurbsSamples(const OdGeNurbCurve2d& curve, double from, double to, double eps, OdGePoint2dArray& points,
                        OdGeDoubleArray& params);
} // namespace OdGeSampling
