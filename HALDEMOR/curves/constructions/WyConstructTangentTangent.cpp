#include "curves/constructions/WyConstructTwoObjects.h"

#include <algorithm>
#include <cmath>

#include "curves/constructions/WyConstructTwoObjectsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// The quarter turn in the arcs' common plane: in space about the normal of
// both arcs.
struct TangentPlane2d
{
  OdGeVector2d Turn(const OdGeVector2d& v) const { return QuarterTurn(v); }
};

struct TangentPlane3d
{
  OdGeVector3d normal;

  OdGeVector3d Turn(const OdGeVector3d& v) const { return QuarterTurn(v, normal); }
};

bool FrameOf(const OdGeCircArc2d&, const OdGeCircArc2d&, const OdGeTol&, TangentPlane2d&)
{
  return true;
}

// The common unit normal of two arcs in parallel planes: the sum of their
// normals, or the difference when they face apart.
bool FrameOf(const OdGeCircArc3d& a, const OdGeCircArc3d& b, const OdGeTol& tol, TangentPlane3d& plane)
{
  const OdGeVector3d n1 = a.normal(), n2 = b.normal();
  return geNormalize(n1.dotProduct(n2) >= 0.0 ? n1 + n2 : n1 - n2, plane.normal,
                     OdGeTol(tol.equalVector(), tol.equalVector()));
}

// The two tangents of one kind as candidates: line 0 touches the second
// arc on the positive side of the centre line, line 1 on the other.
template <class Point, class Arc>
class TLineTangentTangentToArcsCalculator
{
public:
  typedef decltype(Point() - Point()) Vector;

  TLineTangentTangentToArcsCalculator(const Arc& arc1, ExtendPoint e1, const Arc& arc2, ExtendPoint e2,
                                      const Vector& u, const Vector& p, double d, const OdGeTol& tol)
    : m_arc1(arc1), m_arc2(arc2), m_e1(e1), m_e2(e2), m_u(u), m_p(p), m_d(d),
      m_c1(arc1.center()), m_c2(arc2.center()), m_r1(arc1.radius()), m_r2(arc2.radius()), m_tol(tol)
  {
  }

  // The outer tangents: parallel to the centre line for equal radii, else
  // with the unit normals e = k u ± sqrt(1 - k²) p, k = (r1 - r2) / d, that
  // point from each centre to its tangent point. (The normals in closed form
  // rather than from the crossings of the circle of the radii's difference
  // with the circle over the centres, which lose precision as the
  // difference shrinks.)
  bool NotCrossTangents(Candidate<Point> (&lines)[2]) const
  {
    if (std::fabs(m_r1 - m_r2) <= m_tol.equalVector())
      return Outer(m_p, -m_p, lines);
    const double k = (m_r1 - m_r2) / m_d, squared = 1.0 - k * k;
    if (!(squared > 0.0))
      return false;
    const double h = std::sqrt(squared);
    return Outer(m_u * k + m_p * h, m_u * k - m_p * h, lines);
  }

  // The inner tangents cross the centre line where it is divided in the
  // ratio of the radii; each touches a circle at the foot r² / a from its
  // centre along the line, h = sqrt(r² - (r² / a)²) off it.
  bool CrossTangents(Candidate<Point> (&lines)[2]) const
  {
    const double a1 = m_d * m_r1 / (m_r1 + m_r2), a2 = m_d * m_r2 / (m_r1 + m_r2);
    const double x1 = m_r1 * m_r1 / a1, x2 = m_r2 * m_r2 / a2;
    // Touching circles round to a foot just past the radius: no height then.
    const double h1 = std::sqrt(std::max(0.0, m_r1 * m_r1 - x1 * x1));
    const double h2 = std::sqrt(std::max(0.0, m_r2 * m_r2 - x2 * x2));
    lines[0] = {m_c1 + m_u * x1 - m_p * h1, m_c2 + m_p * h2 - m_u * x2};
    lines[1] = {m_c1 + m_u * x1 + m_p * h1, m_c2 - m_u * x2 - m_p * h2};
    return true;
  }

  // The candidate the pick chooses first, else the other; both of its
  // points must lie on their arcs as the masks extend them.
  bool Accept(const Candidate<Point> (&lines)[2], bool pickSide, Candidate<Point>& accepted) const
  {
    for (const Candidate<Point>& line : {lines[pickSide ? 0 : 1], lines[pickSide ? 1 : 0]})
      if (IsAcceptedOnArc(line.first, m_arc1, m_e1, m_tol) && IsAcceptedOnArc(line.second, m_arc2, m_e2, m_tol))
      {
        accepted = line;
        return true;
      }
    return false;
  }

private:
  // Outer tangents by the unit normals of line 0 and line 1.
  bool Outer(const Vector& n0, const Vector& n1, Candidate<Point> (&lines)[2]) const
  {
    lines[0] = {m_c1 + n0 * m_r1, m_c2 + n0 * m_r2};
    lines[1] = {m_c1 + n1 * m_r1, m_c2 + n1 * m_r2};
    return true;
  }

