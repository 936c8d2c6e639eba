// The line and circle constructions on 10^5 random operands against Open
// CASCADE in the same run: tangent lines to two circles
// (Geom2dGcc_Lin2d2Tan), perpendicular feet on a line
// (GeomAPI_ProjectPointOnCurve), circles tangent to three lines
// (Geom2dGcc_Circ2d3Tan) and to two lines with a radius
// (Geom2dGcc_Circ2d2TanRad). Open CASCADE builds every solution, ours the one
// the picks choose. "ratio" is our time over Open CASCADE's (target: at most
// 1); "mismatches" counts the cases where ours is none of its solutions
// within 1e-12 of the figure's size (coordinates up to 100: 1e-10), the
// larger radius for far circles (target: 0).
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dGcc_Circ2d2TanRad.hxx>
#include <Geom2dGcc_Circ2d3Tan.hxx>
#include <Geom2dGcc_Lin2d2Tan.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Line.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "curves/constructions/WyConstructCircle.h"
#include "curves/constructions/WyConstructPerpendicular.h"
#include "curves/constructions/WyConstructTwoObjects.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"

namespace
{
// Each benchmark builds its operands from a freshly seeded generator before any timing and
// converts the curves once into Open CASCADE's form. Every iteration then times one pass of our
// construction over all the cases and one pass of Open CASCADE's over the same cases. Both sides
// store results by case index, and later iterations overwrite them, so the untimed comparison
// after the loop judges the last pass. Report turns the summed times and the mismatch count into
// counters.
const int kCases = 100000;
const OdGeTol kTol(1e-10, 1e-10);
const WyIntersect::ExtendPoint kNone = WyIntersect::kExtendNone;

// The seed is constant and each benchmark makes its own Random, so with the same toolchain every
// run sees the same cases and a mismatch can be reproduced. Adding or reordering a draw changes
// all the cases after it.
class Random
{
public:
  double Coordinate() { return m_coordinate(m_rng); }
  double Radius() { return m_radius(m_rng); }
  OdGePoint2d Point() { return OdGePoint2d(Coordinate(), Coordinate()); }

private:
  std::mt19937 m_rng{2026};
  // The radius starts at 0.5, so no circle shrinks to a point.
  std::uniform_real_distribution<double> m_coordinate{-100.0, 100.0}, m_radius{0.5, 30.0};
};

// Unqualified puts no condition on how a solution lies against the curve, so the solver returns
// all of them. Ours yields a single solution chosen by the picks, and a qualifier here could
// filter out that very one.
Geom2dGcc_QualifiedCurve Unqualified(const Geom2dAdaptor_Curve& curve)
{
  return Geom2dGcc_QualifiedCurve(curve, GccEnt_unqualified);
}

// The x direction only sets where the circle's parameter starts; the circle itself does not depend
// on it.
Handle(Geom2d_Curve) Theirs(const OdGeCircArc2d& c)
{
  return new Geom2d_Circle(gp_Circ2d(gp_Ax2d(gp_Pnt2d(c.center().x, c.center().y), gp_Dir2d(1, 0)), c.radius()));
}

// The result is the unbounded line through the segment, so Open CASCADE's solutions may touch it
// beyond the segment's ends. The segment needs a length to have a direction; callers pass only
// sides that went through WellShaped.
Handle(Geom2d_Curve) Theirs(const OdGeLineSeg2d& s)
{
  const OdGeVector2d d = (s.endPoint() - s.startPoint()).normal();
  return new Geom2d_Line(gp_Pnt2d(s.startPoint().x, s.startPoint().y), gp_Dir2d(d.x, d.y));
}

double Distance(const gp_Lin2d& line, const OdGePoint2d& p)
{
  return line.Distance(gp_Pnt2d(p.x, p.y));
}

// Both times are sums in seconds over all iterations, so the millisecond counters are for a whole
// pass, not for one construction: 0.3 s over 3 iterations reports 100 ms, which is 1 us for each
// of the 100000 cases. The ratio needs no division because both sides ran the same number of
// passes.
void Report(benchmark::State& state, double ours, double theirs, int mismatches)
{
  state.counters["ours_ms"] = benchmark::Counter(ours * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(theirs * 1e3 / state.iterations());
  state.counters["ratio"] = ours / theirs;
  state.counters["mismatches"] = mismatches;
}

// Sides longer than 1 meeting at more than 6° at the corner.
bool WellShaped(const OdGePoint2d& corner, const OdGePoint2d& p, const OdGePoint2d& q)
{
  const OdGeVector2d a = p - corner, b = q - corner;
  // The cross product is the product of the lengths times the sine of the angle, so 0.1 bounds the
  // sine: sides of 10 and 20 need a cross product above 20. The sine is small near 180° too, so
  // almost straight corners are rejected as well.
  return a.length() > 1.0 && b.length() > 1.0 && std::fabs(a.crossProduct(b)) > 0.1 * a.length() * b.length();
}

void BM_TangentLinesToTwoCircles(benchmark::State& state)
{
  Random random;
  struct Pair
  {
    OdGeCircArc2d a, b;
    OdGePoint2d pickA, pickB;
    Handle(Geom2d_Curve) theirsA, theirsB;
  };
  std::vector<Pair> pairs;
  // Rejected draws are not counted, so the loop ends with exactly kCases pairs.
  while (pairs.size() < kCases)
  {
    const OdGeCircArc2d a(random.Point(), random.Radius()), b(random.Point(), random.Radius());
    // A gap of more than 1 keeps the circles apart, so all four common tangents exist, two outer
    // and two inner. Radii of 10 and 5 need centres more than 16 apart.
    if (a.center().distanceTo(b.center()) <= a.radius() + b.radius() + 1.0)
      continue;
    pairs.push_back({a, b, random.Point(), random.Point(), Theirs(a), Theirs(b)});
  }
  std::vector<OdGeLineSeg2d> mine(pairs.size());
  std::vector<std::vector<gp_Lin2d>> occt(pairs.size());
  double oursTime = 0.0, occtTime = 0.0;
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (std::size_t i = 0; i < pairs.size(); ++i)
        WyCurvesHelper::CalculateLineTangentTangentTo(pairs[i].a, pairs[i].pickA, kNone, pairs[i].b, pairs[i].pickB,
                                                      kNone, mine[i], kTol);
    });
    occtTime += seconds([&] {
      for (std::size_t i = 0; i < pairs.size(); ++i)
      {
        const Geom2dGcc_Lin2d2Tan solver(Unqualified(Geom2dAdaptor_Curve(pairs[i].theirsA)),
                                         Unqualified(Geom2dAdaptor_Curve(pairs[i].theirsB)), 1e-12);
        // Without this, the solutions of earlier iterations would pile up; the capacity is kept
        // for the next pass.
        occt[i].clear();
        for (int k = 1; k <= solver.NbSolutions(); ++k)
          occt[i].push_back(solver.ThisSolution(k));
      }
    });
  }
  int mismatches = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i)
  {
    bool found = false;
    // Both ends must lie on the same line, since a line that merely crosses ours could pass
    // through one of them. A case without solutions leaves found false and counts as a mismatch.
    for (const gp_Lin2d& line : occt[i])
      found = found || (Distance(line, mine[i].startPoint()) < 1e-10 && Distance(line, mine[i].endPoint()) < 1e-10);
    mismatches += !found;
  }
  Report(state, oursTime, occtTime, mismatches);
}
BENCHMARK(BM_TangentLinesToTwoCircles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PerpendicularFeet(benchmark::State& state)
{
  Random random;
  const OdGePoint3d origin(1, 2, 3);
  // The vector has length 7, so the unit direction is (3/7, -2/7, 6/7), oblique to all three axes.
  const OdGeVector3d direction = OdGeVector3d(3, -2, 6).normal();
  const OdGeLine3d ours(origin, direction);
  Handle(Geom_Curve) theirs =
    new Geom_Line(gp_Pnt(origin.x, origin.y, origin.z), gp_Dir(direction.x, direction.y, direction.z));
  std::vector<OdGePoint3d> points;
  for (int i = 0; i < kCases; ++i)
    points.emplace_back(random.Coordinate(), random.Coordinate(), random.Coordinate());
  std::vector<OdGeLineSeg3d> mine(points.size());
  std::vector<gp_Pnt> occt(points.size());
  double oursTime = 0.0, occtTime = 0.0;
  GeomAPI_ProjectPointOnCurve projector;
  // The parameter on a Geom_Line is the distance from its origin. The points lie within about 180
  // of that origin, and so do their feet, well inside this range.
  projector.Init(theirs, -1e6, 1e6);
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (std::size_t i = 0; i < points.size(); ++i)
        WyCurvesHelper::CalculateLinePerpendicularTo(points[i], ours, kNone, mine[i], kTol,
                                                     WyCurvesHelper::kVectorCompositionCross);
    });
    occtTime += seconds([&] {
      for (std::size_t i = 0; i < points.size(); ++i)
      {
        projector.Perform(gp_Pnt(points[i].x, points[i].y, points[i].z));
        // NearestPoint throws when there is no projection, so such a case gets a point at 1e300
        // instead, which is far from any foot and counts as a mismatch.
        occt[i] = projector.NbPoints() > 0 ? projector.NearestPoint() : gp_Pnt(1e300, 0, 0);
      }
    });
  }
  int mismatches = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    const OdGePoint3d f = mine[i].endPoint();
    mismatches += occt[i].Distance(gp_Pnt(f.x, f.y, f.z)) > 1e-10;
  }
  Report(state, oursTime, occtTime, mismatches);
}
BENCHMARK(BM_PerpendicularFeet)->Unit(benchmark::kMillisecond)->Iterations(3);

