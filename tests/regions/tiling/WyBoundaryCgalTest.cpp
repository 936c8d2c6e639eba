// Boundaries of picks among lines, circles and arcs against CGAL's exact
// arrangement of the same curves: a pick in a bounded face gives that
// face's area, its islands cut out (the area integrated exactly along the
// face's segments and arcs); a pick in the unbounded face gives no region.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "BoundaryFixture.h"
#include "db/entities/DbArc.h"
#include "regions/tiling/TilingCgal.h"

using namespace BoundaryTest;

namespace
{
// One set of plain numbers feeds both sides: curvesOf turns it into database curves, comparePicks
// into the exact arrangement, so a difference in area comes from the search and not from the
// input.
struct Drawing
{
  std::vector<std::array<double, 4>> segments;
  std::vector<std::array<double, 3>> circles;
  std::vector<TilingCgal::Arc> arcs;
};

// The rational points of the circle of radius 5 about the origin.
const std::array<std::array<double, 2>, 12> kOnCircle5 = {
  {{5, 0}, {4, 3}, {3, 4}, {0, 5}, {-3, 4}, {-4, 3}, {-5, 0}, {-4, -3}, {-3, -4}, {0, -5}, {3, -4}, {4, -3}}};

// The arguments from and to index kOnCircle5, which runs counter-clockwise, so arcOf(16, 0, 8, 4)
// starts at (13, -4), passes (21, 0) and ends at (13, 4). Integer centres keep both ends exactly
// on the circle, as insertArcs needs.
TilingCgal::Arc arcOf(double cx, double cy, int from, int to)
{
  const auto& s = kOnCircle5[std::size_t(from)];
  const auto& t = kOnCircle5[std::size_t(to)];
  return {cx, cy, 5.0, cx + s[0], cy + s[1], cx + t[0], cy + t[1]};
}

// Segments and circles on the integer grid, arcs of radius 5 between
// rational points of their circles.
Drawing randomDrawing(unsigned int seed)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> at(0, 20), radius(2, 6), point(0, 11);
  Drawing d;
  for (int i = 0; i < 8; ++i)
    d.segments.push_back({double(at(random)), double(at(random)), double(at(random)), double(at(random))});
  for (int i = 0; i < 3; ++i)
    d.circles.push_back({double(at(random)), double(at(random)), double(radius(random))});
  for (int i = 0; i < 3; ++i)
  {
    const int from = point(random);
    // The step is 1 to 10 places round the table, so the two ends never coincide. With from 11 and
    // a draw of 10, to is (11 + 1 + 0) % 12 = 0.
    const int to = (from + 1 + point(random) % 10) % 12;
    d.arcs.push_back(arcOf(at(random), at(random), from, to));
  }
  return d;
}

OdRxObjectPtrArray curvesOf(const Drawing& d)
{
  OdRxObjectPtrArray curves;
  for (const auto& s : d.segments)
    curves.append(DbTest::line(OdGePoint3d(s[0], s[1], 0), OdGePoint3d(s[2], s[3], 0)));
  for (const auto& c : d.circles)
    curves.append(DbTest::circle(OdGePoint3d(c[0], c[1], 0), c[2]));
  for (const TilingCgal::Arc& a : d.arcs)
  {
    const OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(OdGePoint3d(a.cx, a.cy, 0));
    pArc->setRadius(a.r);
    // The end angle may be smaller than the start, as for arcOf(0, 0, 2, 10) with about 0.93 and
    // -0.93; the arc then runs counter-clockwise through angle pi.
    pArc->setStartAngle(std::atan2(a.sy - a.cy, a.sx - a.cx));
    pArc->setEndAngle(std::atan2(a.ty - a.cy, a.tx - a.cx));
    curves.append(pArc);
  }
  return curves;
}