  const Arc& m_arc1;
  const Arc& m_arc2;
  ExtendPoint m_e1, m_e2;
  Vector m_u, m_p;
  double m_d;
  Point m_c1, m_c2;
  double m_r1, m_r2;
  const OdGeTol& m_tol;
};

// Whether one circle holds the other, and whether they lie apart (so that
// inner tangents exist): strictly in the plane, within the vector
// tolerance in space.
struct Separation
{
  bool contained, apart;
};

Separation SeparationOf(const OdGeCircArc2d&, double r1, double r2, double d, const OdGeTol&)
{
  return {!(std::max(r1, r2) < std::min(r1, r2) + d), r1 + r2 <= d};
}

Separation SeparationOf(const OdGeCircArc3d&, double r1, double r2, double d, const OdGeTol& tol)
{
  const double tv = tol.equalVector();
  return {!(std::max(r1, r2) <= std::min(r1, r2) + d + tv), r1 + r2 + tv < d};
}

template <class Planar, class Arc, class Point, class Segment, class Plane>
bool TangentTangent(const Planar& planar, const Arc& arc1, const Point& pick1, ExtendPoint e1, const Arc& arc2,
                    const Point& pick2, ExtendPoint e2, Segment& result, Plane plane, int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  const OdGeTol& tol = planar.Tol();
  if (!IsUsableArc(arc1, tol) || !IsUsableArc(arc2, tol) || !planar.ArcsInParallelPlanes(arc1, arc2))
    return false;
  decltype(pick1 - pick1) u;
  double d = 0.0;
  if (!geIsNormalizable(arc1.center(), arc2.center(), PointTolerance(tol), &u, &d) ||
      !FrameOf(arc1, arc2, tol, plane))
    return false;
  const double r1 = arc1.radius(), r2 = arc2.radius();
  const Separation separation = SeparationOf(arc1, r1, r2, d, tol);
  if (separation.contained)
    return false;
  typedef TLineTangentTangentToArcsCalculator<Point, Arc> Calculator;
  const auto p = plane.Turn(u);
  const Calculator calculator(arc1, e1, arc2, e2, u, p, d, tol);
  const bool pickSide = p.dotProduct(pick2 - arc2.center()) >= 0.0;
  const bool sameSide = (p.dotProduct(pick1 - arc1.center()) >= 0.0) == pickSide;
  typedef bool (Calculator::*Kind)(Candidate<Point>(&)[2]) const;
  const Kind outer = &Calculator::NotCrossTangents, inner = &Calculator::CrossTangents;
  const Kind kinds[] = {sameSide ? outer : inner, sameSide ? inner : outer};
  // Overlapping or touching circles have no inner tangents.
  for (std::size_t k = 0; k < (separation.apart ? 2 : 1); ++k)
  {
    const Kind kind = separation.apart ? kinds[k] : outer;
    Candidate<Point> lines[2], accepted;
    if ((calculator.*kind)(lines) && calculator.Accept(lines, pickSide, accepted))
      return status.Deliver(result, accepted.first, accepted.second, tol);
  }
  return false;
}

template <class Planar, class Curve, class Point, class Segment, class Plane>
bool TangentTangentOnCurves(const Planar& planar, const Curve& curve1, const Point& pick1, ExtendPoint e1,
                            const Curve& curve2, const Point& pick2, ExtendPoint e2, Segment& result, Plane plane,
                            int* pStatus)
{
  CWyConstructionStatus status(pStatus);
  return OperandKindOf(curve1.type()) == kOperandCircular && OperandKindOf(curve2.type()) == kOperandCircular &&
         TangentTangent(planar, AsArc(curve1), pick1, e1, AsArc(curve2), pick2, e2, result, plane, status.Forward());
}
} // namespace

bool CalculateLineTangentTangentTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1, ExtendPoint e1,
                                   const OdGeCircArc2d& arc2, const OdGePoint2d& pick2, ExtendPoint e2,
                                   OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return TangentTangent(CWyPlanar2d(tol), arc1, pick1, e1, arc2, pick2, e2, result, TangentPlane2d(), pStatus);
}

bool CalculateLineTangentTangentTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1, ExtendPoint e1,
                                   const OdGeCircArc3d& arc2, const OdGePoint3d& pick2, ExtendPoint e2,
                                   OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                   int* pStatus)
{
  return TangentTangent(CWyPlanar3d(tol, composition), arc1, pick1, e1, arc2, pick2, e2, result, TangentPlane3d(),
                        pStatus);
}

bool CalculateLineTangentTangentTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint e1,
                                   const OdGeCurve2d& curve2, const OdGePoint2d& pick2, ExtendPoint e2,
                                   OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return TangentTangentOnCurves(CWyPlanar2d(tol), curve1, pick1, e1, curve2, pick2, e2, result, TangentPlane2d(),
                                pStatus);
}

bool CalculateLineTangentTangentTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint e1,
                                   const OdGeCurve3d& curve2, const OdGePoint3d& pick2, ExtendPoint e2,
                                   OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                   int* pStatus)
{
  return TangentTangentOnCurves(CWyPlanar3d(tol, composition), curve1, pick1, e1, curve2, pick2, e2, result,
                                TangentPlane3d(), pStatus);
}
} // namespace WyCurvesHelper