// Called inside the timed block, so copying the solutions is part of Open CASCADE's time. Its
// solution indices start at 1.
template <class Solver>
void KeepSolutions(const Solver& solver, std::vector<gp_Circ2d>& solutions)
{
  solutions.clear();
  for (int k = 1; k <= solver.NbSolutions(); ++k)
    solutions.push_back(solver.ThisSolution(k));
}

// Ours among Open CASCADE's circles: centre and radius within 1e-12 of the
// figure's size (coordinates up to 100, or the radius).
int CircleMismatches(const std::vector<OdGeCircArc2d>& mine, const std::vector<std::vector<gp_Circ2d>>& occt)
{
  int mismatches = 0;
  for (std::size_t i = 0; i < mine.size(); ++i)
  {
    // A radius of 20 gives a tolerance of 1e-10, a radius of 5000 gives 5e-9.
    const double tol = 1e-12 * std::fmax(100.0, mine[i].radius());
    bool found = false;
    for (const gp_Circ2d& c : occt[i])
      found = found || (std::hypot(c.Location().X() - mine[i].center().x, c.Location().Y() - mine[i].center().y) < tol &&
                        std::fabs(c.Radius() - mine[i].radius()) < tol);
    mismatches += !found;
  }
  return mismatches;
}

void BM_CirclesTangentToThreeLines(benchmark::State& state)
{
  Random random;
  struct Triple
  {
    OdGeLineSeg2d lines[3];
    OdGePoint2d picks[3];
    Handle(Geom2d_Curve) theirs[3];
  };
  std::vector<Triple> triples;
  while (triples.size() < kCases)
  {
    const OdGePoint2d a = random.Point(), b = random.Point(), c = random.Point();
    // All three corners are tested because two good ones do not ensure the third: angles of 88°,
    // 88° and 4° pass twice and fail at the last, whose sine is about 0.07.
    if (!WellShaped(a, b, c) || !WellShaped(b, c, a) || !WellShaped(c, a, b))
      continue;
    // The sides form a closed loop c-a, a-b, b-c. The last braces leave the handles null until the
    // loop below fills them.
    Triple t{{OdGeLineSeg2d(c, a), OdGeLineSeg2d(a, b), OdGeLineSeg2d(b, c)}, {random.Point(), random.Point(),
                                                                               random.Point()}, {}};
    for (int k = 0; k < 3; ++k)
      t.theirs[k] = Theirs(t.lines[k]);
    triples.push_back(t);
  }
  std::vector<OdGeCircArc2d> mine(triples.size());
  std::vector<std::vector<gp_Circ2d>> occt(triples.size());
  double oursTime = 0.0, occtTime = 0.0;
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (std::size_t i = 0; i < triples.size(); ++i)
      {
        const Triple& t = triples[i];
        WyCurvesHelper::CalculateCircleTangentTangentTangentTo(t.lines[0], t.picks[0], kNone, t.lines[1], t.picks[1],
                                                               kNone, t.lines[2], t.picks[2], kNone, mine[i], kTol,
                                                               WyCurvesHelper::kVectorCompositionCross);
      }
    });
    occtTime += seconds([&] {
      for (std::size_t i = 0; i < triples.size(); ++i)
      {
        const Triple& t = triples[i];
        // The three trailing zeros are the starting parameters on the three curves, which this
        // constructor requires.
        const Geom2dGcc_Circ2d3Tan solver(Unqualified(Geom2dAdaptor_Curve(t.theirs[0])),
                                          Unqualified(Geom2dAdaptor_Curve(t.theirs[1])),
                                          Unqualified(Geom2dAdaptor_Curve(t.theirs[2])), 1e-12, 0.0, 0.0, 0.0);
        KeepSolutions(solver, occt[i]);
      }
    });
  }
  Report(state, oursTime, occtTime, CircleMismatches(mine, occt));
}
BENCHMARK(BM_CirclesTangentToThreeLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CirclesTangentToTwoLinesWithARadius(benchmark::State& state)
{
  Random random;
  struct Pair
  {
    OdGeLineSeg2d first, second;
    OdGePoint2d pick1, pick2;
    double radius;
    Handle(Geom2d_Curve) theirs1, theirs2;
  };
  std::vector<Pair> pairs;
  while (pairs.size() < kCases)
  {
    const OdGePoint2d a = random.Point(), b = random.Point(), c = random.Point();
    // One corner is enough here, because the two lines meet only at a. The centre lies at the
    // radius over the sine of half the angle from it, so a radius of 30 at the smallest angle
    // stays within about 600 of the corner.
    if (!WellShaped(a, b, c))
      continue;
    const OdGeLineSeg2d first(a, b), second(a, c);
    pairs.push_back({first, second, random.Point(), random.Point(), random.Radius(), Theirs(first), Theirs(second)});
  }
  std::vector<OdGeCircArc2d> mine(pairs.size());
  std::vector<std::vector<gp_Circ2d>> occt(pairs.size());
  double oursTime = 0.0, occtTime = 0.0;
  for (auto _ : state)
  {
    oursTime += seconds([&] {
      for (std::size_t i = 0; i < pairs.size(); ++i)
      {
        const Pair& p = pairs[i];
        WyCurvesHelper::CalculateCircleTangentTangentTo(p.first, p.pick1, kNone, p.second, p.pick2, kNone,
                                                        OdGeX::optional_value<const double>(p.radius), mine[i], kTol,
                                                        WyCurvesHelper::kVectorCompositionCross);
      }
    });
    occtTime += seconds([&] {
      for (std::size_t i = 0; i < pairs.size(); ++i)
      {
        const Pair& p = pairs[i];
        const Geom2dGcc_Circ2d2TanRad solver(Unqualified(Geom2dAdaptor_Curve(p.theirs1)),
                                             Unqualified(Geom2dAdaptor_Curve(p.theirs2)), p.radius, 1e-12);
        KeepSolutions(solver, occt[i]);
      }
    });
  }
  Report(state, oursTime, occtTime, CircleMismatches(mine, occt));
}
BENCHMARK(BM_CirclesTangentToTwoLinesWithARadius)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
