/*
 * Finds the boundary around a point from a small set of nearby entries instead of all of them.
 * createBoundary2 first looks for a closed entry that holds the point and gathers the entries
 * whose boxes meet its box; without one it starts from the nearest entry and widens a search box
 * step by step. createBoundaryCC cuts the gathered set into segments for createBoundary, or builds
 * regions straight from the curves when nothing crosses. A result of 0 means a boundary was found;
 * 1 and -1 both mean none, and the widening loop treats them alike.
 */
#include "regions/tiling/WyBoundaryBoxes.h"

#include <algorithm>
#include <cfloat>

#include "db/entities/DbCurve.h"
#include "ge/GeTol.h"
#include "regions/build/WyRegionsBuild.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/nesting/WyRegionsNesting.h"
#include "regions/tiling/WyBoundary.h"
#include "regions/tiling/WyBoundarySplit.h"
#include "regions/tiling/WyTilingRegions.h"
#include "solids/WyBBox.h"

namespace
{
// Sets of exactly 100 or 50 entries are still searched; one more gives -1. The nearest-entry
// search makes at most 3 times 3, so 9, tries.
constexpr std::size_t kClosedSetLimit = 100;
constexpr std::size_t kNearestSetLimit = 50;
constexpr int kNearestEntries = 3;
constexpr int kBoxTries = 3;

bool validBox(const OdGeExtents3d& box)
{
  const OdGePoint3d& lo = box.minPoint();
  const OdGePoint3d& hi = box.maxPoint();
  return lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z;
}

bool boxHolds(const OdGeExtents3d& box, const OdGePoint3d& point, double tol)
{
  const OdGePoint3d& lo = box.minPoint();
  const OdGePoint3d& hi = box.maxPoint();
  for (int axis = 0; axis < 3; ++axis)
    if (lo[axis] - tol > point[axis] || point[axis] > hi[axis] + tol)
      return false;
  return true;
}

bool boxesMeet(const OdGeExtents3d& entry, const OdGeExtents3d& box, double tol)
{
  // Touching boxes meet, and a gap of up to tol is bridged on each axis: with tol 0.01, a side
  // from 0 to 4 meets one from 4.005 to 9 but not one from 4.02 to 9.
  for (int axis = 0; axis < 3; ++axis)
    if (entry.minPoint()[axis] - tol > box.maxPoint()[axis] || box.minPoint()[axis] > entry.maxPoint()[axis] + tol)
      return false;
  return true;
}

// The nearest entry's box taken out to the point; the point alone for an
// entry without a box.
OdGeExtents3d searchBoxOf(const OdGeExtents3d& entryBox, const OdGePoint3d& point)
{
  OdGeExtents3d box(point, point);
  if (validBox(entryBox))
  {
    box = entryBox;
    box.addPoint(point);
  }
  return box;
}

// How far a search box grows on every side before its next try: half its
// diagonal, so that the growth scales with the drawing's units; a box of one
// point grows by half the unit area the box size takes for it.
double growthOf(const OdGeExtents3d& box)
{
  const double diagonal = (box.maxPoint() - box.minPoint()).length();
  // A flat box of 3 by 4 has the diagonal 5 and so grows by 2.5 on every side.
  return 0.5 * (diagonal > WyTiling::Tilingtol() ? diagonal : WyBBox::areaofBox(box, 1e-6));
}

bool holdsPoint(const OdDbRegionPtr& region, const OdGePoint3d& point, double tol)
{
  CONTAINMENTDATA data;
  // Both answers are needed: the query must return true and also set data.inside to a nonzero
  // value.
  return WyRegions::pointInsideRegion(region, point, data, tol) && data.inside != 0;
}

// The curve list of a set, freed however its search ends.
struct SetList
{
  CCurveExList list;
  ~SetList() { list.removeAll(); }
};
} // namespace

WyBoundary::CBoundaryCalculation::CBoundaryCalculation(std::vector<CBoxEntity>& entries, const OdGeVector3d& normal,
                                                       double tolerance, const OdGePoint3d& point,
                                                       const OdGeExtents3d& extents)
  : m_point(point), m_normal(normal), m_tolerance(tolerance), m_entries(entries), m_extents(extents)
{
}

