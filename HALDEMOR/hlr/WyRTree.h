// A binary space-partition tree of boxes (CWyRTree) with an index around it
// (CWySpatialIndex), queried with a shape (CWySpatialShape) and a visitor
// (CWySpatialContext). A node splits its box in the middle along an axis
// that cycles x, y, z down the tree; a leaf holds up to 20 items, an inner
// node the items that straddle its split plane. Items are not owned; an
// item's box is T::extents(). A bulk-built index also keeps a packed copy of
// its tree that queries walk (see WyRTreeDetail::PackedTree).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "HaldemorExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"
#include "root/OdAssert.h"

// The lower or upper half of the box along the axis.
HALDEMOR_EXPORT OdGeExtents3d makeHalf(const OdGeExtents3d& box, int axis, bool lower);
HALDEMOR_EXPORT OdGeExtents2d makeHalf(const OdGeExtents2d& box, int axis, bool lower);
// The box doubled along the axis, upwards or downwards.
HALDEMOR_EXPORT OdGeExtents3d makeDouble(const OdGeExtents3d& box, int axis, bool up);
HALDEMOR_EXPORT OdGeExtents2d makeDouble(const OdGeExtents2d& box, int axis, bool up);
// Grown by half its size on both sides in x and y (z stays).
HALDEMOR_EXPORT OdGeExtents3d makeDouble(const OdGeExtents3d& box);
HALDEMOR_EXPORT OdGeExtents2d makeDouble(const OdGeExtents2d& box);
// The cube of the box's largest side at its minimum; a point box stays.
HALDEMOR_EXPORT OdGeExtents3d makeCube(const OdGeExtents3d& box);
HALDEMOR_EXPORT OdGeExtents2d makeCube(const OdGeExtents2d& box);

class HALDEMOR_EXPORT CWySpatialShape
{
public:
  virtual bool contains(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const = 0;
  virtual bool intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const = 0;

protected:
  ~CWySpatialShape() = default;
};

class HALDEMOR_EXPORT CWySpatialShape2d
{
public:
  virtual bool contains(const OdGeExtents2d& extents) const = 0;
  virtual bool intersects(const OdGeExtents2d& extents) const = 0;

protected:
  ~CWySpatialShape2d() = default;
};

// Shapes that contain and intersect nothing.
class HALDEMOR_EXPORT CWyNoSpace : public CWySpatialShape
{
public:
  bool contains(const OdGeExtents3d&, bool, const OdGeTol&) const override { return false; }
  bool intersects(const OdGeExtents3d&, bool, const OdGeTol&) const override { return false; }
};

class HALDEMOR_EXPORT CWyNoSpace2d : public CWySpatialShape2d
{
public:
  bool contains(const OdGeExtents2d&) const override { return false; }
  bool intersects(const OdGeExtents2d&) const override { return false; }
};

// The visitor of a query. Visit answers true to end the query; the flags tell
// whether the node's box lies inside the shape and whether the node is
// smaller than the first or second size threshold.
template <class T>
class CWySpatialContext
{
public:
  virtual bool Visit(T* pItem, bool inside, bool belowFirst, bool belowSecond) = 0;
  // A node whose box the shape misses.
  virtual void OnExtentsDisjoint() {}

