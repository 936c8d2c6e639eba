// A binary space-partition tree of boxes (CWyRTree) with an index around it
// (CWySpatialIndex), queried with a shape (CWySpatialShape) and a visitor
// (CWySpatialContext). A node splits its box in the middle along an axis
// that cycles x, y, z down the tree; a leaf holds up to 20 items, an inner
// node the items that straddle its split plane. Items are not owned; an
// item's box is T::extents().
#pragma once
#include <algorithm>
#include <cmath>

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
} // namespace WyRTreeDetail

template <class T>
class CWyRTree
{
public:
  explicit CWyRTree(const OdGeExtents3d& box)
    : m_box(box), m_size((box.maxPoint() - box.minPoint()).length())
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

  // 0 wholly below the middle, 1 wholly above, -1 across it (or unordered).
  int sideOf(const T& item, char axis) const
  {
    const double mid = (m_box.minPoint()[unsigned(axis)] + m_box.maxPoint()[unsigned(axis)]) / 2.0;
    const double p = WyRTreeDetail::pointTol();
    const OdGeExtents3d& box = item.extents();
    if (box.maxPoint()[unsigned(axis)] < mid - p)
      return 0;
    if (box.minPoint()[unsigned(axis)] > mid + p)
      return 1;
    return -1;
  }

  // The visit by the thresholds: below the first or second one a true answer
  // ends at once, otherwise it is remembered in ended.
  bool visitEnds(CWySpatialContext<T>* pContext, T* pItem, bool inside, bool& ended) const
  {
    if (pContext->m_firstThreshold > m_size)
      return pContext->Visit(pItem, inside, true, true);
    if (pContext->m_secondThreshold > m_size)
      return pContext->Visit(pItem, inside, false, true);
    ended = pContext->Visit(pItem, inside, false, false) || ended;
    return false;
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
    ++m_count;
  }

  // Builds the tree once from the gathered items, on their union box grown
  // so that no root growth happens while building.
  void buildTree()
  {
    m_bulk = false;
    if (m_pending.isEmpty())
      return;
    if (!m_pRoot)
      m_pRoot = new CWyRTree<T>(rootBox(m_pendingBox));
    m_count = 0;
    for (T* pItem : m_pending)
      insertIntoTree(pItem);
    m_pending.clear();
  }

  // Builds the tree first when still gathering.
  bool query(const CWySpatialShape& shape, CWySpatialContext<T>* pContext)
  {
    if (m_bulk)
      buildTree();
    return m_count != 0 && m_pRoot->query(shape, 0, pContext);
  }

  int count() const { return m_count; }
  const CWyRTree<T>* root() const { return m_pRoot; }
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

  void insertIntoTree(T* pItem)
  {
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

  CWyRTree<T>* m_pRoot = nullptr;
  char m_rootAxis = 0;
  OdArray<T*, OdMemoryAllocator<T*>> m_pending;
  bool m_bulk;
  OdGeExtents3d m_pendingBox;
  int m_count = 0;
};
