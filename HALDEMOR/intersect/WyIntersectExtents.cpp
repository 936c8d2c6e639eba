/*
 * Classifies points, boxes, elliptic arcs and spline-library curves against axis-aligned boxes. A
 * test of one point against a box's tolerance band is the base that the point, box and arc forms
 * share. Two boxes are first sorted by whether either has shrunk to a point; then mode 0 compares
 * their spheres and the other modes their overlap. An arc is met with the box's four edges and, if
 * it meets none, judged by its start point, while a spline goes to the clipper. No state is kept
 * between calls, and growing a box changes a copy.
 */
#include "intersect/WyIntersectExtents.h"

#include <algorithm>
#include <type_traits>

#include "core/WySislAutoPtr.h"
#include "intersect/WyCurvesClipSisl.h"
#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "intersect/WyIntersectEllipse.h"
#include "intersect/WyIntersectPlanes.h"

namespace WyIntersect
{
namespace
{
// The values go out unchanged as the result codes of the point forms, so callers depend on the
// numbers.
enum Band
{
  kOutside = 0,
  kOnBand = 1,
  kInside = 2
};

template <class Point>
constexpr unsigned int dims()
{
  return std::is_same<Point, OdGePoint2d>::value ? 2 : 3;
}

// The band reaches t to both sides of each face. For a box from 0 to 10 and t 0.1, a coordinate of
// 10.2 is outside, 10.05 and 9.95 are on the band and 5 is inside. An axis on the band does not
// end the loop, since a later one can still put the point outside. A box thinner than 2t on some
// axis has no strict inside.
template <class Box, class Point>
Band band(const Box& box, const Point& p, double t)
{
  bool inside = true;
  for (unsigned int i = 0; i < dims<Point>(); ++i)
  {
    if (p[i] < box.minPoint()[i] - t || p[i] > box.maxPoint()[i] + t)
      return kOutside;
    inside = inside && p[i] > box.minPoint()[i] + t && p[i] < box.maxPoint()[i] - t;
  }
  return inside ? kInside : kOnBand;
}

template <class Box, class Point>
int extentsPoint(const Box& box, const Point& p, Point* pCorner, const OdGeTol& tol)
{
  const Band b = band(box, p, tol.equalPoint());
  if (b == kOnBand && pCorner)
  {
    Point centre;
    WyCurvesHelper::CalculatePointOnLine(box.minPoint(), box.maxPoint(), centre, 0.5);
    // For a box from (0,0) to (10,4) the centre is (5,2), so the point (10,1) gives the corner
    // (10,0).
    for (unsigned int i = 0; i < dims<Point>(); ++i)
      (*pCorner)[i] = p[i] >= centre[i] ? box.maxPoint()[i] : box.minPoint()[i];
  }
  return b;
}

OdGePoint3d centre(const OdGeExtents3d& box)
{
  return box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5;
}

// Each corner moved outwards along the unit diagonal by 15 % of half the
// diagonal; false for a diagonal that cannot be normalised.
bool grow(OdGeExtents3d& box)
{
  OdGeNormal3d unit;
  double length = 0.0;
  if (!WyCurvesHelper::Normalize(box.maxPoint() - box.minPoint(), unit, OdGeTol(0.0, 0.0), &length))
    return false;
  // The step is 0.075 of the box's size on each axis: a box of 10 by 20 by 0 grows by 0.75, 1.5
  // and 0 at either end, so a flat box stays flat.
  const OdGeVector3d step = OdGeVector3d(unit.x, unit.y, unit.z) * (0.15 * 0.5 * length);
  box.set(box.minPoint() - step, box.maxPoint() + step);
  return true;
}

// A point P against the box: spheres in mode 0, else the band (mode 2
// growing the box first). inside is the code for P inside the box.
int pointAgainstBox(OdGeExtents3d box, const OdGePoint3d& p, const OdGeTol& tol, int mode, int inside)
{
  // With r 5 and t 0.01, a distance of 5.02 gives 0, 5.005 gives 2, 4.995 gives 3 and 4 gives the
  // inside code.
  if (mode == 0)
  {
    const double r = WyCurvesHelper::GetExtentsLength(box, false) * 0.5, d = p.distanceTo(centre(box));
    const double t = tol.equalVector();
    if (d > r + t)
      return 0;
    if (d >= r)
      return 2;
    return r - d > t ? inside : 3;
  }
  if (mode == 2 && !grow(box))
    return -1;
  // The band's own 2 would read as touching among the box codes, so a point strictly inside takes
  // the caller's code, which also tells which operand is the point.
  const Band b = band(box, p, tol.equalPoint());
  return b == kInside ? inside : b;
}

// The lengths are diameters. With radii 5 and 2 and t 0.01, centres 8 apart give 0, 7 apart give 2
// and 6 apart give 1. Below the larger radius the margin 5 - 2 - d decides: 3 apart leaves 0 and
// gives 3, 2 apart leaves 1 and gives kSecondInside. Equal spheres on one centre give 3.
int spheres(const OdGeExtents3d& a, const OdGeExtents3d& b, double la, double lb, const OdGeTol& tol)
{
  const double ra = la * 0.5, rb = lb * 0.5, d = centre(a).distanceTo(centre(b)), t = tol.equalVector();
  if (d > ra + rb + t)
    return 0;
  if (d >= std::max(ra, rb))
    return d < ra + rb - t ? 1 : 2;
  if (ra >= rb)
    return ra - rb - d > t ? kSecondInside : 3;
  return rb - ra - d > t ? kFirstInside : 3;
}

// boxes() reads the gap between two boxes from an inverted axis, so the bounds must not be put in
// order here.
OdGeExtents3d overlapOf(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
  OdGePoint3d lo, hi;
  for (unsigned int i = 0; i < 3; ++i)
  {
    lo[i] = std::max(a.minPoint()[i], b.minPoint()[i]);
    hi[i] = std::min(a.maxPoint()[i], b.maxPoint()[i]);
  }
  return OdGeExtents3d(lo, hi);
}

// Each bound of the overlap belongs to one of the two boxes, and one strictly inside this box
// cannot be its own; when both corners pass, the overlap is therefore the other box, whole.
bool bothCornersInside(const OdGeExtents3d& box, const OdGeExtents3d& overlap, double t)
{
  return band(box, overlap.minPoint(), t) == kInside && band(box, overlap.maxPoint(), t) == kInside;
}

// Boxes with extent in modes other than 0. Mode 2 classifies the overlap of
// the grown boxes, so that growing means "nearly touching counts".
int boxes(OdGeExtents3d a, OdGeExtents3d b, const OdGeTol& tol, int mode)
{
  if (mode == 2 && !(grow(a) && grow(b)))
    return -1;
  const double t = tol.equalPoint();
  const OdGeExtents3d overlap = overlapOf(a, b);
  bool touching = false;
  for (unsigned int i = 0; i < 3; ++i)
  {
    // On x, a from 0 to 4 against b from 6 to 9 gives 6 - 4 = 2, apart; b from 4 gives 0,
    // touching; b from 3 gives -1, a real overlap. A single thin axis is enough for touching.
    const double gap = overlap.minPoint()[i] - overlap.maxPoint()[i];
    if (gap > t)
      return 0;
    touching = touching || gap >= -t;
  }
  // Containment is tested before touching: a flat box at z 5 within one from 0 to 10 has gap 0 on
  // z and would otherwise be reported as 2.
  if (bothCornersInside(a, overlap, t))
    return kSecondInside;
  if (bothCornersInside(b, overlap, t))
    return kFirstInside;
  return touching ? 2 : 1;
}
} // namespace

int intersectExtentsPoint(const OdGeExtents2d& box, const OdGePoint2d& point, OdGePoint2d* pCorner,
                          const OdGeTol& tol, int)
{
  // The mode is left unnamed because the band test is the same in each.
  return extentsPoint(box, point, pCorner, tol);
}

int intersectExtentsPoint(const OdGeExtents3d& box, const OdGePoint3d& point, OdGePoint3d* pCorner,
                          const OdGeTol& tol, int)
{
  return extentsPoint(box, point, pCorner, tol);
}

int intersectPointExtents(const OdGePoint2d& point, const OdGeExtents2d& box, OdGePoint2d* pCorner,
                          const OdGeTol& tol, int mode)
{
  return intersectExtentsPoint(box, point, pCorner, tol, mode);
}

int intersectPointExtents(const OdGePoint3d& point, const OdGeExtents3d& box, OdGePoint3d* pCorner,
                          const OdGeTol& tol, int mode)
{
  return intersectExtentsPoint(box, point, pCorner, tol, mode);
}

int intersectExtentsExtents(const OdGeExtents3d& a, const OdGeExtents3d& b, OdGeExtents3d* pOverlap,
                            const OdGeTol& tol, int mode)
{
  if (pOverlap)
    *pOverlap = overlapOf(a, b);
  const double la = WyCurvesHelper::GetExtentsLength(a, false), lb = WyCurvesHelper::GetExtentsLength(b, false);
  // Only a length of exactly zero makes a box a point. Such boxes must be taken out before
  // boxes(), since a zero diagonal gives no direction to grow along.
  if (la == 0.0 && lb == 0.0)
    return a.minPoint().isEqualTo(b.minPoint(), tol) ? 1 : 0;
  if (lb == 0.0)
    return pointAgainstBox(a, b.minPoint(), tol, mode, kSecondInside);
  if (la == 0.0)
    return pointAgainstBox(b, a.minPoint(), tol, mode, kFirstInside);
  return mode == 0 ? spheres(a, b, la, lb, tol) : boxes(a, b, tol, mode);
}

int intersectExtentsExtents(const OdGeExtents3d& a, const OdGeExtents3d& b, const OdGePlane& plane,
                            OdGeExtents2d*, const OdGeTol& tol, int mode, bool)
{
  // Along a plane there is only the sphere comparison, whose radii are half the boxes' lengths.
  if (mode != 0)
    return -1;
  return intersectSphereSphere(centre(a), WyCurvesHelper::GetExtentsLength(a, false) * 0.5, centre(b),
                               WyCurvesHelper::GetExtentsLength(b, false) * 0.5, plane, tol);
}

bool intersectExtentsArc(const OdGeExtents2d& box, const OdGeEllipArc2d& arc, const OdGeTol& tol)
{
  const OdGePoint2d lo = box.minPoint(), hi = box.maxPoint();
  // The corners run from the top left down and round, with the first repeated so that four
  // consecutive pairs close the outline.
  const OdGePoint2d corners[] = {OdGePoint2d(lo.x, hi.y), lo, OdGePoint2d(hi.x, lo.y), hi, OdGePoint2d(lo.x, hi.y)};
  int count = 0;
  for (int i = 0; i < 4; ++i)
    if (intersectLineArc(OdGeLineSeg2d(corners[i], corners[i + 1]), arc, kExtendNone, kExtendNone, &count, nullptr,
                         nullptr, nullptr, nullptr, tol, false, true, true))
      return true;
  // No edge met: the arc lies wholly inside or wholly outside.
  return count != 0 || band(box, arc.startPoint(), tol.equalPoint()) != kOutside;
}

namespace
{
template <class Extents>
int splineInBox(const Extents& box, SISLCurve* pCurve)
{
  // The pieces are only counted, never kept.
  CWySislCurveAutoPtrArray pieces;
  const int result = WyCurvesHelper::ClipSislObject(pCurve, box, pieces, false);
  if (result < 0)
    return -1;
  // The clipper's other results that are not negative all become 0.
  return result == WyCurvesHelper::kClipInside ? 1 : 0;
}
} // namespace

int intersectExtentsSpline(const OdGeExtents2d& box, SISLCurve* pCurve, const OdGeTol&)
{
  return splineInBox(box, pCurve);
}

int intersectExtentsSpline(const OdGeExtents3d& box, SISLCurve* pCurve, const OdGeTol&)
{
  return splineInBox(box, pCurve);
}
} // namespace WyIntersect
