/*
 * Creates, copies, finds and removes the nodes of the curve graph. Links between nodes are unowned
 * pointers, so a node has to be taken out of its neighbours' lists before it is freed.
 * CCurveExList::remove does this for one node by scanning the whole list, while removeNodesWhere
 * handles many in one sweep through an index of who holds whom; both close the gap with
 * joinAround.
 */
#include "regions/tiling/WyCurveEx.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "regions/compare/WyCurvesCompare.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/WyTilingPrivate.h"

namespace
{
// Ten times the 1e-6 of Tilingtol, so a match here does not imply equality at the tiling's own
// tolerance.
const double kEqualCurveTol = 1e-5;

// Erases the first entry that is x; whether there was one.
bool eraseFirst(CCurveExVec& nodes, const CCurveEx* x)
{
  const auto it = std::find(nodes.begin(), nodes.end(), x);
  if (it == nodes.end())
    return false;
  nodes.erase(it);
  return true;
}

void appendLive(CCurveExVec& to, const CCurveExVec& from)
{
  for (CCurveEx* node : from)
    if (node && node->isLive())
      to.push_back(node);
}

// Where the holder held the node that goes, at either end, it now holds
// that node's live neighbours at the same end.
void joinAround(CCurveEx& holder, const CCurveEx& gone)
{
  // In a chain A, B, C with B going, A's m_next changes from B to C and C's m_prev from B to A. A
  // neighbour that is already dead is not passed on.
  if (eraseFirst(holder.m_prev, &gone))
    appendLive(holder.m_prev, gone.m_prev);
  if (eraseFirst(holder.m_next, &gone))
    appendLive(holder.m_next, gone.m_next);
}
} // namespace

// The lowest double lies below every real turning angle, so an angle not yet set cannot be
// mistaken for one.
CCurveEx::CCurveEx(OdSmartPtr<OdDbCurve> curve)
  : m_pCurve(std::move(curve)), m_dAngle(std::numeric_limits<double>::lowest())
{
}

void CCurveEx::computeBox()
{
  m_extents = OdGeExtents3d();
  WyCurves::getBBox(m_pCurve, m_extents);
}

CCurveEx* CCurveEx::clone() const
{
  CCurveEx* pCopy = new CCurveEx(m_pCurve);
  pCopy->m_extents = m_extents;
  pCopy->m_nSourceIndex = m_nSourceIndex;
  pCopy->m_nFlags = m_nFlags;
  pCopy->m_dLength = m_dLength;
  pCopy->m_dAngle = m_dAngle;
  // Links stay empty because the source's neighbours belong to its own graph; the caller links the
  // copy.
  return pCopy;
}

CCurveEx* CCurveExList::append(OdSmartPtr<OdDbCurve> curve)
{
  CCurveEx* pNode = new CCurveEx(std::move(curve));
  pNode->computeBox();
  push_back(pNode);
  return pNode;
}

CCurveExList::iterator CCurveExList::remove(iterator& it)
{
  CCurveEx* pGone = *it;
  for (CCurveEx* pNode : *this)
  {
    if (pNode && pNode != pGone)
      joinAround(*pNode, *pGone);
  }
  // Freed only after the loop, since joinAround reads this node's neighbour lists.
  delete pGone;
  it = erase(it);
  return it;
}

void CCurveExList::removeAll()
{
  for (CCurveEx* pNode : *this)
    delete pNode;
  clear();
}

bool CCurveExList::findEqual(OdSmartPtr<OdDbCurve> curve) const
{
  return findEqualCCurveEx(curve) != nullptr;
}

CCurveEx* CCurveExList::findEqualCCurveEx(OdSmartPtr<OdDbCurve> curve) const
{
  for (CCurveEx* pNode : *this)
    if (pNode && WyCurves::areEqual(pNode->m_pCurve, curve, false, kEqualCurveTol))
      return pNode;
  return nullptr;
}

OdGeExtents3d CCurveExList::getBBox() const
{
  OdGeExtents3d box;
  if (empty())
    return box;
  box = front()->m_extents;
  for (auto it = std::next(begin()); it != end(); ++it)
    if (!(*it)->isReplaced())
      box.addExt((*it)->m_extents);
  return box;
}

void WyTilingPrivate::removeNodesWhere(CCurveExList& list, const std::function<bool(const CCurveEx&)>& picked)
{
  // Maps each node to the nodes that name it in m_prev or m_next, which spares a scan of the list
  // per removal.
  std::unordered_map<const CCurveEx*, CCurveExVec> holders;
  const auto file = [&holders](CCurveEx* pHolder, const CCurveExVec& held) {
    for (const CCurveEx* pHeld : held)
      holders[pHeld].push_back(pHolder);
  };
  for (CCurveEx* pNode : list)
    if (pNode)
    {
      file(pNode, pNode->m_prev);
      file(pNode, pNode->m_next);
    }
  std::unordered_set<const CCurveEx*> gone;
  for (auto it = list.begin(); it != list.end();)
  {
    CCurveEx* pNode = *it;
    // The predicate sees links as already joined around the nodes removed earlier in this sweep.
    if (!pNode || !picked(*pNode))
    {
      ++it;
      continue;
    }
    stopWhenAborted();
    CCurveExVec& mine = holders[pNode];
    // A holder is filed once per link and again after each join, so duplicates are dropped first.
    std::sort(mine.begin(), mine.end());
    mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
    for (CCurveEx* pHolder : mine)
    {
      if (pHolder == pNode || gone.count(pHolder))
        continue;
      // The holder may now hold more nodes; filing it again twice is harmless.
      joinAround(*pHolder, *pNode);
      file(pHolder, pHolder->m_prev);
      file(pHolder, pHolder->m_next);
    }
    holders.erase(pNode);
    gone.insert(pNode);
    delete pNode;
    it = list.erase(it);
  }
}
