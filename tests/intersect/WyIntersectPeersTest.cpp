// Segments against GEOS's segment intersection, lines and circles and pairs
// of circles against Open CASCADE's IntAna2d_AnaIntersection, on a few
// thousand generated pairs, among them tangents made on purpose: a line at
// the radius from the centre, circles at the sum and the difference of
// their radii, segments ending on one another.
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_IntPoint.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "intersect/WyIntersectCurves.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
const double kSame = 1e-9;

// Points closer than kSame are one: a peer may give a tangent twice.
std::vector<OdGePoint2d> distinct(const std::vector<OdGePoint2d>& points)
{
  std::vector<OdGePoint2d> kept;
  for (const OdGePoint2d& p : points)
  {
    bool seen = false;
    for (const OdGePoint2d& q : kept)
      seen = seen || p.distanceTo(q) <= kSame;
    if (!seen)
      kept.push_back(p);
  }
  return kept;
}

bool samePoints(const OdGePoint2dArray& ours, const std::vector<OdGePoint2d>& theirs)
{
  const std::vector<OdGePoint2d> peer = distinct(theirs);
  if (peer.size() != ours.size())
    return false;
  for (const OdGePoint2d& q : peer)
  {
    bool found = false;
    for (const OdGePoint2d& p : ours)
      found = found || p.distanceTo(q) <= kSame;
    if (!found)
      return false;
  }
  return true;
}

std::vector<OdGePoint2d> peerPoints(const IntAna2d_AnaIntersection& peer)
{
  std::vector<OdGePoint2d> points;
  for (int i = 1; peer.IsDone() && i <= peer.NbPoints(); ++i)
    points.emplace_back(peer.Point(i).Value().X(), peer.Point(i).Value().Y());
  return points;
}

// A tangent made on purpose is off by a few units in the last place, which
// the peer decides exactly: no point, or two points up to sqrt(2 r gap)
// apart on either side of the touching point. Within the tolerance it is one
// point, on both curves within the tolerance, and the peer's points, if
// any, lie within the spread that a gap of the tolerance would give.
template <class OnBoth>
void expectTangent(const OdGePoint2dArray& ours, const std::vector<OdGePoint2d>& theirs, double radius,
                   OnBoth&& onBoth, int i)
{
  ASSERT_EQ(1u, ours.size()) << i;
  EXPECT_TRUE(onBoth(ours[0])) << i;
  const double spread = std::sqrt(8.0 * radius * kTol.equalPoint()) + kSame;
  for (const OdGePoint2d& q : theirs)
    EXPECT_LE(q.distanceTo(ours[0]), spread) << i;
}

double gapTo(const OdGePoint2d& p, const OdGePoint2d& centre, double radius)
{
  return std::fabs(p.distanceTo(centre) - radius);
}

gp_Circ2d occt(const OdGePoint2d& centre, double radius)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(centre.x, centre.y), gp_Dir2d(1, 0)), radius);
}

// GEOS through its reentrant interface; the context lives for the test.
class Geos
{
public:
  Geos() : m_context(GEOS_init_r()) {}
  ~Geos() { GEOS_finish_r(m_context); }
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;

  // The point where the segments meet; false when they do not, or overlap.
  bool meet(const OdGeLineSeg2d& a, const OdGeLineSeg2d& b, std::vector<OdGePoint2d>& points) const
  {
    const Geometry ga(line(a), Deleter{m_context}), gb(line(b), Deleter{m_context});
    const Geometry common(GEOSIntersection_r(m_context, ga.get(), gb.get()), Deleter{m_context});
    if (!common || GEOSGeomTypeId_r(m_context, common.get()) != GEOS_POINT || GEOSisEmpty_r(m_context, common.get()))
      return GEOSisEmpty_r(m_context, common.get()) == 1;
    double x = 0.0, y = 0.0;
    GEOSGeomGetX_r(m_context, common.get(), &x);
    GEOSGeomGetY_r(m_context, common.get(), &y);
    points.emplace_back(x, y);
    return true;
  }

private:
  struct Deleter
  {
    GEOSContextHandle_t context;
    void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(context, g); }
  };
  typedef std::unique_ptr<GEOSGeometry, Deleter> Geometry;

  GEOSGeometry* line(const OdGeLineSeg2d& s) const
  {
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_context, 2, 2);
    GEOSCoordSeq_setXY_r(m_context, seq, 0, s.startPoint().x, s.startPoint().y);
    GEOSCoordSeq_setXY_r(m_context, seq, 1, s.endPoint().x, s.endPoint().y);
    return GEOSGeom_createLineString_r(m_context, seq);
  }

  GEOSContextHandle_t m_context;
};
} // namespace

