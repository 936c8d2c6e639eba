// Long polylines met record against record: the pairs whose boxes are apart
// are not tried, and the points must be those of trying every pair.
#include <gtest/gtest.h>

#include <random>

#include "intersect/WyIntersectEntityPrivate.h"
#include "intersect/WyIntersectPolyline.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
// Lines and arcs one unit apart along x, wandering in y.
Segments3d wandering(int n, double shift, unsigned int seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> y(-1.0, 1.0);
  Segments3d out;
  OdGePoint3d previous(shift, y(rng), 0.0);
  for (int i = 1; i <= n; ++i)
  {
    const OdGePoint3d next(i + shift, y(rng), 0.0);
    if (i % 3 == 0)
      {
      const OdGePoint3d bend = previous + (next - previous) * 0.5 + OdGeVector3d(0, 0.3, 0);
      out.append(Segment3d(i, OdGeCircArc3d(previous, bend, next), 0.0, 0.0, 0.0));
    }
    else
      out.append(Segment3d(i, OdGeLineSeg3d(previous, next), 0.0, 0.0, 0.0));
    previous = next;
  }
  return out;
}

struct Found
{
  OdGePoint3dArray points;
  OdGeDoubleArray params1, params2;
  bool any = false;
};

// With the extents output every pair is tried.
Found meet(const Segments3d& a, const Segments3d& b, ExtendPoint e1, ExtendPoint e2, bool everyPair, bool self)
{
  Found f;
  OdGeWcsExtents3d extents;
  f.any = intersectSegmentsSegments(a, b, e1, e2, nullptr, &f.points, &f.params1, &f.params2,
                                    everyPair ? &extents : nullptr, kTol, false, false, true, self, false, false);
  return f;
}
} // namespace

TEST(WyIntersectPolylinePairs, SkippedPairsFindNothing)
{
  const Segments3d a = wandering(300, 0.0, 5), b = wandering(300, 0.41, 9);
  // One array crossing itself: the second run over the first.
  Segments3d both = a;
  both.append(b);
  struct Case
  {
    const char* what;
    ExtendPoint e1, e2;
    bool self;
  };
  const Case cases[] = {
    {"bounded", kExtendNone, kExtendNone, false},
    {"first extended both ways", kExtendBoth, kExtendNone, false},
    {"second extended at its end", kExtendNone, kExtendEnd, false},
    {"self", kExtendNone, kExtendNone, true},
  };
  for (const Case& c : cases)
  {
    const Segments3d& first = c.self ? both : a;
    const Segments3d& second = c.self ? both : b;
    const Found pruned = meet(first, second, c.e1, c.e2, false, c.self);
    const Found full = meet(first, second, c.e1, c.e2, true, c.self);
    EXPECT_EQ(pruned.any, full.any) << c.what;
    ASSERT_EQ(pruned.points.size(), full.points.size()) << c.what;
    EXPECT_GT(pruned.points.size(), 0u) << c.what;
    for (unsigned int i = 0; i < pruned.points.size(); ++i)
    {
      EXPECT_EQ(pruned.points[i], full.points[i]) << c.what << " " << i;
      EXPECT_EQ(pruned.params1[i], full.params1[i]) << c.what << " " << i;
      EXPECT_EQ(pruned.params2[i], full.params2[i]) << c.what << " " << i;
    }
  }
}

TEST(WyIntersectPolylinePairs, TouchingWithinTheToleranceIsTried)
{
  // The second record ends half a tolerance short of the first one.
  Segments3d a, b;
  a.append(Segment3d(0, OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)), 0.0, 0.0, 0.0));
  b.append(Segment3d(0, OdGeLineSeg3d(OdGePoint3d(20, 5, 0), OdGePoint3d(21, 6, 0)), 0.0, 0.0, 0.0));
  b.append(Segment3d(1, OdGeLineSeg3d(OdGePoint3d(5, 3, 0), OdGePoint3d(5, 0.5e-10, 0)), 0.0, 0.0, 0.0));
  b.append(Segment3d(2, OdGeLineSeg3d(OdGePoint3d(30, 5, 0), OdGePoint3d(31, 6, 0)), 0.0, 0.0, 0.0));
  const Found f = meet(a, b, kExtendNone, kExtendNone, false, false);
  ASSERT_EQ(f.points.size(), 1u);
  EXPECT_NEAR(f.points[0].x, 5.0, 1e-9);
}

TEST(WyIntersectPolylinePairs, NewPointsKeptOnceAcrossGridCells)
{
  // Points spread over many grid cells, each repeated a little off itself;
  // the caller's own two equal points stay.
  OdGePoint3dArray points;
  points.append(OdGePoint3d(7, 7, 7));
  points.append(OdGePoint3d(7, 7, 7));
  const unsigned int entry = points.size();
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> u(-1e-3, 1e-3);
  OdGePoint3dArray distinct;
  for (int i = 0; i < 500; ++i)
    distinct.append(OdGePoint3d(u(rng), u(rng), u(rng)));
  for (const OdGePoint3d& p : distinct)
  {
    points.append(p);
    points.append(p + OdGeVector3d(0.6e-10, 0.0, 0.0));
    points.append(p - OdGeVector3d(0.0, 0.0, 0.6e-10));
  }
  points.append(OdGePoint3d(7, 7, 7) + OdGeVector3d(0, 0.9e-10, 0));
  Entity::keepNewPoints(points, entry, kTol);
  ASSERT_EQ(points.size(), entry + distinct.size());
  for (unsigned int i = 0; i < distinct.size(); ++i)
    EXPECT_EQ(points[entry + i], distinct[i]);
}
