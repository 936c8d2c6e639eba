/*
 * Keeps an ellipse as a centre, a normal, a major axis vector, a ratio and a parameter range, and
 * derives the minor axis from them on demand. Angles are converted to parameters and passed to the
 * parameter setters, which wrap the start into one turn and place the end after it. Evaluation,
 * area and transforms work on a conic frame built afresh from the fields, so no cached shape can
 * go stale. Because the end is measured from the start, code that sets both sets the start first.
 */
#include "db/entities/DbEllipse.h"

#include <cmath>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbConicFrame.h"
#include "db/entities/DbCurveMath.h"
#include "ge/GeConicPrivate.h"

ODDB_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve, L"ELLIPSE")

namespace
{
// Relative: set() scales it by the major axis length, so it bounds the cosine between normal and
// axis whatever the size of the ellipse.
constexpr double kPerpendicularTol = 1e-9;

bool isRatio(double ratio)
{
  return ratio > 0.0 && ratio <= 1.0;
}
} // namespace

OdGePoint3d OdDbEllipse::center() const
{
  return m_center;
}

void OdDbEllipse::setCenter(const OdGePoint3d& center)
{
  odDbRequireFinite(center);
  m_center = center;
}

OdGeVector3d OdDbEllipse::normal() const
{
  return m_normal;
}

OdGeVector3d OdDbEllipse::majorAxis() const
{
  return m_majorAxis;
}

OdGeVector3d OdDbEllipse::minorAxis() const
{
  // A unit normal perpendicular to the major axis keeps the cross product as long as that axis.
  // Normal Z, major (4, 0, 0) and ratio 0.5 give (0, 2, 0).
  return m_normal.crossProduct(m_majorAxis) * m_radiusRatio;
}

double OdDbEllipse::radiusRatio() const
{
  return m_radiusRatio;
}

OdResult OdDbEllipse::setRadiusRatio(double ratio)
{
  if (!odDbAllFinite(ratio) || !isRatio(ratio))
    return eInvalidInput;
  // The parameters stay, so the geometric angles of an arc's ends can shift with the ratio.
  m_radiusRatio = ratio;
  return eOk;
}

OdResult OdDbEllipse::set(const OdGePoint3d& center, const OdGeVector3d& unitNormal,
                          const OdGeVector3d& majorAxis, double radiusRatio, double startAngle,
                          double endAngle)
{
  if (!odDbAllFinite(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle))
    return eInvalidInput;
  if (majorAxis.isZeroLength() || unitNormal.isZeroLength() || !isRatio(radiusRatio))
    return eInvalidInput;
  const OdGeVector3d normal = unitNormal.normal();
  if (std::fabs(normal.dotProduct(majorAxis)) > kPerpendicularTol * majorAxis.length())
    return eInvalidInput;
  // Nothing is written before this point, so refused input leaves the ellipse as it was.
  m_center = center;
  m_normal = normal;
  m_majorAxis = majorAxis;
  m_radiusRatio = radiusRatio;
  m_startParam = 0.0;
  // The ratio must already be stored, because paramAtAngle reads it, and the start must precede
  // the end, which is placed relative to it.
  setStartAngle(startAngle);
  setEndAngle(endAngle);
  return eOk;
}

void OdDbEllipse::get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis,
                      double& radiusRatio, double& startAngle, double& endAngle) const
{
  center = m_center;
  unitNormal = m_normal;
  majorAxis = m_majorAxis;
  radiusRatio = m_radiusRatio;
  startAngle = this->startAngle();
  endAngle = this->endAngle();
}

double OdDbEllipse::startAngle() const
{
  return angleAtParam(m_startParam);
}

double OdDbEllipse::endAngle() const
{
  // Wrapped into one turn, so it can be smaller than the start angle: parameters 3pi/2 to 5pi/2
  // report an end of pi/2.
  return angleAtParam(m_endParam);
}

void OdDbEllipse::setStartAngle(double angle)
{
  odDbRequireFinite(angle);
  setStartParam(paramAtAngle(angle));
}

void OdDbEllipse::setEndAngle(double angle)
{
  odDbRequireFinite(angle);
  setEndParam(paramAtAngle(angle));
}

void OdDbEllipse::setStartParam(double param)
{
  odDbRequireFinite(param);
  m_startParam = OdDbAngle::wrap(param);
  // The old end is counted anew from the new start: with an end of pi/2, a start moved to pi makes
  // the end 5pi/2.
  m_endParam = OdDbAngle::endAfter(m_startParam, m_endParam);
}

void OdDbEllipse::setEndParam(double param)
{
  odDbRequireFinite(param);
  m_endParam = OdDbAngle::endAfter(m_startParam, param);
}

