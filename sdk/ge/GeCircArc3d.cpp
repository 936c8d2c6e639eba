/*
 * Keeps a circular arc in space as a centre, a unit normal, a unit reference vector perpendicular
 * to it, a radius and two angles, and answers questions about it in closed form. Evaluation,
 * transformation and projection go through a frame built from these members, so they depend on the
 * axes staying unit and perpendicular, which setAxes sees to. Intersections are first found on
 * whole circles and then cut down to the points within the tolerance of the arcs. Three-point
 * construction reports degenerate input through a status or an exception, depending on the
 * overload.
 */
#include "ge/GeCircArc3d.h"

#include <cmath>

#include "ge/GeArcSweep.h"
#include "ge/GeConicPrivate.h"
#include "ge/GeLine3d.h"
#include "ge/GeLinearEnt3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "root/OdError.h"

namespace
{
// A vector whose squared length is exactly 1 is its own normal(), bit for
// bit: its length is 1 and dividing by it changes nothing.
OdGeVector3d unitOf(const OdGeVector3d& v)
{
  return v.lengthSqrd() == 1.0 ? v : v.normal();
}
} // namespace

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius)
  : OdGeCircArc3d()
{
  set(center, normal, radius);
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal,
                             const OdGeVector3d& refVec, double radius, double startAng,
                             double endAng)
  : OdGeCircArc3d()
{
  set(center, normal, refVec, radius, startAng, endAng);
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3)
  : OdGeCircArc3d()
{
  set(p1, p2, p3);
}

