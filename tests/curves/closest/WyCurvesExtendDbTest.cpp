// Extension of database curves by kind and by mask, checked by the points
// of the entities made: where they start, which way they run and where the
// added part ends.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/closest/WyCurvesExtendDb.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

using namespace WyCurvesHelper;
using DbTest::line;

namespace
{
// Only the expected vector is normalised, so a caller may pass (1, -1, 0) as it stands. The actual
// one is compared unscaled, which makes each call a check of unit length as well as of direction.
void expectDir(const OdGeVector3d& actual, const OdGeVector3d& expected)
{
  EXPECT_TRUE(actual.isEqualTo(expected.normal())) << actual.x << " " << actual.y << " " << actual.z;
}

// Centre (1, 1) and radius 2 put the start at (3, 1) and the end at (1, 3). The tests below spell
// out these points, so a change here must be carried into them.
OdSmartPtr<OdDbArc> quarterArc()
{
  OdSmartPtr<OdDbArc> p = OdDbArc::createObject();
  p->setCenter(OdGePoint3d(1, 1, 0));
  p->setRadius(2.0);
  p->setStartAngle(0.0);
  p->setEndAngle(kPi / 2);
  return p;
}

// Major radius 4 and ratio 0.5 give a minor radius of 2. The angles run from 0.5 to 2.0, well
// short of a turn, so there is a part left to add.
OdSmartPtr<OdDbEllipse> ellipseArc()
{
  OdSmartPtr<OdDbEllipse> p = OdDbEllipse::createObject();
  EXPECT_EQ(p->set(OdGePoint3d(1, 2, 3), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5, 0.5, 2.0), eOk);
  return p;
}

// A failed read is recorded without stopping the test, and the point is then returned with
// whatever it holds.
OdGePoint3d pointAt(const OdDbCurve* pCurve, bool end)
{
  OdGePoint3d p;
  EXPECT_EQ(end ? pCurve->getEndPoint(p) : pCurve->getStartPoint(p), eOk);
  return p;
}

// The point a third of the way along the curve's parameter range.
OdGePoint3d thirdWay(const OdDbCurve* pCurve)
{
  // On an added arc of three quarters of a turn, a third of the range is a quarter turn. That
  // point tells the long way round from the short one, which the two end points alone can't do.
  double s = 0.0, e = 0.0;
  EXPECT_EQ(pCurve->getStartParam(s), eOk);
  EXPECT_EQ(pCurve->getEndParam(e), eOk);
  OdGePoint3d p;
  EXPECT_EQ(pCurve->getPointAtParam(s + (e - s) / 3.0, p), eOk);
  return p;
}
} // namespace

