/*
 * Builds segments parallel to a given vector and as long as it, which meet a line or a circle at
 * right angles at a place chosen by a pick. FootAlongVector finds that place on a linear entity
 * and RadialAlongVector on an arc; the overloads that take the vector first then add the other end
 * and deliver the segment. Overloads on general curves dispatch by kind to the linear or arc
 * version. Those that take the curve first pass the negated vector to their counterpart and have
 * the segment reversed.
 */
#include "curves/constructions/WyConstructPerpendicular.h"

#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "curves/constructions/WyConstructionsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// The linear entity's closest point to the pick, where a vector square to
// the entity ends.
template <class Vector, class Linear, class Point>
bool FootAlongVector(const Vector& vector, const Linear& line, const Point& pick, ExtendPoint e, const OdGeTol& tol,
                     Point& foot)
{
  typename OperandTypes<Linear>::Segment segment;
  // The segment is extracted only for the direction of the line; the foot is sought on the entity
  // itself.
  if (!geExtractLineSegmentFromLinearObject(line, segment, false, false))
    return false;
  const Vector w = segment.endPoint() - segment.startPoint();
  // A line whose ends coincide has no direction and fails before the angle is tested. The vector
  // is checked, not corrected: for a line along (1,0), the vector (0,3) passes and (1,1) fails.
  if (!geIsNormalizable(w, PointTolerance(tol)) ||
      !geIsPerpendicularVecToVecSymmetric(vector, w, tol.equalVector(), tol.equalVector()))
    return false;
  foot = line.closestPointTo(pick, tol);
  // foot is already written when the mask refuses it, so callers must go by the return value.
  return IsAcceptedOnLinear(foot, line, e, tol);
}

// The end of the arc's diameter along the vector that the pick chooses.
template <class Vector, class Arc, class Point, class Points, class InPlane>
bool RadialAlongVector(const Vector& vector, const Arc& arc, const Point& pick, ExtendPoint e, const OdGeTol& tol,
                       InPlane&& inPlane, Point& end)
{
  // A line along a diameter meets the circle at right angles, so the two ends of the diameter are
  // the possible answers. With centre (5,4), radius 2 and vector (3,0), u is (1,0) and the ends
  // are (7,4) and (3,4); a pick at (9,9) takes (7,4).
  Vector u;
  Points crossings;
  // The order matters: the first test fills u, which the crossings need, and the crossings must be
  // found before the pick can choose among them. A zero vector stops at the first test, and
  // inPlane runs before any point is constructed.
  return geIsNormalizable(vector, tol, &u) && IsUsableArc(arc, tol) && inPlane() &&
         CrossingsThroughCentre(arc, u, e, tol, crossings) &&
         PickedCrossing(crossings, u, arc.center(), pick, end);
}
} // namespace

// Uses the same predicate as FootAlongVector, but lets the caller set the two tolerances
// separately, where FootAlongVector passes equalVector for both, and also hands on pParallel.
bool IsPerpendicularSymmetricTo(const OdGeVector2d& a, const OdGeVector2d& b, double tolA, double tolB,
                                bool* pParallel)
{
  return geIsPerpendicularVecToVecSymmetric(a, b, tolA, tolB, pParallel);
}

bool CalculateLinePerpendicularTo(const OdGeVector2d& vector, const OdGeLinearEnt2d& line, const OdGePoint2d& pick,
                                  ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint2d foot;
  if (!FootAlongVector(vector, line, pick, e, tol, foot))
    return false;
  return status.Deliver(result, foot + vector, foot, tol);
}

// composition stays unnamed because a linear entity needs no plane test here; FootAlongVector
// looks only at the angle between the vector and the line.
bool CalculateLinePerpendicularTo(const OdGeVector3d& vector, const OdGeLinearEnt3d& line, const OdGePoint3d& pick,
                                  ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition,
                                  int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint3d foot;
  if (!FootAlongVector(vector, line, pick, e, tol, foot))
    return false;
  // The segment follows the vector and ends on the line: foot (2,0,0) with vector (0,0,3) gives
  // (2,0,-3) to (2,0,0).
  return status.Deliver(result, foot - vector, foot, tol);
}

