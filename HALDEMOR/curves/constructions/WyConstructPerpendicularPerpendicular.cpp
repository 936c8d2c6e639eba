/*
 * Finds the line that meets two objects at right angles: a linear entity and an arc, or two arcs.
 * Since a perpendicular to an arc runs through its centre, the first case drops the centre onto
 * the line and the second follows the line of centres; the picks then choose among the diameter
 * ends. The geometry is written once as templates, and a planar helper carries the tolerance, the
 * 3D composition and the checks that differ between 2D and 3D. The public overloads pick the
 * helper and the template, and the arc-then-line order is solved as line-then-arc and reversed.
 */
#include "curves/constructions/WyConstructTwoObjects.h"

#include "curves/constructions/WyConstructTwoObjectsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// From the foot of the centre on the line to the end of the diameter square
// to the line that the pick chooses, the other end when the mask refuses it.
template <class Planar, class Linear, class Arc, class Point, class Segment>
bool LinearAndArc(const Planar& planar, const Linear& line, ExtendPoint lineMask, const Arc& arc, const Point& pick,
                  ExtendPoint arcMask, Segment& result, int* pStatus)
{
  // Example: line along (1, 0) through (0, 0), centre (5, 4), radius 2. The foot is (5, 0), the
  // ends are (5, 6) and (5, 2), and a pick at (5, 1) yields the segment from (5, 0) to (5, 2).
  CWyConstructionStatus status(pStatus);
  const OdGeTol& tol = planar.Tol();
  Segment segment;
  // The difference of two points names the vector type of the right dimension, so one template
  // serves 2D and 3D.
  decltype(pick - pick) d;
  // Fills segment and d, which everything below depends on, and stops operands that do not fit
  // together.
  if (!LinearBesideArc(planar, line, arc, segment, d))
    return false;
  const Point c = arc.center(), s = segment.startPoint();
  // Turning within the arc's plane keeps both diameter ends on the arc's circle; in 3D a
  // perpendicular to d outside that plane would miss it.
  const auto n = TurnInArcPlane(arc, d);
  const Point foot = s + d * d.dotProduct(c - s);
  // The centre has a single foot on the line, so a refusal here ends the construction; there is no
  // second candidate as there is on the arc.
  if (!IsAcceptedOnLinear(foot, line, lineMask, tol))
    return false;
  Point first = c + n * arc.radius(), second = c - n * arc.radius();
  OrderByPick(n, c, pick, first, second);
  if (IsAcceptedOnArc(first, arc, arcMask, tol))
    return status.Deliver(result, foot, first, tol);
  if (IsAcceptedOnArc(second, arc, arcMask, tol))
    return status.Deliver(result, foot, second, tol);
  return false;
}

// The end of the diameter along u on the pick's side, if the mask admits it.
template <class Arc, class Vector, class Point>
bool PickedEndAlong(const Arc& arc, const Vector& u, const Point& pick, ExtendPoint e, const OdGeTol& tol, Point& end)
{
  const Point c = arc.center();
  // A pick level with the centre takes the end along u. Unlike the line and arc case, the opposite
  // end is not tried when the mask refuses this one.
  end = u.dotProduct(pick - c) >= 0.0 ? c + u * arc.radius() : c - u * arc.radius();
  return IsAcceptedOnArc(end, arc, e, tol);
}

// Along the line through the two centres; concentric arcs take the
// perpendicular from the second pick to the first arc, its status with it.
template <class Planar, class Arc, class Point, class Segment>
bool ArcAndArc(const Planar& planar, const Arc& arc1, const Point& pick1, ExtendPoint e1, const Arc& arc2,
               const Point& pick2, ExtendPoint e2, Segment& result, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  const OdGeTol& tol = planar.Tol();
  // Both arcs are checked for usability before their centres and planes are compared.
  if (!IsUsableArc(arc1, tol) || !IsUsableArc(arc2, tol) || !planar.ArcsInParallelPlanes(arc1, arc2))
    return false;
  decltype(pick1 - pick1) u;
  // Coinciding centres define no line, and any diameter would be square to both arcs. The second
  // pick supplies the missing direction, and pick1 still chooses the side on arc1.
  if (!geIsNormalizable(arc1.center(), arc2.center(), PointTolerance(tol), &u))
    return planar.PerpendicularFromPoint(pick2, arc1, pick1, e1, result, status.Forward());
  Point x1, x2;
  // The same u serves both arcs, so each pick is judged on its own. Example: centres (0, 0) and
  // (10, 0), radii 2 and 3. Picks (1, 0) and (8, 0) give the segment from (2, 0) to (7, 0); picks
  // (-1, 0) and (12, 0) give (-2, 0) to (13, 0). One refused end fails the whole construction.
  if (!PickedEndAlong(arc1, u, pick1, e1, tol, x1) || !PickedEndAlong(arc2, u, pick2, e2, tol, x2))
    return false;
  return status.Deliver(result, x1, x2, tol);
}

