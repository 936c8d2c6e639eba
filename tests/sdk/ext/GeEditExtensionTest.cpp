// The arc steps of sampling against the sagitta, the parameter tolerance,
// the per-thread abort hook and the list type.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "ext/GeEditExtension.h"
#include "ge/sisl/SislAbort.h"
#include "root/OdList.h"
#include "support/GeConstants.h"

namespace
{
// An abort hook that asks to stop on each call: its nonzero result makes odRegenAborted true.
int stop()
{
  return 1;
}
} // namespace

TEST(GeEditExtensionTest, TheStepKeepsTheSagittaAtTheDeviation)
{
  struct Case
  {
    OdGe::EntityId id;
    double radius, deviation;
  };
  for (const Case& c : {Case{OdGe::kCircArc3d, 10.0, 0.1}, Case{OdGe::kCircArc2d, 1.0, 1e-6},
                        Case{OdGe::kEllipArc3d, 5.0, 0.01}})
  {
    double step = 0.0;
    ASSERT_TRUE(geCalculateArcMaxStepAngle(c.id, 0.0, 2.0 * kPi, c.deviation, c.radius, step));
    // Sagitta r (1 - cos(step / 2)).
    EXPECT_NEAR(c.radius * (1.0 - std::cos(step / 2.0)), c.deviation, 1e-12 * c.radius);
    // For radius 10 and deviation 0.1, cos(step / 2) is 0.99 and the step about 0.283; a turn
    // holds 22.2 of these, so 23 segments.
    const int segments = geCalculateArcMaxSegments(c.id, 2.0 * kPi, step);
    EXPECT_GE(segments * step, 2.0 * kPi - 1e-12);
    // With the check above this pins the count to the smallest that covers the turn.
    EXPECT_LT((segments - 1) * step, 2.0 * kPi);
  }
}

TEST(GeEditExtensionTest, StepsStayWithinHalfATurnAndTheIntervalAndRefuseBadInput)
{
  double step = 0.0;
  // The deviation exceeds the diameter, so only the cap of half a turn limits the step.
  ASSERT_TRUE(geCalculateArcMaxStepAngle(OdGe::kCircArc3d, 0.0, 2.0 * kPi, 5.0, 1.0, step));
  EXPECT_EQ(step, kPi);
  // The deviation alone would allow 2 acos(0.5), about 2.09; the interval is shorter.
  ASSERT_TRUE(geCalculateArcMaxStepAngle(OdGe::kCircArc3d, 1.0, 1.25, 0.5, 1.0, step));
  EXPECT_EQ(step, 0.25);
  // NaN compares false with everything, so a plain "not above zero" refusal has to catch it as
  // well.
  for (const double deviation : {0.0, -1.0, std::nan("")})
    EXPECT_FALSE(geCalculateArcMaxStepAngle(OdGe::kCircArc3d, 0.0, 1.0, deviation, 1.0, step));
  EXPECT_FALSE(geCalculateArcMaxStepAngle(OdGe::kCircArc3d, 0.0, 1.0, 0.1, 0.0, step));
  EXPECT_FALSE(geCalculateArcMaxStepAngle(OdGe::kLineSeg3d, 0.0, 1.0, 0.1, 1.0, step));
  EXPECT_EQ(geCalculateArcMaxSegments(OdGe::kCircArc3d, 1.0, 0.0), 0);
  EXPECT_EQ(geCalculateArcMaxSegments(OdGe::kCircArc3d, 0.0, 0.5), 1);
  // A negative sweep counts by its size: 1 / 0.5 is 2.
  EXPECT_EQ(geCalculateArcMaxSegments(OdGe::kCircArc3d, -1.0, 0.5), 2);
}

TEST(GeEditExtensionTest, TheParameterToleranceIsItsSecondValue)
{
  EXPECT_EQ(gParamTol.equalPoint(), 1e-10);
}

TEST(GeEditExtensionTest, TheAbortHookBelongsToItsThread)
{
  EXPECT_FALSE(odRegenAborted());
  initRegenAbort(&stop);
  EXPECT_TRUE(odRegenAborted());
  // Starts as true so that only the thread's own answer can make it false.
  bool seenElsewhere = true;
  std::thread([&seenElsewhere] { seenElsewhere = odRegenAborted(); }).join();
  EXPECT_FALSE(seenElsewhere);
  // Null takes the hook off; left on, it would abort later work on this thread.
  initRegenAbort(nullptr);
  EXPECT_FALSE(odRegenAborted());
}

TEST(GeEditExtensionTest, ListsEraseWhileTheyAreWalked)
{
  OdList<int> list{1, 2, 3, 4};
  // An erased iterator cannot be advanced, so the walk goes on from the one erase returns.
  for (auto it = list.begin(); it != list.end();)
    it = *it % 2 == 0 ? list.erase(it) : std::next(it);
  list.push_back(5);
  EXPECT_EQ(list, (OdList<int>{1, 3, 5}));
}
