// Parameters of points on database and spline-library curves. Expected
// polyline parameters are worked out by hand: vertex k has k, a point a
// fraction f along segment k has k + f (by angle on arcs).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/closest/WyCurvesParamByPoint.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbVertex.h"
#include "ext/WyDbExtension.h"
#include "host/ObjectManagerHost.h"
#include "support/DbCurveBuilders.h"

using namespace WyCurvesHelper;

namespace
{
// Default tolerance of paramsOf. The cases that place a point 1e-7 or 5e-7 off a curve on purpose
// pass 1e-6 instead.
const OdGeTol kLooseTol(1e-9, 1e-9);

using Vertex = DbTest::LwVertex;
using DbTest::lightweight;
using DbTest::polyline2d;

// types may be shorter than points: a vertex without an entry keeps the type that createObject
// gave it. An empty list therefore builds a plain polyline.
OdDb3dPolylinePtr polyline3d(const std::vector<OdGePoint3d>& points, bool closed,
                             const std::vector<OdDb::Vertex3dType>& types = {})
{
  OdDb3dPolylinePtr pPolyline = OdDb3dPolyline::createObject();
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(points[i]);
    if (i < types.size())
      pVertex->setVertexType(types[i]);
    pPolyline->appendVertex(pVertex);
  }
  if (closed)
    pPolyline->makeClosed();
  return pPolyline;
}

// Runs one query and returns the parameters as a plain vector, so that a miss is written as an
// empty list.
std::vector<double> paramsOf(const OdDbCurve* pCurve, const OdGePoint3d& point, const OdGeTol& tol = kLooseTol)
{
  OdGeDoubleArray params;
  params.append(99.0); // cleared first
  const bool found = GetDbObjectParamsByPoint(pCurve, point, params, tol);
  // The return value and a filled array must go together, so each case that uses this helper
  // checks both. The 99.0 put in before would turn a miss into a non-empty array if it were left
  // there.
  EXPECT_EQ(found, !params.isEmpty());
  return std::vector<double>(params.begin(), params.end());
}

// Compares in order, so the sequence of several parameters counts too. The size check is an ASSERT
// because the loop indexes actual by the size of expected. It leaves only this helper, and the
// calling test goes on with its next line.
void expectParams(const std::vector<double>& actual, const std::vector<double>& expected, double tol = 1e-9)
{
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], tol) << "parameter " << i;
}

// (0,0) -> (10,0) -> (10,10), then half a circle about (5,10) through
// (5,15) (bulge 1, counter-clockwise) to (0,10).
const std::vector<Vertex> kFrame = {{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 0}};
// The same frame as the vertices of a 2D polyline.
const std::vector<DbTest::Vertex2d> kFrame2d = [] {
  // Reads kFrame, which must therefore stay defined above in this same source file: objects at
  // namespace scope are initialised there in order of definition.
  std::vector<DbTest::Vertex2d> vertices;
  for (const Vertex& v : kFrame)
    vertices.push_back({v.x, v.y, v.bulge});
  return vertices;
}();
// The x and y offset of a point at 45 degrees on the half circle of radius 5, about 3.54. Added to
// the centre (5, 10) it is an eighth of a turn past (10, 10), a quarter of the half circle, hence
// parameter 2.25.
const double kRoot = 5.0 / std::sqrt(2.0);

// GoogleTest builds a new fixture for each test, so each starts with its own object manager host.
// The polyline queries depend on it: with the manager pointer cleared they find nothing.
class ParamByPoint : public ::testing::Test
{
protected:
  CWyObjectManagerHost host;
};