// The general forms: a linear and an arc operand in either order, or two
// arcs.
template <class Planar, class Curve, class Point, class Segment>
bool OnCurves(const Planar& planar, const Curve& curve1, const Point& pick1, ExtendPoint e1, const Curve& curve2,
              const Point& pick2, ExtendPoint e2, Segment& result, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  // The kinds are settled first because AsLinear and AsArc are applied only to a curve of the
  // matching kind.
  const OperandKind kind1 = OperandKindOf(curve1.type()), kind2 = OperandKindOf(curve2.type());
  // With a second curve that is not circular, the one pair accepted is arc then linear, solved
  // with the operands exchanged and then reversed. Two linear entities therefore fail.
  if (kind2 != kOperandCircular)
    return kind1 == kOperandCircular && kind2 == kOperandLinear &&
           DeliverReversed(result, status.Forward(), [&](Segment& forward, int* pInner) {
             return LinearAndArc(planar, AsLinear(curve2), e2, AsArc(curve1), pick1, e1, forward, pInner);
           });
  // From here on curve2 is known to be circular, so only the kind of curve1 is left to decide.
  if (kind1 == kOperandLinear)
    return LinearAndArc(planar, AsLinear(curve1), e1, AsArc(curve2), pick2, e2, result, status.Forward());
  return kind1 == kOperandCircular &&
         ArcAndArc(planar, AsArc(curve1), pick1, e1, AsArc(curve2), pick2, e2, result, status.Forward());
}
} // namespace

// The line's pick is unnamed because the foot is fixed by the arc's centre; it stays in the
// signature to match the other overloads.
bool CalculateLinePerpendicularPerpendicularTo(const OdGeLinearEnt2d& line1, const OdGePoint2d&, ExtendPoint e1,
                                               const OdGeCircArc2d& arc2, const OdGePoint2d& pick2, ExtendPoint e2,
                                               OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  // The temporary helper lives until the call has returned, so the template may hold the reference
  // it gets from Tol().
  return LinearAndArc(CWyPlanar2d(tol), line1, e1, arc2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularPerpendicularTo(const OdGeLinearEnt3d& line1, const OdGePoint3d&, ExtendPoint e1,
                                               const OdGeCircArc3d& arc2, const OdGePoint3d& pick2, ExtendPoint e2,
                                               OdGeLineSeg3d& result, const OdGeTol& tol,
                                               VectorComposition composition, int* pStatus)
{
  return LinearAndArc(CWyPlanar3d(tol, composition), line1, e1, arc2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1, ExtendPoint e1,
                                               const OdGeLinearEnt2d& line2, const OdGePoint2d& pick2,
                                               ExtendPoint e2, OdGeLineSeg2d& result, const OdGeTol& tol,
                                               int* pStatus)
{
  // Each operand moves together with its own pick and mask, and the reversal restores the caller's
  // order, from the arc to the line.
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularPerpendicularTo(line2, pick2, e2, arc1, pick1, e1, forward, tol, pInner);
  });
}

bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1, ExtendPoint e1,
                                               const OdGeLinearEnt3d& line2, const OdGePoint3d& pick2,
                                               ExtendPoint e2, OdGeLineSeg3d& result, const OdGeTol& tol,
                                               VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularPerpendicularTo(line2, pick2, e2, arc1, pick1, e1, forward, tol, composition,
                                                     pInner);
  });
}

bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1, ExtendPoint e1,
                                               const OdGeCircArc2d& arc2, const OdGePoint2d& pick2, ExtendPoint e2,
                                               OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  // No reversal is needed for two arcs: the template already works from arc1 to arc2 in the
  // caller's order.
  return ArcAndArc(CWyPlanar2d(tol), arc1, pick1, e1, arc2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1, ExtendPoint e1,
                                               const OdGeCircArc3d& arc2, const OdGePoint3d& pick2, ExtendPoint e2,
                                               OdGeLineSeg3d& result, const OdGeTol& tol,
                                               VectorComposition composition, int* pStatus)
{
  return ArcAndArc(CWyPlanar3d(tol, composition), arc1, pick1, e1, arc2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularPerpendicularTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint e1,
                                               const OdGeCurve2d& curve2, const OdGePoint2d& pick2, ExtendPoint e2,
                                               OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return OnCurves(CWyPlanar2d(tol), curve1, pick1, e1, curve2, pick2, e2, result, pStatus);
}

bool CalculateLinePerpendicularPerpendicularTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint e1,
                                               const OdGeCurve3d& curve2, const OdGePoint3d& pick2, ExtendPoint e2,
                                               OdGeLineSeg3d& result, const OdGeTol& tol,
                                               VectorComposition composition, int* pStatus)
{
  // Same selection as in 2D; the composition travels inside the helper, so OnCurves needs no
  // parameter for it.
  return OnCurves(CWyPlanar3d(tol, composition), curve1, pick1, e1, curve2, pick2, e2, result, pStatus);
}
} // namespace WyCurvesHelper
