/*
 * Constructs the circle touching two linear objects, with an optional fixed radius and the picks
 * choosing the place. The overloads for lines and curves meet in CircleTangentTangent, which
 * validates the input, finds the pair's plane and crossing, and then chooses between two cases.
 * Parallel objects get a circle in the band between them, crossing ones a circle in the angle that
 * holds the picks. The three-object construction relies on these functions too, calling them
 * without a radius.
 */
#include "curves/constructions/WyConstructCircle.h"

#include <algorithm>

#include "curves/constructions/WyConstructCirclePrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// Across the band of two parallel objects: beside the first pick's foot,
// halfway between the lines.
template <class Space>
bool AcrossTheBand(CWyConstructionStatus& status, const Space& space, const typename Space::Segment& s1,
                   const typename Space::Segment& s2, const typename Space::Vector& u1,
                   const typename Space::Point& pick1, const OdGeX::optional_value<const double>& radius,
                   typename Space::Circle& circle, const OdGeTol& tol)
{
  const auto start = s1.startPoint();
  auto n = space.Turn(u1);
  // The sign shows on which side the second line lies; after the flip n points from the first line
  // to the second and h is the gap.
  double h = n.dotProduct(s2.startPoint() - start);
  if (h < 0.0)
  {
    n = -n;
    h = -h;
  }
  // Only a circle of half the gap touches both lines, so a given radius merely confirms it: with a
  // gap of 10, radius 5 passes and 4 is refused.
  if (radius && std::fabs(2.0 * *radius - h) > tol.equalVector())
    return false;
  // The second pick is not needed. With the first line on the x axis, the second at y = -6 and the
  // first pick at (4,1), the centre is (4,-3) and the radius 3.
  const auto centre = start + u1 * u1.dotProduct(pick1 - start) + n * (h / 2.0);
  return DeliverCircle(status, space, circle, centre, radius ? *radius : h / 2.0, tol);
}

// In the angle of two crossing objects that holds the picks' feet: on its
// bisector, at the given radius or touching the first object at the first
// pick's foot.
template <class Space>
bool InTheAngle(CWyConstructionStatus& status, Space& space, const typename Space::Point& crossing,
                const typename Space::Vector& u1, double l1, const typename Space::Vector& u2, double l2,
                const typename Space::Point& pick1, const typename Space::Point& pick2,
                const OdGeX::optional_value<const double>& radius, typename Space::Circle& circle,
                const OdGeTol& tol)
{
  typedef typename Space::Vector Vector;
  // Signed positions of the picks' feet from the crossing; the signs select one of the four
  // angles, and zero counts as positive.
  const double s1 = u1.dotProduct(pick1 - crossing), s2 = u2.dotProduct(pick2 - crossing);
  // Giving both arms the same length makes their sum the bisector, however long the objects are.
  const double length = std::max(l1, l2);
  const Vector w1 = u1 * (s1 >= 0.0 ? length : -length), w2 = u2 * (s2 >= 0.0 ? length : -length);
  Vector t1, t2, b;
  if (!geNormalize(w1, t1, tol) || !geNormalize(w2, t2, tol) || !geNormalize(w1 + w2, b, tol))
    return false;
  // The unit arm projected onto the bisector: its length is the cosine of half the angle.
  const Vector m = b * b.dotProduct(t1);
  double e = 0.0;
  if (radius)
  {
    // What remains of the unit arm is the sine squared of half the angle. The centre then lies
    // radius / sine from the crossing: for a right angle and radius 2, sqrt(4 / 0.5) = 2.83, which
    // is the point (2,2) on perpendicular axes.
    const double sineSquared = t1.lengthSqrd() - m.lengthSqrd();
    if (sineSquared == 0.0)
      return false;
    e = std::sqrt(*radius * *radius / sineSquared);
  }
  else
  {
    if (m.length() == 0.0)
      return false;
    // Dividing by the cosine puts the centre right above the first pick's foot. A foot 3 from the
    // crossing of perpendicular axes gives 3 / 0.707 = 4.24, so centre (3,3) and radius 3.
    e = std::fabs(s1) / m.length();
  }
  const Vector c = b * e;
  // Averages the centre's distances to both lines, so rounding does not favour either one; a given
  // radius is recomputed this way as well.
  const double r = ((t1 * t1.dotProduct(c) - c).length() + (t2 * t2.dotProduct(c) - c).length()) / 2.0;
  // Comes after the geometry is finished, so the flip concerns only how the circle is delivered.
  // The second pick's side alone decides it.
  if (s2 < 0.0)
    space.Flip();
  return DeliverCircle(status, space, circle, crossing + c, r, tol);
}

