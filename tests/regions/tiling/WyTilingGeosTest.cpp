// The split graph against GEOS: on line input its pieces are GEOS's noded
// lines, and on every split graph Euler's relation V - E + F = 1 + C holds
// with the faces GEOS polygonizes from the same input (circles densified).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

#include "regions/RegionsGeos.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/TilingFixture.h"
#include "regions/tiling/WyBoundarySplit.h"

using namespace TilingTest;
using CurvesTest::circle;
using CurvesTest::line;

namespace
{
struct Segment
{
  OdGePoint3d a, b;
};

struct Circle
{
  double x, y, r;
};

class TilingAgainstGeos : public WithRegionModeler, public GeosContext
{
protected:
  void split(const std::vector<Segment>& segments, const std::vector<Circle>& circles = {})
  {
    OdRxObjectPtrArray curves;
    for (const Segment& s : segments)
      curves.append(OdRxObjectPtr(line(s.a.x, s.a.y, s.b.x, s.b.y)));
    for (const Circle& c : circles)
      curves.append(OdRxObjectPtr(circle(c.x, c.y, c.r)));
    std::vector<WyRegion> regions;
    unsigned int splits = 0, points = 0;
    ASSERT_EQ(WyBoundary::intersectNSplitAll_ALL(OdGeExtents3d(), regions, curves, OdGeVector3d::kZAxis, splits,
                                                 points, m_list),
              0);
  }

  // The input as GEOS line work: segments, and circles as 720-gons.
  Geometry lineWork(const std::vector<Segment>& segments, const std::vector<Circle>& circles) const
  {
    std::ostringstream wkt;
    wkt.precision(17);
    wkt << "MULTILINESTRING(";
    const char* sep = "";
    for (const Segment& s : segments)
    {
      wkt << sep << "(" << s.a.x << " " << s.a.y << "," << s.b.x << " " << s.b.y << ")";
      sep = ",";
    }
    for (const Circle& c : circles)
    {
      wkt << sep << "(";
      for (int i = 0; i <= 720; ++i)
      {
        const double t = 2 * M_PI * (i % 720) / 720;
        wkt << (i ? "," : "") << c.x + c.r * std::cos(t) << " " << c.y + c.r * std::sin(t);
      }
      wkt << ")";
      sep = ",";
    }
    wkt << ")";
    return read(wkt.str());
  }

  Geometry noded(const std::vector<Segment>& segments, const std::vector<Circle>& circles = {}) const
  {
    const Geometry work = lineWork(segments, circles);
    return own(GEOSNode_r(m_context, work.get()));
  }

  int faces(const std::vector<Segment>& segments, const std::vector<Circle>& circles = {}) const
  {
    const Geometry lines = noded(segments, circles);
    const GEOSGeometry* pLines = lines.get();
    const Geometry polygons = own(GEOSPolygonize_r(m_context, &pLines, 1));
    return GEOSGetNumGeometries_r(m_context, polygons.get());
  }

  Segment endsOf(const GEOSGeometry* pLine) const
  {
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(m_context, pLine);
    unsigned int size = 0;
    GEOSCoordSeq_getSize_r(m_context, seq, &size);
    Segment s;
    GEOSCoordSeq_getXY_r(m_context, seq, 0, &s.a.x, &s.a.y);
    GEOSCoordSeq_getXY_r(m_context, seq, size - 1, &s.b.x, &s.b.y);
    return s;
  }

  // Euler's relation on the live pieces: vertices are their distinct end
  // points, components come from shared end points.
  void expectEuler(int boundedFaces) const
  {
    std::map<std::pair<long long, long long>, int> vertices;
    const auto vertexOf = [&vertices](const OdGePoint3d& p) {
      const auto key = std::make_pair(std::llround(p.x * 1e6), std::llround(p.y * 1e6));
      return vertices.emplace(key, int(vertices.size())).first->second;
    };
    std::vector<std::pair<int, int>> edges;
    for (const CCurveEx* n : m_list)
    {
      if (!n->isLive())
        continue;
      OdGePoint3d s, e;
      n->m_pCurve->getStartPoint(s);
      n->m_pCurve->getEndPoint(e);
      edges.emplace_back(vertexOf(s), vertexOf(e));
    }
    std::vector<int> parent(vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    const std::function<int(int)> find = [&](int v) { return parent[v] == v ? v : parent[v] = find(parent[v]); };
    for (const auto& e : edges)
      parent[find(e.first)] = find(e.second);
    int components = 0;
    for (int v = 0; v < int(parent.size()); ++v)
      components += find(v) == v;
    const int v = int(vertices.size()), e = int(edges.size());
    EXPECT_EQ(v - e + boundedFaces + 1, 1 + components) << "V " << v << " E " << e << " F " << boundedFaces + 1;
  }
};

std::vector<Segment> randomSegments(unsigned seed, int n, double size, double reach)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0.0, size), d(-reach, reach);
  std::vector<Segment> out;
  for (int i = 0; i < n; ++i)
  {
    const double x = u(rng), y = u(rng);
    out.push_back({OdGePoint3d(x, y, 0), OdGePoint3d(x + d(rng), y + d(rng), 0)});
  }
  return out;
}

