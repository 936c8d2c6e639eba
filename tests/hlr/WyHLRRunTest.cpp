#include "hlr/WyHLR.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <set>
#include <vector>

#include "curves/geometry/WyGlobalTolerance.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "ge/GePlane.h"
#include "support/DbTestUtil.h"
#include "support/Sanitizers.h"
#include "support/ThreadPoolTestUtil.h"
#include "HlrScenes.h"

namespace
{
using HlrTest::Segment;
using WyHLR::Data;
using WyHLR::Engine;

// What the application's callbacks saw; they run one at a time.
std::vector<int> s_progress;
int s_abortCalls = 0;
int s_abortAfter = -1;

void recordProgress(int percent)
{
  s_progress.push_back(percent);
}

// Asks to stop once the progress passed s_abortAfter (never when negative).
void abortLater(bool* pAbort)
{
  ++s_abortCalls;
  *pAbort = s_abortAfter >= 0 && !s_progress.empty() && s_progress.back() > s_abortAfter;
}

class WyHLRRun : public ::testing::Test
{
protected:
  void SetUp() override { resetCallbacks(); }
  static void resetCallbacks()
  {
    s_progress.clear();
    s_abortCalls = 0;
    s_abortAfter = -1;
  }
  // The unit cube (0..1)^3 seen from (1, 1, 1) through the origin.
  Engine cubeEngine(int options)
  {
    Engine engine(OdGePoint3d::kOrigin, OdGeVector3d(1, 1, 1), options);
    engine.SetHLProgressCallBack(recordProgress);
    engine.SetAbortCallback(abortLater);
    return engine;
  }
  WyHLR::Collector cube()
  {
    WyHLR::Collector collector;
    collector.AddEntity(m_cubeId);
    return collector;
  }
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  OdDbObjectId m_cubeId = HlrTest::addBox(m_pDb.get(), OdGePoint3d::kOrigin, OdGeVector3d(1, 1, 1));
};

// An edge of the unit cube: both ends at corners, one coordinate apart.
bool isCubeEdge(const Segment& s)
{
  int differing = 0;
  for (int k = 0; k < 3; ++k)
  {
    for (const double v : {s.start[k], s.end[k]})
      if (std::fabs(v) > 1e-9 && std::fabs(v - 1.0) > 1e-9)
        return false;
    differing += std::fabs(s.start[k] - s.end[k]) > 0.5;
  }
  return differing == 1;
}

bool touchesOrigin(const Segment& s)
{
  return s.start.distanceTo(OdGePoint3d::kOrigin) < 1e-9 || s.end.distanceTo(OdGePoint3d::kOrigin) < 1e-9;
}

TEST_F(WyHLRRun, CubeGivesNineVisibleThenThreeHiddenEdges)
{
  const ScopedThreadPool pool(4);
  const struct
  {
    int options;
    std::size_t visible, hidden;
  } cases[] = {{0, 9, 0}, {Engine::kHiddenLines, 9, 3}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.options);
    WyHLR::Collector collector = cube();
    Engine engine = cubeEngine(c.options);
    ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
    std::size_t others = 0;
    const std::vector<Segment> lines = HlrTest::lineResults(collector.GetResults(), &others);
    EXPECT_EQ(others, 0u);
    ASSERT_EQ(lines.size(), c.visible + c.hidden);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
      SCOPED_TRACE(i);
      const bool hidden = i >= c.visible;
      EXPECT_EQ(lines[i].visibility, hidden ? Data::kHidden : Data::kVisible);
      EXPECT_TRUE(isCubeEdge(lines[i])) << "on the cube's edges in 3D";
      EXPECT_EQ(touchesOrigin(lines[i]), hidden) << "the corner at the origin is the one turned away";
      const Data& data = *collector.GetResults()[unsigned(i)];
      EXPECT_EQ(data.GetHlrVisibility(), Data::kUnset);
      EXPECT_EQ(data.GetSubentId(), OdDbSubentId());
      ASSERT_EQ(data.GetObjectIds().size(), 1u);
      EXPECT_EQ(data.GetObjectIds()[0], m_cubeId);
      EXPECT_EQ(data.GetEntity()->objectId(), m_cubeId);
    }
  }
}

