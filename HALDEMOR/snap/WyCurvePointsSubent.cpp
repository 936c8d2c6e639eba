// The snap candidates of one sub-entity: which entity it stands for, and the
// points of each running mode, asked of the entity in its own coordinates
// and handed to the aperture filter in world coordinates.
#include <array>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbViewport.h"
#include "documents/WyHostAppServices.h"
#include "documents/utils/WyCalculationAbort.h"
#include "root/OdError.h"
#include "services/accessors/WySystemServices.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "snap/WyCurvePointsHelper.h"
#include "snap/WyCurvePointsPrivate.h"
#include "snap/WyCustomOsnap.h"
#include "snap/WyGripPointsPE.h"
#include "snap/WyUtils.h"
#include "views/WyView.h"

namespace
{
using Ctx = WyCurvePointsHelper::OsnapPointNodePickPointCtx;
using Mode = CWyOsnapPoint::OsnapMode;

// Bit tested by IsSnapExcludedHatch in the host's object snap options; while it is set, a hatch at
// the picked level makes the whole sub-entity unusable.
constexpr OdUInt32 kSkipHatches = 0x1;

// Every mode here is tried in turn, and finding a point does not end the loop. The geometric
// centre has to stay last: collectGeometricCentre may replace search.owner, which the other modes
// read in enabled() and collectBlockInsertion.
constexpr std::array<Mode, 13> kModeOrder = {
  CWyOsnapPoint::kOsnapEnd,           CWyOsnapPoint::kOsnapMid,      CWyOsnapPoint::kOsnapCenter,
  CWyOsnapPoint::kOsnapNode,          CWyOsnapPoint::kOsnapQuadrant, CWyOsnapPoint::kOsnapInsertion,
  CWyOsnapPoint::kOsnapPerpendicular, CWyOsnapPoint::kOsnapTangent,  CWyOsnapPoint::kOsnapNearest,
  CWyOsnapPoint::kOsnapParallel,      CWyOsnapPoint::kOsnapExtension, CWyOsnapPoint::kOsnapCustom,
  CWyOsnapPoint::kOsnapGeometricCenter};

// The entity a snap query goes to, with its transform to world coordinates.
struct Placed
{
  OdDbEntityPtr entity;
  OdGeMatrix3d toWorld;
};

// One sub-entity's search: the caller's arguments and what was worked out
// from the path.
struct Search
{
  // The reference members refer to the arguments of GetClosestOsnapPointInternal, so a Search must
  // not outlive that call.
  const CWyDetailedSubentPathPair& paths;
  short mask;
  const OdGePoint3d& pick;
  // Indexed through slotOf: one slot per built-in mode, while the custom modes take consecutive
  // slots from the custom index on.
  std::vector<Ctx>& modeSlots;
  std::vector<Ctx>* pCandidates;
  const CWyView* pView;
  const OdGeTol& tol;
  double aperture;
  // May be null. It is handed to the filter for the two centre modes, and when it holds nodes a
  // refused solid face still goes on to the modes.
  CWyOsnapPointNodes* pCentreNodes;
  const OdGePoint3dArray& lastPoints;
  bool abortable;

