// Sampling of B-splines against Open CASCADE: every chord checked against a
// dense evaluation of the same curve by Geom_BSplineCurve::D0, corners among
// the samples, and about as few points as GCPnts_QuasiUniformDeflection takes
// for the same deviation.
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ge/GeNurbCurve2d.h"
#include "GeOcctSpline.h"
#include "GeTestUtil.h"

using GeTest::od;

namespace
{
double segmentDistance(const OdGePoint3d& p, const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdGeVector3d ab = b - a;
  const double len2 = ab.dotProduct(ab);
  const double f = len2 > 0.0 ? std::clamp((p - a).dotProduct(ab) / len2, 0.0, 1.0) : 0.0;
  return p.distanceTo(a + ab * f);
}

// The largest distance of Open CASCADE's curve from each chord, at 256 points
// inside it.
double worstChordDeviation(const Handle(Geom_BSplineCurve) & curve, const OdGePoint3dArray& points,
                           const OdGeDoubleArray& params)
{
  double worst = 0.0;
  for (unsigned i = 1; i < points.length(); ++i)
    for (int k = 1; k < 256; ++k)
    {
      const double t = params[i - 1] + (params[i] - params[i - 1]) * k / 256.0;
      worst = std::max(worst, segmentDistance(od(curve->Value(t)), points[i - 1], points[i]));
    }
  return worst;
}

struct Case
{
  const char* name;
  int degree;
  int spans;
  bool rational;
  // Inner knots raised to the degree's multiplicity: corners.
  int corners;
  bool periodic;
  // Control points in the plane z = 0, sampled as a plane curve as well.
  bool flat;
};

struct Made
{
  GeTest::BSpline spline;
  std::vector<OdGePoint3d> points;
  std::vector<double> corners;
  double size;
};

// Random control points, uneven inner knots and weights; a periodic curve has
// even knots and its first degree points repeated at its end.
Made make(const Case& c, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> coord(-10.0, 10.0), gap(0.2, 2.0), weight(0.3, 3.0);
  const int p = c.degree;
  std::vector<double> knots;
  std::vector<double> corners;
  if (c.periodic)
    for (int i = 0; i <= c.spans + 2 * p; ++i)
      knots.push_back(i);
  else
  {
    std::vector<double> inner{0.0};
    for (int i = 0; i < c.spans; ++i)
      inner.push_back(inner.back() + gap(rng));
    knots.assign(p, 0.0);
    for (std::size_t i = 0; i < inner.size(); ++i)
    {
      const bool corner = i > 0 && i + 1 < inner.size() && static_cast<int>(i) <= c.corners;
      for (int m = 0; m < (corner ? p : 1); ++m)
        knots.push_back(inner[i]);
      if (corner)
        corners.push_back(inner[i]);
    }
    knots.insert(knots.end(), p, inner.back());
  }
  const int count = static_cast<int>(knots.size()) - p - 1;
  std::vector<OdGePoint3d> points;
  for (int i = 0; i < count; ++i)
    points.push_back(c.periodic && i >= count - p ? points[i - (count - p)]
                                                   : OdGePoint3d(coord(rng), coord(rng), c.flat ? 0.0 : coord(rng)));
  std::vector<double> weights;
  for (int i = 0; c.rational && i < count; ++i)
    weights.push_back(c.periodic && i >= count - p ? weights[i - (count - p)] : weight(rng));
  OdGePoint3d lo = points.front(), hi = points.front();
  for (const OdGePoint3d& q : points)
    for (int k = 0; k < 3; ++k)
      lo[k] = std::min(lo[k], q[k]), hi[k] = std::max(hi[k], q[k]);
  return {GeTest::bspline(p, knots, points, weights, c.periodic), points, corners, lo.distanceTo(hi)};
}

int occtCount(const Handle(Geom_BSplineCurve) & curve, double eps, double from, double to)
{
  GeomAdaptor_Curve adaptor(curve);
  GCPnts_QuasiUniformDeflection peer(adaptor, eps, from, to);
  return peer.IsDone() ? peer.NbPoints() : 0;
}

// What every sampling of a spline must give: both bounds, rising
// parameters, points on Open CASCADE's curve, chords within eps, every
// corner inside the range a sample.
void expectSound(const Made& made, double from, double to, double eps, const OdGePoint3dArray& points,
                 const OdGeDoubleArray& params)
{
  ASSERT_EQ(points.length(), params.length());
  ASSERT_GE(points.length(), 2u);
  EXPECT_EQ(params.first(), from);
  EXPECT_EQ(params.last(), to);
  for (unsigned i = 0; i < points.length(); ++i)
  {
    EXPECT_LE(points[i].distanceTo(od(made.spline.theirs->Value(params[i]))), 1e-12 * made.size) << i;
    if (i > 0)
    {
      EXPECT_LT(params[i - 1], params[i]) << i;
    }
  }
  EXPECT_LE(worstChordDeviation(made.spline.theirs, points, params), eps * (1.0 + 1e-9));
  for (double corner : made.corners)
    if (corner > from && corner < to)
    {
      EXPECT_TRUE(std::binary_search(params.begin(), params.end(), corner)) << corner;
    }
}

// The samples are the curve's own points at their parameters, to the last
// bit: evaluated from the span each was chosen on, as a search finds it.
void expectOwnPoints(const OdGeNurbCurve3d& curve, const OdGePoint3dArray& points, const OdGeDoubleArray& params)
{
  ASSERT_EQ(points.length(), params.length());
  for (unsigned i = 0; i < points.length(); ++i)
  {
    const OdGePoint3d own = curve.evalPoint(params[i]);
    EXPECT_EQ(points[i].x, own.x) << i;
    EXPECT_EQ(points[i].y, own.y) << i;
    EXPECT_EQ(points[i].z, own.z) << i;
  }
}

const Case kCases[] = {
  {"cubic", 3, 12, false, 0, false, false},       {"quadratic", 2, 9, false, 0, false, false},
  {"quintic", 5, 10, false, 0, false, false},     {"polygon", 1, 8, false, 0, false, false},
  {"rational cubic", 3, 10, true, 0, false, false}, {"rational quadratic", 2, 7, true, 0, false, false},
  {"kinked cubic", 3, 10, false, 3, false, false}, {"kinked rational", 3, 8, true, 2, false, false},
  {"kinked quadratic", 2, 9, false, 4, false, false}, {"periodic cubic", 3, 9, false, 0, true, false},
  {"periodic rational", 3, 8, true, 0, true, false}, {"plane cubic", 3, 10, true, 1, false, true},
};

TEST(GeSamplingSplines, RandomSplinesKeepEveryChordWithinTheDeviationWithFewPoints)
{
  for (const Case& c : kCases)
    for (unsigned seed = 1; seed <= 4; ++seed)
      for (double relative : {1e-2, 1e-3, 1e-5})
      {
        SCOPED_TRACE(testing::Message() << c.name << " seed " << seed << " deviation " << relative);
        const Made made = make(c, seed);
        const double eps = relative * made.size;
        OdGeInterval range;
        made.spline.ours.getInterval(range);
        const double from = range.lowerBound(), to = range.upperBound();
        ASSERT_EQ(from, made.spline.theirs->FirstParameter());
        ASSERT_EQ(to, made.spline.theirs->LastParameter());
        OdGePoint3dArray points;
        OdGeDoubleArray params;
        made.spline.ours.getSamplePoints(from, to, eps, points, params);
        expectSound(made, from, to, eps, points, params);
        expectOwnPoints(made.spline.ours, points, params);
        if (c.periodic)
        {
          EXPECT_LE(points.first().distanceTo(points.last()), 1e-12 * made.size);
        }
        // Open CASCADE checks a few points of each chord and guarantees
        // nothing; a bound costs some more points (most where weights vary
        // much across a span), never many more.
        const int theirs = occtCount(made.spline.theirs, eps, from, to);
        EXPECT_LE(static_cast<int>(points.length()), (c.rational ? 5 : 3) * theirs + 2) << "Open CASCADE: " << theirs;
      }
}

TEST(GeSamplingSplines, PlaneSplinesSampleAsInSpace)
{
  for (const Case& c : kCases)
  {
    if (!c.flat)
      continue;
    SCOPED_TRACE(c.name);
    const Made made = make(c, 7);
    int degree;
    bool rational, periodic;
    OdGeKnotVector knots;
    OdGePoint3dArray points3d;
    OdGeDoubleArray weights;
    made.spline.ours.getDefinitionData(degree, rational, periodic, knots, points3d, weights);
    OdGePoint2dArray points2d;
    for (const OdGePoint3d& q : points3d)
      points2d.append(OdGePoint2d(q.x, q.y));
    const OdGeNurbCurve2d plane(degree, knots, points2d, weights, periodic);
    const double eps = 1e-4 * made.size;
    OdGePoint2dArray samples;
    OdGeDoubleArray params;
    plane.getSamplePoints(nullptr, eps, samples, &params);
    OdGePoint3dArray lifted;
    for (const OdGePoint2d& q : samples)
      lifted.append(OdGePoint3d(q.x, q.y, 0.0));
    OdGeInterval range;
    plane.getInterval(range);
    expectSound(made, range.lowerBound(), range.upperBound(), eps, lifted, params);
  }
}

TEST(GeSamplingSplines, PartsOfTheRangeAndBeyondIt)
{
  const Made made = make(kCases[6], 3);
  OdGeInterval range;
  made.spline.ours.getInterval(range);
  const double start = range.lowerBound(), end = range.upperBound(), eps = 1e-4 * made.size;
  struct Part
  {
    double from, to;
  };
  const Part inside[] = {{start + 0.3, end - 0.7}, {start + 0.1, start + 0.2}, {made.corners[0], made.corners[1]}};
  for (const Part& part : inside)
  {
    SCOPED_TRACE(testing::Message() << part.from << " to " << part.to);
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    made.spline.ours.getSamplePoints(part.from, part.to, eps, points, params);
    expectSound(made, part.from, part.to, eps, points, params);
    expectOwnPoints(made.spline.ours, points, params);
  }
  // Beyond its knots the curve stays at its ends: the samples reach them.
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  made.spline.ours.getSamplePoints(start - 1.0, end + 2.0, eps, points, params);
  ASSERT_GE(params.length(), 4u);
  EXPECT_EQ(params[1], start);
  EXPECT_EQ(params[params.length() - 2], end);
  EXPECT_TRUE(points[0].isEqualTo(made.points.front(), OdGeTol(1e-12)));
  EXPECT_TRUE(points.last().isEqualTo(made.points.back(), OdGeTol(1e-12)));
  expectOwnPoints(made.spline.ours, points, params);
}
} // namespace