  double m_firstThreshold = 0.0;
  double m_secondThreshold = 0.0;

protected:
  ~CWySpatialContext() = default;
};

namespace WyRTreeDetail
{
inline double pointTol()
{
  return OdGeContext::gTol.equalPoint();
}

// The lower or upper half of the box along the axis (makeHalf).
template <class Extents>
Extents half(const Extents& box, int axis, bool lower)
{
  auto min = box.minPoint();
  auto max = box.maxPoint();
  const double mid = (min[unsigned(axis)] + max[unsigned(axis)]) / 2.0;
  (lower ? max : min)[unsigned(axis)] = mid;
  return Extents(min, max);
}

// The same for a 3D box, for the queries' way down: each coordinate is
// chosen, not written over, so that no stored part is read back at once.
inline OdGeExtents3d half(const OdGeExtents3d& box, int axis, bool lower)
{
  const OdGePoint3d& min = box.minPoint();
  const OdGePoint3d& max = box.maxPoint();
  const double mid = (min[unsigned(axis)] + max[unsigned(axis)]) / 2.0;
  const bool x = axis == 0, y = axis == 1, z = axis == 2;
  return OdGeExtents3d(OdGePoint3d(x && !lower ? mid : min.x, y && !lower ? mid : min.y, z && !lower ? mid : min.z),
                       OdGePoint3d(x && lower ? mid : max.x, y && lower ? mid : max.y, z && lower ? mid : max.z));
}

inline double diagonal(const OdGeExtents3d& box)
{
  return (box.maxPoint() - box.minPoint()).length();
}

inline char nextAxis(char axis)
{
  return char((axis + 1) % 3);
}

// Whether outer holds inner within the point tolerance on every axis.
inline bool holds(const OdGeExtents3d& outer, const OdGeExtents3d& inner)
{
  const double p = pointTol();
  for (unsigned int a = 0; a < 3; ++a)
    if (!(outer.minPoint()[a] <= inner.minPoint()[a] + p && inner.maxPoint()[a] - p <= outer.maxPoint()[a]))
      return false;
  return true;
}

inline bool finite(const OdGeExtents3d& box)
{
  for (unsigned int a = 0; a < 3; ++a)
    if (!std::isfinite(box.minPoint()[a]) || !std::isfinite(box.maxPoint()[a]))
      return false;
  return true;
}

// 0 wholly below the middle of the node's box, 1 wholly above, -1 across it
// (or unordered).
inline int sideOf(const OdGeExtents3d& node, const OdGeExtents3d& box, char axis)
{
  const unsigned int a = unsigned(axis);
  const double mid = (node.minPoint()[a] + node.maxPoint()[a]) / 2.0;
  const double p = pointTol();
  if (box.maxPoint()[a] < mid - p)
    return 0;
  if (box.minPoint()[a] > mid + p)
    return 1;
  return -1;
}

// The visit by the thresholds of a node of the given size: below the first or
// second one a true answer ends at once, otherwise it is remembered in ended.
template <class T>
bool visitEnds(CWySpatialContext<T>* pContext, T* pItem, bool inside, double size, bool& ended)
{
  if (pContext->m_firstThreshold > size)
    return pContext->Visit(pItem, inside, true, true);
  if (pContext->m_secondThreshold > size)
    return pContext->Visit(pItem, inside, false, true);
  ended = pContext->Visit(pItem, inside, false, false) || ended;
  return false;
}

// The hits of one node: on the stack unless there are many.
class PackedHits
{
public:
  void add(std::uint32_t item)
  {
    if (m_count == kLocal && m_more.empty())
      m_more.assign(m_local, m_local + kLocal);
    if (m_more.empty())
      m_local[m_count] = item;
    else
      m_more.push_back(item);
    ++m_count;
  }
  std::uint32_t* begin() { return m_more.empty() ? m_local : m_more.data(); }
  std::uint32_t* end() { return begin() + m_count; }

private:
  static constexpr std::size_t kLocal = 64;
  std::uint32_t m_local[kLocal];
  std::size_t m_count = 0;
  std::vector<std::uint32_t> m_more;
};

// The read-only copy of a tree that queries walk: the nodes depth first in one
// array, so that child 0 follows its parent and a node's items run up to the
// next node's. A node holds no box: a query halves its parent's on the way
// down, and a parent marks its children that are empty leaves, so that
// neither is read. Each item's box is copied next to the other boxes of its
// node, and a node's items are packed into groups of at most kGroup
// (sort-tile-recursive on the two axes across the node's split plane, then
// groups of groups), so that a query skips whole groups of the items that
// straddle a split plane instead of testing each. Hits are visited in the
// node's item order. A group is skipped when the shape misses its box, so a
// shape must meet every box that holds a box it meets. Indices are 32-bit,
// with room for 2^30 nodes.
template <class T>
class PackedTree
{
public:
  static constexpr std::uint32_t kGroup = 8;

  bool isEmpty() const { return m_nodes.empty(); }
  void reserve(std::size_t items)
  {
    m_items.reserve(items);
    m_boxes.reserve(items);
    m_entryItems.reserve(items);
    m_groups.reserve(items / 4);
    m_nodes.reserve(items / 8 + 2);
  }
  void clear()
  {
    m_nodes = {};
    m_items = {};
    m_boxes = {};
    m_entryItems = {};
    m_groups = {};
  }

  // The root's box and split axis, before the first node.
  void start(const OdGeExtents3d& box, char axis)
  {
    m_box = box;
    m_axis = axis;
  }

