/*
 * Does the work of the planar elliptical arc through its counterpart in space: to3d lifts it into
 * the XY plane, the 3D class computes, and the result is brought back down. Methods that change
 * the arc alter the lifted copy first and call assignFrom last, so an exception on the way leaves
 * this arc as it was.
 */
#include "ge/GeEllipArc2d.h"

#include <cmath>

#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLiftPrivate.h"

OdGeEllipArc2d::OdGeEllipArc2d(const OdGeCircArc2d& arc)
{
  set(arc);
}

OdGeEllipArc2d& OdGeEllipArc2d::set(const OdGeCircArc2d& arc)
{
  assignFrom(OdGeEllipArc3d(arc.to3d()));
  return *this;
}

// Radii and angles pass over unchanged; only the centre and the axes lose a coordinate.
void OdGeEllipArc2d::assignFrom(const OdGeEllipArc3d& arc)
{
  set(OdGeLift::down(arc.center()), OdGeLift::down(arc.majorAxis()), OdGeLift::down(arc.minorAxis()),
      arc.majorRadius(), arc.minorRadius(), arc.startAng(), arc.endAng());
}

bool OdGeEllipArc2d::isClockWise() const
{
  // The planar cross product is a signed number: major (1,0) with minor (0,-1) gives -1, hence
  // clockwise.
  return m_majorAxis.crossProduct(m_minorAxis) < 0.0;
}

bool OdGeEllipArc2d::isCircular(const OdGeTol& tol) const
{
  return to3d().isCircular(tol);
}

OdGeEllipArc2d& OdGeEllipArc2d::orthogonolizeAxes(const OdGeTol& tol)
{
  OdGeEllipArc3d lifted = to3d();
  assignFrom(lifted.orthogonolizeAxes(tol));
  return *this;
}

OdGeEllipArc3d OdGeEllipArc2d::to3d() const
{
  return OdGeEllipArc3d(OdGeLift::up(m_center), OdGeLift::up(m_majorAxis), OdGeLift::up(m_minorAxis),
                        m_majorRadius, m_minorRadius, m_startAng, m_endAng);
}

bool OdGeEllipArc2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol) const
{
  return OdGeLift::isEqualTo(*this, other, tol);
}

OdGeEntity2d& OdGeEllipArc2d::transformBy(const OdGeMatrix2d& xfm)
{
  OdGeEllipArc3d lifted = to3d();
  // The matrix is lifted as well, so that it acts on the XY plane as xfm does on 2D.
  lifted.transformBy(OdGeLift::up(xfm));
  assignFrom(lifted);
  return *this;
}

OdGePoint2d OdGeEllipArc2d::evalPoint(double param) const
{
  return OdGeLift::down(to3d().evalPoint(param));
}

OdGePoint2d OdGeEllipArc2d::evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const
{
  return OdGeLift::evalPoint(*this, param, numDeriv, derivatives);
}

double OdGeEllipArc2d::paramOf(const OdGePoint2d& point, const OdGeTol& tol) const
{
  return to3d().paramOf(OdGeLift::up(point), tol);
}

OdGeCurve2d& OdGeEllipArc2d::reverseParam()
{
  OdGeEllipArc3d lifted = to3d();
  lifted.reverseParam();
  assignFrom(lifted);
  return *this;
}
