/*
 * Checks the paths that lead to an entity: CWySubentPath through database ids, CWySubentRxPath
 * through objects in memory, and CWyDetailedSubentPath, which joins one of each. Their subentPtr
 * methods either return a transformed copy of the entity or, when the caller passes a matrix,
 * return the entity itself and hand the transform out, with flags telling which happened.
 * CWySubentPaths collects paths with their pieces, and its second iterator walks them as detailed
 * paths. Most tests take their entities from a Drawing, whose line ids are sorted so that a test
 * can name them by rank.
 */
#include "core/WySubentId.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "support/AssertRecorder.h"
#include "support/DbTestUtil.h"
#include "support/SubentPathClasses.h"

using namespace DbTest;

namespace
{
// Runs during static initialisation, because an environment must be registered before the tests
// start. GoogleTest owns the object from then on, so nothing here deletes it.
const auto* const g_classes = ::testing::AddGlobalTestEnvironment(new SubentPathClasses);

// Goes through OdRxObjectImpl because the class has no pseudo-constructor to create it by, as
// RunTimeClasses checks.
CWySubentPathPtr newPath()
{
  return OdRxObjectImpl<CWySubentPath>::createObject();
}

CWySubentRxPathPtr newRxPath()
{
  return OdRxObjectImpl<CWySubentRxPath>::createObject();
}

// A detail whose one piece is transformed by R.
CWySubentRxPathPtr detailOf(const OdRxObjectPtr& pPiece, const OdGeMatrix3d& R)
{
  OdRxObjectPtrArray objects;
  objects.append(pPiece);
  CWySubentRxPathPtr pDetail = newRxPath();
  pDetail->set(objects, nullptr, &R);
  return pDetail;
}

OdGeMatrix3d scaling(double sx, double sy, double sz)
{
  // A new matrix is the identity, so setting the diagonal is enough.
  OdGeMatrix3d m;
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  m.entry[2][2] = sz;
  return m;
}

OdGeMatrix3d moveBy(double x, double y, double z)
{
  return OdGeMatrix3d::translation(OdGeVector3d(x, y, z));
}

// n points spread over a curve's parameter range.
std::vector<OdGePoint3d> samples(const OdDbCurve& curve, int n = 17)
{
  double start = 0.0, end = 0.0;
  curve.getStartParam(start);
  curve.getEndParam(end);
  std::vector<OdGePoint3d> points;
  for (int i = 0; i < n; ++i)
  {
    OdGePoint3d point;
    // The last sample uses end itself, since the computed sum could round to just beyond the
    // range. With 17 samples the others lie at sixteenths of it.
    curve.getPointAtParam(i + 1 == n ? end : start + (end - start) * i / (n - 1), point);
    points.push_back(point);
  }
  return points;
}

// The image of a circle or an arc under M: every sample of the image maps back
// onto the original, and an arc's end points are the images of the original's.
void expectImageUnder(const OdDbCurve& original, const OdDbCurve& image, const OdGeMatrix3d& M,
                      double tol = 1e-9)
{
  OdGePoint3d center;
  OdGeVector3d normal;
  double radius = 0.0;
  if (const OdDbCircle* pCircle = dynamic_cast<const OdDbCircle*>(&original))
  {
    center = pCircle->center();
    normal = pCircle->normal();
    radius = pCircle->radius();
  }
  else
  {
    // The cast to a reference throws std::bad_cast for anything but an arc, so another kind of
    // curve ends the test instead of being measured wrongly.
    const OdDbArc& arc = dynamic_cast<const OdDbArc&>(original);
    center = arc.center();
    normal = arc.normal();
    radius = arc.radius();
  }
  // Needs an M that can be inverted, so a flattening matrix cannot be checked with this function.
  const OdGeMatrix3d back = M.inverse();
  for (const OdGePoint3d& p : samples(image))
  {
    // Mapping back lets one check serve round and elliptic images: whatever shape M produced, its
    // points must return to the original radius and plane.
    const OdGePoint3d q = back * p;
    EXPECT_NEAR((q - center).length(), radius, tol);
    EXPECT_NEAR((q - center).dotProduct(normal), 0.0, tol);
  }
  // A closed curve can begin anywhere, so its end points say nothing about the image.
  if (original.isClosed())
    return;
  OdGePoint3d start, end, imageStart, imageEnd;
  original.getStartPoint(start);
  original.getEndPoint(end);
  image.getStartPoint(imageStart);
  image.getEndPoint(imageEnd);
  const bool same = (M * start).distanceTo(imageStart) < tol && (M * end).distanceTo(imageEnd) < tol;
  const bool mirrored = (M * start).distanceTo(imageEnd) < tol && (M * end).distanceTo(imageStart) < tol;
  // A transform that reverses the arc's direction may exchange its ends, so both pairings count.
  EXPECT_TRUE(same || mirrored);
}

// A drawing with an entity in model space, and ids sorted by their order so
// that tests can name them 0, 1, 2 … by rank.
struct Drawing
{
  Drawing()
  {
    pDb = newDatabase();
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(1, 2, 0));
    pCircle->setRadius(3.0);
    circleId = appendToModelSpace(pDb.get(), pCircle);
    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(OdGePoint3d(0, 0, 0));
    pArc->setRadius(2.0);
    // The angles leave the arc open, so that expectImageUnder compares its end points as well.
    pArc->setStartAngle(0.25);
    pArc->setEndAngle(2.0);
    // A colour that a fresh arc would not have, so that a later test can tell whether properties
    // survive.
    pArc->setColorIndex(3);
    arcId = appendToModelSpace(pDb.get(), pArc);
    for (int i = 0; i < 4; ++i)
      ranked.append(appendToModelSpace(pDb.get(), OdDbLine::createObject()));
    // The order in which ids compare need not be the order of creation; only after sorting does
    // ranked[0] < ranked[1] hold.
    std::sort(ranked.begin(), ranked.end());
  }
  OdDbObjectIdArray ids(std::initializer_list<int> ranks) const
  {
    OdDbObjectIdArray result;
    for (int rank : ranks)
      result.append(ranked[rank]);
    return result;
  }