template <class Space>
bool CircleTangentTangent(Space& space, const typename Space::Linear& line1, const typename Space::Point& pick1,
                          const typename Space::Linear& line2, const typename Space::Point& pick2,
                          const OdGeX::optional_value<const double>& radius, typename Space::Circle& circle,
                          const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  // The negated comparison refuses zero, negative and NaN radii alike; an absent radius is
  // allowed.
  if ((radius && !(*radius > 0.0)) || !IsFinite(pick1) || !IsFinite(pick2))
    return false;
  typename Space::Segment s1, s2;
  typename Space::Vector u1, u2;
  double l1 = 0.0, l2 = 0.0;
  const OdGeTol pointTol = PointTolerance(tol);
  // Both objects need a real direction, so one that has shrunk to a point is refused along with
  // those that yield no segment.
  if (!geExtractLineSegmentFromLinearObject(line1, s1, false, false) ||
      !geExtractLineSegmentFromLinearObject(line2, s2, false, false) ||
      !geIsNormalizable(s1.endPoint() - s1.startPoint(), pointTol, &u1, &l1) ||
      !geIsNormalizable(s2.endPoint() - s2.startPoint(), pointTol, &u2, &l2))
    return false;
  bool sameLine = false;
  int count = 0;
  typename Space::Point crossing;
  // Two objects on one line bound neither a band nor an angle.
  if (!space.PairPlane(0, line1, line2, tol, composition, sameLine, count, crossing) || sameLine)
    return false;
  // Has to come before the count is looked at, because parallel objects have no crossing and would
  // be turned away there.
  if (IsParallelTo(line1, line2, tol, composition))
    return AcrossTheBand(status, space, s1, s2, u1, pick1, radius, circle, tol);
  // A zero count here means lines that are neither parallel nor meeting, which happens in 3D.
  return count != 0 && InTheAngle(status, space, crossing, u1, l1, u2, l2, pick1, pick2, radius, circle, tol);
}

// Lets OnCurves derive the 2D or 3D space from the curve type, so its callers need not name it.
template <class Curve>
struct SpaceOf;
template <>
struct SpaceOf<OdGeCurve2d>
{
  typedef CWyCircleSpace2d Type;
};
template <>
struct SpaceOf<OdGeCurve3d>
{
  typedef CWyCircleSpace3d Type;
};

template <class Curve, class Point, class Circle>
bool OnCurves(const Curve& curve1, const Point& pick1, const Curve& curve2, const Point& pick2,
              const OdGeX::optional_value<const double>& radius, Circle& circle, const OdGeTol& tol,
              VectorComposition composition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  // Arcs and other curves are turned away before AsLinear is applied to them.
  if (OperandKindOf(curve1.type()) != kOperandLinear || OperandKindOf(curve2.type()) != kOperandLinear)
    return false;
  typename SpaceOf<Curve>::Type space;
  return CircleTangentTangent(space, AsLinear(curve1), pick1, AsLinear(curve2), pick2, radius, circle,
                              tol, composition, status.Forward());
}
} // namespace

// The ExtendPoint arguments are ignored, so the lines are used as unbounded and the circle may
// touch beyond an object's ends.
bool CalculateCircleTangentTangentTo(const OdGeLinearEnt2d& line1, const OdGePoint2d& pick1, ExtendPoint,
                                     const OdGeLinearEnt2d& line2, const OdGePoint2d& pick2, ExtendPoint,
                                     const OdGeX::optional_value<const double>& radius, OdGeCircArc2d& circle,
                                     const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  CWyCircleSpace2d space;
  return CircleTangentTangent(space, line1, pick1, line2, pick2, radius, circle, tol, composition, pStatus);
}

bool CalculateCircleTangentTangentTo(const OdGeLinearEnt3d& line1, const OdGePoint3d& pick1, ExtendPoint,
                                     const OdGeLinearEnt3d& line2, const OdGePoint3d& pick2, ExtendPoint,
                                     const OdGeX::optional_value<const double>& radius, OdGeCircArc3d& circle,
                                     const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  CWyCircleSpace3d space;
  return CircleTangentTangent(space, line1, pick1, line2, pick2, radius, circle, tol, composition, pStatus);
}

bool CalculateCircleTangentTangentTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint,
                                     const OdGeCurve2d& curve2, const OdGePoint2d& pick2, ExtendPoint,
                                     const OdGeX::optional_value<const double>& radius, OdGeCircArc2d& circle,
                                     const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  return OnCurves(curve1, pick1, curve2, pick2, radius, circle, tol, composition, pStatus);
}

bool CalculateCircleTangentTangentTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint,
                                     const OdGeCurve3d& curve2, const OdGePoint3d& pick2, ExtendPoint,
                                     const OdGeX::optional_value<const double>& radius, OdGeCircArc3d& circle,
                                     const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  return OnCurves(curve1, pick1, curve2, pick2, radius, circle, tol, composition, pStatus);
}

// Returns false for every pair of modes and leaves the circle untouched; two tangent picks are
// served by CalculateCircleTangentTangentTo.
bool CalculateCircleOsnapOsnapTo(const OdGeCurve2d&, const OdGePoint2d&, ExtendPoint, CWyOsnapPoint::OsnapMode,
                                 const OdGeCurve2d&, const OdGePoint2d&, ExtendPoint, CWyOsnapPoint::OsnapMode,
                                 const OdGeX::optional_value<const double>&, OdGeCircArc2d&, const OdGeTol&,
                                 VectorComposition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  return false;
}

bool CalculateCircleOsnapOsnapTo(const OdGeCurve3d&, const OdGePoint3d&, ExtendPoint, CWyOsnapPoint::OsnapMode,
                                 const OdGeCurve3d&, const OdGePoint3d&, ExtendPoint, CWyOsnapPoint::OsnapMode,
                                 const OdGeX::optional_value<const double>&, OdGeCircArc3d&, const OdGeTol&,
                                 VectorComposition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  return false;
}
} // namespace WyCurvesHelper
