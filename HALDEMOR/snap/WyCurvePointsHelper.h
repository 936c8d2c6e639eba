// WyCurvePointsHelper: the object-snap point search. The mode tables rank
// the modes: a priority per mode (lower ranks first) and a group per mode,
// which decides first among candidates inside the aperture (group 1 beats
// the nearest mode's group 2, which beats the parallel mode's group 3).
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/core/OdDb.h"
#include "ge/GeArrays.h"
#include "snap/WyOsnapPoint.h"
#include "snap/WyOsnapPointNode.h"

class CWyString;
class CWySubentPaths;
class CWySubentPath;
class CWyView;
class OdDbEntity;
class OdGeMatrix3d;
class OdGeTol;

namespace WyCurvePointsHelper
{
// The result slots the search reports: the fourteen built-in modes and one
// custom slot.
HALDEMOR_EXPORT int GetOsnapPointsQuantity();
// The first mode of the priority order that the mask switches on, the
// running-snaps-off bit honoured; kOsnapEmpty when none is on.
HALDEMOR_EXPORT CWyOsnapPoint::OsnapMode GetPriorityOsnap(short mask);
// 2147483647 for mode 15 and any value outside 1 to 16.
HALDEMOR_EXPORT int GetOsnapPriority(CWyOsnapPoint::OsnapMode mode);
// Sets rows to the rows {mode, group} of the modes 1 to 14 and 16, in the
// priority order but for custom before nearest; answers the number of rows,
// 15 (not the number of groups, 3), so that a walk by the count reads them
// all.
HALDEMOR_EXPORT int GetOsnapGroupPriorities(const int (*&rows)[2]);
// -1 for mode 15 and any value outside 1 to 16.
HALDEMOR_EXPORT int GetOsnapGroupPriority(CWyOsnapPoint::OsnapMode mode);

// Answers of FilterOsnapPointsByViewAperture.
enum FilterResult
{
  kFilterChanged = 0,
  kFilterUnchanged = 1,
  kFilterAborted = 4
};
// Measures snap candidates against the pick point in the view and keeps the
// best in the slot: first the remembered points of the store whose aperture
// box holds the pick point, then the new world points of the sub-entities
// in paths. An empty slot takes any point; a slot inside the aperture takes
// only nearer points inside it; at an equal distance a pair of two database
// objects displaces one that is not. Every measured candidate is appended
// to pCandidates. New centres (and geometric centres of polylines, splines
// and viewports) are remembered in the store, which then keeps at most 8
// nodes after those of points, lines, rays, arcs, circles and ellipses and
// 64 after others. With abortable the user's abort is polled before each
// point; the work done stays. Points the view cannot measure are skipped.
HALDEMOR_EXPORT int FilterOsnapPointsByViewAperture(const CWyView* pView, CWyOsnapPoint::OsnapMode mode,
                                                    const OdGePoint3dArray* pPoints,
                                                    const CWyDetailedSubentPathPair* pPaths,
                                                    CWyOsnapPointNodes* pStore, const OdGePoint3d& pickPoint,
                                                    const OdGeTol& tol, double aperture,
                                                    OsnapPointNodePickPointCtx& slot,
                                                    std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                                    bool abortable);

// Answers of GetClosestOsnapPointInternal.
enum ReturnCode
{
  kAllModesTried = -3,
  kUnusableSubent = -2,
  kSearchAborted = 4
};
// Offers the snap candidates of one sub-entity (the first path of paths) to
// the slots, mode by mode in the order end, mid, centre, node, quadrant,
// insertion, perpendicular, tangent, nearest, parallel, extension, custom,
// geometric centre; the intersection modes have their own search. The
// entity is asked in its own coordinates and the points reach the filter in
// world coordinates. Perpendicular, tangent and parallel need last points
// and ask once for each. Block references, dimensions, excluded hatches and
// paths that cannot be opened are unusable; entities inside a block whose
// content is not snappable offer only the block's insertion point and the
// custom modes. With abortable a user break, at the start or in any mode,
// answers kSearchAborted at once and keeps what the slots got before.
HALDEMOR_EXPORT int GetClosestOsnapPointInternal(bool abortable, const CWyDetailedSubentPathPair& paths,
                                                 short modeMask, const OdGePoint3d& pickPoint,
                                                 std::vector<OsnapPointNodePickPointCtx>& modeSlots,
                                                 std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                                 const CWyView* pView, const OdGeTol& tol, double aperture,
                                                 CWyOsnapPointNodes* pCentreNodes, OdGePoint3dArray lastPoints);

// Answers of GetClosestOsnapPoint.
enum SearchResult
{
  kPointFound = 0,
  kNoPoint = 1
};

// Answer of GetClosestOsnapIntersections besides kPointFound, kNoPoint,
// kSearchAborted and -1 for a view without a frame.
constexpr int kTooManyItems = 5;
// Crosses every pair of the sub-entities (hatches passed over as the host's
// options say, paths that open nothing dropped) and offers each pair's
// points to the slot of its mode: pSlot6 intersections in space, pSlot12
// apparent ones in the view; a missing slot switches its mode off. Nothing
// is computed for more than 1000 items (kTooManyItems). kPointFound when
// some pair's points reached a slot; a user break (with abortable), in the
// crossing or in the filter, answers kSearchAborted. The mask is unused.
HALDEMOR_EXPORT int GetClosestOsnapIntersections(const CWyView* pView, short modeMask, const CWySubentPaths& subents,
                                                 const OdGePoint3d& pickPoint, OsnapPointNodePickPointCtx* pSlot6,
                                                 OsnapPointNodePickPointCtx* pSlot12,
                                                 std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                                 OdDb::Intersect intersectType, const OdGeTol& tol, double aperture,
                                                 bool abortable);
// The point the cursor jumps to among the sub-entities under the aperture:
// every running mode fills its slot (centres remembered in pStore compete
// even with no sub-entity), and FindClosestOsnapPointCtx picks the winner,
// which is copied into result. kNoPoint when no mode is on or nothing was
// found; kSearchAborted on a user break (with abortable), result then
// untouched. Underlay references are searched whole, other entries piece by
// piece. Every candidate is appended to pCandidates.
HALDEMOR_EXPORT int GetClosestOsnapPoint(const CWyView* pView, short modeMask, const CWySubentPaths& subents,
                                         CWyOsnapPointNode& result, CWyOsnapPointNodes* pStore,
                                         std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                         const OdGePoint3d& pickPoint, OdGePoint3dArray lastPoints,
                                         OdDb::Intersect intersectType, double aperture, const OdGeTol& tol,
                                         bool abortable);
// The same with one optional last point.
HALDEMOR_EXPORT int GetClosestOsnapPoint(const CWyView* pView, short modeMask, const CWySubentPaths& subents,
                                         CWyOsnapPointNode& result, CWyOsnapPointNodes* pStore,
                                         std::vector<OsnapPointNodePickPointCtx>* pCandidates,
                                         const OdGePoint3d& pickPoint, const OdGePoint3d* pLastPoint,
                                         OdDb::Intersect intersectType, double aperture, const OdGeTol& tol,
                                         bool abortable);
// The index of the winning slot, -1 when all are empty: a candidate inside
// the aperture beats one outside; inside, the lower mode group wins, and
// within a group a candidate less than one pixel from the best on screen
// leaves the earlier slot winning; otherwise the nearer by more than 1e-10.
// ORs the bit (mode - 1) of every filled slot into pModes when given.
HALDEMOR_EXPORT int FindClosestOsnapPointCtx(const CWyView* pView,
                                             const std::vector<OsnapPointNodePickPointCtx>& modeSlots,
                                             short* pModes);

// Turns the quadrant candidates (world points) of a circle or arc onto the
// axes of the UCS in view (a paper-space viewport's own on the path when it
// is not the view's viewport), dropping those that leave an arc; clears
// them when the entity does not lie parallel to the UCS plane. Other
// entities keep their points.
HALDEMOR_EXPORT void AdjustQuadPoints(OdSmartPtr<CWySubentPath> pPath, OdGePoint3dArray& points,
                                      const CWyView* pView);
// Appends the area centroid of a closed polyline, 2D polyline or spline (an
// open polyline whose ends meet counts as closed) that makes exactly one
// region, in the entity's coordinates, retried at unit size when the
// conversion fails at the entity's own; a viewport's centre. The entity is
// not changed.
HALDEMOR_EXPORT void getGeoCenterOsnapPoints(const OdDbEntity* pEntity, OdGePoint3dArray& points);
// Appends the points that the registered custom mode yields for the entity
// through its extension, for every marker and every last point (world
// points, asked in the entity's coordinates; the origin when there are
// none). Points are in the entity's coordinates.
HALDEMOR_EXPORT void GetCustomOsnapPointsOfMode(CWyString modeName, OdSmartPtr<OdDbEntity> pEntity,
                                                const OdArray<long>& markers, const OdGePoint3d& pickPoint,
                                                OdGePoint3dArray lastPoints, const OdGeMatrix3d& entityTransform,
                                                const OdGeMatrix3d& viewTransform, OdGePoint3dArray& points);
} // namespace WyCurvePointsHelper
