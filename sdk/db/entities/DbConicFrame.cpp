#include "db/entities/DbConicFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// Relative: the frames are compared with their own size.
constexpr double kRelativeTol = 1e-10;

// The X and Y columns of OdGeMatrix3d::planeToWorld(normal), without the
// matrix, and without roots for the normals along Z that most drawings
// have: Y x (0, 0, z) is (z, 0, 0), and (0, 0, z) x (z, 0, 0) is Y.
void ocsAxes(const OdGeVector3d& normal, OdGeVector3d& xAxis, OdGeVector3d& yAxis)
{
  if (normal.x == 0.0 && normal.y == 0.0 && normal.z != 0.0)
  {
    xAxis.set(normal.z > 0.0 ? 1.0 : -1.0, 0.0, 0.0);
    yAxis = OdGeVector3d::kYAxis;
    return;
  }
  const OdGeVector3d n = normal.normal();
  xAxis = n.perpVector();
  yAxis = n.crossProduct(xAxis);
}
} // namespace

OdDbConicFrame OdDbConicFrame::circle(const OdGePoint3d& center, const OdGeVector3d& normal,
                                      double radius)
{
  OdGeVector3d xAxis, yAxis;
  ocsAxes(normal, xAxis, yAxis);
  return OdDbConicFrame(center, xAxis * radius, yAxis * radius);
}

OdGePoint3d OdDbConicFrame::pointAt(double t) const
{
  return m_center + m_a * std::cos(t) + m_b * std::sin(t);
}

void OdDbConicFrame::derivsAt(double t, OdGeVector3d& first, OdGeVector3d& second) const
{
  first = m_b * std::cos(t) - m_a * std::sin(t);
  second = -(m_a * std::cos(t) + m_b * std::sin(t));
}

double OdDbConicFrame::angleOf(const OdGePoint3d& point) const
{
  const OdGeVector3d offset = point - m_center;
  return std::atan2(offset.dotProduct(m_b) / m_b.lengthSqrd(), offset.dotProduct(m_a) / m_a.lengthSqrd());
}

double OdDbConicFrame::segmentArea(double s, double e) const
{
  // Sector minus the triangle of the chord, both in the frame's measure.
  const double sweep = e - s;
  return 0.5 * m_a.crossProduct(m_b).length() * (sweep - std::sin(sweep));
}

OdDbConicFrame OdDbConicFrame::transformedBy(const OdGeMatrix3d& xform) const
{
  return OdDbConicFrame(xform * m_center, xform * m_a, xform * m_b);
}

bool OdDbConicFrame::isCircular() const
{
  const double aa = m_a.lengthSqrd();
  const double bb = m_b.lengthSqrd();
  const double scale = std::max(aa, bb);
  return std::fabs(aa - bb) <= kRelativeTol * scale &&
         std::fabs(m_a.dotProduct(m_b)) <= kRelativeTol * scale;
}

bool OdDbConicFrame::isDegenerate() const
{
  return m_a.crossProduct(m_b).length() <= kRelativeTol * std::max(m_a.lengthSqrd(), m_b.lengthSqrd());
}

OdGeVector3d OdDbConicFrame::normal() const
{
  return m_a.crossProduct(m_b).normal();
}

void OdDbConicFrame::principalAxes(OdGeVector3d& major, double& ratio, double& shift) const
{
  // |P(t) - c|^2 is largest where tan 2t = 2 a.b / (|a|^2 - |b|^2).
  shift = 0.5 * std::atan2(2.0 * m_a.dotProduct(m_b), m_a.lengthSqrd() - m_b.lengthSqrd());
  const double c = std::cos(shift);
  const double s = std::sin(shift);
  major = m_a * c + m_b * s;
  const OdGeVector3d minor = m_b * c - m_a * s;
  // Rounding may lift a circle's ratio above one.
  ratio = std::min(1.0, minor.length() / major.length());
}

double OdDbConicFrame::angleShiftInOcs() const
{
  OdGeVector3d xAxis, yAxis;
  ocsAxes(normal(), xAxis, yAxis);
  return std::atan2(m_a.dotProduct(yAxis), m_a.dotProduct(xAxis));
}

double OdDbAngle::wrap(double angle)
{
  double wrapped = std::fmod(angle, kTwoPi);
  if (wrapped < 0.0)
    wrapped += kTwoPi;
  // A tiny negative angle rounds up to a full turn.
  return wrapped < kTwoPi ? wrapped : 0.0;
}

double OdDbAngle::endAfter(double start, double end)
{
  const double sweep = wrap(end - start);
  return start + (sweep <= 1e-12 || kTwoPi - sweep <= 1e-12 ? kTwoPi : sweep);
}