  // Appends a node with the picked items, in order; its children follow
  // (child 0 at once, child 1 from markHigh); finish after the last node.
  std::uint32_t openNode(const std::uint32_t* picks, std::size_t count, const OdGeExtents3d* boxes,
                         T* const* items)
  {
    const std::uint32_t node = std::uint32_t(m_nodes.size()), first = std::uint32_t(m_items.size());
    m_sorting.clear();
    for (std::size_t k = 0; k < count; ++k)
    {
      m_sorting.push_back({boxes[picks[k]], std::uint32_t(m_items.size())});
      m_items.push_back(items[picks[k]]);
    }
    packEntries();
    for (const Entry& entry : m_sorting)
    {
      m_boxes.push_back(entry.box);
      m_entryItems.push_back(entry.item);
    }
    m_nodes.push_back({first, std::uint32_t(m_groups.size()), groupEntries(first), 0});
    return node;
  }
  // Child 1 of the node starts here; child 0 ended, and whether it is an
  // empty leaf is known.
  void markHigh(std::uint32_t node)
  {
    m_nodes[node].high = std::uint32_t(m_nodes.size()) | (isEmptyLeaf(node + 1) ? kEmptyLow : 0u);
  }
  void closeHigh(std::uint32_t node)
  {
    if (isEmptyLeaf(m_nodes[node].high & kIndex))
      m_nodes[node].high |= kEmptyHigh;
  }
  // A tree written in one go leaves no subtree to others.
  bool delegates(const OdGeExtents3d&, char, std::size_t, std::size_t) { return false; }

  // Appends a tree written apart (unfinished) as the subtree that starts here.
  void append(const PackedTree& part)
  {
    const std::uint32_t nodes = std::uint32_t(m_nodes.size()), items = std::uint32_t(m_items.size()),
                        groups = std::uint32_t(m_groups.size());
    for (Node node : part.m_nodes)
    {
      node.itemBegin += items;
      node.groupFirst += groups;
      node.groupTop += groups;
      if (node.high & kIndex)
        node.high += nodes;
      m_nodes.push_back(node);
    }
    m_items.insert(m_items.end(), part.m_items.begin(), part.m_items.end());
    m_boxes.insert(m_boxes.end(), part.m_boxes.begin(), part.m_boxes.end());
    for (const std::uint32_t item : part.m_entryItems)
      m_entryItems.push_back(item + items);
    for (Group group : part.m_groups)
    {
      const std::uint32_t offset = group.overEntries ? items : groups;
      group.begin += offset;
      group.end += offset;
      m_groups.push_back(group);
    }
  }

  // Closes the node list with one that only marks where the last node ends.
  void finish() { m_nodes.push_back({std::uint32_t(m_items.size()), std::uint32_t(m_groups.size()), 0, 0}); }

  const OdGeExtents3d& box() const { return m_box; }
  char axis() const { return m_axis; }
  std::uint32_t high(std::uint32_t node) const { return m_nodes[node].high & kIndex; }
  T* const* itemsBegin(std::uint32_t node) const { return m_items.data() + m_nodes[node].itemBegin; }
  T* const* itemsEnd(std::uint32_t node) const { return m_items.data() + m_nodes[node + 1].itemBegin; }

  // As CWyRTree::query of the root.
  template <class Shape>
  bool query(const Shape& shape, CWySpatialContext<T>* pContext) const
  {
    return !isEmptyLeaf(0) && query(0, m_box, m_axis, shape, pContext);
  }

private:
  static constexpr std::uint32_t kIndex = 0x3fffffffu;
  static constexpr std::uint32_t kEmptyLow = 0x40000000u;
  static constexpr std::uint32_t kEmptyHigh = 0x80000000u;

  struct Node
  {
    std::uint32_t itemBegin;  // into m_items, up to the next node's
    std::uint32_t groupFirst; // the node's groups, lowest level first, up to the next node's
    std::uint32_t groupTop;   // the first of its top level
    std::uint32_t high;       // child 1 (0 for a leaf) and the empty-leaf marks of the children
  };
  struct Entry
  {
    OdGeExtents3d box;
    std::uint32_t item; // into m_items
  };
  struct alignas(64) Group
  {
    OdGeExtents3d box;
    std::uint32_t begin, end; // into m_boxes or, above the lowest level, m_groups
    bool overEntries;
  };

  bool isEmptyLeaf(std::uint32_t node) const
  {
    return !(m_nodes[node].high & kIndex) && m_nodes[node].itemBegin == itemCount(node);
  }
  // Where the node's items end: at the next node's, or at the end for the
  // last node while it is written.
  std::uint32_t itemCount(std::uint32_t node) const
  {
    return node + 1 < m_nodes.size() ? m_nodes[node + 1].itemBegin : std::uint32_t(m_items.size());
  }

