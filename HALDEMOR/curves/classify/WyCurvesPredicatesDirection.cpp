/*
 * Compares 2D curves for equality within a tolerance and tests whether vectors, lines, planes and
 * arcs are perpendicular, parallel or codirectional. Vector tests are handed to the geIs functions
 * of the extension library. Tests on lines first reduce each line to the difference vector of its
 * segment and then go by the cross product or by the vectors themselves, as the composition
 * argument says. Plane tests rest on the crossing point, and line-to-arc tests on which side of
 * the line the centre lies. No state is kept between calls, but optional flags may stay unwritten
 * when a test ends early.
 */
#include "curves/classify/WyCurvesPredicatesDirection.h"

#include <algorithm>
#include <cmath>

#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// Half of pi, in radians, for turning a direction to its left in the arc's plane.
constexpr double kQuarterTurn = 1.5707963267948966;

// The bound is inclusive, so tolerance 0 accepts equal values. The comparison is absolute and does
// not wrap angles: 0 and a full turn are different here.
bool near(double a, double b, double tol)
{
  return std::fabs(a - b) <= tol;
}

// The difference vector of a linear entity's segment.
bool differenceOf(const OdGeLinearEnt2d& line, OdGeVector2d& vector)
{
  // The vector is not brought to unit length; callers rely on its length matching the cross
  // product built from it. On failure it is left as it was.
  OdGeLineSeg2d segment;
  if (!geExtractLineSegmentFromLinearObject(line, segment, false, false))
    return false;
  vector = segment.endPoint() - segment.startPoint();
  return true;
}

bool differenceOf(const OdGeLinearEnt3d& line, OdGeVector3d& vector)
{
  OdGeLineSeg3d segment;
  if (!geExtractLineSegmentFromLinearObject(line, segment, false, false))
    return false;
  vector = segment.endPoint() - segment.startPoint();
  return true;
}

// The two difference vectors of a pair of linear entities, with their cross
// product (in 2D along Z).
template <class Line, class Vector>
bool differencesOf(const Line& a, const Line& b, Vector& u, Vector& v, OdGeVectorCross3d& cross)
{
  // A false result means that one of the entities yielded no segment, and the cross product is
  // then not set.
  if (!differenceOf(a, u) || !differenceOf(b, v))
    return false;
  cross = OdGeVectorCross3d(u, v);
  return true;
}

template <class Line>
bool perpendicularLines(const Line& a, const Line& b, const OdGeTol& tol, VectorComposition composition,
                        bool* pParallel)
{
  // The vector type follows the line type, 2D or 3D, so one body serves both dimensions.
  decltype(a.direction()) u, v;
  OdGeVectorCross3d cross;
  if (!differencesOf(a, b, u, v, cross))
    return false;
  // The cross product has length |u||v| sin of the angle, so it needs both lengths to say anything
  // about the angle. For u = (3,0) and v = (0,2) it is 6, and 6 / (3 * 2) = 1 is a right angle.
  if (composition == kVectorCompositionCross)
    return geIsPerpendicularVecToVecByVectorCross(cross, u.length(), v.length(), tol.equalVector(), pParallel);
  // The direct way uses the vectors themselves, with the same vector tolerance for both sides.
  if (composition == kVectorCompositionDirect)
    return geIsPerpendicularVecToVecSymmetric(u, v, tol.equalVector(), tol.equalVector(), pParallel);
  // Another composition value is answered with false, and the optional flag is not written.
  return false;
}

template <class Line>
bool parallelLines(const Line& a, const Line& b, const OdGeTol& tol, VectorComposition composition,
                   bool* pPerpendicular)
{
  decltype(a.direction()) u, v;
  OdGeVectorCross3d cross;
  if (!differencesOf(a, b, u, v, cross))
    return false;
  // Here a cross product near zero in relation to the lengths speaks for parallel: u = (3,0) and v
  // = (6,0) give 0. The sense does not matter, so v = (-6,0) gives 0 as well.
  if (composition == kVectorCompositionCross)
    return geIsParallelVecToVecByVectorCross(cross, u.length(), v.length(), tol.equalVector(), pPerpendicular);
  if (composition == kVectorCompositionDirect)
    return geIsParallelVecToVecSymmetric(u, v, tol.equalVector(), tol.equalVector(), pPerpendicular);
  return false;
}

