// Where planar regions lie with respect to each other, to points and to
// curves, and the nesting tree of a set of regions.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace WyRegions
{
// 1 apart, 2 first inside second, 3 second inside first, 5 overlapping or
// undecided (also for an empty region). With boxes the crossing borders
// are judged by the area they share; without, by sampled border points.
HALDEMOR_EXPORT WyLocation CalcLocation(OdSmartPtr<OdDbRegion> first, OdSmartPtr<OdDbRegion> second, double tol,
                                        bool useBoxes);
// The modeler's answer; false for an empty region or without a modeler.
HALDEMOR_EXPORT bool pointInsideRegion(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& point, CONTAINMENTDATA& data,
                                       double tol);
// Whether the curve lies inside, not touching the border.
HALDEMOR_EXPORT bool curveInsideRegion(OdSmartPtr<OdDbRegion> region, OdSmartPtr<OdDbCurve> curve, double tol);
// Whether inner (the second argument) lies inside outer.
HALDEMOR_EXPORT bool regionInsideRegion(OdSmartPtr<OdDbRegion> outer, OdSmartPtr<OdDbRegion> inner, double tol);
// The part of the plane around the point that the regions cut out: the
// common part of those that hold it less those that do not; empty when none
// holds it.
HALDEMOR_EXPORT OdSmartPtr<OdDbRegion> smallestEnclosingRegion(std::vector<OdSmartPtr<OdDbRegion>>& regions,
                                                               const OdGePoint3d& point, double tol);

// A node of the nesting tree; the owner of the root frees every node with
// destroy.
class HALDEMOR_EXPORT CRegionTree
{
public:
  CRegionTree();

  // A new child holding the region; null for an empty region.
  CRegionTree* addChild(OdSmartPtr<OdDbRegion> region);
  // Places the region in this subtree; null when it encloses children of a
  // node (it takes them in) or overlaps one (it is left out).
  CRegionTree* insertRegion(OdSmartPtr<OdDbRegion> region, double tol, bool useBoxes);
  // Each node's result: its region less its direct children.
  void buildAllResultRegions();
  // Those results in post-order, without storing them.
  void buildAllRegions(std::vector<OdSmartPtr<OdDbRegion>>& results);
  // The deepest result region that holds the point; empty for none.
  OdSmartPtr<OdDbRegion> find(const OdGePoint3d& point, double tol);
  // Frees the node and everything below it.
  static void destroy(CRegionTree* root);

  OdSmartPtr<OdDbRegion> region;
  OdSmartPtr<OdDbRegion> result;
  std::vector<CRegionTree*> children;
  CRegionTree* parent = nullptr;

private:
  CRegionTree* insertBoxed(const OdSmartPtr<OdDbRegion>& region, const OdGeExtents3d* pBox, double tol,
                           bool useBoxes);
  // The modeler's box of the region, taken once for each region object.
  const OdGeExtents3d& box();
  OdSmartPtr<OdDbRegion> withoutChildren() const;
  void enclose(OdSmartPtr<OdDbRegion> region, std::size_t first, double tol, bool useBoxes);

  OdGeExtents3d m_box;
  const OdDbRegion* m_pBoxOf = nullptr;
};

// A new tree of the regions in root; false for none. One region is the root
// itself, with its result; more hang below a root without region.
HALDEMOR_EXPORT bool createRegionTree(std::vector<OdSmartPtr<OdDbRegion>>& regions, CRegionTree*& root, double tol,
                                      bool useBoxes);
} // namespace WyRegions