// With degenerate points the object is still built, holding the default arc, so callers have to
// look at status before using it.
OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                             OdGe::ErrorCondition& status)
  : OdGeCircArc3d()
{
  set(p1, p2, p3, status);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                  double radius)
{
  // The caller has no say in where angle 0 lies here, since perpVector picks the direction; use
  // the longer overload when the start point matters.
  return set(center, normal, normal.perpVector(), radius, 0.0, OdGeArcSweep::kTwoPi);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                  const OdGeVector3d& refVec, double radius, double startAng,
                                  double endAng)
{
  // The axes come first: if normalising them throws, centre, radius and angles are still the old
  // ones.
  setAxes(normal, refVec);
  m_center = center;
  m_radius = radius;
  return setAngles(startAng, endAng);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                  const OdGePoint3d& p3)
{
  // Left without a value because the overload below writes it on both of its paths.
  OdGe::ErrorCondition status;
  set(p1, p2, p3, status);
  if (status != OdGe::kOk)
    throw OdError(eInvalidInput);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                  const OdGePoint3d& p3, OdGe::ErrorCondition& status)
{
  const OdGeTol& tol = OdGeContext::gTol;
  const OdGeVector3d a = p2 - p1;
  const OdGeVector3d b = p3 - p1;
  // w is perpendicular to the plane of the points, and about it p1, p2, p3 run counter-clockwise.
  // That order is what later puts p2 inside the sweep.
  const OdGeVector3d w = a.crossProduct(b);
  // |w| = |a||b| sin of the angle at p1: collinear when that sine vanishes.
  const bool degenerate = p1.isEqualTo(p2, tol) || p1.isEqualTo(p3, tol) ||
                          p2.isEqualTo(p3, tol) ||
                          w.length() <= tol.equalVector() * a.length() * b.length();
  if (degenerate)
  {
    // Returns before any member is written, so the arc keeps its former shape.
    status = OdGe::kDegenerateGeometry;
    return *this;
  }
  // The circumcentre relative to p1: ((|a|^2 b - |b|^2 a) x w) / (2 |w|^2).
  const OdGeVector3d offset =
    (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(w) / (2.0 * w.lengthSqrd());
  // For (1,0,0), (0,1,0), (-1,0,0): a is (-1,1,0), b is (-2,0,0) and w is (0,0,2), so the offset
  // is (-8,0,0) / 8 = (-1,0,0) and the centre is the origin.
  const OdGePoint3d center = p1 + offset;
  const OdGeVector3d toStart = p1 - center;
  const OdGeVector3d n = w.normal();
  status = OdGe::kOk;
  // The start direction serves as the reference, so the start angle is 0. The end angle is
  // measured about n, not as the plain angle between two vectors, so that sweeps beyond a half
  // turn come out right.
  return set(center, n, toStart, toStart.length(), 0.0, toStart.angleTo(p3 - center, n));
}

OdGeCircArc3d& OdGeCircArc3d::setAxes(const OdGeVector3d& normal, const OdGeVector3d& refVec)
{
  // As normal() and orthoProject() do it, without their roots and divisions
  // for the unit vectors that arcs are mostly given.
  const OdGeVector3d n = unitOf(normal);
  const OdGeVector3d projectOn = unitOf(n);
  // Takes away the part of refVec along the normal: with normal Z, (1,0,1) becomes (1,0,0). A
  // refVec parallel to the normal leaves nothing to give a direction, so callers must not pass
  // one.
  m_refVec = unitOf(refVec - projectOn * refVec.dotProduct(projectOn));
  m_normal = n;
  return *this;
}

bool OdGeCircArc3d::isClosed(const OdGeTol& tol) const
{
  return OdGeArcSweep::isFullTurn(m_startAng, m_endAng, m_radius, tol);
}

namespace
{
// The centre with two perpendicular radii: the one at angle 0 and the one a quarter turn further
// about the normal.
OdGeConic::Frame frameOf(const OdGeCircArc3d& arc)
{
  return {arc.center(), arc.refVec() * arc.radius(),
          arc.normal().crossProduct(arc.refVec()) * arc.radius()};
}

// The arc's points among the points of its circle, tangencies counted once.
int keepOnArc(const OdGeCircArc3d& arc, OdGePoint3d pts[2], int n, const OdGeTol& tol)
{
  if (n == 2 && pts[0].isEqualTo(pts[1], tol))
    n = 1;
  // kept never runs ahead of i, so the points can be packed to the front of the same array without
  // overwriting one not yet read.
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (arc.isOn(pts[i], tol))
      pts[kept++] = pts[i];
  return kept;
}
} // namespace

bool OdGeCircArc3d::intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1,
                                  OdGePoint3d& p2, const OdGeTol& tol) const
{
  OdGePoint3d pts[2];
  int n = 0;
  const OdGeVector3d d = line.direction();
  const double along = m_normal.dotProduct(d);
  // Scaling by the length of d makes this a test of the angle between line and plane, whatever the
  // length of the direction vector.
  if (std::fabs(along) > tol.equalVector() * d.length())
  {
    // Crossing the plane: at most the one point where it crosses.
    const OdGePlane plane(m_center, m_normal);
    if (plane.intersectWith(line, pts[0], tol) &&
        std::fabs(pts[0].distanceTo(m_center) - m_radius) <= tol.equalPoint())
      n = 1;
  }
  else if (std::fabs(m_normal.dotProduct(line.pointOnLine() - m_center)) <= tol.equalPoint())
  {
    // In the plane: the circle against the carrier, in closed form.
    OdGeLine3d carrier;
    // The unbounded carrier gives the true foot of the perpendicular from the centre, even where a
    // segment stops short of it.
    line.getLine(carrier);
    const OdGePoint3d foot = carrier.closestPointTo(m_center);
    const double h = foot.distanceTo(m_center);
    const OdGeVector3d u = d.normal();
    if (h <= m_radius + tol.equalPoint())
    {
      // With radius 5 and h = 3, half is 4 and the hits lie 4 either side of the foot. A line that
      // passes outside by no more than the tolerance gets half = 0 instead of the root of a
      // negative number; its two equal points are merged in keepOnArc.
      const double half = h >= m_radius ? 0.0 : std::sqrt(m_radius * m_radius - h * h);
      pts[0] = foot - u * half;
      pts[1] = foot + u * half;
      n = 2;
      // Keep only the points within the range of a ray or segment.
      int kept = 0;
      for (int i = 0; i < n; ++i)
        if (line.isOn(pts[i], tol))
          pts[kept++] = pts[i];
      n = kept;
    }
  }
  // A line parallel to the plane but farther off than the tolerance took neither branch and
  // arrives with n = 0.
  numInt = keepOnArc(*this, pts, n, tol);
  if (numInt > 0)
    p1 = pts[0];
  if (numInt > 1)
    p2 = pts[1];
  return numInt > 0;
}

