// The duplicate search of the parent curves: a spatial index of their boxes
// queried from every thread of the pool, each unordered pair whose boxes meet
// compared once.
#include <algorithm>
#include <atomic>
#include <mutex>

#include "hlr/WyHLRMTProcess.h"
#include "hlr/WyHLRParentCurve.h"
#include "hlr/WyRTree.h"

namespace WyHLR
{
namespace
{
struct ParentCurveNode
{
  const OdGeExtents3d& extents() const { return pCurve->GetExtents(); }

  ParentCurve* pCurve = nullptr;
  // The take order. Workers take the nodes in list order, so it is the
  // node's place in the list and is known before any worker starts.
  int order = 0;
};

// Final, so that the index tests its boxes without virtual calls.
class ParentCurveSpatialShape final : public CWySpatialShape
{
public:
  explicit ParentCurveSpatialShape(const ParentCurve& curve) : m_box(curve.GetExtents()) {}

  bool contains(const OdGeExtents3d& box, bool, const OdGeTol& tol) const override
  {
    const double p = tol.equalPoint();
    for (unsigned int a = 0; a < 3; ++a)
      if (!(m_box.minPoint()[a] <= box.minPoint()[a] + p && box.maxPoint()[a] - p <= m_box.maxPoint()[a]))
        return false;
    return true;
  }
  // What intersectWith answers (boxes that touch meet, an invalid one meets
  // nothing), without making the common box.
  bool intersects(const OdGeExtents3d& box, bool, const OdGeTol&) const override
  {
    for (unsigned int a = 0; a < 3; ++a)
      if (!(box.minPoint()[a] <= box.maxPoint()[a]) ||
          !(std::max(m_box.minPoint()[a], box.minPoint()[a]) <= std::min(m_box.maxPoint()[a], box.maxPoint()[a])))
        return false;
    return true;
  }

private:
  const OdGeExtents3d& m_box;
};

class ParentCurveSpatialContext : public CWySpatialContext<ParentCurveNode>
{
public:
  ParentCurveSpatialContext(ParentCurveNode& node, const OdGeTol& tolerance, std::recursive_mutex& resultLock)
    : m_node(node), m_tolerance(tolerance), m_resultLock(resultLock)
  {
  }

  // Each pair once: the worker of the node taken first compares it.
  bool Visit(ParentCurveNode* pOther, bool, bool, bool) override
  {
    if (pOther->order <= m_node.order)
      return false;
    if (!m_node.pCurve->IsEqualTo(pOther->pCurve, m_tolerance))
      return false;
    std::lock_guard<std::recursive_mutex> lock(m_resultLock);
    m_node.pCurve->AppendReference(pOther->pCurve);
    pOther->pCurve->AppendReference(m_node.pCurve);
    return false;
  }

private:
  ParentCurveNode& m_node;
  const OdGeTol& m_tolerance;
  std::recursive_mutex& m_resultLock;
};

class ParentCurveMTEqualQuery : public HLRApc
{
public:
  ParentCurveMTEqualQuery(CWySpatialIndex<ParentCurveNode>& index, std::vector<ParentCurveNode>& nodes,
                          const OdGeTol& tolerance)
    : m_index(index), m_nodes(nodes), m_tolerance(tolerance)
  {
  }

  void EntryPoint(int) override
  {
    while (ParentCurveNode* pNode = take())
    {
      if (m_index.count() == 0)
        continue;
      ParentCurveSpatialContext context(*pNode, m_tolerance, m_resultLock);
      m_index.query(ParentCurveSpatialShape(*pNode->pCurve), &context);
    }
  }

private:
  // The next node in list order; one counter, no lock.
  ParentCurveNode* take()
  {
    const std::size_t k = std::size_t(m_taken.fetch_add(1, std::memory_order_relaxed));
    return k < m_nodes.size() ? &m_nodes[k] : nullptr;
  }

  CWySpatialIndex<ParentCurveNode>& m_index;
  std::vector<ParentCurveNode>& m_nodes;
  std::atomic<long long> m_taken{0};
  const OdGeTol& m_tolerance;
  std::recursive_mutex m_resultLock;
};
} // namespace

void ParentCurve::FindReferences(const std::vector<ParentCurve*>& curves, const OdGeTol& tolerance)
{
  std::vector<ParentCurveNode> nodes;
  for (ParentCurve* pCurve : curves)
  {
    if (!pCurve || !pCurve->GetCurve() || pCurve->GetDbCurve().isNull() || !pCurve->GetExtents().isValidExtents())
      continue;
    nodes.push_back({pCurve, int(nodes.size())});
  }
  CWySpatialIndex<ParentCurveNode> index(true);
  for (ParentCurveNode& node : nodes)
    index.insert(&node);
  index.buildTree();
  ParentCurveMTEqualQuery query(index, nodes, tolerance);
  GoMTProcess(query, int(nodes.size()));
}
} // namespace WyHLR
