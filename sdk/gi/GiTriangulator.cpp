#include "gi/GiTriangulatorPrivate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
struct Node
{
  double x = 0.0, y = 0.0;
  OdInt32 index = 0;
};

// Positive when r lies left of the line p → q.
double cross(const Node& p, const Node& q, const Node& r)
{
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

bool samePlace(const Node& a, const Node& b)
{
  return a.x == b.x && a.y == b.y;
}

double signedArea(const std::vector<Node>& ring)
{
  double area = 0.0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    area += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  return 0.5 * area;
}

// The plane of the face by Newell's rule; zero for a face without area.
OdGeVector3d newellNormal(const OdGePoint3d* vertices, const std::vector<OdInt32>& loop)
{
  OdGeVector3d normal(0.0, 0.0, 0.0);
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
  {
    const OdGePoint3d &a = vertices[loop[j]], &b = vertices[loop[i]];
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  return normal;
}

// Drops the axis the normal leans on most, mirrored so that the outer loop
// turns counter-clockwise.
class Projection
{
public:
  explicit Projection(const OdGeVector3d& normal)
  {
    const double n[3] = {std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
    const int k = n[0] > n[1] ? (n[0] > n[2] ? 0 : 2) : (n[1] > n[2] ? 1 : 2);
    m_u = (k + 1) % 3;
    m_v = (k + 2) % 3;
    if (normal[k] < 0.0)
      std::swap(m_u, m_v);
  }
  // The loop without repeated points, turning counter-clockwise when
  // outer, clockwise when a hole.
  std::vector<Node> Ring(const OdGePoint3d* vertices, const std::vector<OdInt32>& loop, bool outer) const
  {
    std::vector<Node> ring;
    for (const OdInt32 index : loop)
    {
      const Node node{vertices[index][m_u], vertices[index][m_v], index};
      if (ring.empty() || !samePlace(ring.back(), node))
        ring.push_back(node);
    }
    while (ring.size() > 1 && samePlace(ring.front(), ring.back()))
      ring.pop_back();
    if (ring.size() < 3 || signedArea(ring) == 0.0)
      return {};
    if ((signedArea(ring) > 0.0) != outer)
      std::reverse(ring.begin(), ring.end());
    return ring;
  }

private:
  int m_u = 0, m_v = 1;
};

bool segmentsCross(const Node& a, const Node& b, const Node& c, const Node& d)
{
  if (samePlace(a, c) || samePlace(a, d) || samePlace(b, c) || samePlace(b, d))
    return false;
  const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
  return ((d1 > 0.0) != (d2 > 0.0) || d1 == 0.0 || d2 == 0.0) && ((d3 > 0.0) != (d4 > 0.0) || d3 == 0.0 || d4 == 0.0) &&
         !(d1 == 0.0 && d2 == 0.0);
}

bool crossesRing(const Node& a, const Node& b, const std::vector<Node>& ring)
{
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    if (segmentsCross(a, b, ring[j], ring[i]))
      return true;
  return false;
}

// Whether b lies in the wedge of the interior at ring[i].
bool locallyInside(const std::vector<Node>& ring, std::size_t i, const Node& b)
{
  const Node& p = ring[(i + ring.size() - 1) % ring.size()];
  const Node& a = ring[i];
  const Node& n = ring[(i + 1) % ring.size()];
  if (cross(p, a, n) >= 0.0)
    return cross(a, n, b) >= 0.0 && cross(p, a, b) >= 0.0;
  return cross(a, n, b) >= 0.0 || cross(p, a, b) >= 0.0;
}

// The ring vertex the hole joins through: the nearest one seen from the
// hole's point inside its wedge, else the nearest in its wedge, else the
// nearest (holes touching the outer loop).
std::size_t bridgeTarget(const std::vector<Node>& ring, const Node& m, const std::vector<std::vector<Node>>& holes,
                         std::size_t firstUnjoined)
{
  std::size_t best[3] = {ring.size(), ring.size(), ring.size()};
  double bestDistance[3] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::infinity()};
  const auto offer = [&](int rank, std::size_t i, double distance) {
    if (distance < bestDistance[rank])
    {
      bestDistance[rank] = distance;
      best[rank] = i;
    }
  };
  for (std::size_t i = 0; i < ring.size(); ++i)
  {
    const double distance = std::hypot(ring[i].x - m.x, ring[i].y - m.y);
    offer(2, i, distance);
    if (!locallyInside(ring, i, m))
      continue;
    offer(1, i, distance);
    if (distance >= bestDistance[0] || crossesRing(m, ring[i], ring))
      continue;
    const bool hidden = std::any_of(holes.begin() + firstUnjoined, holes.end(),
                                    [&](const std::vector<Node>& hole) { return crossesRing(m, ring[i], hole); });
    if (!hidden)
      offer(0, i, distance);
  }
  return best[0] < ring.size() ? best[0] : best[1] < ring.size() ? best[1] : best[2];
}

// One ring: each hole spliced in through a bridge walked both ways.
std::vector<Node> joinHoles(std::vector<Node> ring, std::vector<std::vector<Node>> holes)
{
  const auto rightmost = [](const std::vector<Node>& hole) {
    return std::size_t(std::max_element(hole.begin(), hole.end(), [](const Node& a, const Node& b) { return a.x < b.x; }) -
                       hole.begin());
  };
  std::sort(holes.begin(), holes.end(), [&](const std::vector<Node>& a, const std::vector<Node>& b) {
    return a[rightmost(a)].x > b[rightmost(b)].x;
  });
  for (std::size_t h = 0; h < holes.size(); ++h)
  {
    std::vector<Node>& hole = holes[h];
    std::rotate(hole.begin(), hole.begin() + std::ptrdiff_t(rightmost(hole)), hole.end());
    const std::size_t target = bridgeTarget(ring, hole.front(), holes, h);
    std::vector<Node> spliced(hole);
    spliced.push_back(hole.front());
    spliced.push_back(ring[target]);
    ring.insert(ring.begin() + std::ptrdiff_t(target) + 1, spliced.begin(), spliced.end());
  }
  return ring;
}

class EarClipper
{
public:
  EarClipper(std::vector<Node> ring, std::vector<std::array<OdInt32, 3>>& triangles)
    : m_ring(std::move(ring)), m_prev(m_ring.size()), m_next(m_ring.size()), m_triangles(triangles)
  {
    for (std::size_t i = 0; i < m_ring.size(); ++i)
    {
      m_prev[i] = (i + m_ring.size() - 1) % m_ring.size();
      m_next[i] = (i + 1) % m_ring.size();
    }
    double size = 0.0;
    for (const Node& node : m_ring)
      size = std::max({size, std::fabs(node.x - m_ring[0].x), std::fabs(node.y - m_ring[0].y)});
    m_flat = 1e-12 * size * size;
  }

  // A flat corner goes without a triangle; a whole round without an ear
  // cuts the next convex corner anyway, and a second one ends the work.
  void Run()
  {
    std::size_t left = m_ring.size(), at = 0, misses = 0;
    DropFlatCorners(at, left);
    while (left >= 3 && misses <= 2 * left)
    {
      const double turn = cross(m_ring[m_prev[at]], m_ring[at], m_ring[m_next[at]]);
      const bool flat = std::fabs(turn) <= m_flat;
      if (!flat && (turn < 0.0 || (misses <= left && !IsEar(at))))
      {
        ++misses;
        at = m_next[at];
        continue;
      }
      if (!flat)
        m_triangles.push_back({m_ring[m_prev[at]].index, m_ring[at].index, m_ring[m_next[at]].index});
      at = m_prev[at];
      Cut(m_next[at]);
      --left;
      misses = 0;
    }
  }

private:
  // Spikes, repeated and collinear points, until a whole round keeps all:
  // a spike left in would let an ear reach outside the face.
  void DropFlatCorners(std::size_t& at, std::size_t& left)
  {
    for (std::size_t kept = 0; left >= 3 && kept < left;)
    {
      if (std::fabs(cross(m_ring[m_prev[at]], m_ring[at], m_ring[m_next[at]])) > m_flat)
      {
        ++kept;
        at = m_next[at];
        continue;
      }
      at = m_prev[at];
      Cut(m_next[at]);
      --left;
      kept = 0;
    }
  }

  bool IsEar(std::size_t at) const
  {
    const Node &p = m_ring[m_prev[at]], &a = m_ring[at], &n = m_ring[m_next[at]];
    for (std::size_t k = m_next[m_next[at]]; k != m_prev[at]; k = m_next[k])
    {
      const Node& q = m_ring[k];
      if (samePlace(q, p) || samePlace(q, a) || samePlace(q, n))
        continue;
      // A point on an edge but for rounding blocks too: a hole may touch.
      if (cross(p, a, q) >= -m_flat && cross(a, n, q) >= -m_flat && cross(n, p, q) >= -m_flat)
        return false;
    }
    return true;
  }

  void Cut(std::size_t at)
  {
    m_next[m_prev[at]] = m_next[at];
    m_prev[m_next[at]] = m_prev[at];
  }

  std::vector<Node> m_ring;
  std::vector<std::size_t> m_prev, m_next;
  std::vector<std::array<OdInt32, 3>>& m_triangles;
  double m_flat = 0.0;
};
} // namespace

std::vector<std::array<OdInt32, 3>> odGiTriangulateFace(const OdGePoint3d* vertices, const OdGiFaceLoops& face)
{
  std::vector<std::array<OdInt32, 3>> triangles;
  if (face.loops.empty() || face.loops[0].size() < 3)
    return triangles;
  const OdGeVector3d normal = newellNormal(vertices, face.loops[0]);
  if (!(normal.length() > 0.0))
    return triangles;
  const Projection projection(normal);
  std::vector<Node> outer = projection.Ring(vertices, face.loops[0], true);
  if (outer.empty())
    return triangles;
  std::vector<std::vector<Node>> holes;
  for (std::size_t k = 1; k < face.loops.size(); ++k)
  {
    std::vector<Node> hole = projection.Ring(vertices, face.loops[k], false);
    if (!hole.empty())
      holes.push_back(std::move(hole));
  }
  EarClipper(joinHoles(std::move(outer), std::move(holes)), triangles).Run();
  return triangles;
}
