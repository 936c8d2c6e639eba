// The stages that turn the tiling's curve list into a planar graph: pieces
// that meet only at their ends, each knowing every piece that meets it at
// its start and at its end. The split driver runs them in a fixed order.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "ge/GeExtents3d.h"
#include "regions/curves/WyCurvesIntersect.h"
#include "regions/tiling/WyCurveEx.h"
#include "root/OdArray.h"

namespace WyTiling
{
// One vector per node number; in vector i every record has node i's curve
// first, so each meeting is held twice, once from each side.
typedef std::vector<std::vector<WyCurves::IntersectionPoint>> IntersectionTable;

// Removing mode takes out dead, empty and degenerate nodes and then every
// later equal piece of a live node; marking mode marks those removed (0x80)
// and leaves them in the list.
HALDEMOR_EXPORT void removeEqualSegments(CCurveExList& list, bool remove, double tol);
// The meetings of every two pieces of different runs (consecutive nodes of
// one source index) whose boxes overlap within 1e-6, the runs' group boxes
// tested first.
HALDEMOR_EXPORT void intersectAll_All(const CCurveExList& list, const std::vector<OdGeExtents3d>& boxes,
                                      IntersectionTable& table);
// The record seen from its second curve.
HALDEMOR_EXPORT WyCurves::IntersectionPoint swap_pair(WyCurves::IntersectionPoint& record);
// Ascending parameter on the first curve.
HALDEMOR_EXPORT bool compareFunc(WyCurves::IntersectionPoint a, WyCurves::IntersectionPoint b);
// Cuts the pieces at the meetings inside them and links the pieces that
// meet at an end; splits counts the cuts, points the records seen.
HALDEMOR_EXPORT void splitSegmentsInIntersections(IntersectionTable& table, CCurveExList& list, unsigned int& splits,
                                                  unsigned int& points);
// Marks removed the live pieces outside the box (a valid one), keeping
// those that reach into it at 0.3 of their parameter range.
HALDEMOR_EXPORT void removeSegmentsOutsideBox(const OdGeExtents3d& box, CCurveExList& list);
// Measures the live pieces and lowers tilingeps to half the shortest one
// (at least 1e-6) when that is shorter than the step.
HALDEMOR_EXPORT void computeCurvelistLen(CCurveExList& list);
// Clears the flags of the live pieces.
HALDEMOR_EXPORT void initFlagCurvelist(CCurveExList& list);
// Rebuilds the end links of the intersected pieces into fans.
HALDEMOR_EXPORT void createFans(IntersectionTable& table, CCurveExList& list, double tol);
// For each number that has records, the nodes that carry it.
HALDEMOR_EXPORT void createSplitmap(IntersectionTable& table, CCurveExList& list, CCurveExMap& map);
// Marks removed every replaced node and every node free at one end.
HALDEMOR_EXPORT void removeOpenEnds(CCurveExList& list, double tol);
// Numbers the live nodes 0, 1, ... in list order.
HALDEMOR_EXPORT void initIndices(CCurveExList& list);
// The index of the first node of each run of equal source index.
HALDEMOR_EXPORT void evaluateStartindices(const CCurveExList& list, std::vector<int>& starts);
// Over an array of consecutive groups (groupEnds: each group's last
// position, ascending), removes every entry equal to an entry of another
// group before it, or degenerate.
HALDEMOR_EXPORT void removeEqualCurves(OdRxObjectPtrArray& curves, const std::vector<int>& groupEnds, double tol);
} // namespace WyTiling
