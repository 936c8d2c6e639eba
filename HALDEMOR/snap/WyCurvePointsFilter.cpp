// The aperture filter that every snap candidate passes: it measures the
// candidates against the pick point, keeps the best in the mode's slot and
// keeps the remembered centre points of the node store.
#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbViewport.h"
#include "db/entities/DbXline.h"
#include "documents/utils/WyCalculationAbort.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyUtils.h"

namespace
{
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;

// Entities whose centres come one or two at a time keep few of them.
constexpr size_t kFewCentres = 8;
constexpr size_t kManyCentres = 64;
constexpr size_t kNotRemembered = 0;

bool isKindOfAny(const OdDbEntity& entity, std::initializer_list<OdRxClass*> classes)
{
  for (OdRxClass* pClass : classes)
    if (entity.isKindOf(pClass))
      return true;
  return false;
}

// How many nodes the store may keep after new points of this pair are
// remembered; kNotRemembered when they are not.
size_t storeCap(CWyOsnapPoint::OsnapMode mode, const CWyDetailedSubentPathPair& paths)
{
  const bool geometricCentre = mode == CWyOsnapPoint::kOsnapGeometricCenter;
  OdGeMatrix3d transform;
  bool isCopy = false;
  const OdDbEntityPtr pEntity =
    paths.m_first.subentPtr(geometricCentre ? CWyDetailedSubentPath::kPathLast : CWyDetailedSubentPath::kPiece,
                            &transform, nullptr, false, &isCopy);
  if (pEntity.isNull() || isCopy)
    return kNotRemembered;
  if (geometricCentre)
    return isKindOfAny(*pEntity, {OdDbPolyline::desc(), OdDb2dPolyline::desc(), OdDbSpline::desc(),
                                  OdDbViewport::desc()})
             ? kManyCentres
             : kNotRemembered;
  return isKindOfAny(*pEntity, {OdDbPoint::desc(), OdDbLine::desc(), OdDbRay::desc(), OdDbXline::desc(),
                                OdDbArc::desc(), OdDbCircle::desc(), OdDbEllipse::desc()})
           ? kFewCentres
           : kManyCentres;
}

bool isDatabaseEntity(const CWyDetailedSubentPath& path)
{
  const OdDbEntityPtr pEntity = path.subentPtr(CWyDetailedSubentPath::kPiece);
  return !pEntity.isNull() && !pEntity->objectId().isNull();
}

bool namesTwoDatabaseObjects(const CWyDetailedSubentPathPair& paths)
{
  return isDatabaseEntity(paths.m_first) && isDatabaseEntity(paths.m_second);
}

// The point's distance from the pick point in the view plane and whether
// the pick point lies in its aperture box; false when the view cannot tell
// or the distance is no number (a pick point of NaN).
bool measure(const CWyView* pView, const OdGePoint3d& pickPoint, const OdGePoint3d& point, double aperture,
             double& distance, bool& inside)
{
  OdGeVector3d offset;
  int where = CWyUtils::kApertureUndecided;
  if (!CWyUtils::GetPointOffsetFromViewPoint(pView, point, pickPoint, offset, nullptr, &where, aperture, true) ||
      where == CWyUtils::kApertureUndecided)
    return false;
  distance = offset.length();
  inside = where != CWyUtils::kApertureOutside;
  return std::isfinite(distance);
}

bool isBetter(const Ctx& slot, double distance, bool inside, const CWyDetailedSubentPathPair& paths)
{
  if (slot.m_distance == DBL_MAX)
    return true;
  if (slot.m_bInAperture && !inside)
    return false;
  if (slot.m_distance != distance)
    return slot.m_distance > distance;
  // At equal distance a crossing of two database objects displaces one of
  // pieces, never the reverse.
  return !namesTwoDatabaseObjects(slot.m_node.m_paths) && namesTwoDatabaseObjects(paths);
}

bool aborted(bool abortable)
{
  return abortable && Wy::IsCalculationAbortEvent();
}

// Offers the remembered points whose aperture box holds the pick point.
int offerRemembered(const CWyView* pView, const CWyOsnapPointNodes& store, const OdGePoint3d& pickPoint,
                    double aperture, Ctx& slot, std::vector<Ctx>* pCandidates, bool abortable, bool& changed)
{
  for (const CWyOsnapPointNode& node : store)
  {
    if (aborted(abortable))
      return WyCurvePointsHelper::kFilterAborted;
    double distance = 0.0;
    bool inside = false;
    if (!measure(pView, pickPoint, node.m_point, aperture, distance, inside) || !inside)
      continue;
    if (pCandidates)
      pCandidates->emplace_back(distance, node, true);
    if (distance < slot.m_distance)
    {
      slot = Ctx(distance, node, true);
      changed = true;
    }
  }
  return WyCurvePointsHelper::kFilterUnchanged;
}

void remember(CWyOsnapPointNodes& store, const CWyDetailedSubentPathPair& paths, const CWyOsnapPointNode& node,
              const OdGeTol& tol, size_t cap)
{
  if (store.insert({CWyDetailedSubentPathKeyPair(paths), node}, tol).second && store.size() > cap)
    store.removeFirstAdded();
}
} // namespace

int WyCurvePointsHelper::FilterOsnapPointsByViewAperture(const CWyView* pView, CWyOsnapPoint::OsnapMode mode,
                                                         const OdGePoint3dArray* pPoints,
                                                         const CWyDetailedSubentPathPair* pPaths,
                                                         CWyOsnapPointNodes* pStore, const OdGePoint3d& pickPoint,
                                                         const OdGeTol& tol, double aperture,
                                                         OsnapPointNodePickPointCtx& slot,
                                                         std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                                         bool abortable)
{
  bool changed = false;
  if (pStore && pStore->size() &&
      offerRemembered(pView, *pStore, pickPoint, aperture, slot, pCandidates, abortable, changed) == kFilterAborted)
    return kFilterAborted;
  if (pPoints && pPaths && !pPoints->isEmpty())
  {
    const size_t cap = pStore ? storeCap(mode, *pPaths) : kNotRemembered;
    for (const OdGePoint3d& point : *pPoints)
    {
      if (aborted(abortable))
        return kFilterAborted;
      double distance = 0.0;
      bool inside = false;
      if (!measure(pView, pickPoint, point, aperture, distance, inside))
        continue;
      const bool better = isBetter(slot, distance, inside, *pPaths);
      const CWyOsnapPointNode node(mode, point, *pPaths, slot.m_node.m_name);
      if (pCandidates)
        pCandidates->emplace_back(distance, node, inside);
      if (better)
      {
        slot = Ctx(distance, node, inside);
        changed = true;
      }
      if (cap != kNotRemembered)
        remember(*pStore, *pPaths, node, tol, cap);
    }
  }
  return changed ? kFilterChanged : kFilterUnchanged;
}