  // The node on the box, split along the axis.
  template <class Shape>
  bool query(std::uint32_t index, const OdGeExtents3d& box, char axis, const Shape& shape,
             CWySpatialContext<T>* pContext) const
  {
    const OdGeTol& tol = OdGeContext::gTol;
    if (shape.contains(box, false, tol))
      return traverse(index, box, axis, pContext);
    if (!shape.intersects(box, false, tol))
    {
      pContext->OnExtentsDisjoint();
      return false;
    }
    bool ended = false;
    if (visitHits(index, box, shape, pContext, ended))
      return true;
    const std::uint32_t high = m_nodes[index].high;
    if (!(high & kIndex))
      return ended;
    const char next = nextAxis(axis);
    const bool low = !(high & kEmptyLow) && query(index + 1, half(box, axis, true), next, shape, pContext);
    if ((low || ended) && pContext->m_secondThreshold > diagonal(box))
      return true;
    const bool up = !(high & kEmptyHigh) && query(high & kIndex, half(box, axis, false), next, shape, pContext);
    return low || ended || up;
  }

  // As CWyRTree::traverse of the node.
  bool traverse(std::uint32_t index, const OdGeExtents3d& box, char axis, CWySpatialContext<T>* pContext) const
  {
    bool ended = false;
    const double size = diagonal(box);
    for (T* const* ppItem = itemsBegin(index); ppItem != itemsEnd(index); ++ppItem)
      if (visitEnds(pContext, *ppItem, true, size, ended))
        return true;
    const std::uint32_t high = m_nodes[index].high;
    if (!(high & kIndex))
      return ended;
    const char next = nextAxis(axis);
    if (!(high & kEmptyLow))
      ended = traverse(index + 1, half(box, axis, true), next, pContext) || ended;
    if (!(high & kEmptyHigh))
      ended = traverse(high & kIndex, half(box, axis, false), next, pContext) || ended;
    return ended;
  }

  // The sum of the box's bounds on the axis; the ones that are no number last.
  static double centreKey(const OdGeExtents3d& box, unsigned int axis)
  {
    const double sum = box.minPoint()[axis] + box.maxPoint()[axis];
    return std::isnan(sum) ? std::numeric_limits<double>::infinity() : sum;
  }

  // Orders the node's entries into groups of kGroup neighbours: slices along
  // the axis on which their centres spread most, as many as make the tiles
  // about square against the axis they spread next most on, each slice
  // sorted along that one. The straddlers of a split plane spread little
  // across it, and those of a flat drawing lie along a line.
  void packEntries()
  {
    const std::size_t count = m_sorting.size();
    if (count <= kGroup)
      return;
    double spread[3];
    for (unsigned int a = 0; a < 3; ++a)
    {
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (const Entry& entry : m_sorting)
      {
        const double key = centreKey(entry.box, a);
        if (std::isfinite(key))
          lo = std::min(lo, key), hi = std::max(hi, key);
      }
      spread[a] = hi > lo ? hi - lo : 0.0;
    }
    unsigned int major = 0;
    for (unsigned int a = 1; a < 3; ++a)
      if (spread[a] > spread[major])
        major = a;
    const unsigned int minor = spread[(major + 1) % 3] >= spread[(major + 2) % 3] ? (major + 1) % 3 : (major + 2) % 3;
    const auto by = [](unsigned int a) {
      return [a](const Entry& l, const Entry& r) { return centreKey(l.box, a) < centreKey(r.box, a); };
    };
    std::sort(m_sorting.begin(), m_sorting.end(), by(major));
    const double groups = double((count + kGroup - 1) / kGroup);
    const double slices = spread[minor] > 0.0 ? std::ceil(std::sqrt(groups * spread[major] / spread[minor])) : groups;
    const std::size_t slice = kGroup * std::size_t(std::ceil(groups / std::min(groups, slices)));
    for (std::size_t k = 0; k < count; k += slice)
      std::sort(m_sorting.begin() + std::ptrdiff_t(k), m_sorting.begin() + std::ptrdiff_t(std::min(count, k + slice)),
                by(minor));
  }

  // Levels of groups over the entries from first until at most kGroup
  // remain; the first of the top level.
  std::uint32_t groupEntries(std::uint32_t first)
  {
    std::uint32_t begin = first, end = std::uint32_t(m_boxes.size());
    bool overEntries = true;
    while (end - begin > (overEntries ? 0u : kGroup))
    {
      const std::uint32_t level = std::uint32_t(m_groups.size());
      for (std::uint32_t k = begin; k < end; k += kGroup)
        m_groups.push_back(groupOf(k, std::min(end, k + kGroup), overEntries));
      begin = level;
      end = std::uint32_t(m_groups.size());
      overEntries = false;
    }
    return overEntries ? std::uint32_t(m_groups.size()) : begin;
  }