bool OdGeCircArc3d::intersectWith(const OdGeCircArc3d& arc, int& numInt, OdGePoint3d& p1,
                                  OdGePoint3d& p2, const OdGeTol& tol) const
{
  OdGePoint3d pts[2];
  int n = 0;
  const OdGePlane plane(m_center, m_normal);
  // Parallel planes that lie apart satisfy neither this test nor the one below, so such circles
  // report no points.
  if (m_normal.isParallelTo(arc.m_normal, tol) && plane.isOn(arc.m_center, tol))
  {
    // Coplanar circles: the radical line, in closed form.
    const OdGeVector3d c = arc.m_center - m_center;
    const double d = c.length();
    // Concentric circles, identical ones included, give no points, as do circles too far apart or
    // one well inside the other. The tolerance lets near tangencies through.
    if (d > tol.equalPoint() && d <= m_radius + arc.m_radius + tol.equalPoint() &&
        d >= std::fabs(m_radius - arc.m_radius) - tol.equalPoint())
    {
      // x is the distance from this centre to the chord the circles share. Radii 3 and 4 at
      // distance 5 give x = 18 / 10 = 1.8 and h = 2.4.
      const double x = (d * d + m_radius * m_radius - arc.m_radius * arc.m_radius) / (2.0 * d);
      const double h2 = m_radius * m_radius - x * x;
      // In a near tangency x can slightly exceed the radius and make h2 negative; h = 0 then
      // yields one point twice, which keepOnArc counts once.
      const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
      const OdGeVector3d u = c / d;
      const OdGeVector3d v = m_normal.crossProduct(u);
      pts[0] = m_center + u * x + v * h;
      pts[1] = m_center + u * x - v * h;
      n = 2;
    }
  }
  else if (!m_normal.isParallelTo(arc.m_normal, tol))
  {
    // The other circle meets this plane on the line the planes share.
    const OdGeVector3d dir = m_normal.crossProduct(arc.m_normal);
    // A point on both planes: solve in the span of the normals.
    const double d1 = m_normal.dotProduct(m_center.asVector());
    const double d2 = arc.m_normal.dotProduct(arc.m_center.asVector());
    const double n12 = m_normal.dotProduct(arc.m_normal);
    // Not zero, because parallel normals were ruled out above. With normals Z and X, d1 = 2 and d2
    // = 3, n12 is 0 and the base point is (3,0,2).
    const double det = 1.0 - n12 * n12;
    const OdGePoint3d base = OdGePoint3d::kOrigin + m_normal * ((d1 - d2 * n12) / det) +
                             arc.m_normal * ((d2 - d1 * n12) / det);
    const OdGeLine3d common(base, dir);
    OdGePoint3d a1, a2;
    int na = 0;
    OdGeCircArc3d full(*this);
    // The shared line is cut with the whole circle; this arc's own range is applied once, at the
    // end.
    full.setAngles(0.0, OdGeArcSweep::kTwoPi);
    if (full.intersectWith(common, na, a1, a2, tol))
    {
      const OdGePoint3d cand[2] = {a1, a2};
      // The candidates already lie in the other arc's plane, so their distance from its centre
      // alone tells whether they are on its circle.
      for (int i = 0; i < na; ++i)
        if (std::fabs(cand[i].distanceTo(arc.m_center) - arc.m_radius) <= tol.equalPoint())
          pts[n++] = cand[i];
    }
  }
  // Points of this circle that lie on the other arc as well.
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (arc.isOn(pts[i], tol))
      pts[kept++] = pts[i];
  numInt = keepOnArc(*this, pts, kept, tol);
  if (numInt > 0)
    p1 = pts[0];
  if (numInt > 1)
    p2 = pts[1];
  return numInt > 0;
}

bool OdGeCircArc3d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCircArc3d || OdGeCurve3d::isKindOf(entType);
}

