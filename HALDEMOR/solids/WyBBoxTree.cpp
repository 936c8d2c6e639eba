/*
 * Sorts entities into an octree by their boxes. CBoxContainer measures each entity, builds a root
 * around the usable boxes and inserts the entity indices one by one; CBoxTree passes an index down
 * to the deepest node that takes its box, creating children on demand. The index is the link
 * between m_entities, m_boxes, m_nodes and the items in the tree, so these must keep the same
 * order.
 */
#include "solids/WyBBoxTree.h"

#include <algorithm>
#include <cmath>

#include "solids/WyBBox.h"
#include "solids/WyBBoxClip.h"

namespace WyBBox
{
namespace
{
bool isUsable(const OdGeExtents3d& box)
{
  for (unsigned i = 0; i < 3; ++i)
    if (!std::isfinite(box.minPoint()[i]) || !std::isfinite(box.maxPoint()[i]))
      return false;
  return box.isValidExtents();
}

// Caps the depth from above only; zero or less makes a node that never divides. The constructor
// cuts both depths alike, so the root still has m_depth equal to m_topDepth.
int cutDepth(int depth)
{
  return std::min(depth, CBoxTree::kMaxDepth);
}
} // namespace

CBoxTree::CBoxTree(const OdGeExtents3d& box, int depth, int topDepth, double tol)
  : m_extents(box), m_depth(cutDepth(depth)), m_topDepth(cutDepth(topDepth)), m_tol(tol)
{
}

CBoxTree::~CBoxTree() = default;

// The tolerance makes up for the inset of the octants: with tol 0.1, a box from 0 to 4 fits an
// octant from 0.1 to 4.9.
bool CBoxTree::contains(const OdGeExtents3d& outer, const OdGeExtents3d& box, double tol)
{
  for (unsigned i = 0; i < 3; ++i)
    if (!(box.minPoint()[i] + tol >= outer.minPoint()[i] && outer.maxPoint()[i] >= box.maxPoint()[i] - tol))
      return false;
  return true;
}

bool CBoxTree::isContainedInBox(const OdGeExtents3d& box, double tol) const
{
  return contains(m_extents, box, tol);
}

int CBoxTree::findIndex(int item) const
{
  const auto it = std::find(m_items.begin(), m_items.end(), item);
  return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

std::array<OdGeExtents3d, 8> CBoxTree::octants() const
{
  std::array<OdGeExtents3d, 8> boxes;
  // Only the root's division is off centre.
  divideBox(m_extents, boxes.data(), m_depth == m_topDepth, m_tol);
  return boxes;
}

// Returns the node that took the item, or null when the box does not fit this node. A box that
// fits no octant, such as one across the division point, stays here.
CBoxTree* CBoxTree::insert(int item, const OdGeExtents3d& box, int depth, double tol)
{
  if (!isContainedInBox(box, tol))
    return nullptr;
  if (m_depth >= 1)
  {
    const std::array<OdGeExtents3d, 8> boxes = octants();
    for (size_t k = 0; k < 8; ++k)
    {
      std::unique_ptr<CBoxTree>& pChild = m_children[k];
      if (pChild)
      {
        if (CBoxTree* pNode = pChild->insert(item, box, depth - 1, tol))
          return pNode;
      }
      else if (contains(boxes[k], box, tol))
      {
        pChild = std::make_unique<CBoxTree>(boxes[k], m_depth - 1, m_topDepth, m_tol);
        // Cannot come back null: the child's first test repeats the one just passed, on the same
        // box.
        return pChild->insert(item, box, depth - 1, tol);
      }
    }
  }
  m_items.push_back(item);
  return this;
}

size_t CBoxTree::nodeCount() const
{
  size_t count = 1;
  for (const auto& pChild : m_children)
    if (pChild)
      count += pChild->nodeCount();
  return count;
}

CBoxContainer::CBoxContainer(const std::vector<OdSmartPtr<OdDbEntity>>& entities, int depth, double tol)
  : m_entities(entities), m_depth(cutDepth(depth)), m_tol(tol)
{
  measure();
}

CBoxContainer::CBoxContainer(const std::vector<OdSmartPtr<OdDbCurve>>& curves, int depth, double tol)
  : m_entities(curves.begin(), curves.end()), m_depth(cutDepth(depth)), m_tol(tol)
{
  measure();
}

CBoxContainer::~CBoxContainer() = default;

void CBoxContainer::measure()
{
  m_boxes.assign(m_entities.size(), OdGeExtents3d());
  m_nodes.assign(m_entities.size(), nullptr);
  for (size_t i = 0; i < m_entities.size(); ++i)
    minmaxBox(m_entities[i], m_boxes[i]);
  if (!m_entities.empty())
    createTree();
}

void CBoxContainer::createTree()
{
  m_root.reset();
  // These pointers refer to nodes owned by the old tree, so they are cleared along with it.
  // Entities without a usable box keep null.
  std::fill(m_nodes.begin(), m_nodes.end(), nullptr);
  OdGeExtents3d all;
  for (const OdGeExtents3d& box : m_boxes)
    if (isUsable(box))
      all.addExt(box);
  if (!all.isValidExtents())
    return;
  inflateBox(all, 10 * m_tol);
  m_root = std::make_unique<CBoxTree>(all, m_depth, m_depth, m_tol);
  for (size_t i = 0; i < m_boxes.size(); ++i)
    if (isUsable(m_boxes[i]))
      m_nodes[i] = m_root->insert(static_cast<int>(i), m_boxes[i], m_depth, m_tol);
}
} // namespace WyBBox
