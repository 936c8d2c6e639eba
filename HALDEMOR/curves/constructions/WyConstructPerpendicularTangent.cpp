/*
 * Builds line segments that meet one curve at right angles and touch a circular arc, in the plane
 * and in space. LinearAndArc and ArcAndArc hold the geometry; the public overloads wrap the
 * tolerance in a CWyPlanar2d or CWyPlanar3d and call them, or go through OnCurves when the curve
 * kinds are known only at run time. Both constructions work out two candidate segments, order them
 * by a pick and deliver the first that the extension masks accept. Their segments start at the
 * perpendicular end, so the CalculateLineTangentPerpendicularTo overloads swap the operands, run
 * the same code and have the segment reversed.
 */
#include "curves/constructions/WyConstructTwoObjects.h"

#include "curves/constructions/WyConstructTwoObjectsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// The first candidate whose two points both lie on their operands.
template <class Point, class OnFirst, class OnSecond>
bool FirstAccepted(const Candidate<Point> (&candidates)[2], OnFirst&& onFirst, OnSecond&& onSecond,
                   Candidate<Point>& accepted)
{
  // The array order carries the preference, so callers put the favoured candidate first. The
  // points are tested as a pair: a refused foot drops the candidate even if its tangent point is
  // good. accepted is written only on success.
  for (const Candidate<Point>& c : candidates)
    if (onFirst(c.first) && onSecond(c.second))
    {
      accepted = c;
      return true;
    }
  return false;
}

// Square to the line and tangent to the arc at an end of the diameter
// parallel to the line: the end on the pick's side first.
template <class Planar, class Linear, class Arc, class Point, class Segment>
bool LinearAndArc(const Planar& planar, const Linear& line, ExtendPoint lineMask, const Arc& arc, const Point& pick,
                  ExtendPoint arcMask, Segment& result, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  const OdGeTol& tol = planar.Tol();
  Segment segment;
  decltype(pick - pick) dir;
  // dir has to come back with unit length, since t and the radius offsets below are measured along
  // it.
  if (!LinearBesideArc(planar, line, arc, segment, dir))
    return false;
  const Point s = segment.startPoint(), c = arc.center();
  const double t = dir.dotProduct(c - s), r = arc.radius();
  // t is how far along the line the centre projects, so the feet sit at t + r and t - r, straight
  // across from the points where the radius runs along the line. With s (0,0), dir (1,0), c (5,4)
  // and r 2, t is 5: plus runs from (7,0) to (7,4) and minus from (3,0) to (3,4).
  const Candidate<Point> plus{s + dir * (t + r), c + dir * r}, minus{s + dir * (t - r), c - dir * r};
  // Only the pick's position along the line counts. Pick (6,9) in the example gives 1, so plus is
  // tried first; a pick level with the centre gives 0 and also takes plus.
  const bool plusFirst = dir.dotProduct(pick - c) >= 0.0;
  const Candidate<Point> candidates[] = {plusFirst ? plus : minus, plusFirst ? minus : plus};
  Candidate<Point> accepted;
  // The masks can overrule the pick: if the preferred foot or tangent point is refused, the other
  // end of the diameter is tried before the construction fails.
  if (!FirstAccepted(
        candidates, [&](const Point& foot) { return IsAcceptedOnLinear(foot, line, lineMask, tol); },
        [&](const Point& tangent) { return IsAcceptedOnArc(tangent, arc, arcMask, tol); }, accepted))
    return false;
  // Foot first, tangent point second; the overloads that reverse the segment rely on this order.
  return status.Deliver(result, accepted.first, accepted.second, tol);
}

