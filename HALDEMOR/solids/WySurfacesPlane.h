// How far a point set reaches from a plane, and the plane that fits it best.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "ge/GePlane.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

namespace WySurfaces
{
// The largest (p - origin) . direction over the points, never below 0; the
// direction is taken as given, not normalised.
HALDEMOR_EXPORT double maximalDistance(std::vector<OdGePoint3d>& points, const OdGePoint3d& origin,
                                       const OdGeVector3d& direction);
// The plane through the points' mean spanned by their two principal axes of
// largest extent, and the points' largest distance from it along the third.
// A point, or points without spread, give the XY plane through them; no
// points, or a point that is not finite, the XY plane through the origin and
// 0.
HALDEMOR_EXPORT double evaluateRegressionplane(std::vector<OdGePoint3d>& points, OdGePlane& plane);
} // namespace WySurfaces