bool sameEnds(const Segment& s, const Segment& t)
{
  const OdGeTol tol(1e-7, 1e-7);
  return (s.a.isEqualTo(t.a, tol) && s.b.isEqualTo(t.b, tol)) || (s.a.isEqualTo(t.b, tol) && s.b.isEqualTo(t.a, tol));
}
} // namespace

// Every piece that is not replaced, open ends included, is one of GEOS's
// noded lines, and there are as many.
TEST_F(TilingAgainstGeos, PiecesOfLinesAreTheNodedLines)
{
  for (unsigned seed : {1u, 2u, 3u})
  {
    const std::vector<Segment> input = randomSegments(seed, 80, 20.0, 5.0);
    split(input);
    const Geometry lines = noded(input);
    const int count = GEOSGetNumGeometries_r(m_context, lines.get());
    std::vector<Segment> geos;
    for (int i = 0; i < count; ++i)
      geos.push_back(endsOf(GEOSGetGeometryN_r(m_context, lines.get(), i)));
    std::vector<bool> used(geos.size());
    int pieces = 0;
    for (const CCurveEx* n : m_list)
    {
      if (n->isReplaced())
        continue;
      ++pieces;
      Segment s;
      n->m_pCurve->getStartPoint(s.a);
      n->m_pCurve->getEndPoint(s.b);
      bool found = false;
      for (std::size_t k = 0; k < geos.size() && !found; ++k)
        if (!used[k] && sameEnds(s, geos[k]))
          used[k] = found = true;
      EXPECT_TRUE(found) << "seed " << seed << " piece " << s.a.x << " " << s.a.y << " - " << s.b.x << " " << s.b.y;
    }
    EXPECT_EQ(pieces, count) << "seed " << seed;
    EXPECT_GT(count, 150) << "seed " << seed;
    expectEuler(faces(input));
  }
}

// A square grid of n by n lines: (n + 1)^2 pieces a line less the 4 n
// outer stubs, n^2 crossings and (n - 1)^2 cells, one component.
TEST_F(TilingAgainstGeos, GridInClosedForm)
{
  const int n = 12;
  std::vector<Segment> grid;
  for (int i = 0; i < n; ++i)
  {
    grid.push_back({OdGePoint3d(-1, i, 0), OdGePoint3d(n, i, 0)});
    grid.push_back({OdGePoint3d(i, -1, 0), OdGePoint3d(i, n, 0)});
  }
  split(grid);
  int live = 0, pieces = 0;
  for (const CCurveEx* c : m_list)
  {
    live += c->isLive();
    pieces += !c->isReplaced();
  }
  EXPECT_EQ(pieces, 2 * n * (n + 1));
  EXPECT_EQ(live, 2 * n * (n + 1) - 4 * n);
  EXPECT_EQ(faces(grid), (n - 1) * (n - 1));
  expectEuler((n - 1) * (n - 1));
}

// Lines and circles: the faces of GEOS's densified circles satisfy Euler's
// relation with the exact split graph.
TEST_F(TilingAgainstGeos, EulerWithCirclesAndLines)
{
  for (unsigned seed : {5u, 6u})
  {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 20.0), r(1.0, 4.0);
    std::vector<Circle> circles;
    for (int i = 0; i < 12; ++i)
      circles.push_back({u(rng), u(rng), r(rng)});
    const std::vector<Segment> lines = randomSegments(seed, 30, 20.0, 6.0);
    split(lines, circles);
    // A circle that meets nothing stays as a loop of one piece: one vertex,
    // one edge and its own face.
    expectEuler(faces(lines, circles));
  }
}