// At ratio 0.5 an angle of 45 degrees gives tan t = 2, so t is about 1.107, or 63.4 degrees.
double OdDbEllipse::paramAtAngle(double angle) const
{
  // Quadrant-true inverse of tan(angle) = ratio * tan(t).
  return OdDbAngle::wrap(std::atan2(std::sin(angle), m_radiusRatio * std::cos(angle)));
}

double OdDbEllipse::angleAtParam(double param) const
{
  // Here the ratio scales the sine, which undoes paramAtAngle: t = 1.107 at ratio 0.5 gives
  // atan2(0.447, 0.447), 45 degrees again.
  return OdDbAngle::wrap(std::atan2(m_radiusRatio * std::sin(param), std::cos(param)));
}

bool OdDbEllipse::isClosed() const
{
  return std::fabs(m_endParam - m_startParam - OdDbAngle::kTwoPi) <= 1e-10;
}

OdResult OdDbEllipse::getStartParam(double& param) const
{
  param = m_startParam;
  return eOk;
}

OdResult OdDbEllipse::getEndParam(double& param) const
{
  param = m_endParam;
  return eOk;
}

OdDbConicFrame OdDbEllipse::frame() const
{
  return OdDbConicFrame(m_center, m_majorAxis, minorAxis());
}

OdGePoint3d OdDbEllipse::evalPoint(double param) const
{
  return frame().pointAt(param);
}

OdResult OdDbEllipse::transformBy(const OdGeMatrix3d& xform)
{
  const OdDbConicFrame image = frame().transformedBy(xform);
  if (image.isDegenerate())
    return eInvalidInput;
  OdGeVector3d major;
  double ratio = 1.0;
  double shift = 0.0;
  // A matrix can leave the images of the two axes no longer perpendicular, or the minor one
  // longer. Radii 2 along X and 1 along Y, with Y scaled by 4, become 2 and 4: the major axis now
  // lies along Y, and shift tells how far the parameters turn.
  image.principalAxes(major, ratio, shift);
  // Taken before the start is overwritten. Adding it to the wrapped start keeps the arc's extent,
  // a full turn included.
  const double sweep = m_endParam - m_startParam;
  m_center = image.center();
  m_normal = image.normal();
  m_majorAxis = major;
  m_radiusRatio = ratio;
  m_startParam = OdDbAngle::wrap(m_startParam - shift);
  m_endParam = m_startParam + sweep;
  return eOk;
}

bool OdDbEllipse::isPeriodic() const
{
  return isClosed();
}

void OdDbEllipse::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  frame().derivsAt(param, first, second);
}

double OdDbEllipse::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const
{
  // Extending searches the whole ellipse, one turn from the start, instead of the arc alone.
  const double end = extend ? m_startParam + OdDbAngle::kTwoPi : m_endParam;
  if (direction.isZeroLength())
    return OdGeConic::closestParam({m_center, m_majorAxis, minorAxis()}, m_startParam, end, point);
  return numericNearest(point, direction, m_startParam, end);
}

void OdDbEllipse::searchParams(double start, double end, std::vector<double>& params) const
{
  OdDbCurveMath::quarterTurns(start, end, params);
}

bool OdDbEllipse::planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const
{
  origin = m_center;
  normal = m_normal;
  return true;
}

OdResult OdDbEllipse::getArea(double& area) const
{
  area = frame().segmentArea(m_startParam, m_endParam);
  return eOk;
}

OdResult OdDbEllipse::extend(bool extendStart, const OdGePoint3d& toPoint)
{
  const double param = frame().angleOf(toPoint);
  // angleOf yields a parameter for points off the ellipse too, so evaluating it again is what
  // tells whether the point lies on it.
  if (!OdDbCurveMath::isNear(frame().pointAt(param), toPoint))
    return eInvalidInput;
  if (extendStart)
  {
    // The end stays at its place on the ellipse but may be counted a turn later: an arc from 0 to
    // pi with its start extended to 3pi/2 runs from 3pi/2 to 3pi.
    const double end = m_endParam;
    setStartParam(param);
    setEndParam(end);
  }
  else
    setEndParam(param);
  return eOk;
}

OdResult OdDbEllipse::reverseCurve()
{
  // P(t) with the minor axis flipped is the old point of -t.
  const double start = -m_endParam, end = -m_startParam;
  // Negating the normal also flips the derived minor axis. An arc from 0.5 to 2 becomes -2 to
  // -0.5, which wraps to about 4.283 to 5.783 with the same sweep of 1.5.
  m_normal = -m_normal;
  m_startParam = OdDbAngle::wrap(start);
  m_endParam = m_startParam + (end - start);
  return eOk;
}
