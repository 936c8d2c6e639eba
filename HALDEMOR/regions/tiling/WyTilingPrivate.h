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

// Items filed by a point, found again by any point within the cell size of
// theirs (the 27 cells around it). Points too far out for a cell number are
// kept apart and offered to every query.
class PointGrid
{
public:
  explicit PointGrid(double cell) : m_cell(cell > 1e-300 ? cell : 1e-300) {}

  void add(const OdGePoint3d& p, int item)
  {
    Key key;
    if (keyOf(p, key))
      m_cells[key].push_back(item);
    else
      m_loose.push_back(item);
  }

  // Every item filed near p (an item once per point filed), and the loose
  // ones; all of them when p itself has no cell.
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
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dz = -1; dz <= 1; ++dz)
        {
          const auto it = m_cells.find(Key{key.x + dx, key.y + dy, key.z + dz});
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
    std::size_t operator()(const Key& k) const
    {
      return std::size_t(k.x * 73856093) ^ std::size_t(k.y * 19349663) ^ std::size_t(k.z * 83492791);
    }
  };

  bool keyOf(const OdGePoint3d& p, Key& key) const
  {
    const double limit = 1e15;
    const double x = std::floor(p.x / m_cell), y = std::floor(p.y / m_cell), z = std::floor(p.z / m_cell);
    if (!(std::fabs(x) < limit && std::fabs(y) < limit && std::fabs(z) < limit))
      return false;
    key = Key{std::int64_t(x), std::int64_t(y), std::int64_t(z)};
    return true;
  }

  double m_cell;
  std::unordered_map<Key, std::vector<int>, KeyHash> m_cells;
  std::vector<int> m_loose;
};

// Takes out every node the test picks, in list order, each as
// CCurveExList::remove would, but finding the nodes that hold it through a
// reverse index instead of a scan of the whole list.
void removeNodesWhere(CCurveExList& list, const std::function<bool(const CCurveEx&)>& picked);
} // namespace WyTilingPrivate
