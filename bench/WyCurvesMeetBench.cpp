// The planar curve utilities on 10^6 pairs and queries, each paired in the
// same run with Open CASCADE on the same curves:
// - intersectCurves on line-arc and arc-arc pairs through the installed
//   region modeler, against IntAna2d_AnaIntersection on the lines and
//   circles, its points kept where they lie on the segment and the arcs;
// - distancePointCurve from points to arcs and to elliptical arcs, against
//   Extrema_ExtPElC on the same ranges with the nearer end, and against
//   GeomAPI_ProjectPointOnCurve.
// "ratio" is our time over IntAna2d_AnaIntersection's or Extrema_ExtPElC's,
// "ratio_projector" over the projector's (target: at most 1);
// "mismatches" counts answers that differ by more than 1e-9 (target: 0).
#include <ElCLib.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_IntPoint.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips.hxx>
#include <gp_Lin2d.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesIntersect.h"

namespace
{
constexpr double kPi = 3.141592653589793;
const int kCount = 1000000;
// Pairs and queries cycle through this many distinct curves.
const int kPool = 997;

// A circular arc run counter-clockwise from angle s to angle e, in radians. e is stored as s plus
// the sweep, so it is greater than s and may pass 2 pi: s = 6 with a sweep of 5 gives e = 11.
// onArc relies on this.
struct ArcData
{
  double cx, cy, r, s, e;
};
// Half-axes a along x and b along y, with a the longer. s and e are parameters of the ellipse, not
// polar angles, and e exceeds s as in ArcData.
struct EllipseData
{
  double cx, cy, a, b, s, e;
};
struct LineData
{
  double x0, y0, x1, y1;
};

// Index i names the same curve in lines and dbLines, in arcs and dbArcs, and in ellipses and
// dbEllipses. The comparisons hold only while both forms are filled together from the same
// numbers.
struct Pool
{
  std::vector<LineData> lines;
  std::vector<ArcData> arcs;
  std::vector<EllipseData> ellipses;
  std::vector<OdSmartPtr<OdDbCurve>> dbLines, dbArcs, dbEllipses;
  std::vector<OdGePoint3d> points;
};

const Pool& pool()
{
  // Built on the first call and shared by the benchmarks, which fetch it before their timed loops
  // so that its construction is not measured.
  static const Pool made = [] {
    Pool p;
    // The fixed seed repeats the same curves on each run. All draws share this generator, and
    // braced lists evaluate left to right, so adding or moving one draw changes every curve and
    // point after it.
    std::mt19937 rng(81);
    std::uniform_real_distribution<double> u(-5.0, 5.0), r(0.5, 5.0), a(0.0, 2 * kPi), sweep(0.5, 5.5),
      ratio(0.2, 0.95);
    for (int i = 0; i < kPool; ++i)
    {
      const LineData l{u(rng), u(rng), u(rng), u(rng)};
      const OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(OdGePoint3d(l.x0, l.y0, 0));
      pLine->setEndPoint(OdGePoint3d(l.x1, l.y1, 0));
      p.lines.push_back(l);
      p.dbLines.push_back(OdSmartPtr<OdDbCurve>(pLine));

      // The sweep stays between 0.5 and 5.5, below a full turn, so an arc never closes and its two
      // ends stay apart.
      const double s = a(rng);
      const ArcData c{u(rng), u(rng), r(rng), s, s + sweep(rng)};
      const OdDbArcPtr pArc = OdDbArc::createObject();
      pArc->setCenter(OdGePoint3d(c.cx, c.cy, 0));
      pArc->setRadius(c.r);
      pArc->setStartAngle(c.s);
      pArc->setEndAngle(c.e);
      p.arcs.push_back(c);
      p.dbArcs.push_back(OdSmartPtr<OdDbCurve>(pArc));

      const double t = a(rng), major = r(rng);
      // The ratio is below 1, which keeps b under a; gp_Elips rejects a minor radius larger than
      // the major one.
      const EllipseData e{u(rng), u(rng), major, major * ratio(rng), t, t + sweep(rng)};
      const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
      pEllipse->set(OdGePoint3d(e.cx, e.cy, 0), OdGeVector3d::kZAxis, OdGeVector3d(e.a, 0, 0), e.b / e.a);
      pEllipse->setStartParam(e.s);
      pEllipse->setEndParam(e.e);
      p.ellipses.push_back(e);
      p.dbEllipses.push_back(OdSmartPtr<OdDbCurve>(pEllipse));
    }
    std::uniform_real_distribution<double> q(-9.0, 9.0);
    for (int i = 0; i < kPool + 2; ++i)
      p.points.emplace_back(q(rng), q(rng), 0.0);
    return p;
  }();
  return made;
}

// The indices of pair i: two curves of the pool, never the same.
int first(int i)
{
  return i % kPool;
}
// The added offset runs from 1 to 996, never a multiple of 997, so the two indices differ. Each
// round through the pool widens it by one: i = 0 gives curves 0 and 1, i = 997 gives 0 and 2. For
// two arcs this avoids intersecting an arc with itself.
int second(int i)
{
  return (first(i) + 1 + (i / kPool) % (kPool - 1)) % kPool;
}

// A full circle with its zero angle along x, matching the atan2 angles in onArc, which then cuts
// it down to the arc.
gp_Circ2d circleOf(const ArcData& c)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(c.cx, c.cy), gp_Dir2d(1, 0)), c.r);
}

