/*
 * Decides whether points and linear entities share a line and whether points, vectors, linear
 * entities and arcs fit one plane, and also interpolates points and measures how far one entity
 * strays from another. A linear entity is first reduced to a segment, and its difference vector
 * then goes through a parallel or perpendicular test chosen by the composition. Lengths of
 * segments are compared with equalPoint, directions with equalVector. The public overloads mostly
 * forward to templates and helpers in the unnamed namespace, and the plane test for two linear
 * entities builds on the line test. The status is separate from the returned answer: -1 means no
 * segment could be extracted, 0 is the ordinary case, and 1 or 2 mark degenerate or coincident
 * operands.
 */
#include "curves/classify/WyCurvesPredicatesLinear.h"

#include <algorithm>

#include "curves/classify/WyCurvesPredicatesDirection.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtExtents.h"
#include "ext/GeExtVector.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePlane3d.h"
#include "ge/GeVectorCross3d.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"

namespace WyCurvesHelper
{
namespace
{
// Left undefined so that just the two specialisations compile. The templates deduce Line from the
// static type of their argument, so callers must pass a reference to the linear base class; a
// segment type passed directly would select this incomplete template.
template <class Line>
struct Linear;

template <>
struct Linear<OdGeLinearEnt3d>
{
  typedef OdGePoint3d Point;
  typedef OdGeVector3d Vector;
  typedef OdGeLineSeg3d Segment;
  typedef OdGeLine3d Unbounded;
  typedef OdGeWcsExtents3d Extents;
};

template <>
struct Linear<OdGeLinearEnt2d>
{
  typedef OdGePoint2d Point;
  typedef OdGeVector2d Vector;
  typedef OdGeLineSeg2d Segment;
  typedef OdGeLine2d Unbounded;
  typedef OdGeWcsExtents2d Extents;
};

// Makes each output optional: a null pointer is skipped. T is deduced from both arguments, so the
// value must have exactly the pointed-to type.
template <class T>
void put(T* pOut, const T& value)
{
  if (pOut)
    *pOut = value;
}

// Sets the status and hands back the result in one expression, so that a return cannot leave the
// status behind.
bool answer(bool result, int status, int* pStatus)
{
  put(pStatus, status);
  return result;
}

// The length of a cross product grows with the lengths of both operands, so the cross variant
// passes those lengths along with it. The same tolerance serves both operands in the direct
// variant.
template <class Vector>
bool composedParallel(const Vector& x, const Vector& y, double tol, VectorComposition composition)
{
  if (composition == kVectorCompositionCross)
    return geIsParallelVecToVecByVectorCross(OdGeVectorCross3d(x, y), x.length(), y.length(), tol);
  if (composition == kVectorCompositionDirect)
    return geIsParallelVecToVecSymmetric(x, y, tol, tol);
  return false;
}

bool composedPerpendicular(const OdGeVector3d& x, const OdGeVector3d& y, double tol, VectorComposition composition)
{
  if (composition == kVectorCompositionCross)
    return geIsPerpendicularVecToVecByVectorCross(OdGeVectorCross3d(x, y), x.length(), y.length(), tol);
  if (composition == kVectorCompositionDirect)
    return geIsPerpendicularVecToVecSymmetric(x, y, tol, tol);
  return false;
}

// Compares the offset from the segment's start to the point with the segment's own direction, so
// the ends do not limit the answer. For a segment from (0,0) to (4,0), the point (9,0) gives w =
// (9,0) and d = (4,0), which are parallel, and is accepted.
template <class Line>
bool pointOnLine(const typename Linear<Line>::Point& point, const Line& line, const OdGeTol& tol,
                 VectorComposition composition, int* pStatus)
{
  typename Linear<Line>::Segment segment;
  if (!geExtractLineSegmentFromLinearObject(line, segment, false, false))
    return answer(false, -1, pStatus);
  const auto w = point - segment.startPoint();
  const auto d = segment.endPoint() - segment.startPoint();
  // Must come before the direction test, because an offset this short has no usable direction.
  // Status 1 tells the caller that the segment is itself a point at the same place; linesOnLine
  // relies on that.
  if (w.length() <= tol.equalPoint())
    return answer(true, d.length() <= tol.equalPoint() ? 1 : 0, pStatus);
  if (d.length() <= tol.equalPoint())
    return answer(true, 0, pStatus);
  return answer(composedParallel(w, d, tol.equalVector(), composition), 0, pStatus);
}

// The crossing of the two entities taken as unbounded lines, with its
// parameter on each entity.
template <class Line>
bool crossLines(const Line& a, const Line& b, const OdGeTol& tol, typename Linear<Line>::Point& point,
                double& paramA, double& paramB)
{
  typename Linear<Line>::Unbounded lineA, lineB;
  a.getLine(lineA);
  b.getLine(lineB);
  if (!lineA.intersectWith(lineB, point, tol))
    return false;
  // The parameters are taken on the original entities, not on the unbounded copies, so they follow
  // each entity's own parametrisation. The crossing may lie beyond the ends of a bounded entity.
  paramA = a.paramOf(point, tol);
  paramB = b.paramOf(point, tol);
  return true;
}

// Writes the crossing where asked; the count is 1 when there is one.
template <class Line>
bool reportCrossing(const Line& a, const Line& b, const OdGeTol& tol, int* pCount,
                    typename Linear<Line>::Point* pPoint, double* pParamA, double* pParamB,
                    typename Linear<Line>::Point& crossing)
{
  double paramA = 0.0, paramB = 0.0;
  const bool crosses = crossLines(a, b, tol, crossing, paramA, paramB);
  if (crosses)
  {
    put(pPoint, crossing);
    put(pParamA, paramA);
    put(pParamB, paramB);
  }
  // The count is written in both cases, while the point and the parameters keep the caller's old
  // values when there is no crossing. Callers must look at the count or the result before reading
  // them.
  put(pCount, crosses ? 1 : 0);
  return crosses;
}

// Both calls work on the same box, so the caller has to reset it first; linesOnLine and the plane
// test do so on entry.
template <class Line>
void unionOfExtents(const Line& a, const Line& b, typename Linear<Line>::Extents* pExtents)
{
  if (!pExtents)
    return;
  geGetObjectExtents(a, *pExtents, true);
  geGetObjectExtents(b, *pExtents, true);
}

template <class Line>
bool linesOnLine(const Line& a, const Line& b, const OdGeTol& tol, VectorComposition composition, int* pStatus,
                 int* pCount, typename Linear<Line>::Point* pPoint, double* pParamA, double* pParamB,
                 typename Linear<Line>::Extents* pExtents)
{
  // Reset before any early return, so that a failed extraction or a degenerate pair leaves a
  // default box and a zero count instead of old values.
  put(pExtents, typename Linear<Line>::Extents());
  put(pCount, 0);
  typename Linear<Line>::Segment sa, sb;
  if (!geExtractLineSegmentFromLinearObject(a, sa, false, false) ||
      !geExtractLineSegmentFromLinearObject(b, sb, false, false))
    return answer(false, -1, pStatus);
  const auto as = sa.startPoint(), ae = sa.endPoint(), bs = sb.startPoint(), be = sb.endPoint();
  // Both entities have shrunk to one common point. Equality within a tolerance is not transitive,
  // so pairs of ends are compared separately instead of being inferred from one another.
  if (as.isEqualTo(be, tol) && bs.isEqualTo(be, tol) && as.isEqualTo(bs, tol) && ae.isEqualTo(be, tol) &&
      bs.isEqualTo(ae, tol))
    return answer(true, 1, pStatus);
  int status[4] = {0, 0, 0, 0};
  // Each end is tested against the other entity, in both directions, because a short entity may
  // pass against a long one while the long one's far end misses the short one's direction.
  const bool onOther[4] = {
    pointOnLine(as, b, tol, composition, &status[0]), pointOnLine(ae, b, tol, composition, &status[1]),
    pointOnLine(bs, a, tol, composition, &status[2]), pointOnLine(be, a, tol, composition, &status[3])};
  const bool on = std::all_of(onOther, onOther + 4, [](bool isOn) { return isOn; });
  const int* const begin = status;
  const int* const end = status + 4;
  if (std::all_of(begin, end, [](int s) { return s == 1; }))
    return answer(true, 1, pStatus);
  // The status is 0 as soon as one of the four tests was ordinary, whether or not the ends lie on
  // the other entity, so it cannot stand in for the returned answer.
  put(pStatus, std::find(begin, end, 0) != end ? 0 : -1);
  unionOfExtents(a, b, pExtents);
  typename Linear<Line>::Point crossing;
  // Passing all four end tests is not enough: entities on one line have no single crossing, so a
  // reported crossing turns the answer to false. The crossing is therefore computed here even when
  // no output was requested.
  if (on)
    return !reportCrossing(a, b, tol, pCount, pPoint, pParamA, pParamB, crossing);
  // The answer is already false, so the crossing is worked out just for a caller who asked for it.
  // A false result can thus come with a count of 1.
  if (pCount || pPoint || pParamA || pParamB)
    reportCrossing(a, b, tol, pCount, pPoint, pParamA, pParamB, crossing);
  return false;
}

// Measures a against the unbounded line through b, so swapping the operands can change the result.
// Checking the two ends is enough, since the distance to a line is greatest at an end of a
// segment. With b from (0,0) to (4,0) and a from (1,2) to (9,-3), the distances are 2 and 3 and
// the deviation is 3. On failure the deviation is not written.
template <class Line>
bool deviationFromLine(const Line& a, const Line& b, double& deviation, double tol)
{
  // An entity without a segment has nothing to measure, rather than the
  // points a default segment would hold.
  typename Linear<Line>::Segment sa, sb;
  typename Linear<Line>::Vector u;
  if (!geExtractLineSegmentFromLinearObject(a, sa, false, false) ||
      !geExtractLineSegmentFromLinearObject(b, sb, false, false) ||
      !geNormalize(sb.endPoint() - sb.startPoint(), u, OdGeTol(tol, tol)))
    return false;
  auto distance = [&](const typename Linear<Line>::Point& point) {
    // The dot product is a length along b just because u has unit length; with an unnormalised
    // direction the foot would be misplaced.
    const auto foot = sb.startPoint() + u * (point - sb.startPoint()).dotProduct(u);
    return point.distanceTo(foot);
  };
  deviation = std::max(distance(sa.startPoint()), distance(sa.endPoint()));
  return true;
}

// Compares the diameter, not the radius: with a tolerance of 1, a radius of 0.4 gives 0.8 and
// counts as degenerate. Callers choose whether the point or the vector tolerance applies.
bool isDegenerateArc(const OdGeCircArc3d& arc, double tol)
{
  return 2.0 * arc.radius() <= tol;
}

// A vector (or the offset of a point) against the arc's plane; zeroTol
// decides when the vector counts as none.
bool vectorAlongArc(const OdGeVector3d& w, double zeroTol, const OdGeCircArc3d& arc, const OdGeTol& tol,
                    VectorComposition composition, int* pStatus)
{
  // Tested first, since a zero vector has no direction to compare. Status 2 means that both
  // operands are degenerate, 1 that just the arc is, and 0 covers the rest, including a point at
  // the centre of a proper arc.
  if (w.length() <= zeroTol)
    return answer(true, isDegenerateArc(arc, tol.equalVector()) ? 2 : 0, pStatus);
  if (isDegenerateArc(arc, tol.equalVector()))
    return answer(true, 1, pStatus);
  // The unit normal is stretched to the radius, so the arc's size enters the test as a length,
  // much as a segment's length does through its difference vector.
  const OdGeVector3d scaledNormal = arc.normal().normal() * arc.radius();
  return answer(composedPerpendicular(w, scaledNormal, tol.equalVector(), composition), 0, pStatus);
}

// Guards the static_cast to the linear base class in the curve overload below; a type added here
// must derive from OdGeLinearEnt3d.
bool isLinear(const OdGeCurve3d& curve)
{
  return curve.type() == OdGe::kLine3d || curve.type() == OdGe::kLineSeg3d || curve.type() == OdGe::kRay3d ||
         curve.type() == OdGe::kLinearEnt3d;
}

// Without normalise the cross product is stored as it is, with its length. With it, the normal
// starts from a default vector and is filled in just for the two known compositions, while the
// origin is written either way.
void putPlane(OdGePlane3d* pPlane, const OdGePoint3d& origin, const OdGeVector3d& cross, const OdGeTol& tol,
              VectorComposition composition, bool normalise)
{
  if (!pPlane)
    return;
  OdGeVector3d normal = cross;
  if (normalise)
  {
    normal = OdGeVector3d();
    if (composition == kVectorCompositionCross || composition == kVectorCompositionDirect)
      geNormalizeVectorCross(OdGeVectorCross3d(cross), normal, tol.equalVector());
  }
  pPlane->m_origin = origin;
  pPlane->m_normal = normal;
}

// The ends of both entities lie in one plane when the two diagonals of the
// quadrilateral they make cross.
bool diagonalsCross(const OdGePoint3d& as, const OdGeVector3d& c, const OdGePoint3d& bs, const OdGeVector3d& d,
                    const OdGeTol& tol)
{
  // Each line is given by a point and a direction, so c and d must be the vectors that start at
  // these very points. Parallel diagonals do not cross although their ends are coplanar, so the
  // caller deals with that case beforehand.
  const OdGeLine3d first(as, c), second(bs, d);
  OdGePoint3d crossing;
  return first.intersectWith(second, crossing, tol);
}
} // namespace

// Takes step k of n equal steps from a to b: from 0 to 8 with k = 1 and n = 4, the result is 0 *
// 0.75 + 8 * 1 / 4 = 2. k is not limited to 0..n, so other values extrapolate. With n zero the
// point is left as it was.
bool CalculatePointOnLine(const OdGePoint2d& a, const OdGePoint2d& b, OdGePoint2d& point, int k, unsigned int n)
{
  if (n == 0)
    return false;
  // Both operands are converted first; dividing the int by the unsigned directly would turn a
  // negative k into a huge positive number.
  const double t = double(k) / double(n);
  point.set(a.x * (1.0 - t) + b.x * k / n, a.y * (1.0 - t) + b.y * k / n);
  return true;
}

bool CalculatePointOnLine(const OdGePoint3d& a, const OdGePoint3d& b, OdGePoint3d& point, int k, unsigned int n)
{
  if (n == 0)
    return false;
  const double t = double(k) / double(n);
  point.set(a.x * (1.0 - t) + b.x * k / n, a.y * (1.0 - t) + b.y * k / n, a.z * (1.0 - t) + b.z * k / n);
  return true;
}

// Weighting both ends, instead of adding a fraction of the difference to a, gives a at t = 0 and b
// at t = 1 without rounding for finite coordinates. Values of t outside 0..1 extrapolate.
bool CalculatePointOnLine(const OdGePoint2d& a, const OdGePoint2d& b, OdGePoint2d& point, double t)
{
  point.set(a.x * (1.0 - t) + b.x * t, a.y * (1.0 - t) + b.y * t);
  return true;
}

bool CalculatePointOnLine(const OdGePoint3d& a, const OdGePoint3d& b, OdGePoint3d& point, double t)
{
  point.set(a.x * (1.0 - t) + b.x * t, a.y * (1.0 - t) + b.y * t, a.z * (1.0 - t) + b.z * t);
  return true;
}

bool IsGeObjectsOnLine(const OdGePoint3d& point, const OdGeLinearEnt3d& line, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus)
{
  return pointOnLine(point, line, tol, composition, pStatus);
}

bool IsGeObjectsOnLine(const OdGePoint2d& point, const OdGeLinearEnt2d& line, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus)
{
  return pointOnLine(point, line, tol, composition, pStatus);
}

bool IsGeObjectsOnLine(const OdGeLinearEnt3d& line, const OdGePoint3d& point, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus)
{
  return pointOnLine(point, line, tol, composition, pStatus);
}

bool IsGeObjectsOnLine(const OdGeLinearEnt2d& line, const OdGePoint2d& point, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus)
{
  return pointOnLine(point, line, tol, composition, pStatus);
}

bool IsGeObjectsOnLine(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus, int* pCount, OdGePoint3d* pPoint,
                       double* pParamA, double* pParamB, OdGeWcsExtents3d* pExtents)
{
  return linesOnLine(a, b, tol, composition, pStatus, pCount, pPoint, pParamA, pParamB, pExtents);
}

bool IsGeObjectsOnLine(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus, int* pCount, OdGePoint2d* pPoint,
                       double* pParamA, double* pParamB, OdGeWcsExtents2d* pExtents)
{
  return linesOnLine(a, b, tol, composition, pStatus, pCount, pPoint, pParamA, pParamB, pExtents);
}

bool IsGeObjectsOnPlane(const OdGePoint3d& point, const OdGeCircArc3d& arc, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  // The offset from the centre is a distance, so the point tolerance decides when it counts as
  // zero; the vector overload uses equalVector instead.
  return vectorAlongArc(point - arc.center(), tol.equalPoint(), arc, tol, composition, pStatus);
}

bool IsGeObjectsOnPlane(const OdGeVector3d& vector, const OdGeCircArc3d& arc, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  return vectorAlongArc(vector, tol.equalVector(), arc, tol, composition, pStatus);
}

// Here the entity's direction plays the part of a plane normal: the vector fits when it is
// perpendicular to the entity. The status counts the degenerate operands, so 2 means a zero vector
// and an entity without length.
bool IsGeObjectsOnPlane(const OdGeVector3d& vector, const OdGeLinearEnt3d& line, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  OdGeLineSeg3d segment;
  if (!geExtractLineSegmentFromLinearObject(line, segment, false, false))
    return answer(false, -1, pStatus);
  const OdGeVector3d d = segment.endPoint() - segment.startPoint();
  const bool degenerate = d.length() <= tol.equalPoint();
  if (vector.length() <= tol.equalVector())
    return answer(true, degenerate ? 2 : 1, pStatus);
  if (degenerate)
    return answer(true, 1, pStatus);
  return answer(composedPerpendicular(vector, d, tol.equalVector(), composition), 0, pStatus);
}

bool IsGeObjectsOnPlane(const OdGeLinearEnt3d& line, const OdGeCircArc3d& arc, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  OdGeLineSeg3d segment;
  if (!geExtractLineSegmentFromLinearObject(line, segment, false, false))
    return answer(false, -1, pStatus);
  const OdGeVector3d d = segment.endPoint() - segment.startPoint();
  const bool arcDegenerate = isDegenerateArc(arc, tol.equalPoint());
  if (d.length() <= tol.equalPoint())
  {
    if (!arcDegenerate)
      return answer(true, 0, pStatus);
    // Both operands are points here, and the status tells whether they coincide (2) or lie apart
    // (1). This comparison uses the global tolerance, so the caller's tol does not affect it.
    return answer(true, segment.startPoint().isEqualTo(arc.center(), OdGeContext::gTol) ? 2 : 1, pStatus);
  }
  if (arcDegenerate)
    return answer(true, 1, pStatus);
  // From here just the entity's direction is tested against the arc's normal; its position no
  // longer takes part.
  return IsGeObjectsOnPlane(d, arc, tol, composition, pStatus);
}

bool IsGeObjectsOnPlane(const OdGeCircArc3d& a, const OdGeCircArc3d& b, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  // An arc without size has no usable normal, so its centre stands in for it as a point. If both
  // are degenerate, the point test gives status 2 for coinciding centres and 1 otherwise.
  if (isDegenerateArc(a, tol.equalVector()))
    return IsGeObjectsOnPlane(a.center(), b, tol, composition, pStatus);
  if (isDegenerateArc(b, tol.equalVector()))
    return IsGeObjectsOnPlane(b.center(), a, tol, composition, pStatus);
  // Parallel normals may point opposite ways, so arcs of opposite sense with normals (0,0,2) and
  // (0,0,-3) agree.
  const OdGeVector3d na = a.normal().normal() * a.radius(), nb = b.normal().normal() * b.radius();
  return answer(composedParallel(na, nb, tol.equalVector(), composition), 0, pStatus);
}

bool IsGeObjectsOnPlane(const OdGeCircArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  return IsGeObjectsOnPlane(point, arc, tol, composition, pStatus);
}

bool IsGeObjectsOnPlane(const OdGeCircArc3d& arc, const OdGeVector3d& vector, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  return IsGeObjectsOnPlane(vector, arc, tol, composition, pStatus);
}

bool IsGeObjectsOnPlane(const OdGeLinearEnt3d& line, const OdGeVector3d& vector, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  return IsGeObjectsOnPlane(vector, line, tol, composition, pStatus);
}

bool IsGeObjectsOnPlane(const OdGeCircArc3d& arc, const OdGeLinearEnt3d& line, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  return IsGeObjectsOnPlane(line, arc, tol, composition, pStatus);
}

// Dispatches on the exact curve types, and a mixed pair is put in line, arc order. For a pair of
// other types the answer is false and the status is not written, so the caller must initialise it.
bool IsGeObjectsOnPlane(const OdGeCurve3d& a, const OdGeCurve3d& b, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
{
  const bool arcA = a.type() == OdGe::kCircArc3d, arcB = b.type() == OdGe::kCircArc3d;
  if (arcA && arcB)
    return IsGeObjectsOnPlane(static_cast<const OdGeCircArc3d&>(a), static_cast<const OdGeCircArc3d&>(b), tol,
                              composition, pStatus);
  if (arcA && isLinear(b))
    return IsGeObjectsOnPlane(static_cast<const OdGeLinearEnt3d&>(b), static_cast<const OdGeCircArc3d&>(a), tol,
                              composition, pStatus);
  if (isLinear(a) && arcB)
    return IsGeObjectsOnPlane(static_cast<const OdGeLinearEnt3d&>(a), static_cast<const OdGeCircArc3d&>(b), tol,
                              composition, pStatus);
  if (isLinear(a) && isLinear(b))
    return IsGeObjectsOnPlane(static_cast<const OdGeLinearEnt3d&>(a), static_cast<const OdGeLinearEnt3d&>(b), tol,
                              composition, pStatus);
  return false;
}

bool IsGeObjectsOnPlane(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus, int* pCount, OdGePoint3d* pPoint,
                        double* pParamA, double* pParamB, OdGeWcsExtents3d* pExtents, OdGePlane3d* pPlane,
                        bool normalise)
{
  put(pExtents, OdGeWcsExtents3d());
  put(pCount, 0);
  OdGeLineSeg3d sa, sb;
  if (!geExtractLineSegmentFromLinearObject(a, sa, false, false) ||
      !geExtractLineSegmentFromLinearObject(b, sb, false, false))
    return answer(false, -1, pStatus);
  const OdGeVector3d da = sa.endPoint() - sa.startPoint(), db = sb.endPoint() - sb.startPoint();
  const double pointTol = tol.equalPoint();
  // A point and a line always fit one plane, so the answer is true without further tests. Status 1
  // adds that the point lies on the other entity or that both are points. Count and extents keep
  // their reset values and the plane is not written.
  if (da.length() <= pointTol)
    return answer(true,
                  db.length() <= pointTol || pointOnLine(sa.startPoint(), b, tol, composition, nullptr) ? 1 : 0,
                  pStatus);
  if (db.length() <= pointTol)
    return answer(true, pointOnLine(sb.startPoint(), a, tol, composition, nullptr) ? 1 : 0, pStatus);

  // These diagonals join the start of each entity to the end of the other. With a from (0,0,0) to
  // (2,0,0) and b from (1,-1,0) to (1,1,0), both are (1,1,0): parallel, although the entities
  // cross at (1,0,0). That is why parallel diagonals get their own branch.
  const OdGeVector3d c = sb.endPoint() - sa.startPoint(), d = sa.endPoint() - sb.startPoint();
  const bool collinear = IsGeObjectsOnLine(a, b, tol, composition);
  const bool joined = c.length() <= pointTol || d.length() <= pointTol;
  const OdGeLineSeg3d diagonalC(sa.startPoint(), sa.startPoint() + c), diagonalD(sb.startPoint(), sb.startPoint() + d);
  unionOfExtents(a, b, pExtents);
  if (collinear || joined || IsParallelTo(diagonalC, diagonalD, tol, composition))
  {
    const bool parallel = IsParallelTo(a, b, tol, composition);
    put(pStatus, parallel && (collinear || joined) ? 1 : 0);
    OdGePoint3d crossing;
    if (reportCrossing(a, b, tol, pCount, pPoint, pParamA, pParamB, crossing))
    {
      putPlane(pPlane, crossing, da.crossProduct(db), tol, composition, normalise);
      return true;
    }
    // For parallel entities da x db vanishes, so the diagonal c supplies the second direction.
    // With a from (0,0,0) to (4,0,0) and b from (0,2,0) to (4,2,0), c is (4,2,0) and the normal
    // (0,0,8). Collinear entities fix no single plane, so the plane is left untouched.
    if (parallel && !collinear)
      putPlane(pPlane, sa.startPoint(), da.crossProduct(c), tol, composition, normalise);
    return collinear || parallel;
  }

  bool parallelKnown = false, parallel = false;
  // The crossing is needed here just for the outputs; without them the diagonals settle the
  // answer. The parallel result is kept so that the last line need not compute it again.
  if (pCount || pPoint || pParamA || pParamB || pPlane)
  {
    parallel = IsParallelTo(a, b, tol, composition);
    parallelKnown = true;
    OdGePoint3d crossing;
    if (reportCrossing(a, b, tol, pCount, pPoint, pParamA, pParamB, crossing))
    {
      putPlane(pPlane, crossing, da.crossProduct(db), tol, composition, normalise);
      return answer(true, 0, pStatus);
    }
    if (parallel)
      putPlane(pPlane, sa.startPoint(), da.crossProduct(c), tol, composition, normalise);
  }
  put(pStatus, 0);
  // Crossing diagonals prove the four ends coplanar even where no crossing of the entities was
  // found. If they do not cross, parallel entities still share a plane.
  if (diagonalsCross(sa.startPoint(), c, sb.startPoint(), d, tol))
    return true;
  return parallelKnown ? parallel : IsParallelTo(a, b, tol, composition);
}

bool GetGeObjectMaximalDeviationFromLinearObject(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b,
                                                 double& deviation, double tol)
{
  return deviationFromLine(a, b, deviation, tol);
}

bool GetGeObjectMaximalDeviationFromLinearObject(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b,
                                                 double& deviation, double tol)
{
  return deviationFromLine(a, b, deviation, tol);
}
} // namespace WyCurvesHelper
