// Expected values by hand: a parabola's point, derivatives and curvature
// radius, straight and bent control polygons, boxes of control points.
#include <gtest/gtest.h>

#include <cmath>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "ge/GePlane.h"
#include "ge/GePlane2d.h"
#include "ge/GePlane3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// The quadratic Bezier (0,0), (1,1), (2,0): C(t) = (2t, 2t - 2t^2),
// C' = (2, 2 - 4t), C'' = (0, -4).
SISLCurve* parabola(int dimension)
{
  // One quadratic span: three control points of order 3 need 3 + 3 = 6 knots, and the triple knots
  // at 0 and 1 make the curve start on its first point and stop on its last.
  double knots[] = {0, 0, 0, 1, 1, 1};
  double coefs2[] = {0, 0, 1, 1, 2, 0};
  double coefs3[] = {0, 0, 0, 1, 1, 0, 2, 0, 0};
  // The final 1 has SISL copy the arrays, which are locals here and gone on return. The curve
  // itself belongs to the caller, who hands it to a CWySislCurveAutoPtr.
  return newCurve(3, 3, knots, dimension == 2 ? coefs2 : coefs3, 1, dimension, 1);
}

// Builds a curve of order 2, which runs straight from point to point, so the control polygon is
// also the shape of the curve. The rational form is the same curve with a weight of 2 throughout.
// The caller owns the result.
SISLCurve* polygon(std::initializer_list<OdGePoint3d> points, bool rational = false)
{
  std::vector<double> coefs, knots;
  const int n = int(points.size());
  // Clamped knots over 0 to 1, two more than there are points: four points give 0, 0, 1/3, 2/3, 1,
  // 1 and two points give 0, 0, 1, 1.
  for (int i = 0; i < n + 2; ++i)
    knots.push_back(i < 2 ? 0.0 : (i >= n ? 1.0 : double(i - 1) / (n - 1)));
  for (const OdGePoint3d& p : points)
  {
    // SISL takes rational vertices with the weight multiplied in: (1, 0, 0) is passed as 2, 0, 0,
    // 2, and dividing by the last value gives the point back.
    const double w = rational ? 2.0 : 1.0;
    coefs.insert(coefs.end(), {p.x * w, p.y * w, p.z * w});
    if (rational)
      coefs.push_back(w);
  }
  return newCurve(n, 2, knots.data(), coefs.data(), rational ? 2 : 1, 3, 1);
}
} // namespace

TEST(WyCurvesSislEval, PointDerivativesAndCurvature)
{
  CWySislCurveAutoPtr curve(parabola(3)), planar(parabola(2));
  OdGePoint3d p;
  OdGeVector3d first(9, 9, 9), second, curvature;
  double radius = 0.0;
  ASSERT_TRUE(GetPointByParam(curve.get(), 0.25, p, &first, &second, &curvature, &radius));
  // At t = 0.25 the height is 0.5 - 2 * 0.0625 = 0.375 and the slope component is 2 - 4 * 0.25 =
  // 1.
  EXPECT_EQ(p, OdGePoint3d(0.5, 0.375, 0));
  EXPECT_EQ(first, OdGeVector3d(2, 1, 0));
  EXPECT_EQ(second, OdGeVector3d(0, -4, 0));
  // |C' x C''| / |C'|^3 = 8 / 5^1.5.
  EXPECT_NEAR(radius, std::pow(5.0, 1.5) / 8.0, 1e-14);
  // The curvature vector's length is the reciprocal of the radius, about 0.716 against 1.398.
  EXPECT_NEAR(curvature.length(), 8.0 / std::pow(5.0, 1.5), 1e-14);
  // Only the second derivative asked: two are evaluated, no first written.
  first.set(9, 9, 9);
  ASSERT_TRUE(GetSecondDeriv(curve.get(), 0.5, second, nullptr, &p));
  EXPECT_EQ(second, OdGeVector3d(0, -4, 0));
  EXPECT_EQ(p, OdGePoint3d(1, 0.5, 0));
  OdGePoint2d p2;
  OdGeVector2d d2;
  ASSERT_TRUE(GetPointByParam(planar.get(), 0.5, p2, &d2));
  EXPECT_EQ(d2, OdGeVector2d(2, 0));
  // The other dimension: false, outputs untouched.
  p.set(7, 7, 7);
  EXPECT_FALSE(GetPointByParam(planar.get(), 0.5, p, &first));
  EXPECT_EQ(p, OdGePoint3d(7, 7, 7));
  // This covers two calls: GetSecondDeriv, which was given a null first derivative, and the
  // refused call just above. Neither may have changed the value set before them.
  EXPECT_EQ(first, OdGeVector3d(9, 9, 9));
  EXPECT_FALSE(GetPointByParam(curve.get(), 0.5, p2));
  EXPECT_FALSE(GetSecondDeriv(planar.get(), 0.5, second));
  double start = 0.0, end = 0.0;
  ASSERT_TRUE(GetSplineParamsRange(curve.get(), start, end));
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 1.0);
}