// An unbounded line, so the points found on it still have to pass onSegment. gp_Dir2d normalises
// the direction and throws when both ends coincide.
gp_Lin2d lineOf(const LineData& l)
{
  return gp_Lin2d(gp_Pnt2d(l.x0, l.y0), gp_Dir2d(l.x1 - l.x0, l.y1 - l.y0));
}

bool onSegment(const LineData& l, const gp_Pnt2d& p)
{
  const double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
  // Position of p along the segment as a fraction of its length, 0 at the first end and 1 at the
  // second. It does not measure the distance from the line, so p must already lie on it, and the
  // segment must have a length.
  const double t = ((p.X() - l.x0) * dx + (p.Y() - l.y0) * dy) / (dx * dx + dy * dy);
  return t >= -1e-12 && t <= 1 + 1e-12;
}

bool onArc(const ArcData& c, const gp_Pnt2d& p)
{
  // atan2 returns at most pi while s may be close to 2 pi, so the angle is raised by full turns
  // until it reaches the start. With s = 6 and e = 8, a point at angle 1 becomes 7.28 and is on
  // the arc. One test against e is then enough, as the sweep is below a full turn.
  double t = std::atan2(p.Y() - c.cy, p.X() - c.cx);
  while (t < c.s - 1e-12)
    t += 2 * kPi;
  return t <= c.e + 1e-12;
}

// The peer's points of pair i on both bounded pieces.
template <class OnFirst>
int peerPoints(const IntAna2d_AnaIntersection& peer, OnFirst&& onFirst, const ArcData& arc, gp_Pnt2d* kept)
{
  // The array kept needs room for two points, the most that a line and a circle or two distinct
  // circles can share. Coincident, parallel or concentric elements count as no points.
  int n = 0;
  if (!peer.IsDone() || peer.IdenticalElements() || peer.ParallelElements())
    return 0;
  for (int k = 1; k <= peer.NbPoints(); ++k)
  {
    const gp_Pnt2d& q = peer.Point(k).Value();
    if (onFirst(q) && onArc(arc, q))
      kept[n++] = q;
  }
  return n;
}

// The order of the points does not matter, but the counts must agree. The vector must therefore
// hold the points of this one pair.
bool samePoints(const std::vector<WyCurves::IntersectionPoint>& ours, const gp_Pnt2d* theirs, int n)
{
  if (int(ours.size()) != n)
    return false;
  for (int k = 0; k < n; ++k)
  {
    bool found = false;
    for (const WyCurves::IntersectionPoint& p : ours)
      found = found || std::hypot(p.m_point.x - theirs[k].X(), p.m_point.y - theirs[k].Y()) <= 1e-9;
    if (!found)
      return false;
  }
  return true;
}

// Times all pairs through one side, then all through the other, in the same iteration. The compare
// callback runs afterwards, outside the timing, and has to compute both answers again because the
// timed loops overwrite their results.
template <class Ours, class Theirs, class Compare>
void runPaired(benchmark::State& state, Ours&& ours, Theirs&& theirs, Compare&& compare)
{
  double oursTime = 0.0, occtTime = 0.0;
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (int i = 0; i < kCount; ++i)
        ours(i);
    });
    occtTime += seconds([&] {
      for (int i = 0; i < kCount; ++i)
        theirs(i);
    });
  }
  int mismatches = 0;
  // Checks every seventh pair, so the counter covers a sample of 142 858 pairs. As 7 and 997 have
  // no common factor, the sample still reaches each curve of the pool.
  for (int i = 0; i < kCount; i += 7)
    mismatches += compare(i) ? 0 : 1;
  state.counters["ours_ms"] = benchmark::Counter(oursTime * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(occtTime * 1e3 / state.iterations());
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["mismatches"] = mismatches;
}