  // The ids refer to objects in this database, so it must be held for as long as they are used.
  OdDbDatabasePtr pDb;
  OdDbObjectId circleId;
  OdDbObjectId arcId;
  OdDbObjectIdArray ranked;
};

CWySubentPathPtr pathTo(const OdDbObjectIdArray& ids, const OdGeMatrix3d* pTransform,
                        OdUInt32 level = 0)
{
  CWySubentPathPtr pPath = newPath();
  // The default OdDbSubentId means that the path ends at a whole object.
  pPath->set(OdDbFullSubentPath(ids, OdDbSubentId()), nullptr, pTransform, level);
  return pPath;
}

OdDbObjectIdArray single(const OdDbObjectId& id)
{
  OdDbObjectIdArray ids;
  ids.append(id);
  return ids;
}
} // namespace

TEST(WySubentPath, SetAndCopyFrom)
{
  Drawing drawing;
  OdIntArray indices;
  indices.append(7);
  indices.append(8);
  OdArray<long> markers;
  markers.append(42);
  const OdGeMatrix3d T = moveBy(1, 2, 3);
  CWySubentPathPtr pPath = newPath();
  pPath->set(OdDbFullSubentPath(drawing.ids({0, 1}), OdDbSubentId(OdDb::kEdgeSubentType, 5)),
             &indices, &T, 1, &markers);
  EXPECT_EQ(pPath->markers().size(), 1u);
  ASSERT_NE(pPath->transform(), nullptr);
  // The flags are 1 while a transform is stored and 0 without one, as the end of this test shows.
  EXPECT_EQ(pPath->flags(), 1u);

  // Markers given once are emptied by a later set without them.
  pPath->set(pPath->path(), &indices, &T, 1);
  EXPECT_TRUE(pPath->markers().isEmpty());
  EXPECT_EQ(pPath->indices().size(), 2u);

  // Sets the markers once more, so that the copy's empty list proves copyFrom leaves them out
  // rather than having found none.
  pPath->set(pPath->path(), &indices, &T, 1, &markers);
  CWySubentPathPtr pCopy = newPath();
  pCopy->copyFrom(pPath.get());
  EXPECT_EQ(pCopy->path(), pPath->path());
  EXPECT_EQ(pCopy->indices().size(), 2u);
  EXPECT_EQ(pCopy->level(), 1u);
  ASSERT_NE(pCopy->transform(), nullptr);
  EXPECT_TRUE(pCopy->transform()->isEqualTo(T));
  EXPECT_TRUE(pCopy->markers().isEmpty());

  // The identity is not stored.
  const OdGeMatrix3d identity;
  pCopy->set(pCopy->path(), nullptr, &identity, 0);
  // Code that asks for the transform must expect null, even after a matrix was passed to set.
  EXPECT_EQ(pCopy->transform(), nullptr);
  EXPECT_EQ(pCopy->flags(), 0u);
}

