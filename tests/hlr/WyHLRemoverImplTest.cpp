/*
 * Checks a hidden-line removal node by drawing one small scene into it, running process(), and
 * reading what comes out. Results are read in two ways: as raw records through hlrResults(), or as
 * primitives that reach a destination geometry while process() runs. The height given to the scene
 * decides whether its triangle covers part of its line, so the expected x ranges follow from plane
 * geometry. Other tests cover merging nodes, iterators that outlive their results, progress
 * reports, switching the node off and the option flags.
 */
#include "hlr/WyHLRemoverImpl.h"

#include <gtest/gtest.h>

#include <vector>

#include "gi/GiDrawableImpl.h"
#include "gi/GiWorldDraw.h"
#include "hlr/WyHLRMTProcess.h"
#include "hlr/WyHLRemoverResultContext.h"
#include "support/ThreadPoolTestUtil.h"
#include "HlrConveyor.h"
#include "WyHLRRecordingGeometry.h"

namespace
{
// The triangle (0,0,0),(4,0,0),(0,4,0) as a shell, and the line y = 1 from
// x = -1 to 5 at the height z; seen from above, the triangle hides the line
// for x in [0, 3] when z is below 0.
class TriangleAndLine : public OdGiDrawableImpl<>
{
public:
  explicit TriangleAndLine(double z) : m_z(z) {}
  // The scenes live on the stack of a test, so counting references must not delete them.
  void addRef() override {}
  void release() override {}

protected:
  bool subWorldDraw(OdGiWorldDraw* pDraw) const override
  {
    // The slanted edge runs along x + y = 4, so at y = 1 the triangle reaches from x = 0 to x = 3,
    // which is where the cut points come from.
    const OdGePoint3d corners[3] = {OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0), OdGePoint3d(0, 4, 0)};
    // A face list gives the number of corners first and then their indices: 3, then 0, 1, 2. That
    // makes the 4 entries passed to shell().
    const OdInt32 faces[4] = {3, 0, 1, 2};
    pDraw->geometry().shell(3, corners, 4, faces);
    const OdGePoint3d line[2] = {OdGePoint3d(-1, 1, m_z), OdGePoint3d(5, 1, m_z)};
    pDraw->geometry().polyline(2, line);
    return true;
  }

private:
  double m_z;
};

// Keeps, for every primitive, whether the node's context said it is visible.
class VisibilityLog : public HlrTest::RecordingGeometry
{
public:
  // Only a reference is kept, so the node has to outlive the log.
  explicit VisibilityLog(const CWyHLRemoverImpl& node) : m_node(node) {}
  void polylineProc(OdInt32 count, const OdGePoint3d* pPoints, const OdGeVector3d* pNormal, OdInt64 marker) override
  {
    // The context has to be read during the call, because outside process() the node gives none.
    const CWyHLRemoverResultContext* pContext = m_node.GetContext();
    // A missing context also logs "not visible" below, so its presence is kept apart to tell the
    // two cases in the test.
    contextSeen.push_back(pContext != nullptr);
    visible.push_back(pContext && pContext->GetVisibility());
    // The hidden-pass test uses one index for both visible and drawn, so each call is passed on
    // exactly once.
    RecordingGeometry::polylineProc(count, pPoints, pNormal, marker);
  }
  std::vector<bool> contextSeen;
  std::vector<bool> visible;

private:
  const CWyHLRemoverImpl& m_node;
};

// The visible pieces of every curve, through the raw results.
std::vector<OdGePoint3dArray> visiblePieces(const CWyHLRemoverImpl& node)
{
  std::vector<OdGePoint3dArray> pieces;
  const OdGiHlrResultsPtr pResults = node.hlrResults();
  if (pResults.isNull())
    return pieces;
  while (OdGiHlrResults::Data* pData = pResults->next())
    pieces.push_back(pData->visible);
  return pieces;
}