// The unit cube in a block, referenced from a block that a reference in the
// model space places at (5, 0, 0): the results lie on the placed cube and
// name the whole chain, outermost first, and the cube as their entity.
TEST_F(WyHLRRun, ResultsOfANestedCubeNameItsReferences)
{
  const ScopedThreadPool pool(2);
  const auto newBlock = [&](const wchar_t* name) {
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    return OdDbSymbolTable::cast(m_pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
  };
  const auto reference = [&](const OdDbObjectId& blockId, const OdDbObjectId& ownerId, const OdGePoint3d& at) {
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(blockId);
    pReference->setPosition(at);
    return OdDbBlockTableRecord::cast(ownerId.safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pReference);
  };
  const OdDbObjectId innerId = newBlock(L"CUBE"), outerId = newBlock(L"HOLDER");
  const OdDbObjectId cubeId = HlrTest::addBoxTo(innerId, OdGePoint3d::kOrigin, OdGeVector3d(1, 1, 1));
  const OdDbObjectId innerRefId = reference(innerId, outerId, OdGePoint3d(2, 0, 0));
  const OdDbObjectId outerRefId = reference(outerId, m_pDb->getModelSpaceId(), OdGePoint3d(3, 0, 0));
  WyHLR::Collector collector;
  collector.AddEntity(outerRefId);
  Engine engine = cubeEngine(Engine::kHiddenLines);
  ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
  const std::vector<Segment> lines = HlrTest::lineResults(collector.GetResults());
  ASSERT_EQ(lines.size(), 12u);
  const OdGeVector3d placed(5, 0, 0);
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_TRUE(isCubeEdge({lines[i].start - placed, lines[i].end - placed, lines[i].visibility}));
    const Data& data = *collector.GetResults()[unsigned(i)];
    const OdArray<OdDbObjectId>& ids = data.GetObjectIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], outerRefId);
    EXPECT_EQ(ids[1], innerRefId);
    EXPECT_EQ(ids[2], cubeId);
    ASSERT_FALSE(data.GetEntity().isNull());
    EXPECT_EQ(data.GetEntity()->objectId(), cubeId);
  }
}

TEST_F(WyHLRRun, ProjectionPutsEveryResultInTheViewPlane)
{
  const ScopedThreadPool pool(2);
  const OdGePoint3d target(0.25, -3, 7);
  const OdGeVector3d direction(2, 2, 2);
  WyHLR::Collector collector = cube();
  Engine engine(target, direction, Engine::kProjection | Engine::kHiddenLines);
  ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
  const std::vector<Segment> lines = HlrTest::lineResults(collector.GetResults());
  // The hidden edges run along face diagonals in the view: a diagonal is no
  // edge to be behind, so they are output as hidden.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_NEAR(HlrTest::totalLength(lines, Data::kVisible), 9 * std::sqrt(2.0 / 3.0), 1e-9);
  const OdGePlane plane(target, direction.normal());
  for (const Segment& s : lines)
  {
    EXPECT_NEAR(plane.signedDistanceTo(s.start), 0.0, 1e-9);
    EXPECT_NEAR(plane.signedDistanceTo(s.end), 0.0, 1e-9);
    // An edge of the unit cube seen along (1, 1, 1) is sqrt(2/3) long.
    EXPECT_NEAR(s.length(), std::sqrt(2.0 / 3.0), 1e-9);
  }
}

TEST_F(WyHLRRun, EmptyCollectorDrawsNothing)
{
  for (const bool withPool : {true, false})
  {
    SCOPED_TRACE(withPool ? "pool" : "no pool");
    const ScopedThreadPool pool = withPool ? ScopedThreadPool(8) : ScopedThreadPool::absent();
    WyHLR::Collector collector;
    Engine engine = cubeEngine(Engine::kHiddenLines);
    EXPECT_EQ(engine.Run(collector), Engine::kRunDone);
    EXPECT_TRUE(collector.GetResults().isEmpty());
    EXPECT_TRUE(s_progress.empty());
    EXPECT_EQ(s_abortCalls, 0);
  }
}

