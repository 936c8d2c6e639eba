/*
 * Raises tol for large coordinates: size 1e6 with factor 1 gives at least 1e-6.
 */
#include "ext/SislExtension.h"

#include <algorithm>
#include <cmath>

double sislNormalizeTolerance(double tol, double size, double factor)
{
  return std::max(tol, std::fabs(size * factor) * 1e-12);
}
