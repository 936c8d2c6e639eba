// The object-snap search: the running modes of every sub-entity under the
// aperture fill one slot per mode, and the winner among the modeSlots is the
// point the cursor jumps to.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "db/entities/DbUnderlayReference.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyCustomOsnap.h"
#include "snap/WyOsnapReachPrivate.h"
#include "snap/WyUtils.h"
#include "views/WyView.h"

namespace
{
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
using Mode = CWyOsnapPoint::OsnapMode;

constexpr double kDistanceMargin = 1e-10;
constexpr double kNoPixelDensity = 1e-10;
constexpr double kFallbackPixelSize = 1e-6;
constexpr int kNoGroup = std::numeric_limits<int>::max();
constexpr int kBuiltInSlots = 14;

size_t slotCount()
{
  const CWyCustomOsnapManagerImpl* pManager = GetWyCustomOsnapManagerImpl();
  return kBuiltInSlots + (pManager ? pManager->getActivatedOsnapModes().size() : 0);
}

Ctx* slotOf(std::vector<Ctx>& modeSlots, Mode mode)
{
  const int index = CWyUtils::GetIndexFromOsnapMode(mode, true);
  return index >= 0 && static_cast<size_t>(index) < modeSlots.size() ? &modeSlots[index] : nullptr;
}

bool enabled(short mask, Mode mode)
{
  return CWyUtils::IsModeEnabled(mask, mode, nullptr, true);
}

// Only remembered centres can compete when nothing lies under the cursor.
void offerRememberedCentres(const CWyView* pView, short mask, CWyOsnapPointNodes* pStore,
                            std::vector<Ctx>* pCandidates, const OdGePoint3d& pick, const OdGeTol& tol,
                            double aperture, std::vector<Ctx>& modeSlots, bool abortable)
{
  for (Mode mode : {CWyOsnapPoint::kOsnapCenter, CWyOsnapPoint::kOsnapGeometricCenter})
    if (enabled(mask, mode))
      if (Ctx* pSlot = slotOf(modeSlots, mode))
        WyCurvePointsHelper::FilterOsnapPointsByViewAperture(pView, mode, nullptr, nullptr, pStore, pick, tol,
                                                             aperture, *pSlot, pCandidates, abortable);
}

// Intersections need every pair of sub-entities, so they are searched
// together; only a user break ends the search.
int offerIntersections(const CWyView* pView, short mask, const CWySubentPaths& subents, std::vector<Ctx>* pCandidates,
                       const OdGePoint3d& pick, OdDb::Intersect intersectType, const OdGeTol& tol, double aperture,
                       std::vector<Ctx>& modeSlots, bool abortable)
{
  Ctx* pSlot6 = enabled(mask, CWyOsnapPoint::kOsnapIntersection)
                  ? slotOf(modeSlots, CWyOsnapPoint::kOsnapIntersection) : nullptr;
  Ctx* pSlot12 = enabled(mask, CWyOsnapPoint::kOsnapApparentIntersection)
                   ? slotOf(modeSlots, CWyOsnapPoint::kOsnapApparentIntersection) : nullptr;
  if (!pSlot6 && !pSlot12)
    return WyCurvePointsHelper::kNoPoint;
  return WyCurvePointsHelper::GetClosestOsnapIntersections(pView, 0, subents, pick, pSlot6, pSlot12, pCandidates,
                                                           intersectType, tol, aperture, abortable);
}

// An underlay is snapped as a whole; every other entry piece by piece.
bool splitIntoPieces(const CWySubentPathPtr& pPath)
{
  if (pPath.isNull())
    return true;
  const OdDbEntityPtr pEntity = pPath->subentPtr(CWySubentPath::kAtLevel);
  return pEntity.isNull() || !pEntity->isKindOf(OdDbUnderlayReference::desc());
}

std::vector<CWyDetailedSubentPathPair> pairsOf(const CWySubentPaths::Entry& entry)
{
  std::vector<CWyDetailedSubentPathPair> pairs;
  if (entry.second.isEmpty() || !splitIntoPieces(entry.first))
    pairs.emplace_back(CWyDetailedSubentPath(entry.first, CWySubentRxPathPtr()), CWyDetailedSubentPath());
  else
    for (const CWySubentRxPathPtr& pPiece : entry.second)
      pairs.emplace_back(CWyDetailedSubentPath(entry.first, pPiece), CWyDetailedSubentPath());
  return pairs;
}

// The caller's arguments that every sub-entity's search takes.
struct Request
{
  const CWyView* pView;
  short mask;
  const OdGePoint3d& pick;
  std::vector<Ctx>* pCandidates;
  const OdGePoint3dArray& lastPoints;
  const OdGeTol& tol;
  double aperture;
  CWyOsnapPointNodes* pStore;
  bool abortable;
};

// Every mode but the intersections, pair by pair: kAllModesTried, or the
// result that ended the search.
int searchEntry(const Request& request, const CWySubentPaths::Entry& entry, std::vector<Ctx>& modeSlots)
{
  for (const CWyDetailedSubentPathPair& pair : pairsOf(entry))
  {
    const int found = WyCurvePointsHelper::GetClosestOsnapPointInternal(
      request.abortable, pair, request.mask, request.pick, modeSlots, request.pCandidates, request.pView, request.tol,
      request.aperture, request.pStore, request.lastPoints);
    if (found != WyCurvePointsHelper::kAllModesTried && found != WyCurvePointsHelper::kUnusableSubent)
      return found;
  }
  return WyCurvePointsHelper::kAllModesTried;
}

int searchEntries(const Request& request, const CWySubentPaths& subents, std::vector<Ctx>& modeSlots)
{
  for (const CWySubentPaths::Entry& entry : subents)
  {
    const int found = searchEntry(request, entry, modeSlots);
    if (found != WyCurvePointsHelper::kAllModesTried)
      return found;
  }
  return WyCurvePointsHelper::kAllModesTried;
}

using Bounded = std::pair<double, const CWySubentPaths::Entry*>;

// The entries, in their order, whose points may come within the reach.
int searchBounded(const Request& request, const std::vector<Bounded>& entries, double reach,
                  std::vector<Ctx>& modeSlots)
{
  for (const Bounded& entry : entries)
    if (entry.first <= reach)
    {
      const int found = searchEntry(request, *entry.second, modeSlots);
      if (found != WyCurvePointsHelper::kAllModesTried)
        return found;
    }
  return WyCurvePointsHelper::kAllModesTried;
}

bool anyInAperture(const std::vector<Ctx>& modeSlots)
{
  return std::any_of(modeSlots.begin(), modeSlots.end(),
                     [](const Ctx& slot) { return slot.m_distance != DBL_MAX && slot.m_bInAperture; });
}

double nearest(const std::vector<Ctx>& modeSlots)
{
  double distance = DBL_MAX;
  for (const Ctx& slot : modeSlots)
    distance = std::min(distance, slot.m_distance);
  return distance;
}

// The nearest candidate of all when no entry comes within the aperture:
// the entries by their bounds, until the next cannot come nearer.
int nearestOfAll(const Request& request, std::vector<Bounded> entries, std::vector<Ctx> modeSlots, double& distance)
{
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Bounded& a, const Bounded& b) { return a.first < b.first; });
  for (const Bounded& entry : entries)
  {
    if (entry.first > nearest(modeSlots))
      break;
    const int found = searchEntry(request, *entry.second, modeSlots);
    if (found != WyCurvePointsHelper::kAllModesTried)
      return found;
  }
  distance = nearest(modeSlots);
  return WyCurvePointsHelper::kAllModesTried;
}

