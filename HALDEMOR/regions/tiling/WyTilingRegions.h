// Regions of walked loops, the two loops through one piece, and the plane
// tiling: every face that the input curves enclose, as disjoint regions.
#pragma once
#include <list>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "regions/WyRegion.h"
#include "regions/tiling/WyCurveEx.h"
#include "regions/tiling/WyTiling.h"
#include "root/OdArray.h"

namespace WyTiling
{
typedef std::list<OdSmartPtr<OdDbCurve>> CurveList;

// The tiling's regions become the faces of the regions and curves: 0 faces
// made, 2 no input, 3 no face. Throws eUserBreakTiling when the thread's
// abort hook asks; the graph made on the way is freed on every path.
HALDEMOR_EXPORT int createPlaneTiling(const OdGeExtents3d& box, std::vector<WyRegion>& regions,
                                      OdRxObjectPtrArray& curves, const OdGeVector3d& normal, CWyTiling& tiling);
// The tiling's regions become those of the graph's loops: each live piece
// walked both ways, of two nested loops the inner one kept. The graph's
// live pieces are numbered afresh and end walked both ways.
HALDEMOR_EXPORT void createDisjointRegions(CCurveExList& list, const OdGeVector3d& normal, CWyTiling& tiling);
// The faces of the records' contours and of the curves taken together,
// without a graph: 0 when there is one, else 3.
HALDEMOR_EXPORT int createRegionsFromWyRegions(std::vector<WyRegion>& regions, const OdRxObjectPtrArray& curves,
                                               std::vector<OdSmartPtr<OdDbRegion>>& out);
// Appends what the two regions of one piece give: both when apart, the
// inner one when nested, the smaller (the first of equal areas) when they
// overlap. 0 none, 1 the first, 2 the second, 3 both.
HALDEMOR_EXPORT int regionsToTiling(OdSmartPtr<OdDbRegion> first, OdSmartPtr<OdDbRegion> second,
                                    CWyTiling& tiling);
// The index of the first of the tiling's regions that holds the point; -1
// when none does.
HALDEMOR_EXPORT int findRegionIndexToPoint(CWyTiling& tiling, const OdGePoint3d& point);
// The region of the loop's curves on the normal (built again from the
// reversed loop when it faces the other way); where the modeler gives the
// region's outer contour with another number of curves, the loop becomes
// the pieces of that contour. The answer of the last construction. Pieces
// the loop runs along there and back cancel: the rings they joined give
// the region enclosed as walked (those running the other way cut out, the
// loop kept as walked). A gap within the tolerance between a piece and the
// next is closed on copies of lines.
HALDEMOR_EXPORT bool createRegionToCurve(CCurveExList& loop, OdSmartPtr<OdDbRegion>& region,
                                         const OdGeVector3d& normal);
// The SDK's first region of the loop's curves, of the reversed loop when it
// faces the other way.
HALDEMOR_EXPORT void createRegionToCurveOld(CCurveExList& loop, OdSmartPtr<OdDbRegion>& region,
                                            const OdGeVector3d& normal);
// The curves (emptied first) of the loop's pieces in walk order, or from
// the last to the first; each curve keeps its own direction.
HALDEMOR_EXPORT void createLoop(const CCurveExList& loop, CurveList& curves);
HALDEMOR_EXPORT void createLoopReversed(const CCurveExList& loop, CurveList& curves);
} // namespace WyTiling

namespace WyBoundary
{
// Walks the loop through the start piece forward and backward and makes
// the region of each loop that closes (a region is left as it was
// otherwise); the start piece ends walked both ways. Always 0.
HALDEMOR_EXPORT int create2Regions(CCurveEx* start, CCurveExList& list, const OdGeVector3d& normal,
                                   CCurveExList& forwardLoop, CCurveExList& backwardLoop,
                                   OdSmartPtr<OdDbRegion>& forwardRegion, OdSmartPtr<OdDbRegion>& backwardRegion);
// The SDK's regions of two finished loops; 1 when either is missing.
HALDEMOR_EXPORT int create2RegionsOld(const OdGeVector3d& normal, CCurveExList& firstLoop, CCurveExList& secondLoop,
                                      OdSmartPtr<OdDbRegion>& firstRegion, OdSmartPtr<OdDbRegion>& secondRegion);
} // namespace WyBoundary
