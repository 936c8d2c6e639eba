// Conversions between database curves and geometry arcs, and the
// comparison of a database arc with a geometry arc.
#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtPrivate.h"
#include "ge/GeArcSweep.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeInterval.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

using OdGeExt::kTwoPi;

namespace
{
// Written as a negation so that a NaN radius counts as degenerate too.
bool isDegenerate(double radius) { return !(radius > OdGeContext::gTol.equalPoint()); }

// The X axis of the arbitrary-axis frame of the normal: where database
// arcs count their angles from.
OdGeVector3d frameXAxis(const OdGeVector3d& normal)
{
  return OdGeMatrix3d::planeToWorld(normal) * OdGeVector3d::kXAxis;
}

// The lift of the plane z = elevation of the normal's frame into the world.
OdGeMatrix3d liftOf(const OdGeVector3d& normal, double elevation)
{
  // The right-hand matrix acts first: the shift along Z happens in the frame's own coordinates and
  // so ends up along the normal. In the other order the arc would move along the world's Z axis.
  return OdGeMatrix3d::planeToWorld(normal) * OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, elevation));
}

// The z is 0 here because the lift already holds the elevation.
OdGePoint3d lifted(const OdGeMatrix3d& lift, const OdGePoint2d& p) { return lift * OdGePoint3d(p.x, p.y, 0.0); }
// A direction takes only the rotation of the lift, not its shift, so axes and reference vectors
// must go through this form and not the point form.
OdGeVector3d lifted(const OdGeMatrix3d& lift, const OdGeVector2d& v) { return lift * OdGeVector3d(v.x, v.y, 0.0); }

// Since the vectors start at each curve's own centre, two arcs of the same shape at different
// places compare as equal.
struct ArcVectors
{
  OdGeVector3d start;
  OdGeVector3d end;
  OdGeVector3d middle;
};

// The vectors from a geometry arc's centre to its start, end and middle.
template <class Arc>
ArcVectors vectorsOf(const Arc& arc)
{
  OdGeInterval interval(1e-12);
  arc.getInterval(interval);
  // The middle is taken at half the parameter range, as for the database curve; on an ellipse this
  // is not the half of the arc length, so both sides must use the same rule.
  const double middle = interval.lowerBound() + (interval.upperBound() - interval.lowerBound()) * 0.5;
  return {arc.startPoint() - arc.center(), arc.endPoint() - arc.center(), arc.evalPoint(middle) - arc.center()};
}

// The same of a database curve; false when one of its queries fails.
bool vectorsOf(const OdDbCurve& curve, const OdGePoint3d& center, ArcVectors& vectors)
{
  // The first failing query ends the chain, and the vectors are written only when all of them have
  // succeeded.
  OdGePoint3d start, end, middle;
  double startParam = 0.0;
  double endParam = 0.0;
  if (curve.getStartPoint(start) != eOk || curve.getEndPoint(end) != eOk ||
      curve.getStartParam(startParam) != eOk || curve.getEndParam(endParam) != eOk ||
      curve.getPointAtParam(startParam + (endParam - startParam) * 0.5, middle) != eOk)
    return false;
  vectors = {start - center, end - center, middle - center};
  return true;
}

// The three relations of two arcs, on the vectors from each one's centre.
bool relationHolds(const ArcVectors& a, const ArcVectors& b, OdGeX::ArcComparisonType type, const OdGeTol& tol)
{
  // The end points alone cannot tell an arc from the rest of its circle, so each relation also
  // looks at the middles; two middles opposite each other add up to zero.
  switch (type)
  {
  // Together the two arcs make the whole circle, one starting where the other ends: 0 to 90
  // degrees has its middle at 45, and 90 to 360 has it at 225.
  case OdGeX::kArcComparisonCompleting:
    return a.start.isEqualTo(b.end, tol) && a.end.isEqualTo(b.start, tol) &&
           (a.middle + b.middle).length() <= tol.equalVector();
  // The same start and end reached the other way round: 0 to 90 degrees counter-clockwise against
  // 0 to 90 clockwise, whose middle is at 225.
  case OdGeX::kArcComparisonComplementary:
    return a.start.isEqualTo(b.start, tol) && a.end.isEqualTo(b.end, tol) &&
           (a.middle + b.middle).length() <= tol.equalVector();
  case OdGeX::kArcComparisonSame:
    return a.start.isEqualTo(b.start, tol) && a.end.isEqualTo(b.end, tol) && a.middle.isEqualTo(b.middle, tol);
  default:
    return false;
  }
}

template <class DbCurve, class Arc>
bool compareWith(const DbCurve* pCurve, const Arc& arc, OdGeX::ArcComparisonType type, const OdGeTol& tol)
{
  // The null test stands first because the centre is read through the pointer; the database curve
  // is always the first operand of the relation.
  ArcVectors first;
  return pCurve && vectorsOf(*pCurve, pCurve->center(), first) && relationHolds(first, vectorsOf(arc), type, tol);
}
} // namespace

