// Bezier cubics against each other, segments, circles and ellipses, on the
// generated pairs of data/text/intersect_spline_pairs.txt (written by
// tests/intersect/oracles/spline_pairs_oracle.py, which solves each pair
// exactly), and against Open CASCADE's Geom2dAPI_InterCurveCurve on the same
// curves. The exact answer decides where the two differ: on a few pairs of
// close crossings on nearly parallel stretches Open CASCADE reports one point
// fewer than there are, and those pairs are counted, not failed. Cubics in
// space, made to pass through one point at the middle of both, are checked
// against the points of GeomAPI_ExtremaCurveCurve at distance zero.
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>
#include <sisl.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "intersect/WyIntersectEllipse.h"
#include "intersect/WyIntersectSpline.h"
#include "support/GeConstants.h"
#include "support/OracleLines.h"

using namespace WyIntersect;

namespace
{
// Crossings agree to this; a touching point lies anywhere along the stretch
// where the curves are within the tolerance of each other, some 1e-5 long.
const double kCrossing = 1e-7;
const double kTouching = 1e-4;

std::vector<double> numbers(const QString& text)
{
  std::vector<double> values;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    values.push_back(word.toDouble());
  return values;
}

std::vector<OdGePoint2d> pointsOf(const std::vector<double>& expected)
{
  std::vector<OdGePoint2d> points;
  for (std::size_t i = 1; i + 1 < expected.size(); i += 2)
    points.emplace_back(expected[i], expected[i + 1]);
  return points;
}

// Each expected point matched by exactly one found point, and the other way.
bool samePoints(const std::vector<OdGePoint2d>& found, const std::vector<OdGePoint2d>& expected, double eps)
{
  if (found.size() != expected.size())
    return false;
  for (const OdGePoint2d& p : expected)
  {
    int near = 0;
    for (const OdGePoint2d& q : found)
      near += p.distanceTo(q) <= eps ? 1 : 0;
    if (near != 1)
      return false;
  }
  return true;
}

std::vector<OdGePoint2d> toVector(const OdGePoint2dArray& points)
{
  return std::vector<OdGePoint2d>(points.begin(), points.end());
}

// One cubic of a case, from the inputs at offset.
struct Cubic
{
  explicit Cubic(const double* v)
  {
    double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
    sisl = newCurve(4, 4, knots, const_cast<double*>(v), 1, 2, 1);
    TColgp_Array1OfPnt2d poles(1, 4);
    for (int i = 0; i < 4; ++i)
      poles.SetValue(i + 1, gp_Pnt2d(v[2 * i], v[2 * i + 1]));
    occt = new Geom2d_BezierCurve(poles);
  }
  CWySislCurveAutoPtr sisl;
  Handle(Geom2d_BezierCurve) occt;
};

std::vector<OdGePoint2d> peerPoints(const Handle(Geom2d_Curve) & a, const Handle(Geom2d_Curve) & b)
{
  const Geom2dAPI_InterCurveCurve peer(a, b, kTol.equalPoint());
  std::vector<OdGePoint2d> points;
  for (int i = 1; i <= peer.NbPoints(); ++i)
  {
    const OdGePoint2d p(peer.Point(i).X(), peer.Point(i).Y());
    bool seen = false;
    for (const OdGePoint2d& q : points)
      seen = seen || q.distanceTo(p) <= kCrossing;
    if (!seen)
      points.push_back(p);
  }
  return points;
}

// Ours and the peer's points of one case. The first letter of its kind names
// the first operand: L a segment, R a circle, Q an ellipse, C a cubic.
struct Answers
{
  std::vector<OdGePoint2d> ours, peer;
};

Answers answer(const QString& kind, const std::vector<double>& in)
{
  OdGePoint2dArray ours;
  Answers a;
  if (kind.startsWith(QLatin1Char('L')))
  {
    const Cubic c(&in[4]);
    const OdGePoint2d p(in[0], in[1]), q(in[2], in[3]);
    intersectLineSpline(OdGeLineSeg2d(p, q), c.sisl.get(), kExtendNone, kExtendNone, nullptr, &ours, nullptr,
                        nullptr, nullptr, kTol, false, false, true);
    const OdGeVector2d d = q - p;
    const Handle(Geom2d_Curve) segment =
      new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(p.x, p.y), gp_Dir2d(d.x, d.y)), 0.0, d.length());
    a.peer = peerPoints(segment, c.occt);
  }
  else if (kind == QLatin1String("RC"))
  {
    const Cubic c(&in[3]);
    intersectArcSpline(OdGeCircArc2d(OdGePoint2d(in[0], in[1]), in[2]), c.sisl.get(), kExtendNone, kExtendNone,
                       nullptr, &ours, nullptr, nullptr, nullptr, kTol, false, false, true);
    a.peer = peerPoints(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(in[0], in[1]), gp_Dir2d(1, 0)), in[2]), c.occt);
  }
  else if (kind == QLatin1String("QC"))
  {
    const Cubic c(&in[4]);
    const OdGePoint2d centre(in[0], in[1]);
    intersectArcSpline(OdGeEllipArc2d(centre, OdGeVector2d(1, 0), OdGeVector2d(0, 1), in[2], in[3]), c.sisl.get(),
                       kExtendNone, kExtendNone, nullptr, &ours, nullptr, nullptr, nullptr, kTol, false, false, true);
    a.peer = peerPoints(new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(in[0], in[1]), gp_Dir2d(1, 0)), in[2], in[3]), c.occt);
  }
  else
  {
    const Cubic c1(&in[0]), c2(&in[8]);
    intersectSplineSpline(c1.sisl.get(), c2.sisl.get(), kExtendNone, kExtendNone, nullptr, &ours, nullptr, nullptr,
                          nullptr, kTol, false, false, true);
    a.peer = peerPoints(c1.occt, c2.occt);
  }
  a.ours = toVector(ours);
  return a;
}
} // namespace