int WyBoundary::CBoundaryCalculation::findSmallestClosedCurve()
{
  const double tol = WyTiling::Tilingtol();
  int best = -1;
  double smallest = DBL_MAX;
  for (std::size_t n = 0; n < m_entries.size(); ++n)
  {
    const CBoxEntity& entry = m_entries[n];
    // The cheap box test comes first, so that a region is built only for entries whose box can
    // hold the point.
    if (!boxHolds(entry.m_extents, m_point, tol))
      continue;
    if (!entry.m_pRegion)
      break;
    OdDbRegionPtr candidate;
    createRegionToCurve(entry.m_pRegion, candidate, m_normal, tol);
    if (!holdsPoint(candidate, m_point, tol))
      continue;
    // Size is judged by the area of the entry's box, not of its region; on equal areas the earlier
    // entry stays.
    const double area = WyBBox::areaofBox(entry.m_extents, 1e-6);
    if (area < smallest)
    {
      smallest = area;
      best = static_cast<int>(n);
    }
  }
  return best;
}

// Goes by distance to the curves, not to the boxes, and gives -1 when every entry is excluded or
// cannot be measured, since DBL_MAX never counts as smaller.
int WyBoundary::CBoundaryCalculation::findNearestCurve(const std::list<int>& excluded)
{
  int best = -1;
  double smallest = DBL_MAX;
  for (std::size_t n = 0; n < m_entries.size(); ++n)
  {
    if (std::find(excluded.begin(), excluded.end(), static_cast<int>(n)) != excluded.end())
      continue;
    const CBoxEntity& entry = m_entries[n];
    const double distance = entry.m_pRegion ? distancePointWyRegion(entry.m_pRegion)
                                            : WyCurves::distancePointCurve(m_point, OdDbCurve::cast(entry.m_pEntity));
    if (distance < smallest)
    {
      smallest = distance;
      best = static_cast<int>(n);
    }
  }
  return best;
}

// Measures to the outer loop alone, so holes do not bring a region nearer. A null region or an
// empty loop gives DBL_MAX, which findNearestCurve never picks.
double WyBoundary::CBoundaryCalculation::distancePointWyRegion(WyRegion* region)
{
  double smallest = DBL_MAX;
  if (!region)
    return smallest;
  for (const OdSmartPtr<OdDbCurve>& curve : region->outer.curves)
    smallest = std::min(smallest, WyCurves::distancePointCurve(m_point, curve));
  return smallest;
}

void WyBoundary::CBoundaryCalculation::getIntersectingBoxindices(const OdGeExtents3d& box, int self,
                                                                  std::vector<int>& set)
{
  const double tol = WyTiling::Tilingtol();
  set.clear();
  // The entry itself joins whatever its box says, so one without a usable box is still part of its
  // own set.
  for (std::size_t n = 0; n < m_entries.size(); ++n)
    if (static_cast<int>(n) == self || boxesMeet(m_entries[n].m_extents, box, tol))
      set.push_back(static_cast<int>(n));
}

// Gives 0 with the segments in list, 1 when nothing in the set was split or met, and -1 when the
// splitting failed; list is empty after the last two. The records and curves are filled in each
// case, because createBoundaryCC builds from them directly after a 1.
int WyBoundary::CBoundaryCalculation::createSegments(std::vector<int>& set, CCurveExList& list,
                                                     std::vector<WyRegion>& regions, OdRxObjectPtrArray& curves)
{
  regions.clear();
  curves.clear();
  for (const int n : set)
  {
    const CBoxEntity& entry = m_entries[n];
    if (entry.m_pRegion)
      regions.push_back(*entry.m_pRegion);
    else
      curves.append(OdDbCurve::cast(entry.m_pEntity));
  }
  unsigned int splits = 0, points = 0;
  const int result = intersectNSplitAll_ALL(m_extents, regions, curves, m_normal, splits, points, list);
  if (result != 0 || (splits == 0 && points == 0))
  {
    list.removeAll();
    return result != 0 ? -1 : 1;
  }
  return 0;
}

