// Normals, origins and planes of curves and regions; sets in one plane or
// parallel planes; the turning sense of polylines. Expected normals and centroids are closed
// forms worked out for the small shapes (an L of three unit squares has its
// centroid at (5/6, 5/6)).
#include <gtest/gtest.h>

#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbXline.h"
#include "regions/planes/WyCurvesPlanes.h"
#include "support/DbCurveBuilders.h"

namespace
{
// A default plane is the XY plane through the origin, facing +Z.
const OdGePlane kXY;

OdDbCirclePtr circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setNormal(normal);
  p->setCenter(center);
  p->setRadius(radius);
  return p;
}

OdDbRegionPtr regionOf(const OdRxObjectPtr& pCurve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(pCurve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return OdDbRegion::cast(regions[0]);
}

// Its box runs from 0 to 2 both ways, so the box centre (1, 1) is the inner corner and differs
// from the centroid. A test can therefore tell which of the two was returned.
OdDbRegionPtr lShape()
{
  return regionOf(DbTest::lightweight({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, true));
}

// A cubic with four control points and eight clamped knots. The steps from the first point, (1, 0,
// 1), (2, 1, 0) and (3, 1, 2), have determinant 1, so no plane holds all four points.
OdDbSplinePtr bentSpline()
{
  return DbTest::splineOf({3, {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 2}}, {0, 0, 0, 0, 1, 1, 1, 1}, {}});
}

OdGeVector3d normalOf(const OdRxObjectPtr& pObject, bool& ok)
{
  // Starts at a value no row expects, so the Z axis in the rows that fail has to be written by the
  // call and cannot be a leftover.
  OdGeVector3d normal(7, 7, 7);
  ok = WyCurves::GetNormalOfPlanarCurve(OdDbObject::cast(pObject), normal);
  return normal;
}

OdArray<OdRxObjectPtr> setOf(std::initializer_list<OdRxObjectPtr> objects)
{
  OdArray<OdRxObjectPtr> set;
  for (const OdRxObjectPtr& p : objects)
    set.append(p);
  return set;
}
} // namespace

TEST(CurvesPlanes, NormalsOfPlanarCurves)
{
  const OdDbLinePtr pTilted = DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  // A line fixes no plane by itself, so its expected normal follows a convention: +Z if it runs
  // level, +X if it runs along Z, else Z crossed with its direction. For (1, 1, 1) that gives (-1,
  // 1, 0), for (3, 0, 4) it gives +Y. A circle keeps its own sign, while the clockwise 3D polyline
  // still reports +Z. The bent spline is accepted with +Z, so true is no proof that a curve is
  // planar.
  const struct
  {
    const char* name;
    OdRxObjectPtr object;
    bool ok;
    OdGeVector3d normal;
  } kRows[] = {
    {"line in its plane", DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0)), true, OdGeVector3d::kZAxis},
    {"line along Z", DbTest::line(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 1, 5)), true, OdGeVector3d::kXAxis},
    {"line in the XZ plane", DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 0, 4)), true, OdGeVector3d::kYAxis},
    {"tilted line", pTilted, true, OdGeVector3d(-1, 1, 0).normal()},
    {"circle facing -X", circle(OdGePoint3d::kOrigin, 1, -OdGeVector3d::kXAxis), true, -OdGeVector3d::kXAxis},
    {"closed polyline", DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true), true, OdGeVector3d::kZAxis},
    {"spline in no plane", bentSpline(), true, OdGeVector3d::kZAxis},
    {"3D polyline in no plane",
     DbTest::polyline3d({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(1, 1, 1)}),
     false, OdGeVector3d::kZAxis},
    {"3D polyline facing down",
     DbTest::polyline3d({OdGePoint3d(0, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(1, 0, 0)}, true), true,
     OdGeVector3d::kZAxis},
    {"region", lShape(), false, OdGeVector3d::kZAxis},
    {"nothing", OdRxObjectPtr(), false, OdGeVector3d::kZAxis},
  };
  for (const auto& row : kRows)
  {
    SCOPED_TRACE(row.name);
    bool ok = false;
    const OdGeVector3d normal = normalOf(row.object, ok);
    EXPECT_EQ(ok, row.ok);
    // isEqualTo tells a vector from its opposite, unlike isParallelTo, so these rows also pin the
    // sign.
    EXPECT_TRUE(normal.isEqualTo(row.normal, OdGeTol(1e-12))) << normal.x << " " << normal.y << " " << normal.z;
  }
}

