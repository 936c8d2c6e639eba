// Closest points on database polylines and splines, nearest parameters,
// signed distances and derivatives by class. Expected points are worked out
// by hand (arcs of bulge 1 are half circles) or found by dense sampling.
#include <gtest/gtest.h>

#include <cmath>

#include "core/WySislAutoPtr.h"
#include "curves/closest/WyCurvesDbClosest.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbVertex.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GePlane.h"
#include "root/OdError.h"
#include "support/AssertRecorder.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

using namespace WyCurvesHelper;

namespace
{
// Tolerance for points and vectors in the closest-point calls below. expectPoint has the same 1e-9
// as its default margin.
const OdGeTol kLooseTol(1e-9, 1e-9);

using Vertex = DbTest::Vertex2d;
using DbTest::polyline2d;

// Builds a 3D polyline outside a database, with the vertices in the order given. Only the vertices
// carry a type here; the polyline's own type stays at its default, so a control vertex has to be
// recognised by its own type.
OdDb3dPolylinePtr polyline3d(const std::vector<std::pair<OdGePoint3d, OdDb::Vertex3dType>>& vertices)
{
  OdDb3dPolylinePtr pPolyline = OdDb3dPolyline::createObject();
  for (const auto& v : vertices)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(v.first);
    pVertex->setVertexType(v.second);
    pPolyline->appendVertex(pVertex);
  }
  return pPolyline;
}

// A cubic through four fit points, with zero fit tolerance and zero vectors for the end tangents.
// The third point is lifted to z = 1 while the others lie in z = 0, so the curve does not fit in
// one plane and the queries are truly three-dimensional.
OdDbSplinePtr arch()
{
  OdGePoint3dArray fitPoints;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(2, 3, 0), OdGePoint3d(5, 4, 1), OdGePoint3d(8, 1, 0)})
    fitPoints.append(p);
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setFitData(fitPoints, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  return pSpline;
}

void expectPoint(const OdGePoint3d& actual, const OdGePoint3d& expected, double tol = 1e-9)
{
  DbTest::expectNear(actual, expected, tol);
}