// Zero, or not a direction at all: there is no view plane, so nothing is
// drawn and no callback is called.
TEST_F(WyHLRRun, NoViewDirectionIsRefused)
{
  const ScopedThreadPool pool(2);
  const double nan = std::nan("");
  for (const OdGeVector3d& direction : {OdGeVector3d(0, 0, 0), OdGeVector3d(nan, 0, 1)})
  {
    WyHLR::Collector collector = cube();
    Engine engine(OdGePoint3d::kOrigin, direction, Engine::kHiddenLines);
    engine.SetHLProgressCallBack(recordProgress);
    EXPECT_EQ(engine.Run(collector), Engine::kRunNoView);
    EXPECT_TRUE(collector.GetResults().isEmpty());
    EXPECT_TRUE(s_progress.empty());
  }
  WyHLR::Collector collector = cube();
  Engine fromOptions(Engine::kHiddenLines);
  EXPECT_EQ(fromOptions.Run(collector), Engine::kRunNoView);
}

// 3 entities and 10 ids on 8 threads: the entities cover 0 to 40·3/13 = 9,
// the ids 9 to 40, processing 40 to 100. Each reported value is a stage
// start plus its share of the items claimed.
TEST_F(WyHLRRun, ProgressCoversEntitiesThenIdsThenProcessing)
{
  const ScopedThreadPool pool(8);
  WyHLR::Collector collector;
  for (int i = 0; i < 3; ++i)
  {
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(i, 0, 0));
    pLine->setEndPoint(OdGePoint3d(i, 1, 0));
    collector.AddEntity(OdDbEntityPtr(pLine));
  }
  for (int i = 0; i < 10; ++i)
  {
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(i, 5, 0));
    pLine->setEndPoint(OdGePoint3d(i, 6, 0));
    collector.AddEntity(DbTest::appendToModelSpace(m_pDb.get(), pLine));
  }
  Engine engine(OdGePoint3d::kOrigin, OdGeVector3d(0, 0, 1), 0);
  engine.SetHLProgressCallBack(recordProgress);
  ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
  EXPECT_EQ(collector.GetResults().size(), 13u);

  std::set<int> entityValues, idValues;
  for (int claimed = 1; claimed <= 3; ++claimed)
    entityValues.insert(9 * (claimed * 100 / 3) / 100);
  for (int claimed = 1; claimed <= 10; ++claimed)
    idValues.insert(9 + 31 * (claimed * 100 / 10) / 100);
  ASSERT_FALSE(s_progress.empty());
  EXPECT_TRUE(std::is_sorted(s_progress.begin(), s_progress.end()));
  std::size_t i = 0;
  for (; i < s_progress.size() && s_progress[i] <= 9; ++i)
    EXPECT_EQ(entityValues.count(s_progress[i]), 1u) << s_progress[i];
  EXPECT_EQ(s_progress[i - 1], 9) << "the entity stage ends at 9";
  for (; i < s_progress.size() && s_progress[i] <= 40; ++i)
    EXPECT_EQ(idValues.count(s_progress[i]), 1u) << s_progress[i];
  EXPECT_EQ(s_progress[i - 1], 40) << "the id stage ends at 40";
  EXPECT_EQ(s_progress.back(), 100);
}

// An id of a layer is no entity: skipped, without progress; the line after
// it is drawn. With one thread the layer is claimed first, at 50 %.
TEST_F(WyHLRRun, NonEntityIdIsSkippedWithoutProgress)
{
  const ScopedThreadPool pool(1);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 0, 0));
  WyHLR::Collector collector;
  collector.AddEntity(m_pDb->getLayerZeroId());
  collector.AddEntity(DbTest::appendToModelSpace(m_pDb.get(), pLine));
  Engine engine(OdGePoint3d::kOrigin, OdGeVector3d(0, 0, 1), 0);
  engine.SetHLProgressCallBack(recordProgress);
  ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
  ASSERT_FALSE(s_progress.empty());
  EXPECT_EQ(s_progress.front(), 40) << "no 20 for the layer";
  const std::vector<Segment> lines = HlrTest::lineResults(collector.GetResults());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].start, OdGePoint3d(0, 0, 0));
  EXPECT_EQ(lines[0].end, OdGePoint3d(1, 0, 0));
  EXPECT_EQ(collector.GetResults()[0]->GetObjectIds()[0], pLine->objectId());
}

// A change of the global tolerance asked while a run goes on waits for the
// run's end: the pool's threads read the tolerance throughout.
std::future<void> s_change;
bool s_changeWaited = false;

void changeToleranceOnce(int)
{
  if (s_change.valid())
    return;
  s_change = std::async(std::launch::async, [] { const WyCurvesHelper::CWyGlobalPointToleranceChange change(1e-5); });
  s_changeWaited = s_change.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout;
}