// Through the first centre, tangent to the second arc; it starts where it
// crosses the first circle, at the crossing nearer the first pick unless the
// first mask refuses it.
template <class Planar, class Arc, class Point, class Segment>
bool ArcAndArc(const Planar& planar, const Arc& arc1, const Point& pick1, ExtendPoint e1, const Arc& arc2,
               const Point& pick2, ExtendPoint e2, Segment& result, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  const OdGeTol& tol = planar.Tol();
  // The planes must be parallel because m, worked out in the second arc's plane, is used below to
  // step along a radius of the first arc.
  if (!IsUsableArc(arc1, tol) || !IsUsableArc(arc2, tol) || !planar.ArcsInParallelPlanes(arc1, arc2))
    return false;
  const Point c1 = arc1.center(), c2 = arc2.center();
  decltype(pick1 - pick1) u, m;
  double d = 0.0;
  Segment tangentLine;
  // Coincident centres give no direction u and stop here. A first centre inside the second circle
  // has no tangent to it, hence the radius test: radius 3 fails with d 2 and goes on with d 5.
  // pick2 and e2 are spent in TangentFromPoint, which settles the tangent point.
  if (!geIsNormalizable(c1, c2, PointTolerance(tol), &u, &d) || arc2.radius() > d ||
      !planar.TangentFromPoint(c1, arc2, pick2, e2, tangentLine))
    return false;
  const Point tangent = tangentLine.endPoint();
  // The radius at the tangent point turned towards the first centre's side.
  const auto w = tangent - c2;
  // A tangent is square to the radius at its touching point, so turning w gives the direction of
  // the line. Taking it from the radius rather than from tangent minus c1 keeps it defined when c1
  // lies on the second circle, where that difference would vanish.
  const auto turned = TurnInArcPlane(arc2, w);
  // The sign chosen here only decides which crossing is called a. Both are tried below, so it
  // matters only when pick1 is equally far from the two, and then a goes first.
  if (!geNormalize(TurnInArcPlane(arc2, u).dotProduct(w) >= 0.0 ? -turned : turned, m, tol))
    return false;
  // The line passes through c1, so it runs along a radius of the first circle and is perpendicular
  // to it at either crossing. With c1 (0,0) and radius 1, c2 (5,0) and radius 3, and the tangent
  // point (3.2,2.4), the crossings are (0.8,0.6) and (-0.8,-0.6); pick1 (1,1) puts the former
  // first.
  const Point a = c1 + m * arc1.radius(), b = c1 - m * arc1.radius();
  const bool aFirst = b.distanceTo(pick1) >= a.distanceTo(pick1);
  const Candidate<Point> candidates[] = {{aFirst ? a : b, tangent}, {aFirst ? b : a, tangent}};
  Candidate<Point> accepted;
  // Only the start needs a test: both candidates share one tangent point, and e2 was already
  // handed to TangentFromPoint.
  if (!FirstAccepted(
        candidates, [&](const Point& start) { return IsAcceptedOnArc(start, arc1, e1, tol); },
        [](const Point&) { return true; }, accepted))
    return false;
  return status.Deliver(result, accepted.first, accepted.second, tol);
}

// Chooses the construction from the run-time kinds. The second curve has to be circular, as it is
// the one to be touched; the first may be linear or circular, and any other kind fails.
template <class Planar, class Curve, class Point, class Segment>
bool OnCurves(const Planar& planar, const Curve& curve1, const Point& pick1, ExtendPoint e1, const Curve& curve2,
              const Point& pick2, ExtendPoint e2, Segment& result, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  if (OperandKindOf(curve2.type()) != kOperandCircular)
    return false;
  switch (OperandKindOf(curve1.type()))
  {
  case kOperandLinear:
    // pick1 is left out because the foot is fixed once the tangent point is chosen. Forward
    // supplies the pointer through which the inner construction reports with a status object of
    // its own.
    return LinearAndArc(planar, AsLinear(curve1), e1, AsArc(curve2), pick2, e2, result, status.Forward());
  case kOperandCircular:
    return ArcAndArc(planar, AsArc(curve1), pick1, e1, AsArc(curve2), pick2, e2, result, status.Forward());
  default:
    return false;
  }
}

} // namespace

// The pick on the line is unnamed because it cannot change the answer: pick2 and the two masks
// decide between the feet.
bool CalculateLinePerpendicularTangentTo(const OdGeLinearEnt2d& line1, const OdGePoint2d&, ExtendPoint e1,
                                         const OdGeCircArc2d& arc2, const OdGePoint2d& pick2, ExtendPoint e2,
                                         OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return LinearAndArc(CWyPlanar2d(tol), line1, e1, arc2, pick2, e2, result, pStatus);
}