TEST(DbClosest, BulgesAreArcsOnlyForSimpleAndCurveFitPolylines)
{
  // Bulge 1 from (0,0) to (10,0): half a circle about (5,0) through (5,-5).
  struct Case
  {
    OdDb::Poly2dType type;
    OdGePoint3d expected;
  };
  // The query (5,-8) tells the two readings apart: on the arc its foot is (5,-5), on the chord
  // (5,0). The two spline-fit types keep the bulge in their vertex data, yet must be measured
  // along the chord.
  const Case cases[] = {
      {OdDb::k2dSimplePoly, {5, -5, 0}},
      {OdDb::k2dFitCurvePoly, {5, -5, 0}},
      {OdDb::k2dQuadSplinePoly, {5, 0, 0}},
      {OdDb::k2dCubicSplinePoly, {5, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.type);
    const OdDb2dPolylinePtr pPolyline =
        polyline2d({{0, 0, 1, OdDb::k2dVertex}, {10, 0, 0, OdDb::k2dVertex}}, false, c.type);
    OdGePoint3d closest;
    ASSERT_TRUE(GetClosestPointTo(pPolyline.get(), OdGePoint3d(5, -8, 0), closest, kLooseTol, false));
    expectPoint(closest, c.expected);
  }
}

TEST(DbClosest, PolylineSegmentsFromTheUsableVertices)
{
  const std::vector<Vertex> triangle = {
      {0, 0, 0, OdDb::k2dVertex}, {10, 0, 0, OdDb::k2dVertex}, {10, 10, 0, OdDb::k2dVertex}};
  struct Case
  {
    const char* name;
    OdDb2dPolylinePtr pPolyline;
    OdGePoint3d point;
    OdGePoint3d expected;
  };
  std::vector<Vertex> withControl = triangle;
  // Placed between the first two vertices on purpose: if it counted, the segment (0,0)-(50,50)
  // would run right through the query (30,30) and the distance would be 0 instead of the 28.3 to
  // (10,10).
  withControl.insert(withControl.begin() + 1, {50, 50, 0, OdDb::k2dSplineCtlVertex});
  // The query (3,4) is 4 from the first segment, but only 0.71 from the closing diagonal, whose
  // foot is (3.5,3.5). In the open square (5,5) is 5 away from each of the three sides, so a later
  // segment must be strictly nearer to replace an earlier one.
  const Case cases[] = {
      {"open: no closing segment", polyline2d(triangle, false), {3, 4, 0}, {3, 0, 0}},
      {"closed: the closing segment too", polyline2d(triangle, true), {3, 4, 0}, {3.5, 3.5, 0}},
      {"control vertices make no segment", polyline2d(withControl, false), {30, 30, 0}, {10, 10, 0}},
      {"equally near: the first segment", polyline2d({{0, 0, 0, OdDb::k2dVertex}, {10, 0, 0, OdDb::k2dVertex},
                                                      {10, 10, 0, OdDb::k2dVertex}, {0, 10, 0, OdDb::k2dVertex}},
                                                     false),
       {5, 5, 0}, {5, 0, 0}},
      {"above the plane", polyline2d(triangle, false), {5, -1, 7}, {5, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGePoint3d closest;
    ASSERT_TRUE(GetClosestPointTo(c.pPolyline.get(), c.point, closest, kLooseTol, true));
    expectPoint(closest, c.expected);
  }
}

TEST(DbClosest, PolylinesWithFewVertices)
{
  // One vertex makes no segment, so the vertex itself is the answer. The output starts at (9,9,9)
  // so that a call which leaves it alone would show.
  const OdDb2dPolylinePtr pSingle = polyline2d({{4, 5, 0, OdDb::k2dVertex}}, false);
  OdGePoint3d closest(9, 9, 9);
  EXPECT_TRUE(GetClosestPointTo(pSingle.get(), OdGePoint3d(0, 0, 0), closest, kLooseTol, false));
  expectPoint(closest, {4, 5, 0});
  // Without vertices too: the start point the polyline gives.
  const OdDb2dPolylinePtr pEmpty = OdDb2dPolyline::createObject();
  OdGePoint3d start;
  ASSERT_EQ(pEmpty->getStartPoint(start), eOk);
  EXPECT_TRUE(GetClosestPointTo(pEmpty.get(), OdGePoint3d(5, 5, 5), closest, kLooseTol, false));
  expectPoint(closest, start);
  closest.set(9, 9, 9);
  // A null polyline is answered with false. The cast selects the overload, since a bare nullptr
  // has no polyline type.
  EXPECT_FALSE(
    GetClosestPointTo(static_cast<const OdDb2dPolyline*>(nullptr), OdGePoint3d(), closest, kLooseTol, false));
}

TEST(DbClosest, ThreeDimensionalPolylinesSkipControlVertices)
{
  const OdDb3dPolylinePtr pPolyline = polyline3d({{{0, 0, 0}, OdDb::k3dFitVertex},
                                                  {{0, 0, 100}, OdDb::k3dControlVertex},
                                                  {{10, 0, 0}, OdDb::k3dFitVertex},
                                                  {{10, 10, 10}, OdDb::k3dSimpleVertex}});
  OdGePoint3d closest;
  // Through the control vertex (0,0,100) the nearest point would be (0,0,5).
  ASSERT_TRUE(GetClosestPointTo(pPolyline.get(), OdGePoint3d(2, 0, 5), closest, kLooseTol, false));
  expectPoint(closest, {2, 0, 0});
  // The foot on the sloping segment (10,0,0)-(10,10,10): the offset (0,10,0) projected on the
  // direction (0,1,1) goes halfway, to (10,5,5), at a distance of 7.07. The corner (10,0,0) is 10
  // away.
  ASSERT_TRUE(GetClosestPointTo(pPolyline.get(), OdGePoint3d(10, 10, 0), closest, kLooseTol, false));
  expectPoint(closest, {10, 5, 5});
}

TEST(DbClosest, SplineNearestPointAgainstDenseSampling)
{
  const OdDbSplinePtr pSpline = arch();
  double start = 0.0;
  double end = 0.0;
  pSpline->getStartParam(start);
  pSpline->getEndParam(end);
  for (const OdGePoint3d& query : {OdGePoint3d(3, 1, 0), OdGePoint3d(6, 6, 2), OdGePoint3d(1, 3, -1)})
  {
    // Larger than a distance that can occur here, so the first sample replaces it.
    double best = 1e300;
    // Both ends are sampled too, in case the nearest point is an end. Between samples the error in
    // distance shrinks with the square of the gap; with 20001 samples on a curve about 12 long the
    // gap is near 6e-4, which leaves the error well below the 1e-6 allowed.
    for (int i = 0; i <= 20000; ++i)
    {
      OdGePoint3d sample;
      pSpline->getPointAtParam(start + (end - start) * i / 20000, sample);
      best = std::min(best, sample.distanceTo(query));
    }
    double param = -1.0;
    OdGePoint3d closest;
    ASSERT_TRUE(GetClosestPointTo(pSpline.get(), query, param, kLooseTol, &closest));
    EXPECT_NEAR(closest.distanceTo(query), best, 1e-6);
    // The parameter and the point come back separately, so the curve is evaluated at the parameter
    // to prove that they describe the same place.
    OdGePoint3d atParam;
    pSpline->getPointAtParam(param, atParam);
    expectPoint(atParam, closest, 1e-9);
  }
  // A point on the spline.
  OdGePoint3d onIt;
  // With the query on the curve the distance is zero and the parameter is known beforehand, so it
  // can be compared directly. The output point is optional and left out here.
  pSpline->getPointAtParam(start + 0.4 * (end - start), onIt);
  double param = 0.0;
  ASSERT_TRUE(GetClosestPointTo(pSpline.get(), onIt, param, kLooseTol));
  EXPECT_NEAR(param, start + 0.4 * (end - start), 1e-7);
  EXPECT_FALSE(GetClosestPointTo(static_cast<const OdDbSpline*>(nullptr), onIt, param, kLooseTol));
}

TEST(DbClosest, AllNearestParameters)
{
  const OdDbSplinePtr pSpline = arch();
  OdGeDoubleArray params;
  ASSERT_TRUE(GetClosestPointsTo(pSpline.get(), OdGePoint3d(3, 1, 0), params, kLooseTol));
  // A single nearest point gives a single entry, which must agree with the answer of the
  // one-parameter call.
  ASSERT_EQ(params.size(), 1u);
  double param = 0.0;
  ASSERT_TRUE(GetClosestPointTo(pSpline.get(), OdGePoint3d(3, 1, 0), param, kLooseTol));
  EXPECT_NEAR(params[0], param, 1e-7);

  // A 2D curve answers 2D points only.
  CWySislCurveAutoPtr pLine;
  ASSERT_TRUE(CreateSislObjectFromGeObject(OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(4, 0)), pLine.slot()));
  ASSERT_TRUE(GetClosestPointsTo(pLine.get(), OdGePoint2d(1, 2), params, kLooseTol));
  // The array still held the spline's parameter before this call, so a size of 1 shows that
  // results replace old content instead of being added to it.
  ASSERT_EQ(params.size(), 1u);
  // The foot of (1,2) is (1,0), a quarter of the way along the segment of length 4: its parameter
  // runs from 0 to 1.
  EXPECT_NEAR(params[0], 0.25, 1e-9);
  params.clear();
  // A marker value: the refused 3D query must leave the caller's array as it was.
  params.append(7.0);
  EXPECT_FALSE(GetClosestPointsTo(pLine.get(), OdGePoint3d(1, 2, 0), params, kLooseTol));
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0], 7.0);
}

