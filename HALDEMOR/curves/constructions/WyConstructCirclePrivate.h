// What the circle constructions do differently in the plane and in space:
// the plane the circle lies in (its normal, the quarter turns about it) and
// how the objects are found to lie in one plane; and the pieces they share.
#pragma once
#include <cmath>

#include "curves/classify/WyCurvesPredicatesDirection.h"
#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "curves/constructions/WyConstructCircle.h"
#include "curves/constructions/WyConstructionsPrivate.h"
#include "ext/GeExtTriangle.h"
#include "ge/GePlane3d.h"

namespace WyCurvesHelper
{
namespace Construct
{
class CWyCircleSpace2d
{
public:
  typedef OdGePoint2d Point;
  typedef OdGeVector2d Vector;
  typedef OdGeLinearEnt2d Linear;
  typedef OdGeLineSeg2d Segment;
  typedef OdGeLine2d Line;
  typedef OdGeCircArc2d Circle;
  typedef OdGePoint2dArray Points;

  bool FixPlane(const Point&, const Point&, const Point&, const OdGeTol&) { return true; }
  bool FixPlane(const Vector&, const Vector&, const OdGeTol&) { return true; }
  // Two objects: whether they lie on one line, where they cross.
  bool PairPlane(int, const Linear& a, const Linear& b, const OdGeTol& tol, VectorComposition composition,
                 bool& sameLine, int& count, Point& crossing)
  {
    double paramA = 0.0, paramB = 0.0;
    sameLine = IsGeObjectsOnLine(a, b, tol, composition, nullptr, &count, &crossing, &paramA, &paramB);
    return true;
  }
  void UsePairPlane(int) {}
  void Flip() {}
  Vector Turn(const Vector& v) const { return QuarterTurn(v); }
  void Set(Circle& circle, const Point& centre, double radius) const { circle.set(centre, radius); }
  void SetFacingAway(Circle& circle, const Point& centre, double radius) const { circle.set(centre, radius); }
};

class CWyCircleSpace3d
{
public:
  typedef OdGePoint3d Point;
  typedef OdGeVector3d Vector;
  typedef OdGeLinearEnt3d Linear;
  typedef OdGeLineSeg3d Segment;
  typedef OdGeLine3d Line;
  typedef OdGeCircArc3d Circle;
  typedef OdGePoint3dArray Points;

  // The triangle's plane, as CalculatePlane finds it.
  bool FixPlane(const Point& p1, const Point& p2, const Point& p3, const OdGeTol& tol)
  {
    OdGePlane3d plane;
    if (!CalculatePlane(p1, p2 - p1, p3 - p1, tol.equalVector(), plane, true, true))
      return false;
    m_normal = plane.m_normal;
    return true;
  }
  // The plane two directions span.
  bool FixPlane(const Vector& a, const Vector& b, const OdGeTol& tol)
  {
    return geCalculatePlaneVector(a, b, tol.equalVector(), m_normal, false, true);
  }
  // Two objects in one plane with a usable normal, kept as the pair's
  // plane; on one line when the predicate's state says so.
  bool PairPlane(int pair, const Linear& a, const Linear& b, const OdGeTol& tol, VectorComposition composition,
                 bool& sameLine, int& count, Point& crossing)
  {
    int state = 0;
    double paramA = 0.0, paramB = 0.0;
    OdGePlane3d plane;
    if (!IsGeObjectsOnPlane(a, b, tol, composition, &state, &count, &crossing, &paramA, &paramB, nullptr, &plane,
                            true) ||
        plane.m_normal.isZeroLength(tol))
      return false;
    sameLine = state > 0;
    m_pairNormals[pair] = plane.m_normal;
    m_normal = plane.m_normal;
    return true;
  }
  void UsePairPlane(int pair) { m_normal = m_pairNormals[pair]; }
  void Flip() { m_normal = -m_normal; }
  Vector Turn(const Vector& v) const { return QuarterTurn(v, m_normal); }
  void Set(Circle& circle, const Point& centre, double radius) const { circle.set(centre, m_normal, radius); }
  void SetFacingAway(Circle& circle, const Point& centre, double radius) const
  {
    circle.set(centre, -m_normal, radius);
  }

private:
  Vector m_normal = Vector::kZAxis;
  Vector m_pairNormals[3];
};

// The finite segment of a linear object; a segment of zero length, which
// the SDK does not extract, is taken as it is (a point).
template <class Linear, class Segment>
bool SegmentOf(const Linear& line, Segment& segment)
{
  if (geExtractLineSegmentFromLinearObject(line, segment, false, false))
    return true;
  if (line.type() != OdGe::kLineSeg2d && line.type() != OdGe::kLineSeg3d)
    return false;
  segment = static_cast<const Segment&>(line);
  return true;
}

// The one crossing of two infinite lines.
template <class Line, class Point>
bool CrossingOfLines(const Line& a, const Line& b, const OdGeTol& tol, Point& crossing)
{
  int count = 0;
  OdArray<Point, OdMemoryAllocator<Point>> points;
  if (!WyIntersect::intersectLineLine(a, b, WyIntersect::kExtendNone, WyIntersect::kExtendNone, &count, &points,
                                      nullptr, nullptr, nullptr, tol, false, true) ||
      count != 1 || points.size() != 1)
    return false;
  crossing = points[0];
  return true;
}

// A circle delivered: status 1 when its diameter is within the vector
// tolerance, else the status stays as it is; none with a centre or radius
// that is not finite.
template <class Space>
bool DeliverCircle(CWyConstructionStatus& status, const Space& space, typename Space::Circle& circle,
                   const typename Space::Point& centre, double radius, const OdGeTol& tol, bool facingAway = false)
{
  if (!IsFinite(centre) || !std::isfinite(radius))
    return status.Fail();
  if (facingAway)
    space.SetFacingAway(circle, centre, radius);
  else
    space.Set(circle, centre, radius);
  return status.DeliverCircle(radius, tol);
}
} // namespace Construct
} // namespace WyCurvesHelper
