/*
 * Judges from a segment's two ends whether its inside is worth searching for snap points, and how.
 * The straight case is settled first and has no tangent point. A bent segment is judged by signs:
 * the pick's offsets along the end tangents decide on a perpendicular, those along the end normals
 * on a tangent. Only when the pick is on the inner side at both ends do the signs not settle the
 * tangent, and the helpers compare it with planes built from the end frames.
 */
#include "curves/constructions/WyConstructionsSplinePrivate.h"

#include "curves/constructions/WyConstructionsPrivate.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "ext/GeExtVector.h"
#include "intersect/WyIntersectPlanes.h"

namespace WyCurvesHelper
{
namespace
{
void writeKind(int* pKind, int kind)
{
  if (pKind)
    *pKind = kind;
}

// A twisted segment: the pick lies behind both planes through the common
// line's ends and the segment's end points.
bool isTangentInTwist(const OdGePoint3d& a, const OdGePoint3d& b, const OdGeVector3d& line, const OdGeVector3d& w,
                      const OdGeVector3d& d0, const OdGeVector3d& d1, const SplineFrenetFrame3d& f0,
                      const SplineFrenetFrame3d& f1, const OdGeTol& tol)
{
  const OdGeTol point = Construct::PointTolerance(tol);
  const OdGeVector3d e1 = f1.m_point - a, e0 = f0.m_point - a, g1 = f1.m_point - b, g0 = f0.m_point - b;
  if (!geIsNormalizable(e1, point) || !geIsNormalizable(e0, point) || !geIsNormalizable(g1, point) ||
      !geIsNormalizable(g0, point))
    return false;
  // The factor order follows whether b lies ahead of a along the line, so exchanging the two
  // points gives the same answer. Both end points lie in both planes, so d0 or d1 measures the
  // same signed distance to either.
  const bool forward = line.dotProduct(w) >= 0.0;
  const OdGeVector3d c1 = forward ? e1.crossProduct(e0) : e0.crossProduct(e1);
  const OdGeVector3d c2 = forward ? g0.crossProduct(g1) : g1.crossProduct(g0);
  OdGeVector3d u1, u2;
  return geIsNormalizable(c1, tol, &u1) && geIsNormalizable(c2, tol, &u2) && d1.dotProduct(u1) < 0.0 &&
         d0.dotProduct(u2) < 0.0;
}

// The pick inside both end tangent lines: a tangent point can exist only
// on the corner's side of the chord, and, for a planar segment, only with
// the pick in its plane.
bool isTangentInside(const OdGeVector3d& d0, const OdGeVector3d& d1, const SplineFrenetFrame3d& f0,
                     const SplineFrenetFrame3d& f1, const OdGeTol& tol)
{
  const double eps = tol.equalPoint();
  const OdGeTol point = Construct::PointTolerance(tol);
  OdGeVector3d chord;
  if (!geIsNormalizable(f0.m_point, f1.m_point, point, &chord))
    return false;
  OdGePoint3d a, b;
  OdGeNormal3d line;
  // Each plane passes through an end point square to its normal and so holds the end tangent; for
  // a planar bend the common line stands on the corner where the end tangents meet.
  const OdGePlane3d first{f1.m_point, f1.m_normal}, second{f0.m_point, f0.m_normal};
  if (!WyIntersect::intersectPlanePlane(first, second, a, &b, nullptr, nullptr, line, tol, nullptr))
    return false;
  OdGeVector3d v = chord;
  if (v.rotateBy(Construct::kQuarterTurn, line).dotProduct(d0) <= 0.0)
    return false;
  const OdGeVector3d w = b - a;
  OdGeVector3d unitW;
  double length = 0.0;
  if (geIsNormalizable(w, point, &unitW, &length))
    return isTangentInTwist(a, b, line, w, d0, d1, f0, f1, tol);
  const OdGePoint3d m = a + unitW * length;
  // In a planar segment d0 and d1 have the same component h along the line, so the two one-sided
  // tests together demand -eps/2 < h < eps/2.
  return geIsNormalizable(f1.m_point - m, point) && geIsNormalizable(f0.m_point - m, point) &&
         line.dotProduct(d0) < eps / 2.0 && line.dotProduct(d1) > -eps / 2.0;
}
} // namespace

bool IsPointHasOsnapPointsToSplineSegment(const PickPointSislCurveSegment3dRef& segment, double, double,
                                          const OdGeVector3d& d0, const OdGeVector3d& d1,
                                          const SplineFrenetFrame3d& f0, const SplineFrenetFrame3d& f1,
                                          const OdGeTol& tol, bool& linear, bool linearKnown,
                                          int* pPerpendicularKind, int* pTangentKind)
{
  if (!linearKnown)
  {
    OdGe::ErrorCondition error = OdGe::kOk;
    linear = IsSislCurveSegmentLinear(segment.m_pSegment, tol, &error);
    if (error != OdGe::kOk)
      return false;
  }
  // A positive product means that the distance to the pick falls as the curve runs on.
  const double a0 = f0.m_tangent.dotProduct(d0), a1 = f1.m_tangent.dotProduct(d1);
  if (linear)
  {
    // The ends count here, unlike in the bent case below. On a line from x = 0 to 10, a pick at x
    // = 4 gives 4 and -6, a foot; at x = 12 it gives 12 and 2, none.
    const bool foot = a0 >= 0.0 && a1 <= 0.0;
    writeKind(pPerpendicularKind, foot ? kSegmentSnapSearch : kSegmentSnapNone);
    writeKind(pTangentKind, kSegmentSnapNone);
    return foot;
  }
  const double s0 = f0.m_normal.dotProduct(d0), s1 = f1.m_normal.dotProduct(d1);
  bool result = false;
  if (pPerpendicularKind)
  {
    const bool nearing = a0 > 0.0 && a1 < 0.0;
    result = nearing || (a0 < 0.0 && a1 > 0.0);
    // Only a distance that falls and then rises has its foot at the closest
    // point; a foot where it is greatest is searched.
    *pPerpendicularKind =
      !result ? kSegmentSnapNone : (nearing && (s0 <= 0.0 || s1 <= 0.0) ? kSegmentSnapClosest : kSegmentSnapSearch);
  }
  if (!pTangentKind)
    return result;
  // A pick on different sides of the end tangent lines, or on one of them, needs no further test.
  const bool crosses = (s0 <= 0.0 && s1 >= 0.0) || (s0 >= 0.0 && s1 <= 0.0);
  const bool tangent = crosses || (s0 > 0.0 && s1 > 0.0 && isTangentInside(d0, d1, f0, f1, tol));
  *pTangentKind = tangent ? kSegmentSnapSearch : kSegmentSnapNone;
  return tangent || result;
}
} // namespace WyCurvesHelper