TEST(DbClosest, NearestParameter)
{
  struct Case
  {
    std::vector<double> params;
    double value;
    int index;
  };
  // The list need not be sorted, and the first of equally near entries wins: 1.0 lies halfway
  // between 0.0 and 2.0 and gives index 0, and of the two entries 3.0 the one at index 1 is taken.
  // For -1.6 the distances are 0.6, 5.6 and 0.4, hence index 2.
  const Case cases[] = {
      {{0.0, 2.0}, 1.0, 0},
      {{5.0}, -100.0, 0},
      {{0.5, 3.0, 2.9, 3.0}, 3.0, 1},
      {{-1.0, 4.0, -2.0}, -1.6, 2},
  };
  for (const Case& c : cases)
  {
    OdGeDoubleArray params;
    for (const double p : c.params)
      params.append(p);
    int index = -1;
    EXPECT_TRUE(GetNearestParam(params, c.value, index));
    EXPECT_EQ(index, c.index) << c.value;
  }
  // Must exist before the failing call to catch its assertion text. An empty list has no index to
  // give: it raises one assertion and then throws.
  AssertRecorder asserts;
  int index = 0;
  EXPECT_THROW(GetNearestParam(OdGeDoubleArray(), 1.0, index), OdError_InvalidIndex);
  ASSERT_EQ(asserts.texts().size(), 1u);
  EXPECT_EQ(asserts.texts()[0], "Invalid Execution.");
}

// Curves that report a given plane, so that the signed distance can be
// checked whatever the SDK's own planes.
template <class Curve>
class Planed : public Curve
{
public:
  // Always succeeds and reports the two fields below, whatever the curve's real geometry is.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override
  {
    plane = m_plane;
    planarity = m_planarity;
    return eOk;
  }

  OdGePlane m_plane;
  OdDb::Planarity m_planarity = OdDb::kPlanar;
};

