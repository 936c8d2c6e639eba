#include <gtest/gtest.h>

#include <random>

#include "host/FakeVectorizeDevice.h"
#include "host/FakeView.h"
#include "views/WyClip.h"

namespace
{
const QPointF kMin(0, 0), kMax(100, 50);

struct ClipCase
{
  QPointF p1, p2;
  QLineF expected;
};

TEST(WyClip, TextbookSegments)
{
  const ClipCase cases[] = {
    {{10, 10}, {20, 20}, QLineF(10, 10, 20, 20)},     // inside
    {{-10, 25}, {110, 25}, QLineF(0, 25, 100, 25)},   // through both sides
    {{-10, -10}, {-5, 60}, QLineF()},                  // left of the rectangle
    {{50, -10}, {50, 60}, QLineF(50, 0, 50, 50)},     // through top and bottom
    {{-20, 40}, {10, 70}, QLineF()},                   // past the corner
    {{-10, 40}, {20, 70}, QLineF(0, 50, 0, 50)},      // touching the corner
    {{110, 60}, {-10, -10}, QLineF(92.857142857142857, 50, 7.1428571428571429, 0)},  // corner to corner
  };
  for (const ClipCase& c : cases)
  {
    const QLineF line = CWyClip::clip(c.p1, c.p2, kMin, kMax);
    EXPECT_NEAR(line.x1(), c.expected.x1(), 1e-9);
    EXPECT_NEAR(line.y1(), c.expected.y1(), 1e-9);
    EXPECT_NEAR(line.x2(), c.expected.x2(), 1e-9);
    EXPECT_NEAR(line.y2(), c.expected.y2(), 1e-9);
  }
}

// The inside part by dense sampling of the parameter: the first and last
// samples inside, or none.
bool sampledInside(const QPointF& p1, const QPointF& p2, QPointF& first, QPointF& last)
{
  bool found = false;
  const int n = 20000;
  for (int i = 0; i <= n; ++i)
  {
    const QPointF p = p1 + (p2 - p1) * (double(i) / n);
    if (p.x() >= kMin.x() && p.x() <= kMax.x() && p.y() >= kMin.y() && p.y() <= kMax.y())
    {
      if (!found)
        first = p;
      last = p;
      found = true;
    }
  }
  return found;
}

TEST(WyClip, AgreesWithSamplingOnRandomSegments)
{
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(-60, 160), y(-40, 90);
  for (int i = 0; i < 10000; ++i)
  {
    const QPointF p1(x(random), y(random)), p2(x(random), y(random));
    const QLineF line = CWyClip::clip(p1, p2, kMin, kMax);
    QPointF first, last;
    const double step = QLineF(p1, p2).length() / 20000;
    if (!sampledInside(p1, p2, first, last))
    {
      // Sampling may miss a sliver shorter than one step.
      EXPECT_LE(line.length(), 2 * step) << i;
      continue;
    }
    // The clipped ends keep the segment's direction.
    EXPECT_NEAR(line.x1(), first.x(), 2 * step + 1e-9) << i;
    EXPECT_NEAR(line.y1(), first.y(), 2 * step + 1e-9) << i;
    EXPECT_NEAR(line.x2(), last.x(), 2 * step + 1e-9) << i;
    EXPECT_NEAR(line.y2(), last.y(), 2 * step + 1e-9) << i;
  }
}

TEST(WyClip, AClippedAwayLineIsReported)
{
  CWyFakeVectorizeDevice device;
  CWyFakeView view;
  view.m_pDevice = &device;
  QLineF line(1, 2, 3, 4);
  EXPECT_FALSE(CWyClip::GetClippedLine(QPointF(-10, -10), QPointF(-5, 60), &view, line));
  EXPECT_EQ(line, QLineF());
  EXPECT_TRUE(CWyClip::GetClippedLine(QPointF(-10, 25), QPointF(110, 25), &view, line));
  EXPECT_EQ(line, QLineF(0, 25, 100, 25));
  // World points go through the view's device mapping: the field 100 x 50
  // around the origin on 100 x 50 pixels, y down.
  EXPECT_TRUE(CWyClip::GetClippedLine(OdGePoint3d(-70, 0, 0), OdGePoint3d(70, 0, 0), &view, line));
  EXPECT_NEAR(line.x1(), 0, 1e-9);
  EXPECT_NEAR(line.y1(), 25, 1e-9);
  EXPECT_NEAR(line.x2(), 100, 1e-9);
  EXPECT_FALSE(CWyClip::GetClippedLine(OdGePoint3d(-70, 40, 0), OdGePoint3d(70, 40, 0), &view, line));
}
} // namespace
