#include "curves/edit/WyCurvesGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "curves/geometry/WyCurvesNormalize.h"
#include "db/entities/DbCurve.h"

namespace WyCurvesHelper
{
namespace
{
const OdGeTol kDefaultTol(1e-10, 1e-10);

struct Ends
{
  bool curve = false;
  OdGePoint3d points[2];
  OdGeTol tol = kDefaultTol;
};

Ends endsOf(const OdRxObjectPtr& pObject)
{
  Ends ends;
  if (pObject.isNull() || !pObject->isKindOf(OdDbCurve::desc()))
    return ends;
  const OdDbCurve* pCurve = static_cast<const OdDbCurve*>(pObject.get());
  ends.curve = true;
  pCurve->getStartPoint(ends.points[0]);
  pCurve->getEndPoint(ends.points[1]);
  ends.tol = GetNormalizedTolerance(OdSmartPtr<OdDbEntity>(pCurve));
  return ends;
}

bool connected(const Ends& a, const Ends& b)
{
  const OdGeTol tol = GetEffectiveTolerance(a.tol, b.tol);
  for (const OdGePoint3d& p : a.points)
    for (const OdGePoint3d& q : b.points)
      if (p.isEqualTo(q, tol))
        return true;
  return false;
}

// End points sorted by the cells of a grid no finer than the largest
// tolerance, so that points that may be equal lie in neighbouring cells; a
// curve meets only the curves of the cells around its ends, found by binary
// search, not every other curve.
class EndGrid
{
public:
  typedef std::array<long long, 3> Key;

  explicit EndGrid(double cell) : m_cell(cell) {}

  void add(const OdGePoint3d& point, unsigned int curve) { m_ends.push_back({keyOf(point), curve}); }
  void sort() { std::sort(m_ends.begin(), m_ends.end()); }

  // Every curve with an end in the 27 cells around the point; the cells
  // that differ only in z are one run of the sorted ends.
  template <class Visit>
  void around(const OdGePoint3d& point, Visit visit) const
  {
    const Key key = keyOf(point);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy)
      {
        const Key low{key[0] + dx, key[1] + dy, key[2] - 1}, high{key[0] + dx, key[1] + dy, key[2] + 1};
        auto it = std::lower_bound(m_ends.begin(), m_ends.end(), End{low, 0u});
        for (; it != m_ends.end() && it->key <= high; ++it)
          visit(it->curve);
      }
  }

private:
  struct End
  {
    Key key;
    unsigned int curve;
    bool operator<(const End& other) const
    {
      return key < other.key || (key == other.key && curve < other.curve);
    }
  };

  Key keyOf(const OdGePoint3d& point) const { return {index(point.x), index(point.y), index(point.z)}; }

  // Far coordinates share the outermost cells: slower, never wrong, since
  // every candidate is tested exactly.
  long long index(double value) const
  {
    constexpr double kLimit = 4.0e18;
    const double cell = std::floor(value / m_cell);
    return static_cast<long long>(std::max(-kLimit, std::min(kLimit, std::isnan(cell) ? 0.0 : cell)));
  }

  double m_cell;
  std::vector<End> m_ends;
};

// Each curve's neighbours in increasing index: its connected smaller indices
// come first, then its larger ones, as a scan of all pairs would list them.
std::vector<std::vector<unsigned int>> neighboursOf(const std::vector<Ends>& ends)
{
  double largest = 0.0;
  for (const Ends& e : ends)
    if (e.curve)
      largest = std::max(largest, e.tol.equalPoint());
  EndGrid grid(largest > 0.0 ? largest : 1.0);
  for (unsigned int i = 0; i < ends.size(); ++i)
    if (ends[i].curve)
      for (const OdGePoint3d& point : ends[i].points)
        grid.add(point, i);
  grid.sort();
  std::vector<std::vector<unsigned int>> neighbours(ends.size());
  for (unsigned int i = 0; i < ends.size(); ++i)
  {
    if (!ends[i].curve)
      continue;
    std::vector<unsigned int>& list = neighbours[i];
    for (const OdGePoint3d& point : ends[i].points)
      grid.around(point, [&](unsigned int j) {
        if (j != i && connected(ends[i], ends[j]))
          list.push_back(j);
      });
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  return neighbours;
}

// Depth-first preorder from the start, on an explicit stack so that a long
// chain cannot exhaust the call stack.
void collectFrom(unsigned int start, const std::vector<std::vector<unsigned int>>& neighbours,
                 std::vector<bool>& visited, const OdArray<OdRxObjectPtr>& curves, OdArray<OdRxObjectPtr>& group)
{
  std::vector<std::pair<unsigned int, std::size_t>> stack{{start, 0}};
  visited[start] = true;
  group.append(curves[start]);
  while (!stack.empty())
  {
    auto& [node, next] = stack.back();
    if (next == neighbours[node].size())
    {
      stack.pop_back();
      continue;
    }
    const unsigned int neighbour = neighbours[node][next++];
    if (visited[neighbour])
      continue;
    visited[neighbour] = true;
    group.append(curves[neighbour]);
    stack.emplace_back(neighbour, 0);
  }
}
} // namespace

bool groupCurvesByConnectivity(const OdArray<OdRxObjectPtr>& curves, std::vector<OdArray<OdRxObjectPtr>>& groups)
{
  groups.clear();
  std::vector<Ends> ends;
  ends.reserve(curves.size());
  for (const OdRxObjectPtr& pObject : curves)
    ends.push_back(endsOf(pObject));
  const std::vector<std::vector<unsigned int>> neighbours = neighboursOf(ends);
  std::vector<bool> visited(curves.size(), false);
  for (unsigned int i = 0; i < curves.size(); ++i)
    if (!visited[i])
    {
      groups.emplace_back();
      collectFrom(i, neighbours, visited, curves, groups.back());
    }
  return true;
}
} // namespace WyCurvesHelper
