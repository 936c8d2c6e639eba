/*
 * Finds the circle that touches three linear objects, in 2D and 3D, with one pick per object
 * choosing among the candidates. The public overloads funnel into ThreeTangent, which runs one
 * CWyThreeTangentCircle on a space type that supplies the 2D or 3D geometry. Calculate first fills
 * the segments, units and pairwise crossings, and the branch it then takes relies on them: a
 * triangle, a parallel pair with a crossing object, or a circle of two objects checked against the
 * third. The overloads for general curves accept only linear ones, and the osnap overloads also
 * require tangent mode on all three.
 */
#include "curves/constructions/WyConstructCircle.h"

#include <algorithm>

#include "curves/constructions/WyConstructCirclePrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// Pairs of objects by index: pair p is objects p and p + 1 (mod 3); its
// crossing is A for (1, 2), B for (2, 3), C for (3, 1).
const int kPairs = 3;

// The points each pick's place along its object gives the three outside
// circles (circle 0 touches side A-B, 1 side B-C, 2 side C-A); the places are
// beyond the first corner, on the side, beyond the second corner as
// RegionOf numbers them.
const int kScores[3][3][3] = {
  {{3, 1, 2}, {2, 1, 3}, {1, 3, 2}},
  {{2, 3, 1}, {3, 2, 1}, {2, 1, 3}},
  {{1, 2, 3}, {1, 3, 2}, {3, 2, 1}},
};

// The values double as the middle index of kScores, so their order has to match the order of its
// rows.
enum Region
{
  kRegionBeyondFirst,
  kRegionOnSide,
  kRegionBeyondSecond
};

// One parallel pair: the object crossing it, the objects P and Q lie on
// (the lower-numbered of the pair first), the crossings that are P and Q,
// the deciding pick and the two objects of the fallback circle.
struct ParallelCase
{
  // Indices are zero-based, and pick is always the pick made on object P.
  int crossingObject, pObject, qObject, pCrossing, qCrossing, pick, fallbackA, fallbackB;
};

// Row p serves parallel pair p. In row 0 objects 0 and 1 are parallel and object 2 crosses them:
// crossing 2, of objects 2 and 0, is P, and crossing 1, of objects 1 and 2, is Q. The fallback
// pair holds the crossing object and one of the parallels, because two parallels on one line would
// be refused by the two-object construction.
const ParallelCase kParallelCases[kPairs] = {
  {2, 0, 1, 2, 1, 0, 0, 2},
  {0, 1, 2, 0, 2, 1, 0, 1},
  {1, 0, 2, 0, 1, 0, 0, 1},
};

// Returns v or -v, whichever has a non-negative component along n, or a non-positive one when
// positive is false. A v perpendicular to n comes back unchanged for true and reversed for false.
template <class Vector>
Vector Toward(const Vector& v, const Vector& n, bool positive)
{
  return (v.dotProduct(n) >= 0.0) == positive ? v : -v;
}

// Holds the line and pick arrays by reference, so they must outlive the object. Calculate is the
// way in: the private methods read member arrays that it has to fill first.
template <class Space>
class CWyThreeTangentCircle
{
public:
  typedef typename Space::Point Point;
  typedef typename Space::Vector Vector;
  typedef typename Space::Linear Linear;
  typedef typename Space::Circle Circle;

  CWyThreeTangentCircle(const Linear* (&lines)[3], const Point (&picks)[3], const OdGeTol& tol,
                        VectorComposition composition, int* pStatus)
    : m_lines(lines), m_picks(picks), m_tol(tol), m_composition(composition), m_status(pStatus)
  {
  }