  // The piece that is asked for points; the owner below decides whether a mode is enabled and
  // supplies the geometric centre and the block insertion point.
  Placed sub;
  Placed owner;
  // Stays true when findOwner takes the sub-entity itself as owner. False stops collectMode, but
  // not collectBlockInsertion or the custom modes.
  bool contentSnappable = true;
  // Holds at least one marker once prepare has succeeded, so the marker loops run at least once.
  OdArray<long> markers;
};

bool userBreak(bool abortable)
{
  return abortable && Wy::IsCalculationAbortEvent();
}

bool enabled(const Search& search, Mode mode)
{
  return CWyUtils::IsModeEnabled(search.mask, mode, search.owner.entity.get(), true);
}

// The slot of a mode, or null when the mode has no index or the slot lies past the end of
// modeSlots; callers then skip the mode.
Ctx* slotOf(Search& search, Mode mode, size_t offset = 0)
{
  const int index = CWyUtils::GetIndexFromOsnapMode(mode, true);
  const size_t at = static_cast<size_t>(index) + offset;
  // The sign has to be tested on index, not on the sum: index -1 with offset 1 wraps round to 0,
  // which would pass the size test and hand out another mode's slot.
  return index >= 0 && at < search.modeSlots.size() ? &search.modeSlots[at] : nullptr;
}

void toWorld(OdGePoint3dArray& points, const OdGeMatrix3d& transform)
{
  for (OdGePoint3d& point : points)
    point.transformBy(transform);
}

int filter(Search& search, Mode mode, const OdGePoint3dArray* pPoints, const CWyDetailedSubentPathPair* pPaths,
           CWyOsnapPointNodes* pStore, Ctx& slot)
{
  return WyCurvePointsHelper::FilterOsnapPointsByViewAperture(search.pView, mode, pPoints, pPaths, pStore, search.pick,
                                                              search.tol, search.aperture, slot, search.pCandidates,
                                                              search.abortable);
}

// Whether every container on the path lets snaps reach its contents; the
// scan stops at the first that does not. Objects that are not entities are
// passed over.
bool contentSnappableAlong(const CWySubentPath& path)
{
  const OdDbObjectIdArray& ids = path.path().objectIds();
  // The last id is the leaf, not a container, so three ids check 0 and 1. Writing i + 1 < size
  // rather than i < size - 1 keeps an empty path from wrapping to a huge bound.
  for (size_t i = 0; i + 1 < ids.size(); ++i)
  {
    const OdDbEntityPtr pEntity = OdDbEntity::cast(ids[i].openObject());
    if (!pEntity.isNull() && !pEntity->isContentSnappable())
      return false;
  }
  return true;
}

// The owner is the sub-entity itself, under its own transform, when the
// path stops at its picked level; otherwise the entity at that level, or
// none.
bool findOwner(Search& search)
{
  const CWyDetailedSubentPath& first = search.paths.m_first;
  const OdUInt32 level = first.m_pPath->level();
  // The level is a zero-based index into the ids: with three ids, level 2 is the leaf. A path with
  // a detail part goes the other way even then, because its piece is not the entity at that level.
  if (first.m_pDetail.isNull() && level + 1 == first.m_pPath->path().objectIds().size())
  {
    search.owner = search.sub;
    return true;
  }
  search.owner.entity = first.subentPtr(CWyDetailedSubentPath::kAtLevel, &search.owner.toWorld);
  // The scan covers the containers of the whole path, including those below the picked level.
  search.contentSnappable = contentSnappableAlong(*first.m_pPath);
  return !search.owner.entity.isNull();
}

// A solid face the modeler refuses is unusable unless remembered centres
// can still compete; an edge is taken as the modeler answers.
bool solidSubentSnappable(const Search& search, bool& solidFlag)
{
  // The flag also stays false for a solid while the dynamic UCS is off. collectMarkers then does
  // not ask the solid for the markers of its faces, although the sub-entity remains usable.
  solidFlag = false;
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::cast(search.sub.entity);
  if (pSolid.isNull() || !CWyUtils::isDynamicUcsEnabled())
    return true;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  const OdDbSubentId& id = search.paths.m_first.m_pPath->path().subentId();
  const bool answer = pModeler && pModeler->IsSnappableSubentity(pSolid, id);
  // An edge passes even when the answer is false or there is no modeler; the flag still reports
  // that answer.
  if (id.type() == OdDb::kEdgeSubentType || answer)
  {
    solidFlag = answer;
    return true;
  }
  return search.pCentreNodes && search.pCentreNodes->size() != 0;
}

void collectMarkers(Search& search, bool solidFlag)
{
  const CWySubentPath& path = *search.paths.m_first.m_pPath;
  // Markers carried by the path win. Only without them is the entity asked, and then only for a
  // real sub-entity that is not a refused part of a solid.
  search.markers = path.markers();
  const OdDb::SubentType type = path.path().subentId().type();
  const bool refusedSolidPart = OdDb3dSolid::cast(search.sub.entity).get() && !solidFlag &&
                                type != OdDb::kEdgeSubentType;
  if (search.markers.isEmpty() && type != OdDb::kNullSubentType && !refusedSolidPart)
  {
    OdArray<OdGsMarker> markers;
    search.sub.entity->getGsMarkersAtSubentPath(path.path(), markers);
    for (OdGsMarker marker : markers)
      search.markers.append(static_cast<long>(marker));
  }
  // Marker 0 stands in when nothing was found, so that collectMode still runs its loop once and
  // the remembered centres get their turn.
  if (search.markers.isEmpty())
    search.markers.append(0);
}

// Everything the modes need, or kUnusableSubent.
int prepare(Search& search)
{
  const CWyDetailedSubentPath& first = search.paths.m_first;
  if (first.m_pPath.isNull())
    return WyCurvePointsHelper::kUnusableSubent;
  if (WyCurvePointsHelper::IsSnapExcludedHatch(first.m_pPath->subentPtr(CWySubentPath::kAtLevel).get()))
    return WyCurvePointsHelper::kUnusableSubent;
  search.sub.entity = first.subentPtr(CWyDetailedSubentPath::kPiece, &search.sub.toWorld);
  // The piece must be fetched before findOwner runs, since findOwner may copy search.sub into
  // search.owner.
  if (search.sub.entity.isNull() || !findOwner(search))
    return WyCurvePointsHelper::kUnusableSubent;
  // Blocks and dimensions are turned down as the piece itself. A block reference can still be the
  // owner, with a piece of its content as the sub-entity.
  if (search.sub.entity->isKindOf(OdDbBlockReference::desc()) || search.sub.entity->isKindOf(OdDbDimension::desc()))
    return WyCurvePointsHelper::kUnusableSubent;
  bool solidFlag = false;
  if (!solidSubentSnappable(search, solidFlag))
    return WyCurvePointsHelper::kUnusableSubent;
  collectMarkers(search, solidFlag);
  // Here this value means ready to search; the caller returns any other value as its own result.
  return WyCurvePointsHelper::kAllModesTried;
}

// These modes depend on points picked earlier: collectMode skips them when there are none, and
// candidatesOf asks the entity once per last point.
bool needsLastPoints(Mode mode)
{
  return mode == CWyOsnapPoint::kOsnapPerpendicular || mode == CWyOsnapPoint::kOsnapTangent ||
         mode == CWyOsnapPoint::kOsnapParallel;
}

bool extensible(const OdDbEntity& entity)
{
  return entity.isKindOf(OdDbLine::desc()) || entity.isKindOf(OdDbRay::desc()) ||
         entity.isKindOf(OdDbArc::desc()) || entity.isKindOf(OdDbEllipse::desc());
}

bool rememberedCentres(Mode mode)
{
  return mode == CWyOsnapPoint::kOsnapCenter || mode == CWyOsnapPoint::kOsnapGeometricCenter;
}

// The SDK mode the entity is asked for: parallel is searched as nearest,
// extension as end point.
OdDb::OsnapMode sdkModeOf(Mode mode)
{
  // Only this local copy of the mode changes. Slot and filter keep the caller's mode, so parallel
  // candidates are found as nearest points but still compete as parallel.
  if (mode == CWyOsnapPoint::kOsnapParallel)
    mode = CWyOsnapPoint::kOsnapNearest;
  else if (mode == CWyOsnapPoint::kOsnapExtension)
    mode = CWyOsnapPoint::kOsnapEnd;
  return CWyOsnapPoint::ConvertOsnapMode(mode);
}

// The entity's points of the SDK mode, asked in its own coordinates, in
// world coordinates.
void queryEntity(const Search& search, OdDb::OsnapMode sdkMode, long marker, const OdGePoint3d& last,
                 OdGePoint3dArray& points)
{
  OdGeMatrix3d toEntity;
  // A transform without an inverse yields no candidates from this entity, and the search goes on.
  if (!WyCurvePointsHelper::InvertTransform(search.sub.toWorld, toEntity))
    return;
  // The new points are gathered apart because the output may already hold world points from an
  // earlier last point, which a second transform would displace.
  OdGePoint3dArray found;
  // The view matrix is applied right to left: entity to world, then world to eye. Pick and last
  // point arrive in world coordinates and are taken into the entity's.
  CWyGripPointsPE::getOsnapPoints(search.sub.entity.get(), sdkMode, marker, toEntity * search.pick, toEntity * last,
                                  search.pView->GetWorldToEyeTransform() * search.sub.toWorld, found,
                                  search.abortable);
  toWorld(found, search.sub.toWorld);
  points.append(found);
}

// The candidates of one marker: asked once, or once per last point for the
// modes that measure from it.
void candidatesOf(const Search& search, Mode mode, long marker, OdGePoint3dArray& points)
{
  if (mode == CWyOsnapPoint::kOsnapGeometricCenter)
  {
    // Asked of the owner, so the owner's transform applies here and not that of the sub-entity;
    // the marker plays no part.
    OdGePoint3dArray centres;
    WyCurvePointsHelper::getGeoCenterOsnapPoints(search.owner.entity.get(), centres);
    toWorld(centres, search.owner.toWorld);
    points.append(centres);
  }
  else if (needsLastPoints(mode))
    for (const OdGePoint3d& last : search.lastPoints)
      queryEntity(search, sdkModeOf(mode), marker, last, points);
  else
    queryEntity(search, sdkModeOf(mode), marker, OdGePoint3d::kOrigin, points);
  // The points must be in world coordinates by now. The call replaces or clears the whole array,
  // which is harmless because collectMode starts each marker with an empty one.
  if (mode == CWyOsnapPoint::kOsnapQuadrant)
    WyCurvePointsHelper::AdjustQuadPoints(search.paths.m_first.m_pPath, points, search.pView);
}

// One built-in mode's candidates into its slot: kSearchAborted or
// kAllModesTried.
int collectMode(Search& search, Mode mode)
{
  if (!enabled(search, mode) || !search.contentSnappable)
    return WyCurvePointsHelper::kAllModesTried;
  if (mode == CWyOsnapPoint::kOsnapExtension && !extensible(*search.sub.entity))
    return WyCurvePointsHelper::kAllModesTried;
  if (needsLastPoints(mode) && search.lastPoints.isEmpty())
    return WyCurvePointsHelper::kAllModesTried;
  // Null for the modes that remember no centres, and also when the caller gave no store.
  CWyOsnapPointNodes* pStore = rememberedCentres(mode) ? search.pCentreNodes : nullptr;
  Ctx* pSlot = slotOf(search, mode);
  if (!pSlot)
    return WyCurvePointsHelper::kAllModesTried;
  for (long marker : search.markers)
  {
    OdGePoint3dArray points;
    candidatesOf(search, mode, marker, points);
    int result = WyCurvePointsHelper::kFilterUnchanged;
    if (!points.isEmpty())
      result = filter(search, mode, &points, &search.paths, pStore, *pSlot);
    else if (pStore)
      result = filter(search, mode, nullptr, nullptr, pStore, *pSlot);
    if (result == WyCurvePointsHelper::kFilterAborted)
      return WyCurvePointsHelper::kSearchAborted;
  }
  return WyCurvePointsHelper::kAllModesTried;
}

// The pair of the path cut at its picked level, when a block reference is
// found there.
bool blockReferencePair(const Search& search, CWyDetailedSubentPathPair& pair)
{
  const CWySubentPathPtr pSelection = search.paths.m_first.m_pPath->selectionSubentPathCopy();
  if (pSelection.isNull())
    return false;
  // The second path of the pair is left empty. The pair is overwritten even when the result turns
  // out false, so callers must drop it then.
  pair = CWyDetailedSubentPathPair(CWyDetailedSubentPath(pSelection, CWySubentRxPathPtr()), CWyDetailedSubentPath());
  return OdDbBlockReference::cast(pair.m_first.subentPtr(CWyDetailedSubentPath::kAtLevel)).get() != nullptr;
}

// A block reference's own insertion point, whatever its content allows.
int collectBlockInsertion(Search& search)
{
  Ctx* pSlot = slotOf(search, CWyOsnapPoint::kOsnapInsertion);
  if (!pSlot || !search.owner.entity->isKindOf(OdDbBlockReference::desc()))
    return WyCurvePointsHelper::kAllModesTried;
  OdGePoint3dArray points;
  CWyGripPointsPE::getOsnapPoints(search.owner.entity.get(), OdDb::kOsModeIns, 0, search.pick, OdGePoint3d::kOrigin,
                                  search.pView->GetWorldToEyeTransform(), points, search.abortable);
  CWyDetailedSubentPathPair pair;
  if (points.isEmpty() || !blockReferencePair(search, pair))
    return WyCurvePointsHelper::kAllModesTried;
  // Of the filter's answers only an abort matters here; whatever else it reports, the search
  // continues with the next step.
  return filter(search, CWyOsnapPoint::kOsnapInsertion, &points, &pair, nullptr, *pSlot) ==
             WyCurvePointsHelper::kFilterAborted
           ? WyCurvePointsHelper::kSearchAborted
           : WyCurvePointsHelper::kAllModesTried;
}

int collectInsertion(Search& search)
{
  if (!enabled(search, CWyOsnapPoint::kOsnapInsertion))
    return WyCurvePointsHelper::kAllModesTried;
  // The reference's own insertion point and those of the sub-entity compete for the same slot; an
  // abort in the first step must keep the second from running.
  if (collectBlockInsertion(search) == WyCurvePointsHelper::kSearchAborted)
    return WyCurvePointsHelper::kSearchAborted;
  return collectMode(search, CWyOsnapPoint::kOsnapInsertion);
}

// Every active custom mode's points of the entity into the custom modeSlots.
int collectCustomOf(Search& search, const Placed& entity)
{
  OdGeMatrix3d toEntity;
  const CWyCustomOsnapManagerImpl* pManager = GetWyCustomOsnapManagerImpl();
  // The entity may be null, since collectCustom passes on the one at the picked level without
  // testing it.
  if (entity.entity.isNull() || !pManager || !WyCurvePointsHelper::InvertTransform(entity.toWorld, toEntity))
    return WyCurvePointsHelper::kAllModesTried;
  const OdGeMatrix3d viewTransform = search.pView->GetWorldToEyeTransform() * entity.toWorld;
  const OdArray<OdString>& names = pManager->getActivatedOsnapModes();
  for (size_t k = 0; k < names.size(); ++k)
  {
    // The k-th active mode uses the k-th slot after the custom index: the third name goes to index
    // + 2. Once a slot is missing, the later ones are missing too, hence the break.
    Ctx* pSlot = slotOf(search, CWyOsnapPoint::kOsnapCustom, k);
    if (!pSlot)
      break;
    OdGePoint3dArray points;
    // The pick is already in entity coordinates, while the last points go in as world points
    // because the callee applies the inverse of the entity transform to them itself.
    WyCurvePointsHelper::GetCustomOsnapPointsOfMode(names[k], entity.entity, search.markers, toEntity * search.pick,
                                                    search.lastPoints, entity.toWorld, viewTransform, points);
    toWorld(points, entity.toWorld);
    // Set before the test for empty points, so the slot carries its mode's name even if this
    // entity contributes nothing.
    pSlot->m_node.m_name = names[k];
    if (points.isEmpty())
      continue;
    CWyDetailedSubentPathPair pair = search.paths;
    // Points of a block reference are filed under the path cut at the picked level, so that they
    // belong to the reference and not to the piece inside it.
    if (entity.entity->isKindOf(OdDbBlockReference::desc()) && !blockReferencePair(search, pair))
      continue;
    if (filter(search, CWyOsnapPoint::kOsnapCustom, &points, &pair, nullptr, *pSlot) ==
        WyCurvePointsHelper::kFilterAborted)
      return WyCurvePointsHelper::kSearchAborted;
  }
  return WyCurvePointsHelper::kAllModesTried;
}

// The leaf entity, then the entity at the picked level when that is another
// one, each under its own transform.
int collectCustom(Search& search)
{
  if (!enabled(search, CWyOsnapPoint::kOsnapCustom))
    return WyCurvePointsHelper::kAllModesTried;
  const CWySubentPath& path = *search.paths.m_first.m_pPath;
  Placed leaf;
  leaf.entity = path.subentPtr(CWySubentPath::kLast, &leaf.toWorld);
  if (leaf.entity.isNull())
    return WyCurvePointsHelper::kAllModesTried;
  if (collectCustomOf(search, leaf) == WyCurvePointsHelper::kSearchAborted)
    return WyCurvePointsHelper::kSearchAborted;
  // The leaf is already the entity at the picked level, and a second pass would only collect the
  // same points again.
  if (path.level() + 1 == path.path().objectIds().size())
    return WyCurvePointsHelper::kAllModesTried;
  Placed atLevel;
  atLevel.entity = path.subentPtr(CWySubentPath::kAtLevel, &atLevel.toWorld);
  return collectCustomOf(search, atLevel);
}

// The geometric centre of a block's or viewport's leaf entity rather than
// of the container.
int collectGeometricCentre(Search& search)
{
  // Refers to the object held by search.owner.entity, so it must not be read after that pointer is
  // replaced below.
  const OdDbEntity& owner = *search.owner.entity;
  if (owner.isKindOf(OdDbBlockReference::desc()) || owner.isKindOf(OdDbViewport::desc()))
  {
    // Entity and transform change together, because candidatesOf moves the centre to world
    // coordinates with the owner's transform. The enabled test in collectMode then also judges the
    // leaf.
    search.owner.entity =
      search.paths.m_first.subentPtr(CWyDetailedSubentPath::kPathLast, &search.owner.toWorld);
    if (search.owner.entity.isNull())
      return WyCurvePointsHelper::kAllModesTried;
  }
  return collectMode(search, CWyOsnapPoint::kOsnapGeometricCenter);
}

int collect(Search& search, Mode mode)
{
  switch (mode)
  {
  case CWyOsnapPoint::kOsnapInsertion:
    return collectInsertion(search);
  case CWyOsnapPoint::kOsnapCustom:
    return collectCustom(search);
  case CWyOsnapPoint::kOsnapGeometricCenter:
    return collectGeometricCentre(search);
  default:
    return collectMode(search, mode);
  }
}
} // namespace