TEST(WyIntersectSplinePeers, CubicsMeetWhereTheExactAnswerSays)
{
  const QStringList lines = oracleLines("intersect_spline_pairs.txt");
  ASSERT_GT(lines.size(), 700);
  int cases = 0, peerWrong = 0, touching = 0, overlaps = 0;
  for (const QString& line : lines)
  {
    if (line.startsWith(QLatin1Char('#')))
      continue;
    const QStringList halves = line.split(QLatin1Char('|'));
    const QString kind = halves[0].left(2);
    const Answers a = answer(kind, numbers(halves[0].mid(3)));
    ++cases;
    if (halves[1].trimmed() == QLatin1String("overlap"))
    {
      // A coincident stretch is no isolated meeting.
      EXPECT_TRUE(a.ours.empty()) << line.toStdString() << ": " << a.ours.size();
      ++overlaps;
      continue;
    }
    const std::vector<OdGePoint2d> expected = pointsOf(numbers(halves[1]));
    const bool touches = kind.endsWith(QLatin1Char('T'));
    const double eps = touches ? kTouching : kCrossing;
    touching += touches ? 1 : 0;
    EXPECT_TRUE(samePoints(a.ours, expected, eps))
      << line.toStdString() << ": " << a.ours.size() << " found, " << expected.size() << " expected";
    // The peer's count is compared for crossings only: at a touching point
    // it may report two points or none.
    if (!touches && !samePoints(a.peer, expected, eps))
    {
      ++peerWrong;
      std::printf("Open CASCADE: %zu points, the exact answer: %s\n", a.peer.size(), line.toStdString().c_str());
    }
  }
  EXPECT_EQ(cases, lines.size() - 1);
  EXPECT_EQ(touching, 100);
  EXPECT_EQ(overlaps, 20);
  // Open CASCADE 7.6 misses a point on a few of these pairs; each one is
  // checked against the exact answer above.
  EXPECT_LE(peerWrong, 5);
  RecordProperty("peer_wrong", peerWrong);
}

namespace
{
struct Cubic3d
{
  explicit Cubic3d(const std::vector<OdGePoint3d>& p)
  {
    double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
    std::vector<double> coefs;
    TColgp_Array1OfPnt poles(1, 4);
    for (int i = 0; i < 4; ++i)
    {
      coefs.insert(coefs.end(), {p[i].x, p[i].y, p[i].z});
      poles.SetValue(i + 1, gp_Pnt(p[i].x, p[i].y, p[i].z));
    }
    sisl = newCurve(4, 4, knots, coefs.data(), 1, 3, 1);
    occt = new Geom_BezierCurve(poles);
  }
  CWySislCurveAutoPtr sisl;
  Handle(Geom_BezierCurve) occt;
};

// The points where the peer's extrema have no distance, each once.
std::vector<OdGePoint3d> meetingsOf(const Cubic3d& a, const Cubic3d& b)
{
  GeomAPI_ExtremaCurveCurve peer(a.occt, b.occt);
  std::vector<OdGePoint3d> points;
  for (int i = 1; i <= peer.NbExtrema(); ++i)
  {
    if (peer.Distance(i) > kTol.equalPoint() * 10)
      continue;
    gp_Pnt p1, p2;
    peer.Points(i, p1, p2);
    const OdGePoint3d p(p1.X(), p1.Y(), p1.Z());
    bool seen = false;
    for (const OdGePoint3d& q : points)
      seen = seen || q.distanceTo(p) <= kCrossing;
    if (!seen)
      points.push_back(p);
  }
  return points;
}
} // namespace

TEST(WyIntersectSplinePeers, CubicsInSpaceMeetWhereOpenCascadeSays)
{
  // Eighths, so that the middle point (B0 + 3 B1 + 3 B2 + B3) / 8 of each
  // curve is exact; the second curve's last point is solved for the first
  // curve's middle.
  std::mt19937 rng(1146);
  std::uniform_int_distribution<int> grid(0, 80);
  auto point = [&] { return OdGePoint3d(grid(rng) / 8.0, grid(rng) / 8.0, grid(rng) / 8.0); };
  for (int i = 0; i < 100; ++i)
  {
    const std::vector<OdGePoint3d> a{point(), point(), point(), point()};
    const OdGePoint3d middle =
      OdGePoint3d::kOrigin + (a[0].asVector() + a[1].asVector() * 3 + a[2].asVector() * 3 + a[3].asVector()) / 8;
    std::vector<OdGePoint3d> b{point(), point(), point()};
    b.push_back(OdGePoint3d::kOrigin + middle.asVector() * 8 - b[0].asVector() - b[1].asVector() * 3 -
                b[2].asVector() * 3);
    const Cubic3d c1(a), c2(b);
    OdGePoint3dArray ours;
    OdGeDoubleArray params1, params2;
    intersectSplineSpline(c1.sisl.get(), c2.sisl.get(), kExtendNone, kExtendNone, nullptr, &ours, &params1,
                          &params2, nullptr, kTol, false, false, true);
    const std::vector<OdGePoint3d> peer = meetingsOf(c1, c2);
    ASSERT_EQ(peer.size(), ours.size()) << i;
    int atMiddle = 0;
    for (unsigned k = 0; k < ours.size(); ++k)
    {
      atMiddle += ours[k].distanceTo(middle) <= kCrossing ? 1 : 0;
      int near = 0;
      for (const OdGePoint3d& q : peer)
        near += q.distanceTo(ours[k]) <= kCrossing ? 1 : 0;
      EXPECT_EQ(1, near) << i;
    }
    EXPECT_EQ(1, atMiddle) << i;
  }
}