// The last flag picks the end the result starts from. Set, the ray runs from the line's start
// through its end and the added part begins at (4, 0, 0). Clear, it runs from the end through the
// start and the added part begins at (1, 0, 0). In both cases the added ray runs the same way as
// the result.
TEST(ExtendDbObject, LineIntoRayAndXline)
{
  const auto pLine = line(OdGePoint3d(1, 0, 0), OdGePoint3d(4, 0, 0));
  OdSmartPtr<OdDbRay> pRay = OdDbRay::createObject(), pAdded;
  EXPECT_TRUE(ExtendDbObject(pLine.get(), *pRay, kTol, &pAdded, true));
  EXPECT_TRUE(IsWithin(pRay->basePoint(), OdGePoint3d(1, 0, 0), 1e-12));
  expectDir(pRay->unitDir(), OdGeVector3d::kXAxis);
  ASSERT_FALSE(pAdded.isNull());
  EXPECT_TRUE(IsWithin(pAdded->basePoint(), OdGePoint3d(4, 0, 0), 1e-12));
  // The added ray made by the first call is still held here, so this also covers a call with a
  // filled output pointer.
  EXPECT_TRUE(ExtendDbObject(pLine.get(), *pRay, kTol, &pAdded, false));
  EXPECT_TRUE(IsWithin(pRay->basePoint(), OdGePoint3d(4, 0, 0), 1e-12));
  expectDir(pAdded->unitDir(), -OdGeVector3d::kXAxis);
  EXPECT_TRUE(IsWithin(pAdded->basePoint(), OdGePoint3d(1, 0, 0), 1e-12));
  struct Case
  {
    // Set, the construction line keeps the direction of the source line; clear, it is turned round
    // and based at the line's end.
    bool keep;
    OdGePoint3d base, ahead, behind;
    OdGeVector3d along;
  };
  // Turning the line swaps the roles of the ends. With the flag clear the base is (4, 0, 0), the
  // part ahead starts at (1, 0, 0) and runs along -x, and the part behind starts at (4, 0, 0) and
  // runs along +x.
  const Case cases[] = {{true, {1, 0, 0}, {4, 0, 0}, {1, 0, 0}, {1, 0, 0}},
                        {false, {4, 0, 0}, {1, 0, 0}, {4, 0, 0}, {-1, 0, 0}}};
  for (const Case& c : cases)
  {
    OdSmartPtr<OdDbXline> pXline = OdDbXline::createObject();
    OdSmartPtr<OdDbRay> pAhead, pBehind;
    EXPECT_TRUE(ExtendDbObject(pLine.get(), *pXline, kTol, &pAhead, &pBehind, c.keep));
    EXPECT_TRUE(IsWithin(pXline->basePoint(), c.base, 1e-12));
    expectDir(pXline->unitDir(), c.along);
    EXPECT_TRUE(IsWithin(pAhead->basePoint(), c.ahead, 1e-12));
    expectDir(pAhead->unitDir(), c.along);
    EXPECT_TRUE(IsWithin(pBehind->basePoint(), c.behind, 1e-12));
    // The part behind runs against the construction line, so the two added rays and the source
    // line together cover it without overlap.
    expectDir(pBehind->unitDir(), -c.along);
  }
  // A line shorter than the tolerance has no extension and no added part.
  const auto pPoint = line(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1 + 1e-12));
  // Filled beforehand, so that the null check below proves that a failed call clears the added
  // part and doesn't merely leave it alone.
  pAdded = OdDbRay::createObject();
  EXPECT_FALSE(ExtendDbObject(pPoint.get(), *pRay, kTol, &pAdded, true));
  EXPECT_TRUE(pAdded.isNull());
  OdSmartPtr<OdDbRay> pDiff;
  EXPECT_FALSE(CreateDbObjectExtensionDiff(pPoint.get(), pDiff, kTol, true));
  EXPECT_TRUE(pDiff.isNull());
}

// A ray lacks only the half behind its base point. The flag therefore turns the construction line
// but never the added ray, which starts at the base and runs along -y both times.
TEST(ExtendDbObject, RayIntoXline)
{
  OdSmartPtr<OdDbRay> pRay = OdDbRay::createObject();
  pRay->setBasePoint(OdGePoint3d(1, 2, 3));
  // Given with length 2 on purpose: expectDir accepts only unit vectors, so the length must be
  // gone from the results.
  pRay->setUnitDir(OdGeVector3d(0, 2, 0));
  for (bool keep : {true, false})
  {
    OdSmartPtr<OdDbXline> pXline = OdDbXline::createObject();
    OdSmartPtr<OdDbRay> pAdded;
    EXPECT_TRUE(ExtendDbObject(pRay.get(), *pXline, &pAdded, keep));
    expectDir(pXline->unitDir(), keep ? OdGeVector3d::kYAxis : -OdGeVector3d::kYAxis);
    EXPECT_TRUE(IsWithin(pAdded->basePoint(), OdGePoint3d(1, 2, 3), 1e-12));
    expectDir(pAdded->unitDir(), -OdGeVector3d::kYAxis);
  }
}

