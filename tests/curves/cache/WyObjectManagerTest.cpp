// The object cache's chain of items on a database object and the object
// manager that finds, makes and resets curve contexts through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "curves/cache/WyObjectCtx.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ext/WyDbExtension.h"
#include "host/ObjectManagerHost.h"
#include "support/DbTestUtil.h"

namespace
{
// Reads the pointer without making anything, so a test can tell an object that has no cache from
// one whose cache is empty.
void* cachePointer(const OdDbObject* pObject)
{
  return GetWyDbExtension()->GetCachePointer(pObject);
}

CWyObjectCache* cacheOf(const OdDbObject* pObject)
{
  return static_cast<CWyObjectCache*>(cachePointer(pObject));
}

// Only looks the item up, unlike wyCreateCache, which would add a missing one and so change the
// state under examination.
CWyZombieCache* zombieOf(const OdDbObject* pObject)
{
  CWyObjectCache* pCache = cacheOf(pObject);
  return pCache ? static_cast<CWyZombieCache*>(pCache->GetCacheItem(CWyZombieCache::Type(), nullptr)) : nullptr;
}

// An item of a type of its own, which answers its reset as told and counts
// its deletions.
template <int Tag>
class TestItem : public CWyObjectCacheItem
{
public:
  // Both arguments have defaults because wyCreateCache constructs an item without any.
  explicit TestItem(bool drop = true, int* pDeleted = nullptr) : m_drop(drop), m_pDeleted(pDeleted) {}
  ~TestItem() override
  {
    if (m_pDeleted)
      ++*m_pDeleted;
  }
  // Each tag is a class of its own with its own static number, taken once at the first call. Two
  // tags therefore never match each other in a lookup.
  static int Type()
  {
    static const int s_type = RegisterType();
    return s_type;
  }
  int GetType() const override { return Type(); }
  // True lets the chain unlink and delete the item; false keeps it.
  bool Reset(const OdDbObject*) override { return m_drop; }

private:
  bool m_drop;
  int* m_pDeleted;
};

class ObjectManager : public ::testing::Test
{
protected:
  // Marks data as cached, as a query that stored it would.
  static void fill(CWyObjectCtx* pCtx, int ctxFlags)
  {
    // Only the bits are set, without any data, which is enough for tests that follow what a reset
    // reports and keeps.
    pCtx->SetCtxFlags(pCtx->GetCtxFlags() | ctxFlags);
  }

  CWyObjectCtx* insert(const OdDbObject* pObject, CWyObjectCtx* pParent = nullptr, bool* pCreated = nullptr)
  {
    return host.manager.InsertObj(pObject, pObject->objectId(), pParent, pCreated);
  }
  // The result is 1 when the context was removed, 0 when it stays because other data is left in
  // it, and -1 when the object had none.
  int reset(const OdDbObject* pObject, int flags, int* pDone = nullptr)
  {
    return host.manager.ResetObj(pObject, pObject->objectId(), flags, pDone);
  }