void BM_IntersectCurvesLineArc(benchmark::State& state)
{
  const Pool& p = pool();
  CWyOstrelRegionModeler modeler;
  // The modeler is a local object installed by address, so it must be uninstalled before this
  // function returns, or the extension would point to a destroyed object.
  SetWyOstrelModelerExtension(&modeler);
  std::vector<WyCurves::IntersectionPoint> found;
  IntAna2d_AnaIntersection peer;
  gp_Pnt2d kept[2];
  int hits = 0;
  auto theirs = [&](int i) {
    const LineData& l = p.lines[first(i)];
    const ArcData& c = p.arcs[second(i)];
    peer.Perform(lineOf(l), circleOf(c));
    hits += peerPoints(peer, [&](const gp_Pnt2d& q) { return onSegment(l, q); }, c, kept);
  };
  runPaired(
    state,
    [&](int i) {
      hits += WyCurves::intersectCurves(p.dbLines[first(i)], p.dbArcs[second(i)], found, false, 1e-6, 0, 1);
    },
    theirs,
    [&](int i) {
      WyCurves::intersectCurves(p.dbLines[first(i)], p.dbArcs[second(i)], found, false, 1e-6, 0, 1);
      const LineData& l = p.lines[first(i)];
      const ArcData& c = p.arcs[second(i)];
      peer.Perform(lineOf(l), circleOf(c));
      // kept is passed as a pointer and peerPoints fills it while the arguments are evaluated, so
      // samePoints sees the new points whichever argument comes first.
      return samePoints(found, kept, peerPoints(peer, [&](const gp_Pnt2d& q) { return onSegment(l, q); }, c, kept));
    });
  // Using the summed counts keeps the compiler from dropping the calls being timed.
  benchmark::DoNotOptimize(hits);
  SetWyOstrelModelerExtension(nullptr);
}
// One iteration already makes 10^6 calls per side. The framework's own time column spans both
// sides together; the counters hold them apart.
BENCHMARK(BM_IntersectCurvesLineArc)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IntersectCurvesArcArc(benchmark::State& state)
{
  const Pool& p = pool();
  CWyOstrelRegionModeler modeler;
  SetWyOstrelModelerExtension(&modeler);
  std::vector<WyCurves::IntersectionPoint> found;
  IntAna2d_AnaIntersection peer;
  gp_Pnt2d kept[2];
  int hits = 0;
  auto peerOf = [&](int i) {
    const ArcData& a = p.arcs[first(i)];
    const ArcData& b = p.arcs[second(i)];
    // Both circles are intersected whole, then each point must lie on arc a through the callback
    // and on arc b inside peerPoints.
    peer.Perform(circleOf(a), circleOf(b));
    return peerPoints(peer, [&](const gp_Pnt2d& q) { return onArc(a, q); }, b, kept);
  };
  runPaired(
    state,
    [&](int i) {
      hits += WyCurves::intersectCurves(p.dbArcs[first(i)], p.dbArcs[second(i)], found, false, 1e-6, 0, 1);
    },
    [&](int i) { hits += peerOf(i); },
    [&](int i) {
      WyCurves::intersectCurves(p.dbArcs[first(i)], p.dbArcs[second(i)], found, false, 1e-6, 0, 1);
      return samePoints(found, kept, peerOf(i));
    });
  benchmark::DoNotOptimize(hits);
  SetWyOstrelModelerExtension(nullptr);
}
BENCHMARK(BM_IntersectCurvesArcArc)->Unit(benchmark::kMillisecond)->Iterations(1);

// The nearest of the extrema and the two ends.
template <class Conic>
double extremaDistance(const gp_Pnt& q, const Conic& conic, double s, double e)
{
  // Extrema within the range can be maxima, or be absent, so the ends have to compete. For the
  // unit arc from 0 to pi/2 and the point (-2, 0), the nearest point of the full circle is out of
  // range and the end (0, 1) wins with sqrt(5).
  const Extrema_ExtPElC extrema(q, conic, 1e-12, s, e);
  double best = std::min(q.Distance(ElCLib::Value(s, conic)), q.Distance(ElCLib::Value(e, conic)));
  if (extrema.IsDone())
    for (int k = 1; k <= extrema.NbExt(); ++k)
      best = std::min(best, std::sqrt(extrema.SquareDistance(k)));
  return best;
}