// A class of its own below the path, to show that copyFrom wants the same
// class and not just a kind of it.
class SubentTestDerivedPath : public CWySubentPath
{
  // Gives the class a descriptor of its own; without it the object would report its parent's class
  // and pass as an exact match.
  OD_RX_DECLARE_MEMBERS(SubentTestDerivedPath);
};
OD_RX_DEFINE_ABSTRACT_MEMBERS(SubentTestDerivedPath, CWySubentPath)

TEST(WySubentPath, CopyFromRefusesOtherSources)
{
  CWySubentPathPtr pPath = newPath();
  CWySubentRxPathPtr pRxPath = newRxPath();
  EXPECT_EQ(errorOf([&] { pPath->copyFrom(nullptr); }), eNullObjectPointer);
  // Neither path class derives from the other, so the check fails in both directions.
  EXPECT_EQ(errorOf([&] { pPath->copyFrom(pRxPath.get()); }), eNotThatKindOfClass);
  EXPECT_EQ(errorOf([&] { pRxPath->copyFrom(pPath.get()); }), eNotThatKindOfClass);

  // The class must be registered before an object of it is made. It is removed at the end because
  // a second rxInit, as in a repeated run, would find it still there.
  SubentTestDerivedPath::rxInit();
  const OdSmartPtr<SubentTestDerivedPath> pDerived = OdRxObjectImpl<SubentTestDerivedPath>::createObject();
  // A derived object passes as a kind of CWySubentPath but is not exactly one, hence a different
  // error from the unrelated classes above.
  EXPECT_EQ(errorOf([&] { pPath->copyFrom(pDerived.get()); }), eWrongObjectType);
  SubentTestDerivedPath::rxUninit();
}

TEST(WySubentPath, RunTimeClasses)
{
  EXPECT_EQ(OdString(CWySubentPath::desc()->name()), OdString(L"CWySubentPath"));
  EXPECT_EQ(CWySubentRxPath::desc()->myParent(), OdRxObject::desc());
  EXPECT_TRUE(CWySubentPath::pseudoConstructor().isNull());
  CWySubentPathPtr pPath = newPath();
  // queryX returns a pointer that already carries a reference; attaching takes that one over,
  // where a plain smart pointer would add another and leak the object.
  const OdRxObjectPtr pSelf(pPath->queryX(CWySubentPath::desc()), kOdRxObjAttach);
  EXPECT_EQ(pSelf.get(), pPath.get());
  const OdRxObjectPtr pNone(pPath->queryX(CWySubentRxPath::desc()), kOdRxObjAttach);
  EXPECT_TRUE(pNone.isNull());

  AssertRecorder recorder;
  // The classes are in use by now, so this is a second initialisation, which both asserts and
  // throws; the recorder catches the assertion's text.
  EXPECT_EQ(errorOf([] { CWySubentPath::rxInit(); }), eAlreadyInitialized);
  ASSERT_EQ(recorder.texts().size(), 1u);
  EXPECT_NE(recorder.texts()[0].find("CWySubentPath"), std::string::npos);
}

TEST(WySubentPath, SelectionCopyIsCutAtTheLevel)
{
  Drawing drawing;
  const OdGeMatrix3d T = moveBy(5, 0, 0);
  OdIntArray indices;
  for (int i : {10, 11, 12})
    indices.append(i);
  CWySubentPathPtr pPath = newPath();
  pPath->set(OdDbFullSubentPath(drawing.ids({0, 1, 2}), OdDbSubentId(OdDb::kFaceSubentType, 9)),
             &indices, &T, 1);

  const CWySubentPathPtr pCut = pPath->selectionSubentPathCopy();
  ASSERT_FALSE(pCut.isNull());
  // Level 1 keeps the ids at 0 and 1 and drops the one at 2; the indices are cut alike, so 10 and
  // 11 stay.
  EXPECT_EQ(pCut->path().objectIds().size(), 2u);
  EXPECT_EQ(pCut->path().objectIds()[1], drawing.ranked[1]);
  EXPECT_EQ(pCut->path().subentId(), OdDbSubentId());
  ASSERT_EQ(pCut->indices().size(), 2u);
  EXPECT_EQ(pCut->indices()[1], 11);
  EXPECT_EQ(pCut->level(), 1u);
  // The transform and the face id belonged to the full path and are not carried over.
  EXPECT_EQ(pCut->transform(), nullptr);

  pPath->set(pPath->path(), nullptr, nullptr, CWySubentPath::kNoLevel);
  EXPECT_TRUE(pPath->selectionSubentPathCopy().isNull());
  // A path that was never set gives null as well, without an error.
  EXPECT_TRUE(newPath()->selectionSubentPathCopy().isNull());

  AssertRecorder recorder;
  // With three ids the last valid level is 2, so 3 is the first to fail, with an assertion and
  // eInvalidIndex.
  pPath->set(pPath->path(), nullptr, nullptr, 3);
  EXPECT_EQ(errorOf([&] { pPath->selectionSubentPathCopy(); }), eInvalidIndex);
  EXPECT_EQ(recorder.texts(), std::vector<std::string>{"Invalid Execution."});
}