  // The box of the members; a bound that is no number makes the box endless
  // that way.
  Group groupOf(std::uint32_t begin, std::uint32_t end, bool overEntries) const
  {
    const double inf = std::numeric_limits<double>::infinity();
    OdGePoint3d lo(inf, inf, inf), hi(-inf, -inf, -inf);
    for (std::uint32_t k = begin; k < end; ++k)
    {
      const OdGeExtents3d& box = overEntries ? m_boxes[k] : m_groups[k].box;
      for (unsigned int a = 0; a < 3; ++a)
      {
        lo[a] = std::isnan(box.minPoint()[a]) ? -inf : std::min(lo[a], box.minPoint()[a]);
        hi[a] = std::isnan(box.maxPoint()[a]) ? inf : std::max(hi[a], box.maxPoint()[a]);
      }
    }
    return {OdGeExtents3d(lo, hi), begin, end, overEntries};
  }

  // The node's items whose boxes the shape meets, visited in item order.
  template <class Shape>
  bool visitHits(std::uint32_t index, const OdGeExtents3d& box, const Shape& shape, CWySpatialContext<T>* pContext,
                 bool& ended) const
  {
    PackedHits hits;
    collect(m_nodes[index].groupTop, m_nodes[index + 1].groupFirst, shape, hits);
    if (hits.begin() == hits.end())
      return false;
    std::sort(hits.begin(), hits.end());
    const double size = diagonal(box);
    for (const std::uint32_t item : hits)
      if (visitEnds(pContext, m_items[item], false, size, ended))
        return true;
    return false;
  }

  template <class Shape>
  void collect(std::uint32_t begin, std::uint32_t end, const Shape& shape, PackedHits& hits) const
  {
    const OdGeTol& tol = OdGeContext::gTol;
    for (std::uint32_t g = begin; g < end; ++g)
    {
      const Group& group = m_groups[g];
      if (!shape.intersects(group.box, false, tol))
        continue;
      if (!group.overEntries)
        collect(group.begin, group.end, shape, hits);
      else
        for (std::uint32_t e = group.begin; e < group.end; ++e)
          if (shape.intersects(m_boxes[e], false, tol))
            hits.add(m_entryItems[e]);
    }
  }

  OdGeExtents3d m_box;
  char m_axis = 0;
  std::vector<Node> m_nodes;
  std::vector<T*> m_items;
  std::vector<OdGeExtents3d> m_boxes; // a node's entries, in group order
  std::vector<std::uint32_t> m_entryItems;
  std::vector<Group> m_groups;
  std::vector<Entry> m_sorting; // the entries of the node being packed
};
} // namespace WyRTreeDetail

template <class T>
class CWyRTree
{
public:
  explicit CWyRTree(const OdGeExtents3d& box)
    : m_box(box), m_size(WyRTreeDetail::diagonal(box))
  {
  }
  ~CWyRTree()
  {
    delete m_children[0];
    delete m_children[1];
  }
  CWyRTree(const CWyRTree&) = delete;
  CWyRTree& operator=(const CWyRTree&) = delete;

  void insert(T* pItem, char axis, unsigned char depth)
  {
    CWyRTree* pNode = this;
    for (;;)
    {
      if (pNode->isLeaf() && pNode->m_items.size() < kLeafCapacity)
        return pNode->m_items.append(pItem), void();
      const int side = pNode->sideOf(*pItem, axis);
      if (side < 0)
        return pNode->m_items.append(pItem), void();
      if (pNode->isLeaf())
      {
        pNode->subdivide(axis, depth);
        if (pNode->isLeaf())
          pNode->createSubTree(axis);
      }
      pNode = pNode->m_children[side];
      axis = WyRTreeDetail::nextAxis(axis);
      ++depth;
    }
  }

  // Moves the items that lie wholly on one side of the split plane into that
  // child.
  void subdivide(char axis, unsigned char depth)
  {
    OdArray<T*, OdMemoryAllocator<T*>> stayers;
    for (T* pItem : m_items)
    {
      const int side = sideOf(*pItem, axis);
      if (side < 0)
      {
        stayers.append(pItem);
        continue;
      }
      if (isLeaf())
        createSubTree(axis);
      m_children[side]->insert(pItem, WyRTreeDetail::nextAxis(axis), (unsigned char)(depth + 1));
    }
    m_items = stayers;
  }

  void createSubTree(char axis)
  {
    if (!isLeaf())
      ODA_FAIL_M("_children[0] == 0 && _children[1] == 0");
    delete m_children[0];
    delete m_children[1];
    m_children[0] = new CWyRTree(makeHalf(m_box, axis, true));
    m_children[1] = new CWyRTree(makeHalf(m_box, axis, false));
  }