  // A new fixture object is made for each test, so each starts with its own host and manager.
  CWyObjectManagerHost host;
};

TEST_F(ObjectManager, MakesOneContextPerCurveClassAndFindsItAgain)
{
  struct Case
  {
    OdDbObjectPtr pObject;
    int ctxType;
    CWyObjectCtx::ObjType objType;
  };
  const Case cases[] = {
      {OdDbArc::createObject(), CWyObjectCtx::kCtxArc, CWyObjectCtx::kObjArc},
      {OdDbCircle::createObject(), CWyObjectCtx::kCtxArc, CWyObjectCtx::kObjCircle},
      {OdDbEllipse::createObject(), CWyObjectCtx::kCtxEllipse, CWyObjectCtx::kObjEllipse},
      {OdDbPolyline::createObject(), CWyObjectCtx::kCtxPolyline, CWyObjectCtx::kObjPolyline},
      {OdDb2dPolyline::createObject(), CWyObjectCtx::kCtxPolyline, CWyObjectCtx::kObj2dPolyline},
      {OdDb3dPolyline::createObject(), CWyObjectCtx::kCtxPolyline, CWyObjectCtx::kObj3dPolyline},
      {OdDbSpline::createObject(), CWyObjectCtx::kCtxSpline, CWyObjectCtx::kObjSpline},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pObject->isA()->name().c_str());
    bool created = false;
    CWyObjectCtx* pCtx = insert(c.pObject, nullptr, &created);
    ASSERT_NE(pCtx, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(pCtx->GetCtxType(), c.ctxType);
    EXPECT_EQ(pCtx->GetObjType(), c.objType);
    EXPECT_EQ(pCtx->GetCtxNestLevel(), 0u);
    EXPECT_TRUE(pCtx->IsEmpty());
    // The second call must return the same context and report that it made none.
    EXPECT_EQ(insert(c.pObject, nullptr, &created), pCtx);
    EXPECT_FALSE(created);
    EXPECT_EQ(host.manager.FindObj(c.pObject, c.pObject->objectId()), pCtx);
    // _FindObj returns the record that holds the context, its parent and the like, while FindObj
    // returns the context alone.
    EXPECT_EQ(host.manager._FindObj(c.pObject, c.pObject->objectId())->m_pObjectCtx, pCtx);
  }
  // The contexts exist by now, so these calls only fetch them. The casts check the actual class,
  // which the type numbers do not prove.
  EXPECT_NE(dynamic_cast<CWyArcCtx*>(insert(cases[0].pObject)), nullptr);
  EXPECT_NE(dynamic_cast<CWyCircleCtx*>(insert(cases[1].pObject)), nullptr);
  EXPECT_NE(dynamic_cast<CWyPolylineCtx*>(insert(cases[5].pObject)), nullptr);
}

TEST_F(ObjectManager, GivesNoContextToOtherClasses)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  // It starts as true so that the check sees it being cleared; the object type below starts as an
  // arc for the same reason.
  bool created = true;
  EXPECT_EQ(insert(pLine, nullptr, &created), nullptr);
  EXPECT_FALSE(created);
  EXPECT_EQ(CWyObjectCtx::GetCtxType(pLine, nullptr), CWyObjectCtx::kCtxNone);
  CWyObjectCtx::ObjType objType = CWyObjectCtx::kObjArc;
  EXPECT_EQ(CWyObjectCtx::GetCtxType(nullptr, &objType), CWyObjectCtx::kCtxNone);
  EXPECT_EQ(objType, CWyObjectCtx::kObjNone);
}

TEST_F(ObjectManager, NestsBelowTheParentAndResetsNestedContextsCompletely)
{
  const OdDbArcPtr pParentArc = OdDbArc::createObject();
  const OdDbArcPtr pArc = OdDbArc::createObject();
  // This context hangs on no object; it serves only to give a level. Its 2 makes the new one 3.
  CWyArcCtx parent(2);
  CWyObjectCtx* pCtx = insert(pArc, &parent);
  ASSERT_NE(pCtx, nullptr);
  EXPECT_EQ(pCtx->GetCtxNestLevel(), 3u);
  EXPECT_EQ(host.manager._FindObj(pArc, pArc->objectId())->m_pParentCtx, &parent);

  fill(pCtx, CWyObjectCtx::kResetExtents | CWyObjectCtx::kResetSamplePoints);
  int done = 12345;
  // Only the extents are asked for, yet the whole context goes, samples included. Below level 0
  // the caller's flags are ignored and everything is reset.
  EXPECT_EQ(reset(pArc, CWyObjectCtx::kResetExtents, &done), 1);
  // The done mask is not written for a nested context, so a caller must not read it as a report
  // there.
  EXPECT_EQ(done, 12345);
  EXPECT_EQ(host.manager.FindObj(pArc, pArc->objectId()), nullptr);

  // At level 0 the caller's flags hold.
  CWyObjectCtx* pTop = insert(pParentArc);
  fill(pTop, CWyObjectCtx::kResetExtents | CWyObjectCtx::kResetSamplePoints);
  // The samples are still cached, so the context stays and the result is 0. The next call takes
  // the last bit and with it the context; its mask names only what that call reset.
  EXPECT_EQ(reset(pParentArc, CWyObjectCtx::kResetExtents, &done), 0);
  EXPECT_EQ(done, CWyObjectCtx::kResetExtents);
  EXPECT_EQ(host.manager.FindObj(pParentArc, pParentArc->objectId()), pTop);
  EXPECT_EQ(reset(pParentArc, CWyObjectCtx::kResetSamplePoints, &done), 1);
  EXPECT_EQ(done, CWyObjectCtx::kResetSamplePoints);
  EXPECT_EQ(host.manager.FindObj(pParentArc, pParentArc->objectId()), nullptr);
}