TEST_F(ParamByPoint, PolylinePointsGiveVertexIndexPlusFraction)
{
  struct Case
  {
    const char* name;
    OdGePoint3d point;
    bool closed;
    std::vector<double> expected;
  };
  // On the closing segment from (0, 10) back to (0, 0), the point (0, 4) has covered 6 of 10
  // units, so it gets 3 + 0.6. A vertex shared by two neighbouring segments is reported once, but
  // the closed start appears as both 0 and 4, the two ends of the parameter range.
  const Case cases[] = {
      {"inner vertex, once as the end of the earlier segment", {10, 0, 0}, false, {1.0}},
      {"half-way along a line", {10, 5, 0}, false, {1.5}},
      {"half-way along an arc", {5, 15, 0}, false, {2.5}},
      {"a quarter of the arc's angle", {5 + kRoot, 10 + kRoot, 0}, false, {2.25}},
      {"open start", {0, 0, 0}, false, {0.0}},
      {"open end", {0, 10, 0}, false, {3.0}},
      {"closed start: first and closing segment", {0, 0, 0}, true, {0.0, 4.0}},
      {"on the closing segment", {0, 4, 0}, true, {3.6}},
      {"off the polyline", {5, 5, 0}, false, {}},
      {"a height above it", {10, 5, 1}, false, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    expectParams(paramsOf(lightweight(kFrame, c.closed), c.point), c.expected);
    // The 2D polyline must give the same numbers as the lightweight one, since the parameter
    // depends on the shape and not on how the vertices are stored.
    expectParams(paramsOf(polyline2d(kFrame2d, c.closed), c.point), c.expected);
  }
}

TEST_F(ParamByPoint, ClockwiseArcsAndPlanesOtherThanXY)
{
  // Bulge -1: the half circle runs clockwise through (5,5).
  std::vector<Vertex> vertices = kFrame;
  vertices[2].bulge = -1.0;
  expectParams(paramsOf(lightweight(vertices, false), {5, 5, 0}), {2.5});
  // 45 degrees clockwise from (10, 10), a quarter of the way to (0, 10) through the lower side.
  expectParams(paramsOf(lightweight(vertices, false), {5 + kRoot, 10 - kRoot, 0}), {2.25});

  // The same polyline seen from below (normal -Z): x flips in the world.
  OdDbPolylinePtr pFlipped = lightweight(kFrame, false);
  pFlipped->setNormal(-OdGeVector3d::kZAxis);
  // Elevation is measured along the normal, so 2 along -Z puts the curve at z = -2. The plane
  // points (5, 15) and (10, 5) become (-5, 15, -2) and (-10, 5, -2) in the world.
  pFlipped->setElevation(2.0);
  expectParams(paramsOf(pFlipped, {-5, 15, -2}), {2.5});
  expectParams(paramsOf(pFlipped, {-10, 5, -2}), {1.5});
}

TEST_F(ParamByPoint, PointsJustOutsideAPieceAreClampedToItsEnd)
{
  const OdGeTol loose(1e-6, 1e-6);
  const OdDbPolylinePtr pPolyline = lightweight(kFrame, false);
  expectParams(paramsOf(pPolyline, {-5e-7, 10, 0}, loose), {3.0});
  // Without clamping the fraction would be -5e-7 / 10 = -5e-8, which the 1e-9 of expectParams
  // would reject.
  expectParams(paramsOf(pPolyline, {-5e-7, 0, 0}, loose), {0.0});
  // Just before the start of a half circle about (5,0) from (0,0) through
  // (5,-5): its angle is nearly a whole turn past the start, but the start
  // is the nearer end.
  const OdDbPolylinePtr pArc = lightweight({{0, 0, 1}, {10, 0, 0}}, false);
  expectParams(paramsOf(pArc, {0, 5e-7, 0}, loose), {0.0});
  // Past the other end by 5e-7 / 5 = 1e-7 radians, where the nearer end is the arc's end and the
  // parameter stays at 1.
  expectParams(paramsOf(pArc, {10, 5e-7, 0}, loose), {1.0});
}

TEST_F(ParamByPoint, ThreeDimensionalPolylinesSkipControlVertices)
{
  const std::vector<OdGePoint3d> points = {{0, 0, 0}, {1, 1, 1}, {2, 0, 3}};
  expectParams(paramsOf(polyline3d(points, false), {1.5, 0.5, 2}), {1.5});
  // The closing segment runs from (2, 0, 3) to (0, 0, 0) and counts as segment 2, so its midpoint
  // (1, 0, 1.5) is at 2.5.
  expectParams(paramsOf(polyline3d(points, true), {1, 0, 1.5}), {2.5});
  // A control vertex is only the frame of a spline fit: no segment, but it
  // counts for the index of the piece that follows.
  const OdDb3dPolylinePtr pFit = polyline3d({{0, 0, 0}, {5, 5, 5}, {2, 0, 0}, {4, 0, 0}}, false,
                                            {OdDb::k3dFitVertex, OdDb::k3dControlVertex, OdDb::k3dFitVertex,
                                             OdDb::k3dFitVertex});
  pFit->setPolyType(OdDb::k3dCubicSplinePoly);
  // The piece runs straight from vertex 0 to vertex 2 but carries index 1, because the control
  // vertex between them still counts. Its midpoint is therefore 1 + 0.5 and not 0.5.
  expectParams(paramsOf(pFit, {1, 0, 0}), {1.5});
  // The control vertex's own position is off the drawn curve and gives nothing.
  expectParams(paramsOf(pFit, {5, 5, 5}), {});
}

TEST_F(ParamByPoint, SplineFitPolylinesAskThemselves)
{
  const OdDb2dPolylinePtr pSimple = polyline2d(kFrame2d, false);
  const OdDb2dPolylinePtr pCubic = polyline2d(kFrame2d, false, OdDb::k2dCubicSplinePoly);
  const OdGePoint3d point(10, 5, 0);
  double own = 0.0;
  // The polyline's own answer takes precedence when it has one. When it refuses the point, the
  // straight pieces between the vertices answer, as for a simple polyline, with 1.5. The test
  // follows whichever of the two the polyline class does.
  if (pCubic->getParamAtPoint(point, own) == eOk)
    expectParams(paramsOf(pCubic, point), {own});
  else
    expectParams(paramsOf(pCubic, point), {1.5});
  expectParams(paramsOf(pSimple, point), {1.5});
}

TEST_F(ParamByPoint, SegmentHoldingAPoint)
{
  // The repeated first vertex makes a piece of no length, which keeps its
  // place in the exploded array.
  const OdDbPolylinePtr pPolyline = lightweight({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 0}}, false);
  // Piece 0 has no length, so the point lies on piece 1 and gets 1 + 4 / 10.
  expectParams(paramsOf(pPolyline, {4, 0, 0}), {1.4});
  GePolylineSegment3d segment;
  // A stale value, so that the calls below are seen to write the index themselves.
  int index = 7;
  ASSERT_TRUE(GetPolylineSegmentByClosestPoint(pPolyline.get(), OdGePoint3d(5, 15, 0), segment, &index, kLooseTol));
  // Piece 0 is the empty one, 1 and 2 are the two lines and 3 is the half circle.
  EXPECT_EQ(index, 3);
  EXPECT_EQ(segment.m_index, 3);
  EXPECT_EQ(segment.m_kind, kSegmentArc);
  EXPECT_EQ(segment.m_bulge, 1.0);
  EXPECT_NEAR(segment.m_arc.radius(), 5.0, 1e-12);
  EXPECT_TRUE(segment.m_arc.center().isEqualTo(OdGePoint3d(5, 10, 0), OdGeTol(1e-12)));

  // The index pointer may be null. The point is the end of piece 1 and the start of piece 2, and
  // the earlier piece is returned.
  ASSERT_TRUE(GetPolylineSegmentByClosestPoint(pPolyline.get(), OdGePoint3d(10, 0, 0), segment, nullptr, kLooseTol));
  EXPECT_EQ(segment.m_index, 1);
  EXPECT_EQ(segment.m_kind, kSegmentLine);
  EXPECT_FALSE(GetPolylineSegmentByClosestPoint(pPolyline.get(), OdGePoint3d(5, 5, 0), segment, &index, kLooseTol));
  // A miss overwrites the index with -1, so the 3 from the first call does not survive.
  EXPECT_EQ(index, -1);

  const OdDb3dPolylinePtr p3d = polyline3d({{0, 0, 0}, {1, 1, 1}}, false);
  ASSERT_TRUE(GetPolylineSegmentByClosestPoint(p3d.get(), OdGePoint3d(0.5, 0.5, 0.5), segment, &index, kLooseTol));
  EXPECT_EQ(index, 0);
  const OdDb2dPolylinePtr p2d = polyline2d(kFrame2d, true);
  ASSERT_TRUE(GetPolylineSegmentByClosestPoint(p2d.get(), OdGePoint3d(0, 5, 0), segment, &index, kLooseTol));
  // The closing segment from the last vertex (0, 10) to the first counts as piece 3.
  EXPECT_EQ(index, 3);
}

