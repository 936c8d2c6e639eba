/*
 * Subtracts islands from a found boundary region. findAllIslands first cuts away earlier results
 * of the tiling, then marks the loop's entries, clones the remaining live curves that lie inside,
 * relinks the clones among themselves and lets createBoundaries turn them into regions that are
 * cut out as well. Flag bits on the list entries carry state between these steps, so markLoop has
 * to run before collectCandidates. Failure is signalled by a null region, and canExtrude has the
 * last word on what is left.
 */
#include "regions/tiling/WyBoundaryIslands.h"

#include <unordered_map>
#include <unordered_set>

#include "ge/GePlane.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/nesting/WyRegionsNesting.h"
#include "regions/tiling/WyBoundaryPrivate.h"
#include "regions/tiling/WyTilingRegions.h"
#include "root/OdError.h"
#include "solids/WySolidsConstruct.h"
#include "solids/WySolidsTopology.h"

using namespace WyBoundaryPrivate;

namespace
{
// The copies of the island candidates, freed however the search ends.
struct Islands
{
  CCurveExList copies;
  std::unordered_map<const CCurveEx*, CCurveEx*> copyOf;
  // Entries of the caller's list, not owned; the same pointers are the keys of copyOf.
  std::vector<CCurveEx*> candidates;

  // The list's own destructor frees only its cells, so without this call the clones would leak.
  ~Islands() { copies.removeAll(); }
};

// Cuts other out of region; false, with region emptied, when the Boolean
// failed, so that a boundary with an island left in it is never delivered.
bool cutOut(OdDbRegionPtr& region, const OdDbRegionPtr& other)
{
  OdResult code = eOk;
  region = WyRegions::subtractRegions(region, other, code);
  if (code == eOk)
    return true;
  region = OdDbRegionPtr();
  return false;
}

// Each test sees region as the cuts before it left it; after a failed cut region is null, so the
// loop stops at once.
bool cutEarlierResults(OdDbRegionPtr& region, CWyTiling& tiling)
{
  for (const OdDbRegionPtr& earlier : tiling.m_regions)
    if (WyRegions::regionInsideRegion(region, earlier, WyTiling::Tilingtol()) && !cutOut(region, earlier))
      return false;
  return true;
}

void markLoop(CCurveExList& list, const CCurveExList& loop)
{
  const std::unordered_set<const CCurveEx*> members(loop.begin(), loop.end());
  for (CCurveEx* entry : list)
  {
    if (!entry)
      continue;
    // A loop entry walked forward only goes from 0x01 to 0x41 here and to 0x40 below; an entry
    // outside the loop with 0x03 ends at 0. Clones inherit the flags, so the walk bits must be
    // gone before cloning.
    if (!members.empty() && (entry->m_nFlags & CCurveEx::kWalkedBoth) != 0 && members.count(entry) != 0)
      entry->m_nFlags |= CCurveEx::kLoopMember;
    entry->m_nFlags &= ~CCurveEx::kWalkedBoth;
  }
}

void collectCandidates(CCurveExList& list, const OdDbRegionPtr& region, Islands& islands)
{
  int index = 0;
  for (CCurveEx* entry : list)
  {
    // The flag tests come first, so the geometric test is spent only on live entries outside the
    // loop.
    if (!entry || (entry->m_nFlags & (CCurveEx::kDead | CCurveEx::kLoopMember)) != 0 ||
        !WyRegions::curveInsideRegion(region, entry->m_pCurve, WyTiling::Tilingtol()))
      continue;
    CCurveEx* copy = entry->clone();
    // Numbers run over the kept entries only: candidates at list positions 1 and 4 get 0 and 1,
    // their positions in copies.
    copy->m_nIndex = index++;
    islands.copies.push_back(copy);
    islands.copyOf.emplace(entry, copy);
    islands.candidates.push_back(entry);
  }
}

void linkAmongCandidates(const std::vector<CCurveEx*>& from, std::vector<CCurveEx*>& to, const Islands& islands)
{
  for (const CCurveEx* neighbour : from)
  {
    const auto found = islands.copyOf.find(neighbour);
    // A neighbour that was not cloned is left out, so no copy ever links into the caller's list.
    if (found != islands.copyOf.end())
      to.push_back(found->second);
  }
}

// Links the copies as their candidates are linked among themselves; a copy
// left open at an end is dropped (one pass).
void linkIslands(Islands& islands)
{
  for (CCurveEx* candidate : islands.candidates)
  {
    CCurveEx* copy = islands.copyOf.at(candidate);
    linkAmongCandidates(candidate->m_prev, copy->m_prev, islands);
    linkAmongCandidates(candidate->m_next, copy->m_next, islands);
  }
  for (CCurveEx* copy : islands.copies)
    if (copy->m_prev.empty() || copy->m_next.empty())
      copy->m_nFlags |= CCurveEx::kReplaced;
}

void cutIslands(CCurveExList& list, const OdGeVector3d& normal, const OdGePoint3d& point, CCurveExList& loop,
                OdDbRegionPtr& region, CWyTiling& tiling)
{
  if (!cutEarlierResults(region, tiling))
    return;
  markLoop(list, loop);
  Islands islands;
  collectCandidates(list, region, islands);
  linkIslands(islands);
  // A separate tiling keeps the island regions out of the caller's results, where a later search
  // would take them for earlier boundaries.
  CWyTiling local;
  WyBoundary::createBoundaries(islands.copies, normal, point, local);
  for (const OdDbRegionPtr& island : local.m_regions)
    if (!cutOut(region, island))
      return;
}
} // namespace