TEST_F(ObjectManager, ResetWithoutAContextLeavesAnItemWithoutRecord)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  // The lookup adds the cache item although there is no context to reset, and the item stays
  // behind with no record.
  EXPECT_EQ(reset(pArc, CWyObjectCtx::kResetAll), -1);
  ASSERT_NE(zombieOf(pArc), nullptr);
  EXPECT_EQ(zombieOf(pArc)->GetObjectData(), nullptr);

  // A record that lost its context goes too.
  zombieOf(pArc)->SetObjectData(new CWyObjectManager::CWyZombieObjectData(nullptr, nullptr));
  // The record exists but its context is null, so the answer is -1 again, and this time the record
  // itself is removed.
  EXPECT_EQ(reset(pArc, CWyObjectCtx::kResetAll), -1);
  EXPECT_EQ(zombieOf(pArc)->GetObjectData(), nullptr);
}

TEST_F(ObjectManager, FindMakesTheItemButNeverAContext)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  // Nothing hangs on a new object; the item seen below comes from the lookup alone.
  EXPECT_EQ(cachePointer(pArc), nullptr);
  EXPECT_EQ(host.manager.FindObj(pArc, pArc->objectId()), nullptr);
  ASSERT_NE(zombieOf(pArc), nullptr);
  EXPECT_EQ(zombieOf(pArc)->GetObjectData(), nullptr);
}

TEST_F(ObjectManager, ResetsAndDropsAContextOfAnotherKind)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  ASSERT_NE(insert(pArc), nullptr);
  // Plant a circle's context where the arc's belongs.
  CWyObjectManager::CWyZombieObjectData* pData = host.manager._FindObj(pArc, pArc->objectId());
  // The record holds its context by a raw pointer, so the old one has to be deleted before the
  // pointer is overwritten. The planted one belongs to the record from then on.
  delete pData->m_pObjectCtx;
  pData->m_pObjectCtx = new CWyCircleCtx(0);
  bool created = true;
  // Arc and circle contexts share one context type, so the mismatch shows only in the object type.
  // The wrong context is dropped and this call returns null; the next one makes the right kind.
  // Callers must therefore accept null even for a class the cache serves.
  EXPECT_EQ(insert(pArc, nullptr, &created), nullptr);
  EXPECT_FALSE(created);
  EXPECT_EQ(host.manager.FindObj(pArc, pArc->objectId()), nullptr);
  CWyObjectCtx* pCtx = insert(pArc, nullptr, &created);
  EXPECT_TRUE(created);
  EXPECT_NE(dynamic_cast<CWyArcCtx*>(pCtx), nullptr);
}

TEST_F(ObjectManager, ChainResetFreesTheCacheAndClearsThePointer)
{
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  CWyObjectCtx* pCtx = insert(pEllipse);
  fill(pCtx, CWyObjectCtx::kResetExtents);
  ASSERT_NE(cachePointer(pEllipse), nullptr);
  // The whole chain goes here whatever is marked in it, so pCtx points to nothing afterwards.
  CWyObjectCache::Reset(pEllipse);
  EXPECT_EQ(cachePointer(pEllipse), nullptr);
  // Nothing hung on it: nothing to do.
  CWyObjectCache::Reset(pEllipse);
  EXPECT_EQ(cachePointer(pEllipse), nullptr);
}