template <class Curve>
OdSmartPtr<Planed<Curve>> planed(const OdGePlane& plane, OdDb::Planarity planarity)
{
  // Created with new, because the inherited createObject would make a plain Curve without the
  // override. Attaching takes over the reference the new object already holds; adding another
  // would leak it.
  OdSmartPtr<Planed<Curve>> pCurve(new Planed<Curve>, kOdRxObjAttach);
  pCurve->m_plane = plane;
  pCurve->m_planarity = planarity;
  return pCurve;
}

TEST(DbClosest, SignedDistanceIsPositiveOnTheLeft)
{
  const OdSmartPtr<Planed<OdDbLine>> pLine = planed<OdDbLine>(OdGePlane(), OdDb::kPlanar);
  pLine->setStartPoint(OdGePoint3d(0, 0, 0));
  pLine->setEndPoint(OdGePoint3d(10, 0, 0));
  const OdSmartPtr<Planed<OdDbArc>> pArc = planed<OdDbArc>(OdGePlane(), OdDb::kPlanar);
  pArc->setRadius(5.0);
  pArc->setStartAngle(0.0);
  pArc->setEndAngle(M_PI);
  struct Case
  {
    const char* name;
    const OdDbCurve* pCurve;
    OdGePoint3d point;
    int result;
    double distance;
  };
  // The sign follows the curve's direction seen against +z. The arc runs counter-clockwise about
  // the origin with radius 5, so its inside is on the left: (0,3) gives 5 - 3 = 2 and (0,7) gives
  // -2. The point at height 9 still gives 3, not the spatial 9.49. A point on the curve has no
  // side and returns -1.
  const Case cases[] = {
      {"left of a line along +x", pLine.get(), {5, 3, 0}, 0, 3.0},
      {"right of it", pLine.get(), {5, -2, 0}, 0, -2.0},
      {"above the plane, projected along z", pLine.get(), {5, 3, 9}, 0, 3.0},
      {"on it", pLine.get(), {5, 0, 0}, -1, 0.0},
      {"inside a counter-clockwise arc", pArc.get(), {0, 3, 0}, 0, 2.0},
      {"outside it", pArc.get(), {0, 7, 0}, 0, -2.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts at a wrong value, so the case on the line also proves that the distance is set to 0
    // although the result is -1.
    double distance = 99.0;
    EXPECT_EQ(GetSignedDistance(c.point, c.pCurve, OdGeVector3d::kZAxis, distance), c.result);
    EXPECT_NEAR(distance, c.distance, 1e-9);
  }
  double distance = 0.0;
  EXPECT_EQ(GetSignedDistance(OdGePoint3d(), nullptr, OdGeVector3d::kZAxis, distance), -1);
}

TEST(DbClosest, AStraightCurveInADatabaseLiesInTheUserPlane)
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  // A vertical plane through the line: replaced by the user's plane.
  const OdSmartPtr<Planed<OdDbLine>> pLine =
      planed<OdDbLine>(OdGePlane(OdGePoint3d(0, 0, 0), OdGeVector3d(0, -1, 0)), OdDb::kLinear);
  pLine->setStartPoint(OdGePoint3d(0, 0, 0));
  pLine->setEndPoint(OdGePoint3d(10, 0, 0));
  // The user coordinate system is stored in the database, so the line has to belong to one for
  // that plane to be used.
  DbTest::appendToModelSpace(pDb.get(), pLine);
  double distance = 0.0;
  EXPECT_EQ(GetSignedDistance(OdGePoint3d(5, 3, 0), pLine.get(), OdGeVector3d::kZAxis, distance), 0);
  EXPECT_NEAR(distance, 3.0, 1e-9);
  // A user system seen from below turns left into right.
  pDb->setUCSXDIR(OdGeVector3d(0, 1, 0));
  pDb->setUCSYDIR(OdGeVector3d(1, 0, 0));
  // The new axes give (0,1,0) x (1,0,0) = (0,0,-1). The direction passed in is still +z, so the
  // changed sign comes from the user system alone.
  EXPECT_EQ(GetSignedDistance(OdGePoint3d(5, 3, 0), pLine.get(), OdGeVector3d::kZAxis, distance), 0);
  EXPECT_NEAR(distance, -3.0, 1e-9);
}

