// WyCurvePointsHelper: the object-snap point search. The mode tables rank
// the modes: a priority per mode (lower ranks first) and a group per mode,
// which decides first among candidates inside the aperture (group 1 beats
// the nearest mode's group 2, which beats the parallel mode's group 3).
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "snap/WyOsnapPoint.h"
#include "snap/WyOsnapPointNode.h"

class CWyString;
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