TEST(WySubentPath, OrderOfFullPaths)
{
  Drawing d;
  const auto path = [&](std::initializer_list<int> ranks, int type = 0, OdInt64 index = 0) {
    return OdDbFullSubentPath(d.ids(ranks), OdDbSubentId(OdDb::SubentType(type), index));
  };
  struct Case
  {
    OdDbFullSubentPath a, b;
    bool less;
  };
  // The ids are compared first, one by one: {1, 3} comes after {1, 2, 3} because 3 > 2 decides
  // before the length can. A prefix comes before the longer array, and after equal ids the type
  // and then the index decide, with the index signed, so -5 is before 3.
  const Case cases[] = {
    {path({1, 2}), path({1, 2, 3}), true},
    {path({1, 2, 3}), path({1, 2}), false},
    {path({1, 3}), path({1, 2, 3}), false},
    {path({0, 3}), path({1, 2}), true},
    {path({1, 2}, 1), path({1, 2}, 2), true},
    {path({1, 2}, 2), path({1, 2}, 1), false},
    {path({1, 2}, 1, 5), path({1, 2}, 1, 7), true},
    {path({1, 2}, 1, -5), path({1, 2}, 1, 3), true},
    {path({1, 2}, 1, 7), path({1, 2}, 1, 7), false},
    {path({}), path({0}), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.a < c.b, c.less);
}

TEST(WySubentPath, LastObjectAppliesOrHandsOutTheTransform)
{
  Drawing drawing;
  // The product applies its right factor first: the circle is turned about the origin and then
  // moved. Its centre is off the origin, so the wrong order would put it elsewhere.
  const OdGeMatrix3d T = moveBy(10, -4, 2) * OdGeMatrix3d::rotation(0.7, OdGeVector3d::kZAxis);
  const CWySubentPathPtr pPath = pathTo(single(drawing.circleId), &T);
  const OdDbCirclePtr pOriginal = drawing.circleId.safeOpenObject();

  // The flags start as the opposite of what is expected, so a call that did not write them would
  // fail.
  bool isCopy = false, given = true;
  OdDbEntityPtr pMoved = pPath->subentPtr(CWySubentPath::kLast, nullptr, nullptr, false, &isCopy, &given);
  ASSERT_FALSE(pMoved.isNull());
  EXPECT_TRUE(isCopy);
  EXPECT_FALSE(given);
  // The copy belongs to no database, and the original keeps its place and its id.
  EXPECT_TRUE(pMoved->objectId().isNull());
  expectImageUnder(*pOriginal, *OdDbCurve::cast(pMoved), T);

  OdGeMatrix3d out;
  // Passing a matrix changes the bargain: the entity comes back untouched, and the caller has to
  // apply the transform.
  const OdDbEntityPtr pDbEntity = pPath->subentPtr(CWySubentPath::kLast, &out, nullptr, false, &isCopy, &given);
  EXPECT_EQ(pDbEntity->objectId(), drawing.circleId);
  EXPECT_FALSE(isCopy);
  EXPECT_TRUE(given);
  EXPECT_TRUE(out.isEqualTo(T));

  // Without a stored transform the caller gets the identity.
  const CWySubentPathPtr pPlain = pathTo(single(drawing.circleId), nullptr);
  // Filled with T beforehand, so the identity found afterwards must have been written by the call.
  out = T;
  pPlain->subentPtr(CWySubentPath::kLast, &out, nullptr, false, &isCopy, &given);
  EXPECT_TRUE(out.isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_FALSE(given);

  // A clone is a copy even without a transform.
  const OdDbEntityPtr pClone = pPlain->subentPtr(CWySubentPath::kLast, nullptr, nullptr, true, &isCopy);
  EXPECT_TRUE(isCopy);
  EXPECT_NE(pClone.get(), pOriginal.get());
  EXPECT_DOUBLE_EQ(OdDbCircle::cast(pClone)->radius(), 3.0);
}

TEST(WySubentPath, ObjectAtTheLevelGetsTheTransformOnlyAtTheEnds)
{
  Drawing d;
  const OdGeMatrix3d T = moveBy(1, 1, 1);
  OdDbObjectIdArray ids = d.ids({0, 1});
  ids.append(d.circleId);
  struct Case
  {
    OdUInt32 level;
    bool handedOut;
  };
  // With three ids, levels 0 and 2 are the first and the last object and get T; level 1 lies
  // between them and gets the identity.
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}})
  {
    const CWySubentPathPtr pPath = pathTo(ids, &T, c.level);
    // Neither T nor the identity, so either result shows that the matrix was written.
    OdGeMatrix3d out = moveBy(9, 9, 9);
    bool isCopy = true, given = !c.handedOut;
    const OdDbEntityPtr pEntity = pPath->subentPtr(CWySubentPath::kAtLevel, &out, nullptr, false, &isCopy, &given);
    EXPECT_EQ(pEntity->objectId(), ids[c.level]) << c.level;
    EXPECT_FALSE(isCopy);
    EXPECT_EQ(given, c.handedOut) << c.level;
    EXPECT_TRUE(out.isEqualTo(c.handedOut ? T : OdGeMatrix3d::kIdentity)) << c.level;
  }
  // Another type names no object and leaves the matrix alone.
  OdGeMatrix3d out = T;
  // Compare the level 1 case: there the matrix is set to the identity, here it keeps the value the
  // caller put in.
  EXPECT_TRUE(pathTo(ids, &T)->subentPtr(0, &out).isNull());
  EXPECT_TRUE(out.isEqualTo(T));

  AssertRecorder recorder;
  // The error comes from subentPtr and not from set, which accepts a level beyond the ids.
  EXPECT_EQ(errorOf([&] { pathTo(ids, &T, 3)->subentPtr(CWySubentPath::kAtLevel); }), eInvalidIndex);
}

