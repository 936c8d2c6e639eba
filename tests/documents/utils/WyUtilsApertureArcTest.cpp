// The quick decision of the arc aperture test on the unit square, with a
// margin of 1e-6: what it settles, and the close calls it leaves to the
// toolkit.
#include <cmath>

#include <gtest/gtest.h>

#include "documents/utils/WyUtilsApertureArc.h"
#include "support/GeConstants.h"

namespace
{
using WyApertureArc::Verdict;
const double kMargin = 1e-6;
const OdGePoint2d kSquare[4] = {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, 1), OdGePoint2d(0, 1)};

CWyPlaneArc circle(double x, double y, double radius, double start = 0.0, double sweep = kTwoPi)
{
  CWyPlaneArc arc;
  arc.m_center.set(x, y);
  arc.m_p.set(radius, 0);
  arc.m_q.set(0, radius);
  arc.m_startDir.set(std::cos(start), std::sin(start));
  arc.m_endDir.set(std::cos(start + sweep), std::sin(start + sweep));
  arc.m_sweep = sweep;
  return arc;
}

CWyPlaneArc ellipse(double x, double y, double a, double b)
{
  CWyPlaneArc arc = circle(x, y, a);
  arc.m_q.set(0, b);
  return arc;
}

struct Case
{
  const char* name;
  CWyPlaneArc arc;
  Verdict expected;
};

TEST(WyUtilsApertureArc, SettlesClearCasesAndLeavesCloseCalls)
{
  // The circle of radius 1 about (0.5, -0.9) crosses y = 0 at the angle
  // asin(0.9), at x = 0.5 + cos(asin(0.9)) = 0.936, inside the edge.
  const double crossing = std::asin(0.9);
  const Case cases[] = {
    {"far away", circle(10, 10, 1), Verdict::kMisses},
    {"around the square", circle(0.5, 0.5, 5), Verdict::kMisses},
    // Meets x = 0 at y = -0.5 + sqrt(0.75).
    {"through the side edges", circle(0.5, -0.5, 1), Verdict::kMeets},
    {"a hair off the bottom edge", circle(0.5, -1 - 1e-4, 1), Verdict::kMisses},
    // The chord is 2 sqrt(2e-4) long about x = 0.5.
    {"a hair into the bottom edge", circle(0.5, -1 + 1e-4, 1), Verdict::kMeets},
    {"off within the margin", circle(0.5, -1 - 1e-7, 1), Verdict::kUndecided},
    {"into within the margin", circle(0.5, -1 + 1e-7, 1), Verdict::kUndecided},
    {"arc between its crossings", circle(0.5, -0.9, 1, 1.2, 0.7), Verdict::kMisses},
    {"arc ending past its crossing", circle(0.5, -0.9, 1, 0.5, crossing + 1e-4 - 0.5), Verdict::kMeets},
    {"arc ending short of its crossing", circle(0.5, -0.9, 1, 0.5, crossing - 1e-4 - 0.5), Verdict::kMisses},
    {"arc ending at its crossing", circle(0.5, -0.9, 1, 0.5, crossing + 1e-9 - 0.5), Verdict::kUndecided},
    // Through the corner (0, 0) from outside, meeting no edge elsewhere.
    {"through a corner", circle(-0.6, -0.8, 1), Verdict::kUndecided},
    {"too thin to measure", ellipse(0.5, 0.5, 1, 1e-7), Verdict::kUndecided},
    // A hundred times as long as wide, its flat side along the bottom edge.
    {"thin ellipse a hair off", ellipse(0.5, -0.01 - 1e-4, 1, 0.01), Verdict::kMisses},
    {"thin ellipse a hair into", ellipse(0.5, -0.01 + 1e-4, 1, 0.01), Verdict::kMeets},
    {"thin ellipse off within the margin", ellipse(0.5, -0.01 - 1e-7, 1, 0.01), Verdict::kUndecided},
    {"empty sweep", circle(0.5, -0.5, 1, 0.0, 0.0), Verdict::kUndecided},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WyApertureArc::MeetsEdges(c.arc, kSquare, kMargin), c.expected) << c.name;
}

TEST(WyUtilsApertureArc, SweepsBeyondHalfATurn)
{
  // The circle about (0.5, -0.9) crosses y = 0 at asin(0.9) and at
  // pi - asin(0.9); a sweep that runs the long way round from one to the
  // other misses the crossings only when it stops short of both.
  const double first = std::asin(0.9);
  const double second = M_PI - first;
  EXPECT_EQ(WyApertureArc::MeetsEdges(circle(0.5, -0.9, 1, second + 0.01, kTwoPi - (second - first) - 0.02),
                                      kSquare, kMargin),
            Verdict::kMisses);
  EXPECT_EQ(WyApertureArc::MeetsEdges(circle(0.5, -0.9, 1, second - 0.01, kTwoPi - (second - first)), kSquare,
                                      kMargin),
            Verdict::kMeets);
  // Clockwise as seen from its own axes: q turned the other way.
  CWyPlaneArc mirrored = circle(0.5, -0.9, 1, -second - 0.01, 0.02);
  mirrored.m_q.set(0, -1);
  EXPECT_EQ(WyApertureArc::MeetsEdges(mirrored, kSquare, kMargin), Verdict::kMeets);
}
} // namespace
