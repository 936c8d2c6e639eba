/*
 * Searches a tiling's curve list for the loop around a picked point. createBoundary takes live
 * entries nearest first, walks both ways from the chosen one and turns the loops into a small
 * local tiling of one or two regions. A region that holds the point goes on to have its islands
 * cut out; otherwise the curves of the pass stop serving as starts. Exclusions, NearestOrder and
 * the position map name an entry by its place in the list, null entries counted, so they agree
 * only while the list keeps its order. The pass marks live on the entries themselves and are
 * cleared before each walk.
 */
#include "regions/tiling/WyBoundary.h"

#include <algorithm>
#include <cfloat>
#include <iterator>

#include "ge/GeTol.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/nesting/WyRegionsNesting.h"
#include "regions/tiling/WyBoundaryIslands.h"
#include "regions/tiling/WyBoundaryPrivate.h"
#include "regions/tiling/WyTilingRegions.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace WyBoundaryPrivate
{
// Repeats and positions outside the list are dropped by add: {2, 2, -1, 9} for a list of four
// entries sets just flag 2.
Exclusions::Exclusions(const std::list<int>& positions, std::size_t size) : m_flags(size, 0)
{
  for (const int position : positions)
    add(position);
}

// A position out of range counts as not excluded, so a -1 is not caught here but in entryAt.
bool Exclusions::has(int position) const
{
  return position >= 0 && static_cast<std::size_t>(position) < m_flags.size() && m_flags[position] != 0;
}

bool Exclusions::add(int position)
{
  if (position < 0 || static_cast<std::size_t>(position) >= m_flags.size() || m_flags[position] != 0)
    return false;
  m_flags[position] = 1;
  return true;
}

int nearestEntry(const CCurveExList& list, const OdGePoint3d& point, const Exclusions& excluded, unsigned skipMask)
{
  int best = -1;
  double smallest = DBL_MAX;
  int position = 0;
  for (const CCurveEx* entry : list)
  {
    // The mask skips an entry when all of its bits are set, not just one: with mask 6, flags 2
    // stay in play while flags 6 and 7 are passed over. Mask 0 is tested apart because any flags
    // would match it.
    const bool skipped = entry == nullptr || !entry->isLive() || excluded.has(position) ||
                         (skipMask != 0 && (entry->m_nFlags & skipMask) == skipMask);
    if (!skipped)
    {
      const double distance = WyCurves::distancePointCurve(point, entry->m_pCurve);
      // Strictly less keeps the lowest position on a tie and never accepts a distance of DBL_MAX,
      // so a list without a measurable curve gives -1.
      if (distance < smallest)
      {
        smallest = distance;
        best = position;
      }
    }
    ++position;
  }
  return best;
}

// Measures each live curve once, so that a search of many passes need not repeat the distance
// queries as nearestEntry does. The candidates keep raw pointers, so the entries must outlive this
// object.
NearestOrder::NearestOrder(const CCurveExList& list, const OdGePoint3d& point)
{
  m_order.reserve(list.size());
  int position = 0;
  for (const CCurveEx* entry : list)
  {
    if (entry && entry->isLive())
    {
      const double distance = WyCurves::distancePointCurve(point, entry->m_pCurve);
      // The comparison also turns away a NaN, which would break the strict ordering std::sort
      // relies on.
      if (distance < DBL_MAX)
        m_order.push_back({distance, position, entry});
    }
    ++position;
  }
  // std::sort is not stable; comparing positions on equal distances gives the same choice as
  // nearestEntry.
  std::sort(m_order.begin(), m_order.end(), [](const Candidate& a, const Candidate& b) {
    return a.distance < b.distance || (a.distance == b.distance && a.position < b.position);
  });
}

bool NearestOrder::gone(const Candidate& candidate, const Exclusions& excluded) const
{
  return excluded.has(candidate.position) || !candidate.entry->isLive();
}

// The returned candidate is not used up: the same position comes back until the caller excludes it
// or its entry is no longer live.
int NearestOrder::next(const Exclusions& excluded, unsigned skipMask)
{
  // Gone candidates at the front are passed for good, which relies on exclusions only growing and
  // on dead entries staying dead. Masked ones are not passed, since flags and mask may differ at
  // the next call: with order 4, 1, 7, where 4 is excluded and 1 masked, the answer is 7 but
  // m_first rests on 1.
  while (m_first < m_order.size() && gone(m_order[m_first], excluded))
    ++m_first;
  for (std::size_t k = m_first; k < m_order.size(); ++k)
  {
    const Candidate& candidate = m_order[k];
    if (!gone(candidate, excluded) && (skipMask == 0 || (candidate.entry->m_nFlags & skipMask) != skipMask))
      return candidate.position;
  }
  return -1;
}

CCurveEx* entryAt(CCurveExList& list, int position)
{
  if (position < 0 || static_cast<std::size_t>(position) >= list.size())
    return nullptr;
  auto it = list.begin();
  std::advance(it, position);
  return *it;
}

std::unordered_map<const CCurveEx*, int> positionsOf(const CCurveExList& list)
{
  std::unordered_map<const CCurveEx*, int> positions;
  positions.reserve(list.size());
  int position = 0;
  // The position advances even when emplace refuses a repeated key: A, null, B, null puts null at
  // 1 and B at 2.
  for (const CCurveEx* entry : list)
    positions.emplace(entry, position++);
  return positions;
}

void clearPassMarks(CCurveExList& list)
{
  for (CCurveEx* entry : list)
    if (entry)
      entry->m_nFlags &= ~kPassMarks;
}
} // namespace WyBoundaryPrivate

