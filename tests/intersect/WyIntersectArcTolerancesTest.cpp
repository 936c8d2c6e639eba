// Where a point still counts as on an arc, and where two arcs of one circle
// meet: both measured along the circle, so a radius-10 (or radius-2) arc
// takes tol / radius of angle beyond its ends. The expected points are the
// circle's points at the angles named.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "intersect/WyIntersectCurves.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
const OdGeTol kWide(1e-6, 1e-6);

OdGePoint2d onCircle(double radius, double angle)
{
  return OdGePoint2d(radius * std::cos(angle), radius * std::sin(angle));
}
} // namespace

TEST(WyIntersectArcTolerances, ArcEndsReachTolAlongTheCircle)
{
  // Angles at radius 10: inside is 5e-8 rad, half the tolerance along the circle (0.5e-6), and
  // outside is 2e-7 rad, twice the tolerance (2e-6).
  const double r = 10.0, inside = 0.5 * kWide.equalPoint() / r, outside = 2.0 * kWide.equalPoint() / r;
  const struct
  {
    const char* what;
    // The arc runs counterclockwise from start to end. An end above 2 pi describes an arc across
    // angle 0: 7 pi/4 to 9 pi/4 holds the ray at 0.
    double start, end, ray;
    bool found;
  } cases[] = {
    {"inside", 0.0, kPi / 2, kPi / 4, true},
    {"behind the start within tol", 0.0, kPi / 2, -inside, true},
    {"behind the start beyond tol", 0.0, kPi / 2, -outside, false},
    {"past the end within tol", 0.0, kPi / 2, kPi / 2 + inside, true},
    {"past the end beyond tol", 0.0, kPi / 2, kPi / 2 + outside, false},
    {"opposite", 0.0, kPi / 2, kPi, false},
    {"behind a later start within tol", kPi, 3 * kPi / 2, kPi - inside, true},
    {"behind a later start beyond tol", kPi, 3 * kPi / 2, kPi - outside, false},
    {"across angle 0", 7 * kPi / 4, 9 * kPi / 4, 0.0, true},
    {"behind a start before angle 0 within tol", 7 * kPi / 4, 9 * kPi / 4, 7 * kPi / 4 - inside, true},
    {"behind a start before angle 0 beyond tol", 7 * kPi / 4, 9 * kPi / 4, 7 * kPi / 4 - outside, false},
    {"past an end beyond angle 0 beyond tol", 7 * kPi / 4, 9 * kPi / 4, kPi / 4 + outside, false},
  };
  for (const auto& c : cases)
  {
    const OdGeCircArc2d arc(OdGePoint2d(0, 0), r, c.start, c.end);
    // A ray from the centre meets the circle once, at its own angle. In the "opposite" row the
    // full line would also pass through angle 0, the arc's start, so that row fails if the ray is
    // extended backwards.
    const OdGeRay2d ray(OdGePoint2d(0, 0), OdGeVector2d(std::cos(c.ray), std::sin(c.ray)));
    OdGePoint2dArray points;
    EXPECT_EQ(intersectLineArc(ray, arc, kExtendNone, kExtendNone, nullptr, &points, nullptr, nullptr, nullptr, kWide,
                               false, false, true),
              c.found)
      << c.what;
    ASSERT_EQ(points.size(), c.found ? 1u : 0u) << c.what;
    if (c.found)
    {
      // The expected point is at the ray's angle, not at the arc's end. In the rows within tol the
      // two are 0.5e-6 apart, so either one passes.
      EXPECT_TRUE(points[0].isEqualTo(onCircle(r, c.ray), kWide)) << c.what;
    }
  }
}