// The same slots as searching every entry, from the entries that can
// matter. A candidate inside the aperture is never farther than its reach,
// so when one is found the winner is among the entries within that reach:
// the points of the others are farther than every candidate inside and
// neither fill nor block a slot that can win. Otherwise only the nearest
// candidates compete, and the entries that can come near the nearest one
// are searched again from the start.
int searchWithinReach(const Request& request, const CWySubentPaths& subents, const CWyOsnapReach& reach,
                      std::vector<Ctx>& modeSlots)
{
  std::vector<Bounded> entries;
  entries.reserve(subents.size());
  for (const CWySubentPaths::Entry& entry : subents)
    entries.emplace_back(reach.LowerBound(entry), &entry);
  const std::vector<Ctx> start = modeSlots;
  int found = searchBounded(request, entries, reach.ApertureReach(), modeSlots);
  if (found != WyCurvePointsHelper::kAllModesTried || anyInAperture(modeSlots))
    return found;
  double distance = nearest(modeSlots);
  if (distance == DBL_MAX)
  {
    found = nearestOfAll(request, entries, start, distance);
    if (found != WyCurvePointsHelper::kAllModesTried || distance == DBL_MAX)
      return found;
  }
  modeSlots = start;
  return searchBounded(request, entries, distance + reach.Slack(), modeSlots);
}