  // Visits the items whose boxes the shape may touch; true when a visit ended
  // the query.
  bool query(const CWySpatialShape& shape, unsigned char depth, CWySpatialContext<T>* pContext) const
  {
    if (isLeaf() && m_items.isEmpty())
      return false;
    const OdGeTol& tol = OdGeContext::gTol;
    if (shape.contains(m_box, false, tol))
      return traverse(pContext);
    if (!shape.intersects(m_box, false, tol))
    {
      pContext->OnExtentsDisjoint();
      return false;
    }
    bool ended = false;
    for (T* pItem : m_items)
    {
      if (!shape.intersects(pItem->extents(), false, tol))
        continue;
      if (visitEnds(pContext, pItem, false, ended))
        return true;
    }
    if (isLeaf())
      return ended;
    const bool low = m_children[0]->query(shape, (unsigned char)(depth + 1), pContext);
    if ((low || ended) && pContext->m_secondThreshold > m_size)
      return true;
    const bool high = m_children[1]->query(shape, (unsigned char)(depth + 1), pContext);
    return low || ended || high;
  }

  // Visits every item of the subtree.
  bool traverse(CWySpatialContext<T>* pContext) const
  {
    bool ended = false;
    for (T* pItem : m_items)
      if (visitEnds(pContext, pItem, true, ended))
        return true;
    for (const CWyRTree* pChild : m_children)
      if (pChild)
        ended = pChild->traverse(pContext) || ended;
    return ended;
  }

  const OdGeExtents3d& extents() const { return m_box; }
  const CWyRTree* child(int index) const { return m_children[index]; }
  unsigned int itemCount() const { return m_items.size(); }

  static const unsigned int kLeafCapacity = 20;

private:
  template <class>
  friend class CWySpatialIndex;

  bool isLeaf() const { return !m_children[0]; }

  int sideOf(const T& item, char axis) const { return WyRTreeDetail::sideOf(m_box, item.extents(), axis); }

  bool visitEnds(CWySpatialContext<T>* pContext, T* pItem, bool inside, bool& ended) const
  {
    return WyRTreeDetail::visitEnds(pContext, pItem, inside, m_size, ended);
  }

  CWyRTree* m_children[2] = {nullptr, nullptr};
  OdArray<T*, OdMemoryAllocator<T*>> m_items;
  OdGeExtents3d m_box;
  double m_size;
};

template <class T>
class CWySpatialIndex
{
public:
  // In bulk mode insertions are only gathered until buildTree.
  explicit CWySpatialIndex(bool bulk = true) : m_bulk(bulk) { m_pending.reserve(1); }
  virtual ~CWySpatialIndex() { delete m_pRoot; }
  CWySpatialIndex(const CWySpatialIndex&) = delete;
  CWySpatialIndex& operator=(const CWySpatialIndex&) = delete;

  void insert(T* pItem)
  {
    if (!m_bulk)
      return insertIntoTree(pItem);
    const OdGeExtents3d& box = pItem->extents();
    ODA_ASSERT(box.isValidExtents());
    if (m_pendingBox.isValidExtents())
      m_pendingBox.addExt(box);
    else
      m_pendingBox = box;
    m_pending.append(pItem);
    m_pendingBoxes.push_back(box);
    ++m_count;
  }

  // Runs work(0) … work(count − 1), on any threads, and returns when all
  // have ended.
  using RunAll = std::function<void(std::size_t count, const std::function<void(std::size_t)>& work)>;

  // Builds the tree once from the gathered items, on their union box grown
  // so that no root growth happens while building. The tree is the one that
  // inserting the items in order gives, made by splitting the whole list
  // node by node into its packed copy; the tree of nodes is made from that
  // copy when asked for. With runAll the subtrees below the top levels are
  // made on its threads.
  void buildTree(const RunAll& runAll = RunAll())
  {
    m_bulk = false;
    if (m_pending.isEmpty())
      return;
    const OdGeExtents3d box = rootBox(m_pendingBox);
    m_count = 0;
    if (holdsAll(box))
      buildInBulk(box, runAll);
    else
    {
      m_pRoot = new CWyRTree<T>(box);
      for (T* pItem : m_pending)
        insertIntoTree(pItem);
    }
    m_pending.clear();
    m_pendingBoxes = {};
  }

  // Builds the tree first when still gathering. A shape of a final class
  // is tested without virtual calls.
  template <class Shape>
  bool query(const Shape& shape, CWySpatialContext<T>* pContext)
  {
    if (m_bulk)
      buildTree();
    if (m_count == 0)
      return false;
    return m_packed.isEmpty() ? m_pRoot->query(shape, 0, pContext) : m_packed.query(shape, pContext);
  }