  bool Calculate(Circle& circle)
  {
    // A NaN or infinite pick would slip through the sign tests further down as an ordinary answer,
    // so it is refused here.
    if (!IsFinite(m_picks[0]) || !IsFinite(m_picks[1]) || !IsFinite(m_picks[2]))
      return false;
    int lineCount = 0;
    for (int i = 0; i < 3; ++i)
    {
      if (!SegmentOf(*m_lines[i], m_segments[i]))
        return false;
      // An object too short to have a direction is treated as a point at its start; its unit
      // vector must not be used afterwards.
      m_isLine[i] = geIsNormalizable(m_segments[i].endPoint() - m_segments[i].startPoint(), PointTolerance(m_tol),
                                     &m_units[i]);
      lineCount += m_isLine[i];
    }
    // Three points: the circle is built from the three start points, and the picks play no part.
    if (lineCount == 0)
      return geCreateGeObject(m_segments[0].startPoint(), m_segments[1].startPoint(), m_segments[2].startPoint(),
                              m_tol, circle, true);
    // With points and lines mixed, the two-object construction refuses an object without a
    // direction. A circle therefore comes out only when the third object is the single point and
    // lies on the circle of the first two.
    if (lineCount < 3)
      return TwoObjectCircle(0, 1, circle);
    int onOneLine = 0;
    for (int p = 0; p < kPairs; ++p)
    {
      // Records for each pair whether it shares a line, how many crossings it has and where; the
      // space also keeps the pair's plane for UsePairPlane.
      if (!m_space.PairPlane(p, *m_lines[p], *m_lines[(p + 1) % 3], m_tol, m_composition, m_sameLine[p], m_counts[p],
                             m_crossings[p]))
        return false;
      onOneLine += m_sameLine[p];
    }
    // Two coincident pairs put all three objects on one line, which leaves no circle to find.
    if (onOneLine >= 2)
      return false;
    // The two objects sharing a line count as one, so the pair handed on must not be that one. If
    // objects 0 and 1 coincide, 0 and 2 are used; otherwise 0 and 1 are distinct.
    if (onOneLine == 1)
      return m_sameLine[0] ? TwoObjectCircle(0, 2, circle) : TwoObjectCircle(0, 1, circle);
    // parallelPair keeps the last pair found, so it is meaningful only when the count is exactly
    // 1.
    int parallelCount = 0, parallelPair = 0;
    for (int p = 0; p < kPairs; ++p)
      if (IsParallelTo(*m_lines[p], *m_lines[(p + 1) % 3], m_tol, m_composition))
      {
        ++parallelCount;
        parallelPair = p;
      }
    switch (parallelCount)
    {
    case 0:
      return Triangle(circle);
    case 1:
      return BetweenParallels(kParallelCases[parallelPair], circle);
    case 3:
      // No two on one line: the circle between the first two touches the
      // third only where the third lies on one of them, which it does not.
      return TwoObjectCircle(0, 1, circle);
    // Two parallel pairs without the third can arise only from the tolerance, as exact parallelism
    // carries over from pair to pair.
    default:
      return false;
    }
  }

private:
  // The circle of objects i and j, delivered only when it touches the third
  // object too (as a point or a line).
  bool TwoObjectCircle(int i, int j, Circle& circle)
  {
    // A local circle keeps the caller's one unchanged when the touch test below fails.
    Circle candidate;
    if (!CalculateCircleTangentTangentTo(*m_lines[i], m_picks[i], WyIntersect::kExtendNone, *m_lines[j], m_picks[j],
                                         WyIntersect::kExtendNone, OdGeX::optional_value<const double>(), candidate,
                                         m_tol, m_composition, m_status.Forward()))
      return false;
    // The three indices add up to 3, so objects 0 and 2 leave 1.
    const int k = 3 - i - j;
    const Point start = m_segments[k].startPoint(), centre = candidate.center();
    const Vector offset = centre - start;
    // For a line, the part of the offset along its unit is removed, leaving the perpendicular
    // distance to the unbounded line; for a point it is the plain distance.
    const double distance =
      m_isLine[k] ? (offset - m_units[k] * m_units[k].dotProduct(offset)).length() : offset.length();
    // The tolerance grows with the circle: at radius 9 ten times equalPoint is allowed. The
    // negated comparison also rejects a NaN distance.
    if (!(std::fabs(distance - candidate.radius()) <= m_tol.equalPoint() * (1.0 + candidate.radius())))
      return m_status.Fail();
    circle = candidate;
    return true;
  }

