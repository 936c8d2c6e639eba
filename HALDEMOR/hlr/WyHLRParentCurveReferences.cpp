// The duplicate search of the parent curves: a spatial index of their boxes
// queried from every thread of the pool, each unordered pair whose boxes meet
// compared once.
#include <algorithm>
#include <atomic>
#include <functional>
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
  const OdGeExtents3d& extents() const { return box; }

  ParentCurve* pCurve = nullptr;
  // The curve's box, copied while the curve is at hand: the index reads it
  // again for every node.
  OdGeExtents3d box;
  // The take order. Workers take the nodes in list order, so it is the
  // node's place in the list and is known before any worker starts.
  int order = 0;
};

// Final, so that the index tests its boxes without virtual calls.
class ParentCurveSpatialShape final : public CWySpatialShape
{
public:
  explicit ParentCurveSpatialShape(const OdGeExtents3d& box) : m_box(box) {}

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

// Hands the numbers 0 … count − 1 to the pool's workers, each once and in
// order, a run of `batch` numbers at a time, with one counter and no lock.
class NumberedWork : public HLRApc
{
public:
  NumberedWork(std::size_t count, std::size_t batch) : m_count(count), m_batch(batch) {}

  void EntryPoint(int) override
  {
    for (std::size_t first = take(); first < m_count; first = take())
      for (std::size_t k = first, end = std::min(m_count, first + m_batch); k < end; ++k)
        Run(k);
  }

protected:
  ~NumberedWork() = default;
  virtual void Run(std::size_t k) = 0;

private:
  std::size_t take() { return m_next.fetch_add(m_batch, std::memory_order_relaxed); }

  const std::size_t m_count;
  const std::size_t m_batch;
  std::atomic<std::size_t> m_next{0};
};

// The parts of the index's build.
class IndexBuildParts final : public NumberedWork
{
public:
  IndexBuildParts(std::size_t count, const std::function<void(std::size_t)>& work) : NumberedWork(count, 1), m_work(work)
  {
  }

private:
  void Run(std::size_t k) override { m_work(k); }

  const std::function<void(std::size_t)>& m_work;
};

// Takes the nodes in list order, so that a node's take order is its place;
// runs of nodes, so that the workers seldom meet at the counter.
class ParentCurveMTEqualQuery final : public NumberedWork
{
public:
  ParentCurveMTEqualQuery(CWySpatialIndex<ParentCurveNode>& index, std::vector<ParentCurveNode>& nodes,
                          const OdGeTol& tolerance)
    : NumberedWork(nodes.size(), kBatch), m_index(index), m_nodes(nodes), m_tolerance(tolerance)
  {
  }

private:
  static constexpr std::size_t kBatch = 16;

  void Run(std::size_t k) override
  {
    if (m_index.count() == 0)
      return;
    ParentCurveSpatialContext context(m_nodes[k], m_tolerance, m_resultLock);
    m_index.query(ParentCurveSpatialShape(m_nodes[k].box), &context);
  }

  CWySpatialIndex<ParentCurveNode>& m_index;
  std::vector<ParentCurveNode>& m_nodes;
  const OdGeTol& m_tolerance;
  std::recursive_mutex m_resultLock;
};
} // namespace

void ParentCurve::FindReferences(const std::vector<ParentCurve*>& curves, const OdGeTol& tolerance)
{
  std::vector<ParentCurveNode> nodes;
  nodes.reserve(curves.size());
  for (ParentCurve* pCurve : curves)
  {
    if (!pCurve || !pCurve->GetCurve() || pCurve->GetDbCurve().isNull() || !pCurve->GetExtents().isValidExtents())
      continue;
    nodes.push_back({pCurve, pCurve->GetExtents(), int(nodes.size())});
  }
  CWySpatialIndex<ParentCurveNode> index(true);
  for (ParentCurveNode& node : nodes)
    index.insert(&node);
  index.buildTree([](std::size_t count, const std::function<void(std::size_t)>& work) {
    IndexBuildParts parts(count, work);
    GoMTProcess(parts, int(count));
  });
  ParentCurveMTEqualQuery query(index, nodes, tolerance);
  GoMTProcess(query, int(nodes.size()));
}
} // namespace WyHLR
