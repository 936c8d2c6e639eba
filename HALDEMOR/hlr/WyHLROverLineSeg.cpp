/*
 * Decides whether a box may matter to a segment with tests of rising cost: depth, then the place
 * of both ends around the box in plan, then the side of the line on which each corner lies. Both
 * shapes share this one test and differ only in the depth direction they pass to it.
 */
#include "hlr/WyHLROverLineSeg.h"

#include "ge/GeExtents3d.h"

namespace WyHLR
{
namespace
{
// Where a point lies beside the box in plan: 1 left, 2 right, 8 below,
// 4 above; 0 inside.
int outcode(const OdGePoint3d& p, const OdGeExtents3d& box)
{
  int code = p.x < box.minPoint().x ? 1 : (p.x > box.maxPoint().x ? 2 : 0);
  code |= p.y < box.minPoint().y ? 8 : (p.y > box.maxPoint().y ? 4 : 0);
  return code;
}
} // namespace

bool OverLineSeg::contains(const OdGeExtents3d&, bool, const OdGeTol&) const
{
  return false;
}

bool OverLineSeg::intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const
{
  return intersectsInternal(extents, planar, tol, false);
}

bool OverLineSeg::intersectsInternal(const OdGeExtents3d& box, bool, const OdGeTol&, bool inverted) const
{
  const OdGePoint3d& s = m_start;
  const OdGePoint3d& e = m_end;
  // A box farther from the viewer than both ends is rejected: ends at z 5 and 7 with a box up to z
  // 3, or, inverted, a box from z 9.
  if (inverted ? box.minPoint().z > s.z && box.minPoint().z > e.z : s.z > box.maxPoint().z && e.z > box.maxPoint().z)
    return false;
  const int codeS = outcode(s, box);
  const int codeE = outcode(e, box);
  if (codeS == 0 || codeE == 0)
    return true;
  // A shared bit means that both ends lie beyond the same side of the box.
  if (codeS & codeE)
    return false;
  const auto side = [&](double x, double y) {
    return float((e.y - s.y) * x + (s.x - e.x) * y + (e.x * s.y - e.y * s.x));
  };
  const OdGePoint3d& lo = box.minPoint();
  const OdGePoint3d& hi = box.maxPoint();
  // For a segment from (0,0) to (10,10) the value is 10x - 10y. The box (6,1) to (8,3) gives 50,
  // 30, 50 and 70, all of one sign, and is rejected; a zero or a change of sign keeps the box.
  const float corners[] = {side(lo.x, lo.y), side(lo.x, hi.y), side(hi.x, hi.y), side(hi.x, lo.y)};
  bool allBelow = true;
  bool allAbove = true;
  for (float f : corners)
  {
    allBelow = allBelow && f < 0.0f;
    allAbove = allAbove && f > 0.0f;
  }
  return !allBelow && !allAbove;
}

bool OverLineSegZInv::intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const
{
  return intersectsInternal(extents, planar, tol, true);
}
} // namespace WyHLR
