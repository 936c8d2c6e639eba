// Normalisation, effective tolerances, dimension association, grouping by
// connectivity and spline simplification, with expected values worked out
// by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/edit/WyCurvesGroup.h"
#include "curves/geometry/WyCurvesNormalize.h"
#include "curves/edit/WyCurvesSimplify.h"
#include "db/entities/DbCircle.h"
#include "db/objects/DbDictionary.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSpline.h"
#include "ge/GeExtents3d.h"
#include "support/DbTestUtil.h"

using namespace WyCurvesHelper;

namespace
{
OdDbLinePtr line(double x0, double y0, double x1, double y1)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(x0, y0, 0));
  pLine->setEndPoint(OdGePoint3d(x1, y1, 0));
  return pLine;
}

OdDbCirclePtr circle(double x, double y, double r)
{
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(x, y, 0));
  pCircle->setRadius(r);
  return pCircle;
}

OdDbSplinePtr spline(int degree, const std::vector<OdGePoint3d>& points, bool clamped = true)
{
  OdGePoint3dArray controlPoints;
  for (const OdGePoint3d& p : points)
    controlPoints.append(p);
  // Uniform interior knots, clamped or not at the ends.
  OdGeDoubleArray knots;
  const int count = int(points.size()), spans = count - degree;
  // A NURBS curve needs as many knots as points plus degree plus one. For 4 points at degree 2 the
  // clamped branch gives 0, 0, 0, 1, 2, 2, 2: the index less the degree, held between 0 and spans,
  // repeats both end values degree + 1 times, which makes the curve start and end on its outer
  // control points. The unclamped branch gives 0, 1, 2 and so on up to 6.
  for (int i = 0; i < count + degree + 1; ++i)
    knots.append(clamped ? std::min(std::max(i - degree, 0), spans) : double(i));
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(degree, false, false, false, controlPoints, knots, OdGeDoubleArray(), 0.0);
  return pSpline;
}

// Gives raw pointers so that a whole group can be compared with a list in one expectation, order
// included. The cast is unchecked, so a group may be passed here only if its objects are curves.
std::vector<OdDbCurve*> members(const OdArray<OdRxObjectPtr>& group)
{
  std::vector<OdDbCurve*> result;
  for (const OdRxObjectPtr& p : group)
    result.push_back(static_cast<OdDbCurve*>(p.get()));
  return result;
}
} // namespace

// The box that gets centred is that of the vertices, 10 to 20 by 10 to 30, with the centre (15,
// 20). The bulges take no part: the arc on the second side stands out by 0.25 times half its
// length, 2.5, and would have moved the centre to the right if it counted.
TEST(WyCurvesNormalize, PolylineMovesToTheOrigin)
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (const OdGePoint2d& p : {OdGePoint2d(10, 10), OdGePoint2d(20, 10), OdGePoint2d(20, 30)})
    pPolyline->addVertexAt(pPolyline->numVerts(), p, 0.25);
  pPolyline->setElevation(5.0);
  // The call below changes the polyline in place, so the old vertices have to be copied first to
  // be compared with the new ones.
  const OdDbPolylinePtr pOriginal = OdDbPolyline::cast(pPolyline->clone());
  OdGeMatrix3d move;
  ASSERT_TRUE(GetNormalizedEntity(pPolyline, move));
  EXPECT_EQ(pPolyline->elevation(), 0.0);
  OdGePoint2d first, last;
  pPolyline->getPointAt(0, first);
  pPolyline->getPointAt(2, last);
  EXPECT_EQ(first, OdGePoint2d(-5, -10));
  EXPECT_EQ(last, OdGePoint2d(5, 10));
  EXPECT_EQ(pPolyline->getBulgeAt(1), 0.25);
  // With the normal Z the plane's axes are the world's: (0,0,-5) then
  // (-15,-20,0); the move maps every old vertex onto its new place.
  EXPECT_TRUE(move.isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(-15, -20, -5))));
  for (unsigned int i = 0; i < 3; ++i)
  {
    OdGePoint3d before, after;
    pOriginal->getPointAt(i, before);
    pPolyline->getPointAt(i, after);
    EXPECT_TRUE((move * before).isEqualTo(after));
  }
}