TEST(CurvesPlanes, OriginsAreBoxCentresOrPointsOnThePlane)
{
  OdGeVector3d normal;
  OdGePoint3d origin;
  bool definesPlane = false;
  ASSERT_TRUE(WyCurves::GetNormalAndOrigin(circle(OdGePoint3d(2, 3, 0), 1), kXY, normal, origin, definesPlane, false,
                                           1e-6));
  EXPECT_TRUE(definesPlane);
  EXPECT_TRUE(origin.isEqualTo(OdGePoint3d(2, 3, 0), OdGeTol(1e-12)));
  // A circle above the plane: no point of it lies in the plane, so its start.
  ASSERT_TRUE(WyCurves::GetNormalAndOrigin(circle(OdGePoint3d(2, 3, 4), 1), kXY, normal, origin, definesPlane, false,
                                           1e-6));
  // The start is the centre moved by the radius along X, 2 + 1 = 3, and it keeps the circle's
  // height of 4.
  EXPECT_TRUE(origin.isEqualTo(OdGePoint3d(3, 3, 4), OdGeTol(1e-12)));
  ASSERT_TRUE(WyCurves::GetNormalAndOrigin(DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0)), kXY, normal,
                                           origin, definesPlane, true, 1e-6));
  // Many planes hold one line, so the call succeeds and yet says that the normal is not the line's
  // own. The origin is still its box centre, (1, 0, 0).
  EXPECT_FALSE(definesPlane);
  EXPECT_TRUE(origin.isEqualTo(OdGePoint3d(1, 0, 0), OdGeTol(1e-12)));
  // A region: the centre of its box kept, else its centroid.
  ASSERT_TRUE(WyCurves::GetNormalAndOrigin(lShape(), kXY, normal, origin, definesPlane, true, 1e-6));
  // The two calls differ only in the flag: true gives the box centre (1, 1), false the centroid.
  EXPECT_TRUE(origin.isEqualTo(OdGePoint3d(1, 1, 0), OdGeTol(1e-12)));
  ASSERT_TRUE(WyCurves::GetNormalAndOrigin(lShape(), kXY, normal, origin, definesPlane, false, 1e-6));
  EXPECT_TRUE(origin.isEqualTo(OdGePoint3d(5.0 / 6, 5.0 / 6, 0), OdGeTol(1e-9)));
  EXPECT_TRUE(normal.isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_FALSE(WyCurves::GetNormalAndOrigin(OdDbObjectPtr(), kXY, normal, origin, definesPlane, true, 1e-6));
}

TEST(CurvesPlanes, SetsInOnePlane)
{
  const OdRxObjectPtr pX = DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(5, 0, 0));
  const OdRxObjectPtr pParallelInPlane = DbTest::line(OdGePoint3d(0, 3, 0), OdGePoint3d(5, 3, 0));
  // Parallel to pX but 2 higher. These two share a tilted plane with normal (0, -2, 3), which
  // pCrossing, running along Y, does not lie in; that makes the set of three fail.
  const OdRxObjectPtr pParallelAbove = DbTest::line(OdGePoint3d(0, 3, 2), OdGePoint3d(5, 3, 2));
  const OdRxObjectPtr pCrossing = DbTest::line(OdGePoint3d(1, -1, 0), OdGePoint3d(1, 4, 0));
  const OdRxObjectPtr pCircle = circle(OdGePoint3d(1, 1, 0), 1);
  const OdRxObjectPtr pCircleAbove = circle(OdGePoint3d(1, 1, 3), 1);
  // The normal is checked in the failing rows as well, so the plane found has to be filled in even
  // when the answer is false. A single line lies in many planes, and its row expects the one that
  // was passed in.
  const struct
  {
    const char* name;
    OdArray<OdRxObjectPtr> set;
    bool same;
    OdGeVector3d normal;
  } kRows[] = {
    {"parallel pair in the crossing pair's plane", setOf({pX, pParallelInPlane, pCrossing}), true,
     OdGeVector3d::kZAxis},
    {"parallel pair apart", setOf({pX, pParallelAbove, pCrossing}), false, OdGeVector3d::kZAxis},
    {"a circle and lines in its plane", setOf({pX, pCircle, pCrossing}), true, OdGeVector3d::kZAxis},
    {"a circle above the lines", setOf({pX, pCircleAbove}), false, OdGeVector3d::kZAxis},
    {"one line", setOf({pX}), true, OdGeVector3d::kZAxis},
  };
  for (const auto& row : kRows)
  {
    SCOPED_TRACE(row.name);
    OdGePlane found;
    EXPECT_EQ(WyCurves::AreAllEntitiesInSamePlane(row.set, kXY, found, OdGeTol()), row.same);
    // Either sign of the normal will do here.
    EXPECT_TRUE(found.normal().isParallelTo(row.normal));
  }
  OdGePlane found;
  // An empty set shares no plane, so the answer is false rather than trivially true.
  EXPECT_FALSE(WyCurves::AreAllEntitiesInSamePlane(OdArray<OdRxObjectPtr>(), kXY, found, OdGeTol()));
}

