/*
 * Builds segments that touch a circular arc, starting either from a fixed point or along a given
 * vector. TangentFromPoint and TangentAlongVector find the tangent point, with the extension mask
 * limiting the crossings and the pick choosing between them; the overloads for plane and space
 * supply the plane test and deliver the segment. Overloads on general curves go through
 * DispatchOnArc, since only an arc can be touched here. Those that take the curve first call their
 * counterpart and have the segment reversed, so it starts at the tangent point.
 */
#include "curves/constructions/WyConstructTangent.h"

#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "curves/constructions/WyConstructionsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// Where the point may lie: on or outside the circle in the plane; in space
// farther out than the vector tolerance.
bool IsFarEnough(const OdGeCircArc2d& arc, double distance, const OdGeTol&)
{
  // Equality passes: a point exactly one radius from the centre is accepted, and its tangent point
  // is the point itself. The tolerance parameter is unnamed and is there so that both overloads
  // can be called alike.
  return arc.radius() <= distance;
}

bool IsFarEnough(const OdGeCircArc3d& arc, double distance, const OdGeTol& tol)
{
  // Stricter than in the plane: with radius 3 and a vector tolerance of 0.001, a distance of
  // 3.0005 is refused and 3.002 passes.
  return arc.radius() + tol.equalVector() < distance;
}

// The tangent point from the point, through the circle on the diameter from
// the point to the centre, on the side of the line through both that the
// pick lies on.
template <class Point, class Arc, class Points, class InPlane>
bool TangentFromPoint(const Point& point, const Arc& arc, const Point& pick, ExtendPoint e, const OdGeTol& tol,
                      InPlane&& inPlane, Point& tangent)
{
  if (!IsUsableArc(arc, tol))
    return false;
  const Point centre = arc.center();
  decltype(centre - point) u;
  double length = 0.0;
  // The first test fills u and length, which the later steps use, and refuses a point at the
  // centre, where no direction exists. A point inside the circle has no tangent and stops at
  // IsFarEnough.
  if (!geIsNormalizable(point, centre, PointTolerance(tol), &u, &length) || !IsFarEnough(arc, length, tol) ||
      !inPlane())
    return false;
  Points crossings;
  // An angle standing on a diameter is a right angle, so where this circle crosses the arc the
  // radius is square to the line from the point. With the point (0,0), centre (5,0) and radius 3,
  // the helper circle has centre (2.5,0) and radius 2.5 and crosses at (3.2,2.4) and (3.2,-2.4).
  const Arc thales = CircleBeside(arc, point + (centre - point) * 0.5, length * 0.5);
  // The two tangent points mirror each other across the line from point to centre, so the choice
  // is made along the direction square to u. In the example a pick above the x axis takes
  // (3.2,2.4).
  return CrossingsWithArc(thales, arc, e, tol, crossings) &&
         PickedCrossing(crossings, TurnInArcPlane(arc, u), centre, pick, tangent);
}

// The end of the diameter square to the vector on the pick's side.
template <class Vector, class Arc, class Point, class Points, class InPlane>
bool TangentAlongVector(const Vector& vector, const Arc& arc, const Point& pick, ExtendPoint e, const OdGeTol& tol,
                        InPlane&& inPlane, Point& tangent)
{
  Vector u;
  // The plane test comes before the turn below, because turning u in the arc's plane gives a
  // useful direction only if the vector lies in that plane.
  if (!geIsNormalizable(vector, tol, &u) || !IsUsableArc(arc, tol) || !inPlane())
    return false;
  // A tangent along u touches where the radius is square to u, at the two ends of the diameter
  // along n. For vector (2,0), centre (5,4) and radius 2 these are (5,6) and (5,2).
  const Vector n = TurnInArcPlane(arc, u);
  Points crossings;
  // The mask is applied while the crossings are gathered and the pick chooses only afterwards, so
  // the pick cannot bring back an end that the mask has refused.
  return CrossingsThroughCentre(arc, n, e, tol, crossings) && PickedCrossing(crossings, n, arc.center(), pick, tangent);
}
} // namespace

bool CalculateLineTangentTo(const OdGePoint2d& point, const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                            ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint2d tangent;
  // Only Points cannot be deduced from the arguments, but it comes third, so the two types before
  // it are written out as well.
  if (!TangentFromPoint<OdGePoint2d, OdGeCircArc2d, OdGePoint2dArray>(
        point, arc, pick, e, tol, [] { return true; }, tangent))
    return false;
  return status.Deliver(result, point, tangent, tol);
}

bool CalculateLineTangentTo(const OdGePoint3d& point, const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                            ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                            int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint3d tangent;
  // In space the point must lie in the arc's plane, and a tangent point equal to it within
  // tolerance is refused, as the segment would have no length. The comparison comes last because
  // tangent is set only when the helper succeeds.
  if (!TangentFromPoint<OdGePoint3d, OdGeCircArc3d, OdGePoint3dArray>(
        point, arc, pick, e, tol, [&] { return IsGeObjectsOnPlane(point, arc, tol, composition); }, tangent) ||
      point.isEqualTo(tangent, tol))
    return false;
  return status.Deliver(result, point, tangent, tol);
}