// Two vertices span no area, and here the centring is left out: the box centre (15, 15) is not
// subtracted and the vertices stay. The elevation is still removed, the call still succeeds, and
// the matrix holds that single step of -2 along Z.
TEST(WyCurvesNormalize, PolylineOnALineKeepsItsVertices)
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (const OdGePoint2d& p : {OdGePoint2d(10, 10), OdGePoint2d(20, 20)})
    pPolyline->addVertexAt(pPolyline->numVerts(), p);
  pPolyline->setElevation(2.0);
  OdGeMatrix3d move;
  ASSERT_TRUE(GetNormalizedEntity(pPolyline, move));
  OdGePoint2d first;
  pPolyline->getPointAt(0, first);
  EXPECT_EQ(first, OdGePoint2d(10, 10));
  EXPECT_EQ(pPolyline->elevation(), 0.0);
  EXPECT_TRUE(move.isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(0, 0, -2))));
}

TEST(WyCurvesNormalize, RegionMovesToTheOrigin)
{
  OdDbPolylinePtr pOutline = OdDbPolyline::createObject();
  for (const OdGePoint2d& p : {OdGePoint2d(10, 10), OdGePoint2d(14, 10), OdGePoint2d(14, 12), OdGePoint2d(10, 12)})
    pOutline->addVertexAt(pOutline->numVerts(), p);
  pOutline->setClosed(true);
  OdRxObjectPtrArray curves, regions;
  curves.append(pOutline);
  ASSERT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  ASSERT_EQ(regions.size(), 1u);
  const OdDbRegionPtr pRegion = OdDbRegion::cast(regions[0]);
  OdGeMatrix3d move;
  ASSERT_TRUE(GetNormalizedEntity(pRegion, move));
  EXPECT_TRUE(move.isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(-12, -11, 0)), OdGeTol(1e-7, 1e-7)));
  OdGeExtents3d box;
  ASSERT_EQ(pRegion->getGeomExtents(box), eOk);
  DbTest::expectNear(box.minPoint(), OdGePoint3d(-2, -1, 0), 1e-7);
  DbTest::expectNear(box.maxPoint(), OdGePoint3d(2, 1, 0), 1e-7);
}

TEST(WyCurvesNormalize, OtherObjectsAreRefused)
{
  // The matrix starts as a translation, so finding the identity afterwards proves that a refused
  // call resets it. It is filled again before the second call for the same reason.
  OdGeMatrix3d move = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
  EXPECT_FALSE(GetNormalizedEntity(line(0, 0, 1, 1), move));
  EXPECT_TRUE(move.isEqualTo(OdGeMatrix3d::kIdentity));
  move = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
  EXPECT_FALSE(GetNormalizedEntity(OdDbRegion::createObject(), move)) << "a region without a body has no box";
  EXPECT_TRUE(move.isEqualTo(OdGeMatrix3d::kIdentity));
}

// The two circles share one box, x from 99 to 105 and y from -1 to 1, with the centre (102, 0).
// The longer half side, 3, becomes 1, so the scale is 1/3: the radius 1 turns into 1/3 and the
// centre 100 into (100 - 102) / 3 = -2/3. The returned matrix undoes this: 2/3 * 3 + 102 = 104.
TEST(WyCurvesNormalize, EntitiesScaledToUnitSize)
{
  OdArray<OdRxObjectPtr> input, output;
  input.append(circle(100, 0, 1));
  input.append(circle(104, 0, 1));
  output.append(line(0, 0, 1, 0));
  OdGeMatrix3d back;
  ASSERT_TRUE(normalizeEntities(input, output, back));
  ASSERT_EQ(output.size(), 3u) << "appended after what the output held";
  const OdDbCircle* pFirst = static_cast<const OdDbCircle*>(output[1].get());
  const OdDbCircle* pSecond = static_cast<const OdDbCircle*>(output[2].get());
  EXPECT_NEAR(pFirst->radius(), 1.0 / 3.0, 1e-12);
  DbTest::expectNear(pFirst->center(), OdGePoint3d(-2.0 / 3.0, 0, 0), 1e-12);
  DbTest::expectNear(pSecond->center(), OdGePoint3d(2.0 / 3.0, 0, 0), 1e-12);
  DbTest::expectNear(back * pSecond->center(), OdGePoint3d(104, 0, 0), 1e-12);
  EXPECT_EQ(static_cast<const OdDbCircle*>(input[0].get())->center(), OdGePoint3d(100, 0, 0)) << "inputs stay";

  OdArray<OdRxObjectPtr> tiny, none;
  tiny.append(line(0, 0, 1e-11, 0));
  EXPECT_FALSE(normalizeEntities(tiny, none, back));
  OdArray<OdRxObjectPtr> unbounded;
  unbounded.append(circle(0, 0, 1));
  // One object without a box makes the whole call fail, even after a good circle. The output stays
  // empty, so no partial result is left behind.
  unbounded.append(OdDbRegion::createObject());
  EXPECT_FALSE(normalizeEntities(unbounded, none, back));
  EXPECT_TRUE(none.isEmpty());
}