template <class Line>
bool codirectionalLines(const Line& a, const Line& b, const OdGeTol& tol, VectorComposition composition,
                        bool* pOpposite, bool* pPerpendicular)
{
  decltype(a.direction()) u, v;
  OdGeVectorCross3d cross;
  if (!differencesOf(a, b, u, v, cross))
    return false;
  // The vectors are passed and not just their lengths, because the cross product cannot tell same
  // from opposite: (1,0) with (2,0) and (1,0) with (-2,0) both give 0.
  if (composition == kVectorCompositionCross)
    return geIsCodirectionalVecToVecByVectorCross(cross, u, v, tol.equalVector(), pOpposite, pPerpendicular);
  if (composition == kVectorCompositionDirect)
    return geIsCodirectionalVecToVecSymmetric(u, v, tol.equalVector(), tol.equalVector(), pOpposite,
                                              pPerpendicular);
  return false;
}

// Where the entity meets the plane, and whether it meets it square.
bool meetsPlane(const OdGeLinearEnt3d& line, const OdGePlane& plane, const OdGeTol& tol, bool& perpendicular)
{
  OdGeLineSeg3d segment;
  OdGePoint3d crossing;
  // Without a crossing the perpendicular output is not set, so callers start it at false.
  if (!line.intersectWith(plane, crossing, tol))
    return false;
  // The result is not tested here because both callers have already extracted a segment from the
  // same line through differenceOf.
  geExtractLineSegmentFromLinearObject(line, segment, false, false);
  // Dropping the start point along the normal lands on the crossing when the line runs along the
  // normal. With the plane z = 0, the line from (2,0,5) to (2,0,-5) has both points at (2,0,0). A
  // line from (2,0,5) to (4,0,-5) crosses at (3,0,0), away from the dropped point (2,0,0).
  perpendicular = segment.startPoint().project(plane, plane.normal()).isEqualTo(crossing, tol);
  return true;
}

// Each flag that is set inverts the answer, so two set flags cancel out. True with both reversals
// stays true; a clockwise arc on top of that makes it false.
bool applyFlips(bool answer, bool reverseLine, bool reverseArc, bool clockwise)
{
  return ((answer != reverseLine) != reverseArc) != clockwise;
}
} // namespace

bool IsGeObjectEqualTo(const OdGeLineSeg2d& a, const OdGeLineSeg2d& b, const OdGeTol& tol)
{
  // The direction counts: a segment and its reverse, with the ends exchanged, are not equal unless
  // both ends agree within the tolerance.
  return a.startPoint().isEqualTo(b.startPoint(), tol) && a.endPoint().isEqualTo(b.endPoint(), tol);
}

// Arcs of different radii or senses through the same angles are other arcs.
bool IsGeObjectEqualTo(const OdGeCircArc2d& a, const OdGeCircArc2d& b, const OdGeTol& tol)
{
  // The reference vectors are compared because the angles are measured from them; equal angles
  // from different references would be different arcs.
  return a.center().isEqualTo(b.center(), tol) && near(a.radius(), b.radius(), tol.equalPoint()) &&
         a.isClockWise() == b.isClockWise() && a.refVec().isEqualTo(b.refVec(), tol) &&
         near(a.startAng(), b.startAng(), tol.equalPoint()) && near(a.endAng(), b.endAng(), tol.equalPoint());
}

bool IsGeObjectEqualTo(const OdGeEllipArc2d& a, const OdGeEllipArc2d& b, const OdGeTol& tol)
{
  if (!a.center().isEqualTo(b.center(), tol) || !a.majorAxis().isEqualTo(b.majorAxis(), tol) ||
      !a.minorAxis().isEqualTo(b.minorAxis(), tol) || !near(a.majorRadius(), b.majorRadius(), tol.equalPoint()) ||
      !near(a.minorRadius(), b.minorRadius(), tol.equalPoint()))
    return false;
  // The point tolerance is a distance, so it is turned into an angle before the angles are
  // compared. The larger radius is used since it gives the smaller, stricter angle: an offset of
  // 0.01 is about 0.001 radian at radius 10 but 0.01 radian at radius 1.
  const double angleTol =
    geConvertPointOffsetOnArcToArcAngle(tol.equalPoint(), std::max(a.majorRadius(), b.majorRadius()));
  return near(a.startAng(), b.startAng(), angleTol) && near(a.endAng(), b.endAng(), angleTol);
}

