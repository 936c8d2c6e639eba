// Intersection snaps under the cursor: the line (0,0)-(10,0) crossed by
// (5,-5)-(5,5) and by a line 3 above the drawing, seen from the top at 10
// pixels per unit with an aperture of 5 pixels. The crossings are read off
// the lines; the searches screen hatches and unusable entries, stop above
// 1000 items, and a user break ends them with nothing written.
#include <cfloat>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "db/entities/DbHatch.h"
#include "db/entities/DbLine.h"
#include "documents/ViewPlaneFixture.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyUtils.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/SnapTestUtil.h"

namespace
{
// The sub-entity path classes are registered for this suite in
// WyOsnapPointNodeTest.cpp.
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
using Mode = CWyOsnapPoint::OsnapMode;
const OdGeTol kTol(1e-9);
constexpr double kAperture = 5.0;

using SnapTest::modeBit;

class WyCurvePointsIntersections : public ::testing::Test
{
protected:
  WyCurvePointsIntersections()
  {
    m_view.m_dPixelWidth = 1000.0;
    m_view.m_dPixelHeight = 500.0;
  }

  CWySubentPathPtr add(const OdDbEntityPtr& pEntity) { return SnapTest::pathOfNew(m_pDb.get(), pEntity); }
  static CWySubentPaths collection(const std::vector<CWySubentPathPtr>& paths) { return SnapTest::collection(paths); }
  int intersections(const CWySubentPaths& subents, const OdGePoint3d& pick, Ctx* pSlot6, Ctx* pSlot12,
                    bool abortable = false, const CWyView* pView = nullptr)
  {
    return WyCurvePointsHelper::GetClosestOsnapIntersections(pView ? pView : &m_view, 0, subents, pick, pSlot6,
                                                             pSlot12, nullptr, OdDb::kOnBothOperands, kTol,
                                                             kAperture, abortable);
  }
  // Polls that answer no break before the user's one.
  CWyFakeInputPointManager& breakAfter(int polls)
  {
    if (!m_pManager)
    {
      m_host.documents.AddDocument(&m_document);
      m_host.documents.Activate(&m_document);
    }
    m_pManager = std::make_unique<CWyFakeInputPointManager>(polls);
    m_document.m_pInputPointManager = m_pManager.get();
    return *m_pManager;
  }