TEST(CurvesPlanes, ParallelPlanesAndEntitiesInAPlane)
{
  const OdRxObjectPtr pUp = circle(OdGePoint3d(0, 0, 0), 1);
  // Turned over and lifted by 5: parallel to pUp's plane in spite of the opposite normal, but not
  // in it. The checks below use it to tell IsEntityInParallelPlane from IsEntityInPlane.
  const OdRxObjectPtr pDownAbove = circle(OdGePoint3d(0, 0, 5), 1, -OdGeVector3d::kZAxis);
  const OdRxObjectPtr pSideways = circle(OdGePoint3d(0, 0, 0), 1, OdGeVector3d::kXAxis);
  OdGePlane first;
  EXPECT_TRUE(WyCurves::AreAllEntitiesInParallelPlanes(setOf({pUp, pDownAbove}), kXY, first, OdGeTol(1e-9)));
  EXPECT_FALSE(WyCurves::AreAllEntitiesInParallelPlanes(setOf({pUp, pDownAbove, pSideways}), kXY, first,
                                                        OdGeTol(1e-9)));
  EXPECT_TRUE(WyCurves::IsEntityInPlane(kXY, OdDbObject::cast(pUp), false, 1e-6));
  EXPECT_FALSE(WyCurves::IsEntityInPlane(kXY, OdDbObject::cast(pDownAbove), false, 1e-6));
  EXPECT_TRUE(WyCurves::IsEntityInParallelPlane(kXY, OdDbObject::cast(pDownAbove)));
  EXPECT_FALSE(WyCurves::IsEntityInParallelPlane(kXY, OdDbObject::cast(pSideways)));
  // A line lies in a plane its tangent runs along.
  const OdGePlane xz(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis);
  EXPECT_TRUE(WyCurves::IsEntityInPlane(xz, DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(5, 0, 0)), false, 1e-6));

  std::vector<OdDbCurvePtr> found;
  EXPECT_TRUE(WyCurves::findAllPlanarCurvesWithNormal(
    OdGeVector3d::kZAxis, {OdDbCurve::cast(pUp), OdDbCurve::cast(pSideways), OdDbCurve::cast(pDownAbove)}, found,
    1e-9));
  // Compares pointers, so the result has to hold the very curves passed in, in input order. The
  // one facing down counts as having the normal +Z.
  EXPECT_EQ(found, (std::vector<OdDbCurvePtr>{OdDbCurve::cast(pUp), OdDbCurve::cast(pDownAbove)}));
  EXPECT_FALSE(WyCurves::findAllPlanarCurvesWithNormal(OdGeVector3d::kYAxis, {OdDbCurve::cast(pUp)}, found, 1e-9));
  // The vector still held two curves from the call before, so a search without a match has to
  // empty it.
  EXPECT_TRUE(found.empty());
}

TEST(CurvesPlanes, CurvesAndRegionsInsideAPlane)
{
  const OdDbRegionPtr pNear = lShape();
  const OdDbRegionPtr pFar = lShape();
  OdGeMatrix3d up;
  // The lift is a thousand times the tolerance of 1e-6 used below, enough to put this region
  // outside the plane.
  up.setToTranslation(OdGeVector3d(0, 0, 1e-3));
  ASSERT_EQ(pFar->transformBy(up), eOk);
  const OdRxObjectPtr pInside = circle(OdGePoint3d(4, 4, 0), 1);
  // Only the first and third entries lie in the plane. The others are a region lifted by 1e-3, a
  // circle at height 2, a null entry that has to be skipped, and a 3D polyline that is flat in
  // itself but rises to z = 1.
  const OdArray<OdRxObjectPtr> set = setOf({pNear, pFar, pInside, circle(OdGePoint3d(4, 4, 2), 1), OdRxObjectPtr(),
                                            DbTest::polyline3d({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0),
                                                                OdGePoint3d(1, 1, 1)})});
  OdArray<OdRxObjectPtr> found;
  // The return value is the number found and has to agree with the length of the array.
  EXPECT_EQ(WyCurves::findCurvesInsidePlane(kXY, set, 1e-6, found), 2);
  ASSERT_EQ(found.length(), 2u);
  // Identity is compared, so the entities themselves are collected, not clones.
  EXPECT_EQ(found[0].get(), pNear.get());
  EXPECT_EQ(found[1].get(), pInside.get());
}

