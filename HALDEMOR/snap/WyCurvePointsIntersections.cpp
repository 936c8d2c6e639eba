// The intersection snaps: every pair of the sub-entities under the aperture
// is crossed by the simple intersector, and each pair's points compete in
// the slots of the intersection and apparent-intersection modes.
#include <cfloat>

#include "db/entities/DbHatch.h"
#include "documents/utils/WyCalculationAbort.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyCurvePointsPrivate.h"
#include "snap/WyOsnapReachPrivate.h"
#include "snap/WySimpleIntersector.h"

namespace
{
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;

// Pairs of more items than this take too long for a mouse move.
constexpr OdUInt32 kMaxItems = 1000;

bool accepted(const CWySubentPaths::Entry& entry)
{
  if (entry.first.isNull())
    return !entry.second.isEmpty() && !entry.second.first().isNull();
  OdGeMatrix3d transform;
  const OdDbEntityPtr pEntity = entry.first->subentPtr(CWySubentPath::kAtLevel, &transform);
  return !pEntity.isNull() && !WyCurvePointsHelper::IsSnapExcludedHatch(pEntity.get());
}

CWySubentPaths screened(const CWySubentPaths& subents)
{
  CWySubentPaths result;
  for (const CWySubentPaths::Entry& entry : subents)
    if (accepted(entry))
      result.insert({entry.first, entry.second});
  return result;
}

Ctx* slotFor(const WyIntersect::CWyPointsGroup& group, Ctx* pIntersections, Ctx* pApparent)
{
  if (group.m_points.isEmpty() && group.m_secondPoints.isEmpty())
    return nullptr;
  return group.m_mode == WyIntersect::kIntersection ? pIntersections
         : group.m_mode == WyIntersect::kApparent   ? pApparent
                                                    : nullptr;
}
// Whether none of the points can displace the slot's candidate: each is
// farther than it and, while it lies outside the aperture, farther than any
// candidate inside.
bool cannotChange(const CWyOsnapReach& reach, const OdGePoint3dArray& points, const Ctx& slot)
{
  if (slot.m_distance == DBL_MAX)
    return false;
  for (const OdGePoint3d& point : points)
  {
    const double bound = reach.LowerBound(point);
    if (!(bound > slot.m_distance) || (!slot.m_bInAperture && !(bound > reach.ApertureReach())))
      return false;
  }
  return true;
}
} // namespace

int WyCurvePointsHelper::GetClosestOsnapIntersections(const CWyView* pView, short, const CWySubentPaths& subents,
                                                      const OdGePoint3d& pickPoint, OsnapPointNodePickPointCtx* pSlot6,
                                                      OsnapPointNodePickPointCtx* pSlot12,
                                                      std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                                      OdDb::Intersect intersectType, const OdGeTol& tol,
                                                      double aperture, bool abortable)
{
  if (subents.totalCount() == 0)
    return kNoPoint;
  const int mode = (pSlot6 ? WyIntersect::kIntersection : 0) | (pSlot12 ? WyIntersect::kApparent : 0);
  WyIntersect::CWySimpleIntersector intersector(pView, mode, WyIntersect::kPerPair, intersectType);
  intersector.SetHarvesterProjectOnUCS(true);
  const CWySubentPaths objects = screened(subents);
  if (objects.totalCount() > kMaxItems)
    return kTooManyItems;
  intersector.AddObjects(objects);
  WyIntersect::CWyData data;
  const int created = intersector.CreateIntersection(data, tol, abortable);
  if (created != WyIntersect::kFound)
    return created;
  // Without a candidate list, groups that cannot change a slot need not be
  // measured.
  CWyOsnapReach reach;
  const bool prunable = !pCandidates && reach.Init(pView, pickPoint, aperture);
  bool counted = false;
  for (const WyIntersect::CWyPointsGroup& group : data.m_groups)
    if (Ctx* pSlot = slotFor(group, pSlot6, pSlot12))
    {
      const CWyOsnapPoint::OsnapMode snapMode = group.m_mode == WyIntersect::kIntersection
                                                  ? CWyOsnapPoint::kOsnapIntersection
                                                  : CWyOsnapPoint::kOsnapApparentIntersection;
      counted = true;
      // The filter would have polled for a break before its first point.
      if (prunable && cannotChange(reach, group.m_points, *pSlot))
      {
        if (abortable && Wy::IsCalculationAbortEvent())
          return kSearchAborted;
        continue;
      }
      const CWyDetailedSubentPathPair pair(group.m_first.m_path, group.m_second.m_path);
      // A user break ends the search here, so that it cannot go on to pick
      // a winner.
      if (FilterOsnapPointsByViewAperture(pView, snapMode, &group.m_points, &pair, nullptr, pickPoint, tol, aperture,
                                          *pSlot, pCandidates, abortable) == kFilterAborted)
        return kSearchAborted;
    }
  return counted ? kPointFound : kNoPoint;
}
