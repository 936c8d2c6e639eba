// Clipping splines by planes and extents: the result codes, the planes of
// extents, straight splines against the slab (Liang-Barsky) clip of their
// segment, and curved ones against brute-force sampling of the box test.
#include <gtest/gtest.h>

#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/clip/WyCurvesClip.h"
#include "db/entities/DbSpline.h"

using namespace WyCurvesHelper;

namespace
{
// A polynomial curve of the given dimension through the control points.
SISLCurve* curveOf(int dim, int order, const std::vector<double>& coefs, std::vector<double> knots = {})
{
  const int n = int(coefs.size()) / dim;
  // Without given knots a clamped uniform vector is built: the first and last knots are repeated
  // order times, so the curve starts and ends on its outer control points. Twelve points of order
  // 4 get 0 four times, 1 to 8, and 9 four times, 16 in all.
  if (knots.empty())
  {
    for (int i = 0; i < order; ++i)
      knots.push_back(0.0);
    for (int i = 1; i <= n - order; ++i)
      knots.push_back(i);
    for (int i = 0; i < order; ++i)
      knots.push_back(n - order + 1);
  }
  // The library's signature wants a non-const array, hence the cast. It copies both arrays, so the
  // vectors may go away after the return. The caller owns the curve.
  return newCurve(n, order, knots.data(), const_cast<double*>(coefs.data()), 1, dim, 1);
}

std::vector<double> evalAt(SISLCurve* c, double t)
{
  std::vector<double> v(c->idim);
  int left = 0, stat = 0;
  s1221(c, 0, t, &left, v.data(), &stat);
  return v;
}

// The valid range of a spline runs from knot ik - 1 to knot in. Reading these knots instead of
// assuming 0 and 1 matters because a clipped piece has a range of its own.
std::vector<double> startOf(SISLCurve* c) { return evalAt(c, c->et[c->ik - 1]); }
std::vector<double> endOf(SISLCurve* c) { return evalAt(c, c->et[c->in]); }

void expectPoint(const std::vector<double>& actual, std::initializer_list<double> expected, double tol = 1e-9)
{
  // A size mismatch must leave the helper here, or the loop would read past the end of the actual
  // values.
  ASSERT_EQ(actual.size(), expected.size());
  size_t i = 0;
  for (double e : expected)
    EXPECT_NEAR(actual[i++], e, tol);
}

const OdGeExtents2d kBox2d(OdGePoint2d(0, 0), OdGePoint2d(10, 5));

TEST(ClipPlanes, OfExtents)
{
  WyPlane2dArray planes;
  // The array starts with seven entries, so a result of four proves that old contents are replaced
  // and not added to.
  planes.resize(7);
  ASSERT_TRUE(ExplodeObjectToWyPlanes(kBox2d, planes));
  ASSERT_EQ(planes.size(), 4u);
  // Two planes pass through the minimum corner and two through the maximum one. The normals point
  // into the box, so the side to keep is the one the normal points to.
  const OdGePlane2d expected[] = {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{10, 5}, {-1, 0}}, {{10, 5}, {0, -1}}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_TRUE(planes[i].m_origin.isEqualTo(expected[i].m_origin)) << i;
    EXPECT_TRUE(planes[i].m_normal.isEqualTo(expected[i].m_normal)) << i;
  }
  WyPlane3dArray planes3d;
  ASSERT_TRUE(ExplodeObjectToWyPlanes(OdGeExtents3d(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)), planes3d));
  ASSERT_EQ(planes3d.size(), 6u);
  const OdGePlane3d expected3d[] = {{{1, 2, 3}, {1, 0, 0}},  {{1, 2, 3}, {0, 1, 0}},  {{1, 2, 3}, {0, 0, 1}},
                                    {{4, 5, 6}, {-1, 0, 0}}, {{4, 5, 6}, {0, -1, 0}}, {{4, 5, 6}, {0, 0, -1}}};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_TRUE(planes3d[i].m_origin.isEqualTo(expected3d[i].m_origin)) << i;
    EXPECT_TRUE(planes3d[i].m_normal.isEqualTo(expected3d[i].m_normal)) << i;
  }
}

