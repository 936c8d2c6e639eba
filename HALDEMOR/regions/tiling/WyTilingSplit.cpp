#include "regions/tiling/WyTilingSplit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "ge/GeTol.h"
#include "regions/compare/WyCurvesCompare.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesPoints.h"
#include "regions/curves/WyCurvesPrivate.h"
#include "regions/curves/WyCurvesSplit.h"
#include "regions/tiling/WyTiling.h"
#include "regions/tiling/WyTilingPrivate.h"

using WyCurves::IntersectionPoint;
using WyCurvesPrivate::Ends;
using WyTilingPrivate::addLink;
using WyTilingPrivate::boxesOverlap;
using WyTilingPrivate::PointGrid;
using WyTilingPrivate::stopWhenAborted;

namespace
{
typedef OdSmartPtr<OdDbCurve> CurvePtr;

const double kBoxMargin = 1e-6;
const double kSplitTol = 1e-6;
const double kLowestStep = 1e-6;

// Both boxes invalid, or both valid with equal corners within tol.
bool boxesAgree(const OdGeExtents3d& a, const OdGeExtents3d& b, double tol)
{
  if (!a.isValidExtents() || !b.isValidExtents())
    return !a.isValidExtents() && !b.isValidExtents();
  const OdGeTol t(tol, tol);
  return a.minPoint().isEqualTo(b.minPoint(), t) && a.maxPoint().isEqualTo(b.maxPoint(), t);
}

bool equalPieces(const CCurveEx& a, const CCurveEx& b, double tol)
{
  return boxesAgree(a.m_extents, b.m_extents, tol) && WyCurves::areEqual(a.m_pCurve, b.m_pCurve, false, tol);
}

std::vector<CCurveEx*> nodesOf(const CCurveExList& list)
{
  return std::vector<CCurveEx*>(list.begin(), list.end());
}

// For each live node in list order, marks every live later node that is an
// equal piece of it. Only nodes whose boxes can agree are compared: valid
// boxes through a grid of their minimum points, invalid ones with each
// other.
void markEqualPieces(const std::vector<CCurveEx*>& nodes, double tol, OdUInt32 mark)
{
  PointGrid grid(tol, nodes.size());
  std::vector<int> invalid;
  for (int i = 0; i < int(nodes.size()); ++i)
  {
    if (nodes[i]->m_extents.isValidExtents())
      grid.add(nodes[i]->m_extents.minPoint(), i);
    else
      invalid.push_back(i);
  }
  std::vector<int> near;
  for (int i = 0; i < int(nodes.size()); ++i)
  {
    CCurveEx& a = *nodes[i];
    if (!a.isLive())
      continue;
    stopWhenAborted();
    near.clear();
    if (a.m_extents.isValidExtents())
      grid.near(a.m_extents.minPoint(), near);
    else
      near = invalid;
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (int j : near)
      if (j > i && nodes[j]->isLive() && equalPieces(a, *nodes[j], tol))
        nodes[j]->m_nFlags |= mark;
  }
}

bool isDegenerateNode(const CCurveEx& node, double tol)
{
  return node.m_pCurve.isNull() || WyCurves::isDegenerate(node.m_pCurve, tol);
}

// The nodes of each curve object, in list order: a chain per curve in one
// array. Room is made for the expected number of nodes.
class NodesByCurve
{
public:
  NodesByCurve(const CCurveExList& list, std::size_t expected) : m_chains(expected)
  {
    m_nodes.reserve(expected);
    for (CCurveEx* pNode : list)
      add(pNode);
  }
  void add(CCurveEx* pNode)
  {
    if (pNode->m_pCurve.isNull())
      return;
    Chain& chain = m_chains[pNode->m_pCurve.get()];
    const int entry = int(m_nodes.size());
    m_nodes.push_back({pNode, -1});
    (chain.first < 0 ? chain.first : m_nodes[std::size_t(chain.last)].next) = entry;
    chain.last = entry;
  }
  CCurveEx* first(const CurvePtr& curve) const
  {
    const Chain* pChain = m_chains.find(curve.get());
    return pChain ? m_nodes[std::size_t(pChain->first)].pNode : nullptr;
  }
  CCurveEx* firstNotReplaced(const CurvePtr& curve) const
  {
    const Chain* pChain = m_chains.find(curve.get());
    for (int entry = pChain ? pChain->first : -1; entry >= 0; entry = m_nodes[std::size_t(entry)].next)
      if (!m_nodes[std::size_t(entry)].pNode->isReplaced())
        return m_nodes[std::size_t(entry)].pNode;
    return nullptr;
  }

private:
  struct Chain
  {
    int first = -1, last = -1;
  };
  struct Entry
  {
    CCurveEx* pNode;
    int next;
  };
  WyTilingPrivate::AddressTable<Chain> m_chains;
  std::vector<Entry> m_nodes;
};

// Whether the vector holds the node as one that is not replaced.
bool holdsUnreplaced(const CCurveExVec& nodes, const CCurveEx* pNode)
{
  for (const CCurveEx* p : nodes)
    if (p == pNode && !p->isReplaced())
      return true;
  return false;
}

void appendOnce(CCurveExVec& nodes, CCurveEx* pNode)
{
  if (!holdsUnreplaced(nodes, pNode))
    addLink(nodes, pNode);
}

double distanceTo(const CurvePtr& curve, const OdGePoint3d& point)
{
  OdGePoint3d closest;
  return curve->getClosestPointTo(point, closest) == eOk ? closest.distanceTo(point) : HUGE_VAL;
}

// The half of a halved closed curve that holds the record's point: the
// curve's start lies on the first half, its end on the second.
const CurvePtr& halfHolding(const IntersectionPoint& record, const CurvePtr& first, const CurvePtr& second)
{
  if (record.m_nFlags & IntersectionPoint::kStartOfFirst)
    return first;
  if (record.m_nFlags & IntersectionPoint::kEndOfFirst)
    return second;
  return distanceTo(first, record.m_point) <= distanceTo(second, record.m_point) ? first : second;
}

// Replaces the node of record p's first curve by the two pieces: the record
// keeps the first piece, the later records of the curve get the second, or,
// when the curve was halved rather than cut at the record's point, the half
// that holds their point.
void applySplit(CCurveExList& list, NodesByCurve& byCurve, std::vector<IntersectionPoint>& records, std::size_t p,
                const CurvePtr& first, const CurvePtr& second, bool halved, unsigned int& splits)
{
  CCurveEx* pReplaced = byCurve.firstNotReplaced(records[p].m_pCurve1);
  if (!pReplaced)
    return;
  ++splits;
  pReplaced->m_nFlags |= CCurveEx::kReplaced;
  const OdDbCurve* pSplit = records[p].m_pCurve1.get();
  records[p].m_pCurve1 = first;
  for (std::size_t q = p + 1; q < records.size(); ++q)
    if (records[q].m_pCurve1.get() == pSplit)
      records[q].m_pCurve1 = halved ? halfHolding(records[q], first, second) : second;
  for (const CurvePtr& piece : {first, second})
  {
    CCurveEx* pPiece = list.append(piece);
    pPiece->m_nIndex = pReplaced->m_nIndex;
    pPiece->m_nSourceIndex = pReplaced->m_nSourceIndex;
    byCurve.add(pPiece);
  }
}

// A record at an end of its first curve: the other curve's node joins that
// end; a closed circle, ellipse or spline is halved at its middle instead
// of being cut there.
void linkAtEnd(CCurveExList& list, NodesByCurve& byCurve, std::vector<IntersectionPoint>& records, std::size_t p,
               unsigned int& splits)
{
  IntersectionPoint& record = records[p];
  CCurveEx* pA = byCurve.first(record.m_pCurve1);
  CCurveEx* pB = byCurve.first(record.m_pCurve2);
  if (pA && pB)
    appendOnce((record.m_nFlags & IntersectionPoint::kEndOfFirst) ? pA->m_next : pA->m_prev, pB);
  if (!WyCurves::isClosedCircleEllipseSpline(record.m_pCurve1))
    return;
  OdGePoint3d middle;
  CurvePtr curve = record.m_pCurve1, first, second;
  if (WyCurves::getMidpoint(curve, middle) && WyCurves::splitCurve(curve, middle, first, second, kSplitTol) &&
      !first.isNull() && !second.isNull())
    applySplit(list, byCurve, records, p, first, second, true, splits);
}

// A box inside the other grown by the margin.
bool boxInside(const OdGeExtents3d& inner, const OdGeExtents3d& outer, double margin)
{
  for (int i = 0; i < 3; ++i)
    if (!(inner.minPoint()[i] >= outer.minPoint()[i] - margin) || !(inner.maxPoint()[i] <= outer.maxPoint()[i] + margin))
      return false;
  return true;
}

// Start of each run of consecutive nodes with one source index, by
// position.
std::vector<std::size_t> runStarts(const std::vector<CCurveEx*>& nodes)
{
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (i == 0 || nodes[i]->m_nSourceIndex != nodes[i - 1]->m_nSourceIndex)
      starts.push_back(i);
  return starts;
}

// Every pair of positions i < j whose node boxes overlap with the margin,
// by a sweep along x; invalid boxes, which the sweep cannot order, are
// tested with everything.
std::vector<std::pair<std::size_t, std::size_t>> overlappingPairs(const std::vector<CCurveEx*>& nodes,
                                                                  double margin)
{
  std::vector<std::size_t> order, odd;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    (nodes[i]->m_extents.isValidExtents() ? order : odd).push_back(i);
  std::sort(order.begin(), order.end(), [&nodes](std::size_t a, std::size_t b) {
    return nodes[a]->m_extents.minPoint().x < nodes[b]->m_extents.minPoint().x;
  });
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  const auto test = [&](std::size_t a, std::size_t b) {
    if (boxesOverlap(nodes[a]->m_extents, nodes[b]->m_extents, margin))
      pairs.emplace_back(std::min(a, b), std::max(a, b));
  };
  for (std::size_t k = 0; k < order.size(); ++k)
  {
    if (k % 1024 == 0)
      stopWhenAborted();
    const double reach = nodes[order[k]]->m_extents.maxPoint().x + margin;
    for (std::size_t l = k + 1; l < order.size() && nodes[order[l]]->m_extents.minPoint().x <= reach; ++l)
      test(order[k], order[l]);
  }
  for (std::size_t a : odd)
    for (std::size_t b = 0; b < nodes.size(); ++b)
      if (b != a && (b > a || nodes[b]->m_extents.isValidExtents()))
        test(a, b);
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// Which list entry each node number names; the first node that carries it.
std::unordered_map<int, CCurveExVec> nodesByIndex(const CCurveExList& list)
{
  std::unordered_map<int, CCurveExVec> byIndex;
  for (CCurveEx* pNode : list)
    byIndex[pNode->m_nIndex].push_back(pNode);
  return byIndex;
}

// The nodes of the map, keys in order, each key's nodes in order.
CCurveExVec liveNodesOf(const CCurveExMap& map)
{
  CCurveExVec nodes;
  for (const auto& entry : map)
    for (CCurveEx* pNode : entry.second)
      if (pNode && pNode->isLive() && !pNode->m_pCurve.isNull())
        nodes.push_back(pNode);
  return nodes;
}

// Where a link of node N to a replaced node E stood, the first live node of
// E's number that touches N at that end.
void replaceInvalid(CCurveEx& n, bool atStart, const CCurveExMap& map)
{
  CCurveExVec& links = atStart ? n.m_prev : n.m_next;
  const OdGeTol tol(kSplitTol, kSplitTol);
  for (std::size_t pos = 0; pos < links.size();)
  {
    CCurveEx* pE = links[pos];
    if (!pE || (pE->m_nFlags & CCurveEx::kDead) != CCurveEx::kReplaced)
    {
      ++pos;
      continue;
    }
    links.erase(links.begin() + std::ptrdiff_t(pos));
    const auto found = pE->m_nIndex < 0 ? map.end() : map.find(pE->m_nIndex);
    if (found == map.end())
      continue;
    const CCurveExVec candidates = found->second;
    for (CCurveEx* pC : candidates)
    {
      if (!pC || !pC->isLive())
        continue;
      const int mask = WyCurves::curvesAreConnected(n.m_pCurve, pC->m_pCurve, tol);
      if (!(mask & (atStart ? 3 : 12)))
        continue;
      if (!holdsUnreplaced(links, pC))
        links.insert(links.begin() + std::ptrdiff_t(pos), pC);
      const bool toNext = atStart ? (mask & 2) != 0 : (mask & 4) == 0;
      appendOnce(toNext ? pC->m_next : pC->m_prev, &n);
      break;
    }
  }
}

// Node a's and node b's vectors for each bit of the connection mask.
void linkByMask(CCurveEx& a, CCurveEx& b, int mask)
{
  struct Bit
  {
    int bit;
    bool aAtNext, bAtNext;
  };
  static const Bit bits[] = {{1, false, false}, {2, false, true}, {4, true, false}, {8, true, true}};
  for (const Bit& bit : bits)
  {
    if (!(mask & bit.bit))
      continue;
    CCurveExVec& mine = bit.aAtNext ? a.m_next : a.m_prev;
    if (holdsUnreplaced(mine, &b))
      continue;
    addLink(mine, &b);
    appendOnce(bit.bAtNext ? b.m_next : b.m_prev, &a);
  }
}

// For each node of the list, the live nodes that link to it, in list
// order: the nodes numbered through a table of their addresses, the links
// counted into one array by the linked node's number.
class LinkedFrom
{
public:
  explicit LinkedFrom(const CCurveExList& list) : m_nodes(list.begin(), list.end()), m_numbers(m_nodes.size())
  {
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
      if (m_nodes[i])
        m_numbers[m_nodes[i]] = int(i) + 1;
    m_starts.assign(m_nodes.size() + 1, 0);
    forEachLink([this](std::size_t linked, CCurveEx*) { ++m_starts[linked + 1]; });
    for (std::size_t i = 1; i < m_starts.size(); ++i)
      m_starts[i] += m_starts[i - 1];
    m_holders.resize(m_starts.back());
    std::vector<std::size_t> filled(m_starts.begin(), m_starts.end() - 1);
    forEachLink([&](std::size_t linked, CCurveEx* pHolder) { m_holders[filled[linked]++] = pHolder; });
  }

  template <class F> void forEachHolder(const CCurveEx* pLinked, F f) const
  {
    const int* pNumber = m_numbers.find(pLinked);
    if (pNumber)
      for (std::size_t k = m_starts[std::size_t(*pNumber) - 1]; k < m_starts[std::size_t(*pNumber)]; ++k)
        f(m_holders[k]);
  }

private:
  // Each link of a live node to a node of the list.
  template <class F> void forEachLink(F f) const
  {
    for (CCurveEx* pNode : m_nodes)
      if (pNode && pNode->isLive())
        for (const CCurveExVec* links : {&pNode->m_prev, &pNode->m_next})
          for (const CCurveEx* pOther : *links)
            if (const int* pNumber = pOther ? m_numbers.find(pOther) : nullptr)
              f(std::size_t(*pNumber) - 1, pNode);
  }

  std::vector<CCurveEx*> m_nodes;
  // Position plus one.
  WyTilingPrivate::AddressTable<int> m_numbers;
  std::vector<std::size_t> m_starts;
  std::vector<CCurveEx*> m_holders;
};

// The pieces that lead only to removed open pieces at one end are open
// too: a dangling tree goes as a whole, else the walk of the face it hangs
// in runs into its last piece and stops there.
void removeDanglingChains(const CCurveExList& list, std::vector<CCurveEx*> open)
{
  if (open.empty())
    return;
  std::unordered_set<const CCurveEx*> gone(open.begin(), open.end());
  const LinkedFrom linkedFrom(list);
  const auto leadsNowhere = [&gone](const CCurveExVec& links) {
    return std::all_of(links.begin(), links.end(), [&gone](const CCurveEx* n) { return gone.count(n) != 0; });
  };
  while (!open.empty())
  {
    const CCurveEx* pGone = open.back();
    open.pop_back();
    linkedFrom.forEachHolder(pGone, [&](CCurveEx* pNode) {
      if (pNode->isLive() && (leadsNowhere(pNode->m_prev) || leadsNowhere(pNode->m_next)))
      {
        pNode->m_nFlags |= CCurveEx::kRemoved;
        gone.insert(pNode);
        open.push_back(pNode);
      }
    });
  }
}
} // namespace

void WyTiling::removeEqualSegments(CCurveExList& list, bool remove, double tol)
{
  if (!remove)
  {
    for (CCurveEx* pNode : list)
      if (isDegenerateNode(*pNode, tol))
        pNode->m_nFlags |= CCurveEx::kRemoved;
    // A degenerate node is removed at its turn, before it could mark any.
    markEqualPieces(nodesOf(list), tol, CCurveEx::kRemoved);
    return;
  }
  WyTilingPrivate::removeNodesWhere(list,
                                    [tol](const CCurveEx& n) { return !n.isLive() || isDegenerateNode(n, tol); });
  markEqualPieces(nodesOf(list), tol, CCurveEx::kReplaced);
  WyTilingPrivate::removeNodesWhere(list, [](const CCurveEx& n) { return !n.isLive(); });
}

void WyTiling::intersectAll_All(const CCurveExList& list, const std::vector<OdGeExtents3d>& boxes,
                                IntersectionTable& table)
{
  table.assign(list.size(), {});
  const std::vector<CCurveEx*> nodes = nodesOf(list);
  const std::vector<std::size_t> starts = runStarts(nodes);
  const std::size_t runs = std::min(starts.size(), boxes.size());
  std::vector<std::size_t> runOf(nodes.size());
  for (std::size_t g = 0; g < starts.size(); ++g)
    for (std::size_t i = starts[g]; i < (g + 1 < starts.size() ? starts[g + 1] : nodes.size()); ++i)
      runOf[i] = g;

  // The pairs all runs against all later runs would intersect, in that
  // order: by the first node's position, then by the second's.
  std::vector<IntersectionPoint> accumulated;
  const auto flush = [&](std::size_t a) {
    for (IntersectionPoint& record : accumulated)
      if (record.m_nIndex2 >= 0 && std::size_t(record.m_nIndex2) < table.size())
        table[std::size_t(record.m_nIndex2)].push_back(swap_pair(record));
    const int index = nodes[a]->m_nIndex;
    if (index >= 0 && std::size_t(index) < table.size())
      table[std::size_t(index)].insert(table[std::size_t(index)].end(), accumulated.begin(), accumulated.end());
    accumulated.clear();
  };
  std::size_t current = nodes.size();
  std::size_t tested = 0;
  for (const auto& pair : overlappingPairs(nodes, kBoxMargin))
  {
    const std::size_t a = pair.first, b = pair.second;
    const std::size_t g = runOf[a], h = runOf[b];
    if (g >= h || h >= runs || int(b) <= nodes[a]->m_nIndex)
      continue;
    if (!boxesOverlap(boxes[g], boxes[h], kBoxMargin) || !boxesOverlap(nodes[a]->m_extents, boxes[h], kBoxMargin))
      continue;
    if (a != current)
    {
      if (current != nodes.size())
        flush(current);
      current = a;
    }
    if (++tested % 256 == 0)
      stopWhenAborted();
    WyCurves::intersectCurves(nodes[a]->m_pCurve, nodes[b]->m_pCurve, accumulated, true, kBoxMargin,
                              nodes[a]->m_nIndex, int(b));
  }
  if (current != nodes.size())
    flush(current);
}

IntersectionPoint WyTiling::swap_pair(IntersectionPoint& record)
{
  IntersectionPoint swapped = record;
  std::swap(swapped.m_pCurve1, swapped.m_pCurve2);
  std::swap(swapped.m_nIndex1, swapped.m_nIndex2);
  std::swap(swapped.m_dParam1, swapped.m_dParam2);
  const OdUInt32 f = record.m_nFlags;
  swapped.m_nFlags = (f & 0x3) | ((f & 0x4) << 1) | ((f & 0x8) >> 1) | ((f & 0x10) << 1) | ((f & 0x20) >> 1) |
                     (f & ~OdUInt32(0x3F));
  return swapped;
}

bool WyTiling::compareFunc(IntersectionPoint a, IntersectionPoint b)
{
  return a.m_dParam1 < b.m_dParam1;
}

void WyTiling::splitSegmentsInIntersections(IntersectionTable& table, CCurveExList& list, unsigned int& splits,
                                            unsigned int& points)
{
  splits = 0;
  points = 0;
  std::size_t records = 0;
  for (const std::vector<IntersectionPoint>& row : table)
    records += row.size();
  NodesByCurve byCurve(list, list.size() + 2 * records);
  for (std::vector<IntersectionPoint>& records : table)
  {
    stopWhenAborted();
    points += unsigned(records.size());
    if (records.size() > 1)
      std::stable_sort(records.begin(), records.end(),
                       [](const IntersectionPoint& a, const IntersectionPoint& b) { return a.m_dParam1 < b.m_dParam1; });
    for (std::size_t p = 0; p < records.size(); ++p)
    {
      if (records[p].m_nFlags & (IntersectionPoint::kEndOfFirst | IntersectionPoint::kStartOfFirst))
      {
        linkAtEnd(list, byCurve, records, p, splits);
        continue;
      }
      CurvePtr curve = records[p].m_pCurve1, first, second;
      if (WyCurves::splitCurve(curve, records[p].m_point, first, second, kSplitTol) && !first.isNull() &&
          !second.isNull())
        applySplit(list, byCurve, records, p, first, second, false, splits);
    }
  }
}

void WyTiling::removeSegmentsOutsideBox(const OdGeExtents3d& box, CCurveExList& list)
{
  if (!box.isValidExtents())
    return;
  const double margin = OdGeContext::gTol.equalPoint();
  for (CCurveEx* pNode : list)
  {
    if (!pNode->isLive() || boxInside(pNode->m_extents, box, margin))
      continue;
    OdGePoint3d p;
    if (boxesOverlap(pNode->m_extents, box, margin) && WyCurves::getIntermediatePoint(pNode->m_pCurve, p, 0.3) &&
        box.contains(p, OdGeContext::gTol))
      continue;
    pNode->m_nFlags |= CCurveEx::kRemoved;
  }
}

void WyTiling::computeCurvelistLen(CCurveExList& list)
{
  bool any = false;
  double shortest = 0.0;
  for (CCurveEx* pNode : list)
  {
    if (!pNode->isLive())
      continue;
    pNode->m_dLength = WyCurves::getLength(pNode->m_pCurve);
    shortest = any ? std::min(shortest, pNode->m_dLength) : pNode->m_dLength;
    any = true;
  }
  if (any && shortest < tilingeps)
    tilingeps = std::max(shortest / 2.0, kLowestStep);
}

void WyTiling::initFlagCurvelist(CCurveExList& list)
{
  for (CCurveEx* pNode : list)
    if (pNode->isLive())
      pNode->m_nFlags = 0;
}

void WyTiling::createFans(IntersectionTable& table, CCurveExList& list, double tol)
{
  CCurveExMap map;
  createSplitmap(table, list, map);
  list.replaceInvalidPrevNexts(map);
  list.treatSplitelems(map, tol);
}

void WyTiling::createSplitmap(IntersectionTable& table, CCurveExList& list, CCurveExMap& map)
{
  map.clear();
  const std::unordered_map<int, CCurveExVec> byIndex = nodesByIndex(list);
  for (const std::vector<IntersectionPoint>& records : table)
  {
    if (records.empty())
      continue;
    const int key = records.front().m_nIndex1;
    const auto it = byIndex.find(key);
    map[key] = it == byIndex.end() ? CCurveExVec() : it->second;
  }
}

void CCurveExList::replaceInvalidPrevNexts(CCurveExMap& map)
{
  for (CCurveEx* pNode : *this)
  {
    if (!pNode->isLive() || pNode->m_pCurve.isNull())
      continue;
    stopWhenAborted();
    replaceInvalid(*pNode, true, map);
    replaceInvalid(*pNode, false, map);
  }
}

void CCurveExList::treatSplitelems(CCurveExMap& map, double tol)
{
  // Only pieces with an end within tol of each other can be connected, so
  // the pairs come from a grid of the end points, taken in the order that
  // testing every ordered pair of the map's nodes would meet them.
  const CCurveExVec nodes = liveNodesOf(map);
  PointGrid grid(tol, 2 * nodes.size());
  std::vector<Ends> ends;
  ends.reserve(nodes.size());
  for (int i = 0; i < int(nodes.size()); ++i)
  {
    ends.emplace_back(*nodes[i]->m_pCurve);
    if (ends[i].hasStart)
      grid.add(ends[i].start, i);
    if (ends[i].hasEnd)
      grid.add(ends[i].end, i);
  }
  const OdGeTol connection(tol, tol);
  std::vector<int> near;
  for (int i = 0; i < int(nodes.size()); ++i)
  {
    stopWhenAborted();
    near.clear();
    if (ends[i].hasStart)
      grid.near(ends[i].start, near);
    if (ends[i].hasEnd)
      grid.near(ends[i].end, near);
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (int j : near)
      if (j != i)
        linkByMask(*nodes[i], *nodes[j], WyCurvesPrivate::connectionMask(ends[i], ends[j], connection));
  }
}

void WyTiling::removeOpenEnds(CCurveExList& list, double /*tol*/)
{
  std::vector<CCurveEx*> open;
  for (CCurveEx* pNode : list)
  {
    if (!pNode->isReplaced() && !pNode->m_prev.empty() && !pNode->m_next.empty())
      continue;
    if (pNode->isLive())
      open.push_back(pNode);
    pNode->m_nFlags |= CCurveEx::kRemoved;
  }
  removeDanglingChains(list, open);
}

void WyTiling::initIndices(CCurveExList& list)
{
  int index = 0;
  for (CCurveEx* pNode : list)
    if (pNode->isLive())
      pNode->m_nIndex = index++;
}

void WyTiling::evaluateStartindices(const CCurveExList& list, std::vector<int>& starts)
{
  starts.clear();
  const std::vector<CCurveEx*> nodes = nodesOf(list);
  for (std::size_t start : runStarts(nodes))
    starts.push_back(nodes[start]->m_nIndex);
}

void WyTiling::removeEqualCurves(OdRxObjectPtrArray& curves, const std::vector<int>& groupEnds, double tol)
{
  if (curves.isEmpty())
    return;
  const int n = int(curves.size());
  std::vector<CurvePtr> entries(curves.size());
  std::vector<char> degenerate(curves.size());
  for (int i = 0; i < n; ++i)
  {
    entries[i] = OdDbCurve::cast(curves[unsigned(i)].get());
    degenerate[i] = WyCurves::isDegenerate(entries[i], tol);
  }
  std::vector<OdRxObject*> marked;
  std::size_t group = 0;
  int groupEnd = groupEnds.empty() ? -1 : groupEnds[0];
  for (int i = 0; i < n; ++i)
  {
    stopWhenAborted();
    if (groupEnd >= 0 && i > groupEnd)
      groupEnd = ++group < groupEnds.size() ? groupEnds[group] : -1;
    for (int j = i + 1; j < n; ++j)
      if ((groupEnd < 0 || groupEnd < j) &&
          (degenerate[j] || WyCurves::areEqual(entries[i], entries[j], false, tol)))
        marked.push_back(curves[unsigned(j)].get());
  }
  for (OdRxObject* pMarked : marked)
    for (unsigned int k = 0; k < curves.size(); ++k)
      if (curves[k].get() == pMarked)
      {
        curves.removeAt(k);
        break;
      }
}