// The arc from 0 to pi/2 about +z: backward, a circle about -z and an added
// arc from pi to 5pi/2 in its own angles, the three quarters from the arc's
// start point back to its end point through (1, -1).
TEST(ExtendDbObject, ArcIntoCircle)
{
  const auto pArc = quarterArc();
  OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::createObject();
  OdSmartPtr<OdDbArc> pAdded;
  // Going backward is expressed by the normal: arcs run counterclockwise about their own normal,
  // so the reverse direction needs -z.
  EXPECT_TRUE(ExtendDbObject(pArc.get(), *pCircle, &pAdded, false));
  EXPECT_EQ(pCircle->normal(), -OdGeVector3d::kZAxis);
  EXPECT_DOUBLE_EQ(pCircle->radius(), 2.0);
  ASSERT_FALSE(pAdded.isNull());
  EXPECT_EQ(pAdded->normal(), -OdGeVector3d::kZAxis);
  // With the normal at -z, the arbitrary axis rule for entity coordinates turns the x axis of the
  // arc to world -x. The start point (3, 1), on the +x side of the centre, is therefore at pi, and
  // (1, 3) is at pi/2.
  EXPECT_NEAR(pAdded->startAngle(), kPi, 1e-12);
  // The end angle may be stored as pi/2 or as 5pi/2, which name the same point; fmod lets both
  // pass.
  EXPECT_NEAR(std::fmod(pAdded->endAngle(), 2 * kPi), kPi / 2, 1e-12);
  EXPECT_TRUE(IsWithin(pointAt(pAdded.get(), false), OdGePoint3d(3, 1, 0), 1e-12));
  EXPECT_TRUE(IsWithin(pointAt(pAdded.get(), true), OdGePoint3d(1, 3, 0), 1e-12));
  EXPECT_TRUE(IsWithin(thirdWay(pAdded.get()), OdGePoint3d(1, -1, 0), 1e-12));
  // The same circle is passed again while its normal is still -z, so the forward call has to write
  // the normal anew.
  EXPECT_TRUE(ExtendDbObject(pArc.get(), *pCircle, &pAdded, true));
  EXPECT_EQ(pCircle->normal(), OdGeVector3d::kZAxis);
  EXPECT_TRUE(IsWithin(pointAt(pAdded.get(), false), OdGePoint3d(1, 3, 0), 1e-12));
  // Forward, the added arc starts at (1, 3) and a quarter turn counterclockwise brings it to (-1,
  // 1).
  EXPECT_TRUE(IsWithin(thirdWay(pAdded.get()), OdGePoint3d(-1, 1, 0), 1e-12));
}

// The full ellipse starts at the arc's start whichever way it runs. Forward, the added part goes
// from the arc's end on to its start; backward, it goes from the start to the end about the
// reversed normal.
TEST(ExtendDbObject, EllipseIntoFullEllipse)
{
  const auto pEllipse = ellipseArc();
  const OdGePoint3d start = pointAt(pEllipse.get(), false), end = pointAt(pEllipse.get(), true);
  for (bool forward : {true, false})
  {
    OdSmartPtr<OdDbEllipse> pFull = OdDbEllipse::createObject(), pAdded;
    EXPECT_TRUE(ExtendDbObject(pEllipse.get(), *pFull, &pAdded, forward));
    EXPECT_TRUE(pFull->isClosed());
    EXPECT_TRUE(IsWithin(pointAt(pFull.get(), false), start, 1e-11));
    EXPECT_TRUE(IsWithin(pointAt(pAdded.get(), false), forward ? end : start, 1e-11));
    EXPECT_TRUE(IsWithin(pointAt(pAdded.get(), true), forward ? start : end, 1e-11));
    EXPECT_EQ(pAdded->normal(), forward ? OdGeVector3d::kZAxis : -OdGeVector3d::kZAxis);
  }
  OdSmartPtr<OdDbEllipse> pClosed = OdDbEllipse::createObject();
  // Without angles the ellipse is a whole one. The assertion makes sure that the refusals below
  // come from its being closed and not from a failed set.
  ASSERT_EQ(pClosed->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(2, 0, 0), 0.5), eOk);
  OdSmartPtr<OdDbEllipse> pFull = OdDbEllipse::createObject(), pAdded;
  EXPECT_FALSE(ExtendDbObject(pClosed.get(), *pFull, &pAdded, true));
  EXPECT_FALSE(CreateDbObjectExtensionDiff(pClosed.get(), pAdded, true));
}