TEST(ClipSisl, ResultCodes)
{
  struct Case
  {
    const char* name;
    std::vector<double> coefs;
    int result;
    int pieces;
  };
  // A result of kClipInside with 0 pieces means the whole curve is kept. The outside case crosses
  // none of the plane lines. The one beside the box does, for example x = 0 at y = -1.25, so it is
  // cut but no part survives, which has its own code.
  const Case cases[] = {
      {"across", {-5, 2.5, 15, 2.5}, kClipInside, 1},
      {"inside", {1, 1, 9, 4}, kClipInside, 0},
      {"outside", {-5, -1, -3, -2}, kClipOutside, 0},
      {"beside the box", {-5, -1, 15, -2}, kClipNothingKept, 0},
      {"crossing planes outside the box", {-5, -5, 15, -5}, kClipNothingKept, 0},
      {"leaving", {5, 2, 15, 2}, kClipInside, 1},
      {"entering", {-5, 2, 5, 2}, kClipInside, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWySislCurveAutoPtr curve(curveOf(2, 2, c.coefs));
    CWySislCurveAutoPtrArray pieces;
    // A leftover piece is put in first. As append is false, it must be gone afterwards, also in
    // the cases that expect 0 pieces.
    pieces.append(curveOf(2, 2, {0, 0, 1, 1}));
    EXPECT_EQ(ClipSislObject(curve.get(), kBox2d, pieces, false), c.result);
    EXPECT_EQ(pieces.size(), c.pieces);
  }
}

TEST(ClipSisl, StraightSplineAcrossTheBox)
{
  // The inner control points lie almost at the thirds of the segment, so this cubic is straight.
  // It still takes the path for higher orders, and all y values are 2.5, so the cuts must fall at
  // (0, 2.5) and (10, 2.5).
  CWySislCurveAutoPtr curve(curveOf(2, 4, {-5, 2.5, 1.666, 2.5, 8.333, 2.5, 15, 2.5}));
  CWySislCurveAutoPtrArray pieces;
  ASSERT_EQ(ClipSislObject(curve.get(), kBox2d, pieces, false), kClipInside);
  ASSERT_EQ(pieces.size(), 1);
  expectPoint(startOf(pieces[0].get()), {0, 2.5});
  expectPoint(endOf(pieces[0].get()), {10, 2.5});
}

TEST(ClipSisl, EmptyPlanesAndWrongDimensions)
{
  CWySislCurveAutoPtr flat(curveOf(2, 2, {-5, 2.5, 15, 2.5}));
  CWySislCurveAutoPtr spatial(curveOf(3, 2, {-5, 2.5, 0, 15, 2.5, 0}));
  CWySislCurveAutoPtrArray pieces;
  // With no planes there is nothing to cut by, so the whole curve counts as inside and no piece is
  // made.
  EXPECT_EQ(ClipSislObject(flat.get(), WyPlane2dArray(), pieces, false), kClipInside);
  EXPECT_EQ(pieces.size(), 0);
  pieces.append(curveOf(2, 2, {0, 0, 1, 1}));
  EXPECT_EQ(ClipSislObject(flat.get(), OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)), pieces, true),
            kClipFailed);
  EXPECT_EQ(pieces.size(), 1) << "append keeps what was there";
  EXPECT_EQ(ClipSislObject(spatial.get(), kBox2d, pieces, true), kClipFailed);
  EXPECT_EQ(pieces.size(), 1);
  // Failure does not protect the array when append is false: it is emptied although the dimensions
  // do not match. With append true, the two calls above keep the earlier piece.
  EXPECT_EQ(ClipSislObject(spatial.get(), kBox2d, pieces, false), kClipFailed);
  EXPECT_EQ(pieces.size(), 0);
}