TEST_F(ParamByPoint, PolylinesWithoutPiecesOrCacheGiveNothing)
{
  GePolylineSegment3d segment;
  int index = 3;
  // One vertex makes no segment, so even a point exactly on it has no parameter.
  const OdDbPolylinePtr pSingle = lightweight({{1, 1, 0}}, false);
  expectParams(paramsOf(pSingle, {1, 1, 0}), {});
  EXPECT_FALSE(GetPolylineSegmentByClosestPoint(pSingle.get(), OdGePoint3d(1, 1, 0), segment, &index, kLooseTol));
  EXPECT_EQ(index, -1);
  // The failed explosion leaves no context behind.
  EXPECT_EQ(host.manager.FindObj(pSingle, pSingle->objectId()), nullptr);

  // The pieces are reached through the object manager. Without one the query fails, even for a
  // point that lies on the polyline.
  host.services.m_pObjectManager = nullptr;
  expectParams(paramsOf(lightweight(kFrame, false), {10, 5, 0}), {});
  OdGeDoubleArray params;
  // The cast gives the null a polyline type. A null passed as a general curve is checked in
  // CurvesThatAnswerThemselves.
  EXPECT_FALSE(GetDbObjectParamsByPoint(static_cast<const OdDbPolyline*>(nullptr), OdGePoint3d(), params, kLooseTol));
}