TEST(CurvesPlanes, PlaneQueriesAndTurningSense)
{
  // Set off the default on purpose, so that both the plane written on success and the reset on
  // failure can be seen.
  OdGePlane plane(OdGePoint3d(1, 2, 3), OdGeVector3d::kXAxis);
  EXPECT_TRUE(WyCurves::GetPlaneOfPlanarCurve(circle(OdGePoint3d(0, 0, 4), 1), plane));
  EXPECT_NEAR(plane.signedDistanceTo(OdGePoint3d(0, 0, 4)), 0.0, 1e-12);
  EXPECT_FALSE(WyCurves::GetPlaneOfPlanarCurve(OdDbObjectPtr(), plane));
  EXPECT_TRUE(plane.normal().isEqualTo(OdGePlane().normal())) << "the plane reset first";
  EXPECT_FALSE(WyCurves::isPlanar(OdDbCurvePtr()));
  EXPECT_TRUE(WyCurves::isPlanar(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 1))));
  OdGePoint3d origin;
  // The normal was given with length 2 and comes back with length 1, its direction kept.
  const OdGeVector3d normal =
    WyCurves::getNormalNOriginOfPlane(OdGePlane(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, -2)), origin);
  EXPECT_TRUE(normal.isEqualTo(-OdGeVector3d::kZAxis));
  EXPECT_EQ(origin, OdGePoint3d(1, 2, 3));

  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5);
  // Only closed polylines have a turning sense: 1 counter-clockwise and -1 clockwise as seen
  // against the plane's normal. The rest give 0, even the open polyline that bends left and the
  // circle that faces down, so 0 means no answer and not a third direction.
  const struct
  {
    const char* name;
    OdDbCurvePtr curve;
    int orientation;
  } kRows[] = {
    {"counter-clockwise polyline", DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true), 1},
    {"clockwise polyline", DbTest::lightweight({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}, true), -1},
    {"clockwise 2D polyline", DbTest::polyline2d({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}, true), -1},
    {"open polyline", DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 0},
    {"circle", circle(OdGePoint3d::kOrigin, 1, -OdGeVector3d::kZAxis), 0},
    {"ellipse", pEllipse, 0},
    {"spline", bentSpline(), 0},
    {"nothing", OdDbCurvePtr(), 0},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(WyCurves::getOrientation(row.curve, kXY), row.orientation) << row.name;
}

TEST(CurvesPlanes, BasePointsAndTangents)
{
  OdGePoint3d point;
  OdGeVector3d tangent;
  const OdDbXlinePtr pXline = OdDbXline::createObject();
  pXline->setBasePoint(OdGePoint3d(1, 2, 0));
  pXline->setUnitDir(OdGeVector3d::kYAxis);
  ASSERT_TRUE(WyCurves::GetBasePoint(pXline, point));
  EXPECT_EQ(point, OdGePoint3d(1, 2, 0));
  ASSERT_TRUE(WyCurves::GetTangentInBasePoint(pXline, tangent));
  EXPECT_TRUE(tangent.isParallelTo(OdGeVector3d::kYAxis));
  ASSERT_TRUE(WyCurves::GetBasePoint(circle(OdGePoint3d::kOrigin, 2), point));
  // For a circle the base point is its start, one radius along X from the centre.
  EXPECT_TRUE(point.isEqualTo(OdGePoint3d(2, 0, 0)));
  // A curve can have a base point and still be refused a tangent there, so success of one call
  // says nothing about the other.
  EXPECT_FALSE(WyCurves::GetTangentInBasePoint(circle(OdGePoint3d::kOrigin, 2), tangent));
  EXPECT_FALSE(WyCurves::GetBasePoint(lShape(), point));
}
