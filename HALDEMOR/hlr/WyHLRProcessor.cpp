#include "hlr/WyHLRProcessor.h"

#include <cmath>
#include <utility>

#include "hlr/WyHLRGeometryPrivate.h"

namespace WyHLR
{
namespace
{
// Where the segment's line meets one triangle edge in plan: u along the
// segment, s along the edge (0 at its start).
struct Crossing
{
  double u;
  double s;
  int edge;
};

double cross2d(const OdGeVector3d& a, const OdGeVector3d& b)
{
  return a.x * b.y - a.y * b.x;
}
} // namespace

Processor::Processor(std::vector<ParentEntity*>& entities, const OdGiConveyorContext* pContext, const int& options)
  : m_entities(entities), m_pContext(pContext), m_options(options)
{
}

Processor::~Processor() = default;

int Processor::checkSegmentVisiblity(const OdGePoint3d& start, const OdGeVector3d& direction,
                                     const Triangle& triangle, Interval& hidden, bool* pOnEdge) const
{
  const double t = m_baseTol;
  const double d = m_depthTol;
  const OdGePoint3d* corners[3] = {triangle.a(), triangle.b(), triangle.c()};
  Crossing crossings[3];
  int count = 0;
  for (int k = 0; k < 3; ++k)
  {
    const OdGeVector3d edge = *corners[(k + 1) % 3] - *corners[k];
    const double c = edge.x * direction.y - edge.y * direction.x;
    if (c == 0.0)
      continue;
    const OdGeVector3d w = *corners[k] - start;
    const double s = (w.y * direction.x - w.x * direction.y) / c;
    if (-t < s && s < 1.0 + t)
      crossings[count++] = {(edge.x * w.y - edge.y * w.x) / c, s, k};
  }
  if (count < 2)
    return 2;
  Crossing lo = crossings[0];
  Crossing hi = crossings[1];
  if (hi.u < lo.u)
    std::swap(lo, hi);
  if (count == 3 && crossings[2].u < lo.u)
    lo = crossings[2];
  else if (count == 3 && crossings[2].u > hi.u)
    hi = crossings[2];
  if (lo.u > 1.0 - t || hi.u < t || std::fabs(lo.u - hi.u) <= t)
    return 2;

  const auto segmentZ = [&](const Crossing& x) { return start.z + x.u * direction.z; };
  const auto triangleZ = [&](const Crossing& x) {
    const OdGePoint3d& v = *corners[x.edge];
    return v.z + x.s * (corners[(x.edge + 1) % 3]->z - v.z);
  };
  const double d1 = segmentZ(lo) - triangleZ(lo);
  const double d2 = segmentZ(hi) - triangleZ(hi);
  Interval part{lo.u, hi.u};
  if ((d1 > d && d2 < -d) || (d1 < -d && d2 > d))
  {
    // The segment passes through the triangle's plane: only the side where
    // the triangle is nearer to the eye is hidden.
    const double pierce = lo.u + (hi.u - lo.u) * d1 / (d1 - d2);
    const bool nearerAtLow = triangleZ(lo) > segmentZ(lo);
    part = nearerAtLow != depthInverted() ? Interval{lo.u, pierce} : Interval{pierce, hi.u};
  }
  else
  {
    const double meanSegment = (segmentZ(lo) + segmentZ(hi)) / 2.0;
    const double meanTriangle = (triangleZ(lo) + triangleZ(hi)) / 2.0;
    const bool behind = depthInverted() ? meanSegment >= meanTriangle + d : meanSegment <= meanTriangle - d;
    if (!behind)
      return 2;
  }
  if (part.low > 1.0 || part.high < 0.0)
    return 2;
  if (pOnEdge)
  {
    const auto near = [t](double value, double target) { return std::fabs(value - target) <= t; };
    *pOnEdge = (near(lo.s, 0.0) && near(hi.s, 1.0)) || (near(lo.s, 1.0) && near(hi.s, 0.0));
  }
  if (part.low <= 0.0 && part.high >= 1.0)
    return 0;
  hidden = part;
  return 1;
}

int Processor::checkPointVisiblity(const OdGePoint3d& point, const Triangle& triangle) const
{
  const OdGePoint3d& a = *triangle.a();
  const OdGePoint3d& b = *triangle.b();
  const OdGePoint3d& c = *triangle.c();
  const bool n1 = negativeAsFloat(cross2d(point - b, a - b));
  const bool n2 = negativeAsFloat(cross2d(point - c, b - c));
  const bool n3 = negativeAsFloat(cross2d(point - a, c - a));
  if (n1 != n2 || n2 != n3)
    return 2;
  OdGeVector3d normal;
  if (!awayNormal(a, b, c, depthInverted(), normal))
    return 2;
  return (point - a).dotProduct(normal) - m_depthTol > 0.0 ? 0 : 2;
}
} // namespace WyHLR