bool IsGeObjectEqualTo(const OdGeNurbCurve2d& a, const OdGeNurbCurve2d& b, const OdGeTol& tol)
{
  // The counts are compared first because the loops below index both curves by the counts of a.
  // Equality is of the definition, not the shape: a curve raised to a higher degree is different
  // from the one it came from.
  if (a.degree() != b.degree() || a.isRational() != b.isRational() ||
      a.numControlPoints() != b.numControlPoints() || a.numWeights() != b.numWeights() ||
      a.numKnots() != b.numKnots())
    return false;
  for (int i = 0; i < a.numControlPoints(); ++i)
    if (!a.controlPointAt(i).isEqualTo(b.controlPointAt(i), tol))
      return false;
  // Weights are compared with the global tolerance, not the caller's.
  for (int i = 0; i < a.numWeights(); ++i)
    if (!near(a.weightAt(i), b.weightAt(i), OdGeContext::gTol.equalPoint()))
      return false;
  // Knots are compared as they stand, so the same shape over the range 0 to 1 and over 0 to 2 is
  // not equal.
  for (int i = 0; i < a.numKnots(); ++i)
    if (!near(a.knotAt(i), b.knotAt(i), tol.equalPoint()))
      return false;
  return true;
}

bool IsGeObjectEqualTo(const OdGeEntity2d& a, const OdGeEntity2d& b, const OdGeTol& tol)
{
  // Kinds must match exactly, which also makes the casts below valid. A circular arc and an
  // elliptical arc of the same shape are not equal.
  if (a.type() != b.type())
    return false;
  switch (a.type())
  {
  case OdGe::kLineSeg2d:
    return IsGeObjectEqualTo(static_cast<const OdGeLineSeg2d&>(a), static_cast<const OdGeLineSeg2d&>(b), tol);
  case OdGe::kCircArc2d:
    return IsGeObjectEqualTo(static_cast<const OdGeCircArc2d&>(a), static_cast<const OdGeCircArc2d&>(b), tol);
  case OdGe::kEllipArc2d:
    return IsGeObjectEqualTo(static_cast<const OdGeEllipArc2d&>(a), static_cast<const OdGeEllipArc2d&>(b), tol);
  case OdGe::kNurbCurve2d:
    return IsGeObjectEqualTo(static_cast<const OdGeNurbCurve2d&>(a), static_cast<const OdGeNurbCurve2d&>(b), tol);
  // Kinds without a comparison of their own, such as an unbounded line, give false even when an
  // entity is compared with itself.
  default:
    return false;
  }
}

// This and the following forwarders keep to one scheme: OdGeNormal arguments go to the Dir
// functions and OdGeVector arguments to the Vec functions. Symmetric tests take a tolerance for
// each argument.
bool IsPerpendicularSymmetricTo(const OdGeNormal2d& a, const OdGeNormal2d& b, double tolA, double tolB,
                                bool* pParallel)
{
  return geIsPerpendicularDirToDirSymmetric(a, b, tolA, tolB, pParallel);
}

// The asymmetric form pairs a unit direction with a vector of free length and takes a single
// tolerance. The direction has to come first.
bool IsPerpendicularAsymmetricTo(const OdGeNormal2d& a, const OdGeVector2d& b, double tol, bool* pParallel)
{
  return geIsPerpendicularDirToVecAsymmetric(a, b, tol, pParallel);
}

bool IsPerpendicularSymmetricTo(const OdGeNormal3d& a, const OdGeNormal3d& b, double tolA, double tolB,
                                bool* pParallel)
{
  return geIsPerpendicularDirToDirSymmetric(a, b, tolA, tolB, pParallel);
}

bool IsPerpendicularAsymmetricTo(const OdGeNormal3d& a, const OdGeVector3d& b, double tol, bool* pParallel)
{
  return geIsPerpendicularDirToVecAsymmetric(a, b, tol, pParallel);
}

bool IsPerpendicularSymmetricTo(const OdGeVector3d& a, const OdGeVector3d& b, double tolA, double tolB,
                                bool* pParallel)
{
  return geIsPerpendicularVecToVecSymmetric(a, b, tolA, tolB, pParallel);
}

bool IsParallelSymmetricTo(const OdGeNormal2d& a, const OdGeNormal2d& b, double tolA, double tolB,
                           bool* pPerpendicular)
{
  return geIsParallelDirToDirSymmetric(a, b, tolA, tolB, pPerpendicular);
}

bool IsParallelAsymmetricTo(const OdGeNormal2d& a, const OdGeVector2d& b, double tol, bool* pPerpendicular)
{
  return geIsParallelDirToVecAsymmetric(a, b, tol, pPerpendicular);
}

