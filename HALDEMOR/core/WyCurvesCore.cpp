/*
 * Converts arcs between the database classes, which hold what a drawing stores, and the geometry
 * classes used for calculation, and implements the record of a polyline piece. An ellipse goes to
 * an elliptical arc, from there to a circular arc if its radii are close enough, and then to a new
 * database arc or circle. The caller checks each result before the next step, because a refused
 * conversion leaves its output unset. The main care is with angles, whose zero direction differs
 * between the two sides.
 */
#include "core/WyCurvesCore.h"

#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeMatrix3d.h"

namespace WyCurvesHelper
{
namespace
{
template <class Circular>
void setCircle(Circular& target, const OdGeCircArc3d& arc)
{
  target.setCenter(arc.center());
  target.setNormal(arc.normal());
  target.setRadius(arc.radius());
}

// The angle of the arc's reference vector in the arbitrary-axis frame of its
// normal, the frame in which database arcs measure their angles.
double referenceAngleInPlane(const OdGeCircArc3d& arc)
{
  // The transform turns the normal onto Z, which puts the reference vector in the XY plane; the
  // angle is then taken from X, counter-clockwise about Z. For a normal along Z and a reference
  // along Y it is a quarter turn.
  OdGeVector3d reference = arc.refVec();
  reference.transformBy(OdGeMatrix3d::worldToPlane(arc.normal()));
  return OdGeVector3d::kXAxis.angleTo(reference, OdGeVector3d::kZAxis);
}
} // namespace

DbCurveSegment::DbCurveSegment(int index, OdDbCurve* pCurve, double bulge, double startWidth,
                               double endWidth)
  : m_index(index), m_pCurve(pCurve), m_bulge(bulge), m_startWidth(startWidth), m_endWidth(endWidth)
{
}

void DbCurveSegment::Set(int index, OdDbCurve* pCurve, double bulge, double startWidth, double endWidth)
{
  m_index = index;
  // Assigning the same curve again would only release and retake its reference.
  if (m_pCurve.get() != pCurve)
    m_pCurve = pCurve;
  m_bulge = bulge;
  m_startWidth = startWidth;
  m_endWidth = endWidth;
}

OdGePoint3d DbPolylineSegment::StartPoint() const
{
  OdGePoint3d point;
  // The null test must come first. After a failed query the content of point is not relied on. The
  // origin can also be a real end point, so callers cannot detect failure from the result.
  if (m_pCurve.isNull() || m_pCurve->getStartPoint(point) != eOk)
    return OdGePoint3d::kOrigin;
  return point;
}

OdGePoint3d DbPolylineSegment::EndPoint() const
{
  OdGePoint3d point;
  if (m_pCurve.isNull() || m_pCurve->getEndPoint(point) != eOk)
    return OdGePoint3d::kOrigin;
  return point;
}

bool ConvertToGeObject(const OdDbEllipse* pEllipse, OdGeEllipArc3d& arc)
{
  double startParam = 0.0;
  double endParam = 0.0;
  if (!pEllipse || pEllipse->getStartParam(startParam) != eOk ||
      pEllipse->getEndParam(endParam) != eOk)
    return false;
  // The major axis of a database ellipse carries the major radius as its length. A zero length
  // gives no direction and is refused before arc is touched.
  const OdGeVector3d majorAxis = pEllipse->majorAxis();
  const double majorRadius = majorAxis.length();
  if (majorRadius == 0.0)
    return false;
  // The minor radius follows from the ratio: a major axis of length 10 with ratio 0.5 gives radii
  // 10 and 5.
  arc.set(pEllipse->center(), majorAxis, pEllipse->minorAxis(), majorRadius,
          majorRadius * pEllipse->radiusRatio(), startParam, endParam);
  return true;
}

int ConvertToGeObject(const OdGeEllipArc3d& ellipse, OdGeCircArc3d& circle, const OdGeTol& tol)
{
  // The absolute value is needed because the minor radius may be the larger one.
  const double difference = ellipse.majorRadius() - ellipse.minorRadius();
  if (std::fabs(difference) > tol.equalVector())
    return 0;
  // The major axis becomes the reference vector, so the start and end angles can be passed on
  // unchanged.
  circle.set(ellipse.center(), ellipse.normal(), ellipse.majorAxis() * ellipse.majorRadius(),
             ellipse.majorRadius(), ellipse.startAng(), ellipse.endAng());
  return 1;
}

int ConvertToDbObject(const OdGeCircArc3d& arc, OdSmartPtr<OdDbArc>& pDbArc,
                      OdSmartPtr<OdDbCircle>& pDbCircle, const OdGeTol& tol)
{
  // A circle has no start or end angle, so the place where the closed arc began is not kept.
  if (arc.isClosed(tol))
  {
    pDbCircle = OdDbCircle::createObject();
    setCircle(*pDbCircle, arc);
    return 2;
  }
  pDbArc = OdDbArc::createObject();
  const double reference = referenceAngleInPlane(arc);
  pDbArc->setCenter(arc.center());
  // Both angles move by the same amount, which keeps the sweep. With a reference a quarter turn
  // from the frame's X axis, an arc from 0 to 90 degrees is stored as 90 to 180.
  pDbArc->setStartAngle(arc.startAng() + reference);
  pDbArc->setEndAngle(arc.endAng() + reference);
  pDbArc->setNormal(arc.normal());
  pDbArc->setRadius(arc.radius());
  return 1;
}

bool ConvertToDbObject(const OdGeCircArc3d& arc, OdDbCircle* pCircle)
{
  setCircle(*pCircle, arc);
  return true;
}
} // namespace WyCurvesHelper