  // The circle inside the triangle or one of the three outside it.
  bool Triangle(Circle& circle)
  {
    // Lines that are not parallel can still miss each other in 3D, and without all three crossings
    // there is no triangle to work on.
    if (!m_counts[0] || !m_counts[1] || !m_counts[2])
      return TwoObjectCircle(0, 1, circle);
    const Point(&corner)[3] = m_crossings; // A, B, C
    // Side C-A lies on object 1, A-B on object 2, B-C on object 3.
    const double sides[3] = {corner[0].distanceTo(corner[2]), corner[1].distanceTo(corner[0]),
                             corner[2].distanceTo(corner[1])};
    bool isShort[3];
    int shortCount = 0;
    // Testing for not greater than counts a NaN length as short too.
    for (int i = 0; i < 3; ++i)
      shortCount += isShort[i] = !(sides[i] > m_tol.equalVector());
    // All three objects pass through one point within tolerance, so the triangle has no size.
    if (shortCount == 3)
      return false;
    if (shortCount == 1)
      return isShort[2] ? TwoObjectCircle(0, 2, circle) : TwoObjectCircle(0, 1, circle);
    // Inward normals of the sides, and the side directions from C to A, A to
    // B, B to C.
    Vector n[3], t[3];
    // Object i carries corners i and i + 2, so corner i + 1 is the opposite one and shows which
    // way is inwards. The pair's plane has to be selected before Turn, which works in the current
    // plane.
    for (int i = 0; i < 3; ++i)
    {
      m_space.UsePairPlane(i);
      n[i] = Toward(m_space.Turn(m_units[i]), corner[(i + 1) % 3] - corner[i], true);
    }
    // Needs the finished normals, since t[0] already reads n[2]. Going from C to A means going
    // inwards from side B-C, so the inward normal of that side fixes the direction.
    for (int i = 0; i < 3; ++i)
      t[i] = Toward(m_units[i], n[(i + 2) % 3], true);
    const int regions[3] = {RegionOf(t[0], corner[0], corner[2], m_picks[0]),
                            RegionOf(t[1], corner[1], corner[0], m_picks[1]),
                            RegionOf(t[2], corner[2], corner[1], m_picks[2])};
    // The inner circle is taken when the first pick and at least one other lie on their sides.
    // Despite its name, the function called delivers the circle inside the triangle.
    if (regions[0] == kRegionOnSide && (regions[1] == kRegionOnSide || regions[2] == kRegionOnSide))
      return CalculateCircleByTriangleOutscribed(corner[2], corner[0], corner[1], m_tol, circle);
    // Picks beyond A on object 1, on side A-B and beyond B on object 3 add {3,1,2}, {3,2,1} and
    // {3,2,1} to {9,5,4}, so circle 0 wins.
    int best = 0, totals[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c)
    {
      for (int pick = 0; pick < 3; ++pick)
        totals[c] += kScores[pick][regions[pick]][c];
      // The strict comparison leaves a tie with the lower circle: picks beyond A, B and C on
      // objects 1, 2 and 3 total {6,6,6} and give circle 0.
      if (totals[c] > totals[best])
        best = c;
    }
    return Outside(best, corner, n, t, circle);
  }

  // Where a pick lies along its object, whose side runs along t from the
  // near corner to the far one: beyond the far corner, before the near one,
  // else on the side (either corner included).
  static int RegionOf(const Vector& t, const Point& far, const Point& near, const Point& pick)
  {
    if (t.dotProduct(pick - far) > 0.0)
      return kRegionBeyondFirst;
    return t.dotProduct(pick - near) < 0.0 ? kRegionBeyondSecond : kRegionOnSide;
  }

  // Outside circle c touches the side from corner c to corner c + 1; its
  // centre is where the external bisectors at those corners cross.
  bool Outside(int c, const Point (&corner)[3], const Vector (&n)[3], const Vector (&t)[3], Circle& circle)
  {
    const Point& x = corner[c];
    const Point& y = corner[(c + 1) % 3];
    const double length = y.distanceTo(x);
    Point centre;
    // Both vectors in each sum have the side's length, so the sum bisects the angle between them.
    // With C (0,0), A (3,0) and B (0,4), circle 0 uses (-3,4) + (5,0) = (2,4) at A and (3,-4) +
    // (0,5) = (3,1) at B; the lines cross at (6,6).
    if (!CrossingOfLines(typename Space::Line(x, (y - x) + t[c] * length),
                         typename Space::Line(y, (x - y) - t[(c + 2) % 3] * length), m_tol, centre))
      return false;
    m_space.UsePairPlane(c);
    // The centre lies outside the side, so measuring from it along the inward normal gives a
    // positive radius, 6 in the example above.
    return DeliverCircle(m_status, m_space, circle, centre, n[(c + 1) % 3].dotProduct(x - centre), m_tol, true);
  }