// The size of one pixel in drawing units at the point.
double pixelSize(const CWyView* pView, const OdGePoint3d& point)
{
  OdGePoint2d density;
  const double x = std::fabs(pView->getNumPixelsInUnitSquare(point, density, true).x);
  return x > kNoPixelDensity ? 1.0 / x : kFallbackPixelSize;
}

// Within one pixel of each other on the screen.
bool withinOnePixel(const CWyView* pView, const OdGePoint3d& best, const OdGePoint3d& point)
{
  const OdGeMatrix3d toEye = pView->GetWorldToEyeTransform();
  return (toEye * best).distanceTo(toEye * point) <= pixelSize(pView, best);
}

struct Best
{
  int index = -1;
  double distance = DBL_MAX;
  int group = kNoGroup;
  bool inAperture = false;
  OdGePoint3d point;
};

bool beats(const CWyView* pView, const Best& best, const Ctx& slot, int group)
{
  const bool nearer = slot.m_distance < best.distance - kDistanceMargin;
  if (!best.inAperture)
    return slot.m_bInAperture || nearer;
  if (!slot.m_bInAperture || group > best.group)
    return false;
  if (group < best.group)
    return true;
  return !withinOnePixel(pView, best.point, slot.m_node.m_point) && nearer;
}
} // namespace

int WyCurvePointsHelper::FindClosestOsnapPointCtx(const CWyView* pView,
                                                  const std::vector<OsnapPointNodePickPointCtx>& modeSlots,
                                                  short* pModes)
{
  Best best;
  for (size_t i = 0; i < modeSlots.size(); ++i)
  {
    const Ctx& slot = modeSlots[i];
    if (slot.m_distance == DBL_MAX)
      continue;
    const Mode mode = slot.m_node.m_mode;
    if (pModes && mode != CWyOsnapPoint::kOsnapEmpty)
      *pModes = static_cast<short>(*pModes | (1 << (mode - 1)));
    const int group = GetOsnapGroupPriority(mode);
    if (beats(pView, best, slot, group))
      best = {static_cast<int>(i), slot.m_distance, group, slot.m_bInAperture, slot.m_node.m_point};
  }
  return best.index;
}

int WyCurvePointsHelper::GetClosestOsnapPoint(const CWyView* pView, short modeMask, const CWySubentPaths& subents,
                                              CWyOsnapPointNode& result, CWyOsnapPointNodes* pStore,
                                              std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                              const OdGePoint3d& pickPoint, OdGePoint3dArray lastPoints,
                                              OdDb::Intersect intersectType, double aperture, const OdGeTol& tol, bool abortable)
{
  if (!CWyUtils::HasAnyModeEnabled(modeMask, true))
    return kNoPoint;
  std::vector<Ctx> modeSlots(slotCount());
  if (subents.totalCount() == 0)
    offerRememberedCentres(pView, modeMask, pStore, pCandidates, pickPoint, tol, aperture, modeSlots, abortable);
  else if (offerIntersections(pView, modeMask, subents, pCandidates, pickPoint, intersectType, tol, aperture,
                              modeSlots, abortable) == kSearchAborted)
    return kSearchAborted;
  const Request request{pView, modeMask, pickPoint, pCandidates, lastPoints, tol, aperture, pStore, abortable};
  CWyOsnapReach reach;
  const bool prunable = !pStore && !pCandidates && !enabled(modeMask, CWyOsnapPoint::kOsnapCustom) &&
                        reach.Init(pView, pickPoint, aperture);
  const int searched =
    prunable ? searchWithinReach(request, subents, reach, modeSlots) : searchEntries(request, subents, modeSlots);
  if (searched != kAllModesTried)
    return searched;
  const int winner = FindClosestOsnapPointCtx(pView, modeSlots, nullptr);
  if (winner < 0)
    return kNoPoint;
  result = modeSlots[winner].m_node;
  return kPointFound;
}

int WyCurvePointsHelper::GetClosestOsnapPoint(const CWyView* pView, short modeMask, const CWySubentPaths& subents,
                                              CWyOsnapPointNode& result, CWyOsnapPointNodes* pStore,
                                              std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                              const OdGePoint3d& pickPoint, const OdGePoint3d* pLastPoint,
                                              OdDb::Intersect intersectType, double aperture, const OdGeTol& tol,
                                              bool abortable)
{
  OdGePoint3dArray lastPoints;
  if (pLastPoint)
    lastPoints.append(*pLastPoint);
  return GetClosestOsnapPoint(pView, modeMask, subents, result, pStore, pCandidates, pickPoint, lastPoints,
                              intersectType, aperture, tol, abortable);
}
