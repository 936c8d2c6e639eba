/*
 * Draws the perpendicular from a given point to a linear entity or a circular arc, in 2D and 3D.
 * For a linear entity the point is projected onto the carrier line; for an arc the two ends of the
 * diameter through the point are ordered by the pick and tried in turn. The mask has the last word
 * on an end before it is delivered. The general curve forms dispatch to these two cases, and the
 * object-first forms run the point-first form into a local segment and deliver it reversed. Status
 * travels along through the inner pointer, so the form that does the geometry sets the outcome.
 */
#include "curves/constructions/WyConstructPerpendicular.h"

#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "curves/constructions/WyConstructionsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// The two ends of the arc's diameter through the point, the one on the
// pick's side of the centre (along the direction from the point to the
// centre) first. kConstructionAtCentre when the point is at the centre.
template <class Point, class Arc>
int RadialCandidates(const Point& point, const Arc& arc, const Point& pick, const OdGeTol& tol, Point& first,
                     Point& second)
{
  // Tested first, since the centre and radius used below mean nothing for an arc that is not
  // usable.
  if (!IsUsableArc(arc, tol))
    return kConstructionFailed;
  const Point centre = arc.center();
  decltype(centre - point) u;
  // With the point at the centre every diameter is equally good and there is no direction u to
  // divide out, hence a status of its own instead of a plain failure.
  if (!geIsNormalizable(point, centre, PointTolerance(tol), &u))
    return kConstructionAtCentre;
  first = centre + u * arc.radius();
  second = centre - u * arc.radius();
  // A pick level with the centre gives a product of 0 and keeps the far end first. Example: point
  // (0, 0), centre (10, 0), radius 2 give u = (1, 0) and the ends (12, 0) and (8, 0); a pick at
  // (7, 0) gives -3, so they are swapped and (8, 0) comes first.
  if (u.dotProduct(pick - centre) < 0.0)
    std::swap(first, second);
  return kConstructionDone;
}

// The first candidate the mask admits, the second when it does not; the 3D
// form passes a first candidate that coincides with the point on to the
// second.
template <class Point, class Arc, class Segment>
bool DeliverRadial(CWyConstructionStatus& status, const Point& point, const Arc& arc, ExtendPoint e,
                   const Point& first, const Point& second, bool skipCoincidentFirst, Segment& result,
                   const OdGeTol& tol)
{
  // Example: point (12, 0) on the circle centred at (10, 0) with radius 2, pick (13, 0). The first
  // candidate is the point itself: 2D delivers the zero-length segment there, 3D goes on to (8, 0)
  // and the whole diameter.
  if (IsAcceptedOnArc(first, arc, e, tol) && !(skipCoincidentFirst && point.isEqualTo(first, tol)))
    return status.Deliver(result, point, first, tol);
  // Coincidence with the point is not tested again, so if the mask refused the first end and the
  // second one is the point, a zero-length segment is handed on in 3D too.
  if (IsAcceptedOnArc(second, arc, e, tol))
    return status.Deliver(result, point, second, tol);
  return false;
}
} // namespace

bool CalculateLinePerpendicularTo(const OdGePoint2d& point, const OdGeLinearEnt2d& line, ExtendPoint e,
                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGeLineSeg2d segment;
  OdGeVector2d d;
  if (!SegmentAndDirection(line, segment, d, tol))
    return false;
  // The projection relies on d having unit length. For a line starting at (1, 1) along (1, 0) and
  // the point (4, 5) the product is 3 and the foot is (4, 1).
  const OdGePoint2d foot = segment.startPoint() + d * d.dotProduct(point - segment.startPoint());
  // The foot lies on the infinite carrier, perhaps beyond the entity's ends, so the mask is
  // checked against the original entity and not the working segment.
  if (!IsAcceptedOnLinear(foot, line, e, tol))
    return false;
  return status.Deliver(result, point, foot, tol);
}

