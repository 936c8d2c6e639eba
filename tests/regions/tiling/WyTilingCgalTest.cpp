// The split graph of circles and segments against CGAL's exact arrangement
// of the same curves. CGAL also cuts circles at their leftmost and rightmost
// points (its arcs are x-monotone), and the split graph keeps each circle's
// start point, so both graphs are compared with their vertices of degree 2
// smoothed away: the vertices of other degrees, the edges between them and
// the faces (by Euler's relation) must agree exactly.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "regions/tiling/TilingCgal.h"
#include "regions/tiling/TilingFixture.h"
#include "regions/tiling/WyBoundarySplit.h"

using namespace TilingTest;

namespace
{
struct Input
{
  // Lines x0 y0 x1 y1, circles cx cy r, all integers.
  std::vector<std::array<int, 4>> lines;
  std::vector<std::array<int, 3>> circles;
};

// Vertices of degree other than 2, the edges between them (chains through
// degree-2 vertices counted once), and the faces less the unbounded one.
struct Reduced
{
  long vertices = 0, edges = 0;
};

Reduced reducedOf(const std::map<long, int>& degrees, long edges)
{
  Reduced r;
  long two = 0;
  for (const auto& entry : degrees)
    (entry.second == 2 ? two : r.vertices) += 1;
  r.edges = edges - two;
  return r;
}

class TilingAgainstCgal : public WithRegionModeler
{
protected:
  Reduced ours(const Input& input)
  {
    OdRxObjectPtrArray curves;
    for (const auto& l : input.lines)
      curves.append(OdRxObjectPtr(CurvesTest::line(l[0], l[1], l[2], l[3])));
    for (const auto& c : input.circles)
      curves.append(OdRxObjectPtr(CurvesTest::circle(c[0], c[1], c[2])));
    std::vector<WyRegion> regions;
    unsigned int splits = 0, points = 0;
    WyBoundary::intersectNSplitAll_ALL(OdGeExtents3d(), regions, curves, OdGeVector3d::kZAxis, splits, points,
                                       m_list);
    std::map<std::pair<long long, long long>, long> ids;
    std::map<long, int> degrees;
    long edges = 0;
    const auto vertexOf = [&ids](const OdGePoint3d& p) {
      const auto key = std::make_pair(std::llround(p.x * 1e6), std::llround(p.y * 1e6));
      return ids.emplace(key, long(ids.size())).first->second;
    };
    // Every piece that is not replaced: open ends are edges of the
    // arrangement too.
    for (const CCurveEx* n : m_list)
    {
      if (n->isReplaced())
        continue;
      OdGePoint3d s, e;
      n->m_pCurve->getStartPoint(s);
      n->m_pCurve->getEndPoint(e);
      ++edges;
      ++degrees[vertexOf(s)];
      ++degrees[vertexOf(e)];
    }
    return reducedOf(degrees, edges);
  }

  static Reduced cgal(const Input& input, long& bounded)
  {
    TilingCgal::Arrangement arrangement;
    TilingCgal::arrange(input.lines, input.circles, arrangement);
    std::map<long, int> degrees;
    long id = 0;
    for (auto v = arrangement.vertices_begin(); v != arrangement.vertices_end(); ++v, ++id)
      degrees[id] = int(v->degree());
    bounded = long(arrangement.number_of_faces()) - 1;
    return reducedOf(degrees, long(arrangement.number_of_edges()));
  }
};

Input randomInput(unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> u(0, 40), r(2, 9);
  Input in;
  for (int i = 0; i < 25; ++i)
    in.lines.push_back({u(rng), u(rng), u(rng), u(rng)});
  for (int i = 0; i < 10; ++i)
    in.circles.push_back({u(rng), u(rng), r(rng)});
  return in;
}
} // namespace

TEST_F(TilingAgainstCgal, SmoothedArrangementOfCirclesAndSegments)
{
  struct Row
  {
    const char* what;
    Input input;
  };
  const Row rows[] = {
    {"a circle and its diameter", {{{-10, 0, 10, 0}}, {{0, 0, 5}}}},
    {"two crossing circles and a chord through both", {{{-8, 1, 12, 1}}, {{0, 0, 5}, {6, 0, 5}}}},
    {"a circle touched at its start and crossed on both halves", {{{3, -5, 3, 5}, {-5, -5, 5, 5}}, {{0, 0, 3}}}},
    {"random seed 11", randomInput(11)},
    {"random seed 12", randomInput(12)},
  };
  for (const Row& row : rows)
  {
    m_list.removeAll();
    const Reduced mine = ours(row.input);
    long bounded = 0;
    const Reduced exact = cgal(row.input, bounded);
    EXPECT_EQ(mine.vertices, exact.vertices) << row.what;
    EXPECT_EQ(mine.edges, exact.edges) << row.what;
    EXPECT_GT(bounded, 0) << row.what;
    EXPECT_GE(exact.edges, 5) << row.what;
  }
}
