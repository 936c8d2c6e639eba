#include "ge/GeEllipArc3d.h"

#include "ge/GeArcSweep.h"

OdGeEllipArc3d::OdGeEllipArc3d()
  : m_majorAxis(OdGeVector3d::kXAxis), m_minorAxis(OdGeVector3d::kYAxis), m_majorRadius(1.0),
    m_minorRadius(1.0), m_startAng(0.0), m_endAng(OdGeArcSweep::kTwoPi)
{
}

OdGeEllipArc3d::OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                               const OdGeVector3d& minorAxis, double majorRadius,
                               double minorRadius, double startAng, double endAng)
  : OdGeEllipArc3d()
{
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                    const OdGeVector3d& minorAxis, double majorRadius,
                                    double minorRadius, double startAng, double endAng)
{
  const OdGeVector3d major = majorAxis.normal();
  m_minorAxis = minorAxis.normal();
  m_majorAxis = major;
  m_center = center;
  m_majorRadius = majorRadius;
  m_minorRadius = minorRadius;
  return setAngles(startAng, endAng);
}

OdGeVector3d OdGeEllipArc3d::normal() const
{
  return m_majorAxis.crossProduct(m_minorAxis).normal();
}

OdGeEllipArc3d& OdGeEllipArc3d::setAngles(double startAng, double endAng)
{
  m_startAng = startAng;
  m_endAng = OdGeArcSweep::endAfterStart(startAng, endAng);
  return *this;
}

bool OdGeEllipArc3d::isClosed(const OdGeTol& tol) const
{
  return OdGeArcSweep::isFullTurn(m_startAng, m_endAng, m_majorRadius, tol);
}

OdGePoint3d OdGeEllipArc3d::evalPoint(double param) const
{
  return OdGeArcSweep::ellipsePoint(m_center, m_majorAxis, m_minorAxis, m_majorRadius,
                                    m_minorRadius, param);
}
