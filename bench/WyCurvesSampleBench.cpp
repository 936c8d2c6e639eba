// Sample points of a cubic spline of 5 000 control points at a deviation
// of 1e-4 of its size, through CalculateSamplePoints and, in the same run,
// Open CASCADE's GCPnts_QuasiUniformDeflection on the same curve and
// deflection. "ratio" is our time over OCCT's (target: at most 1);
// "ours_ms" the time of one sampling (target: at most 50); "points" and
// "occt_points" the numbers of points; "reserve_ratio" the room reserved
// before sampling over the points that came; "extents_ms" the time of the
// curve's own box, which the sampling no longer reads to size that room;
// "deviation" and "occt_deviation" the largest distance of the curve from a
// chord between consecutive points, measured on Open CASCADE's curve at 64
// points of every piece, beside the asked "max_deviation".
// BM_SampleNurbsCurve pairs the SDK curve's own sampling, without the
// conversion of the database spline that CalculateSamplePoints makes first.
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchUtil.h"
#include "curves/sample/WyCurvesSample.h"
#include "db/entities/DbSpline.h"
#include "curves/classify/WyCurvesConvert.h"
#include "ge/GeExtents3d.h"
#include "ge/GeNurbCurve3d.h"

namespace
{
const int kPoles = 5000;

OdGePoint3d pole(int i)
{
  const double s = i * 0.02;
  return OdGePoint3d(s, std::sin(s * 1.3) * 2.0, std::cos(s * 0.7));
}

int clampedKnot(int i)
{
  return std::min(std::max(i - 3, 0), kPoles - 3);
}

OdDbSplinePtr ourSpline()
{
  OdGePoint3dArray points;
  OdGeDoubleArray knots;
  for (int i = 0; i < kPoles; ++i)
    points.append(pole(i));
  for (int i = 0; i < kPoles + 4; ++i)
    knots.append(clampedKnot(i));
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(3, false, false, false, points, knots, OdGeDoubleArray(), 1e-10);
  return pSpline;
}

Handle(Geom_BSplineCurve) occtSpline()
{
  TColgp_Array1OfPnt poles(1, kPoles);
  for (int i = 0; i < kPoles; ++i)
  {
    const OdGePoint3d p = pole(i);
    poles.SetValue(i + 1, gp_Pnt(p.x, p.y, p.z));
  }
  const int distinct = kPoles - 2;
  TColStd_Array1OfReal knots(1, distinct);
  TColStd_Array1OfInteger mults(1, distinct);
  for (int i = 0; i < distinct; ++i)
  {
    knots.SetValue(i + 1, i);
    mults.SetValue(i + 1, i == 0 || i == distinct - 1 ? 4 : 1);
  }
  return new Geom_BSplineCurve(poles, knots, mults, 3);
}

double deviationOf(const OdGeExtents3d& extents)
{
  return 1e-4 * extents.minPoint().distanceTo(extents.maxPoint());
}

double distanceToSegment(const gp_Pnt& p, const gp_Pnt& a, const gp_Pnt& b)
{
  const gp_Vec ab(a, b), ap(a, p);
  const double length2 = ab.SquareMagnitude();
  const double t = length2 > 0.0 ? std::min(std::max(ap.Dot(ab) / length2, 0.0), 1.0) : 0.0;
  return p.Distance(a.Translated(t * ab));
}

// The parameter of a point of the benchmark curve, at or after from: the
// curve's x grows along it (the poles' x do), so bisection on x finds it.
double parameterOf(const Geom_BSplineCurve& curve, const OdGePoint3d& point, double from)
{
  double low = from, high = curve.LastParameter();
  for (int i = 0; i < 60; ++i)
  {
    const double middle = 0.5 * (low + high);
    (curve.Value(middle).X() < point.x ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

// The largest distance of the curve from the chords between consecutive
// points (at the given parameters), at 64 points of each piece.
double largestChordDeviation(const Geom_BSplineCurve& curve, const std::vector<double>& parameters,
                             const std::vector<gp_Pnt>& points)
{
  const int kSteps = 64;
  double largest = 0.0;
  for (size_t i = 1; i < points.size(); ++i)
    for (int k = 1; k < kSteps; ++k)
    {
      const double t = parameters[i - 1] + (parameters[i] - parameters[i - 1]) * k / kSteps;
      largest = std::max(largest, distanceToSegment(curve.Value(t), points[i - 1], points[i]));
    }
  return largest;
}

double oursDeviation(const Geom_BSplineCurve& curve, const OdGePoint3dArray& samples)
{
  std::vector<double> parameters;
  std::vector<gp_Pnt> points;
  double from = curve.FirstParameter();
  for (const OdGePoint3d& p : samples)
  {
    parameters.push_back(from = parameterOf(curve, p, from));
    points.emplace_back(p.x, p.y, p.z);
  }
  return largestChordDeviation(curve, parameters, points);
}

double occtDeviation(const Geom_BSplineCurve& curve, const GCPnts_QuasiUniformDeflection& peer)
{
  std::vector<double> parameters;
  std::vector<gp_Pnt> points;
  for (int i = 1; i <= peer.NbPoints(); ++i)
  {
    parameters.push_back(peer.Parameter(i));
    points.push_back(peer.Value(i));
  }
  return largestChordDeviation(curve, parameters, points);
}

// Times ours (one call of sample, filling points) and OCCT's sampling of the
// same curve at the same deviation in every iteration, and sets the counters
// both share.
template <class Sample>
void pairWithOcct(benchmark::State& state, double deviation, OdGePoint3dArray& points, const Sample& sample)
{
  const Handle(Geom_BSplineCurve) curve = occtSpline();
  GeomAdaptor_Curve adaptor(curve);
  double oursTime = 0.0, occtTime = 0.0;
  int occtPoints = 0;
  for (auto _ : state)
  {
    oursTime += seconds(sample);
    occtTime += seconds([&] {
      GCPnts_QuasiUniformDeflection peer(adaptor, deviation);
      occtPoints = peer.NbPoints();
    });
    benchmark::DoNotOptimize(points.getPtr());
  }
  state.counters["ours_ms"] = benchmark::Counter(oursTime * 1e3 / state.iterations());
  state.counters["occt_ms"] = benchmark::Counter(occtTime * 1e3 / state.iterations());
  state.counters["ratio"] = oursTime / occtTime;
  state.counters["points"] = points.size();
  state.counters["occt_points"] = occtPoints;
  state.counters["max_deviation"] = deviation;
  state.counters["deviation"] = oursDeviation(*curve, points);
  state.counters["occt_deviation"] = occtDeviation(*curve, GCPnts_QuasiUniformDeflection(adaptor, deviation));
}

void BM_SampleSpline(benchmark::State& state)
{
  const OdDbSplinePtr pSpline = ourSpline();
  OdGeExtents3d extents;
  const double extentsTime = seconds([&] { pSpline->getGeomExtents(extents); });
  const double deviation = deviationOf(extents);
  OdGePoint3dArray points;
  double reserved = 0.0;
  pairWithOcct(state, deviation, points, [&] {
    points = OdGePoint3dArray();
    WyCurvesHelper::CalculateSamplePoints(pSpline.get(), points, deviation, 0.0, false);
    reserved = points.physicalLength();
  });
  state.counters["reserve_ratio"] = reserved / points.size();
  state.counters["extents_ms"] = extentsTime * 1e3;
}
BENCHMARK(BM_SampleSpline)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SampleNurbsCurve(benchmark::State& state)
{
  const OdDbSplinePtr pSpline = ourSpline();
  OdGeNurbCurve3d nurbs;
  WyCurvesHelper::ConvertToGeObject(pSpline.get(), nurbs);
  OdGeExtents3d extents;
  pSpline->getGeomExtents(extents);
  const double deviation = deviationOf(extents);
  OdGePoint3dArray points;
  pairWithOcct(state, deviation, points, [&] { nurbs.getSamplePoints(nullptr, deviation, points); });
}
BENCHMARK(BM_SampleNurbsCurve)->Unit(benchmark::kMillisecond)->Iterations(50);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