TEST(WySubentPath, NonEntitiesAndBadIdsGiveNull)
{
  Drawing drawing;
  const OdDbObjectId layerId = drawing.pDb->getLayerZeroId();
  // A layer is a database object but no entity, so the id opens and still gives null.
  EXPECT_TRUE(pathTo(single(layerId), nullptr)->subentPtr(CWySubentPath::kLast).isNull());
  EXPECT_TRUE(pathTo(OdDbObjectIdArray(), nullptr)->subentPtr(CWySubentPath::kLast).isNull());
  const OdDbObjectId lineId = drawing.ranked[0];
  // Erasing needs the object open for writing. The id itself stays non-null afterwards, so it is
  // the opening that must fail quietly.
  lineId.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_TRUE(pathTo(single(lineId), nullptr)->subentPtr(CWySubentPath::kLast).isNull());
}

TEST(WySubentPath, NonUniformScaleKeepsARoundCircleOnlyWithATolerance)
{
  Drawing drawing;
  // Off by one part in 10^9, so the radius of 3 is at most 3e-9 off, far inside the tolerance of
  // 1e-6.
  const OdGeMatrix3d nearlyUniform = scaling(1.0 + 1e-9, 1.0, 1.0);
  const CWySubentPathPtr pPath = pathTo(single(drawing.circleId), &nearlyUniform);
  const OdGeTol tol(1e-6, 1e-6);

  const OdDbEntityPtr pRound = pPath->subentPtr(CWySubentPath::kLast, nullptr, &tol);
  const OdDbCirclePtr pCircle = OdDbCircle::cast(pRound);
  ASSERT_FALSE(pCircle.isNull());
  EXPECT_NEAR(pCircle->radius(), 3.0, 1e-6);
  DbTest::expectNear(pCircle->center(), OdGePoint3d(1, 2, 0), 1e-6);

  // The same path without a tolerance gives an ellipse, so a caller that wants a circle back must
  // pass one.
  EXPECT_FALSE(OdDbEllipse::cast(pPath->subentPtr(CWySubentPath::kLast)).isNull());

  // A real stretch stays an ellipse with the tolerance too, and is the image.
  const OdGeMatrix3d stretch = scaling(2.0, 1.0, 1.0);
  const OdDbEntityPtr pStretched =
    pathTo(single(drawing.circleId), &stretch)->subentPtr(CWySubentPath::kLast, nullptr, &tol);
  // A factor of 2 is far outside the tolerance, so passing one must not round this circle.
  ASSERT_FALSE(OdDbEllipse::cast(pStretched).isNull());
  expectImageUnder(*OdDbCircle::cast(drawing.circleId.safeOpenObject()), *OdDbCurve::cast(pStretched),
                   stretch);
}