bool OdGeCircArc3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const
{
  // Equal types make the cast below valid. The comparison is of stored values, not of point sets:
  // the same arc described with the opposite normal, or with angles a whole turn apart, counts as
  // different.
  if (other.type() != type())
    return false;
  const OdGeCircArc3d& o = static_cast<const OdGeCircArc3d&>(other);
  return m_center.isEqualTo(o.m_center, tol) && m_normal.isEqualTo(o.m_normal, tol) &&
         m_refVec.isEqualTo(o.m_refVec, tol) && std::fabs(m_radius - o.m_radius) <= tol.equalPoint() &&
         std::fabs(m_startAng - o.m_startAng) <= tol.equalVector() &&
         std::fabs(m_endAng - o.m_endAng) <= tol.equalVector();
}

OdGeEntity3d& OdGeCircArc3d::transformBy(const OdGeMatrix3d& xfm)
{
  const OdGeConic::Frame f = frameOf(*this);
  const OdGeVector3d a = xfm * f.a, b = xfm * f.b;
  const double la = a.length(), lb = b.length();
  // The images of the two radii must stay equally long and perpendicular, or the result would be
  // an ellipse. An arc of radius 0 is refused as well. The exception comes before any member
  // changes.
  const double scale = la > lb ? la : lb;
  // Round images only.
  if (scale <= 0.0 || std::fabs(la - lb) > 1e-9 * scale || std::fabs(a.dotProduct(b)) > 1e-9 * scale * scale)
    throw OdError(eInvalidInput);
  m_center = xfm * m_center;
  // Taken from the transformed radii, not from the old normal, so each angle still leads to the
  // image of its point. Mirroring X sends the radii X and Y to -X and Y, and their cross product
  // gives -Z.
  m_normal = a.crossProduct(b).normal();
  m_refVec = a / la;
  m_radius = la;
  return *this;
}

void OdGeCircArc3d::getInterval(OdGeInterval& interval) const
{
  OdGeArcSweep::getInterval(*this, interval);
}

bool OdGeCircArc3d::setInterval(const OdGeInterval& interval)
{
  return OdGeArcSweep::setInterval(*this, interval);
}

OdGePoint3d OdGeCircArc3d::evalPoint(double param) const
{
  return OdGeConic::evalPoint(frameOf(*this), param);
}

OdGePoint3d OdGeCircArc3d::evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const
{
  return OdGeConic::evalPoint(frameOf(*this), param, numDeriv, derivatives);
}

double OdGeCircArc3d::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  // Exact: the angle of the point seen from the centre in the arc's plane;
  // outside the sweep the nearer end wins.
  const OdGeVector3d w = point - m_center;
  // Any height of the point above the plane drops out, since both axes lie in the plane, and so
  // does its distance from the centre.
  const double angle = std::atan2(w.dotProduct(m_normal.crossProduct(m_refVec)), w.dotProduct(m_refVec));
  const double t = OdGeConic::intoTurn(angle, m_startAng);
  if (t <= m_endAng)
    return t;
  // On a unit arc from 0 to pi/2, a point at angle 3 pi/2 is past the end; it lies about 1.41 from
  // the start and 2 from the end, so the start angle is returned. A tie also goes to the start.
  return evalPoint(m_startAng).distanceTo(point) <= evalPoint(m_endAng).distanceTo(point) ? m_startAng
                                                                                          : m_endAng;
}

double OdGeCircArc3d::length(double fromParam, double toParam, double) const
{
  return m_radius * (toParam - fromParam);
}

OdGeEntity3d* OdGeCircArc3d::project(const OdGePlane& projectionPlane,
                                      const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  return OdGeConic::project(frameOf(*this), m_startAng, m_endAng, projectionPlane, projectDirection, tol);
}

OdGeCurve3d& OdGeCircArc3d::reverseParam()
{
  // Angle a about n is angle -a about -n: every point stays.
  m_normal = -m_normal;
  // The negated angles trade places so that the start stays below the end: 0 to pi/2 becomes -pi/2
  // to 0. Both are computed first, since writing m_startAng would destroy the value the new end
  // needs.
  const double start = -m_endAng;
  const double end = -m_startAng;
  m_startAng = start;
  m_endAng = end;
  return *this;
}