bool geConvertToGeObject(const OdDbArc* pArc, OdGeCircArc3d& arc, bool bAllowDegenerate)
{
  if (!pArc || (!bAllowDegenerate && isDegenerate(pArc->radius())))
    return false;
  const OdGeVector3d normal = pArc->normal();
  const double start = pArc->startAngle();
  // A start of 270 degrees with an end of 90 becomes 270 to 450, and equal angles become a full
  // turn.
  const double end = pArc->endAngle() > start ? pArc->endAngle() : pArc->endAngle() + kTwoPi;
  // With the frame's X axis as reference the database angles can be passed on unchanged; another
  // reference would turn the arc about its centre.
  arc.set(pArc->center(), normal, frameXAxis(normal), pArc->radius(), start, end);
  return true;
}

bool geConvertToGeObject(const OdDbCircle* pCircle, OdGeCircArc3d& arc)
{
  if (!pCircle)
    return false;
  const OdGeVector3d normal = pCircle->normal();
  // The circle is an arc over a full turn that starts on the frame's X axis.
  arc.set(pCircle->center(), normal, frameXAxis(normal), pCircle->radius(), 0.0, kTwoPi);
  return true;
}

bool geConvertToGeObject(const OdDbEllipse* pEllipse, OdGeEllipArc3d& arc, bool bAllowDegenerate)
{
  if (!pEllipse)
    return false;
  const OdGeVector3d major = pEllipse->majorAxis();
  const OdGeVector3d minor = pEllipse->minorAxis();
  // Only the minor axis is tested, in place of the radius of the circular form.
  if (!bAllowDegenerate && isDegenerate(minor.length()))
    return false;
  double start = 0.0;
  double end = 0.0;
  pEllipse->getStartParam(start);
  pEllipse->getEndParam(end);
  // The axis vectors give the directions and their lengths the radii; start and end are parameters
  // of the ellipse and not angles seen from its centre.
  arc.set(pEllipse->center(), major, minor, major.length(), minor.length(), start,
          OdGeArcSweep::endAfterStart(start, end));
  return true;
}

bool geConvertToGeObject(const OdGeCircArc3d& arc, const OdGePlane* pPlane, OdGeCircArc2d& arc2d, bool bOnPlane)
{
  const OdGePlane plane = pPlane ? *pPlane : OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);
  const OdGeVector3d planeNormal = plane.normal();
  // Parallel includes the opposite direction; which of the two it is gets settled further down by
  // the sign of the dot product.
  if (!arc.normal().isParallelTo(planeNormal))
    return false;
  OdGePoint3d origin;
  OdGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // Without bOnPlane an arc at any height is accepted and lands on the plane as seen along the
  // normal.
  if (bOnPlane && std::fabs((arc.center() - origin).dotProduct(planeNormal)) > OdGeContext::gTol.equalPoint())
    return false;
  const OdGePoint2d center = arc.center().convert2d(plane);
  // The reference direction is found as the difference of two converted points, so the plane's
  // origin cancels out.
  const OdGeVector2d ref = (arc.center() + arc.refVec()).convert2d(plane) - center;
  // An arc about -Z from 0 to pi/2 with reference X runs from (1,0) to (0,-1), just as a clockwise
  // 2D arc with these angles does.
  const bool clockWise = arc.normal().dotProduct(planeNormal) < 0.0;
  arc2d.set(center, arc.radius(), arc.startAng(), arc.endAng(), ref.normal(), clockWise);
  return true;
}

bool geConvertToGeObject(const OdGeCircArc2d& arc, const OdGeVector3d& normal, OdGeCircArc3d& arc3d,
                         double elevation)
{
  // A zero normal defines no frame, so this has to come before the lift is built.
  if (normal.isZeroLength())
    return false;
  const OdGeMatrix3d lift = liftOf(normal, elevation);
  const OdGeVector3d unit = normal.normal();
  // Reversing the normal keeps the clockwise sense while the reference and the angles stay as they
  // are, so the start point does not move.
  arc3d.set(lifted(lift, arc.center()), arc.isClockWise() ? -unit : unit, lifted(lift, arc.refVec()), arc.radius(),
            arc.startAng(), arc.endAng());
  return true;
}

bool geConvertToGeObject(const OdGeEllipArc2d& arc, const OdGeVector3d& normal, OdGeEllipArc3d& arc3d,
                         double elevation)
{
  if (normal.isZeroLength())
    return false;
  const OdGeMatrix3d lift = liftOf(normal, elevation);
  // No normal or clockwise flag is passed: the sense of the ellipse lies in how its minor axis
  // stands to its major axis, so both must be lifted by the same matrix.
  arc3d.set(lifted(lift, arc.center()), lifted(lift, arc.majorAxis()), lifted(lift, arc.minorAxis()),
            arc.majorRadius(), arc.minorRadius(), arc.startAng(), arc.endAng());
  return true;
}

bool geConvertToGeObject(const OdGeCircArc2d& arc, OdGeEllipArc2d& ellipse)
{
  ellipse.set(arc);
  return true;
}

bool geConvertToGeObject(const OdGeCircArc3d& arc, OdGeEllipArc3d& ellipse)
{
  ellipse.set(arc);
  return true;
}

bool geCompareArcs(const OdDbArc* pArc, const OdGeCircArc3d& arc, OdGeX::ArcComparisonType type,
                   const OdGeTol& tol)
{
  return compareWith(pArc, arc, type, tol);
}

bool geCompareArcs(const OdDbEllipse* pEllipse, const OdGeEllipArc3d& arc, OdGeX::ArcComparisonType type,
                   const OdGeTol& tol)
{
  return compareWith(pEllipse, arc, type, tol);
}