TEST(WySubentPath, RoundedArcKeepsItsPlaceAndProperties)
{
  Drawing drawing;
  // The scale acts first and the move second, which puts the arc's centre at (4, 5, 0).
  const OdGeMatrix3d M = moveBy(4, 5, 0) * scaling(1.0, 1.0 + 1e-9, 1.0);
  const OdGeTol tol(1e-6, 1e-6);
  const OdDbEntityPtr pResult =
    pathTo(single(drawing.arcId), &M)->subentPtr(CWySubentPath::kLast, nullptr, &tol);
  const OdDbArcPtr pArc = OdDbArc::cast(pResult);
  ASSERT_FALSE(pArc.isNull());
  const OdDbArcPtr pOriginal = drawing.arcId.safeOpenObject();
  // Colour 3 comes from Drawing; an arc made afresh for the result would lack it unless the
  // properties were carried over.
  EXPECT_EQ(pArc->colorIndex(), 3);
  EXPECT_EQ(pArc->layerId(), pOriginal->layerId());
  // Rounded within the tolerance, so only that close to the exact image.
  expectImageUnder(*pOriginal, *pArc, M, 1e-6);
}

TEST(WySubentPath, FailedTransformGivesNoEntity)
{
  Drawing drawing;
  // Takes every point of the circle to the origin in x and y, which leaves no curve to return.
  const OdGeMatrix3d flatten = scaling(0.0, 0.0, 1.0);
  bool isCopy = true;
  EXPECT_TRUE(pathTo(single(drawing.circleId), &flatten)
                ->subentPtr(CWySubentPath::kLast, nullptr, nullptr, false, &isCopy)
                .isNull());
  // The flag was true before the call, so a failed transform must reset it, or the caller would
  // believe it owns a copy.
  EXPECT_FALSE(isCopy);
}

TEST(WySubentRxPath, PieceInMemory)
{
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(1.0);
  OdRxObjectPtrArray objects;
  objects.append(OdRxObjectPtr(pCircle));
  const OdGeMatrix3d T = moveBy(3, 0, 0);
  CWySubentRxPathPtr pRx = newRxPath();
  pRx->set(objects, nullptr, &T);

  bool isCopy = false, given = true;
  const OdDbEntityPtr pMoved = pRx->subentPtr(nullptr, nullptr, false, &isCopy, &given);
  // The piece in memory is not changed: the transform goes to a new object, and the circle stays
  // at its old centre.
  EXPECT_NE(pMoved.get(), pCircle.get());
  EXPECT_TRUE(isCopy);
  EXPECT_FALSE(given);
  DbTest::expectNear(OdDbCircle::cast(pMoved)->center(), OdGePoint3d(3, 0, 0), 1e-12);

  OdGeMatrix3d out;
  // As with database paths, asking for the matrix returns the piece itself and leaves the
  // transform to the caller.
  EXPECT_EQ(pRx->subentPtr(&out, nullptr, false, &isCopy, &given).get(), pCircle.get());
  EXPECT_FALSE(isCopy);
  EXPECT_TRUE(given);
  EXPECT_TRUE(out.isEqualTo(T));

  CWySubentRxPathPtr pCopy = newRxPath();
  pCopy->copyFrom(pRx.get());
  EXPECT_EQ(pCopy->objects().size(), 1u);
  EXPECT_TRUE(pCopy->transform()->isEqualTo(T));

  objects.append(OdRxObjectPtr());
  pRx->set(objects);
  // The last object is the one that counts: it is null now, and the circle before it is not used
  // in its place.
  EXPECT_TRUE(pRx->subentPtr().isNull());
}

