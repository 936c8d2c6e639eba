// The snap-mode vocabulary: priorities, groups, the priority walk over a mode
// mask and the conversions to and from the SDK's modes. The expected rows are
// the published mode table, written out here rather than taken from the code.
#include <algorithm>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "snap/WyCurvePointsHelper.h"

namespace
{
using Mode = CWyOsnapPoint::OsnapMode;
constexpr int kNoPriority = std::numeric_limits<int>::max();

struct ModeRow
{
  int mode;
  int sdkMode; // what ConvertOsnapMode gives for the mode
  int priority;
  int group;
};

// -2 to 17; 15 is no mode, 16 the custom mode, 17 lies outside.
const ModeRow kModeRows[] = {
  {-2, 13, kNoPriority, -1}, {-1, 0, kNoPriority, -1}, {0, 0, kNoPriority, -1},  {1, 1, 0, 1},
  {2, 2, 2, 1},              {3, 3, 3, 1},             {4, 4, 5, 1},             {5, 5, 6, 1},
  {6, 6, 7, 1},              {7, 7, 9, 1},             {8, 8, 10, 1},            {9, 9, 11, 1},
  {10, 10, 12, 2},           {11, 0, 4, 1},            {12, 11, 8, 1},           {13, 0, 1, 1},
  {14, 12, 13, 3},           {15, 0, kNoPriority, -1}, {16, 0, 14, 1},           {17, 0, kNoPriority, -1},
};

TEST(WyOsnapModes, PriorityGroupAndSdkModeOfEachMode)
{
  for (const ModeRow& row : kModeRows)
  {
    const Mode mode = static_cast<Mode>(row.mode);
    EXPECT_EQ(WyCurvePointsHelper::GetOsnapPriority(mode), row.priority) << "mode " << row.mode;
    EXPECT_EQ(WyCurvePointsHelper::GetOsnapGroupPriority(mode), row.group) << "mode " << row.mode;
    EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(mode), row.sdkMode) << "mode " << row.mode;
  }
  // Far below the table the index, taken unsigned, is outside as well.
  EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(static_cast<Mode>(-3)), 0);
  EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(static_cast<Mode>(std::numeric_limits<int>::min())), 0);
}

TEST(WyOsnapModes, SdkModesBackToOurs)
{
  // The SDK's 0 to 12; its start mode 13 and anything else have none.
  const int ours[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14};
  for (int sdkMode = 0; sdkMode < 13; ++sdkMode)
    EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(static_cast<OdDb::OsnapMode>(sdkMode)), ours[sdkMode])
      << "SDK mode " << sdkMode;
  for (int sdkMode : {13, 14, -1, std::numeric_limits<int>::min()})
    EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(static_cast<OdDb::OsnapMode>(sdkMode)), CWyOsnapPoint::kOsnapEmpty)
      << "SDK mode " << sdkMode;
  // One way only: -2 goes to the start mode, which comes back as no mode.
  EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(CWyOsnapPoint::kOsnapStart), OdDb::kOsModeStart);
  EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(OdDb::kOsModeStart), CWyOsnapPoint::kOsnapEmpty);
  EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(OdDb::kOsModeApint), CWyOsnapPoint::kOsnapApparentIntersection);
}