  int count() const { return m_count; }
  // Made from the packed copy on the first call, so not to be called while
  // other threads query.
  const CWyRTree<T>* root() const
  {
    if (!m_pRoot && !m_packed.isEmpty())
      m_pRoot = unpacked(0, m_packed.box(), m_packed.axis());
    return m_pRoot;
  }
  char rootAxis() const { return m_rootAxis; }

private:
  static OdGeExtents3d rootBox(const OdGeExtents3d& items)
  {
    OdGeExtents3d box = items;
    if ((box.maxPoint() - box.minPoint()).length() < 1.0)
    {
      const OdGePoint3d centre = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
      const OdGeVector3d half(0.5, 0.5, 0.5);
      box.set(centre - half, centre + half);
    }
    return makeCube(makeDouble(box));
  }

  // Whether inserting the gathered items would never grow the root.
  bool holdsAll(const OdGeExtents3d& root) const
  {
    if (!WyRTreeDetail::finite(root))
      return false;
    for (const OdGeExtents3d& box : m_pendingBoxes)
      if (WyRTreeDetail::finite(box) && !WyRTreeDetail::holds(root, box))
        return false;
    return true;
  }

  // The work lists of the bulk build, one slot per item.
  struct Bulk
  {
    std::uint32_t* picks;
    std::uint32_t* scratch;
    signed char* sides;
  };

  // The top levels of a tree built on several threads: its steps in order,
  // and the subtrees below them, each written into a part of its own.
  class Plan
  {
  public:
    explicit Plan(std::size_t grain) : m_grain(grain) {}

    bool delegates(const OdGeExtents3d& box, char axis, std::size_t begin, std::size_t count)
    {
      if (count > m_grain)
        return false;
      m_steps.push_back({kSubtree, std::uint32_t(parts.size()), nullptr, 0});
      parts.push_back({box, axis, begin, count, {}});
      return true;
    }
    std::uint32_t openNode(const std::uint32_t* picks, std::size_t count, const OdGeExtents3d*, T* const*)
    {
      m_steps.push_back({kNode, m_nodes, picks, count});
      return m_nodes++;
    }
    void markHigh(std::uint32_t node) { m_steps.push_back({kHigh, node, nullptr, 0}); }
    void closeHigh(std::uint32_t node) { m_steps.push_back({kCloseHigh, node, nullptr, 0}); }

    // Writes the steps, with the parts, into the tree.
    void replay(WyRTreeDetail::PackedTree<T>& tree, const OdGeExtents3d* boxes, T* const* items) const
    {
      std::vector<std::uint32_t> written(m_nodes);
      for (const Step& step : m_steps)
        if (step.kind == kNode)
          written[step.index] = tree.openNode(step.picks, step.count, boxes, items);
        else if (step.kind == kSubtree)
          tree.append(parts[step.index].tree);
        else if (step.kind == kHigh)
          tree.markHigh(written[step.index]);
        else
          tree.closeHigh(written[step.index]);
    }

    struct Part
    {
      OdGeExtents3d box;
      char axis;
      std::size_t begin, count;
      WyRTreeDetail::PackedTree<T> tree;
    };
    std::vector<Part> parts;

  private:
    enum Kind
    {
      kNode,
      kSubtree,
      kHigh,
      kCloseHigh
    };
    struct Step
    {
      Kind kind;
      std::uint32_t index; // the node or the part
      const std::uint32_t* picks; // a node's items
      std::size_t count;
    };
    std::size_t m_grain;
    std::uint32_t m_nodes = 0;
    std::vector<Step> m_steps;
  };

  void buildInBulk(const OdGeExtents3d& root, const RunAll& runAll)
  {
    const std::size_t count = m_pendingBoxes.size();
    std::vector<std::uint32_t> picks(count), scratch(count);
    std::vector<signed char> sides(count);
    for (std::size_t k = 0; k < count; ++k)
      picks[k] = std::uint32_t(k);
    const Bulk bulk{picks.data(), scratch.data(), sides.data()};
    m_packed.reserve(count);
    m_packed.start(root, m_rootAxis);
    if (!runAll)
      fill(m_packed, root, m_rootAxis, bulk, 0, count);
    else
    {
      // Parts small enough to spread over the threads, large enough to pay.
      Plan plan(std::max<std::size_t>(kPartItems, count / 32));
      fill(plan, root, m_rootAxis, bulk, 0, count);
      runAll(plan.parts.size(), [&](std::size_t k) {
        auto& part = plan.parts[k];
        fill(part.tree, part.box, part.axis, bulk, part.begin, part.count);
      });
      plan.replay(m_packed, m_pendingBoxes.data(), m_pending.getPtr());
    }
    m_packed.finish();
    m_count = int(count);
  }

  static constexpr std::size_t kPartItems = 2048;