TEST(WyDetailedSubentPath, PieceOrObjectPath)
{
  Drawing drawing;
  const OdGeMatrix3d P = moveBy(10, 0, 0);
  const OdGeMatrix3d R = scaling(2.0, 2.0, 2.0);
  OdDbCirclePtr pPiece = OdDbCircle::createObject();
  pPiece->setCenter(OdGePoint3d(1, 0, 0));
  pPiece->setRadius(1.0);
  // R takes the piece's centre from (1, 0, 0) to (2, 0, 0), and P moves it on to (12, 0, 0). In
  // the other order the move would be doubled too and x would be 22.
  const CWySubentRxPathPtr pDetail = detailOf(pPiece, R);
  const CWyDetailedSubentPath detailed(pathTo(single(drawing.circleId), &P), pDetail);

  bool isCopy = false, given = false, fromPath = true;
  const OdDbEntityPtr pResult =
    detailed.subentPtr(CWyDetailedSubentPath::kPiece, nullptr, nullptr, false, &isCopy, &given, &fromPath);
  const OdDbCirclePtr pCircle = OdDbCircle::cast(pResult);
  ASSERT_FALSE(pCircle.isNull());
  EXPECT_FALSE(fromPath);
  EXPECT_TRUE(isCopy);
  // P × R: the piece is scaled inside the object, then the object is moved.
  DbTest::expectNear(pCircle->center(), OdGePoint3d(12, 0, 0), 1e-12);
  EXPECT_NEAR(pCircle->radius(), 2.0, 1e-12);

  OdGeMatrix3d out;
  EXPECT_EQ(detailed.subentPtr(CWyDetailedSubentPath::kPiece, &out, nullptr, false, &isCopy, &given).get(),
            pPiece.get());
  EXPECT_TRUE(given);
  // The caller gets both transforms in one matrix, so it must not apply that of either path again.
  EXPECT_TRUE(out.isEqualTo(P * R));

  // Type 3 and a missing piece go to the object path.
  EXPECT_EQ(detailed.subentPtr(CWyDetailedSubentPath::kPathLast, &out, nullptr, false, nullptr, nullptr, &fromPath)
              ->objectId(),
            drawing.circleId);
  EXPECT_TRUE(fromPath);
  OdRxObjectPtrArray missing;
  missing.append(OdRxObjectPtr());
  // The detailed path holds the same detail object, so this change reaches it without building it
  // anew.
  pDetail->set(missing);
  EXPECT_EQ(detailed.subentPtr(CWyDetailedSubentPath::kPiece, &out, nullptr, false, nullptr, nullptr, &fromPath)
              ->objectId(),
            drawing.circleId);
  EXPECT_TRUE(fromPath);

  const CWyDetailedSubentPath empty;
  EXPECT_TRUE(empty.subentPtr(CWyDetailedSubentPath::kPiece, nullptr, nullptr, false, nullptr, nullptr, &fromPath)
                .isNull());
  // The flag was true from the call before, so an empty path must set it to false and not just
  // return null.
  EXPECT_FALSE(fromPath);
}

// An object path and a detail whose transforms cancel leave the piece where
// it is: the caller gets the piece itself, which is no copy of its own.
TEST(WyDetailedSubentPath, CancellingTransformsGiveThePieceItself)
{
  Drawing drawing;
  // P * R moves by 10 - 10 = 0, which is exactly the identity in doubles, so no tolerance is
  // involved.
  const OdGeMatrix3d P = moveBy(10, 0, 0);
  const OdGeMatrix3d R = moveBy(-10, 0, 0);
  OdDbCirclePtr pPiece = OdDbCircle::createObject();
  pPiece->setRadius(1.0);
  const CWySubentRxPathPtr pDetail = detailOf(pPiece, R);
  const CWyDetailedSubentPath detailed(pathTo(single(drawing.circleId), &P), pDetail);

  bool isCopy = true;
  // Nothing is left to apply, so a caller that edits the result edits the shared piece. It has to
  // look at isCopy or ask for a clone, as below.
  EXPECT_EQ(detailed.subentPtr(CWyDetailedSubentPath::kPiece, nullptr, nullptr, false, &isCopy).get(),
            pPiece.get());
  EXPECT_FALSE(isCopy);
  const OdDbEntityPtr pClone = detailed.subentPtr(CWyDetailedSubentPath::kPiece, nullptr, nullptr, true, &isCopy);
  EXPECT_NE(pClone.get(), pPiece.get());
  EXPECT_TRUE(isCopy);
}