bool CalculateLinePerpendicularTo(const OdGePoint3d& point, const OdGeLinearEnt3d& line, ExtendPoint e,
                                  OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                  int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGeLineSeg3d segment;
  OdGeVector3d d;
  if (!IsKnownComposition(composition) || !SegmentAndDirection(line, segment, d, tol))
    return false;
  // Has to come before the cross product: for a point on the line that product vanishes and gives
  // no normal. The answer is the zero-length segment at the point, provided the mask admits it.
  if (IsGeObjectsOnLine(point, line, tol, composition))
    return IsAcceptedOnLinear(point, line, e, tol) && status.Deliver(result, point, point, tol);
  const OdGePoint3d start = segment.startPoint();
  const OdGeVector3d v = point - start;
  OdGeVector3d normal;
  // Nearness to the line was already judged with tol above, so the zero tolerance here avoids
  // refusing a short but usable product a second time.
  if (!geNormalize((segment.endPoint() - start).crossProduct(v), normal, OdGeTol(0.0, 0.0)))
    return false;
  // A direction square to d in the plane of the line and the point. Its sign does not matter,
  // because p enters the rebuilt start twice. Example: line from (0, 0, 0) to (10, 0, 0), point
  // (3, 0, 4): the foot is (3, 0, 0) and the start comes out as (3, 0, 4) with p along either
  // sense of Z.
  const OdGeVector3d p = QuarterTurn(d, normal);
  const OdGePoint3d foot = start + d * d.dotProduct(v);
  if (!IsAcceptedOnLinear(foot, line, e, tol))
    return false;
  // The start rebuilt from its two components: the given point up to rounding.
  return status.Deliver(result, foot + p * p.dotProduct(v), foot, tol);
}

bool CalculateLinePerpendicularTo(const OdGePoint2d& point, const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                                  ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint2d first, second;
  const int found = RadialCandidates(point, arc, pick, tol, first, second);
  if (found != kConstructionDone)
    return status.Fail(found);
  // The false lets a first end that coincides with the point stand, giving a zero-length segment.
  return DeliverRadial(status, point, arc, e, first, second, false, result, tol);
}

bool CalculateLinePerpendicularTo(const OdGePoint3d& point, const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                                  ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint3d first, second;
  const int found = RadialCandidates(point, arc, pick, tol, first, second);
  if (found != kConstructionDone)
    return status.Fail(found);
  // Must precede the delivery: for a point off the arc's plane u is tilted, and the candidates
  // would not lie on the arc. A point at the centre has already left with its own status; one
  // above the centre on the axis gets here and fails.
  if (!IsGeObjectsOnPlane(point, arc, tol, composition))
    return false;
  return DeliverRadial(status, point, arc, e, first, second, true, result, tol);
}

bool CalculateLinePerpendicularTo(const OdGePoint2d& point, const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                  ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  // The pick is dropped for a linear entity, whose foot is unique, and is used for an arc to
  // choose between the two ends.
  return DispatchOnCurve(
    curve, pStatus,
    [&](const OdGeLinearEnt2d& line, int* pInner) {
      return CalculateLinePerpendicularTo(point, line, e, result, tol, pInner);
    },
    [&](const OdGeCircArc2d& arc, int* pInner) {
      // The lambda's parameter type selects the arc overload; taken as a plain OdGeCurve2d, the
      // same call would come back to this function.
      return CalculateLinePerpendicularTo(point, arc, pick, e, result, tol, pInner);
    });
}

bool CalculateLinePerpendicularTo(const OdGePoint3d& point, const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                  ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  return DispatchOnCurve(
    curve, pStatus,
    [&](const OdGeLinearEnt3d& line, int* pInner) {
      return CalculateLinePerpendicularTo(point, line, e, result, tol, composition, pInner);
    },
    [&](const OdGeCircArc3d& arc, int* pInner) {
      return CalculateLinePerpendicularTo(point, arc, pick, e, result, tol, composition, pInner);
    });
}

bool CalculateLinePerpendicularTo(const OdGeLinearEnt2d& line, ExtendPoint e, const OdGePoint2d& point,
                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  // The forward segment is separate from result, so a failed construction does not write to the
  // caller's segment. A forward line from (4, 5) to (4, 1) is delivered as (4, 1) to (4, 5).
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(point, line, e, forward, tol, pInner);
  });
}

bool CalculateLinePerpendicularTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick, ExtendPoint e,
                                  const OdGePoint2d& point, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(point, arc, pick, e, forward, tol, pInner);
  });
}

bool CalculateLinePerpendicularTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, ExtendPoint e,
                                  const OdGePoint2d& point, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  // Dispatch happens inside the point-first form, so the reversal is applied once, whichever kind
  // of curve is found.
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(point, curve, pick, e, forward, tol, pInner);
  });
}

bool CalculateLinePerpendicularTo(const OdGeLinearEnt3d& line, ExtendPoint e, const OdGePoint3d& point,
                                  OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                  int* pStatus)
{
  // Reversal leaves the 3D rules as they are: composition, on-line case and mask are all handled
  // by the point-first form.
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(point, line, e, forward, tol, composition, pInner);
  });
}

bool CalculateLinePerpendicularTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick, ExtendPoint e,
                                  const OdGePoint3d& point, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(point, arc, pick, e, forward, tol, composition, pInner);
  });
}

bool CalculateLinePerpendicularTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, ExtendPoint e,
                                  const OdGePoint3d& point, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(point, curve, pick, e, forward, tol, composition, pInner);
  });
}
} // namespace WyCurvesHelper