TEST_F(ParamByPoint, ASecondQueryReadsTheCachedPieces)
{
  const OdDbPolylinePtr pPolyline = lightweight(kFrame, false);
  expectParams(paramsOf(pPolyline, {10, 5, 0}), {1.5});
  auto* pCtx = dynamic_cast<CWyPolylineCtx*>(host.manager.FindObj(pPolyline, pPolyline->objectId()));
  ASSERT_NE(pCtx, nullptr);
  // Equality with the single flag shows that the query made the 3D explosion and nothing else in
  // the context.
  EXPECT_EQ(pCtx->GetObjFlags(), CWyCurveCtxCommon::kObjFlagExploded3d);
  // Kept to compare addresses: if the second query exploded the polyline again, the array would be
  // replaced or refilled. An unchanged buffer with the right answer means that the stored pieces
  // were read.
  const GePolylineSegment3d* pPieces = pCtx->GetExplodedObj3d()->m_segments.getPtr();
  ASSERT_EQ(pCtx->GetExplodedObj3d()->m_segments.size(), 3u);
  expectParams(paramsOf(pPolyline, {5, 15, 0}), {2.5});
  EXPECT_EQ(pCtx->GetExplodedObj3d()->m_segments.getPtr(), pPieces);

  // Changed, and reset by the host: the next query sees the new shape.
  pPolyline->setPointAt(1, OdGePoint2d(20, 0));
  CWyObjectCache::Reset(pPolyline);
  // The first segment now ends at (20, 0), so the point is at 15 / 20. It lay off the old shape,
  // so stale pieces would give an empty result here.
  expectParams(paramsOf(pPolyline, {15, 0, 0}), {0.75});
}

