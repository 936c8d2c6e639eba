// Splines for the sampling, fit-point and spline-explosion tests: an exact
// rational-quadratic circle and plain clamped cubics.
#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "db/entities/DbSpline.h"

namespace SampleFixtures
{
inline OdDbSplinePtr nurbs(int degree, const OdGePoint3dArray& points, const OdGeDoubleArray& knots,
                           const OdGeDoubleArray& weights, bool closed = false)
{
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(degree, !weights.isEmpty(), closed, false, points, knots, weights, 1e-10);
  return pSpline;
}

// The full circle of the radius about the centre in the XY plane, run
// counter-clockwise from angle 0 as four rational quadratic quarters.
inline OdDbSplinePtr circle(const OdGePoint3d& centre, double radius)
{
  const double s = std::sqrt(0.5);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  const double corners[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  for (int i = 0; i < 9; ++i)
  {
    points.append(centre + OdGeVector3d(radius * corners[i][0], radius * corners[i][1], 0.0));
    weights.append(i % 2 ? s : 1.0);
  }
  OdGeDoubleArray knots;
  for (double k : {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4})
    knots.append(k);
  return nurbs(2, points, knots, weights, true);
}

// A clamped cubic with uniform inner knots over [0, n − 3].
inline OdDbSplinePtr cubic(const OdGePoint3dArray& points)
{
  OdGeDoubleArray knots;
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n + 4; ++i)
    knots.append(std::min(std::max(i - 3, 0), n - 3));
  return nurbs(3, points, knots, OdGeDoubleArray());
}

// A wavy cubic of n control points along x.
inline OdDbSplinePtr wave(int n)
{
  OdGePoint3dArray points;
  for (int i = 0; i < n; ++i)
    points.append(OdGePoint3d(i, std::sin(0.7 * i) * 3.0, std::cos(0.3 * i)));
  return cubic(points);
}
} // namespace SampleFixtures