bool IsParallelSymmetricTo(const OdGeVector2d& a, const OdGeVector2d& b, double tolA, double tolB,
                           bool* pPerpendicular)
{
  return geIsParallelVecToVecSymmetric(a, b, tolA, tolB, pPerpendicular);
}

bool IsParallelSymmetricTo(const OdGeNormal3d& a, const OdGeNormal3d& b, double tolA, double tolB,
                           bool* pPerpendicular)
{
  return geIsParallelDirToDirSymmetric(a, b, tolA, tolB, pPerpendicular);
}

bool IsParallelSymmetricTo(const OdGeVector3d& a, const OdGeVector3d& b, double tolA, double tolB,
                           bool* pPerpendicular)
{
  return geIsParallelVecToVecSymmetric(a, b, tolA, tolB, pPerpendicular);
}

// Codirectional tests have two flags. Both pointers are passed on as they are, opposite before
// perpendicular; they share a type, so exchanging them would compile unnoticed.
bool IsCodirectionalSymmetricTo(const OdGeNormal2d& a, const OdGeNormal2d& b, double tolA, double tolB,
                                bool* pOpposite, bool* pPerpendicular)
{
  return geIsCodirectionalDirToDirSymmetric(a, b, tolA, tolB, pOpposite, pPerpendicular);
}

bool IsCodirectionalAsymmetricTo(const OdGeNormal2d& a, const OdGeVector2d& b, double tol, bool* pOpposite,
                                 bool* pPerpendicular)
{
  return geIsCodirectionalDirToVecAsymmetric(a, b, tol, pOpposite, pPerpendicular);
}

bool IsCodirectionalSymmetricTo(const OdGeVector2d& a, const OdGeVector2d& b, double tolA, double tolB,
                                bool* pOpposite, bool* pPerpendicular)
{
  return geIsCodirectionalVecToVecSymmetric(a, b, tolA, tolB, pOpposite, pPerpendicular);
}

bool IsCodirectionalSymmetricTo(const OdGeNormal3d& a, const OdGeNormal3d& b, double tolA, double tolB,
                                bool* pOpposite, bool* pPerpendicular)
{
  return geIsCodirectionalDirToDirSymmetric(a, b, tolA, tolB, pOpposite, pPerpendicular);
}

bool IsCodirectionalAsymmetricTo(const OdGeNormal3d& a, const OdGeVector3d& b, double tol, bool* pOpposite,
                                 bool* pPerpendicular)
{
  return geIsCodirectionalDirToVecAsymmetric(a, b, tol, pOpposite, pPerpendicular);
}

bool IsCodirectionalSymmetricTo(const OdGeVector3d& a, const OdGeVector3d& b, double tolA, double tolB,
                                bool* pOpposite, bool* pPerpendicular)
{
  return geIsCodirectionalVecToVecSymmetric(a, b, tolA, tolB, pOpposite, pPerpendicular);
}

// For callers that already hold the cross product. The lengths must be those of the two vectors it
// was formed from: with (3,0) and (0,2), the cross product 6 goes with 3 and 2, not with unit
// lengths.
bool IsPerpendicularTo(const OdGeVectorCross3d& cross, double lengthA, double lengthB, double tol, bool* pParallel)
{
  return geIsPerpendicularVecToVecByVectorCross(cross, lengthA, lengthB, tol, pParallel);
}

bool IsParallelTo(const OdGeVectorCross3d& cross, double lengthA, double lengthB, double tol, bool* pPerpendicular)
{
  return geIsParallelVecToVecByVectorCross(cross, lengthA, lengthB, tol, pPerpendicular);
}

// Takes the vectors in the order in which the cross product was formed. They are needed beside it
// to tell the same sense from the opposite one.
bool IsCodirectionalTo(const OdGeVectorCross3d& cross, const OdGeVector2d& a, const OdGeVector2d& b, double tol,
                       bool* pOpposite, bool* pPerpendicular)
{
  return geIsCodirectionalVecToVecByVectorCross(cross, a, b, tol, pOpposite, pPerpendicular);
}

bool IsCodirectionalTo(const OdGeVectorCross3d& cross, const OdGeVector3d& a, const OdGeVector3d& b, double tol,
                       bool* pOpposite, bool* pPerpendicular)
{
  return geIsCodirectionalVecToVecByVectorCross(cross, a, b, tol, pOpposite, pPerpendicular);
}

// The entity overloads take the linear base classes, so lines, rays and segments share one path.
// If a segment cannot be extracted the answer is false, which does not mean that the lines are
// known not to be perpendicular.
bool IsPerpendicularTo(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pParallel)
{
  return perpendicularLines(a, b, tol, composition, pParallel);
}