void WyBoundary::findAllIslands(CCurveExList& list, const OdGeVector3d& normal, const OdGePoint3d& point,
                                CCurveExList& loop, OdSmartPtr<OdDbRegion>& region, CWyTiling& tiling)
{
  try
  {
    cutIslands(list, normal, point, loop, region, tiling);
  }
  catch (const OdError& error)
  {
    // A user break must reach the caller; any other error discards the partly cut region.
    if (error.code() == eUserBreakTiling)
      throw;
    region = OdDbRegionPtr();
  }
  // This also runs after a failed cut, where the null region simply gives false.
  if (!canExtrude(region, normal))
    region = OdDbRegionPtr();
}

bool WyBoundary::canExtrude(OdSmartPtr<OdDbRegion>& region, const OdGeVector3d& normal)
{
  if (region.isNull())
    return false;
  try
  {
    const OdGePlane plane(OdGePoint3d::kOrigin, normal);
    OdResult status = eOk;
    const OdSmartPtr<OdDb3dSolid> solid = WySolids::MakeSolidExtrude(region, plane, 1.0, normal, 0.0, status, true);
    return status == eOk && WySolids::isValidSolid(solid);
  }
  catch (const OdError& error)
  {
    if (error.code() == eUserBreakTiling)
      throw;
    return false;
  }
}

void WyBoundary::createBoundaries(CCurveExList& list, const OdGeVector3d& normal, const OdGePoint3d& point,
                                  CWyTiling& tiling)
{
  Exclusions excluded(list.size());
  NearestOrder nearest(list, point);
  for (;;)
  {
    stopWhenAborted();
    const int i = nearest.next(excluded, CCurveEx::kWalkedBoth);
    CCurveEx* entry = entryAt(list, i);
    if (!entry || entry->m_pCurve.isNull())
      return;
    // Cleared only after the query above, which skips entries still carrying both walk bits from
    // the preceding pass.
    clearPassMarks(list);
    CCurveExList forwardLoop, backwardLoop;
    OdDbRegionPtr forwardRegion, backwardRegion;
    create2Regions(entry, list, normal, forwardLoop, backwardLoop, forwardRegion, backwardRegion);
    // Every pass excludes its own start, which bounds the number of passes by the list's size.
    excluded.add(i);
    CWyTiling local;
    WyTiling::regionsToTiling(forwardRegion, backwardRegion, local);
    // A pass counts as a whole: two tiles are both appended, three are all dropped.
    if (local.m_regions.size() <= 2)
      tiling.m_regions.insert(tiling.m_regions.end(), local.m_regions.begin(), local.m_regions.end());
  }
}

int WyBoundary::findNearestCurve2(const CCurveExList& list, const OdGePoint3d& point, const std::list<int>& excluded)
{
  return nearestEntry(list, point, Exclusions(excluded, list.size()), CCurveEx::kWalkedBoth);
}