using namespace WyBoundaryPrivate;

namespace
{
bool holdsPoint(const OdDbRegionPtr& region, const OdGePoint3d& point)
{
  CONTAINMENTDATA data;
  return WyRegions::pointInsideRegion(region, point, data, WyTiling::Tilingtol());
}

// Both lists must have the same length, which sameLoop checks first, because neither branch tests
// for the end of the second list it reads. Forward 3, 5, 8 equals backward 8, 5, 3 when reversed
// is set.
bool sameIndices(const CCurveExList& forward, const CCurveExList& backward, bool reversed)
{
  auto f = forward.begin();
  if (!reversed)
    return std::equal(forward.begin(), forward.end(), backward.begin(),
                      [](const CCurveEx* a, const CCurveEx* b) { return a->m_nIndex == b->m_nIndex; });
  for (auto b = backward.rbegin(); b != backward.rend(); ++b, ++f)
    if ((*f)->m_nIndex != (*b)->m_nIndex)
      return false;
  return true;
}

// Both walks found one loop, read either way round.
bool sameLoop(const CCurveExList& forward, const CCurveExList& backward)
{
  return forward.size() == backward.size() &&
         (sameIndices(forward, backward, false) || sameIndices(forward, backward, true));
}

void excludeLoop(const CCurveExList& loop, const std::unordered_map<const CCurveEx*, int>& positions,
                 Exclusions& excluded)
{
  for (const CCurveEx* entry : loop)
  {
    const auto found = positions.find(entry);
    if (found != positions.end())
      excluded.add(found->second);
  }
}

bool validBox(const OdGeExtents3d& box)
{
  return box.minPoint().x <= box.maxPoint().x && box.minPoint().y <= box.maxPoint().y &&
         box.minPoint().z <= box.maxPoint().z;
}

// The regions of a tiling with their boxes, measured once, as the
// containment query measures them.
class InsideRegions
{
public:
  explicit InsideRegions(const std::vector<OdDbRegionPtr>& regions) : m_regions(regions)
  {
    CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
    for (const OdDbRegionPtr& region : regions)
    {
      OdGeExtents3d box;
      if (!region.isNull() && pModeler)
        pModeler->GetEntityExtents(OdDbEntityPtr(region), box);
      else if (!region.isNull())
        region->getGeomExtents(box);
      // A null region gets its unfilled box as well, so that m_boxes[k] keeps belonging to
      // m_regions[k].
      m_boxes.push_back(box);
    }
  }
  // Whether the entry's curve lies inside one of the regions. The query is
  // asked only where the entry's box can lie in the region's: the margin is
  // far above the point tolerance the query compares boxes with.
  bool hold(const CCurveEx& entry) const
  {
    for (std::size_t k = 0; k < m_regions.size(); ++k)
      if (mayLieWithin(entry.m_extents, m_boxes[k]) &&
          WyRegions::curveInsideRegion(m_regions[k], entry.m_pCurve, WyTiling::Tilingtol()))
        return true;
    return false;
  }

private:
  static bool mayLieWithin(const OdGeExtents3d& inner, const OdGeExtents3d& outer)
  {
    // Without a usable box on either side nothing can be ruled out, so the full query decides.
    if (!validBox(inner) || !validBox(outer))
      return true;
    const double margin = WyTiling::Tilingtol();
    for (int axis = 0; axis < 3; ++axis)
      if (inner.minPoint()[axis] < outer.minPoint()[axis] - margin ||
          inner.maxPoint()[axis] > outer.maxPoint()[axis] + margin)
        return false;
    return true;
  }