// The end bit decides the direction: without it, even for an empty mask, the result runs backward
// and the added part starts at the line's start. Both bits together give a construction line in
// place of a ray.
TEST(ExtendDbObject, ByMask)
{
  const auto pLine = line(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  struct Case
  {
    WyIntersect::ExtendPoint mask;
    bool xline;
    OdGePoint3d addedBase;
  };
  const Case cases[] = {{WyIntersect::kExtendNone, false, {0, 0, 0}},
                        {WyIntersect::kExtendStart, false, {0, 0, 0}},
                        {WyIntersect::kExtendEnd, false, {2, 0, 0}},
                        {WyIntersect::kExtendBoth, true, {2, 0, 0}}};
  for (const Case& c : cases)
  {
    OdSmartPtr<OdDbObject> result, added;
    EXPECT_TRUE(ExtendDbObject(pLine.get(), result, kTol, &added, c.mask, false));
    EXPECT_EQ(result->isKindOf(OdDbXline::desc()), c.xline);
    EXPECT_EQ(result->isKindOf(OdDbRay::desc()), !c.xline);
    // The cast yields null for another kind of entity, so the assertion checks the kind before the
    // base point is read.
    const OdSmartPtr<OdDbRay> pRay = OdDbRay::cast(added.get());
    ASSERT_FALSE(pRay.isNull());
    EXPECT_TRUE(IsWithin(pRay->basePoint(), c.addedBase, 1e-12));
  }
  // Construction lines and circles come back as themselves, copied or
  // reversed.
  OdSmartPtr<OdDbXline> pXline = OdDbXline::createObject();
  pXline->setBasePoint(OdGePoint3d(1, 1, 1));
  pXline->setUnitDir(OdGeVector3d::kXAxis);
  OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::createObject();
  pCircle->setRadius(3.0);
  for (const OdDbObject* pObject : {static_cast<const OdDbObject*>(pXline.get()),
                                    static_cast<const OdDbObject*>(pCircle.get())})
  {
    // A line is put in first, so that the null check shows the pointer being cleared: these curves
    // have nothing to add.
    OdSmartPtr<OdDbObject> result, added = OdDbLine::createObject();
    EXPECT_TRUE(ExtendDbObject(pObject, result, kTol, &added, WyIntersect::kExtendEnd, false));
    // With the end bit set and the last flag clear, the result is the source object itself, shared
    // and not copied. Changing the result would then change the source, so a caller who wants to
    // edit it must set the flag.
    EXPECT_EQ(result.get(), pObject);
    EXPECT_TRUE(added.isNull());
    EXPECT_TRUE(ExtendDbObject(pObject, result, kTol, &added, WyIntersect::kExtendBoth, true));
    EXPECT_NE(result.get(), pObject);
    // Reversal gives a separate object even with the copy flag clear, since the source must keep
    // its direction.
    EXPECT_TRUE(ExtendDbObject(pObject, result, kTol, &added, WyIntersect::kExtendStart, false));
    EXPECT_NE(result.get(), pObject);
  }
  OdSmartPtr<OdDbObject> result;
  // The added part is optional and may be null. An empty mask counts as backward here too, so the
  // direction comes out as -x.
  EXPECT_TRUE(ExtendDbObject(pXline.get(), result, kTol, nullptr, WyIntersect::kExtendNone, false));
  expectDir(OdDbXline::cast(result.get())->unitDir(), -OdGeVector3d::kXAxis);
  EXPECT_TRUE(ExtendDbObject(pCircle.get(), result, kTol, nullptr, WyIntersect::kExtendStart, false));
  EXPECT_EQ(OdDbCircle::cast(result.get())->normal(), -OdGeVector3d::kZAxis);
  // Arcs and ellipses follow the end bit; a failure keeps the result.
  const auto pArc = quarterArc();
  OdSmartPtr<OdDbObject> added;
  EXPECT_TRUE(ExtendDbObject(pArc.get(), result, kTol, &added, WyIntersect::kExtendStart, false));
  EXPECT_EQ(OdDbCircle::cast(result.get())->normal(), -OdGeVector3d::kZAxis);
  EXPECT_TRUE(added->isKindOf(OdDbArc::desc()));
  const auto pEllipse = ellipseArc();
  // The result still holds a circle from the call before; the output is replaced by an entity of
  // another kind.
  EXPECT_TRUE(ExtendDbObject(pEllipse.get(), result, kTol, &added, WyIntersect::kExtendEnd, false));
  EXPECT_TRUE(OdDbEllipse::cast(result.get())->isClosed());
  const auto pPoint = line(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1));
  // Kept only for comparing addresses. The result goes on holding the ellipse, so an equal pointer
  // means that the failed call didn't touch it, while the added part is cleared.
  const OdDbObject* pBefore = result.get();
  EXPECT_FALSE(ExtendDbObject(pPoint.get(), result, kTol, &added, WyIntersect::kExtendEnd, false));
  EXPECT_EQ(result.get(), pBefore);
  EXPECT_TRUE(added.isNull());
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  EXPECT_FALSE(ExtendDbObject(pSpline.get(), result, kTol, &added, WyIntersect::kExtendEnd, false));
}