class BoundaryAgainstCgal : public Search
{
protected:
  // Every pick of the grid of picks compared; the number of bounded ones.
  int comparePicks(const Drawing& d, const std::vector<std::array<double, 2>>& picks)
  {
    TilingCgal::Arrangement arrangement;
    // This comes before insertArcs because arrange expects an empty arrangement.
    TilingCgal::arrange(d.segments, d.circles, arrangement);
    TilingCgal::insertArcs(d.arcs, arrangement);
    int bounded = 0;
    for (const auto& at : picks)
    {
      SCOPED_TRACE(testing::Message() << "pick " << at[0] << " " << at[1]);
      int exactHoles = 0;
      const double exact = TilingCgal::faceAreaAt(arrangement, at[0], at[1], &exactHoles);
      // A fresh tiling for each pick keeps regions of earlier picks out of lastArea and back().
      Tiling t;
      t.fill(curvesOf(d));
      const int result = t.pick(at[0], at[1]);
      // Exact comparison works here: faceAreaAt returns a literal 0.0 for the unbounded face or a
      // point on a curve.
      if (exact == 0.0)
      {
        EXPECT_NE(result, 0) << "outside every face, area " << t.lastArea();
        continue;
      }
      ++bounded;
      EXPECT_EQ(result, 0) << "in a face of area " << exact;
      if (result != 0 || t.tiling.m_regions.empty())
        continue;
      // The tolerance is relative above area 1 and absolute below it.
      EXPECT_NEAR(t.lastArea(), exact, 1e-9 * std::max(1.0, exact));
      // Open chains inside a face enclose no area, so faceAreaAt leaves them out of exactHoles.
      EXPECT_EQ(holesOf(t.tiling.m_regions.back()), exactHoles);
    }
    return bounded;
  }
};

std::vector<std::array<double, 2>> gridPicks(double from, double to, double step)
{
  std::vector<std::array<double, 2>> picks;
  for (double x = from; x <= to; x += step)
    for (double y = from; y <= to; y += step)
      picks.push_back({x, y});
  return picks;
}

TEST_F(BoundaryAgainstCgal, FacesWithArcsAndIslands)
{
  const Drawing slot{{{3, 4, 13, 4}, {3, -4, 13, -4}}, {{8, 0, 2}}, {arcOf(0, 0, 2, 10), arcOf(16, 0, 8, 4)}};
  const Drawing half{{{0, 5, 0, -5}}, {}, {arcOf(0, 0, 9, 3)}};
  // The pick (4.1, 2.9) lies about 5.02 from the origin, just outside the circle, where the arc's
  // loose ends close nothing, so no region is expected.
  const Drawing lens{{}, {{0, 0, 5}}, {arcOf(6, 0, 2, 10)}};
  // The arc runs along the circle itself and splits nothing: three picks share the whole disc, 25
  // pi, and the corner pick gets 144 - 25 pi with one hole.
  const Drawing square{{{-6, -6, 6, -6}, {6, -6, 6, 6}, {6, 6, -6, 6}, {-6, 6, -6, -6}}, {{0, 0, 5}}, {arcOf(0, 0, 1, 7)}};
  const struct
  {
    std::string name;
    Drawing drawing;
    std::vector<std::array<double, 2>> picks;
  } cases[] = {
    {"a slot round a circle", slot, {{{1.1, 0.3}}, {{8.2, 0.4}}, {{14.6, -0.7}}, {{8.3, 3.1}}, {{30.0, 0.1}}}},
    {"half a disc", half, {{{2.1, 0.3}}, {{-1.1, 0.2}}}},
    {"a lens of a circle and an arc", lens, {{{2.4, 0.3}}, {{-2.2, 0.1}}, {{4.1, 2.9}}}},
    {"a square round a disc cut by an arc", square, {{{0.1, 2.2}}, {{0.2, -2.3}}, {{5.6, 5.7}}, {{-1.3, -4.1}}}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_GT(comparePicks(c.drawing, c.picks), 0);
  }
}

TEST_F(BoundaryAgainstCgal, RandomDrawingsOfLinesCirclesAndArcs)
{
  int bounded = 0;
  for (const unsigned int seed : {2u, 7u, 19u, 31u})
  {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    bounded += comparePicks(randomDrawing(seed), gridPicks(4.37, 16.37, 3.0));
  }
  // Guards against a run that passes because nearly all picks fell outside every face.
  EXPECT_GT(bounded, 25) << bounded << " picks in bounded faces";
}
} // namespace