TEST(WyCurvesSislEval, ClosedFlags)
{
  CWySislCurveAutoPtr curve(parabola(3));
  // SISL keeps closedness in cuopen: 1 is open, 0 closed, -1 closed and periodic. The parabola's
  // ends stay apart in all three cases, so the answer has to come from the flag and not from the
  // geometry.
  const struct
  {
    int cuopen;
    bool closed;
  } cases[] = {{1, false}, {0, true}, {-1, true}};
  for (const auto& c : cases)
  {
    curve.get()->cuopen = c.cuopen;
    EXPECT_EQ(IsSislCurveClosed(curve.get()), c.closed);
  }
  EXPECT_FALSE(IsSislCurveClosed(nullptr));
}

TEST(WyCurvesSislEval, FrenetFrames3d)
{
  CWySislCurveAutoPtr curve(parabola(3)), planar(parabola(2));
  SplineFrenetFrame3d frame;
  ASSERT_TRUE(GetSplineFrenetFrameByParam(curve.get(), 0.25, frame));
  EXPECT_EQ(frame.m_point, OdGePoint3d(0.5, 0.375, 0));
  EXPECT_NEAR((frame.m_tangent - OdGeVector3d(2, 1, 0).normal()).length(), 0.0, 1e-15);
  // The normal is the part of C'' = (0, -4) at right angles to C' = (2, 1): (0, -4) + 0.8 * (2, 1)
  // = (1.6, -3.2), which points along (1, -2). The curve bends downwards, hence the binormal along
  // -z.
  EXPECT_NEAR((frame.m_normal - OdGeVector3d(1, -2, 0).normal()).length(), 0.0, 1e-15);
  EXPECT_NEAR((frame.m_binormal - OdGeVector3d(0, 0, -1)).length(), 0.0, 1e-15);
  // SISL answers a planar curve with the frame in the plane z = 0.
  SplineFrenetFrame3d planarFrame;
  ASSERT_TRUE(GetSplineFrenetFrameByParam(planar.get(), 0.25, planarFrame));
  EXPECT_EQ(planarFrame.m_point, frame.m_point);
  EXPECT_EQ(planarFrame.m_binormal, frame.m_binormal);

  OdArray<double> params;
  for (double t : {0.0, 0.25, 1.0})
    params.append(t);
  OdArray<SplineFrenetFrame3d> frames;
  ASSERT_TRUE(GetSplineFrenetFrameByParam(curve.get(), params, frames));
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].m_point, frame.m_point);
  EXPECT_EQ(frames[2].m_point, OdGePoint3d(2, 0, 0));
  // Arrays of a planar curve: the plain arrays are cleared, the records kept.
  OdArray<OdGePoint3d> points;
  OdArray<OdGeNormal3d> tangents, normals, binormals;
  // Three entries beforehand make the clearing on failure visible.
  points.resize(3);
  EXPECT_FALSE(GetSplineFrenetFrameByParam(planar.get(), params, points, tangents, normals, binormals));
  EXPECT_TRUE(points.isEmpty());
  EXPECT_FALSE(GetSplineFrenetFrameByParam(planar.get(), params, frames));
  // The three records are those of the successful call on the spatial curve.
  EXPECT_EQ(frames.size(), 3u);
  // No parameters is a success with empty results, not a failure.
  ASSERT_TRUE(GetSplineFrenetFrameByParam(curve.get(), OdArray<double>(), points, tangents, normals, binormals));
  EXPECT_TRUE(points.isEmpty() && tangents.isEmpty() && normals.isEmpty() && binormals.isEmpty());
}

TEST(WyCurvesSislEval, FrenetFrames2d)
{
  CWySislCurveAutoPtr planar(parabola(2)), spatial(parabola(3));
  SplineFrenetFrame2d frame;
  ASSERT_TRUE(GetSplineFrenetFrameByParam(planar.get(), 0.5, frame));
  EXPECT_EQ(frame.m_point, OdGePoint2d(1, 0.5));
  EXPECT_EQ(frame.m_tangent, OdGeNormal2d(1, 0));
  EXPECT_FALSE(GetSplineFrenetFrameByParam(spatial.get(), 0.5, frame));
  // A vanishing derivative has no tangent: the first two vertices coincide.
  double knots[] = {0, 0, 0, 1, 1, 1};
  // With P0 = P1 the start derivative 2 * (P1 - P0) is zero; C(t) = (2t^2, 0), so the tangent
  // exists again for t > 0.
  double cusp[] = {0, 0, 0, 0, 2, 0};
  CWySislCurveAutoPtr cusped(newCurve(3, 3, knots, cusp, 1, 2, 1));
  frame.m_point.set(7, 7);
  EXPECT_FALSE(GetSplineFrenetFrameByParam(cusped.get(), 0.0, frame));
  EXPECT_EQ(frame.m_point, OdGePoint2d(7, 7));

  OdArray<double> params;
  // The 0.0 comes last so that the cusped curve gets through two parameters before it fails, which
  // shows what becomes of results already computed.
  for (double t : {0.5, 0.75, 0.0})
    params.append(t);
  OdArray<OdGePoint2d> points;
  OdArray<OdGeNormal2d> tangents;
  ASSERT_TRUE(GetSplineFrenetFrameByParam(planar.get(), params, points, tangents));
  ASSERT_EQ(tangents.size(), 3u);
  EXPECT_NEAR((tangents[1] - OdGeVector2d(2, -1).normal()).length(), 0.0, 1e-15);
  // A failure at the last parameter clears the plain arrays and keeps the
  // records as they were.
  EXPECT_FALSE(GetSplineFrenetFrameByParam(cusped.get(), params, points, tangents));
  EXPECT_TRUE(points.isEmpty() && tangents.isEmpty());
  OdArray<SplineFrenetFrame2d> frames;
  frames.resize(1);
  EXPECT_FALSE(GetSplineFrenetFrameByParam(cusped.get(), params, frames));
  EXPECT_EQ(frames.size(), 1u);
  ASSERT_TRUE(GetSplineFrenetFrameByParam(planar.get(), params, frames));
  EXPECT_EQ(frames[0].m_point, OdGePoint2d(1, 0.5));
}