TEST(DbClosest, PolylineDerivativeTakesTheSegmentOnThePointsSide)
{
  // (0,0) -> (10,0) -> (10,10): at the corner the query point decides.
  const OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  pPolyline->addVertexAt(0, OdGePoint2d(0, 0));
  pPolyline->addVertexAt(1, OdGePoint2d(10, 0));
  pPolyline->addVertexAt(2, OdGePoint2d(10, 10));
  // Expected derivatives are whole segment vectors, not unit ones, because the parameter grows by
  // 1 over each segment.
  const OdGeVector3d first(10, 0, 0);
  const OdGeVector3d second(0, 10, 0);
  struct Case
  {
    const char* name;
    OdGePoint3d point;
    OdGePoint3d closest;
    double param;
    OdGeVector3d expected;
  };
  // At the corner the expected segment changes across the bisector x + y = 10. The sums 9 and 9
  // give the first segment, 11 and 12 the second, and the corner itself, exactly 10, also the
  // second. Parameter 2.0 is the last vertex, where no further segment starts, so the last one is
  // used.
  const Case cases[] = {
      {"inside a segment", {5, 1, 0}, {5, 0, 0}, 0.5, first},
      {"the end of an open polyline", {10, 11, 0}, {10, 10, 0}, 2.0, second},
      {"at the corner, below the first segment's end", {11, -2, 0}, {10, 0, 0}, 1.0, first},
      {"at the corner, right of it", {12, -1, 0}, {10, 0, 0}, 1.0, second},
      {"at the corner, inside, nearer the first", {7, 2, 0}, {10, 0, 0}, 1.0, first},
      {"at the corner, inside, nearer the second", {9, 3, 0}, {10, 0, 0}, 1.0, second},
      {"on the corner itself", {10, 0, 0}, {10, 0, 0}, 1.0, second},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGeVector3d deriv;
    ASSERT_TRUE(GetFirstDeriv(pPolyline.get(), c.point, c.closest, c.param, deriv));
    DbTest::expectNear(deriv, c.expected, 1e-12);
    // Called through the base class, the function must find the polyline's own rule and give the
    // same answer.
    ASSERT_TRUE(GetFirstDeriv(static_cast<const OdDbCurve*>(pPolyline.get()), c.point, c.closest, c.param, deriv));
    DbTest::expectNear(deriv, c.expected, 1e-12);
  }
  OdGeVector3d deriv;
  // Three vertices span the parameters 0 to 2; values beyond either end are refused.
  EXPECT_FALSE(GetFirstDeriv(pPolyline.get(), OdGePoint3d(), OdGePoint3d(), 2.5, deriv));
  EXPECT_FALSE(GetFirstDeriv(pPolyline.get(), OdGePoint3d(), OdGePoint3d(), -0.1, deriv));
}

TEST(DbClosest, DerivativesByClass)
{
  // A half circle of bulge 1 about (5,0) through (5,-5), run along +x there.
  const OdDb2dPolylinePtr pBulged =
      polyline2d({{0, 0, 1, OdDb::k2dVertex}, {10, 0, 0, OdDb::k2dVertex}}, false);
  OdGeVector3d deriv;
  ASSERT_TRUE(GetFirstDeriv(static_cast<const OdDbCurve*>(pBulged.get()), OdGePoint3d(5, -6, 0),
                            OdGePoint3d(5, -5, 0), 0.5, deriv));
  // Only the direction is compared, since the length depends on how the arc is parametrised.
  DbTest::expectNear(deriv.normal(), OdGeVector3d(1, 0, 0), 1e-12);

  const OdDb3dPolylinePtr p3d = polyline3d({{{0, 0, 0}, OdDb::k3dSimpleVertex}, {{0, 0, 4}, OdDb::k3dSimpleVertex}});
  ASSERT_TRUE(GetFirstDeriv(static_cast<const OdDbCurve*>(p3d.get()), OdGePoint3d(1, 0, 2), OdGePoint3d(0, 0, 2),
                            0.5, deriv));
  DbTest::expectNear(deriv, OdGeVector3d(0, 0, 4), 1e-12);

  const OdDbSplinePtr pSpline = arch();
  OdGeVector3d expected;
  ASSERT_EQ(pSpline->getFirstDeriv(0.5, expected), eOk);
  // Both points are left at the origin: for a spline the parameter alone decides, and the result
  // must match the spline's own derivative.
  ASSERT_TRUE(GetFirstDeriv(static_cast<const OdDbCurve*>(pSpline.get()), OdGePoint3d(), OdGePoint3d(), 0.5, deriv));
  DbTest::expectNear(deriv, expected, 1e-7);

  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(0, 3, 0));
  ASSERT_TRUE(GetFirstDeriv(pLine.get(), OdGePoint3d(), OdGePoint3d(), 1.0, deriv));
  DbTest::expectNear(deriv.normal(), OdGeVector3d(0, 1, 0), 1e-12);
  EXPECT_FALSE(GetFirstDeriv(static_cast<const OdDbCurve*>(nullptr), OdGePoint3d(), OdGePoint3d(), 0.0, deriv));
}
} // namespace
