// What the two-object constructions do differently in the plane and in
// space: whether the operands lie in one plane (always in 2D), and the
// one-object constructions they fall back on or build from.
#pragma once
#include <cmath>

#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "curves/constructions/WyConstructPerpendicular.h"
#include "curves/constructions/WyConstructTangent.h"
#include "curves/constructions/WyConstructionsPrivate.h"

namespace WyCurvesHelper
{
namespace Construct
{
class CWyPlanar2d
{
public:
  explicit CWyPlanar2d(const OdGeTol& tol) : m_tol(tol) {}

  bool LineInArcPlane(const OdGeLinearEnt2d&, const OdGeLineSeg2d&, const OdGeCircArc2d&) const { return true; }
  bool ArcsInParallelPlanes(const OdGeCircArc2d&, const OdGeCircArc2d&) const { return true; }
  bool PerpendicularFromPoint(const OdGePoint2d& point, const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                              ExtendPoint e, OdGeLineSeg2d& result, int* pStatus) const
  {
    return CalculateLinePerpendicularTo(point, arc, pick, e, result, m_tol, pStatus);
  }
  bool TangentFromPoint(const OdGePoint2d& point, const OdGeCircArc2d& arc, const OdGePoint2d& pick, ExtendPoint e,
                        OdGeLineSeg2d& result) const
  {
    return CalculateLineTangentTo(point, arc, pick, e, result, m_tol);
  }
  const OdGeTol& Tol() const { return m_tol; }

private:
  const OdGeTol& m_tol;
};

class CWyPlanar3d
{
public:
  CWyPlanar3d(const OdGeTol& tol, VectorComposition composition) : m_tol(tol), m_composition(composition) {}

  // The line's direction along the arc's plane and its segment's start in
  // it, within the vector tolerance.
  bool LineInArcPlane(const OdGeLinearEnt3d& line, const OdGeLineSeg3d& segment, const OdGeCircArc3d& arc) const
  {
    return IsGeObjectsOnPlane(line, arc, m_tol, m_composition) &&
           std::fabs(arc.normal().dotProduct(segment.startPoint() - arc.center())) <= m_tol.equalVector();
  }
  bool ArcsInParallelPlanes(const OdGeCircArc3d& a, const OdGeCircArc3d& b) const
  {
    return IsGeObjectsOnPlane(a, b, m_tol, m_composition);
  }
  bool PerpendicularFromPoint(const OdGePoint3d& point, const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                              ExtendPoint e, OdGeLineSeg3d& result, int* pStatus) const
  {
    return CalculateLinePerpendicularTo(point, arc, pick, e, result, m_tol, m_composition, pStatus);
  }
  bool TangentFromPoint(const OdGePoint3d& point, const OdGeCircArc3d& arc, const OdGePoint3d& pick, ExtendPoint e,
                        OdGeLineSeg3d& result) const
  {
    return CalculateLineTangentTo(point, arc, pick, e, result, m_tol, m_composition);
  }
  const OdGeTol& Tol() const { return m_tol; }
  VectorComposition Composition() const { return m_composition; }

private:
  const OdGeTol& m_tol;
  VectorComposition m_composition;
};

// The linear operand's segment and unit direction, and a usable arc in its
// plane: what both constructions from a linear object to an arc need.
template <class Planar, class Linear, class Segment, class Vector, class Arc>
bool LinearBesideArc(const Planar& planar, const Linear& line, const Arc& arc, Segment& segment, Vector& direction)
{
  const OdGeTol& tol = planar.Tol();
  return SegmentAndDirection(line, segment, direction, PointTolerance(tol)) && IsUsableArc(arc, tol) &&
         planar.LineInArcPlane(line, segment, arc);
}

// A candidate line: its point on the first operand and on the second.
template <class Point>
struct Candidate
{
  Point first, second;
};
} // namespace Construct
} // namespace WyCurvesHelper
