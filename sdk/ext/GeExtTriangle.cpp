/*
 * Finds the circle through three points, the extents of that circle, and the normal of the plane
 * of two vectors. The four triangle functions share circumcircle, which works in space; the 2D
 * forms lift their points to z = 0 and drop z from the centre again. Outputs are written only
 * after the degeneracy tests have passed.
 */
#include "ext/GeExtTriangle.h"

#include <cmath>

namespace
{
// The circumcircle of p1, p2, p3 from the two sides a = p2 - p1 and
// b = p3 - p1 that leave p1, with n = a × b:
// centre = p1 + (|a|² b - |b|² a) × n / (2 |n|²).
struct Circumcircle
{
  OdGePoint3d centre;
  OdGeVector3d normal;
  double radius;
};

bool circumcircle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGeTol& tol,
                  Circumcircle& circle)
{
  const OdGeVector3d a = p2 - p1, b = p3 - p1;
  const double la = a.length(), lb = b.length(), lc = (p3 - p2).length();
  const double tp = tol.equalPoint();
  // The lengths are tested in the positive and then negated, so a NaN fails as well; the sum
  // catches an infinite length in one check.
  if (!(la > tp && lb > tp && lc > tp) || !std::isfinite(la + lb + lc))
    return false;
  const OdGeVector3d n = a.crossProduct(b);
  const double squared = n.lengthSqrd();
  // |a × b| is la · lb times the sine of the angle at p1, so this bound does not depend on the
  // triangle's size. It also keeps a zero n away from the divisions below.
  if (!(std::sqrt(squared) > tol.equalVector() * la * lb))
    return false;
  // For (0,0,0), (2,0,0), (0,2,0): n = (0,0,4), the bracket is (-8,8,0), its product with n is
  // (32,32,0), and dividing by 32 gives the offset (1,1,0) with radius √2.
  const OdGeVector3d offset = (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(n) / (2.0 * squared);
  circle = {p1 + offset, n / std::sqrt(squared), offset.length()};
  return true;
}

OdGePoint3d lifted(const OdGePoint2d& p)
{
  return OdGePoint3d(p.x, p.y, 0.0);
}

const OdGeTol& tolOf(const OdGeX::optional_value<const OdGeTol>& tol)
{
  return tol ? *tol : OdGeContext::gTol;
}
} // namespace

bool geCalculatePlaneVector(const OdGeVector3d& v1, const OdGeVector3d& v2, double tol, OdGeVector3d& normal,
                            bool bAngular, bool bUnit)
{
  const OdGeVector3d n = v1.crossProduct(v2);
  // With bAngular the bound grows with both lengths: vectors 10 and 5 long with tol 0.01 need a
  // cross product longer than 0.5.
  const double length = n.length(), scale = bAngular ? v1.length() * v2.length() : 1.0;
  if (!(length > tol * scale) || !std::isfinite(length))
    return false;
  normal = bUnit ? n / length : n;
  return true;
}

bool geCalculateCircleByTriangleInscribed(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3,
                                          const OdGeTol& tol, OdGeCircArc2d& circle)
{
  Circumcircle c;
  if (!circumcircle(lifted(p1), lifted(p2), lifted(p3), tol, c))
    return false;
  circle.set(OdGePoint2d(c.centre.x, c.centre.y), c.radius);
  return true;
}

bool geCalculateCircleByTriangleInscribed(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                                          const OdGeTol& tol, OdGeCircArc3d& circle)
{
  Circumcircle c;
  if (!circumcircle(p1, p2, p3, tol, c))
    return false;
  circle.set(c.centre, c.normal, c.radius);
  return true;
}

bool geCalculateCircleExtentsByTriangleInscribed(const OdGePoint2d& p1, const OdGePoint2d& p2,
                                                 const OdGePoint2d& p3, OdGeExtents2d& extents,
                                                 const OdGeX::optional_value<const OdGeTol>& tol)
{
  Circumcircle c;
  if (!circumcircle(lifted(p1), lifted(p2), lifted(p3), tolOf(tol), c))
    return false;
  const OdGeVector2d half(c.radius, c.radius);
  const OdGePoint2d centre(c.centre.x, c.centre.y);
  extents.set(centre - half, centre + half);
  return true;
}

// A circle of unit normal n reaches r·√(1 - n_i²) from its centre along
// axis i.
bool geCalculateCircleExtentsByTriangleInscribed(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                                 const OdGePoint3d& p3, OdGeExtents3d& extents,
                                                 const OdGeX::optional_value<const OdGeTol>& tol)
{
  Circumcircle c;
  if (!circumcircle(p1, p2, p3, tolOf(tol), c))
    return false;
  // A normal along z gives reaches r, r and 0. The fmax keeps the root real when rounding leaves a
  // component slightly above 1.
  auto reach = [&](double ni) { return c.radius * std::sqrt(std::fmax(0.0, 1.0 - ni * ni)); };
  const OdGeVector3d half(reach(c.normal.x), reach(c.normal.y), reach(c.normal.z));
  extents.set(c.centre - half, c.centre + half);
  return true;
}