TEST(WyHLRemoverImpl, WithoutDestinationResultsAreOnlyRaw)
{
  HlrTest::Conveyor conveyor;
  TriangleAndLine scene(-1.0);
  conveyor.draw(&scene);
  // Starts at a value that cannot be right, so that the 0 below proves the count is written even
  // when no results are returned.
  OdUInt32 count = 99;
  EXPECT_TRUE(conveyor.node().hlrResults(&count).isNull());
  EXPECT_EQ(count, 0u);
  conveyor.node().process();
  ASSERT_TRUE(conveyor.node().hlrResults(nullptr).get()) << "no count asked for";
  conveyor.node().hlrResults(&count);
  std::vector<OdGePoint3dArray> pieces = visiblePieces(conveyor.node());
  EXPECT_EQ(count, pieces.size());
  // The line is the only curve that is not a facet edge of the shell.
  bool found = false;
  // The visible parts are stored as pairs of points, so a line cut once in the middle has four: -1
  // to 0 and 3 to 5. The triangle lies at z = 0, so z = -1 singles out the line.
  for (const OdGePoint3dArray& p : pieces)
    if (p.size() == 4 && p[0].z == -1.0)
    {
      found = true;
      // The outer ends are input points and get the tight tolerance; the inner two are computed
      // intersections and get a wider one.
      EXPECT_NEAR(p[0].x, -1.0, 1e-12);
      EXPECT_NEAR(p[1].x, 0.0, 1e-9);
      EXPECT_NEAR(p[2].x, 3.0, 1e-9);
      EXPECT_NEAR(p[3].x, 5.0, 1e-12);
    }
  EXPECT_TRUE(found);

  conveyor.node().freeResults();
  EXPECT_TRUE(conveyor.node().hlrResults(&count).isNull());
  EXPECT_EQ(count, 0u);
}

TEST(WyHLRemoverImpl, EmptyNodeKeepsItsEarlierResults)
{
  HlrTest::Conveyor first, second;
  TriangleAndLine scene(1.0);
  first.draw(&scene);
  first.node().process();
  OdUInt32 count = 0;
  first.node().hlrResults(&count);
  // Without this guard the comparisons below could pass as 0 == 0.
  ASSERT_GT(count, 0u);
  // Merging moves the entities out of the first node, which leaves it nothing to process but still
  // holding its computed results.
  second.node().MergeFrom(first.node());
  EXPECT_TRUE(first.node().GetCollector().parentEntities().empty());
  first.node().process();
  OdUInt32 after = 0;
  EXPECT_FALSE(first.node().hlrResults(&after).isNull());
  EXPECT_EQ(after, count);
  second.node().process();
  OdUInt32 merged = 0;
  second.node().hlrResults(&merged);
  EXPECT_EQ(merged, count);
}

// The raw-result iterator outlives the results it walks: it then answers
// nothing rather than freed records.
TEST(WyHLRemoverImpl, IteratorEndsWithItsResults)
{
  // Declared outside the block so that it outlives the conveyor and its node.
  OdGiHlrResultsPtr pAfterNode;
  {
    HlrTest::Conveyor conveyor;
    TriangleAndLine scene(1.0);
    conveyor.draw(&scene);
    conveyor.node().process();
    const OdGiHlrResultsPtr pResults = conveyor.node().hlrResults();
    ASSERT_NE(pResults->next(), nullptr);
    // Rewinds first, so that the null after freeResults() cannot come from the iterator simply
    // having reached its end.
    pResults->start();
    conveyor.node().freeResults();
    EXPECT_EQ(pResults->next(), nullptr) << "freed";
    conveyor.node().process();
    pAfterNode = conveyor.node().hlrResults();
    EXPECT_EQ(pResults->next(), nullptr) << "computed anew";
  }
  EXPECT_EQ(pAfterNode->next(), nullptr) << "node destroyed";
}