TEST(WyCurvesNormalize, Tolerances)
{
  const OdGeTol coarse(1e-6, 1e-10), even(1e-8, 1e-8);
  EXPECT_EQ(GetEffectiveTolerance(coarse, even).equalVector(), 1e-6);
  // OdGeTol takes the vector tolerance first and the point tolerance second. The larger value is
  // 2e-8 on both sides, which is the tie. The point value 1e-8 belongs to b, so one of the two is
  // returned whole; taking the larger value field by field would give 2e-8.
  EXPECT_EQ(GetEffectiveTolerance(OdGeTol(1e-8, 2e-8), OdGeTol(2e-8, 1e-8)).equalPoint(), 1e-8) << "ties give b";

  EXPECT_EQ(GetNormalizedTolerance(OdSmartPtr<OdDbEntity>()).equalPoint(), 1e-10);
  // A 30 x 40 line has the diagonal 50.
  EXPECT_NEAR(GetNormalizedTolerance(line(0, 0, 30, 40)).equalPoint(), 50e-10, 1e-22);
  // The diagonal 0.5 would give 0.5e-10, below the floor of 1e-10, so small entities do not get a
  // tighter tolerance.
  EXPECT_EQ(GetNormalizedTolerance(line(0, 0, 0.3, 0.4)).equalPoint(), 1e-10);
}

// Association needs three things, added here one after another: an extension dictionary, an
// ACAD_DIMASSOC entry in it, and a persistent reactor on the entity with the id of that entry. The
// answer stays false until the last one is there.
TEST(WyCurvesNormalize, DimensionAssociation)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLine = line(0, 0, 1, 0);
  DbTest::appendToModelSpace(pDb.get(), pLine);
  EXPECT_FALSE(IsDimensionAssociated(pLine)) << "no extension dictionary";
  EXPECT_FALSE(IsDimensionAssociated(OdSmartPtr<OdDbEntity>()));
  ASSERT_EQ(pLine->createExtensionDictionary(), eOk);
  EXPECT_FALSE(IsDimensionAssociated(pLine)) << "no entry";
  // An empty dictionary serves as the entry, so the key and the id decide and not the entry's
  // class. The temporary pointer gives up the extension dictionary at the end of the statement,
  // before it is looked up again.
  const OdDbObjectId association = OdDbDictionaryPtr(pLine->extensionDictionary().safeOpenObject(OdDb::kForWrite))
                                     ->setAt(L"ACAD_DIMASSOC", OdDbDictionary::createObject());
  EXPECT_FALSE(IsDimensionAssociated(pLine)) << "an entry the reactors do not name";
  pLine->addPersistentReactor(association);
  EXPECT_TRUE(IsDimensionAssociated(pLine));
}

// A dimension that draws a constraint is not taken as associated, whatever
// its dictionary and reactors say.
TEST(WyCurvesNormalize, ConstraintDimensionsAreNotAssociated)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
  DbTest::appendToModelSpace(pDb.get(), pDimension);
  ASSERT_EQ(pDimension->createExtensionDictionary(), eOk);
  pDimension->addPersistentReactor(
    OdDbDictionaryPtr(pDimension->extensionDictionary().safeOpenObject(OdDb::kForWrite))
      ->setAt(L"ACAD_DIMASSOC", OdDbDictionary::createObject()));
  // The full association is established first, so that the refusals below can come from nothing
  // but the constraint flags, which are then set one at a time.
  EXPECT_TRUE(IsDimensionAssociated(pDimension));
  pDimension->setConstraintObject(true);
  EXPECT_FALSE(IsDimensionAssociated(pDimension));
  pDimension->setConstraintObject(false);
  pDimension->setConstraintDynamic(true);
  EXPECT_FALSE(IsDimensionAssociated(pDimension)) << "a dynamic constraint";
}