TEST_F(ObjectManager, ChainResetKeepsTheItemsThatRefuseInTheirOrder)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  int deleted = 0;
  // Get makes a cache for any object, even a line, for which the manager makes no context.
  CWyObjectCache* pCache = CWyObjectCache::Get(pLine);
  ASSERT_NE(pCache, nullptr);
  auto* pKeptA = new TestItem<1>(false, &deleted);
  auto* pDropped = new TestItem<2>(true, &deleted);
  auto* pKeptB = new TestItem<3>(false, &deleted);
  // The item to be dropped goes in first, so the reset has to move the head of the chain and not
  // just close a gap.
  pCache->AddCacheItem(pDropped, nullptr);
  pCache->AddCacheItem(pKeptA, nullptr);
  pCache->AddCacheItem(pKeptB, nullptr);
  CWyObjectCache::Reset(pLine);
  EXPECT_EQ(deleted, 1);
  // As items remain, the cache itself stays, and so does the pointer to it on the object.
  ASSERT_EQ(cacheOf(pLine), pCache);
  CWyObjectCacheItem* pPrevious = nullptr;
  EXPECT_EQ(pCache->GetCacheItem(TestItem<1>::Type(), &pPrevious), pKeptA);
  // When the match is the head there is no item before it, and the head itself is given as the
  // previous one. Code that unlinks an item has to check for this case.
  EXPECT_EQ(pPrevious, pKeptA);
  EXPECT_EQ(pKeptA->GetNext(), pKeptB);
  EXPECT_EQ(pKeptB->GetNext(), nullptr);
  EXPECT_EQ(pCache->GetCacheItem(TestItem<2>::Type(), nullptr), nullptr);
}

TEST_F(ObjectManager, GetCacheItemLeavesThePreviousItemBeforeTheMatch)
{
  CWyObjectCache cache;
  CWyObjectCacheItem* pPrevious = nullptr;
  // An empty chain has no item to report, so the previous pointer stays null.
  EXPECT_EQ(cache.GetCacheItem(TestItem<1>::Type(), &pPrevious), nullptr);
  EXPECT_EQ(pPrevious, nullptr);

  auto* pFirst = new TestItem<1>;
  auto* pSecond = new TestItem<2>;
  auto* pThird = new TestItem<3>;
  EXPECT_EQ(cache.AddCacheItem(pFirst, nullptr), pFirst);
  // The second argument names the item to insert after; null appends at the end. The chain is then
  // first, second, third.
  EXPECT_EQ(cache.AddCacheItem(pSecond, pFirst), pSecond);
  EXPECT_EQ(cache.AddCacheItem(pThird, nullptr), pThird);
  struct Case
  {
    int type;
    CWyObjectCacheItem* pFound;
    CWyObjectCacheItem* pPrevious;
  };
  // For a type that is missing, the previous item is the last of the chain, which is where a new
  // item would be appended.
  const Case cases[] = {
      {TestItem<1>::Type(), pFirst, pFirst},
      {TestItem<2>::Type(), pSecond, pFirst},
      {TestItem<3>::Type(), pThird, pSecond},
      {TestItem<4>::Type(), nullptr, pThird},
  };
  for (const Case& c : cases)
  {
    pPrevious = nullptr;
    EXPECT_EQ(cache.GetCacheItem(c.type, &pPrevious), c.pFound);
    EXPECT_EQ(pPrevious, c.pPrevious);
  }
}

TEST_F(ObjectManager, CreatesEachItemClassOnceAtTheEndOfTheChain)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  // This item is made first and becomes the head, so the zombie item must end up behind it. Asking
  // again for either returns the one already there.
  TestItem<5>* pOther = wyCreateCache<TestItem<5>>(pArc);
  CWyZombieCache* pZombie = wyCreateCache<CWyZombieCache>(pArc);
  ASSERT_NE(pZombie, nullptr);
  EXPECT_EQ(pZombie->GetObjectData(), nullptr);
  EXPECT_EQ(pOther->GetNext(), pZombie);
  EXPECT_EQ(wyCreateCache<CWyZombieCache>(pArc), pZombie);
  EXPECT_EQ(wyCreateCache<TestItem<5>>(pArc), pOther);
  EXPECT_EQ(wyCreateCache<CWyZombieCache>(nullptr), nullptr);
}

