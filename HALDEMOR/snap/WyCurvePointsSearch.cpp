// The object-snap search: the running modes of every sub-entity under the
// aperture fill one slot per mode, and the winner among the modeSlots is the
// point the cursor jumps to.
#include <cfloat>
#include <cmath>
#include <limits>

#include "db/entities/DbUnderlayReference.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyCustomOsnap.h"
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
  for (const CWySubentPaths::Entry& entry : subents)
    for (const CWyDetailedSubentPathPair& pair : pairsOf(entry))
    {
      const int found = GetClosestOsnapPointInternal(abortable, pair, modeMask, pickPoint, modeSlots, pCandidates,
                                                     pView, tol, aperture, pStore, lastPoints);
      if (found != kAllModesTried && found != kUnusableSubent)
        return found;
    }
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