TEST(WyCurvesGroup, ComponentsInTheOrderOfTheirSmallestIndex)
{
  std::vector<OdArray<OdRxObjectPtr>> groups(3);
  OdArray<OdRxObjectPtr> curves;
  EXPECT_TRUE(groupCurvesByConnectivity(curves, groups));
  EXPECT_TRUE(groups.empty()) << "cleared";

  // The line b comes second in the input but touches only c: the walk goes from a to c at (1, 0)
  // and from c to b at (5, 0). The order within a group is that of the walk, not of the input.
  const OdDbLinePtr a = line(0, 0, 1, 0), b = line(5, 0, 6, 0), c = line(1, 0, 5, 0);
  curves.append(a);
  curves.append(b);
  curves.append(c);
  ASSERT_TRUE(groupCurvesByConnectivity(curves, groups));
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(members(groups[0]), (std::vector<OdDbCurve*>{a.get(), c.get(), b.get()}));

  curves.clear();
  const OdDbLinePtr up = line(1, 0, 1, 1), far = line(5, 5, 6, 6), tee = line(0.5, 0, 0.5, -1);
  // The circle about (5, 6) starts and ends at (6, 6), where the far line ends.
  const OdDbCirclePtr ring = circle(5, 6, 1);
  const OdDbObjectPtr notACurve = OdDbRegion::createObject();
  // The positions are a 0, region 1, far 2, up 3, tee 4 and ring 5. The groups are ordered by
  // their smallest position, so the region comes second, as a group of its own although it is not
  // a curve.
  for (const OdRxObjectPtr& p : std::initializer_list<OdRxObjectPtr>{a, notACurve, far, up, tee, ring})
    curves.append(p);
  ASSERT_TRUE(groupCurvesByConnectivity(curves, groups));
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(members(groups[0]), (std::vector<OdDbCurve*>{a.get(), up.get()}));
  EXPECT_EQ(groups[1][0].get(), notACurve.get());
  EXPECT_EQ(members(groups[2]), (std::vector<OdDbCurve*>{far.get(), ring.get()}));
  EXPECT_EQ(members(groups[3]), (std::vector<OdDbCurve*>{tee.get()})) << "a T junction does not connect";
}

TEST(WyCurvesGroup, EndsMeetInAnyOrderAndThroughClosedCurves)
{
  // Three kinds of contact occur: cStart ends on the circle's start point, a and cStart share
  // their starts at (0, 0), and a and bReversed share their ends at (1, 0). The direction of a
  // curve must not matter. From the circle at index 0 the walk has a single way to go, which fixes
  // the expected order.
  const OdDbLinePtr a = line(0, 0, 1, 0), bReversed = line(2, 0, 1, 0), cStart = line(0, 0, 0, 5);
  const OdDbCirclePtr ring = circle(-1, 5, 1);
  OdArray<OdRxObjectPtr> curves;
  for (const OdRxObjectPtr& p : std::initializer_list<OdRxObjectPtr>{ring, bReversed, a, cStart})
    curves.append(p);
  std::vector<OdArray<OdRxObjectPtr>> groups;
  ASSERT_TRUE(groupCurvesByConnectivity(curves, groups));
  // The circle starts and ends at (0, 5), where cStart ends.
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(members(groups[0]), (std::vector<OdDbCurve*>{ring.get(), cStart.get(), a.get(), bReversed.get()}));
}

TEST(WyCurvesGroup, LongChainInDepthFirstOrder)
{
  // 100 000 lines, shuffled by a fixed stride; each touches the next.
  const unsigned int count = 100000, stride = 7919;
  OdArray<OdRxObjectPtr> curves;
  std::vector<unsigned int> position(count);
  for (unsigned int i = 0; i < count; ++i)
  {
    // Since 7919 shares no factor with 100 000, this hits each k exactly once and the lines form a
    // single chain. The largest product, 99 999 * 7919, is about 7.9e8 and fits in 32 bits. A walk
    // by recursion would nest 100 000 calls deep on such a chain.
    const unsigned int k = (i * stride) % count;
    position[k] = i;
    curves.append(line(k, 0, k + 1, 0));
  }
  std::vector<OdArray<OdRxObjectPtr>> groups;
  ASSERT_TRUE(groupCurvesByConnectivity(curves, groups));
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].size(), count);
  EXPECT_EQ(groups[0][0].get(), curves[0].get());
  // From line 0 (k = 0) the only neighbour is k = 1, and so on to the end.
  for (unsigned int k = 0; k < count; ++k)
    ASSERT_EQ(groups[0][k].get(), curves[position[k]].get()) << k;
}