TEST(WySubentPaths, InsertKeepsOrderAndCountsPieces)
{
  CWySubentPaths paths;
  const CWySubentPathPtr pFirst = newPath();
  const CWySubentPathPtr pSecond = newPath();
  CWySubentPaths::Value three;
  for (int i = 0; i < 3; ++i)
    three.append(newRxPath());
  const auto inserted = paths.insert({pFirst, CWySubentPaths::Value()});
  EXPECT_TRUE(inserted.second);
  EXPECT_EQ(inserted.first->first.get(), pFirst.get());
  // A path without pieces counts as one, since it stands for the whole object.
  EXPECT_EQ(paths.totalCount(), 1u);
  paths.insert({pSecond, three});
  EXPECT_EQ(paths.totalCount(), 4u);
  // The same path again is a new entry and is not merged with the first: the count goes from 4 to
  // 7 and the size to 3.
  paths.insert({pFirst, three});
  EXPECT_EQ(paths.totalCount(), 7u);
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths.begin()->first.get(), pFirst.get());
  EXPECT_EQ((paths.begin() + 1)->first.get(), pSecond.get());
}

// The order of generated paths against std::tuple's: the id arrays
// compared as std::vector compares them, then type, then index.
TEST(WySubentPath, OrderOfFullPathsIsTheTupleOrder)
{
  Drawing d;
  // std::tuple compares its members from left to right and std::vector compares element by
  // element, which gives an order independent of the one under test.
  typedef std::tuple<std::vector<OdDbObjectId>, int, OdInt64> Key;
  std::vector<std::pair<OdDbFullSubentPath, Key>> paths;
  // Every id array of up to three of two ids, type 0 to 2, index -1 to 1.
  std::vector<std::vector<int>> arrays = {{}};
  // Walks by index because the loop appends to the vector it reads: iterators would not survive
  // its growth, and size() must be read anew each time.
  for (size_t from = 0; from < arrays.size(); ++from)
    for (int rank : {0, 3})
      if (arrays[from].size() < 3)
        arrays.push_back([&] {
          // Works on a copy, so nothing refers into arrays when push_back moves its elements.
          std::vector<int> longer = arrays[from];
          longer.push_back(rank);
          return longer;
        }());
  for (const std::vector<int>& ranks : arrays)
  {
    OdDbObjectIdArray ids;
    std::vector<OdDbObjectId> oracleIds;
    for (int rank : ranks)
    {
      ids.append(d.ranked[rank]);
      oracleIds.push_back(d.ranked[rank]);
    }
    for (int type = 0; type < 3; ++type)
      for (OdInt64 index = -1; index <= 1; ++index)
        paths.emplace_back(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(type), index)),
                           Key(oracleIds, type, index));
  }
  // The arrays number 1 + 2 + 4 + 8 = 15 for lengths 0 to 3, each with 3 types times 3 indices. A
  // slip in the generator would show here before 135 * 135 pairs are compared.
  ASSERT_EQ(paths.size(), 15u * 9u);
  for (const auto& [a, keyA] : paths)
    for (const auto& [b, keyB] : paths)
      ASSERT_EQ(a < b, keyA < keyB);
}

TEST(WySubentPaths, IteratorTwoWalksEveryPieceOnce)
{
  CWySubentPaths paths;
  const CWySubentPathPtr pFirst = newPath();
  const CWySubentPathPtr pSecond = newPath();
  const CWySubentPathPtr pThird = newPath();
  CWySubentPaths::Value two;
  two.append(newRxPath());
  two.append(newRxPath());
  // The same two pieces are put under the first and the third path, so a walk that lost track of
  // its path would show the wrong pair.
  paths.insert({pFirst, two});
  paths.insert({pSecond, CWySubentPaths::Value()});
  paths.insert({pThird, two});
  std::vector<std::pair<const OdRxObject*, const OdRxObject*>> walked;
  // Both ends are made from the container's plain iterators, each standing for the first piece of
  // its entry.
  for (CWySubentPathsConstIterator2 it(paths.begin()); it != CWySubentPathsConstIterator2(paths.end()); ++it)
  {
    const CWyDetailedSubentPath detailed = GetDetailedSubentPath(it);
    walked.emplace_back(detailed.m_pPath.get(), detailed.m_pDetail.get());
  }
  // The second path has no pieces and still appears once, with a null detail; skipping it would
  // lose a whole object.
  const std::vector<std::pair<const OdRxObject*, const OdRxObject*>> expected = {
    {pFirst.get(), two[0].get()}, {pFirst.get(), two[1].get()}, {pSecond.get(), nullptr},
    {pThird.get(), two[0].get()}, {pThird.get(), two[1].get()}};
  EXPECT_EQ(walked, expected);
  // Ties the walk to totalCount: 2 + 1 + 2 = 5 steps.
  EXPECT_EQ(walked.size(), size_t(paths.totalCount()));
}
