/*
 * Caches polyline explosions in the polyline's context and hands out pointers into the stored
 * records instead of copies. The overloads for each class supply a compute step, and
 * queryExplosion runs it only while the record's presence bit is clear, then sets the bit and
 * commits. Planar records, records in space and database curves each have a record and a bit of
 * their own, and the database curves are built from the cached records in space. The overloads for
 * a plain object find its class and forward to the matching one.
 */
#include "curves/explode/WyCurvesExplodeQuery.h"

#include "curves/explode/WyCurvesExplodePrivate.h"
#include "curves/cache/WyObjectCtxCurves.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbPolyline.h"

namespace WyCurvesHelper
{
namespace
{
// One guard type serves the three polyline classes, as they all keep their explosions in a
// CWyPolylineCtx.
typedef TTypeDeclare<CWyObjectManager>::TLocalTransactor<CWyPolylineCtx> Guard;

// The record of each form, and its presence bit among the object flags.
template <class Segment>
struct Stored;

// Record and bit are chosen together by the segment type, so that the planar and the spatial
// explosion of one polyline can be stored side by side and neither is taken for the other.
template <>
struct Stored<GePolylineSegment3d>
{
  typedef CWyCurveCtxCommon::ExplodedObj3d Record;
  typedef GeExplodeCtx3d Ctx;
  static constexpr int kBit = CWyCurveCtxCommon::kObjFlagExploded3d;
  static Record& Of(CWyPolylineCtx& ctx) { return *ctx.GetExplodedObj3d(); }
};

template <>
struct Stored<GePolylineSegment2d>
{
  typedef CWyCurveCtxCommon::ExplodedObj2d Record;
  typedef GeExplodeCtx Ctx;
  static constexpr int kBit = CWyCurveCtxCommon::kObjFlagExploded2d;
  static Record& Of(CWyPolylineCtx& ctx) { return *ctx.GetExplodedObj2d(); }
};

// What a query hands out of a record.
template <class Record, class Segments, class Ctx>
bool handOut(const Record& record, const Segments** ppSegments, const Ctx** ppCtx, const OdGePlane** ppPlane,
             const OdDb::Planarity** ppPlanarity)
{
  *ppSegments = &record.m_segments;
  // The context, plane and planarity are optional, but ppSegments is written without a test and
  // must not be null.
  if (ppCtx)
    *ppCtx = &record.m_ctx;
  if (ppPlane)
    *ppPlane = &record.m_plane;
  if (ppPlanarity)
    *ppPlanarity = &record.m_planarity;
  // False here means an empty record; the pointers have been set all the same.
  return !record.m_segments.isEmpty();
}

// The protocol of a cached explosion: the stored record, or one computed
// now by compute(record, flags) and stored when it succeeds. prepare(record)
// runs on the record either way before it is handed out.
template <class Segment, class Compute, class Prepare>
bool queryExplosion(const OdDbObject* pSource, CWyObjectCtx* pParent, const OdArray<Segment>** ppSegments,
                    const typename Stored<Segment>::Ctx** ppCtx, int* pFlags, const OdGePlane** ppPlane,
                    const OdDb::Planarity** ppPlanarity, Compute compute, Prepare prepare)
{
  Guard guard(pSource, pParent);
  CWyPolylineCtx* pCtx = guard.GetCtx();
  if (!pCtx)
    return false;
  typename Stored<Segment>::Record& record = Stored<Segment>::Of(*pCtx);
  // Only the bit is tested, so a stored record is handed out whatever tolerance and flags this
  // call brings.
  if (!(pCtx->GetObjFlags() & Stored<Segment>::kBit))
  {
    // Without a flags pointer the default is 1 + 2 + 4 + 16 + 32 = 55, which leaves out the sample
    // values (8) and the dropping of degenerate pieces (64).
    const int flags = pFlags ? *pFlags : kExplodeDefault;
    if (!compute(record, flags))
    {
      // A failed compute may have written part of the record, so it is reset. The bit stays clear
      // and nothing is committed, so the next query computes again; the caller's pointers are not
      // touched.
      record.Reset();
      return false;
    }
    record.m_options = flags;
    pCtx->SetObjFlags(pCtx->GetObjFlags() | Stored<Segment>::kBit);
    guard.Commit();
  }
  // This also meets records prepared by an earlier query, so a prepare step must be able to run
  // again on its own result.
  prepare(record);
  // The caller learns which flags the record was made with, not which it asked for. If the first
  // query stored with 4 and a second asks for 55, the second gets the same record and reads back
  // 4.
  if (pFlags)
    *pFlags = record.m_options;
  return handOut(record, ppSegments, ppCtx, ppPlane, ppPlanarity);
}

// For the classes whose compute step already stores the plane and planarity.
const auto kNothingToPrepare = [](auto&) {};

template <class Segment>
bool queryLightweight(const OdDbPolyline* pPolyline, CWyObjectCtx* pParent, const OdArray<Segment>** ppSegments,
                      const OdGeTol& tol, const typename Stored<Segment>::Ctx** ppCtx, int* pFlags,
                      const OdGePlane** ppPlane, const OdDb::Planarity** ppPlanarity)
{
  // The plane and planarity go into the record even when this caller wants neither, because a
  // later query that does want them is served from the same record without another explosion.
  const auto compute = [&](auto& record, int flags) {
    record.m_valid = ExplodePolylineToGeCurves(pPolyline, record.m_segments, tol, false, &record.m_ctx, flags,
                                               &record.m_plane, &record.m_planarity) == kExplodeDone;
    return record.m_valid;
  };
  return queryExplosion(pPolyline, pParent, ppSegments, ppCtx, pFlags, ppPlane, ppPlanarity, compute,
                        kNothingToPrepare);
}

// The walk of the uncached explosion, into the record, its context filled
// whatever the flags.
template <class Polyline, class Record>
bool walkInto(const Polyline& polyline, Record& record, const OdGeTol& tol, int flags)
{
  ExplodeVertexWalk walk;
  // The type of the record's array selects the planar or the spatial walk. Nothing polls for an
  // abort here, and a status other than kExplodeDone counts as failure.
  if (WalkPolylineVertices(polyline, record.m_segments, tol, false, flags, walk) != kExplodeDone)
    return false;
  // Must follow the walk, whose usable positions index the array just filled. If piece 0 is
  // unusable and pieces 1 and 2 are usable, the range is 1 to 2: the start ray is taken from piece
  // 1 and the end ray from piece 2.
  InitExplodeContext(record.m_ctx, flags, record.m_segments, walk, tol);
  return true;
}

template <class Segment>
bool query2d(const OdDb2dPolyline* pPolyline, CWyObjectCtx* pParent, const OdArray<Segment>** ppSegments,
             const OdGeTol& tol, const typename Stored<Segment>::Ctx** ppCtx, int* pFlags, const OdGePlane** ppPlane,
             const OdDb::Planarity** ppPlanarity)
{
  const auto compute = [&](auto& record, int flags) {
    OdGePlane plane;
    // The starting value that is stored if getPlane does not set another.
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    pPolyline->getPlane(plane, planarity);
    if (!walkInto(*pPolyline, record, tol, flags))
      return false;
    // The plane is copied from the locals only after the walk has succeeded, together with the
    // mark that it is valid.
    record.m_plane = plane;
    record.m_planarity = planarity;
    record.m_valid = true;
    return true;
  };
  return queryExplosion(pPolyline, pParent, ppSegments, ppCtx, pFlags, ppPlane, ppPlanarity, compute,
                        kNothingToPrepare);
}

// The context flag that marks the sub-objects as stored.
constexpr int kSubObjectsStored = CWyObjectCtx::kResetSubObjects;

// The cached explosion into database curves, made from the cached
// explosion in space; the plane and planarity are asked for as the class's
// overload says.
template <class Polyline>
bool queryDbCurves(const Polyline* pPolyline, CWyObjectCtx* pParent, const DbPolylineSegmentArray** ppSegments,
                   const OdGeTol& tol, const DbExplodeCtx** ppCtx, const OdGePlane** ppPlane,
                   const OdDb::Planarity** ppPlanarity, bool askPlane, bool askPlanarity)
{
  Guard guard(pPolyline, pParent);
  CWyPolylineCtx* pCtx = guard.GetCtx();
  if (!pCtx)
    return false;
  CWyCurveCtxCommon::ExplodedToSubObjects& record = *pCtx->GetExplodedToSubObjects();
  // This mark lives among the context flags, apart from the object flags that hold the presence
  // bits of the geometric records.
  if (!(pCtx->GetCtxFlags() & kSubObjectsStored))
  {
    const GePolylineSegment3dArray* pPieces = nullptr;
    const GeExplodeCtx3d* pExplodeCtx = nullptr;
    const OdGePlane* pPlane = nullptr;
    const OdDb::Planarity* pPlanarity = nullptr;
    // The null flags pointer means that a new explosion in space uses the default flags, while one
    // already stored is taken as it is. On failure the record of curves has not been touched and
    // its mark stays clear.
    if (!QueryExplodePolylineToGeCurves(pPolyline, nullptr, &pPieces, tol, &pExplodeCtx, nullptr,
                                        askPlane ? &pPlane : nullptr, askPlanarity ? &pPlanarity : nullptr))
      return false;
    // Each piece gives at most one curve, so the piece count is enough room.
    record.m_segments.reserve(pPieces->size());
    for (const GePolylineSegment3d& piece : *pPieces)
    {
      const OdSmartPtr<OdDbCurve> pCurve = NewDbCurve(piece, tol);
      // Pieces that are neither line nor arc are skipped, so the array can be shorter than the
      // pieces; m_index still carries the piece's own index.
      if (!pCurve.isNull())
        record.m_segments.append(
          DbPolylineSegment(piece.m_index, pCurve.get(), piece.m_bulge, piece.m_startWidth, piece.m_endWidth));
    }
    // The mask can only narrow what the explosion in space holds: if that was stored with part 4
    // alone, 55 & 4 leaves 4 here as well. The rays become ray entities in this step.
    record.m_ctx.Assign(*pExplodeCtx, kExplodeDefault);
    // Null means not asked for, since a query that succeeds sets each pointer it was given.
    if (pPlane)
      record.m_plane = *pPlane;
    if (pPlanarity)
      record.m_planarity = *pPlanarity;
    record.m_valid = pPlane || pPlanarity;
    pCtx->SetCtxFlags(pCtx->GetCtxFlags() | kSubObjectsStored);
    guard.Commit();
  }
  return handOut(record, ppSegments, ppCtx, ppPlane, ppPlanarity);
}
} // namespace

bool QueryExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx, int* pFlags, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  // The segment type is deduced from ppSegments, which leads to the record in space; the overload
  // below reaches the planar one in the same way.
  return queryLightweight(pPolyline, pParent, ppSegments, tol, ppCtx, pFlags, ppPlane, ppPlanarity);
}

