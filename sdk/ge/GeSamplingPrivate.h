// The sampling of NURBS curves by a bound on the chord deviation (D-370),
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

// The parameters after from, up to and with to (from < to), such that the
// curve between each two neighbours stays within eps of their chord.
// OdError(eInvalidInput) when that takes more than kMaxSamples.
void appendNurbsParams(const OdGeNurbCurve3d& curve, double from, double to, double eps, OdGeDoubleArray& params);
void appendNurbsParams(const OdGeNurbCurve2d& curve, double from, double to, double eps, OdGeDoubleArray& params);
} // namespace OdGeSampling