TEST(WyHLRemoverImpl, HiddenPassFollowsEveryVisiblePiece)
{
  for (const bool outputHidden : {false, true})
  {
    SCOPED_TRACE(outputHidden ? "hidden output" : "visible only");
    HlrTest::Conveyor conveyor;
    VisibilityLog log(conveyor.node());
    conveyor.node().setDestGeometry(log);
    conveyor.node().setOutputHidden(outputHidden);
    TriangleAndLine scene(-1.0);
    conveyor.draw(&scene);
    EXPECT_EQ(conveyor.node().GetContext(), nullptr);
    conveyor.node().process();
    EXPECT_EQ(conveyor.node().GetContext(), nullptr);
    // An empty log would let the loops below pass without checking anything.
    ASSERT_FALSE(log.visible.empty());
    for (const bool seen : log.contextSeen)
      EXPECT_TRUE(seen);
    // The size stands for "no hidden piece found". With visible = {1, 1, 0, 0} the scan stops
    // changing it at 2, and the next loop checks entries 2 and 3.
    std::size_t firstHidden = log.visible.size();
    for (std::size_t i = 0; i < log.visible.size(); ++i)
      if (!log.visible[i] && firstHidden == log.visible.size())
        firstHidden = i;
    for (std::size_t i = firstHidden; i < log.visible.size(); ++i)
      EXPECT_FALSE(log.visible[i]) << "a visible piece after a hidden one at " << i;
    // Hidden pieces must appear when they are asked for and must be absent otherwise.
    EXPECT_EQ(firstHidden < log.visible.size(), outputHidden);
    if (!outputHidden)
      continue;
    // The hidden piece of the line: x in [0, 3] at z = -1.
    bool found = false;
    for (std::size_t i = firstHidden; i < log.drawn.size(); ++i)
      found = found || (log.drawn[i].start.z == -1.0 && std::fabs(log.drawn[i].start.x) < 1e-9 &&
                        std::fabs(log.drawn[i].end.x - 3.0) < 1e-9);
    EXPECT_TRUE(found);
  }
}

TEST(WyHLRemoverImpl, ProgressRunsThroughTheThreeStagesOfItsRange)
{
  const ScopedThreadPool pool(1);
  HlrTest::Conveyor conveyor;
  TriangleAndLine scene(1.0);
  conveyor.draw(&scene);
  std::vector<int> reported;
  WyHLR::ProgressCallback progress(std::function<bool()>(), [&](int percent) { reported.push_back(percent); });
  // The range is 60 wide. The stages take 18, 24 and 18 of it, and the four curves share the 24 in
  // steps of 6: 64, 70, 76, 82.
  progress.Init(40, 100);
  conveyor.node().SetProgressCallback(&progress);
  conveyor.node().process();
  // One parent entity (40..58), four curves (58..82: the line and the
  // triangle's edges), post-processing (82..100).
  EXPECT_EQ(reported, (std::vector<int>{58, 64, 70, 76, 82, 100}));
  EXPECT_EQ(progress.GetBaseProgress(), 100);
  EXPECT_EQ(progress.GetNextBaseProgress(), 100);
}

TEST(WyHLRemoverImpl, DisabledNodePassesItsSourcesStraightOn)
{
  HlrTest::Conveyor conveyor;
  HlrTest::RecordingGeometry destination;
  conveyor.node().setDestGeometry(destination);
  TriangleAndLine scene(1.0);
  conveyor.draw(&scene);
  // While enabled, the node holds back what is drawn until process() is called.
  EXPECT_TRUE(destination.drawn.empty()) << "collected";
  conveyor.node().enable(false);
  EXPECT_FALSE(conveyor.node().enabled());
  conveyor.draw(&scene);
  ASSERT_EQ(destination.drawn.size(), 1u) << "the line; the shell goes to the destination's shell procedure";
  EXPECT_EQ(destination.drawn[0].start, OdGePoint3d(-1, 1, 1));
  conveyor.node().enable(true);
  conveyor.draw(&scene);
  // Still one: after enabling, the new drawing is collected again and nothing more is passed on.
  EXPECT_EQ(destination.drawn.size(), 1u);
}

TEST(WyHLRemoverImpl, OptionBitsAreIndependent)
{
  OdStaticRxObject<CWyHLRemoverImpl> node;
  // A node made on its own starts with each of these options off, enabled() included.
  EXPECT_FALSE(node.enabled() || node.zInverted() || node.hiddenKept() || node.outputHidden() ||
               node.isProjectionMode());
  node.invertZ(true);
  node.setProjectionMode(true);
  EXPECT_TRUE(node.zInverted());
  // The inversion is also held by the collector, so both must change together, here and when it is
  // switched back.
  EXPECT_TRUE(node.GetCollector().IsZInverted());
  EXPECT_TRUE(node.isProjectionMode());
  EXPECT_FALSE(node.enabled() || node.hiddenKept() || node.outputHidden());
  node.invertZ(false);
  EXPECT_FALSE(node.GetCollector().IsZInverted());
  EXPECT_TRUE(node.isProjectionMode());
}
} // namespace