TEST(WyCurvesSislEval, StraightControlPolygons)
{
  // The table holds raw curves; the loop below takes ownership of them one by one. Straight means
  // that the legs share one direction, whatever their lengths: 1, 2 and 1 steps pass, while a leg
  // that turns back on the same line does not. A leg of no length has no direction and is reported
  // as an error, not just as not straight.
  const struct
  {
    const char* name;
    SISLCurve* pCurve;
    bool linear;
    OdGe::ErrorCondition error;
  } cases[] = {
    {"straight", polygon({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, {4, 4, 4}}), true, OdGe::kOk},
    {"straight rational", polygon({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}, true), true, OdGe::kOk},
    {"two vertices", polygon({{0, 0, 0}, {1, 2, 3}}), true, OdGe::kOk},
    {"runs back", polygon({{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}), false, OdGe::kOk},
    {"bends", polygon({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}), false, OdGe::kOk},
    {"bends late", polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}), false, OdGe::kOk},
    {"repeated middle", polygon({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}), false,
     OdGe::kDegenerateGeometry},
    {"two equal vertices", polygon({{1, 1, 1}, {1, 1, 1}}), false, OdGe::kDegenerateGeometry},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CWySislCurveAutoPtr owner(c.pCurve);
    // Starting from -1 proves that kOk is really written, for the negative answers too.
    OdGe::ErrorCondition error = OdGe::ErrorCondition(-1);
    EXPECT_EQ(IsSislCurveSegmentLinear(c.pCurve, kTol, &error), c.linear);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(IsSislCurveSegmentLinear(c.pCurve, kTol, nullptr), c.linear);
  }
}

TEST(WyCurvesExtents, PlanesSegmentsAndSislBoxes)
{
  // A plane is unbounded, so its box spans the origin and the tip of the unit normal: (1, 2, 3) to
  // (1, 2, 4). With the normal (-1, 0) the tip becomes the minimum corner.
  OdGeExtents3d box3;
  ASSERT_TRUE(GetGeObjectExtents(OdGePlane3d{OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, 1)}, box3));
  EXPECT_EQ(box3.minPoint(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(box3.maxPoint(), OdGePoint3d(1, 2, 4));
  OdGeExtents2d box2;
  ASSERT_TRUE(GetGeObjectExtents(OdGePlane2d{OdGePoint2d(1, 2), OdGeVector2d(-1, 0)}, box2));
  EXPECT_EQ(box2.minPoint(), OdGePoint2d(0, 2));
  EXPECT_EQ(box2.maxPoint(), OdGePoint2d(1, 2));
  ASSERT_TRUE(GetGeObjectExtents(OdGePlane(OdGePoint3d(0, 0, 5), OdGeVector3d(0, 2, 0)), box3));
  EXPECT_EQ(box3.minPoint(), OdGePoint3d(0, 0, 5));
  // The normal was given with length 2, yet the box is 1 high.
  EXPECT_NEAR(box3.maxPoint().y, 1.0, 1e-15);

  // A record of another kind, and a SISL curve of another dimension, leave
  // the extents alone.
  GePolylineSegment2d segment;
  segment.m_kind = 2;
  const OdGeExtents2d before(OdGePoint2d(-1, -1), OdGePoint2d(1, 1));
  box2 = before;
  EXPECT_FALSE(GetSegmentObjectExtents(segment, box2));
  CWySislCurveAutoPtr curve(parabola(3)), planar(parabola(2));
  EXPECT_FALSE(GetSislObjectExtents(curve.get(), box2));
  EXPECT_EQ(box2.minPoint(), before.minPoint());
  // The box of the control polygon, larger than the curve's (top 0.5).
  ASSERT_TRUE(GetSislObjectExtents(planar.get(), box2));
  EXPECT_EQ(box2.minPoint(), OdGePoint2d(0, 0));
  EXPECT_EQ(box2.maxPoint(), OdGePoint2d(2, 1));
  ASSERT_TRUE(GetSislObjectExtents(curve.get(), box3));
  // The earlier box lay at z = 5; a maximum of z = 0 shows that the extents are replaced, not
  // enlarged.
  EXPECT_EQ(box3.maxPoint(), OdGePoint3d(2, 1, 0));
}
