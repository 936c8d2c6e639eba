/*
 * Builds the circle inside a triangle from its three corners, and a plane from an origin and two
 * directions. The 2D and 3D Outscribed overloads differ only in the space object they create, and
 * share one template that crosses the angle bisectors, averages the crossings and takes the mean
 * distance to the sides as radius. The Inscribed overloads, for circles and for extents, pass
 * their arguments straight to the ge library functions.
 */
#include "curves/constructions/WyConstructCircle.h"

#include <algorithm>

#include "curves/constructions/WyConstructCirclePrivate.h"
#include "ext/GeExtTriangle.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// The centre from the three crossings of the bisectors, which meet in one
// point only in exact arithmetic: the crossing off the largest distance of
// the small triangle they form weighs one half, the other two a quarter.
template <class Point>
Point BisectorCentre(const Point (&q)[3])
{
  const double d12 = q[1].distanceTo(q[0]), d23 = q[2].distanceTo(q[1]), d31 = q[0].distanceTo(q[2]);
  // Picks the point opposite the longest edge: distances 3, 4 and 5 for d12, d23 and d31 give
  // q[1], the point not on edge q[2]-q[0]. Three equal distances give q[2].
  const int doubled = d31 > std::max(d12, d23) ? 1 : (d23 > d12 ? 0 : 2);
  const Point& heavy = q[doubled];
  const Point m1 = q[(doubled + 1) % 3] + (heavy - q[(doubled + 1) % 3]) * 0.5;
  const Point m2 = q[(doubled + 2) % 3] + (heavy - q[(doubled + 2) % 3]) * 0.5;
  return m1 + (m2 - m1) * 0.5;
}

// The circle inside the triangle: where the angle bisectors meet, at the
// mean distance from the three sides measured inwards.
template <class Space>
bool Outscribed(Space& space, const typename Space::Point& p1, const typename Space::Point& p2,
                const typename Space::Point& p3, const OdGeTol& tol, typename Space::Circle& circle)
{
  typedef typename Space::Point Point;
  typedef typename Space::Vector Vector;
  const Point corners[3] = {p1, p2, p3};
  const Vector sides[3] = {p2 - p1, p3 - p2, p1 - p3};
  Vector units[3];
  double lengths[3];
  // Coinciding corners give a side without direction and end the construction here.
  for (int i = 0; i < 3; ++i)
    if (!geNormalize(sides[i], units[i], PointTolerance(tol), &lengths[i]))
      return false;
  // Has to precede the radius loop, where Turn works in the plane fixed here.
  if (!space.FixPlane(p1, p2, p3, tol))
    return false;
  // At each corner its leaving side and the reversed arriving one, both at
  // the longer one's length.
  typename Space::Line bisectors[3];
  for (int i = 0; i < 3; ++i)
  {
    const int j = (i + 2) % 3;
    // Equal lengths are what make the sum a bisector. For corners (0,0), (3,0), (0,4) the first
    // corner has leaving side (3,0) and arriving side (0,-4), so it takes (1,0) * 4 - (0,-4) =
    // (4,4), the 45 degree line.
    const Vector sum =
      lengths[i] > lengths[j] ? sides[i] - units[j] * lengths[i] : units[i] * lengths[j] - sides[j];
    Vector direction;
    // The sum vanishes when the arriving and leaving sides run the same way, that is, when the
    // corner is flat.
    if (!geNormalize(sum, direction, tol))
      return false;
    bisectors[i] = typename Space::Line(corners[i], direction);
  }
  Point q[3];
  for (int i = 0; i < 3; ++i)
    if (!CrossingOfLines(bisectors[i], bisectors[(i + 1) % 3], tol, q[i]))
      return false;
  const Point centre = BisectorCentre(q);
  double radius = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    // Turn may point either way depending on the order of the corners, so the corner opposite the
    // side decides the sign.
    Vector inward = space.Turn(units[i]);
    if (inward.dotProduct(corners[(i + 2) % 3] - corners[i]) < 0.0)
      inward = -inward;
    // For the triangle above the centre is (1,1) and each distance is 1, so the sum of 3 gives
    // radius 1.
    radius += inward.dotProduct(centre - corners[i]);
  }
  space.Set(circle, centre, radius / 3.0);
  return true;
}
} // namespace

bool CalculatePlane(const OdGePoint3d& origin, const OdGeVector3d& first, const OdGeVector3d& second, double tol,
                    OdGePlane3d& plane, bool firstFlag, bool secondFlag)
{
  OdGeVector3d normal;
  // The plane is written only after a normal has been found, so a failure leaves it as it was.
  if (!geCalculatePlaneVector(first, second, tol, normal, firstFlag, secondFlag))
    return false;
  plane.m_origin = origin;
  plane.m_normal = normal;
  return true;
}

// The triangle is the figure on the outside: the circle touches its sides and does not pass
// through its corners.
bool CalculateCircleByTriangleOutscribed(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3,
                                         const OdGeTol& tol, OdGeCircArc2d& circle)
{
  CWyCircleSpace2d space;
  return Outscribed(space, p1, p2, p3, tol, circle);
}

bool CalculateCircleByTriangleOutscribed(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                                         const OdGeTol& tol, OdGeCircArc3d& circle)
{
  CWyCircleSpace3d space;
  return Outscribed(space, p1, p2, p3, tol, circle);
}

bool CalculateCircleByTriangleInscribed(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3,
                                        const OdGeTol& tol, OdGeCircArc2d& circle)
{
  return geCalculateCircleByTriangleInscribed(p1, p2, p3, tol, circle);
}

bool CalculateCircleByTriangleInscribed(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                                        const OdGeTol& tol, OdGeCircArc3d& circle)
{
  return geCalculateCircleByTriangleInscribed(p1, p2, p3, tol, circle);
}

bool CalculateCircleExtentsByTriangleInscribed(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3,
                                               OdGeExtents2d& extents, const OdGeX::optional_value<const OdGeTol>& tol)
{
  return geCalculateCircleExtentsByTriangleInscribed(p1, p2, p3, extents, tol);
}

bool CalculateCircleExtentsByTriangleInscribed(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                                               OdGeExtents3d& extents, const OdGeX::optional_value<const OdGeTol>& tol)
{
  return geCalculateCircleExtentsByTriangleInscribed(p1, p2, p3, extents, tol);
}
} // namespace WyCurvesHelper