TEST_F(ObjectManager, TypeNumbersDifferAcrossThreads)
{
  // The vector has its full size before the threads start, so the references stay valid, and each
  // thread writes only its own element.
  std::vector<int> numbers(64);
  std::vector<std::thread> threads;
  for (int& number : numbers)
    threads.emplace_back([&number] { number = CWyObjectCacheItem::RegisterType(); });
  // The joins must come before the numbers are read, or the reads would race with the writes.
  for (std::thread& thread : threads)
    thread.join();
  // A set keeps equal numbers once, so a single duplicate would make it smaller than 64.
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
  EXPECT_GT(*std::min_element(numbers.begin(), numbers.end()), 0);
  EXPECT_EQ(CWyZombieCache::Type(), CWyZombieCache().GetType());
}

TEST_F(ObjectManager, CachesNothingWithoutTheExtension)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  CWyObjectCtx* pCtx = insert(pArc);
  fill(pCtx, CWyObjectCtx::kResetExtents);
  // This cuts off access to the pointers on the objects but does not clear them.
  odSdkSetWyDbExtensionAvailable(false);
  const OdDbArcPtr pOther = OdDbArc::createObject();
  bool created = true;
  EXPECT_EQ(insert(pOther, nullptr, &created), nullptr);
  // The flag still holds true although there is no context, so the returned pointer is what a
  // caller must go by.
  EXPECT_TRUE(created);
  EXPECT_EQ(host.manager.FindObj(pArc, pArc->objectId()), nullptr);
  EXPECT_EQ(host.manager._FindObj(pArc, pArc->objectId()), nullptr);
  EXPECT_EQ(reset(pArc, CWyObjectCtx::kResetAll), -1);
  CWyObjectCache::Reset(pArc);
  EXPECT_EQ(CWyObjectCache::Get(pArc), nullptr);
  // The switch is global and has to be turned back on for the tests that follow. The old context
  // is found again, so none of the calls in between freed it.
  odSdkSetWyDbExtensionAvailable(true);
  EXPECT_EQ(host.manager.FindObj(pArc, pArc->objectId()), pCtx);
}

TEST_F(ObjectManager, HandsOutNoManagerWithoutServices)
{
  EXPECT_EQ(CWyObjectManager::GetObjectManager(), &host.manager);
  EXPECT_EQ(CWyObjectCtx::GetObjectManager(), &host.manager);
  host.services.m_pObjectManager = nullptr;
  EXPECT_EQ(CWyObjectManager::GetObjectManager(), nullptr);
  // The services are a global pointer. It is saved and put back so that the host is torn down with
  // its own services in place.
  CWySystemServices* pServices = GetWySystemServices();
  SetWySystemServices(nullptr);
  EXPECT_EQ(CWyObjectManager::GetObjectManager(), nullptr);
  SetWySystemServices(pServices);
}

// An object closed in its database cannot be read: its chain goes without a
// reset, and the item frees the context all the same (LSan checks it in the
// sanitizer builds).
TEST_F(ObjectManager, ChainResetOfAClosedObjectFreesItsContext)
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), OdDbEllipse::createObject());
  // The database keeps the object, so the plain pointer stays valid after the smart pointer has
  // closed it.
  const OdDbObject* pClosed = nullptr;
  {
    // The context is made and filled while the object is open; the closing brace ends the read
    // access.
    OdDbObjectPtr pOpen = id.safeOpenObject(OdDb::kForRead);
    pClosed = pOpen.get();
    auto* pCtx = static_cast<CWyEllipseCtx*>(insert(pClosed));
    ASSERT_NE(pCtx, nullptr);
    fill(pCtx, CWyObjectCtx::kResetSamplePoints);
    pCtx->GetSamplePoints()->m_points.append(OdGePoint3d(1.0, 2.0, 3.0));
    // The arc has no owner besides this entry, so it is freed only if the context really lets its
    // entries go.
    pCtx->GetExplodedToSubObjects()->m_segments.append(
        WyCurvesHelper::DbPolylineSegment(0, OdDbArc::createObject(), 0.0, 0.0, 0.0));
    fill(pCtx, CWyObjectCtx::kResetSubObjects);
  }
  // The test means something only if the object is truly closed by now, so this is asserted first.
  ASSERT_FALSE(pClosed->isReadEnabled());
  CWyObjectCache::Reset(pClosed);
  EXPECT_EQ(cachePointer(pClosed), nullptr);
}

