// What every construction shares: the status it reports, the test of a point
// found against its operand under the operand's extension mask, the roles of
// the two tolerances, the choice between two candidates by the pick point,
// the in-plane quarter turn, the dispatch of the general-curve forms on the
// curve's type, and the reversal that the object-first forms deliver.
#pragma once
#include "curves/constructions/WyConstructions.h"
#include "curves/geometry/WyCurvesQueries.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/Ge.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeCurve2d.h"
#include "ge/GeCurve3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeTol.h"
#include "intersect/WyIntersectCurves.h"
#include "intersect/WyIntersectPoint.h"

#include <cmath>
#include <utility>

namespace WyCurvesHelper
{
namespace Construct
{
using WyIntersect::ExtendPoint;

constexpr double kQuarterTurn = 1.5707963267948966;

inline bool IsFinite(const OdGePoint2d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

inline bool IsFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The status of one call, preset to failure and written through the
// caller's pointer once, when the call leaves (an exception passing through
// included). A forwarding form hands the inner call Forward(), so that the
// caller sees the inner status, or the preset when no inner call was made.
class CWyConstructionStatus
{
public:
  explicit CWyConstructionStatus(int* pStatus) : m_pStatus(pStatus) {}
  ~CWyConstructionStatus()
  {
    if (m_pStatus)
      *m_pStatus = m_status;
  }
  CWyConstructionStatus(const CWyConstructionStatus&) = delete;
  CWyConstructionStatus& operator=(const CWyConstructionStatus&) = delete;

  int* Forward() { return m_pStatus ? &m_status : nullptr; }
  bool Fail(int status = kConstructionFailed)
  {
    m_status = status;
    return false;
  }
  // Delivers the segment from start to end: 1 when its ends coincide under
  // the caller's tolerance, else 0 (compared only when a status is asked).
  // Ends that are not finite are no result.
  template <class Segment, class Point>
  bool Deliver(Segment& result, const Point& start, const Point& end, const OdGeTol& tol)
  {
    if (!IsFinite(start) || !IsFinite(end))
      return Fail();
    if (m_pStatus)
      m_status = start.isEqualTo(end, tol) ? kConstructionZeroLength : kConstructionDone;
    result.set(start, end);
    return true;
  }

  // The circle constructions report a degenerate circle only, 1 for a
  // diameter within the vector tolerance; any other circle leaves the
  // status as it is.
  bool DeliverCircle(double radius, const OdGeTol& tol)
  {
    if (!std::isfinite(radius))
      return Fail();
    if (!(2.0 * radius > tol.equalVector()))
      m_status = kConstructionZeroLength;
    return true;
  }

private:
  int* m_pStatus;
  int m_status = kConstructionFailed;
};

// Unit directions between two points, and of the linear operand's segment in
// the vector and two-operand forms, use the point tolerance for both values.
inline OdGeTol PointTolerance(const OdGeTol& tol)
{
  return OdGeTol(tol.equalPoint(), tol.equalPoint());
}

// An arc is a usable operand only when its diameter exceeds the vector
// tolerance (false for a radius that is not a number).
template <class Arc>
bool IsUsableArc(const Arc& arc, const OdGeTol& tol)
{
  return 2.0 * arc.radius() > tol.equalVector();
}

// Whether a point found lies on the operand as its mask extends it: the
// segment, a ray past the start or the end, the whole line or the full
// circle; a mask outside 0 to 3 accepts nothing on a bounded operand.
template <class Point, class Linear>
bool IsAcceptedOnLinear(const Point& point, const Linear& line, ExtendPoint e, const OdGeTol& tol)
{
  int count = 0;
  return WyIntersect::intersectPointLine(point, line, e, &count, nullptr, nullptr, nullptr, tol, false, false);
}

template <class Point, class Arc>
bool IsAcceptedOnArc(const Point& point, const Arc& arc, ExtendPoint e, const OdGeTol& tol)
{
  int count = 0;
  return WyIntersect::intersectPointArc(point, arc, e, &count, nullptr, nullptr, nullptr, tol, false, false, false);
}

// The predicates of the 3D forms answer false for any other composition, so
// such a form fails; a form that asks no predicate does not look at it.
inline bool IsKnownComposition(VectorComposition composition)
{
  return composition == kVectorCompositionCross || composition == kVectorCompositionDirect;
}

// The finite segment on the linear entity's carrier line and its unit
// direction; false when the entity makes no segment longer than the point
// tolerance.
template <class Linear, class Segment, class Vector>
bool SegmentAndDirection(const Linear& line, Segment& segment, Vector& direction, const OdGeTol& tol)
{
  return geExtractLineSegmentFromLinearObject(line, segment, false, false) &&
         geIsNormalizable(segment.startPoint(), segment.endPoint(), tol, &direction);
}

// A candidate is on the pick's side of the centre when its offset and the
// pick's have dot products with the axis of one sign (zero counts as
// positive).
template <class Vector, class Point>
bool IsOnPickSide(const Vector& axis, const Point& centre, const Point& candidate, const Point& pick)
{
  return (axis.dotProduct(candidate - centre) >= 0.0) == (axis.dotProduct(pick - centre) >= 0.0);
}

// The candidate on the pick's side first, the other second.
template <class Vector, class Point>
void OrderByPick(const Vector& axis, const Point& centre, const Point& pick, Point& first, Point& second)
{
  if (!IsOnPickSide(axis, centre, first, pick))
    std::swap(first, second);
}

// Of the crossings of an auxiliary line or circle with the arc: the only
// one, else the first when it is on the pick's side, else the second. False
// for none or more than two.
template <class Vector, class Point, class Points>
bool PickedCrossing(const Points& points, const Vector& axis, const Point& centre, const Point& pick, Point& picked)
{
  if (points.isEmpty() || points.size() > 2)
    return false;
  picked = points.size() == 1 || IsOnPickSide(axis, centre, points[0], pick) ? points[0] : points[1];
  return true;
}

// The crossings of the infinite line through the arc's centre along the
// axis with the arc as its mask extends it.
inline bool CrossingsThroughCentre(const OdGeCircArc2d& arc, const OdGeVector2d& axis, ExtendPoint e,
                                   const OdGeTol& tol, OdGePoint2dArray& points)
{
  int count = 0;
  return WyIntersect::intersectLineArc(OdGeLine2d(arc.center(), axis), arc, WyIntersect::kExtendNone, e, &count,
                                       &points, nullptr, nullptr, nullptr, tol, false, false, true);
}

inline bool CrossingsThroughCentre(const OdGeCircArc3d& arc, const OdGeVector3d& axis, ExtendPoint e,
                                   const OdGeTol& tol, OdGePoint3dArray& points)
{
  int count = 0;
  return WyIntersect::intersectLineArc(OdGeLine3d(arc.center(), axis), arc, WyIntersect::kExtendNone, e, &count,
                                       &points, nullptr, nullptr, nullptr, tol, false, false, true);
}

// The crossings of an auxiliary full circle with the arc as its mask
// extends it.
template <class Arc, class Points>
bool CrossingsWithArc(const Arc& auxiliary, const Arc& arc, ExtendPoint e, const OdGeTol& tol, Points& points)
{
  int count = 0;
  return WyIntersect::intersectArcArc(auxiliary, arc, WyIntersect::kExtendNone, e, &count, &points, nullptr, nullptr,
                                      nullptr, tol, false, false, true);
}

// A full circle in the arc's plane.
inline OdGeCircArc2d CircleBeside(const OdGeCircArc2d&, const OdGePoint2d& centre, double radius)
{
  return OdGeCircArc2d(centre, radius);
}

inline OdGeCircArc3d CircleBeside(const OdGeCircArc3d& arc, const OdGePoint3d& centre, double radius)
{
  return OdGeCircArc3d(centre, arc.normal(), radius);
}

// A quarter turn in the positive sense: in the plane, or about the normal.
// In space the rotation is written out (n × v plus the part along n), so
// that no rounding of cos(pi/2) moves a pick that lies exactly on an axis
// to the other side of it.
inline OdGeVector2d QuarterTurn(const OdGeVector2d& v)
{
  return OdGeVector2d(-v.y, v.x);
}

inline OdGeVector3d QuarterTurn(const OdGeVector3d& v, const OdGeVector3d& normal)
{
  const OdGeVector3d n = normal.normal();
  return n.crossProduct(v) + n * n.dotProduct(v);
}

// The in-plane perpendicular of a direction in the arc's plane.
inline OdGeVector2d TurnInArcPlane(const OdGeCircArc2d&, const OdGeVector2d& v)
{
  return QuarterTurn(v);
}

inline OdGeVector3d TurnInArcPlane(const OdGeCircArc3d& arc, const OdGeVector3d& v)
{
  return QuarterTurn(v, arc.normal());
}

enum OperandKind
{
  kOperandOther,
  kOperandLinear,
  kOperandCircular
};

// The operand kinds that the general-curve forms hand on; an elliptic arc, a
// spline or any other curve has no typed form.
inline OperandKind OperandKindOf(OdGe::EntityId type)
{
  if (type == OdGe::kCircArc2d || type == OdGe::kCircArc3d)
    return kOperandCircular;
  return IsLinearType(type) ? kOperandLinear : kOperandOther;
}

// The operand and result types of one dimension, found from any of its
// operand types.
struct OperandTypes2d
{
  typedef OdGeLinearEnt2d Linear;
  typedef OdGeCircArc2d Arc;
  typedef OdGeLineSeg2d Segment;
};
struct OperandTypes3d
{
  typedef OdGeLinearEnt3d Linear;
  typedef OdGeCircArc3d Arc;
  typedef OdGeLineSeg3d Segment;
};
template <class Operand>
struct OperandTypes;
template <>
struct OperandTypes<OdGeCurve2d> : OperandTypes2d
{
};
template <>
struct OperandTypes<OdGeLinearEnt2d> : OperandTypes2d
{
};
template <>
struct OperandTypes<OdGeCurve3d> : OperandTypes3d
{
};
template <>
struct OperandTypes<OdGeLinearEnt3d> : OperandTypes3d
{
};

template <class Curve>
const typename OperandTypes<Curve>::Arc& AsArc(const Curve& curve)
{
  return static_cast<const typename OperandTypes<Curve>::Arc&>(curve);
}

template <class Curve>
const typename OperandTypes<Curve>::Linear& AsLinear(const Curve& curve)
{
  return static_cast<const typename OperandTypes<Curve>::Linear&>(curve);
}

// The general-curve form of a perpendicular construction: the linear or the
// circular form by the curve's type, each called with the curve and the
// status pointer to hand on; -1 for any other type.
template <class Curve, class OnLinear, class OnArc>
bool DispatchOnCurve(const Curve& curve, int* pStatus, OnLinear&& onLinear, OnArc&& onArc)
{
  typedef OperandTypes<Curve> Types;
  CWyConstructionStatus status(pStatus);
  switch (OperandKindOf(curve.type()))
  {
  case kOperandLinear:
    return onLinear(static_cast<const typename Types::Linear&>(curve), status.Forward());
  case kOperandCircular:
    return onArc(static_cast<const typename Types::Arc&>(curve), status.Forward());
  default:
    return false;
  }
}

// The general-curve form of a tangent construction: arcs only.
template <class Curve, class OnArc>
bool DispatchOnArc(const Curve& curve, int* pStatus, OnArc&& onArc)
{
  return DispatchOnCurve(
    curve, pStatus, [](const typename OperandTypes<Curve>::Linear&, int*) { return false; },
    std::forward<OnArc>(onArc));
}

// An object-first form: the point-first or vector-first construction into a
// segment of its own, delivered with the ends exchanged so that it starts on
// the operand; the status passes through.
template <class Segment, class Forward>
bool DeliverReversed(Segment& result, int* pStatus, Forward&& forward)
{
  CWyConstructionStatus status(pStatus);
  Segment forwardResult;
  if (!forward(forwardResult, status.Forward()))
    return false;
  result.set(forwardResult.endPoint(), forwardResult.startPoint());
  return true;
}
} // namespace Construct
} // namespace WyCurvesHelper