TEST(WyCurvesSimplify, LinesFromCollinearControlPoints)
{
  struct Case
  {
    const char* name;
    std::vector<OdGePoint3d> points;
    int degree;
    bool simplified;
    OdGePoint3d start, end;
  };
  const Case cases[] = {
    {"in order along the line", {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {4, 4, 0}}, 3, true, {0, 0, 0}, {4, 4, 0}},
    {"with repeated points", {{2, 0, 0}, {2, 0, 0}, {5, 0, 0}, {5, 0, 0}}, 2, true, {2, 0, 0}, {5, 0, 0}},
    {"all at one place", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 2, false, {}, {}},
    // The spline turns back along its line: as a line it would start
    // elsewhere or run further.
    {"folding back", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}}, 3, false, {}, {}},
    {"starting in the middle", {{5, 0, 0}, {0, 0, 0}, {10, 0, 0}}, 2, false, {}, {}},
    {"off the line", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 2, false, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdSmartPtr<OdDbCurve> pResult = line(9, 9, 9, 9);
    const OdDbCurve* pBefore = pResult.get();
    EXPECT_EQ(SimplifySpline(spline(c.degree, c.points), pResult), c.simplified);
    if (!c.simplified)
    {
      EXPECT_EQ(pResult.get(), pBefore) << "left unchanged";
      continue;
    }
    const OdDbLine* pLine = OdDbLine::cast(pResult).get();
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(pLine->startPoint(), c.start);
    EXPECT_EQ(pLine->endPoint(), c.end);
  }
  OdSmartPtr<OdDbCurve> pResult;
  // The two points are collinear and clamped knots would be 0, 0, 1, 1. Here they are 0, 1, 2, 3,
  // so the knots alone cause the refusal.
  EXPECT_FALSE(SimplifySpline(spline(1, {{0, 0, 0}, {4, 0, 0}}, false), pResult)) << "unclamped: ends elsewhere";
  EXPECT_FALSE(SimplifySpline(OdDbSplinePtr(), pResult));
}

TEST(WyCurvesSimplify, PolylinesFromRepeatedCorners)
{
  const OdGePoint3d a(0, 0, 2), b(4, 0, 2), c(4, 3, 2);
  const auto repeated = [](std::initializer_list<std::pair<OdGePoint3d, int>> runs) {
    std::vector<OdGePoint3d> points;
    for (const auto& [point, count] : runs)
      points.insert(points.end(), count, point);
    return points;
  };
  OdSmartPtr<OdDbCurve> pResult;
  ASSERT_TRUE(SimplifySpline(spline(3, repeated({{a, 3}, {b, 4}, {c, 3}})), pResult));
  const OdDbPolyline* pPolyline = OdDbPolyline::cast(pResult).get();
  ASSERT_NE(pPolyline, nullptr);
  ASSERT_EQ(pPolyline->numVerts(), 3u);
  EXPECT_FALSE(pPolyline->isClosed());
  EXPECT_FALSE(pPolyline->hasBulges());
  // The normal (4,0,0) x (4,3,0) is +Z, so the frame is the world's and the
  // elevation the corners' height.
  EXPECT_TRUE(pPolyline->normal().isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_EQ(pPolyline->elevation(), 2.0);
  for (unsigned int i = 0; i < 3; ++i)
  {
    OdGePoint3d corner;
    pPolyline->getPointAt(i, corner);
    EXPECT_TRUE(corner.isEqualTo((i == 0) ? a : (i == 1) ? b : c));
  }

  pResult.release();
  EXPECT_FALSE(SimplifySpline(spline(3, repeated({{a, 3}, {b, 3}, {c, 3}})), pResult)) << "an inner run of 3";
  EXPECT_FALSE(SimplifySpline(spline(1, {a, b, c}), pResult)) << "degree 1 through three corners";
  // A degree-5 spline with inner runs of 4: its pieces reach across corners.
  EXPECT_FALSE(SimplifySpline(spline(5, repeated({{a, 4}, {b, 4}, {c, 4}})), pResult));
  // A piece of degree 5 depends on six neighbouring control points. Four copies of b still allow
  // the window a, b, b, b, b, c, which cuts the corner; five copies keep a and c out of one
  // window, so the curve runs straight to b and straight on.
  EXPECT_TRUE(SimplifySpline(spline(5, repeated({{a, 4}, {b, 5}, {c, 4}})), pResult));
  // Both inner runs have the length 4 that was accepted above at degree 3, so the refusal comes
  // from this corner, which is 5 above the plane z = 2 of the others.
  const OdGePoint3d lifted(4, 3, 7);
  EXPECT_FALSE(SimplifySpline(spline(3, repeated({{a, 3}, {b, 4}, {c, 4}, {lifted, 3}})), pResult))
    << "not planar";
  ASSERT_TRUE(SimplifySpline(spline(3, repeated({{a, 2}, {b, 2}})), pResult));
  EXPECT_TRUE(pResult->isKindOf(OdDbLine::desc())) << "the line test comes first";
}