bool IsPerpendicularTo(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pParallel)
{
  return perpendicularLines(a, b, tol, composition, pParallel);
}

bool IsParallelTo(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                  VectorComposition composition, bool* pPerpendicular)
{
  return parallelLines(a, b, tol, composition, pPerpendicular);
}

bool IsParallelTo(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                  VectorComposition composition, bool* pPerpendicular)
{
  return parallelLines(a, b, tol, composition, pPerpendicular);
}

bool IsCodirectionalTo(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pOpposite, bool* pPerpendicular)
{
  return codirectionalLines(a, b, tol, composition, pOpposite, pPerpendicular);
}

bool IsCodirectionalTo(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pOpposite, bool* pPerpendicular)
{
  return codirectionalLines(a, b, tol, composition, pOpposite, pPerpendicular);
}

bool IsPerpendicularTo(const OdGeLinearEnt3d& line, const OdGePlane& plane, const OdGeTol& tol, bool* pParallel)
{
  OdGeVector3d unused;
  // The vector itself is not needed. The call makes sure that the line yields a segment, which
  // meetsPlane then extracts without a test of its own.
  if (!differenceOf(line, unused))
    return false;
  bool perpendicular = false;
  const bool meets = meetsPlane(line, plane, tol, perpendicular);
  // Parallel means here that no crossing was found. The flag is written once the segment test has
  // passed, and it is false whenever the function returns true.
  if (pParallel)
    *pParallel = !meets;
  return meets && perpendicular;
}

bool IsParallelTo(const OdGeLinearEnt3d& line, const OdGePlane& plane, const OdGeTol& tol, bool* pPerpendicular)
{
  OdGeVector3d unused;
  if (!differenceOf(line, unused))
    return false;
  bool perpendicular = false;
  const bool meets = meetsPlane(line, plane, tol, perpendicular);
  // Because perpendicular requires a crossing, this flag and a true result exclude each other.
  if (pPerpendicular)
    *pPerpendicular = meets && perpendicular;
  // The answer is the absence of a crossing with the plane; no angle is measured.
  return !meets;
}

bool IsCodirectionalTo(const OdGeLinearEnt2d& line, const OdGeCircArc2d& arc, bool reverseLine, bool reverseArc)
{
  const OdGeVector2d d = line.direction();
  // The direction turned a quarter to the left: (1,0) gives (0,1).
  const OdGeVector2d left(-d.y, d.x);
  // Positive when the centre lies to the left of the line. The point taken on the line does not
  // matter, because moving along the line adds nothing in the direction of left.
  const double side = left.dotProduct(arc.center() - line.pointOnLine());
  // A counterclockwise arc touching the line runs with it when its centre is on the left. For the
  // line along +x through the origin, centre (0,2) gives 2 and true, centre (0,-2) gives -2 and
  // false. A centre on the line counts as left.
  return applyFlips(side >= 0.0, reverseLine, reverseArc, arc.isClockWise());
}

bool IsCodirectionalTo(const OdGeLinearEnt3d& line, const OdGeCircArc3d& arc, bool reverseLine, bool reverseArc)
{
  OdGeVector3d left = line.direction();
  // Left depends on the side from which the arc is seen, so the turn is made about its normal.
  // Direction +x becomes +y for normal +z but -y for normal -z, which inverts the answer.
  left.rotateBy(kQuarterTurn, arc.normal());
  const double side = left.dotProduct(arc.center() - line.pointOnLine());
  // No clockwise flag is needed: a 3D arc runs counterclockwise about its own normal, and the turn
  // above has already used that normal.
  return applyFlips(side >= 0.0, reverseLine, reverseArc, false);
}

bool IsCodirectionalTo(const OdGeCircArc2d& arc, const OdGeLinearEnt2d& line, bool reverseArc, bool reverseLine)
{
  // The two flags change places along with the arguments. Both are bool, so the compiler would not
  // notice if they were passed in the wrong order.
  return IsCodirectionalTo(line, arc, reverseLine, reverseArc);
}

bool IsCodirectionalTo(const OdGeCircArc3d& arc, const OdGeLinearEnt3d& line, bool reverseArc, bool reverseLine)
{
  // The same exchange of arguments and flags as in 2D, so both orders of a pair give the same
  // answer.
  return IsCodirectionalTo(line, arc, reverseLine, reverseArc);
}
} // namespace WyCurvesHelper
