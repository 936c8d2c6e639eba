// An octree of axis-aligned boxes that holds items by index in the smallest
// node containing their box, and a container that builds one over entities.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbEntity.h"
#include "ge/GeExtents3d.h"

namespace WyBBox
{
class HALDEMOR_EXPORT CBoxTree
{
public:
  // Deeper trees are cut to this many levels below the root.
  static constexpr int kMaxDepth = 16;

  // A node over box with depth levels still below it in a tree of topDepth
  // levels. Children are made when an item first goes into them, so a tree
  // costs at most one node per item and level whatever its depth.
  CBoxTree(const OdGeExtents3d& box, int depth, int topDepth, double tol);
  CBoxTree(const CBoxTree&) = delete;
  CBoxTree& operator=(const CBoxTree&) = delete;
  ~CBoxTree();

  // Whether box lies in this node's box grown by tol on every side.
  bool isContainedInBox(const OdGeExtents3d& box, double tol) const;
  // The position of item in this node's own list, or -1.
  int findIndex(int item) const;
  // The node that now holds item: the deepest one containing box, the first
  // in octant order among equals; null when box is not in this node. The
  // depth argument is counted down and decides nothing.
  CBoxTree* insert(int item, const OdGeExtents3d& box, int depth, double tol);

  const OdGeExtents3d& extents() const { return m_extents; }
  const std::vector<int>& items() const { return m_items; }
  // Octant k's child, null until an item went into it.
  const CBoxTree* child(int k) const { return m_children[static_cast<size_t>(k)].get(); }
  // The nodes of the subtree, this one included.
  size_t nodeCount() const;

private:
  // The boxes of the eight octants, as divideBox gives them.
  std::array<OdGeExtents3d, 8> octants() const;
  // Whether box lies in outer grown by tol.
  static bool contains(const OdGeExtents3d& outer, const OdGeExtents3d& box, double tol);

  OdGeExtents3d m_extents;
  std::vector<int> m_items;
  std::array<std::unique_ptr<CBoxTree>, 8> m_children;
  int m_depth;
  int m_topDepth;
  double m_tol;
};

class HALDEMOR_EXPORT CBoxContainer
{
public:
  // Measures every item with minmaxBox and, when there is one, builds the
  // tree; depth is cut to CBoxTree::kMaxDepth.
  CBoxContainer(const std::vector<OdSmartPtr<OdDbEntity>>& entities, int depth, double tol);
  CBoxContainer(const std::vector<OdSmartPtr<OdDbCurve>>& curves, int depth, double tol);
  CBoxContainer(const CBoxContainer&) = delete;
  CBoxContainer& operator=(const CBoxContainer&) = delete;
  ~CBoxContainer();

  // The root over all valid boxes, grown by 10 tol; every item with a valid
  // box goes in. Items whose box is invalid or not finite are left out of
  // the union and get no node. Without items, or without a valid box, there
  // is no root.
  void createTree();

  const std::vector<OdSmartPtr<OdDbEntity>>& entities() const { return m_entities; }
  const std::vector<OdGeExtents3d>& boxes() const { return m_boxes; }
  const std::vector<CBoxTree*>& nodes() const { return m_nodes; }
  const CBoxTree* root() const { return m_root.get(); }
  int depth() const { return m_depth; }

private:
  void measure();

  std::vector<OdSmartPtr<OdDbEntity>> m_entities;
  std::vector<OdGeExtents3d> m_boxes;
  std::vector<CBoxTree*> m_nodes;
  std::unique_ptr<CBoxTree> m_root;
  int m_depth;
  double m_tol;
};
} // namespace WyBBox