TEST_F(ParamByPoint, CurvesThatAnswerThemselves)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(0, 0, 0));
  pLine->setEndPoint(OdGePoint3d(10, 0, 0));
  // A line's own parameter is the distance from its start, so this is 4 and not 0.4 as it would be
  // for a polyline segment.
  expectParams(paramsOf(pLine, {4, 0, 0}), {4.0});
  expectParams(paramsOf(pLine, {4, 1, 0}), {});

  // Within the caller's tolerance but not the curve's own: through the
  // closest point.
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2.0);
  expectParams(paramsOf(pCircle, {0, 2, 0}), {M_PI / 2});
  // The point is 1e-7 outside the circle. The answer belongs to the closest point on it, so the
  // angle is still pi/2, compared with a wider tolerance.
  expectParams(paramsOf(pCircle, {0, 2 + 1e-7, 0}, OdGeTol(1e-6, 1e-6)), {M_PI / 2}, 1e-6);
  expectParams(paramsOf(pCircle, {0, 3, 0}), {});

  const OdDbLeaderPtr pLeader = OdDbLeader::createObject();
  pLeader->appendVertex(OdGePoint3d(0, 0, 0));
  pLeader->appendVertex(OdGePoint3d(1, 0, 0));
  // The point lies on the leader, yet this kind of curve gives no parameter.
  expectParams(paramsOf(pLeader, {0.5, 0, 0}), {});
  expectParams(paramsOf(nullptr, {0, 0, 0}), {});
}

TEST_F(ParamByPoint, SplinesThroughTheSplineLibrary)
{
  OdGePoint3dArray fitPoints;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 1, 1), OdGePoint3d(4, 3, 2)})
    fitPoints.append(p);
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setFitData(fitPoints, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  double start = 0.0;
  double end = 0.0;
  ASSERT_EQ(pSpline->getStartParam(start), eOk);
  ASSERT_EQ(pSpline->getEndParam(end), eOk);
  // Both ends are included, since a search in the library could miss or double a solution at the
  // border of the range. Each fraction must give exactly one parameter.
  for (const double f : {0.0, 0.3, 0.77, 1.0})
  {
    // A round trip: the curve evaluates its own point at t, and the query has to lead back to the
    // same t.
    const double t = start + f * (end - start);
    OdGePoint3d point;
    ASSERT_EQ(pSpline->getPointAtParam(t, point), eOk);
    const std::vector<double> params = paramsOf(pSpline, point);
    ASSERT_EQ(params.size(), 1u) << f;
    EXPECT_NEAR(params[0], t, 1e-7);
  }
  expectParams(paramsOf(pSpline, {10, 10, 10}), {});
}

TEST_F(ParamByPoint, SplineLibraryCurvesOfTheirOwnDimension)
{
  CWySislCurveAutoPtr pLine;
  ASSERT_TRUE(CreateSislObjectFromGeObject(OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(4, 0)), pLine.slot()));
  OdGeDoubleArray params;
  params.append(1.0);
  // The point lies on the line, but a 3D point does not fit a curve of dimension 2. The call is
  // refused and still clears the array.
  EXPECT_FALSE(GetSislObjectParamsByPoint(pLine.get(), OdGePoint3d(2, 0, 0), params, kLooseTol));
  EXPECT_TRUE(params.isEmpty());
  ASSERT_TRUE(GetSislObjectParamsByPoint(pLine.get(), OdGePoint2d(1, 0), params, kLooseTol));
  ASSERT_EQ(params.size(), 1u);
  // The converted segment runs from 0 to 1 whatever its length, so x = 1 of 4 gives 0.25.
  EXPECT_NEAR(params[0], 0.25, 1e-12);
  EXPECT_FALSE(GetSislObjectParamsByPoint(pLine.get(), OdGePoint2d(1, 1), params, kLooseTol));
  EXPECT_FALSE(GetSislObjectParamsByPoint(nullptr, OdGePoint2d(1, 0), params, kLooseTol));

  CWySislCurveAutoPtr pLine3d;
  ASSERT_TRUE(CreateSislObjectFromGeObject(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 8)),
                                           pLine3d.slot()));
  ASSERT_TRUE(GetSislObjectParamsByPoint(pLine3d.get(), OdGePoint3d(0, 0, 6), params, kLooseTol));
  EXPECT_NEAR(params[0], 0.75, 1e-12);
  // The refusal works the other way round too: a 2D point against a 3D curve.
  EXPECT_FALSE(GetSislObjectParamsByPoint(pLine3d.get(), OdGePoint2d(0, 0), params, kLooseTol));
}
} // namespace
