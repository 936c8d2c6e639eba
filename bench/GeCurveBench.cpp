// Closest points of 10^5 random points on an elliptical arc and on a cubic
// B-spline of 50 control points, by the SDK's Ge curves and, in the same
// run, by Open CASCADE's GeomAPI_ProjectPointOnCurve on the same curves.
// "ratio" is our time over OCCT's (target: at most 1); "mismatches" counts
// the points whose nearest distances differ by more than 1e-9 (target: 0).
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"

namespace
{
const int kPoints = 100000;

std::vector<OdGePoint3d> randomPoints(const OdGePoint3d& low, const OdGePoint3d& high)
{
  // The fixed seed gives every run of one build the same points, so ratios and mismatch counts can
  // be compared between runs.
  std::mt19937 rng(2024);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<OdGePoint3d> points;
  for (int i = 0; i < kPoints; ++i)
    points.emplace_back(low.x + (high.x - low.x) * u(rng), low.y + (high.y - low.y) * u(rng),
                        low.z + (high.z - low.z) * u(rng));
  return points;
}

// OCCT's nearest distance on [first, last]: its orthogonal projections (timed)
// and the two ends (added afterwards, outside the timing).
double withEnds(const Handle(Geom_Curve) & curve, const OdGePoint3d& q, double first, double last,
                double projected)
{
  const gp_Pnt p(q.x, q.y, q.z);
  // A point beyond the end of an arc may have no perpendicular foot on it. The projected distance
  // is then HUGE_VAL, and the nearer end wins.
  return std::fmin(projected, std::fmin(curve->Value(first).Distance(p), curve->Value(last).Distance(p)));
}

// Both curves must be the same shape with the same parametrization, since first and last bound
// only the OCCT curve here; ours arrives already trimmed to that range.
template <class Ours>
void run(benchmark::State& state, const Ours& ours, const Handle(Geom_Curve) & theirs, double first,
         double last, const std::vector<OdGePoint3d>& points)
{
  std::vector<double> mine(points.size()), occt(points.size());
  double oursTime = 0.0, occtTime = 0.0;
  GeomAPI_ProjectPointOnCurve projector;
  // The curve is loaded once, outside the timing; each Perform then changes only the point.
  projector.Init(theirs, first, last);
  for (auto _ : state)
  {
    // Both libraries run over the same points in each iteration, so a change in the machine's load
    // tends to touch both sums.
    oursTime += seconds([&] {
      for (std::size_t i = 0; i < points.size(); ++i)
        mine[i] = ours.closestPointTo(points[i]).distanceTo(points[i]);
    });
    occtTime += seconds([&] {
      for (std::size_t i = 0; i < points.size(); ++i)
      {
        projector.Perform(gp_Pnt(points[i].x, points[i].y, points[i].z));
        // LowerDistance throws when there is no projection, hence the check of NbPoints first.
        occt[i] = projector.NbPoints() > 0 ? projector.LowerDistance() : HUGE_VAL;
      }
    });
  }
  // The arrays are overwritten in each iteration, so this compares the last pass only.
  int mismatches = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (std::fabs(mine[i] - withEnds(theirs, points[i], first, last, occt[i])) > 1e-9)
      ++mismatches;
  state.counters["ours_ms"] = benchmark::Counter(oursTime * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(occtTime * 1e3 / state.iterations());
  // Both sums cover the same iterations, so the count cancels out.
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["mismatches"] = mismatches;
}

void BM_ClosestPointEllipseArc(benchmark::State& state)
{
  // n, x and n × x form a right-handed frame. gp_Ax2 derives its Y axis the same way, so an angle
  // such as 0.3 names the same point on both ellipses.
  const OdGeVector3d n = OdGeVector3d(0.2, -0.3, 1.0).normal(), x = n.perpVector();
  const OdGeEllipArc3d ours(OdGePoint3d(1, 2, 3), x, n.crossProduct(x), 5.0, 2.0, 0.3, 5.2);
  Handle(Geom_Curve) theirs = new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(n.x, n.y, n.z), gp_Dir(x.x, x.y, x.z)),
                                               5.0, 2.0);
  // The box reaches 7, 7 and 3 units either side of the centre (1, 2, 3), so points fall inside
  // and outside the ellipse and off its plane.
  run(state, ours, theirs, 0.3, 5.2, randomPoints(OdGePoint3d(-6, -5, 0), OdGePoint3d(8, 9, 6)));
}
BENCHMARK(BM_ClosestPointEllipseArc)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClosestPointCubicBSpline50(benchmark::State& state)
{
  const int n = 50, degree = 3;
  OdGePoint3dArray points;
  TColgp_Array1OfPnt poles(1, n);
  for (int i = 0; i < n; ++i)
  {
    const OdGePoint3d p(i * 0.5, 2.0 * std::sin(0.4 * i), std::cos(0.25 * i));
    points.append(p);
    poles.SetValue(i + 1, gp_Pnt(p.x, p.y, p.z));
  }
  // Clamped and uniform: 0 four times, 1 .. 46, 47 four times.
  std::vector<double> knots(degree + 1, 0.0);
  // 50 - 3 - 1 = 46 inner knots. The flat list gets 4 + 46 + 4 = 54 = n + degree + 1 entries,
  // while OCCT takes 48 distinct knots whose multiplicities also sum to 54.
  const int inner = n - degree - 1;
  TColStd_Array1OfReal unique(1, inner + 2);
  TColStd_Array1OfInteger mults(1, inner + 2);
  unique.SetValue(1, 0.0);
  mults.SetValue(1, degree + 1);
  for (int i = 1; i <= inner; ++i)
  {
    knots.push_back(i);
    unique.SetValue(i + 1, i);
    mults.SetValue(i + 1, 1);
  }
  knots.insert(knots.end(), degree + 1, inner + 1.0);
  unique.SetValue(inner + 2, inner + 1.0);
  mults.SetValue(inner + 2, degree + 1);
  const OdGeNurbCurve3d ours(degree, OdGeKnotVector(static_cast<int>(knots.size()), knots.data()), points);
  Handle(Geom_Curve) theirs = new Geom_BSplineCurve(poles, unique, mults, degree);
  // The range 0 to 47 is the whole curve, so the ends tested are the first and last control
  // points.
  run(state, ours, theirs, 0.0, inner + 1.0, randomPoints(OdGePoint3d(-2, -4, -2), OdGePoint3d(27, 4, 3)));
}
BENCHMARK(BM_ClosestPointCubicBSpline50)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