bool QueryExplodePolylineToGeCurves(const OdDbPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment2dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx** ppCtx, int* pFlags, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  return queryLightweight(pPolyline, pParent, ppSegments, tol, ppCtx, pFlags, ppPlane, ppPlanarity);
}

bool QueryExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx, int* pFlags, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  return query2d(pPolyline, pParent, ppSegments, tol, ppCtx, pFlags, ppPlane, ppPlanarity);
}

bool QueryExplodePolylineToGeCurves(const OdDb2dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment2dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx** ppCtx, int* pFlags, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  return query2d(pPolyline, pParent, ppSegments, tol, ppCtx, pFlags, ppPlane, ppPlanarity);
}

// A record stored without the plane gets it the first time a query asks,
// rather than handing out a plane and planarity that are not the polyline's.
bool QueryExplodePolylineToGeCurves(const OdDb3dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx, int* pFlags, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  const auto compute = [&](auto& record, int flags) { return walkInto(*pPolyline, record, tol, flags); };
  // In these records m_valid tells only whether the plane is filled in, as walkInto does not set
  // it. Asking for either value fetches both, so a later query for the other finds it ready.
  const auto prepare = [&](auto& record) {
    if ((ppPlane || ppPlanarity) && !record.m_valid)
    {
      pPolyline->getPlane(record.m_plane, record.m_planarity);
      record.m_valid = true;
    }
  };
  return queryExplosion(pPolyline, pParent, ppSegments, ppCtx, pFlags, ppPlane, ppPlanarity, compute, prepare);
}

bool QueryExplodePolylineToGeCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                    const GePolylineSegment3dArray** ppSegments, const OdGeTol& tol,
                                    const GeExplodeCtx3d** ppCtx, int* pFlags, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  // Inside the lambda p has the concrete polyline type, so the call resolves to the overload for
  // that class; with a plain object pointer it would come back here without end. Another class
  // gets false before a guard is opened.
  return ForPolylineClass(pObject, false, [&](auto p) {
    return QueryExplodePolylineToGeCurves(p, pParent, ppSegments, tol, ppCtx, pFlags, ppPlane, ppPlanarity);
  });
}

bool QueryExplodePolylineToDbCurves(const OdDbPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx, int*, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  // Both values are asked for whatever the caller wants, since the stored record also serves later
  // callers.
  return queryDbCurves(pPolyline, pParent, ppSegments, tol, ppCtx, ppPlane, ppPlanarity, true, true);
}

bool QueryExplodePolylineToDbCurves(const OdDb2dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx, int*, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  return queryDbCurves(pPolyline, pParent, ppSegments, tol, ppCtx, ppPlane, ppPlanarity, true, true);
}

bool QueryExplodePolylineToDbCurves(const OdDb3dPolyline* pPolyline, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx, int*, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  return queryDbCurves(pPolyline, pParent, ppSegments, tol, ppCtx, ppPlane, ppPlanarity, ppPlane != nullptr,
                       ppPlanarity != nullptr);
}

bool QueryExplodePolylineToDbCurves(const OdDbObject* pObject, CWyObjectCtx* pParent,
                                    const DbPolylineSegmentArray** ppSegments, const OdGeTol& tol,
                                    const DbExplodeCtx** ppCtx, int* pUnused, const OdGePlane** ppPlane,
                                    const OdDb::Planarity** ppPlanarity)
{
  // The flags pointer is passed along only to fit the signature: the overloads for each class
  // leave it unnamed, so the caller's value is neither read nor changed.
  return ForPolylineClass(pObject, false, [&](auto p) {
    return QueryExplodePolylineToDbCurves(p, pParent, ppSegments, tol, ppCtx, pUnused, ppPlane, ppPlanarity);
  });
}
} // namespace WyCurvesHelper
