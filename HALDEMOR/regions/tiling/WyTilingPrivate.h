// What the tiling's own sources share: the abort poll, the box test of the
// split stage, a grid of points for the searches that would otherwise test
// every pair, the adding of links, and the removal of many nodes at once.
#pragma once
#include <algorithm>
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
// where drawings put most points. Points too far out for a cell number are
// kept apart and offered to every query. The items are chained per cell in
// one array under an open-addressed table of the cells, so filing costs no
// allocation per cell.
class PointGrid
{
public:
  // Room is made for the expected number of points.
  PointGrid(double radius, std::size_t expected)
    : m_radius(radius), m_cell(radius > 1e-300 ? 16.0 * radius : 1e-300)
  {
    m_filed.reserve(expected);
  }

  void add(const OdGePoint3d& p, int item)
  {
    Key key;
    if (keyOf(p, key))
    {
      m_filed.push_back({key, item, -1});
      m_slots.clear();
    }
    else
      m_loose.push_back(item);
  }

  // Every item filed within the radius of p (an item once per point filed,
  // some farther ones too), and the loose ones; all of them when p itself
  // has no cell. Indexes what was filed since the last query.
  void near(const OdGePoint3d& p, std::vector<int>& items)
  {
    if (m_slots.empty())
      index();
    items.insert(items.end(), m_loose.begin(), m_loose.end());
    Key key;
    if (!keyOf(p, key))
    {
      for (const Filed& filed : m_filed)
        items.push_back(filed.item);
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
          for (int i = m_slots[slotOf(Key{x, y, z})]; i >= 0; i = m_filed[std::size_t(i)].next)
            items.push_back(m_filed[std::size_t(i)].item);
  }

private:
  struct Key
  {
    std::int64_t x, y, z;
    bool operator==(const Key& k) const { return x == k.x && y == k.y && z == k.z; }
  };
  // An item and the next one of its cell, in filing order.
  struct Filed
  {
    Key key;
    int item;
    int next;
  };

  // Neighbouring cells must not share slots: each coordinate goes through
  // its own odd multiplier, the high bits are folded down.
  static std::uint64_t hashOf(const Key& k)
  {
    const std::uint64_t h = std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full ^
                            std::uint64_t(k.z) * 0x165667B19E3779F9ull;
    return h ^ (h >> 29) ^ (h >> 43);
  }

  // The slot of the key's cell, or the empty slot where it would go.
  std::size_t slotOf(const Key& key) const
  {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::size_t(hashOf(key)) & mask;
    while (m_slots[slot] >= 0 && !(m_filed[std::size_t(m_slots[slot])].key == key))
      slot = (slot + 1) & mask;
    return slot;
  }

  // At most half the slots hold a cell; filed from the last item so that
  // each chain runs in filing order.
  void index()
  {
    std::size_t size = 2;
    while (size < 2 * m_filed.size())
      size *= 2;
    m_slots.assign(size, -1);
    for (std::size_t i = m_filed.size(); i-- > 0;)
    {
      const std::size_t slot = slotOf(m_filed[i].key);
      m_filed[i].next = m_slots[slot];
      m_slots[slot] = int(i);
    }
  }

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
  std::vector<Filed> m_filed;
  std::vector<int> m_slots;
  std::vector<int> m_loose;
};

// A value for each address, in an open-addressed table that doubles when
// half full: no allocation per entry, unlike a node-based map.
template <class Value> class AddressTable
{
public:
  explicit AddressTable(std::size_t expected = 0) { m_slots.resize(sizeFor(expected)); }

  // The address's value, made by Value() when the address is new.
  Value& operator[](const void* pKey)
  {
    if (2 * (m_count + 1) > m_slots.size())
      grow();
    Slot& slot = m_slots[slotOf(pKey)];
    if (!slot.pKey)
    {
      slot.pKey = pKey;
      ++m_count;
    }
    return slot.value;
  }
  // The address's value, or null.
  const Value* find(const void* pKey) const
  {
    const Slot& slot = m_slots[slotOf(pKey)];
    return slot.pKey ? &slot.value : nullptr;
  }

private:
  struct Slot
  {
    const void* pKey = nullptr;
    Value value = Value();
  };

  static std::size_t sizeFor(std::size_t count)
  {
    std::size_t size = 16;
    while (size < 2 * count)
      size *= 2;
    return size;
  }
  // The key's slot, or the empty slot where it would go. Null keys are
  // never filed.
  std::size_t slotOf(const void* pKey) const
  {
    const std::size_t mask = m_slots.size() - 1;
    const std::uint64_t h = std::uint64_t(std::uintptr_t(pKey) >> 4) * 0x9E3779B97F4A7C15ull;
    std::size_t slot = std::size_t(h ^ (h >> 29)) & mask;
    while (m_slots[slot].pKey && m_slots[slot].pKey != pKey)
      slot = (slot + 1) & mask;
    return slot;
  }
  void grow()
  {
    std::vector<Slot> old(2 * m_slots.size());
    old.swap(m_slots);
    for (Slot& slot : old)
      if (slot.pKey)
        m_slots[slotOf(slot.pKey)] = std::move(slot);
  }

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
};

// Adds a neighbour link; a node's first link makes room for the few a
// junction usually gives, so the vectors seldom grow again.
inline void addLink(CCurveExVec& links, CCurveEx* pNode)
{
  if (links.capacity() == 0)
    links.reserve(4);
  links.push_back(pNode);
}

// Takes out every node the test picks, in list order, each as
// CCurveExList::remove would, but finding the nodes that hold it through a
// reverse index instead of a scan of the whole list.
void removeNodesWhere(CCurveExList& list, const std::function<bool(const CCurveEx&)>& picked);
} // namespace WyTilingPrivate