  // A parallel pair crossed by the third object: the circle between the
  // pair, on the deciding pick's side of the crossing object.
  bool BetweenParallels(const ParallelCase& pc, Circle& circle)
  {
    if (!m_counts[pc.pCrossing] || !m_counts[pc.qCrossing])
      return false;
    const Point p = m_crossings[pc.pCrossing], q = m_crossings[pc.qCrossing];
    Vector v;
    double s = 0.0;
    // When P and Q merge, or the pair shares one line, there is no band to fit a circle into, and
    // the row's fallback pair is tried instead.
    if (!geNormalize(q - p, v, PointTolerance(m_tol), &s) ||
        IsGeObjectsOnLine(*m_lines[pc.pObject], *m_lines[pc.qObject], m_tol, m_composition))
      return TwoObjectCircle(pc.fallbackA, pc.fallbackB, circle);
    const Vector d1 = m_segments[0].endPoint() - m_segments[0].startPoint();
    const Vector d2 = m_segments[1].endPoint() - m_segments[1].startPoint();
    // Two parallel directions span no plane, so q - p, which runs along the crossing object,
    // always takes one of the two places.
    if (!(pc.crossingObject == 0 ? m_space.FixPlane(q - p, d2, m_tol) : m_space.FixPlane(d1, q - p, m_tol)))
      return false;
    const Vector dP = m_segments[pc.pObject].endPoint() - m_segments[pc.pObject].startPoint();
    const Vector n = Toward(m_space.Turn(m_units[pc.crossingObject]), dP, false);
    // Tells on which side of the crossing object the pick lies. A pick exactly on it counts as
    // positive, the side that object P's own direction points away from.
    const bool positive = n.dotProduct(m_picks[pc.pick] - p) >= 0.0;
    const Vector wP = Toward(m_units[pc.pObject], n, positive), wQ = Toward(m_units[pc.qObject], n, positive);
    Point centre;
    // Bisects the two angles on the pick's side. With P (0,0), Q (0,4), both parallels along x and
    // a pick at x = 10, the directions are (4,4) and (4,-4); they cross at (2,2), at distance 2
    // from the crossing object.
    if (!CrossingOfLines(typename Space::Line(p, (q - p) + wP * s), typename Space::Line(q, (p - q) + wQ * s), m_tol,
                         centre))
      return false;
    return DeliverCircle(m_status, m_space, circle, centre, std::fabs(n.dotProduct(p - centre)), m_tol);
  }

  const Linear* (&m_lines)[3];
  const Point (&m_picks)[3];
  const OdGeTol& m_tol;
  VectorComposition m_composition;
  CWyConstructionStatus m_status;
  Space m_space;
  typename Space::Segment m_segments[3];
  // m_units[i] is valid only where m_isLine[i] is set.
  Vector m_units[3];
  bool m_isLine[3] = {false, false, false};
  bool m_sameLine[3] = {false, false, false};
  int m_counts[3] = {0, 0, 0};
  // m_crossings[p] may be read only where m_counts[p] is not zero.
  Point m_crossings[3];
};

template <class Space>
bool ThreeTangent(const typename Space::Linear& line1, const typename Space::Point& pick1,
                  const typename Space::Linear& line2, const typename Space::Point& pick2,
                  const typename Space::Linear& line3, const typename Space::Point& pick3,
                  typename Space::Circle& circle, const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  // These arrays live until the end of the return statement's call, as the solver's references
  // require.
  const typename Space::Linear* lines[3] = {&line1, &line2, &line3};
  const typename Space::Point picks[3] = {pick1, pick2, pick3};
  return CWyThreeTangentCircle<Space>(lines, picks, tol, composition, pStatus).Calculate(circle);
}

template <class Space, class Curve>
bool ThreeTangentOnCurves(const Curve& curve1, const typename Space::Point& pick1, const Curve& curve2,
                          const typename Space::Point& pick2, const Curve& curve3,
                          const typename Space::Point& pick3, typename Space::Circle& circle, const OdGeTol& tol,
                          VectorComposition composition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  // The kind is checked for all three curves before AsLinear treats them as linear.
  for (const Curve* curve : {&curve1, &curve2, &curve3})
    if (OperandKindOf(curve->type()) != kOperandLinear)
      return false;
  return ThreeTangent<Space>(AsLinear(curve1), pick1, AsLinear(curve2), pick2, AsLinear(curve3), pick3, circle, tol,
                             composition, status.Forward());
}