  // Writes the node on the box with the picks [begin, begin + count) as
  // inserting them in order into an empty leaf would make it: a leaf while
  // every item beyond the leaf capacity straddles, else the straddlers stay
  // and the others go, in order, to the child of their side. Uses only the
  // slots [begin, begin + count) of the work lists.
  template <class Sink>
  void fill(Sink& sink, const OdGeExtents3d& box, char axis, const Bulk& bulk, std::size_t begin,
            std::size_t count) const
  {
    if (sink.delegates(box, axis, begin, count))
      return;
    std::uint32_t* const picks = bulk.picks + begin;
    std::uint32_t* const scratch = bulk.scratch + begin;
    signed char* const sides = bulk.sides + begin;
    std::size_t k = CWyRTree<T>::kLeafCapacity;
    while (k < count && WyRTreeDetail::sideOf(box, m_pendingBoxes[picks[k]], axis) < 0)
      ++k;
    const bool leaf = k >= count;
    std::size_t at[3] = {count, 0, 0};
    if (!leaf)
    {
      at[0] = 0;
      for (std::size_t i = 0; i < count; ++i)
        ++at[1 + (sides[i] = (signed char)WyRTreeDetail::sideOf(box, m_pendingBoxes[picks[i]], axis))];
    }
    // All on one side, as below a split plane that misses a flat drawing,
    // leaves the picks in order.
    if (!leaf && at[0] != count && at[1] != count && at[2] != count)
    {
      std::size_t next[3] = {0, at[0], at[0] + at[1]};
      for (std::size_t i = 0; i < count; ++i)
        scratch[next[1 + sides[i]]++] = picks[i];
      std::copy(scratch, scratch + count, picks);
    }
    const std::uint32_t node = sink.openNode(picks, at[0], m_pendingBoxes.data(), m_pending.getPtr());
    if (leaf)
      return;
    const char nextAxis = WyRTreeDetail::nextAxis(axis);
    fill(sink, WyRTreeDetail::half(box, axis, true), nextAxis, bulk, begin + at[0], at[1]);
    sink.markHigh(node);
    fill(sink, WyRTreeDetail::half(box, axis, false), nextAxis, bulk, begin + at[0] + at[1], at[2]);
    sink.closeHigh(node);
  }

  // The tree of nodes of the packed node on the box.
  CWyRTree<T>* unpacked(std::uint32_t index, const OdGeExtents3d& box, char axis) const
  {
    auto* pNode = new CWyRTree<T>(box);
    for (T* const* ppItem = m_packed.itemsBegin(index); ppItem != m_packed.itemsEnd(index); ++ppItem)
      pNode->m_items.append(*ppItem);
    if (const std::uint32_t high = m_packed.high(index))
    {
      const char next = WyRTreeDetail::nextAxis(axis);
      pNode->m_children[0] = unpacked(index + 1, WyRTreeDetail::half(box, axis, true), next);
      pNode->m_children[1] = unpacked(high, WyRTreeDetail::half(box, axis, false), next);
    }
    return pNode;
  }

  void insertIntoTree(T* pItem)
  {
    root();
    m_packed.clear();
    const OdGeExtents3d& box = pItem->extents();
    if (!m_pRoot)
      m_pRoot = new CWyRTree<T>(rootBox(box));
    // A box that is not finite goes into the root as it is: growing could
    // never hold it.
    while (WyRTreeDetail::finite(box) && !WyRTreeDetail::holds(m_pRoot->m_box, box))
      growRoot(box);
    m_pRoot->insert(pItem, m_rootAxis, 0);
    ++m_count;
  }

  // One level up, towards the item, on the axis before the root's.
  void growRoot(const OdGeExtents3d& item)
  {
    ODA_ASSERT(m_pRoot->m_box.isValidExtents());
    m_rootAxis = char((m_rootAxis + 2) % 3);
    const unsigned int a = unsigned(m_rootAxis);
    const bool up = item.maxPoint()[a] > m_pRoot->m_box.maxPoint()[a];
    auto* pNewRoot = new CWyRTree<T>(makeDouble(m_pRoot->m_box, m_rootAxis, up));
    pNewRoot->m_children[up ? 0 : 1] = m_pRoot;
    pNewRoot->m_children[up ? 1 : 0] = new CWyRTree<T>(makeHalf(pNewRoot->m_box, m_rootAxis, !up));
    m_pRoot = pNewRoot;
  }

  // Made from the packed copy when first asked for.
  mutable CWyRTree<T>* m_pRoot = nullptr;
  char m_rootAxis = 0;
  OdArray<T*, OdMemoryAllocator<T*>> m_pending;
  bool m_bulk;
  OdGeExtents3d m_pendingBox;
  int m_count = 0;
  // The gathered boxes, read once, for the bulk build.
  std::vector<OdGeExtents3d> m_pendingBoxes;
  // Empty unless the tree was built in bulk and nothing was inserted since.
  WyRTreeDetail::PackedTree<T> m_packed;
};
