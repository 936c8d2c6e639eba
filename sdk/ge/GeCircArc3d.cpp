#include "ge/GeCircArc3d.h"

#include "ge/GeArcSweep.h"

OdGeCircArc3d::OdGeCircArc3d()
  : m_normal(OdGeVector3d::kZAxis), m_refVec(OdGeVector3d::kXAxis), m_radius(1.0),
    m_startAng(0.0), m_endAng(OdGeArcSweep::kTwoPi)
{
}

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

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                             OdGe::ErrorCondition& status)
  : OdGeCircArc3d()
{
  set(p1, p2, p3, status);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                  double radius)
{
  return set(center, normal, normal.perpVector(), radius, 0.0, OdGeArcSweep::kTwoPi);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                  const OdGeVector3d& refVec, double radius, double startAng,
                                  double endAng)
{
  const OdGeVector3d n = normal.normal();
  m_refVec = OdGeVector3d(refVec).orthoProject(n).normal();
  m_normal = n;
  m_center = center;
  m_radius = radius;
  return setAngles(startAng, endAng);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                  const OdGePoint3d& p3, OdGe::ErrorCondition& status)
{
  const OdGeTol& tol = OdGeContext::gTol;
  const OdGeVector3d a = p2 - p1;
  const OdGeVector3d b = p3 - p1;
  const OdGeVector3d w = a.crossProduct(b);
  // |w| = |a||b| sin of the angle at p1: collinear when that sine vanishes.
  const bool degenerate = p1.isEqualTo(p2, tol) || p1.isEqualTo(p3, tol) ||
                          p2.isEqualTo(p3, tol) ||
                          w.length() <= tol.equalVector() * a.length() * b.length();
  if (degenerate)
  {
    status = OdGe::kDegenerateGeometry;
    return *this;
  }
  // The circumcentre relative to p1: ((|a|^2 b - |b|^2 a) x w) / (2 |w|^2).
  const OdGeVector3d offset =
    (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(w) / (2.0 * w.lengthSqrd());
  const OdGePoint3d center = p1 + offset;
  const OdGeVector3d toStart = p1 - center;
  const OdGeVector3d n = w.normal();
  status = OdGe::kOk;
  return set(center, n, toStart, toStart.length(), 0.0, toStart.angleTo(p3 - center, n));
}

OdGeCircArc3d& OdGeCircArc3d::setAngles(double startAng, double endAng)
{
  m_startAng = startAng;
  m_endAng = OdGeArcSweep::endAfterStart(startAng, endAng);
  return *this;
}

bool OdGeCircArc3d::isClosed(const OdGeTol& tol) const
{
  return OdGeArcSweep::isFullTurn(m_startAng, m_endAng, m_radius, tol);
}

OdGePoint3d OdGeCircArc3d::evalPoint(double param) const
{
  return OdGeArcSweep::ellipsePoint(m_center, m_refVec, m_normal.crossProduct(m_refVec), m_radius,
                                    m_radius, param);
}