bool AllTangent(CWyOsnapPoint::OsnapMode mode1, CWyOsnapPoint::OsnapMode mode2, CWyOsnapPoint::OsnapMode mode3)
{
  return mode1 == CWyOsnapPoint::kOsnapTangent && mode2 == CWyOsnapPoint::kOsnapTangent &&
         mode3 == CWyOsnapPoint::kOsnapTangent;
}
} // namespace

// The unnamed ExtendPoint arguments have no effect: the lines are always handled without extension
// modes.
bool CalculateCircleTangentTangentTangentTo(const OdGeLinearEnt2d& line1, const OdGePoint2d& pick1, ExtendPoint,
                                            const OdGeLinearEnt2d& line2, const OdGePoint2d& pick2, ExtendPoint,
                                            const OdGeLinearEnt2d& line3, const OdGePoint2d& pick3, ExtendPoint,
                                            OdGeCircArc2d& circle, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus)
{
  return ThreeTangent<CWyCircleSpace2d>(line1, pick1, line2, pick2, line3, pick3, circle, tol, composition, pStatus);
}

bool CalculateCircleTangentTangentTangentTo(const OdGeLinearEnt3d& line1, const OdGePoint3d& pick1, ExtendPoint,
                                            const OdGeLinearEnt3d& line2, const OdGePoint3d& pick2, ExtendPoint,
                                            const OdGeLinearEnt3d& line3, const OdGePoint3d& pick3, ExtendPoint,
                                            OdGeCircArc3d& circle, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus)
{
  return ThreeTangent<CWyCircleSpace3d>(line1, pick1, line2, pick2, line3, pick3, circle, tol, composition, pStatus);
}

bool CalculateCircleTangentTangentTangentTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint,
                                            const OdGeCurve2d& curve2, const OdGePoint2d& pick2, ExtendPoint,
                                            const OdGeCurve2d& curve3, const OdGePoint2d& pick3, ExtendPoint,
                                            OdGeCircArc2d& circle, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus)
{
  return ThreeTangentOnCurves<CWyCircleSpace2d>(curve1, pick1, curve2, pick2, curve3, pick3, circle, tol,
                                                composition, pStatus);
}

bool CalculateCircleTangentTangentTangentTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint,
                                            const OdGeCurve3d& curve2, const OdGePoint3d& pick2, ExtendPoint,
                                            const OdGeCurve3d& curve3, const OdGePoint3d& pick3, ExtendPoint,
                                            OdGeCircArc3d& circle, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus)
{
  return ThreeTangentOnCurves<CWyCircleSpace3d>(curve1, pick1, curve2, pick2, curve3, pick3, circle, tol,
                                                composition, pStatus);
}

bool CalculateCircleOsnapOsnapOsnapTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint e1,
                                      CWyOsnapPoint::OsnapMode mode1, const OdGeCurve2d& curve2,
                                      const OdGePoint2d& pick2, ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
                                      const OdGeCurve2d& curve3, const OdGePoint2d& pick3, ExtendPoint e3,
                                      CWyOsnapPoint::OsnapMode mode3, OdGeCircArc2d& circle, const OdGeTol& tol,
                                      VectorComposition composition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  // The short circuit keeps the construction from running, and the circle from changing, unless
  // all three modes are tangent.
  return AllTangent(mode1, mode2, mode3) &&
         CalculateCircleTangentTangentTangentTo(curve1, pick1, e1, curve2, pick2, e2, curve3, pick3, e3, circle, tol,
                                                composition, status.Forward());
}

bool CalculateCircleOsnapOsnapOsnapTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint e1,
                                      CWyOsnapPoint::OsnapMode mode1, const OdGeCurve3d& curve2,
                                      const OdGePoint3d& pick2, ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
                                      const OdGeCurve3d& curve3, const OdGePoint3d& pick3, ExtendPoint e3,
                                      CWyOsnapPoint::OsnapMode mode3, OdGeCircArc3d& circle, const OdGeTol& tol,
                                      VectorComposition composition, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  return AllTangent(mode1, mode2, mode3) &&
         CalculateCircleTangentTangentTangentTo(curve1, pick1, e1, curve2, pick2, e2, curve3, pick3, e3, circle, tol,
                                                composition, status.Forward());
}
} // namespace WyCurvesHelper