TEST_F(WyHLRRun, AToleranceChangeWaitsForTheRun)
{
  const ScopedThreadPool pool(2);
  WyHLR::Collector collector = cube();
  Engine engine(OdGePoint3d::kOrigin, OdGeVector3d(1, 1, 1), 0);
  engine.SetHLProgressCallBack(changeToleranceOnce);
  ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
  ASSERT_TRUE(s_change.valid());
  EXPECT_TRUE(s_changeWaited);
  s_change.get();
  EXPECT_EQ(collector.GetResults().size(), 9u);
}

TEST_F(WyHLRRun, SecondRunAppends)
{
  const ScopedThreadPool pool(2);
  WyHLR::Collector collector = cube();
  Engine engine = cubeEngine(0);
  ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
  const OdArray<Data*> first = collector.GetResults();
  ASSERT_EQ(first.size(), 9u);
  ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
  ASSERT_EQ(collector.GetResults().size(), 18u);
  for (unsigned i = 0; i < 9; ++i)
    EXPECT_EQ(collector.GetResults()[i], first[i]) << "the first run's records stay first";
}

// Without the pool one conveyor draws on the calling thread and no callback
// is called; a pool that reports no threads still gets one conveyor.
TEST_F(WyHLRRun, FewerThreadsStillDrawEverything)
{
  for (const bool withPool : {false, true})
  {
    SCOPED_TRACE(withPool ? "pool of 0 threads" : "no pool");
    const ScopedThreadPool pool = withPool ? ScopedThreadPool(0) : ScopedThreadPool::absent();
    WyHLR::Collector collector = cube();
    Engine engine = cubeEngine(Engine::kHiddenLines);
    ASSERT_EQ(engine.Run(collector), Engine::kRunDone);
    EXPECT_EQ(collector.GetResults().size(), 12u);
    if (!withPool)
    {
      EXPECT_TRUE(s_progress.empty());
    }
  }
}

// A cancel ends the run with its code: asked during drawing, nothing is
// processed; asked during processing, no piece is drawn.
TEST_F(WyHLRRun, AbortEndsTheRunWithoutResults)
{
  const ScopedThreadPool pool(2);
  for (const int after : {-2, 40})
  {
    SCOPED_TRACE(after);
    resetCallbacks();
    s_abortAfter = after < 0 ? 0 : after;
    WyHLR::Collector collector = cube();
    collector.AddEntity(HlrTest::addBox(m_pDb.get(), OdGePoint3d(3, 0, 0), OdGeVector3d(1, 1, 1)));
    Engine engine = cubeEngine(Engine::kHiddenLines);
    if (after < 0)
      s_progress.push_back(1);
    EXPECT_EQ(engine.Run(collector), Engine::kRunAborted);
    EXPECT_TRUE(collector.GetResults().isEmpty());
    EXPECT_GT(s_abortCalls, 0);
    if (after >= 0)
    {
      EXPECT_GT(s_progress.back(), 40) << "processing had begun";
    }
  }
}
// Everything a run makes goes with the run or with its collector: after
// runs on collectors that are gone, the heap holds what it held before.
TEST_F(WyHLRRun, HeapIsBackAtItsBaselineAfterRuns)
{
  if (addressSanitized())
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books (and reports leaks itself)";
  // With a pool of no threads every run draws on this thread: pool threads keep
  // freed blocks in caches of their own, as many as their share of the work,
  // which the heap counts as in use.
  const ScopedThreadPool pool(0);
  WyHLR::Collector boxes;
  for (int i = 0; i < 8; ++i)
    boxes.AddEntity(HlrTest::addBox(m_pDb.get(), OdGePoint3d(2.0 * i, 0.5 * i, 0), OdGeVector3d(1, 1, 1)));
  const auto runOnce = [&] {
    WyHLR::Collector collector(boxes);
    Engine engine = cubeEngine(Engine::kHiddenLines | Engine::kProjection);
    EXPECT_EQ(engine.Run(collector), Engine::kRunDone);
    EXPECT_FALSE(collector.GetResults().isEmpty());
  };
  runOnce();
  const std::size_t baseline = mallinfo2().uordblks;
  for (int i = 0; i < 3; ++i)
    runOnce();
  const std::size_t after = mallinfo2().uordblks;
  EXPECT_LT(after, baseline + 64 * 1024) << "grew by " << (after - baseline) << " bytes";
}
} // namespace