// composition goes into CWyPlanar3d alone, so LinearAndArc needs no separate code for space.
bool CalculateLinePerpendicularTangentTo(const OdGeLinearEnt3d& line1, const OdGePoint3d&, ExtendPoint e1,
                                         const OdGeCircArc3d& arc2, const OdGePoint3d& pick2, ExtendPoint e2,
                                         OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                         int* pStatus)
{
  return LinearAndArc(CWyPlanar3d(tol, composition), line1, e1, arc2, pick2, e2, result, pStatus);
}

// Unlike the pick on a line, pick1 counts here, since the segment can start at either crossing of
// the first circle.
bool CalculateLinePerpendicularTangentTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1, ExtendPoint e1,
                                         const OdGeCircArc2d& arc2, const OdGePoint2d& pick2, ExtendPoint e2,
                                         OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return ArcAndArc(CWyPlanar2d(tol), arc1, pick1, e1, arc2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularTangentTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1, ExtendPoint e1,
                                         const OdGeCircArc3d& arc2, const OdGePoint3d& pick2, ExtendPoint e2,
                                         OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                         int* pStatus)
{
  return ArcAndArc(CWyPlanar3d(tol, composition), arc1, pick1, e1, arc2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularTangentTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint e1,
                                         const OdGeCurve2d& curve2, const OdGePoint2d& pick2, ExtendPoint e2,
                                         OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return OnCurves(CWyPlanar2d(tol), curve1, pick1, e1, curve2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularTangentTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint e1,
                                         const OdGeCurve3d& curve2, const OdGePoint3d& pick2, ExtendPoint e2,
                                         OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                         int* pStatus)
{
  return OnCurves(CWyPlanar3d(tol, composition), curve1, pick1, e1, curve2, pick2, e2, result, pStatus);
}

// The operands trade places, each keeping its own pick and mask, so the line is again the one met
// squarely. If forward runs from (7,0) to (7,4), the result runs from (7,4) to (7,0).
bool CalculateLineTangentPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1, ExtendPoint e1,
                                         const OdGeLinearEnt2d& line2, const OdGePoint2d& pick2, ExtendPoint e2,
                                         OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTangentTo(line2, pick2, e2, arc1, pick1, e1, forward, tol, pInner);
  });
}

bool CalculateLineTangentPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1, ExtendPoint e1,
                                         const OdGeLinearEnt3d& line2, const OdGePoint3d& pick2, ExtendPoint e2,
                                         OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                         int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTangentTo(line2, pick2, e2, arc1, pick1, e1, forward, tol, composition, pInner);
  });
}

// After the swap arc2 is crossed at right angles and arc1 is touched, so it is arc1 whose radius
// may not exceed the distance between the centres.
bool CalculateLineTangentPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1, ExtendPoint e1,
                                         const OdGeCircArc2d& arc2, const OdGePoint2d& pick2, ExtendPoint e2,
                                         OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTangentTo(arc2, pick2, e2, arc1, pick1, e1, forward, tol, pInner);
  });
}

bool CalculateLineTangentPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1, ExtendPoint e1,
                                         const OdGeCircArc3d& arc2, const OdGePoint3d& pick2, ExtendPoint e2,
                                         OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                         int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTangentTo(arc2, pick2, e2, arc1, pick1, e1, forward, tol, composition, pInner);
  });
}

// The swap moves the circular-only rule of OnCurves onto curve1, while curve2 may be linear or
// circular.
bool CalculateLineTangentPerpendicularTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint e1,
                                         const OdGeCurve2d& curve2, const OdGePoint2d& pick2, ExtendPoint e2,
                                         OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTangentTo(curve2, pick2, e2, curve1, pick1, e1, forward, tol, pInner);
  });
}

bool CalculateLineTangentPerpendicularTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint e1,
                                         const OdGeCurve3d& curve2, const OdGePoint3d& pick2, ExtendPoint e2,
                                         OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                         int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTangentTo(curve2, pick2, e2, curve1, pick1, e1, forward, tol, composition,
                                               pInner);
  });
}
} // namespace WyCurvesHelper