// A closed curve that starts inside, leaves and comes back: two pieces,
// from its start and to its end, not joined.
TEST(ClipSisl, ClosedCurveLeavingOnce)
{
  // The circle of radius 3 about the origin, rational quadratic in nine
  // control points, from (3, 0); the box keeps x >= -1.
  const double w = std::sqrt(0.5);
  // The corner points at odd indices carry the weight sqrt(0.5), which makes each quarter an exact
  // circular arc. The doubled inner knots separate the four quarters.
  const double ctrl[9][2] = {{3, 0}, {3, 3}, {0, 3}, {-3, 3}, {-3, 0}, {-3, -3}, {0, -3}, {3, -3}, {3, 0}};
  std::vector<double> coefs;
  for (int i = 0; i < 9; ++i)
  {
    const double wi = i % 2 ? w : 1.0;
    coefs.insert(coefs.end(), {ctrl[i][0] * wi, ctrl[i][1] * wi, wi});
  }
  double knots[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
  CWySislCurveAutoPtr circle(newCurve(9, 3, knots, coefs.data(), 2, 2, 1));
  CWySislCurveAutoPtrArray pieces;
  ASSERT_EQ(ClipSislObject(circle.get(), OdGeExtents2d(OdGePoint2d(-1, -10), OdGePoint2d(10, 10)), pieces, false),
            kClipInside);
  ASSERT_EQ(pieces.size(), 2);
  // At x = -1 on a circle of radius 3, y is ±sqrt(9 - 1). The other sides of the box lie beyond
  // the circle, so these are the two cuts.
  const double y = std::sqrt(8.0);
  expectPoint(startOf(pieces[0].get()), {3, 0});
  expectPoint(endOf(pieces[0].get()), {-1, y});
  expectPoint(startOf(pieces[1].get()), {-1, -y});
  expectPoint(endOf(pieces[1].get()), {3, 0});
}

// Straight splines against the slab clip of their segment, in 3D.
TEST(ClipSisl, StraightSplinesAgainstTheSlabClip)
{
  const OdGeExtents3d box(OdGePoint3d(-1, -2, -3), OdGePoint3d(4, 3, 2));
  // A fixed seed repeats the same segments on every run, so a trial number reported by a failure
  // can be looked at again.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-6.0, 6.0);
  int kept = 0;
  for (int trial = 0; trial < 300; ++trial)
  {
    double a[3], b[3];
    for (int k = 0; k < 3; ++k)
    {
      a[k] = coordinate(random);
      b[k] = coordinate(random);
    }
    double t0 = 0.0, t1 = 1.0;
    const double lo[3] = {-1, -2, -3}, hi[3] = {4, 3, 2};
    for (int k = 0; k < 3; ++k)
    {
      const double d = b[k] - a[k];
      // The parameters at which the segment meets the two planes of this axis. The smaller is the
      // entry and the larger the exit, whichever way it runs. Going from -6 to 4 through the slab
      // [-1, 4] gives 0.5 and 1, so t0 rises to 0.5.
      const double u0 = (lo[k] - a[k]) / d, u1 = (hi[k] - a[k]) / d;
      t0 = std::max(t0, std::min(u0, u1));
      t1 = std::min(t1, std::max(u0, u1));
    }
    CWySislCurveAutoPtr line(curveOf(3, 2, {a[0], a[1], a[2], b[0], b[1], b[2]}));
    CWySislCurveAutoPtrArray pieces;
    const int result = ClipSislObject(line.get(), box, pieces, false);
    SCOPED_TRACE(trial);
    // An empty or vanishing interval means the segment misses the box. The clip may report this as
    // outside or as nothing kept, depending on the planes crossed, so the test only excludes
    // kClipInside.
    if (t0 >= t1 - 1e-9)
    {
      EXPECT_EQ(pieces.size(), 0);
      EXPECT_NE(result, kClipInside);
      continue;
    }
    // Exact comparison is right here: t0 and t1 start as exactly 0 and 1 and change only when a
    // plane cuts the segment.
    if (t0 == 0.0 && t1 == 1.0)
    {
      EXPECT_EQ(result, kClipInside);
      EXPECT_EQ(pieces.size(), 0) << "the whole curve is the answer";
      continue;
    }
    ASSERT_EQ(result, kClipInside);
    ASSERT_EQ(pieces.size(), 1);
    ++kept;
    expectPoint(startOf(pieces[0].get()),
                {a[0] + t0 * (b[0] - a[0]), a[1] + t0 * (b[1] - a[1]), a[2] + t0 * (b[2] - a[2])});
    expectPoint(endOf(pieces[0].get()),
                {a[0] + t1 * (b[0] - a[0]), a[1] + t1 * (b[1] - a[1]), a[2] + t1 * (b[2] - a[2])});
  }
  // Guards against an empty success: more than 20 trials must have reached the comparison of end
  // points.
  EXPECT_GT(kept, 20);
}

// A wavy cubic through a box: every point of a piece is inside, and every
// point of the curve off the pieces' ranges is outside.
TEST(ClipSisl, CurvedSplineAgainstSampling)
{
  // The control points run in x from -1 to 10 and swing up to 4 in y, beyond the box on every
  // side, so the curve leaves and enters it repeatedly.
  std::vector<double> coefs;
  for (int i = 0; i < 12; ++i)
    coefs.insert(coefs.end(), {double(i) - 1.0, 4.0 * std::sin(1.3 * i)});
  CWySislCurveAutoPtr curve(curveOf(2, 4, coefs));
  const OdGeExtents2d box(OdGePoint2d(0, -1.5), OdGePoint2d(8, 2));
  CWySislCurveAutoPtrArray pieces;
  ASSERT_EQ(ClipSislObject(curve.get(), box, pieces, false), kClipInside);
  ASSERT_GE(pieces.size(), 2);
  // A positive margin widens the box and a negative one shrinks it. Points of pieces are tested
  // with the first and points outside them with the second, so rounding at the border fails
  // neither check.
  auto inside = [&](const std::vector<double>& p, double margin) {
    return p[0] >= -margin && p[0] <= 8 + margin && p[1] >= -1.5 - margin && p[1] <= 2 + margin;
  };
  std::vector<std::pair<double, double>> ranges;
  for (int i = 0; i < pieces.size(); ++i)
  {
    SISLCurve* piece = pieces[i].get();
    // The ranges are compared with parameters of the whole curve below, which relies on a piece
    // keeping the parametrization of its source.
    const double s = piece->et[piece->ik - 1], e = piece->et[piece->in];
    ranges.emplace_back(s, e);
    for (int j = 0; j <= 50; ++j)
      EXPECT_TRUE(inside(evalAt(piece, s + (e - s) * j / 50.0), 1e-9)) << "piece " << i;
  }
  SISLCurve* whole = curve.get();
  const double a = whole->et[whole->ik - 1], b = whole->et[whole->in];
  for (int j = 0; j <= 2000; ++j)
  {
    const double t = a + (b - a) * j / 2000.0;
    const bool inPiece = std::any_of(ranges.begin(), ranges.end(), [&](const std::pair<double, double>& r) {
      return t >= r.first - 1e-9 && t <= r.second + 1e-9;
    });
    if (!inPiece)
    {
      EXPECT_FALSE(inside(evalAt(whole, t), -1e-9)) << "t " << t;
    }
  }
}

OdDbSplinePtr straightSpline(const OdGePoint3d& from, const OdGePoint3d& to)
{
  OdGePoint3dArray points;
  points.append(from);
  points.append(to);
  OdGeDoubleArray knots;
  for (double k : {0.0, 0.0, 1.0, 1.0})
    knots.append(k);
  OdDbSplinePtr s = OdDbSpline::createObject();
  // Degree 1 with two points and clamped knots gives the plain segment. It is not rational, so the
  // weight array stays empty.
  s->setNurbsData(1, false, false, false, points, knots, OdGeDoubleArray(), 1e-10, 1e-10);
  return s;
}

TEST(ClipDb, SplinePiecesAndAppend)
{
  const OdGeExtents3d box(OdGePoint3d(0, 0, -1), OdGePoint3d(10, 5, 1));
  OdDbSplinePtr spline = straightSpline(OdGePoint3d(-5, 2.5, 0), OdGePoint3d(15, 2.5, 0));
  spline->setColorIndex(4);
  WySplineArray splines;
  // A spline already in the array shows what append does: the new piece must come after it, at
  // index 1.
  splines.append(straightSpline(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  ASSERT_EQ(ClipDbObject(spline.get(), box, splines, true), kClipInside);
  ASSERT_EQ(splines.size(), 2u);
  OdGePoint3d s, e;
  splines[1]->getStartPoint(s);
  splines[1]->getEndPoint(e);
  EXPECT_LE(s.distanceTo(OdGePoint3d(0, 2.5, 0)), 1e-9);
  EXPECT_LE(e.distanceTo(OdGePoint3d(10, 2.5, 0)), 1e-9);
  EXPECT_NE(splines[1]->colorIndex(), 4) << "only geometry";

  EXPECT_EQ(ClipDbObject(straightSpline(OdGePoint3d(1, 1, 0), OdGePoint3d(2, 2, 0)).get(), box, splines, true),
            kClipInside);
  EXPECT_EQ(splines.size(), 2u) << "inside: nothing added";
  // A spline without data has no spline-library curve: a failure that
  // keeps what the array held.
  EXPECT_EQ(ClipDbObject(OdDbSpline::createObject().get(), box, splines, true), kClipFailed);
  EXPECT_EQ(splines.size(), 2u);
  EXPECT_EQ(ClipDbObject(nullptr, box, splines, true), kClipFailed);
  EXPECT_EQ(splines.size(), 2u);
  // With append false the array is emptied even though the curve lies outside and gives no piece
  // to put in.
  EXPECT_EQ(ClipDbObject(straightSpline(OdGePoint3d(-3, 1, 0), OdGePoint3d(-2, 2, 0)).get(), box, splines, false),
            kClipOutside);
  EXPECT_TRUE(splines.isEmpty());
}

// A rational piece comes back as the same arc: its points stay on the circle.
TEST(ClipDb, RationalSplineKeepsItsShape)
{
  // The middle weight sqrt(0.5) makes this quadratic an exact quarter circle of radius 2 from (2,
  // 0) to (0, 2). If a piece lost its weights, its inner points would leave the circle.
  const double w = std::sqrt(0.5);
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : {OdGePoint3d(2, 0, 0), OdGePoint3d(2, 2, 0), OdGePoint3d(0, 2, 0)})
    points.append(p);
  OdGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  for (double v : {1.0, w, 1.0})
    weights.append(v);
  OdDbSplinePtr arc = OdDbSpline::createObject();
  arc->setNurbsData(2, true, false, false, points, knots, weights, 1e-10, 1e-10);
  WySplineArray splines;
  ASSERT_EQ(ClipDbObject(arc.get(), OdGeExtents3d(OdGePoint3d(1, 0, -1), OdGePoint3d(3, 3, 1)), splines, false),
            kClipInside);
  ASSERT_EQ(splines.size(), 1u);
  // The piece covers just part of the source range, so its own limits are read before sampling it.
  double s = 0.0, e = 0.0;
  splines[0]->getStartParam(s);
  splines[0]->getEndParam(e);
  for (int j = 0; j <= 20; ++j)
  {
    OdGePoint3d p;
    ASSERT_EQ(splines[0]->getPointAtParam(s + (e - s) * j / 20.0, p), eOk);
    EXPECT_NEAR(p.asVector().length(), 2.0, 1e-9);
  }
  OdGePoint3d end;
  splines[0]->getEndPoint(end);
  // The box keeps x >= 1, so the arc ends where the circle reaches x = 1, at y = sqrt(4 - 1).
  EXPECT_NEAR(end.x, 1.0, 1e-9);
  EXPECT_NEAR(end.y, std::sqrt(3.0), 1e-9);
}
} // namespace
