// What this system's build of the spline library adds to it.
#pragma once
#include "SdkExport.h"

extern "C" {
// The tolerance for geometry of that size: max(tol, |size * factor| *
// 1e-12), so coordinates far from zero are not compared below their rounding.
SDK_EXPORT double sislNormalizeTolerance(double tol, double size, double factor);
}
