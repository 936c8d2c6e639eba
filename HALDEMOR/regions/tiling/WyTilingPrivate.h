// What the tiling's own sources share: the abort poll, the box test of the
// split stage, a hash grid of points for the searches that would otherwise
// test every pair, and the removal of many nodes at once.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "ge/GeExtents3d.h"
#include "ge/sisl/SislAbort.h"
#include "regions/tiling/WyCurveEx.h"
#include "root/OdError.h"

namespace WyTilingPrivate
{
// The long loops stop between two steps when the thread's abort hook asks.
inline void stopWhenAborted()
{
  if (odRegenAborted())
    throw OdError(eUserBreakTiling);
}

// Each minimum at most the other box's maximum plus the margin, every axis.
inline bool boxesOverlap(const OdGeExtents3d& a, const OdGeExtents3d& b, double margin)
{
  for (int i = 0; i < 3; ++i)
    if (!(a.minPoint()[i] <= b.maxPoint()[i] + margin) || !(b.minPoint()[i] <= a.maxPoint()[i] + margin))
      return false;
  return true;
}

// Items filed by a point, found again by any point within the radius of
// theirs. The cells are wider than the radius, so most queries read one
// cell; their corners are shifted off round coordinates (and off z = 0),
// where drawings put most points. Points too far out for a cell number are kept apart and offered to
// every query.
class PointGrid
{
public:
  explicit PointGrid(double radius) : m_radius(radius), m_cell(radius > 1e-300 ? 16.0 * radius : 1e-300) {}

  void add(const OdGePoint3d& p, int item)
  {
    Key key;
    if (keyOf(p, key))
      m_cells[key].push_back(item);
    else
      m_loose.push_back(item);
  }

  // Every item filed within the radius of p (an item once per point filed,
  // some farther ones too), and the loose ones; all of them when p itself
  // has no cell.
  void near(const OdGePoint3d& p, std::vector<int>& items) const
  {
    items.insert(items.end(), m_loose.begin(), m_loose.end());
    Key key;
    if (!keyOf(p, key))
    {
      for (const auto& cell : m_cells)
        items.insert(items.end(), cell.second.begin(), cell.second.end());
      return;
    }
    // The neighbouring cells on the sides the radius reaches into, with a
    // little to spare for the rounding of the distance test.
    const double reach = m_radius * (1.0 + 1e-6);
    std::int64_t from[3], to[3];
    const std::int64_t at[3] = {key.x, key.y, key.z};
    for (int i = 0; i < 3; ++i)
    {
      from[i] = cellOf(p[i] - reach) < double(at[i]) ? at[i] - 1 : at[i];
      to[i] = cellOf(p[i] + reach) > double(at[i]) ? at[i] + 1 : at[i];
    }
    for (std::int64_t x = from[0]; x <= to[0]; ++x)
      for (std::int64_t y = from[1]; y <= to[1]; ++y)
        for (std::int64_t z = from[2]; z <= to[2]; ++z)
        {
          const auto it = m_cells.find(Key{x, y, z});
          if (it != m_cells.end())
            items.insert(items.end(), it->second.begin(), it->second.end());
        }
  }

private:
  struct Key
  {
    std::int64_t x, y, z;
    bool operator==(const Key& k) const { return x == k.x && y == k.y && z == k.z; }
  };
  struct KeyHash
  {
    // Neighbouring cells must not share buckets: each coordinate is mixed
    // into the hash of the ones before it.
    std::size_t operator()(const Key& k) const
    {
      std::uint64_t h = 0;
      for (const std::int64_t v : {k.x, k.y, k.z})
      {
        h = (h ^ std::uint64_t(v)) + 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        h ^= h >> 31;
      }
      return std::size_t(h);
    }
  };

  double cellOf(double v) const { return std::floor(v / m_cell - 0.3819660112501051); }

  bool keyOf(const OdGePoint3d& p, Key& key) const
  {
    const double limit = 1e15;
    const double x = cellOf(p.x), y = cellOf(p.y), z = cellOf(p.z);
    if (!(std::fabs(x) < limit && std::fabs(y) < limit && std::fabs(z) < limit))
      return false;
    key = Key{std::int64_t(x), std::int64_t(y), std::int64_t(z)};
    return true;
  }

  double m_radius;
  double m_cell;
  std::unordered_map<Key, std::vector<int>, KeyHash> m_cells;
  std::vector<int> m_loose;
};

// Takes out every node the test picks, in list order, each as
// CCurveExList::remove would, but finding the nodes that hold it through a
// reverse index instead of a scan of the whole list.
void removeNodesWhere(CCurveExList& list, const std::function<bool(const CCurveEx&)>& picked);
} // namespace WyTilingPrivate