  // Held by reference: the vector must outlive this object and keep its order, or the boxes no
  // longer match.
  const std::vector<OdDbRegionPtr>& m_regions;
  std::vector<OdGeExtents3d> m_boxes;
};

void excludeInside(CCurveExList& list, CWyTiling& local, Exclusions& excluded)
{
  const InsideRegions inside(local.m_regions);
  int position = 0;
  for (CCurveEx* entry : list)
  {
    if (!excluded.has(position) && entry && entry->isLive() && inside.hold(*entry))
      excluded.add(position);
    ++position;
  }
}

// One pass's two loops through the start entry and what came of them.
struct Pass
{
  CCurveExList forwardLoop;
  CCurveExList backwardLoop;
  OdDbRegionPtr forwardRegion;
  OdDbRegionPtr backwardRegion;
  CWyTiling local;
  // Read as bits: 1 stands for the forward loop, 2 for the backward one, and 3 would name both.
  int which = 0;
};

void walkBothWays(CCurveEx* start, CCurveExList& list, const OdGeVector3d& normal, Pass& pass)
{
  // Marks left by the previous pass have to go before the new walk reads the entries.
  clearPassMarks(list);
  WyBoundary::create2Regions(start, list, normal, pass.forwardLoop, pass.backwardLoop, pass.forwardRegion,
                             pass.backwardRegion);
  if (sameLoop(pass.forwardLoop, pass.backwardLoop))
  {
    // One loop found twice gives one region; adding the backward one too would put the same area
    // in the tiling twice.
    pass.local.m_regions.push_back(pass.forwardRegion);
    pass.which = 1;
  }
  else
    pass.which = WyTiling::regionsToTiling(pass.forwardRegion, pass.backwardRegion, pass.local);
}

// The region of the local tiling that holds the point; which tells the loop
// it came from when there were two.
OdDbRegionPtr pickOf(Pass& pass, const OdGePoint3d& point)
{
  const std::vector<OdDbRegionPtr>& regions = pass.local.m_regions;
  OdDbRegionPtr pick;
  int w = 1;
  // The first region is read unchecked, so the caller must turn away an empty tiling beforehand.
  if (holdsPoint(regions[0], point))
    pick = regions[0];
  else if (regions.size() == 2 && holdsPoint(regions[1], point))
  {
    pick = regions[1];
    w = 2;
  }
  // With two regions the choice is narrowed to one loop, so that the island search gets the loop
  // of the picked region. With one region the value from walkBothWays stands.
  if (regions.size() == 2)
    pass.which = w;
  return pick;
}
} // namespace

int WyBoundary::findNearestCurve(const CCurveExList& list, const OdGePoint3d& point, const std::list<int>& excluded)
{
  return nearestEntry(list, point, Exclusions(excluded, list.size()), 0);
}

// Measures the boxes of all the regions at each call; for many entries, build one InsideRegions
// and reuse it, as excludeInside does.
bool WyBoundary::insideTiling(CCurveEx* entry, CWyTiling& tiling)
{
  return entry && InsideRegions(tiling.m_regions).hold(*entry);
}

bool WyBoundary::isTouchingItself(CCurveExList& loop, double tol)
{
  const std::vector<CCurveEx*> ring(loop.begin(), loop.end());
  const std::size_t n = ring.size();
  std::vector<OdGePoint3d> ends(n);
  std::vector<char> hasEnd(n, 0);
  for (std::size_t k = 0; k < n; ++k)
    hasEnd[k] = !ring[k]->m_pCurve.isNull() && ring[k]->m_pCurve->getEndPoint(ends[k]) == eOk;
  const OdGeTol tolerance(tol, tol);
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
    {
      // Neighbours wrap round the ring: of five entries, entry 0 skips 1 and 4 and is compared
      // with 2 and 3. A loop of three or fewer has no other pairs and gives false.
      const bool neighbour = b == a || b == (a + 1) % n || b == (a + n - 1) % n;
      if (!neighbour && hasEnd[a] && hasEnd[b] && ends[a].isEqualTo(ends[b], tolerance))
        return true;
    }
  return false;
}

// Exclusions decide only where a walk may start. The walks still get the whole list, so an
// excluded curve can be part of a later loop.
int WyBoundary::createBoundary(CCurveExList& list, const OdGeVector3d& normal, const OdGePoint3d& point,
                               OdSmartPtr<OdDbRegion>& region, CWyTiling& tiling)
{
  if (list.empty())
    return 0;
  const std::unordered_map<const CCurveEx*, int> positions = positionsOf(list);
  Exclusions excluded(list.size());
  NearestOrder nearest(list, point);
  std::size_t attempts = 0;
  // Rounds without a usable tiling are not counted, yet they cannot go on for ever, since each
  // excludes its start. The count bounds the rounds that might exclude nothing new.
  while (attempts < list.size())
  {
    stopWhenAborted();
    const int i = nearest.next(excluded, 0);
    CCurveEx* entry = entryAt(list, i);
    if (!entry || entry->m_pCurve.isNull())
      return 1;
    Pass pass;
    walkBothWays(entry, list, normal, pass);
    const std::size_t n = pass.local.m_regions.size();
    if (n == 0 || n > 2)
    {
      excluded.add(i);
      continue;
    }
    region = pickOf(pass, point);
    if (!region.isNull())
    {
      findAllIslands(list, normal, point, pass.which == 1 ? pass.forwardLoop : pass.backwardLoop, region, tiling);
      // The island search can leave the region empty; the pass then counts as failed and the
      // search moves on.
      if (!region.isNull())
        return 0;
    }
    if ((pass.which & 1) != 0)
      excludeLoop(pass.forwardLoop, positions, excluded);
    if ((pass.which & 2) != 0)
      excludeLoop(pass.backwardLoop, positions, excluded);
    // Curves inside the regions just tried are dropped as starts too, which saves a pass for each
    // of them.
    excludeInside(list, pass.local, excluded);
    ++attempts;
  }
  return 1;
}
