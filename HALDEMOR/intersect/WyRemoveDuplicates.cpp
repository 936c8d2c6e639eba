#include "intersect/WyRemoveDuplicates.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Wy
{
namespace
{
constexpr unsigned kPairwiseLimit = 8;

// Each point against the points after it; of a pair the earlier one stays.
void removePairwise(OdGePoint3dArray& points, const OdGeTol& tol)
{
  for (unsigned i = 0; i + 1 < points.size(); ++i)
    for (unsigned j = points.size() - 1; j > i; --j)
      if (points[j].isEqualTo(points[i], tol))
        points.removeAt(j);
}

// Sorted by the distance to the first point, only points whose distances
// differ by at most the tolerance can be equal.
void removeSorted(OdGePoint3dArray& points, const OdGeTol& tol)
{
  const unsigned n = points.size();
  std::vector<std::pair<double, std::uint32_t>> order(n);
  for (std::uint32_t k = 0; k < n; ++k)
    order[k] = {points[0].distanceTo(points[k]), k};
  std::sort(order.begin(), order.end());
  const double w = tol.equalPoint();
  std::vector<std::uint8_t> removed(n, 0);
  bool any = false;
  for (unsigned i = 0; i + 1 < n; ++i)
  {
    const std::uint32_t a = order[i].second;
    const double limit = order[i].first + w;
    if (removed[a] || order[i + 1].first > limit)
      continue;
    for (unsigned j = i + 1; j < n && order[j].first <= limit; ++j)
    {
      const std::uint32_t b = order[j].second;
      if (removed[b] || !points[a].isEqualTo(points[b], tol))
        continue;
      removed[std::max(a, b)] = 1;
      any = true;
      if (a > b)
        break;
    }
  }
  if (!any)
    return;
  OdGePoint3dArray kept;
  kept.reserve(n);
  for (unsigned k = 0; k < n; ++k)
    if (!removed[k])
      kept.append(points[k]);
  points = kept;
}
} // namespace

void RemoveDuplicates(OdGePoint3dArray& points, const OdGeTol& tol)
{
  if (points.size() < 2)
    return;
  if (points.size() <= kPairwiseLimit)
    removePairwise(points, tol);
  else
    removeSorted(points, tol);
}
} // namespace Wy