double projectorDistance(const gp_Pnt& q, const Handle(Geom_Curve)& curve)
{
  GeomAPI_ProjectPointOnCurve projector(q, curve);
  double best = std::min(q.Distance(curve->Value(curve->FirstParameter())),
                         q.Distance(curve->Value(curve->LastParameter())));
  // LowerDistance throws when the projection found no point, hence the test; the nearer end is
  // then the answer.
  return projector.NbPoints() > 0 ? std::min(best, projector.LowerDistance()) : best;
}

gp_Circ circOf(const ArcData& c)
{
  return gp_Circ(gp_Ax2(gp_Pnt(c.cx, c.cy, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), c.r);
}

gp_Elips elipsOf(const EllipseData& e)
{
  return gp_Elips(gp_Ax2(gp_Pnt(e.cx, e.cy, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), e.a, e.b);
}

// Our distances, Extrema_ExtPElC's and the projector's on the same curves.
template <class Data, class ConicOf, class GeomOf>
void runDistances(benchmark::State& state, const std::vector<OdSmartPtr<OdDbCurve>>& curves,
                  const std::vector<Data>& data, ConicOf&& conicOf, GeomOf&& geomOf)
{
  const Pool& p = pool();
  // The Geom curves are built before the timing, while the light gp conics are made anew for each
  // query inside it.
  std::vector<Handle(Geom_Curve)> geoms;
  for (const Data& d : data)
    geoms.push_back(geomOf(d));
  double sum = 0.0, oursTime = 0.0, occtTime = 0.0, projectorTime = 0.0;
  // There are 999 points against 997 curves, and each round shifts the pairing by one. Curve 0
  // meets point 0 at i = 0 and point 998 at i = 997.
  auto point = [&](int i) { return p.points[(i / kPool + i) % p.points.size()]; };
  auto gpOf = [](const OdGePoint3d& q) { return gp_Pnt(q.x, q.y, q.z); };
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (int i = 0; i < kCount; ++i)
        sum += WyCurves::distancePointCurve(point(i), curves[first(i)]);
    });
    occtTime += seconds([&] {
      for (int i = 0; i < kCount; ++i)
      {
        const Data& d = data[first(i)];
        sum += extremaDistance(gpOf(point(i)), conicOf(d), d.s, d.e);
      }
    });
    projectorTime += seconds([&] {
      // A step of 10 shares no factor with 997, so the reduced run still visits each curve.
      for (int i = 0; i < kCount; i += 10)
        sum += projectorDistance(gpOf(point(i)), geoms[first(i)]);
    });
  }
  benchmark::DoNotOptimize(sum);
  int mismatches = 0;
  for (int i = 0; i < kCount; i += 7)
  {
    const Data& d = data[first(i)];
    const double theirs = extremaDistance(gpOf(point(i)), conicOf(d), d.s, d.e);
    mismatches += std::fabs(WyCurves::distancePointCurve(point(i), curves[first(i)]) - theirs) <= 1e-9 ? 0 : 1;
  }
  state.counters["ours_ms"] = benchmark::Counter(oursTime * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(occtTime * 1e3 / state.iterations());
  state.counters["ratio"] = oursTime / occtTime;
  // The projector ran on a tenth of the queries.
  state.counters["ratio_projector"] = oursTime / (10 * projectorTime);
  state.counters["mismatches"] = mismatches;
}

void BM_DistancePointArc(benchmark::State& state)
{
  // The stated return type puts the new curve straight into a counted handle, which owns it.
  runDistances(state, pool().dbArcs, pool().arcs, circOf, [](const ArcData& c) -> Handle(Geom_Curve) {
    return new Geom_TrimmedCurve(new Geom_Circle(circOf(c)), c.s, c.e);
  });
}
BENCHMARK(BM_DistancePointArc)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DistancePointEllipse(benchmark::State& state)
{
  runDistances(state, pool().dbEllipses, pool().ellipses, elipsOf, [](const EllipseData& e) -> Handle(Geom_Curve) {
    return new Geom_TrimmedCurve(new Geom_Ellipse(elipsOf(e)), e.s, e.e);
  });
}
BENCHMARK(BM_DistancePointEllipse)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
