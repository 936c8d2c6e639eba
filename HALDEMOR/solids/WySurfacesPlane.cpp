/*
 * Fits a plane to a point set from its principal axes and measures how far points reach along a
 * direction. The fit takes axes and sizes from an oriented box, drops the axis of least extent as
 * the normal, and passes that normal to the reach measurement.
 */
#include "solids/WySurfacesPlane.h"

#include <algorithm>
#include <cmath>

#include "solids/WyBBoxOriented.h"

namespace WySurfaces
{
double maximalDistance(std::vector<OdGePoint3d>& points, const OdGePoint3d& origin, const OdGeVector3d& direction)
{
  // Starting at 0 means points lying wholly behind the origin, say at -3 and -1, give 0.
  double reach = 0.0;
  for (const OdGePoint3d& p : points)
    reach = std::max((p - origin).dotProduct(direction), reach);
  return reach;
}

double evaluateRegressionplane(std::vector<OdGePoint3d>& points, OdGePlane& plane)
{
  WyBBox::COBBox3 box;
  OdGeVector3d axes[3];
  if (!box.calcOrientation(points, axes) || !box.calcSize(points, axes))
  {
    plane = OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
    return 0.0;
  }
  OdGeVector3d sum;
  for (const OdGePoint3d& p : points)
    sum += p - OdGePoint3d::kOrigin;
  const OdGePoint3d mean = OdGePoint3d::kOrigin + sum / static_cast<double>(points.size());
  double extents[3];
  for (unsigned i = 0; i < 3; ++i)
    extents[i] = 2 * box.m_halfAxes[i].length();
  if (extents[0] == 0.0 && extents[1] == 0.0 && extents[2] == 0.0)
  {
    plane = OdGePlane(mean, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
    return 0.0;
  }
  // Strict comparisons keep the lower index on a tie: extents 4, 0, 0 give k = 1, so axes 2 and 0
  // span the plane.
  unsigned k = 0;
  if (extents[1] < extents[k])
    k = 1;
  if (extents[2] < extents[k])
    k = 2;
  // The unit axes themselves, not the half-axes: the axis across a flat set
  // has no length as a half-axis but is still the plane's normal.
  const OdGeVector3d& normal = axes[k];
  plane = OdGePlane(mean, axes[(k + 1) % 3], axes[(k + 2) % 3]);
  return maximalDistance(points, mean, normal);
}
} // namespace WySurfaces