TEST(WyIntersectPeers, SegmentsMeetWhereGeosSays)
{
  std::mt19937 rng(1045);
  std::uniform_real_distribution<double> u(-10.0, 10.0);
  std::uniform_int_distribution<int> grid(-8, 8);
  const Geos geos;
  int compared = 0, met = 0;
  for (int i = 0; i < 4000; ++i)
  {
    OdGeLineSeg2d a(OdGePoint2d(u(rng), u(rng)), OdGePoint2d(u(rng), u(rng)));
    OdGeLineSeg2d b(OdGePoint2d(u(rng), u(rng)), OdGePoint2d(u(rng), u(rng)));
    if (i % 4 == 0)
    {
      // On a grid, one segment ending on the other: exact in both.
      const OdGePoint2d p(grid(rng), grid(rng)), q(grid(rng), grid(rng));
      a.set(p, q);
      b.set(p + (q - p) * 0.5, OdGePoint2d(grid(rng), grid(rng)));
    }
    std::vector<OdGePoint2d> theirs;
    if (!geos.meet(a, b, theirs))
      continue;
    OdGePoint2dArray ours;
    intersectLineLine(a, b, kExtendNone, kExtendNone, nullptr, &ours, nullptr, nullptr, nullptr, kTol, false, false);
    EXPECT_TRUE(samePoints(ours, theirs)) << i << ": " << ours.size() << " against " << theirs.size();
    ++compared;
    met += theirs.empty() ? 0 : 1;
  }
  EXPECT_GT(compared, 3500);
  EXPECT_GT(met, 1000);
}

TEST(WyIntersectPeers, LinesAndCirclesMeetWhereOpenCascadeSays)
{
  std::mt19937 rng(1046);
  std::uniform_real_distribution<double> u(-10.0, 10.0), r(0.5, 8.0), a(0.0, 2 * kPi);
  IntAna2d_AnaIntersection peer;
  int tangents = 0;
  for (int i = 0; i < 4000; ++i)
  {
    const OdGePoint2d centre(u(rng), u(rng));
    const double radius = r(rng), angle = a(rng);
    const OdGeVector2d normal(std::cos(angle), std::sin(angle)), along(-normal.y, normal.x);
    // Every third line is a tangent: at the radius from the centre.
    const double distance = i % 3 == 0 ? radius : u(rng);
    const OdGePoint2d base = centre + normal * distance + along * u(rng);
    peer.Perform(gp_Lin2d(gp_Pnt2d(base.x, base.y), gp_Dir2d(along.x, along.y)), occt(centre, radius));
    ASSERT_TRUE(peer.IsDone());
    OdGePoint2dArray ours;
    intersectLineArc(OdGeLine2d(base, along), OdGeCircArc2d(centre, radius), kExtendNone, kExtendNone, nullptr,
                     &ours, nullptr, nullptr, nullptr, kTol, false, false, true);
    if (i % 3 == 0)
    {
      const OdGeLine2d line(base, along);
      expectTangent(ours, peerPoints(peer), radius, [&](const OdGePoint2d& p) {
        return gapTo(p, centre, radius) <= kTol.equalPoint() && line.isOn(p, kTol);
      }, i);
      ++tangents;
      continue;
    }
    EXPECT_TRUE(samePoints(ours, peerPoints(peer))) << i << ": " << ours.size() << " against " << peer.NbPoints();
  }
  EXPECT_GT(tangents, 1300);
}

TEST(WyIntersectPeers, CirclesMeetWhereOpenCascadeSays)
{
  std::mt19937 rng(1047);
  std::uniform_real_distribution<double> u(-10.0, 10.0), r(0.5, 8.0), a(0.0, 2 * kPi);
  IntAna2d_AnaIntersection peer;
  int tangents = 0;
  for (int i = 0; i < 4000; ++i)
  {
    const OdGePoint2d c1(u(rng), u(rng));
    const double r1 = r(rng), r2 = r(rng), angle = a(rng);
    // Every third pair touches from outside, every third from inside.
    double d = std::fabs(u(rng));
    if (i % 3 == 1)
      d = r1 + r2;
    else if (i % 3 == 2)
      d = std::fabs(r1 - r2);
    const OdGePoint2d c2 = c1 + OdGeVector2d(std::cos(angle), std::sin(angle)) * d;
    peer.Perform(occt(c1, r1), occt(c2, r2));
    ASSERT_TRUE(peer.IsDone());
    if (peer.IdenticalElements())
      continue;
    OdGePoint2dArray ours;
    intersectArcArc(OdGeCircArc2d(c1, r1), OdGeCircArc2d(c2, r2), kExtendNone, kExtendNone, nullptr, &ours,
                    nullptr, nullptr, nullptr, kTol, false, false, true);
    if (i % 3 != 0)
    {
      expectTangent(ours, peerPoints(peer), std::max(r1, r2), [&](const OdGePoint2d& p) {
        return gapTo(p, c1, r1) <= kTol.equalPoint() && gapTo(p, c2, r2) <= kTol.equalPoint();
      }, i);
      ++tangents;
      continue;
    }
    EXPECT_TRUE(samePoints(ours, peerPoints(peer))) << i << ": " << ours.size() << " against " << peer.NbPoints();
  }
  EXPECT_GT(tangents, 2500);
}