// When the pointer has the exact type of the result, the entity it holds is filled in place; a
// null pointer receives a new one. Anyone else holding that entity sees it change.
TEST(CreateDbObjectExtensionDiff, ReusesTheHeldEntity)
{
  const auto pLine = line(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 3, 0));
  OdSmartPtr<OdDbRay> pRay = OdDbRay::createObject();
  const OdDbRay* pHeld = pRay.get();
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pLine.get(), pRay, kTol, false));
  EXPECT_EQ(pRay.get(), pHeld);
  EXPECT_TRUE(IsWithin(pRay->basePoint(), OdGePoint3d(0, 0, 0), 1e-12));
  expectDir(pRay->unitDir(), -OdGeVector3d::kYAxis);
  OdSmartPtr<OdDbRay> pBehind;
  // A ray has one open side, so no direction flag is needed. The ray points along -y, and its
  // missing half runs along +y.
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pRay.get(), pBehind, kTol));
  expectDir(pBehind->unitDir(), OdGeVector3d::kYAxis);
  const auto pArc = quarterArc();
  OdSmartPtr<OdDbArc> pAdded;
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pArc.get(), pAdded, true));
  EXPECT_TRUE(IsWithin(pointAt(pAdded.get(), false), OdGePoint3d(1, 3, 0), 1e-12));
  // Any curve: always a new entity.
  OdSmartPtr<OdDbCurve> pCurve = OdDbLine::createObject();
  const OdDbCurve* pOld = pCurve.get();
  // Through the base class the kind of the result depends on the source: an arc gives an arc and a
  // ray gives a ray. The line held so far could serve for neither.
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pArc.get(), pCurve, kTol, false));
  EXPECT_NE(pCurve.get(), pOld);
  EXPECT_TRUE(pCurve->isKindOf(OdDbArc::desc()));
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pRay.get(), pCurve, kTol, false));
  EXPECT_TRUE(pCurve->isKindOf(OdDbRay::desc()));
  OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::createObject();
  pOld = pCurve.get();
  // A circle has no ends, so there is no difference to make. Unlike the added part of
  // ExtendDbObject, the pointer passed here keeps what it held after this failure.
  EXPECT_FALSE(CreateDbObjectExtensionDiff(pCircle.get(), pCurve, kTol, true));
  EXPECT_EQ(pCurve.get(), pOld);
}

// A quadratic from (0,0) over (1,1) to (2,0): tangents (1, 1) at the start
// and (1, -1) at the end, each ray pointing away from the curve.
TEST(CreateDbObjectExtensionDiff, SplineEndTangents)
{
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(1, 1, 0));
  points.append(OdGePoint3d(2, 0, 0));
  OdGeDoubleArray knots;
  // Three equal knots at each end clamp the quadratic, so it passes through its first and last
  // control points and leaves them along the control polygon. Six knots are three points plus
  // degree plus one.
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  pSpline->setNurbsData(2, false, false, false, points, knots, OdGeDoubleArray(), 1e-10);
  OdSmartPtr<OdDbRay> pRay;
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pSpline.get(), pRay, true));
  EXPECT_TRUE(IsWithin(pRay->basePoint(), OdGePoint3d(2, 0, 0), 1e-12));
  expectDir(pRay->unitDir(), OdGeVector3d(1, -1, 0));
  // At the start the ray must point against the tangent (1, 1), hence (-1, -1); at the end it
  // follows the tangent.
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pSpline.get(), pRay, false));
  EXPECT_TRUE(IsWithin(pRay->basePoint(), OdGePoint3d(0, 0, 0), 1e-12));
  expectDir(pRay->unitDir(), OdGeVector3d(-1, -1, 0));
  OdSmartPtr<OdDbCurve> pCurve;
  // A spline's extension is a straight ray, so the call through the base class gives a ray and not
  // another spline.
  EXPECT_TRUE(CreateDbObjectExtensionDiff(pSpline.get(), pCurve, kTol, true));
  EXPECT_TRUE(pCurve->isKindOf(OdDbRay::desc()));
  // Without data the spline has no ends to give.
  OdSmartPtr<OdDbSpline> pEmpty = OdDbSpline::createObject();
  EXPECT_FALSE(CreateDbObjectExtensionDiff(pEmpty.get(), pRay, true));
}