bool WyCurvePointsHelper::InvertTransform(const OdGeMatrix3d& matrix, OdGeMatrix3d& inverse)
{
  // A singular matrix, such as one with a zero scale, is reported by an OdError. The assignment is
  // not reached then, so the output keeps its value; exceptions of other types pass through.
  try
  {
    inverse = matrix.inverse();
    return true;
  }
  catch (const OdError&)
  {
    return false;
  }
}

bool WyCurvePointsHelper::IsSnapExcludedHatch(const OdDbEntity* pEntity)
{
  if (!pEntity || !pEntity->isKindOf(OdDbHatch::desc()))
    return false;
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  // Without services or a host the options cannot be read, and the hatch stays available for
  // snapping.
  return pHost && (pHost->GetObjectSnapOptions() & kSkipHatches) != 0;
}

// The points found are delivered through modeSlots and pCandidates. The return value only tells
// how the search ended: aborted, unusable sub-entity, or all modes tried, the last even when no
// point was found.
int WyCurvePointsHelper::GetClosestOsnapPointInternal(bool abortable, const CWyDetailedSubentPathPair& paths,
                                                      short modeMask, const OdGePoint3d& pickPoint,
                                                      std::vector<OsnapPointNodePickPointCtx>& modeSlots,
                                                      std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                                      const CWyView* pView, const OdGeTol& tol, double aperture,
                                                      CWyOsnapPointNodes* pCentreNodes, OdGePoint3dArray lastPoints)
{
  if (userBreak(abortable))
    return kSearchAborted;
  // The initialisers follow the declaration order of Search, so a new field must be added at the
  // same place in both. The by-value lastPoints lives until this function returns, which covers
  // the reference to it.
  Search search{paths, modeMask, pickPoint, modeSlots, pCandidates, pView, tol, aperture, pCentreNodes, lastPoints,
                abortable, {}, {}, true, {}};
  const int prepared = prepare(search);
  if (prepared != kAllModesTried)
    return prepared;
  for (Mode mode : kModeOrder)
    if (collect(search, mode) == kSearchAborted)
      return kSearchAborted;
  return kAllModesTried;
}