// A cache still hung on an object when it is destroyed goes with it.
TEST_F(ObjectManager, DestroyedObjectsTakeTheirCacheAlong)
{
  for (int i = 0; i < 100; ++i)
  {
    // The only reference ends with each pass of the loop, and no reset is called: the spline's
    // destruction alone has to free the cache.
    const OdDbSplinePtr pSpline = OdDbSpline::createObject();
    auto* pCtx = static_cast<CWySplineCtx*>(insert(pSpline));
    ASSERT_NE(pCtx, nullptr);
    // The resize gives the context heap storage of its own, which would show up as a leak.
    pCtx->GetSamplePoints()->m_points.resize(16);
    fill(pCtx, CWyObjectCtx::kResetSamplePoints);
  }
  // The extension keeps the cache as an untyped pointer, so it needs this function to delete one
  // correctly.
  EXPECT_NE(GetWyDbExtension()->cacheDeleter(), nullptr);
}

// Ten thousand contexts, made, filled and dropped in every way the cache
// knows; the sanitizer builds fail on whatever stays behind.
TEST_F(ObjectManager, LeavesNothingBehindAfterManyContexts)
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  std::vector<OdDbObjectId> resident;
  for (int i = 0; i < 10000; ++i)
  {
    OdDbCurvePtr pCurve;
    // The class follows i % 4 and the way of dropping i % 3. As 4 and 3 have no common factor,
    // twelve steps in a row pair each class with each way.
    switch (i % 4)
    {
    case 0: pCurve = OdDbArc::createObject(); break;
    case 1: pCurve = OdDbEllipse::createObject(); break;
    case 2: pCurve = OdDbPolyline::createObject(); break;
    default: pCurve = OdDbSpline::createObject(); break;
    }
    CWyObjectCtx* pCtx = insert(pCurve);
    ASSERT_NE(pCtx, nullptr);
    fill(pCtx, CWyObjectCtx::kResetExtents | CWyObjectCtx::kResetSamplePoints);
    pCtx->GetSamplePoints()->m_points.resize(4);
    // Contexts without a sub-object record are passed over here and carry the common data alone.
    if (auto* pCurveCtx = dynamic_cast<CWyCurveCtxCommon*>(pCtx))
    {
      pCurveCtx->GetExplodedToSubObjects()->m_segments.append(
          WyCurvesHelper::DbPolylineSegment(0, OdDbArc::createObject(), 0.0, 0.0, 0.0));
      fill(pCtx, CWyObjectCtx::kResetSubObjects);
    }
    switch (i % 3)
    {
    // The first way frees the whole chain. The second takes only the extents, so the context stays
    // with its samples and goes when the curve is destroyed at the end of the step. The third
    // hands the curve to the database, which keeps 3333 of them for the loop below.
    case 0: CWyObjectCache::Reset(pCurve); break;
    case 1: reset(pCurve, CWyObjectCtx::kResetExtents); break;
    default: resident.push_back(DbTest::appendToModelSpace(pDb.get(), pCurve)); break;
    }
  }
  // The resident ones are reset while closed, then their database goes.
  for (const OdDbObjectId& id : resident)
  {
    // The temporary smart pointer ends with this statement and closes the object again, while the
    // database keeps it alive for the plain pointer.
    const OdDbObject* pClosed = id.safeOpenObject(OdDb::kForRead).get();
    ASSERT_FALSE(pClosed->isReadEnabled());
    CWyObjectCache::Reset(pClosed);
    EXPECT_EQ(cachePointer(pClosed), nullptr);
  }
}
} // namespace