  CWyFakeHost m_host;
  CWyCountingView m_view;
  CWyFakeDocument m_document;
  std::unique_ptr<CWyFakeInputPointManager> m_pManager;
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  CWySubentPathPtr m_base = add(DbTest::line({0, 0, 0}, {10, 0, 0}));
  CWySubentPathPtr m_cross = add(DbTest::line({5, -5, 0}, {5, 5, 0}));
  CWySubentPathPtr m_skew = add(DbTest::line({7, -5, 3}, {7, 5, 3}));
};

void expectSlot(const Ctx& slot, Mode mode, const OdGePoint3d* pPoint)
{
  if (!pPoint)
  {
    EXPECT_EQ(slot.m_distance, DBL_MAX) << "slot of mode " << mode << " stays empty";
    return;
  }
  EXPECT_EQ(slot.m_node.m_mode, mode);
  EXPECT_TRUE(slot.m_node.m_point.isEqualTo(*pPoint, kTol)) << slot.m_node.m_point.x << " " << slot.m_node.m_point.y;
  EXPECT_TRUE(slot.m_bInAperture);
}

TEST_F(WyCurvePointsIntersections, PairsReachTheSlotsOfTheirModes)
{
  const OdGePoint3d crossing(5, 0, 0), seen(7, 0, 0);
  const struct
  {
    const char* name;
    std::vector<CWySubentPathPtr> paths;
    OdGePoint3d pick;
    bool slot6, slot12;
    int result;
    const OdGePoint3d* pExpected6;
    const OdGePoint3d* pExpected12;
  } cases[] = {
    {"crossing lines, both modes", {m_base, m_cross}, {5.1, 0.1, 0}, true, true, 0, &crossing, &crossing},
    {"crossing lines, apparent only", {m_base, m_cross}, {5.1, 0.1, 0}, false, true, 0, nullptr, &crossing},
    {"crossing lines, intersection only", {m_base, m_cross}, {5.1, 0.1, 0}, true, false, 0, &crossing, nullptr},
    {"skew lines, both modes", {m_base, m_skew}, {7.1, 0.1, 0}, true, true, 0, nullptr, &seen},
    {"skew lines, intersection only", {m_base, m_skew}, {7.1, 0.1, 0}, true, false, 1, nullptr, nullptr},
    {"one line", {m_base}, {5, 0, 0}, true, true, 1, nullptr, nullptr},
    {"nothing", {}, {5, 0, 0}, true, true, 1, nullptr, nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Ctx slot6, slot12;
    EXPECT_EQ(intersections(collection(c.paths), c.pick, c.slot6 ? &slot6 : nullptr, c.slot12 ? &slot12 : nullptr),
              c.result);
    expectSlot(slot6, CWyOsnapPoint::kOsnapIntersection, c.pExpected6);
    expectSlot(slot12, CWyOsnapPoint::kOsnapApparentIntersection, c.pExpected12);
    if (c.pExpected6)
    {
      EXPECT_EQ(slot6.m_node.m_paths.m_first.m_pPath, c.paths[0]);
      EXPECT_EQ(slot6.m_node.m_paths.m_second.m_pPath, c.paths[1]);
    }
  }
}

// The hatch counts towards the limit only while the host's option keeps
// it: 999 empty pieces, the line and the hatch make 1001 items.
TEST_F(WyCurvePointsIntersections, HatchesFollowTheHostsOption)
{
  const auto hatch = [this] {
    OdDbHatchPtr pHatch = OdDbHatch::createObject();
    OdGePoint2dArray square;
    for (const OdGePoint2d& corner : {OdGePoint2d(4, -1), OdGePoint2d(6, -1), OdGePoint2d(6, 1), OdGePoint2d(4, 1)})
      square.append(corner);
    pHatch->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray());
    return add(pHatch);
  };
  CWySubentPaths subents = collection({m_base, hatch()});
  CWySubentPaths::Value pieces;
  for (int k = 0; k < 999; ++k)
    pieces.append(CWySubentRxPathPtr(OdRxObjectImpl<CWySubentRxPath>::createObject()));
  subents.insert({CWySubentPathPtr(), pieces});
  for (OdUInt32 options : {0x0u, 0x1u})
  {
    SCOPED_TRACE(options);
    m_host.hostAppServices.m_objectSnapOptions = options;
    Ctx slot6;
    EXPECT_EQ(intersections(subents, {4.1, 0.1, 0}, &slot6, nullptr),
              options ? int(WyCurvePointsHelper::kNoPoint) : int(WyCurvePointsHelper::kTooManyItems));
    EXPECT_EQ(slot6.m_distance, DBL_MAX);
  }
  // A line meets the hatch's boundary loop where it crosses the square.
  m_host.hostAppServices.m_objectSnapOptions = 0;
  Ctx slot6;
  EXPECT_EQ(intersections(collection({m_base, hatch()}), {4.1, 0.1, 0}, &slot6, nullptr),
            WyCurvePointsHelper::kPointFound);
  const OdGePoint3d side(4, 0, 0);
  expectSlot(slot6, CWyOsnapPoint::kOsnapIntersection, &side);
}

// Items are counted after screening: an entry without a path whose first
// piece is null is dropped before the count.
TEST_F(WyCurvePointsIntersections, MoreThanAThousandItemsAreRefused)
{
  const auto pieces = [](unsigned count, bool firstNull) {
    CWySubentPaths::Value value;
    for (unsigned k = 0; k < count; ++k)
      value.append(firstNull && k == 0 ? CWySubentRxPathPtr() : CWySubentRxPathPtr(OdRxObjectImpl<CWySubentRxPath>::createObject()));
    return value;
  };
  const struct
  {
    const char* name;
    unsigned pieces;
    unsigned droppedPieces;
    int result;
  } cases[] = {
    {"1001 items", 1001, 0, WyCurvePointsHelper::kTooManyItems},
    // The two lines still cross below the limit.
    {"1000 items", 1000, 0, WyCurvePointsHelper::kPointFound},
    {"1000 items and a dropped entry", 1000, 5, WyCurvePointsHelper::kPointFound},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWySubentPaths subents = collection({m_base, m_cross});
    subents.insert({CWySubentPathPtr(), pieces(c.pieces - 2, false)});
    if (c.droppedPieces)
      subents.insert({CWySubentPathPtr(), pieces(c.droppedPieces, true)});
    Ctx slot6;
    slot6.m_node.m_point.set(7, 7, 7);
    const int result = intersections(subents, {5.1, 0.1, 0}, &slot6, nullptr);
    EXPECT_EQ(result, c.result);
    if (c.result == WyCurvePointsHelper::kTooManyItems)
    {
      EXPECT_EQ(slot6.m_distance, DBL_MAX);
      EXPECT_TRUE(slot6.m_node.m_point.isEqualTo(OdGePoint3d(7, 7, 7)));
    }
  }
}

// Wherever the break comes, in the crossing or in the filter of a group,
// the search ends with 4.
TEST_F(WyCurvePointsIntersections, ABreakAnywhereEndsTheSearch)
{
  int broken = 0;
  for (int allowed = 0; allowed < 40; ++allowed)
  {
    SCOPED_TRACE(allowed);
    const CWyFakeInputPointManager& manager = breakAfter(allowed);
    Ctx slot6, slot12;
    const int result = intersections(collection({m_base, m_cross}), {5.1, 0.1, 0}, &slot6, &slot12, true);
    const bool seen = manager.polls > allowed;
    broken += seen;
    EXPECT_EQ(result, seen ? int(WyCurvePointsHelper::kSearchAborted) : int(WyCurvePointsHelper::kPointFound));
  }
  EXPECT_GT(broken, 3) << "breaks reached the crossing and the filter";
}

TEST_F(WyCurvePointsIntersections, ViewsWithoutAFrameAnswerMinusOne)
{
  Ctx slot6;
  EXPECT_EQ(WyCurvePointsHelper::GetClosestOsnapIntersections(nullptr, 0, collection({m_base, m_cross}), {5, 0, 0},
                                                               &slot6, nullptr, nullptr, OdDb::kOnBothOperands, kTol,
                                                               kAperture, false),
            -1);
  EXPECT_EQ(slot6.m_distance, DBL_MAX);
}

// The search with the intersection modes on: the crossing competes with
// the other modes, and a break anywhere leaves the output record.
TEST_F(WyCurvePointsIntersections, TheSearchFindsCrossingsAndStopsOnABreak)
{
  const short endAndInt =
    static_cast<short>(modeBit(CWyOsnapPoint::kOsnapEnd) | modeBit(CWyOsnapPoint::kOsnapIntersection));
  const short nearAndApp =
    static_cast<short>(modeBit(CWyOsnapPoint::kOsnapNearest) | modeBit(CWyOsnapPoint::kOsnapApparentIntersection));
  const struct
  {
    const char* name;
    short mask;
    std::vector<CWySubentPathPtr> paths;
    OdGePoint3d pick;
    Mode mode;
    OdGePoint3d point;
  } cases[] = {
    {"crossing near the pick", endAndInt, {m_base, m_cross}, {5.1, 0.1, 0}, CWyOsnapPoint::kOsnapIntersection,
     {5, 0, 0}},
    {"end point nearer than the crossing", endAndInt, {m_base, m_cross}, {5.1, 4.9, 0}, CWyOsnapPoint::kOsnapEnd,
     {5, 5, 0}},
    {"apparent crossing beats nearest", nearAndApp, {m_base, m_skew}, {7.1, 0.1, 0},
     CWyOsnapPoint::kOsnapApparentIntersection, {7, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWyOsnapPointNode result;
    ASSERT_EQ(WyCurvePointsHelper::GetClosestOsnapPoint(&m_view, c.mask, collection(c.paths), result, nullptr,
                                                        nullptr, c.pick, nullptr, OdDb::kOnBothOperands, kAperture,
                                                        kTol, false),
              WyCurvePointsHelper::kPointFound);
    EXPECT_EQ(result.m_mode, c.mode);
    EXPECT_TRUE(result.m_point.isEqualTo(c.point, kTol)) << result.m_point.x << " " << result.m_point.y;
  }

  // A break during the crossing, or in the filter after it: 4, the record
  // as it was, with only the intersection mode on so that nothing else
  // would poll.
  for (int polls : {0, 1, 2, 3})
  {
    SCOPED_TRACE(polls);
    breakAfter(polls);
    CWyOsnapPointNode record(CWyOsnapPoint::kOsnapMid, OdGePoint3d(7, 7, 7), CWyDetailedSubentPathPair());
    EXPECT_EQ(WyCurvePointsHelper::GetClosestOsnapPoint(&m_view, modeBit(CWyOsnapPoint::kOsnapIntersection),
                                                        collection({m_base, m_cross}), record, nullptr, nullptr,
                                                        {5.1, 0.1, 0}, nullptr, OdDb::kOnBothOperands, kAperture,
                                                        kTol, true),
              WyCurvePointsHelper::kSearchAborted);
    EXPECT_EQ(record.m_mode, CWyOsnapPoint::kOsnapMid);
    EXPECT_TRUE(record.m_point.isEqualTo(OdGePoint3d(7, 7, 7)));
  }
}
} // namespace