bool CalculateLinePerpendicularTo(const OdGeVector2d& vector, const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                                  ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint2d end;
  // Points appears only inside the helper and cannot be deduced, so the template arguments up to
  // it are spelled out. In the plane the vector and arc cannot be out of plane, so that test is
  // constantly true.
  if (!RadialAlongVector<OdGeVector2d, OdGeCircArc2d, OdGePoint2d, OdGePoint2dArray>(
        vector, arc, pick, e, tol, [] { return true; }, end))
    return false;
  // In the example above, end (7,4) and vector (3,0) give a segment from (4,4) to (7,4).
  return status.Deliver(result, end - vector, end, tol);
}

bool CalculateLinePerpendicularTo(const OdGeVector3d& vector, const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                                  ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  OdGePoint3d end;
  // In space a vector out of the arc's plane has no diameter along it, so the plane test can fail
  // the construction here.
  if (!RadialAlongVector<OdGeVector3d, OdGeCircArc3d, OdGePoint3d, OdGePoint3dArray>(
        vector, arc, pick, e, tol, [&] { return IsGeObjectsOnPlane(vector, arc, tol, composition); }, end))
    return false;
  return status.Deliver(result, end - vector, end, tol);
}

bool CalculateLinePerpendicularTo(const OdGeVector2d& vector, const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                  ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DispatchOnCurve(
    curve, pStatus,
    [&](const OdGeLinearEnt2d& line, int* pInner) {
      // The static type of line selects the linear overload; passed on as an OdGeCurve2d it would
      // call this dispatching overload again.
      return CalculateLinePerpendicularTo(vector, line, pick, e, result, tol, pInner);
    },
    [&](const OdGeCircArc2d& arc, int* pInner) {
      return CalculateLinePerpendicularTo(vector, arc, pick, e, result, tol, pInner);
    });
}

bool CalculateLinePerpendicularTo(const OdGeVector3d& vector, const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                  ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  return DispatchOnCurve(
    curve, pStatus,
    [&](const OdGeLinearEnt3d& line, int* pInner) {
      // composition is handed on for uniformity with the arc branch, though the linear overload
      // ignores it.
      return CalculateLinePerpendicularTo(vector, line, pick, e, result, tol, composition, pInner);
    },
    [&](const OdGeCircArc3d& arc, int* pInner) {
      return CalculateLinePerpendicularTo(vector, arc, pick, e, result, tol, composition, pInner);
    });
}

bool CalculateLinePerpendicularTo(const OdGeLinearEnt2d& line, const OdGePoint2d& pick, ExtendPoint e,
                                  const OdGeVector2d& vector, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(-vector, line, pick, e, forward, tol, pInner);
  });
}

// The diameter is the same for vector and -vector. The forward segment runs from end + vector to
// end, so once reversed it leaves the circle along the caller's vector.
bool CalculateLinePerpendicularTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick, ExtendPoint e,
                                  const OdGeVector2d& vector, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(-vector, arc, pick, e, forward, tol, pInner);
  });
}

bool CalculateLinePerpendicularTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, ExtendPoint e,
                                  const OdGeVector2d& vector, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(-vector, curve, pick, e, forward, tol, pInner);
  });
}

// Negating and reversing together keep the caller's direction: foot (2,0,0) and vector (0,0,3)
// give (2,0,3) to (2,0,0) forward, then (2,0,0) to (2,0,3). Doing only one of the two would change
// the result.
bool CalculateLinePerpendicularTo(const OdGeLinearEnt3d& line, const OdGePoint3d& pick, ExtendPoint e,
                                  const OdGeVector3d& vector, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(-vector, line, pick, e, forward, tol, composition, pInner);
  });
}

bool CalculateLinePerpendicularTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick, ExtendPoint e,
                                  const OdGeVector3d& vector, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(-vector, arc, pick, e, forward, tol, composition, pInner);
  });
}

// The vector is negated once, here; the dispatching overload passes it on unchanged to the linear
// or arc version.
bool CalculateLinePerpendicularTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, ExtendPoint e,
                                  const OdGeVector3d& vector, OdGeLineSeg3d& result, const OdGeTol& tol,
                                  VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLinePerpendicularTo(-vector, curve, pick, e, forward, tol, composition, pInner);
  });
}
} // namespace WyCurvesHelper