bool CalculateLineTangentTo(const OdGeVector2d& vector, const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                            ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint2d tangent;
  if (!TangentAlongVector<OdGeVector2d, OdGeCircArc2d, OdGePoint2d, OdGePoint2dArray>(
        vector, arc, pick, e, tol, [] { return true; }, tangent))
    return false;
  // The vector fixes the length and the direction, and the tangent point fixes the place: (5,6)
  // with vector (2,0) gives (3,6) to (5,6).
  return status.Deliver(result, tangent - vector, tangent, tol);
}

bool CalculateLineTangentTo(const OdGeVector3d& vector, const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                            ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                            int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint3d tangent;
  // Here the plane test is made on the vector, not on a point: one that leaves the arc's plane
  // cannot run along a tangent of the circle.
  if (!TangentAlongVector<OdGeVector3d, OdGeCircArc3d, OdGePoint3d, OdGePoint3dArray>(
        vector, arc, pick, e, tol, [&] { return IsGeObjectsOnPlane(vector, arc, tol, composition); }, tangent))
    return false;
  return status.Deliver(result, tangent - vector, tangent, tol);
}

bool CalculateLineTangentTo(const OdGePoint2d& point, const OdGeCurve2d& curve, const OdGePoint2d& pick,
                            ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  // There is a handler for arcs only, and it writes straight into result. Its parameter type
  // selects the arc overload, so the call does not come back to this one.
  return DispatchOnArc(curve, pStatus, [&](const OdGeCircArc2d& arc, int* pInner) {
    return CalculateLineTangentTo(point, arc, pick, e, result, tol, pInner);
  });
}

bool CalculateLineTangentTo(const OdGePoint3d& point, const OdGeCurve3d& curve, const OdGePoint3d& pick,
                            ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                            int* pStatus)
{
  return DispatchOnArc(curve, pStatus, [&](const OdGeCircArc3d& arc, int* pInner) {
    return CalculateLineTangentTo(point, arc, pick, e, result, tol, composition, pInner);
  });
}

bool CalculateLineTangentTo(const OdGeVector2d& vector, const OdGeCurve2d& curve, const OdGePoint2d& pick,
                            ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  // The vector goes through with its sign unchanged; only the overloads that take the curve first
  // negate it.
  return DispatchOnArc(curve, pStatus, [&](const OdGeCircArc2d& arc, int* pInner) {
    return CalculateLineTangentTo(vector, arc, pick, e, result, tol, pInner);
  });
}

bool CalculateLineTangentTo(const OdGeVector3d& vector, const OdGeCurve3d& curve, const OdGePoint3d& pick,
                            ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                            int* pStatus)
{
  return DispatchOnArc(curve, pStatus, [&](const OdGeCircArc3d& arc, int* pInner) {
    return CalculateLineTangentTo(vector, arc, pick, e, result, tol, composition, pInner);
  });
}

// Nothing is negated, because a fixed point is the same seen from either end. Forward runs from
// the point to the arc, and the reversal makes the segment start at the tangent point.
bool CalculateLineTangentTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick, ExtendPoint e,
                            const OdGePoint2d& point, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLineTangentTo(point, arc, pick, e, forward, tol, pInner);
  });
}

bool CalculateLineTangentTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, ExtendPoint e,
                            const OdGePoint2d& point, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLineTangentTo(point, curve, pick, e, forward, tol, pInner);
  });
}

bool CalculateLineTangentTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick, ExtendPoint e,
                            const OdGePoint3d& point, OdGeLineSeg3d& result, const OdGeTol& tol,
                            VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLineTangentTo(point, arc, pick, e, forward, tol, composition, pInner);
  });
}

// Two steps are stacked here: the inner overload finds the arc behind the curve, and the segment
// is turned round outside it.
bool CalculateLineTangentTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, ExtendPoint e,
                            const OdGePoint3d& point, OdGeLineSeg3d& result, const OdGeTol& tol,
                            VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLineTangentTo(point, curve, pick, e, forward, tol, composition, pInner);
  });
}

// With -vector the forward segment runs from tangent + vector to tangent, so the reversed one
// leaves the arc along the caller's vector. For (5,6) and (2,0) that is (7,6) to (5,6), then (5,6)
// to (7,6).
bool CalculateLineTangentTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick, ExtendPoint e,
                            const OdGeVector2d& vector, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLineTangentTo(-vector, arc, pick, e, forward, tol, pInner);
  });
}

bool CalculateLineTangentTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, ExtendPoint e,
                            const OdGeVector2d& vector, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLineTangentTo(-vector, curve, pick, e, forward, tol, pInner);
  });
}

// -vector lies in the same planes as vector, so the plane test comes out as it would for the
// caller's own direction.
bool CalculateLineTangentTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick, ExtendPoint e,
                            const OdGeVector3d& vector, OdGeLineSeg3d& result, const OdGeTol& tol,
                            VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLineTangentTo(-vector, arc, pick, e, forward, tol, composition, pInner);
  });
}

// The sign change belongs at this outermost level; the dispatch and the arc overload below it see
// only the negated vector.
bool CalculateLineTangentTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, ExtendPoint e,
                            const OdGeVector3d& vector, OdGeLineSeg3d& result, const OdGeTol& tol,
                            VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLineTangentTo(-vector, curve, pick, e, forward, tol, composition, pInner);
  });
}
} // namespace WyCurvesHelper