TEST(WyIntersectArcTolerances, ArcsOfOneCircleMeetWhereTheirSweepsTouch)
{
  // The angle that spans exactly the tolerance at radius 2: 5e-7 rad.
  const double r = 2.0, gap = kWide.equalPoint() / r;
  const struct
  {
    const char* what;
    // A trailing true makes the arc clockwise from the X axis: 0 to 3 pi/2 then runs down through
    // -pi/2 and ends at -3 pi/2, which is pi/2, so it touches the first arc at both of its ends.
    OdGeCircArc2d a, b;
    // Where points are expected. None stands for arcs that are apart and equally for arcs that
    // share a real stretch, since a stretch is no meeting point. Ends that miss or overlap by half
    // the tolerance meet in the middle, a quarter of gap from pi/2.
    std::vector<double> angles;
  } cases[] = {
    {"end to end", {{0, 0}, r, 0, kPi / 2}, {{0, 0}, r, kPi / 2, kPi}, {kPi / 2}},
    {"apart by half the tolerance", {{0, 0}, r, 0, kPi / 2}, {{0, 0}, r, kPi / 2 + 0.5 * gap, kPi},
     {kPi / 2 + 0.25 * gap}},
    {"apart by twice the tolerance", {{0, 0}, r, 0, kPi / 2}, {{0, 0}, r, kPi / 2 + 2 * gap, kPi}, {}},
    {"overlapping by half the tolerance", {{0, 0}, r, 0, kPi / 2}, {{0, 0}, r, kPi / 2 - 0.5 * gap, kPi},
     {kPi / 2 - 0.25 * gap}},
    {"overlapping by twice the tolerance", {{0, 0}, r, 0, kPi / 2}, {{0, 0}, r, kPi / 2 - 2 * gap, kPi}, {}},
    {"the second ends at the first's start", {{0, 0}, r, 0, kPi / 2}, {{0, 0}, r, 3 * kPi / 2, 2 * kPi}, {0.0}},
    {"the first crosses angle 0", {{0, 0}, r, 7 * kPi / 4, 9 * kPi / 4}, {{0, 0}, r, kPi / 4, kPi / 2},
     {kPi / 4}},
    {"both ends", {{0, 0}, r, 0, kPi}, {{0, 0}, r, kPi, 2 * kPi}, {0.0, kPi}},
    {"the second clockwise from the first's start", {{0, 0}, r, 0, kPi / 2},
     {{0, 0}, r, 0, kPi / 2, OdGeVector2d::kXAxis, true}, {0.0}},
    {"the second clockwise round to the first's end", {{0, 0}, r, 0, kPi / 2},
     {{0, 0}, r, 0, 3 * kPi / 2, OdGeVector2d::kXAxis, true}, {0.0, kPi / 2}},
    {"a full circle and an arc", {{0, 0}, r}, {{0, 0}, r, 0, kPi / 2}, {}},
    {"an arc and a full circle", {{0, 0}, r, kPi / 3, kPi}, {{0, 0}, r}, {}},
    {"a full circle and an arc shorter than the tolerance", {{0, 0}, r}, {{0, 0}, r, 1.0, 1.0 + 0.5 * gap},
     {1.0 + 0.25 * gap}},
    {"a short arc inside a long one", {{0, 0}, r, 0, kPi}, {{0, 0}, r, kPi / 4, kPi / 2}, {}},
  };
  for (const auto& c : cases)
  {
    OdGePoint2dArray points;
    EXPECT_EQ(intersectArcArc(c.a, c.b, kExtendNone, kExtendNone, nullptr, &points, nullptr, nullptr, nullptr, kWide,
                              false, false, true),
              !c.angles.empty())
      << c.what;
    // Fatal, so the search below runs only when the counts agree.
    ASSERT_EQ(points.size(), c.angles.size()) << c.what;
    // The order of the points is left open. Expected angles within a row are at least a quarter
    // turn apart, so equal counts and every angle seen pair the points off one to one.
    for (const double angle : c.angles)
    {
      const OdGePoint2d expected = onCircle(r, angle);
      bool seen = false;
      for (const OdGePoint2d& p : points)
        seen = seen || p.isEqualTo(expected, kWide);
      EXPECT_TRUE(seen) << c.what << " at " << angle;
    }
  }
}