// The SDK's published numbering of its snap modes, by name: apparent
// intersection 11, parallel 12, and 13 the counterpart of our -2.
TEST(WyOsnapModes, SdkNumberingOfTheNamedModes)
{
  struct Case
  {
    Mode ours;
    OdDb::OsnapMode sdk;
    int published;
  };
  const Case cases[] = {
    {CWyOsnapPoint::kOsnapEnd, OdDb::kOsModeEnd, 1},
    {CWyOsnapPoint::kOsnapMid, OdDb::kOsModeMid, 2},
    {CWyOsnapPoint::kOsnapCenter, OdDb::kOsModeCen, 3},
    {CWyOsnapPoint::kOsnapNode, OdDb::kOsModeNode, 4},
    {CWyOsnapPoint::kOsnapQuadrant, OdDb::kOsModeQuad, 5},
    {CWyOsnapPoint::kOsnapIntersection, OdDb::kOsModeIntersec, 6},
    {CWyOsnapPoint::kOsnapInsertion, OdDb::kOsModeIns, 7},
    {CWyOsnapPoint::kOsnapPerpendicular, OdDb::kOsModePerp, 8},
    {CWyOsnapPoint::kOsnapTangent, OdDb::kOsModeTan, 9},
    {CWyOsnapPoint::kOsnapNearest, OdDb::kOsModeNear, 10},
    {CWyOsnapPoint::kOsnapApparentIntersection, OdDb::kOsModeApint, 11},
    {CWyOsnapPoint::kOsnapParallel, OdDb::kOsModePar, 12},
    {CWyOsnapPoint::kOsnapStart, OdDb::kOsModeStart, 13},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(int(c.sdk), c.published) << "mode " << int(c.ours);
    EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(c.ours), c.sdk) << "mode " << int(c.ours);
    if (c.ours != CWyOsnapPoint::kOsnapStart)
    {
      EXPECT_EQ(CWyOsnapPoint::ConvertOsnapMode(c.sdk), c.ours) << "mode " << int(c.ours);
    }
  }
}

TEST(WyOsnapModes, PriorityWalkHonoursTheRunningSnapsOffBit)
{
  struct Case
  {
    unsigned int mask;
    int mode;
  };
  const Case cases[] = {
    {0x0201, 1},   // end point before nearest
    {0x1400, 13},  // extension before geometric centre
    {0x1402, 13},  // and before midpoint
    {0x0C00, 11},  // geometric centre before apparent intersection
    {0x2200, 10},  // nearest before parallel
    {0xA000, 14},  // parallel before custom
    {0x8000, 16},
    {0x4201, -1},  // running snaps off, no custom mode
    {0xC201, 16},  // running snaps off but for the custom mode
    {0x4000, -1},
    {0x0000, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WyCurvePointsHelper::GetPriorityOsnap(static_cast<short>(c.mask)), c.mode)
      << std::hex << "mask 0x" << c.mask;
}

TEST(WyOsnapModes, PriorityWalkFollowsThePriorities)
{
  // Each mode alone is found, and of two modes the one of lower priority.
  std::vector<int> modes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
  for (int a : modes)
    for (int b : modes)
    {
      const short mask = static_cast<short>((1u << (a - 1)) | (1u << (b - 1)));
      const int expected = WyCurvePointsHelper::GetOsnapPriority(static_cast<Mode>(a)) <=
                               WyCurvePointsHelper::GetOsnapPriority(static_cast<Mode>(b))
                             ? a
                             : b;
      EXPECT_EQ(WyCurvePointsHelper::GetPriorityOsnap(mask), expected) << a << " and " << b;
    }
  std::sort(modes.begin(), modes.end(), [](int a, int b) {
    return WyCurvePointsHelper::GetOsnapPriority(static_cast<Mode>(a)) <
           WyCurvePointsHelper::GetOsnapPriority(static_cast<Mode>(b));
  });
  EXPECT_EQ(modes, (std::vector<int>{1, 13, 2, 3, 11, 4, 5, 6, 12, 7, 8, 9, 10, 14, 16}));
}

TEST(WyOsnapModes, GroupRowsPutCustomBeforeNearest)
{
  const int(*rows)[2] = nullptr;
  const int count = WyCurvePointsHelper::GetOsnapGroupPriorities(rows);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(count, 15);
  const int expected[15][2] = {{1, 1},  {13, 1}, {2, 1}, {3, 1},  {11, 1}, {4, 1},  {5, 1}, {6, 1},
                               {12, 1}, {7, 1},  {8, 1}, {9, 1},  {16, 1}, {10, 2}, {14, 3}};
  for (int i = 0; i < count; ++i)
  {
    EXPECT_EQ(rows[i][0], expected[i][0]) << "row " << i;
    EXPECT_EQ(rows[i][1], expected[i][1]) << "row " << i;
    EXPECT_EQ(WyCurvePointsHelper::GetOsnapGroupPriority(static_cast<Mode>(rows[i][0])), rows[i][1]);
  }
}

TEST(WyOsnapModes, FifteenResultSlots)
{
  EXPECT_EQ(WyCurvePointsHelper::GetOsnapPointsQuantity(), 15);
}
} // namespace
