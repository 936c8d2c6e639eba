/*
 * Implements the elliptical arc in space, kept as a centre, two axes, two radii and a parameter
 * range. frameOf multiplies the radii into the axes for the OdGeConic helpers, and takeAxes splits
 * such scaled axes up again. The angles are parameters counted from the major axis, so a change of
 * axes has to adjust them too.
 */
#include "ge/GeEllipArc3d.h"

#include <cmath>

#include "ge/GeCircArc3d.h"
#include "ge/GeConicPrivate.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "root/OdError.h"

OdGeEllipArc3d::OdGeEllipArc3d(const OdGeCircArc3d& arc)
{
  set(arc);
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGeCircArc3d& arc)
{
  // Normal cross reference vector gives the minor axis, for example Z x X = Y, so the circle's
  // angles serve unchanged as parameters.
  return set(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.radius(),
             arc.radius(), arc.startAng(), arc.endAng());
}

OdGeVector3d OdGeEllipArc3d::normal() const
{
  return m_majorAxis.crossProduct(m_minorAxis).normal();
}

bool OdGeEllipArc3d::isCircular(const OdGeTol& tol) const
{
  // Equal radii are not enough: on oblique axes they still describe an ellipse.
  return std::fabs(m_majorRadius - m_minorRadius) <= tol.equalPoint() &&
         m_majorAxis.isPerpendicularTo(m_minorAxis, tol);
}

namespace
{
OdGeConic::Frame frameOf(const OdGeEllipArc3d& arc)
{
  return {arc.center(), arc.majorAxis() * arc.majorRadius(), arc.minorAxis() * arc.minorRadius()};
}
} // namespace

// Both vectors must have a length above zero, since they are divided by it; callers check this
// first. Subtracting shift keeps the points in place: a shift of pi/2 turns the range [pi/2, pi]
// into [0, pi/2].
void OdGeEllipArc3d::takeAxes(const OdGeVector3d& major, const OdGeVector3d& minor, double shift)
{
  m_majorRadius = major.length();
  m_minorRadius = minor.length();
  m_majorAxis = major / m_majorRadius;
  m_minorAxis = minor / m_minorRadius;
  m_startAng -= shift;
  m_endAng -= shift;
}

OdGeEllipArc3d& OdGeEllipArc3d::orthogonolizeAxes(const OdGeTol&)
{
  const OdGeConic::Frame f = frameOf(*this);
  const OdGeConic::Principal p = OdGeConic::principal(f.a, f.b);
  if (p.minor.length() <= 0.0)
    throw OdError(eInvalidInput);
  takeAxes(p.major, p.minor, p.shift);
  return *this;
}

bool OdGeEllipArc3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const
{
  if (other.type() != type())
    return false;
  const OdGeEllipArc3d& o = static_cast<const OdGeEllipArc3d&>(other);
  // Compares the stored form, not the shape: the same arc with angles 2 pi further on is not
  // equal.
  return m_center.isEqualTo(o.m_center, tol) && m_majorAxis.isEqualTo(o.m_majorAxis, tol) &&
         m_minorAxis.isEqualTo(o.m_minorAxis, tol) &&
         std::fabs(m_majorRadius - o.m_majorRadius) <= tol.equalPoint() &&
         std::fabs(m_minorRadius - o.m_minorRadius) <= tol.equalPoint() &&
         std::fabs(m_startAng - o.m_startAng) <= tol.equalVector() &&
         std::fabs(m_endAng - o.m_endAng) <= tol.equalVector();
}

OdGeEntity3d& OdGeEllipArc3d::transformBy(const OdGeMatrix3d& xfm)
{
  const OdGeConic::Frame f = frameOf(*this);
  // An affine map can leave the image axes oblique, so they go through principal before being
  // stored.
  const OdGeVector3d a = xfm * f.a, b = xfm * f.b;
  // The image on principal axes, every point in its place.
  const OdGeConic::Principal p = OdGeConic::principal(a, b);
  const double la = p.major.length(), lb = p.minor.length();
  // Tested before any member changes, so a throw leaves the arc intact. The limit is relative to
  // the major length, which rejects images that have collapsed to a line or a point.
  if (lb <= 1e-12 * la || la <= 0.0)
    throw OdError(eInvalidInput);
  m_center = xfm * m_center;
  takeAxes(p.major, p.minor, p.shift);
  return *this;
}

OdGePoint3d OdGeEllipArc3d::evalPoint(double param) const
{
  return OdGeConic::evalPoint(frameOf(*this), param);
}

OdGePoint3d OdGeEllipArc3d::evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const
{
  return OdGeConic::evalPoint(frameOf(*this), param, numDeriv, derivatives);
}

double OdGeEllipArc3d::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  return OdGeConic::closestParam(frameOf(*this), m_startAng, m_endAng, point);
}

OdGeEntity3d* OdGeEllipArc3d::project(const OdGePlane& projectionPlane,
                                       const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  return OdGeConic::project(frameOf(*this), m_startAng, m_endAng, projectionPlane, projectDirection, tol);
}

OdGeCurve3d& OdGeEllipArc3d::reverseParam()
{
  // (major, minor) at t is (major, -minor) at -t.
  m_minorAxis = -m_minorAxis;
  // Both values are computed before either is stored, as each needs the other's old angle: [0,
  // pi/2] becomes [-pi/2, 0].
  const double start = -m_endAng;
  const double end = -m_startAng;
  m_startAng = start;
  m_endAng = end;
  return *this;
}