int WyBoundary::CBoundaryCalculation::createBoundaryCC(std::vector<int>& set, OdSmartPtr<OdDbRegion>& region,
                                                       CWyTiling& tiling)
{
  SetList segments;
  std::vector<WyRegion> records;
  OdRxObjectPtrArray curves;
  const int s = createSegments(set, segments.list, records, curves);
  if (s == -1)
    return -1;
  // Without a crossing there is no graph to walk, so the closed shapes themselves are the
  // candidates; the tiling is left untouched here.
  if (s == 1)
    return createRegionFromCurves(records, curves, m_point, region);
  // A set that gave no boundary lets the search go on to a larger box.
  if (segments.list.empty())
    return 1;
  // The result is not used, because createBoundary also returns 0 for an empty list; the region
  // itself tells whether a boundary was found.
  createBoundary(segments.list, m_normal, m_point, region, tiling);
  return region.isNull() ? 1 : 0;
}

int WyBoundary::createBoundary2(std::vector<CBoxEntity>& entries, const OdGeVector3d& normal,
                                const OdGePoint3d& point, const OdGeExtents3d& extents,
                                OdSmartPtr<OdDbRegion>& region, CWyTiling& tiling)
{
  CBoundaryCalculation search(entries, normal, WyTiling::Tilingtol(), point, extents);
  std::vector<int> set;
  const int smallest = search.findSmallestClosedCurve();
  if (smallest >= 0)
  {
    search.getIntersectingBoxindices(entries[smallest].m_extents, smallest, set);
    // The closed entry settles the search: a failure here is returned as it is, without falling
    // back to the nearest entries.
    return set.size() > kClosedSetLimit ? -1 : search.createBoundaryCC(set, region, tiling);
  }
  std::list<int> excluded;
  for (int attempt = 0; attempt < kNearestEntries; ++attempt)
  {
    const int nearest = search.findNearestCurve(excluded);
    if (nearest < 0)
      return -1;
    OdGeExtents3d box = searchBoxOf(entries[nearest].m_extents, point);
    for (int tries = 0; tries < kBoxTries; ++tries)
    {
      search.getIntersectingBoxindices(box, nearest, set);
      // The box only grows from one try to the next, so its set would not shrink again; the whole
      // search ends here, not just this entry's tries.
      if (set.size() > kNearestSetLimit)
        return -1;
      if (search.createBoundaryCC(set, region, tiling) == 0)
        return 0;
      WyBBox::inflateBox(box, growthOf(box));
    }
    // Once excluded, the entry no longer hides the next nearest one, but it can still join a later
    // set through its box.
    excluded.push_back(nearest);
  }
  return -1;
}

// Builds the region from the outer loop alone and turns it to face along the normal. A null source
// leaves the region as it was.
void WyBoundary::createRegionToCurve(WyRegion* source, OdSmartPtr<OdDbRegion>& region, const OdGeVector3d& normal,
                                     double tol)
{
  if (!source)
    return;
  std::list<OdSmartPtr<OdDbCurve>> curves;
  source->outer.getCurvelemList(curves);
  WyRegions::createRegionFromCurves(curves, region, tol);
  OdGeVector3d facing;
  // A region whose normal cannot be read is rebuilt from the reversed curves too, just like one
  // that faces the other way. The rebuilt one is not tested again.
  if (region.isNull() || (region->getNormal(facing) == eOk && facing.isEqualTo(normal, OdGeContext::gTol)))
    return;
  curves.clear();
  source->outer.getCurvelemListReversed(curves);
  region = OdDbRegionPtr();
  WyRegions::createRegionFromCurves(curves, region, tol);
}

// Builds the regions of all records and loose curves into a local tiling and picks the one at the
// point. Without one it returns 1 and leaves the region unchanged.
int WyBoundary::createRegionFromCurves(std::vector<WyRegion>& regions, OdRxObjectPtrArray& curves,
                                       const OdGePoint3d& point, OdSmartPtr<OdDbRegion>& region)
{
  CWyTiling local;
  WyTiling::createRegionsFromWyRegions(regions, curves, local.m_regions);
  const int i = WyTiling::findRegionIndexToPoint(local, point);
  if (i < 0)
    return 1;
  // The smart pointer shares ownership, so the region outlives the local tiling.
  region = local.m_regions[i];
  return 0;
}
