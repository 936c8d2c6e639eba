#include "curves/closest/WyCurvesClosest.h"

#include <cmath>

#include "curves/geometry/WyCurvesQueries.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtVector.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"

namespace WyCurvesHelper
{
namespace
{
using WyIntersect::ExtendPoint;

constexpr OdGeX::ArcRangeType kTwoPiRange = OdGeX::ArcRangeType(1);

// Directions are normalised against the point tolerance alone: they are
// differences of points.
OdGeTol pointTol(const OdGeTol& tol)
{
  return OdGeTol(tol.equalPoint(), tol.equalPoint());
}

bool hasBit(ExtendPoint mask, ExtendPoint bit)
{
  return (static_cast<int>(mask) & static_cast<int>(bit)) != 0;
}

// Writes the status, when asked for, and passes the result through.
bool report(int* pStatus, int status, bool result)
{
  if (pStatus)
    *pStatus = status;
  return result;
}

template <class Point, class Vector>
Point segmentClosest(const Point& s, const Point& e, ExtendPoint mask, const Point& p, const OdGeTol& tol)
{
  const double toStart = (p - s).lengthSqrd(), toEnd = (p - e).lengthSqrd();
  Vector d;
  if (!geNormalize(e - s, d, pointTol(tol)))
    return toEnd < toStart ? e : s;
  if (toEnd < toStart)
  {
    const double u = (p - e).dotProduct(d);
    return hasBit(mask, WyIntersect::kExtendEnd) || u <= 0.0 ? e + d * u : e;
  }
  const double t = (p - s).dotProduct(d);
  return hasBit(mask, WyIntersect::kExtendStart) || t >= 0.0 ? s + d * t : s;
}

// The SDK keeps a line's direction as given, so the foot divides by
// the squared length rather than taking the direction as unit.
template <class Line, class Point>
Point lineClosest(const Line& line, const Point& p)
{
  const auto b = line.pointOnLine();
  const auto d = line.direction();
  const double len2 = d.lengthSqrd();
  return len2 > 0.0 ? b + d * ((p - b).dotProduct(d) / len2) : b;
}

template <class Ray, class Point, class Vector>
Point rayClosest(const Ray& ray, ExtendPoint mask, const Point& p, const OdGeTol& tol)
{
  const auto b = ray.pointOnLine();
  Vector u;
  if (!geNormalize(ray.direction(), u, pointTol(tol)))
    return b;
  const double t = (p - b).dotProduct(u);
  return hasBit(mask, WyIntersect::kExtendStart) || t >= 0.0 ? b + u * t : b;
}

template <class Arc, class Point>
Point nearerEnd(const Arc& arc, const Point& p)
{
  const Point s = arc.startPoint(), e = arc.endPoint();
  return (p - e).lengthSqrd() < (p - s).lengthSqrd() ? e : s;
}

OdGePoint3d ontoPlane(const OdGePoint3d& p, const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  const OdGeVector3d n = normal.normal();
  return p - n * (p - origin).dotProduct(n);
}

// Whether the direction of v from the centre lies within the arc's span,
// both measured in the given order from the reference direction.
bool withinSpan(double start, double end, double angle, OdGeX::ArcRangeOrder order, bool absolute)
{
  geNormalizeArcBounds(start, end, kTwoPiRange, order, 0.0, nullptr, nullptr, -1);
  angle = geNormalizeArcBoundTo(start, end, angle, kTwoPiRange, order, 0.0, nullptr);
  if (absolute)
    return std::fabs(start) <= std::fabs(angle) && std::fabs(angle) <= std::fabs(end);
  return start <= angle && angle <= end;
}

double angleOf(const OdGeCircArc2d& arc, const OdGeVector2d& v, OdGeX::ArcRangeOrder order)
{
  return geGetAngleTo(arc.refVec(), v, kTwoPiRange, order);
}

double angleOf(const OdGeCircArc3d& arc, const OdGeVector3d& v, OdGeX::ArcRangeOrder order)
{
  return geGetAngleTo(arc.refVec(), v, arc.normal(), kTwoPiRange, order);
}

// A 2D arc measures its angles in its own sense; a 3D one about its
// normal, counter-clockwise.
OdGeX::ArcRangeOrder orderOf(const OdGeCircArc2d& arc)
{
  return OdGeX::ArcRangeOrder(arc.isClockWise() ? 2 : 1);
}

OdGeX::ArcRangeOrder orderOf(const OdGeCircArc3d&)
{
  return OdGeX::ArcRangeOrder(1);
}

template <class Arc, class Point, class Vector>
bool circArcClosest(const Arc& arc, ExtendPoint mask, const Point& p, Point& closest, const OdGeTol& tol,
                    int* pStatus, bool absoluteSpan)
{
  const Point& c = arc.center();
  if (tol.equalVector() >= 2.0 * arc.radius())
    return report(pStatus, -1, false);
  if (p.isEqualTo(c, tol))
    return report(pStatus, 1, false);
  const Vector v = p - c;
  Vector u;
  if (!geNormalize(v, u, pointTol(tol)))
    return report(pStatus, -1, false);
  const Point onCircle = c + u * arc.radius();
  if (hasBit(mask, WyIntersect::kExtendBoth))
  {
    closest = onCircle;
    return report(pStatus, 0, true);
  }
  const auto order = orderOf(arc);
  const bool inside = withinSpan(arc.startAng(), arc.endAng(), angleOf(arc, v, order), order, absoluteSpan);
  closest = inside ? onCircle : nearerEnd(arc, p);
  return report(pStatus, 0, true);
}

// The nearest point of the full ellipse x^2/a^2 + y^2/b^2 = 1 (a > b) to a
// point (x, y) of its frame off both axes: Eberly's root of the secular
// function g(s) = (r0 z0 / (s + r0))^2 + (z1 / (s + 1))^2 - 1, r0 = (a/b)^2,
// z = (|x|/a, |y|/b), by Newton steps from its convex side, where they rise
// to the root without passing it. False next to the axes, where the root
// loses the digits the ratios over it need.
bool ellipseFoot(double a, double b, double x, double y, double& fx, double& fy)
{
  const double x0 = std::fabs(x), y0 = std::fabs(y);
  if (!(a > b) || x0 == 0.0 || y0 == 0.0)
    return false;
  const double z0 = x0 / a, z1 = y0 / b, r0 = (a / b) * (a / b), n0 = r0 * z0;
  double s = z1 - 1.0;
  for (int i = 0; i < 100; ++i)
  {
    const double u = n0 / (s + r0), v = z1 / (s + 1.0);
    const double g = u * u + v * v - 1.0;
    if (!(g > 0.0))
      break;
    const double next = s + g / (2.0 * (u * u / (s + r0) + v * v / (s + 1.0)));
    if (!(next > s))
      break;
    s = next;
  }
  if (s + 1.0 < 1e-3)
    return false;
  fx = std::copysign(r0 * x0 / (s + r0), x);
  fy = std::copysign(y0 / (s + 1.0), y);
  return true;
}

// Whether the parameter lies in the arc's range.
template <class Arc>
bool withinRange(const Arc& arc, double t)
{
  double s = arc.startAng(), e = arc.endAng();
  const double sweep = geNormalizeArcBounds(s, e, kTwoPiRange, OdGeX::ArcRangeOrder(1), 0.0, nullptr, nullptr, -1);
  return geNormalizeArcBoundTo(s, e, t, kTwoPiRange, OdGeX::ArcRangeOrder(1), 0.0, nullptr) - s <= sweep;
}

// The part of a vector from the centre that lies in the ellipse's plane.
OdGeVector2d inPlaneOf(const OdGeEllipArc2d&, const OdGeVector2d& w)
{
  return w;
}

OdGeVector3d inPlaneOf(const OdGeEllipArc3d& arc, const OdGeVector3d& w)
{
  const OdGeVector3d n = arc.normal().normal();
  return w - n * w.dotProduct(n);
}

// The nearest point of the arc itself, not of a span test on the query
// point's direction from the centre, which does not tell an eccentric arc's
// inside from its outside. Where the nearest point of the full
// ellipse lies in the range it is the answer; otherwise, and for axes that
// are not perpendicular, the SDK's search compares the stationary points in
// the range with the two ends. 3D points are taken in the ellipse's plane:
// their coordinates along its axes.
template <class Arc, class Point>
bool ellipArcClosest(const Arc& arc, const Point& p, Point& closest, const OdGeTol& tol, int* pStatus)
{
  if (tol.equalVector() >= 2.0 * arc.minorRadius())
    return report(pStatus, -1, false);
  const auto w = p - arc.center();
  const auto& major = arc.majorAxis();
  const auto& minor = arc.minorAxis();
  const double x = w.dotProduct(major), y = w.dotProduct(minor);
  const bool perpendicular = std::fabs(major.dotProduct(minor)) <= 1e-12;
  const double inPlane = perpendicular ? x * x + y * y : inPlaneOf(arc, w).lengthSqrd();
  if (inPlane <= tol.equalPoint() * tol.equalPoint())
    return report(pStatus, 1, false);
  const double a = arc.majorRadius(), b = arc.minorRadius();
  double fx = 0.0, fy = 0.0;
  if (perpendicular && ellipseFoot(a, b, x, y, fx, fy) && withinRange(arc, std::atan2(fy / b, fx / a)))
    closest = arc.center() + major * fx + minor * fy;
  else
    closest = arc.closestPointTo(p, tol);
  return report(pStatus, 0, true);
}

template <class Curve, class Point, class Segment, class Ray>
bool linearClosest(const Curve& curve, ExtendPoint mask, const Point& p, Point& closest, const OdGeTol& tol)
{
  switch (curve.type())
  {
  case OdGe::kLine2d:
  case OdGe::kLine3d:
  case OdGe::kLinearEnt2d:
  case OdGe::kLinearEnt3d:
    closest = lineClosest(curve, p);
    return true;
  case OdGe::kLineSeg2d:
  case OdGe::kLineSeg3d:
    return GetClosestPointTo(static_cast<const Segment&>(curve), mask, p, closest, tol);
  case OdGe::kRay2d:
  case OdGe::kRay3d:
    return GetClosestPointTo(static_cast<const Ray&>(curve), mask, p, closest, tol);
  default:
    return false;
  }
}

// Sets the caller's status from the dispatcher's own on every way out,
// exceptions included.
class StatusCopy
{
public:
  explicit StatusCopy(int* pStatus) : m_pStatus(pStatus) {}
  ~StatusCopy()
  {
    if (m_pStatus)
      *m_pStatus = m_status;
  }
  StatusCopy(const StatusCopy&) = delete;
  StatusCopy& operator=(const StatusCopy&) = delete;
  int* status() { return &m_status; }

private:
  int* m_pStatus;
  int m_status = -1;
};

template <class Curve, class Point, class LinearEnt, class CircArc, class EllipArc>
bool curveClosest(const Curve& curve, ExtendPoint mask, const Point& p, Point& closest, const OdGeTol& tol,
                  int* pStatus)
{
  StatusCopy status(pStatus);
  switch (curve.type())
  {
  case OdGe::kCircArc2d:
  case OdGe::kCircArc3d:
    return GetClosestPointTo(static_cast<const CircArc&>(curve), mask, p, closest, tol, status.status());
  case OdGe::kEllipArc2d:
  case OdGe::kEllipArc3d:
    return GetClosestPointTo(static_cast<const EllipArc&>(curve), mask, p, closest, tol, status.status());
  default:
    return IsLinearType(curve.type()) &&
           GetClosestPointTo(static_cast<const LinearEnt&>(curve), mask, p, closest, tol);
  }
}
} // namespace

bool GetClosestPointTo(const OdGeLineSeg2d& segment, ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol)
{
  closest = segmentClosest<OdGePoint2d, OdGeVector2d>(segment.startPoint(), segment.endPoint(), mask, point, tol);
  return true;
}

bool GetClosestPointTo(const OdGeLineSeg3d& segment, ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol)
{
  closest = segmentClosest<OdGePoint3d, OdGeVector3d>(segment.startPoint(), segment.endPoint(), mask, point, tol);
  return true;
}

bool GetClosestPointTo(const OdGeLine2d& line, const OdGePoint2d& point, OdGePoint2d& closest)
{
  closest = lineClosest(line, point);
  return true;
}

bool GetClosestPointTo(const OdGeLine3d& line, const OdGePoint3d& point, OdGePoint3d& closest)
{
  closest = lineClosest(line, point);
  return true;
}

bool GetClosestPointTo(const OdGeRay2d& ray, ExtendPoint mask, const OdGePoint2d& point, OdGePoint2d& closest,
                       const OdGeTol& tol)
{
  closest = rayClosest<OdGeRay2d, OdGePoint2d, OdGeVector2d>(ray, mask, point, tol);
  return true;
}

bool GetClosestPointTo(const OdGeRay3d& ray, ExtendPoint mask, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol)
{
  closest = rayClosest<OdGeRay3d, OdGePoint3d, OdGeVector3d>(ray, mask, point, tol);
  return true;
}

bool GetClosestPointTo(const OdGeLinearEnt2d& line, ExtendPoint mask, const OdGePoint2d& point,
                       OdGePoint2d& closest, const OdGeTol& tol)
{
  return linearClosest<OdGeLinearEnt2d, OdGePoint2d, OdGeLineSeg2d, OdGeRay2d>(line, mask, point, closest, tol);
}

bool GetClosestPointTo(const OdGeLinearEnt3d& line, ExtendPoint mask, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol)
{
  return linearClosest<OdGeLinearEnt3d, OdGePoint3d, OdGeLineSeg3d, OdGeRay3d>(line, mask, point, closest, tol);
}

bool GetClosestPointTo(const OdGeCircArc2d& arc, ExtendPoint mask, const OdGePoint2d& point, OdGePoint2d& closest,
                       const OdGeTol& tol, int* pStatus)
{
  report(pStatus, -1, false);
  return circArcClosest<OdGeCircArc2d, OdGePoint2d, OdGeVector2d>(arc, mask, point, closest, tol, pStatus, true);
}

bool GetClosestPointTo(const OdGeCircArc3d& arc, ExtendPoint mask, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol, int* pStatus)
{
  report(pStatus, -1, false);
  const OdGePoint3d inPlane = ontoPlane(point, arc.center(), arc.normal());
  return circArcClosest<OdGeCircArc3d, OdGePoint3d, OdGeVector3d>(arc, mask, inPlane, closest, tol, pStatus,
                                                                  false);
}

bool GetClosestPointTo(const OdGeEllipArc2d& arc, ExtendPoint, const OdGePoint2d& point, OdGePoint2d& closest,
                       const OdGeTol& tol, int* pStatus)
{
  report(pStatus, -1, false);
  return ellipArcClosest(arc, point, closest, tol, pStatus);
}

bool GetClosestPointTo(const OdGeEllipArc3d& arc, ExtendPoint, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol, int* pStatus)
{
  report(pStatus, -1, false);
  return ellipArcClosest(arc, point, closest, tol, pStatus);
}

bool GetClosestPointTo(const OdGeCurve2d& curve, ExtendPoint mask, const OdGePoint2d& point, OdGePoint2d& closest,
                       const OdGeTol& tol, int* pStatus)
{
  return curveClosest<OdGeCurve2d, OdGePoint2d, OdGeLinearEnt2d, OdGeCircArc2d, OdGeEllipArc2d>(
      curve, mask, point, closest, tol, pStatus);
}

bool GetClosestPointTo(const OdGeCurve3d& curve, ExtendPoint mask, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol, int* pStatus)
{
  return curveClosest<OdGeCurve3d, OdGePoint3d, OdGeLinearEnt3d, OdGeCircArc3d, OdGeEllipArc3d>(
      curve, mask, point, closest, tol, pStatus);
}
} // namespace WyCurvesHelper
